/*
 * Reads and writes curves and gradients as JSON fields. Reading checks the shape of each part and
 * stops at the first fault, reporting it through the load context; writing gives the full object
 * form that the readers take back. Infinite numbers, which JSON cannot express, travel as the
 * strings "inf" and "-inf". A curve is reset before it is read, while a gradient is only touched
 * once both its lists have been read.
 */
#include "engine/anim/CurveFields.h"

#include <cmath>
#include <limits>

#include "engine/core/FieldReading.h"
#include "engine/render/ColorField.h"

namespace tb {

namespace {

bool ReadNumber(const Json& j, float& v, LoadContext& ctx) {
  if (j.is_number()) {
    double d = 0;
    // The bound passed is the largest float, as a bigger double would not fit the cast below.
    if (!ReadReal(j, std::numeric_limits<float>::max(), d, ctx)) return false;
    v = static_cast<float>(d);
    return true;
  }
  if (j == "inf" || j == "-inf") {
    v = (j == "inf" ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
    return true;
  }
  return ctx.Fail("expected a number, \"inf\" or \"-inf\"");
}

Json WriteNumber(float v) {
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return v;
}

bool ReadWrap(const Json& j, const char* key, WrapMode& mode, LoadContext& ctx) {
  auto it = j.find(key);
  // A missing mode is no error and leaves the value it had, which for the curve reader is the
  // default of a new curve.
  if (it == j.end()) return true;
  LoadContext::Scope s(ctx, key);
  if (*it == "Clamp")
    mode = WrapMode::Clamp;
  else if (*it == "Loop")
    mode = WrapMode::Loop;
  else if (*it == "PingPong")
    mode = WrapMode::PingPong;
  else
    return ctx.Fail("expected \"Clamp\", \"Loop\" or \"PingPong\"");
  return true;
}

const char* WrapName(WrapMode m) {
  switch (m) {
    case WrapMode::Loop:
      return "Loop";
    case WrapMode::PingPong:
      return "PingPong";
    default:
      return "Clamp";
  }
}

bool ReadKeys(const Json& j, std::vector<Keyframe>& keys, LoadContext& ctx) {
  if (!j.is_array()) return ctx.Fail("expected an array of keys");
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Scope s(ctx, std::to_string(i));
    const Json& k = j[i];
    if (!k.is_array() || (k.size() != 2 && k.size() != 4))
      return ctx.Fail("expected [time, value] or [time, value, inTangent, outTangent]");
    // A two-number key leaves both tangents at the defaults of a new key.
    Keyframe key;
    float* parts[4] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
    for (std::size_t p = 0; p < k.size(); ++p) {
      LoadContext::Scope sp(ctx, std::to_string(p));
      if (!ReadNumber(k[p], *parts[p], ctx)) return false;
      // Only tangents may be infinite: [0, 1, 0, "inf"] passes, ["inf", 1] fails.
      if (p < 2 && !std::isfinite(*parts[p])) return ctx.Fail("time and value must be finite");
    }
    keys.push_back(key);
  }
  return true;
}

}  // namespace

bool FieldTraits<AnimationCurve>::Read(const Json& j, AnimationCurve& c, LoadContext& ctx) {
  std::vector<Keyframe> keys;
  // Clearing first keeps wrap modes that the JSON leaves out from surviving from the old value. A
  // failed read therefore leaves no old keys either.
  c = AnimationCurve();
  // A bare array is the short form: keys alone, with default wrap modes.
  if (j.is_array()) {
    if (!ReadKeys(j, keys, ctx)) return false;
  } else {
    if (!CheckKeys(j, {"keys", "preWrapMode", "postWrapMode"}, ctx)) return false;
    if (auto it = j.find("keys"); it != j.end()) {
      LoadContext::Scope s(ctx, "keys");
      if (!ReadKeys(*it, keys, ctx)) return false;
    }
    if (!ReadWrap(j, "preWrapMode", c.preWrapMode, ctx) || !ReadWrap(j, "postWrapMode", c.postWrapMode, ctx))
      return false;
  }
  c.set_keys(std::move(keys));
  return true;
}

void FieldTraits<AnimationCurve>::Write(const AnimationCurve& c, Json& out) {
  Json keys = Json::array();
  // The reader refuses an infinite time or value, so only the tangents need the string form.
  for (const Keyframe& k : c.keys())
    keys.push_back(Json::array({k.time, k.value, WriteNumber(k.inTangent), WriteNumber(k.outTangent)}));
  out = Json{
      {"keys", std::move(keys)}, {"preWrapMode", WrapName(c.preWrapMode)}, {"postWrapMode", WrapName(c.postWrapMode)}};
}

bool FieldTraits<Gradient>::Read(const Json& j, Gradient& g, LoadContext& ctx) {
  if (!CheckKeys(j, {"colorKeys", "alphaKeys"}, ctx)) return false;
  std::vector<GradientColorKey> colors;
  std::vector<GradientAlphaKey> alphas;
  // Walks one list and hands its entries to the callback. A list left out passes and stays empty;
  // one of nine entries fails before its first entry is read.
  auto read_list = [&](const char* key, auto&& one) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    LoadContext::Scope s(ctx, key);
    if (!it->is_array()) return ctx.Fail("expected an array");
    if (it->size() > Gradient::kMaxKeys) return ctx.Fail("at most 8 keys");
    for (std::size_t i = 0; i < it->size(); ++i) {
      LoadContext::Scope si(ctx, std::to_string(i));
      if (!one((*it)[i])) return false;
    }
    return true;
  };
  // The alpha list is not looked at once the colour list has failed.
  const bool ok = read_list("colorKeys",
                            [&](const Json& k) {
                              // An entry may leave out either part: {} is white at time 0.
                              GradientColorKey key{Color::white, 0.0f};
                              if (!CheckKeys(k, {"color", "time"}, ctx) || !ReadOptional(k, "color", key.color, ctx) ||
                                  !ReadOptional(k, "time", key.time, ctx))
                                return false;
                              colors.push_back(key);
                              return true;
                            }) &&
                  read_list("alphaKeys", [&](const Json& k) {
                    GradientAlphaKey key;
                    if (!CheckKeys(k, {"alpha", "time"}, ctx) || !ReadOptional(k, "alpha", key.alpha, ctx) ||
                        !ReadOptional(k, "time", key.time, ctx))
                      return false;
                    alphas.push_back(key);
                    return true;
                  });
  if (!ok) return false;
  g.SetKeys(std::move(colors), std::move(alphas));
  return true;
}

void FieldTraits<Gradient>::Write(const Gradient& g, Json& out) {
  Json colors = Json::array(), alphas = Json::array();
  for (const GradientColorKey& k : g.colorKeys())
    colors.push_back(Json{{"color", WriteField(k.color)}, {"time", k.time}});
  for (const GradientAlphaKey& k : g.alphaKeys()) alphas.push_back(Json{{"alpha", k.alpha}, {"time", k.time}});
  out = Json{{"colorKeys", std::move(colors)}, {"alphaKeys", std::move(alphas)}};
}

}  // namespace tb
