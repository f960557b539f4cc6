/*
 * Moves values between JSON and C++ fields, driven by tables of per-field operations.
 * FieldTable::Load looks up each key of an object and calls that field's load, and the Read
 * functions check kind and range before they store a value; Dump and the Write functions go the
 * other way. Errors go through LoadContext, whose nested Scopes supply the place in the document.
 * References take a second step: ReadReference only queues a closure in ctx.deferred, which must
 * run after the objects it may name exist and while the context is still alive.
 */
#include "engine/core/Fields.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/FieldReading.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Euler.h"

namespace tb {
namespace {

// Range(0, 255) gives " (0..255)", ready to follow an error text.
std::string Range(auto min, auto max) { return " (" + std::to_string(min) + ".." + std::to_string(max) + ")"; }

// The object a reference names, or null with the reason in `error`.
SceneObject* ResolveObject(LoadContext& ctx, const Json& reference, std::string& error) {
  if (!ctx.resources) {
    error = "references can only be resolved while a file loads";
    return nullptr;
  }
  // When both keys are present, "template" wins and "ref" is not looked at.
  if (reference.contains("template")) {
    if (!reference["template"].is_string()) {
      error = "\"template\" must be a path";
      return nullptr;
    }
    const std::string path = reference["template"].get<std::string>();
    SceneObject* t = ctx.resources->Load(path);
    if (!t) error = "referenced template \"" + path + "\" is missing or broken";
    return t;
  }
  // ReadReference lets through only objects with one of the two keys, so "ref" is present here;
  // indexing a const Json with an absent key would be undefined.
  if (!reference["ref"].is_string()) {
    error = "\"ref\" must be a path";
    return nullptr;
  }
  const std::string path = reference["ref"].get<std::string>();
  // For "Door/Handle" the top object must be named "Door" and its Find gets "Handle". If that
  // fails, the next top object of the same name is tried; a path without a slash takes the first
  // match.
  const std::size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (SceneObject* top : ctx.tops) {
    if (top->name() != first) continue;
    if (slash == std::string::npos) return top;
    if (SceneObject* o = top->Find(std::string_view(path).substr(slash + 1))) return o;
  }
  error = "dangling reference \"" + path + "\"";
  return nullptr;
}

}  // namespace

// Keeps names unique within the table, which Find, Load and Dump rely on. On a duplicate the
// earlier field stays and the result is false.
bool FieldTable::Add(FieldOps op, std::string_view owner) {
  if (Find(op.name)) {
    LogError("field \"" + op.name + "\" of " + std::string(owner) + " is declared twice: the second is ignored");
    return false;
  }
  fields.push_back(std::move(op));
  return true;
}

// Call it after the field was added. Only a field with an is_set operation gets marked here, since
// Unset calls is_set on each required field without testing that it exists.
void FieldTable::Require(std::string_view name, std::string_view owner) {
  for (FieldOps& f : fields)
    if (f.name == name) {
      if (f.is_set)
        f.required = true;
      else
        LogError("field \"" + f.name + "\" of " + std::string(owner) + " cannot be unset: it cannot be required");
      return;
    }
  LogError(std::string(owner) + " requires \"" + std::string(name) + "\", which it does not declare");
}

// Lists the required fields that the target still lacks, in table order. Load does not make this
// check, so it has to be asked for separately.
std::vector<std::string> FieldTable::Unset(const void* target) const {
  std::vector<std::string> unset;
  for (const FieldOps& f : fields)
    if (f.required && !f.is_set(target)) unset.push_back(f.name);
  return unset;
}

// Only parse errors are turned into a failed load; other exceptions pass through. The position is
// reported as line:column, both from 1. In the text "{", newline, two spaces, "x", the parser
// stops at byte 5, so `at` is 4, the line starts at 2 and the result is 2:3. Columns count bytes,
// so a character of several bytes moves them by more than one.
bool LoadContext::Parse(std::string_view text, Json& doc) {
  try {
    doc = Json::parse(text);
    return true;
  } catch (const Json::parse_error& e) {
    // `byte` counts from 1 and names the character that stopped the parser.
    const std::size_t at = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
      if (text[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    std::string why = e.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..."
    if (const auto colon = why.find(": "); colon != std::string::npos) why = why.substr(colon + 2);
    return FailAt(std::to_string(line) + ":" + std::to_string(at - lineStart + 1), "not valid JSON (" + why + ")");
  }
}

// Follows the document's order and stops at the first error, leaving the fields read before it
// already changed in the target. Fields that the document does not mention keep their values. Keys
// in `skip` are passed over without an error, for callers that handle them on their own.
bool FieldTable::Load(void* target, const Json& object, LoadContext& ctx,
                      std::initializer_list<std::string_view> skip) const {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool skipped = false;
    for (std::string_view s : skip) skipped |= (it.key() == s);
    if (skipped) continue;
    // Opened before the lookup, so that an unknown key and a failure deep inside a value are both
    // reported under this key.
    LoadContext::Scope s(ctx, it.key());
    const FieldOps* f = Find(it.key());
    if (!f) return ctx.Fail("unknown field \"" + it.key() + "\"");
    if (!f->load(target, it.value(), ctx)) return false;
  }
  return true;
}

// Writes every field, whatever its value, and replaces what `out` held. Indexing with a new name
// creates a null entry, which the field's dump then fills.
void FieldTable::Dump(const void* source, Json& out) const {
  out = Json::object();
  for (const FieldOps& f : fields) f.dump(source, out[f.name]);
}

// A document that is not an object passes untouched, leaving that error to whoever reads it next.
// The key is erased because a later check for unknown fields would reject it.
bool DropGeneratedBy(Json& doc, LoadContext& ctx) {
  if (!doc.is_object()) return true;
  auto it = doc.find("generated_by");
  if (it == doc.end()) return true;
  if (!it->is_string()) {
    LoadContext::Scope s(ctx, "generated_by");
    return ctx.Fail("expected the path of the generator");
  }
  doc.erase(it);
  return true;
}

// Checks only for surplus keys: an allowed key that is absent is no error.
bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, LoadContext& ctx) {
  if (!object.is_object()) return ctx.Fail("expected an object");
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known |= (it.key() == a);
    if (!known) {
      LoadContext::Scope s(ctx, it.key());
      return ctx.Fail("unknown field \"" + it.key() + "\"");
    }
  }
  return true;
}

// ---- Readers ----

bool ReadBool(const Json& j, bool& v, LoadContext& ctx) {
  if (!j.is_boolean()) return ctx.Fail("expected true or false");
  v = j.get<bool>();
  return true;
}

bool ReadString(const Json& j, std::string& v, LoadContext& ctx) {
  if (!j.is_string()) return ctx.Fail("expected a string");
  v = j.get<std::string>();
  return true;
}

// Non-negative input is compared with max alone, so min must be zero or less and max not negative.
// With -128..127, 200 fails in the unsigned branch and -129 in the signed one. A number such as
// 9223372036854775808 would turn negative if read as signed; read unsigned, it exceeds any max.
// 1.0 is refused as not an integer.
bool ReadSigned(const Json& j, std::int64_t min, std::int64_t max, std::int64_t& v, LoadContext& ctx) {
  if (!j.is_number_integer()) return ctx.Fail("expected an integer");
  // Non-negative numbers are stored unsigned: read them as such, never wrapped.
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(max)) return ctx.Fail("integer out of range" + Range(min, max));
    v = static_cast<std::int64_t>(u);
    return true;
  }
  const auto n = j.get<std::int64_t>();
  if (n < min || n > max) return ctx.Fail("integer out of range" + Range(min, max));
  v = n;
  return true;
}

// A negative integer is not stored as unsigned, so -1 is reported as out of range rather than as
// the wrong kind.
bool ReadUnsigned(const Json& j, std::uint64_t max, std::uint64_t& v, LoadContext& ctx) {
  if (!j.is_number_integer()) return ctx.Fail("expected an integer");
  if (!j.is_number_unsigned() || j.get<std::uint64_t>() > max) return ctx.Fail("integer out of range" + Range(0, max));
  v = j.get<std::uint64_t>();
  return true;
}

// The limit applies to the magnitude, so it bounds both signs. Integers are accepted too, and v
// changes only on success.
bool ReadReal(const Json& j, double limit, double& v, LoadContext& ctx) {
  if (!j.is_number()) return ctx.Fail("expected a number");
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > limit) return ctx.Fail("number out of range");
  v = d;
  return true;
}

// `v` must have room for n floats. The length must match exactly, and a failure at a later element
// leaves the earlier ones already written.
bool ReadFloats(const Json& j, float* v, int n, LoadContext& ctx) {
  const std::string expected = "expected an array of " + std::to_string(n) + " numbers";
  if (!j.is_array() || j.size() != static_cast<std::size_t>(n)) return ctx.Fail(expected);
  for (int i = 0; i < n; ++i) {
    // Tested before the Scope opens, so a wrong kind is reported at the array with the expected
    // length, and a number out of range at its index.
    if (!j[i].is_number()) return ctx.Fail(expected);
    LoadContext::Scope s(ctx, std::to_string(i));
    double d = 0;
    // Limiting the magnitude to the largest float keeps the narrowing cast below within range.
    if (!ReadReal(j[i], std::numeric_limits<float>::max(), d, ctx)) return false;
    v[i] = static_cast<float>(d);
  }
  return true;
}

// resize runs once before any element, also with 0 for an empty array, so that element(i) has a
// slot to fill. If an element fails, the container keeps its new size and the elements read so
// far.
bool ReadArray(const Json& j, LoadContext& ctx, const std::function<void(std::size_t)>& resize,
               const std::function<bool(std::size_t, const Json&)>& element) {
  if (!j.is_array()) return ctx.Fail("expected an array");
  resize(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    LoadContext::Scope s(ctx, std::to_string(i));
    if (!element(i, j[i])) return false;
  }
  return true;
}

bool ReadObject(const Json& j, const FieldTable& table, void* target, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("expected an object");
  return table.Load(target, j, ctx);
}

// True means only that the form is right; whether the target exists is known when the queued
// closure runs. For null nothing is queued and bind is not called, so the field keeps the value it
// had.
bool ReadReference(const Json& j, LoadContext& ctx, std::function<const char*(Object*)> bind) {
  if (j.is_null()) return true;
  if (!j.is_object() || !(j.contains("ref") || j.contains("template")))
    return ctx.Fail("expected null, {\"ref\": path} or {\"template\": path}");
  // The JSON and the current place are copied, because the Scopes will have closed by the time
  // this runs. The context is held by reference and must outlive the closure. bind returns null on
  // success, or the error text.
  ctx.deferred.push_back([bind = std::move(bind), reference = j, at = ctx.Where(), &ctx] {
    std::string error;
    SceneObject* o = ResolveObject(ctx, reference, error);
    if (!o) return ctx.FailAt(at, error);
    if (const char* e = bind(o)) return ctx.FailAt(at, e);
    return true;
  });
  return true;
}

// ---- Writers ----

void WriteNull(Json& out) { out = nullptr; }
void WriteBool(bool v, Json& out) { out = v; }
void WriteSigned(std::int64_t v, Json& out) { out = v; }
void WriteUnsigned(std::uint64_t v, Json& out) { out = v; }
void WriteReal(double v, Json& out) { out = v; }
void WriteString(const std::string& v, Json& out) { out = v; }

void WriteFloats(const float* v, int n, Json& out) {
  out = Json::array();
  for (int i = 0; i < n; ++i) out.push_back(v[i]);
}

// Each element callback gets a reference to a fresh null inside `out`; it must not add to `out`
// itself, which could move that element.
void WriteArray(std::size_t n, const std::function<void(std::size_t, Json&)>& element, Json& out) {
  out = Json::array();
  for (std::size_t i = 0; i < n; ++i) element(i, out.emplace_back());
}

// A null target, or one that is neither an object nor a component, stays null. A component adds
// its type name, since the path alone only leads to its object.
void WriteReference(const Object* target, Json& out) {
  out = nullptr;
  if (auto* o = dynamic_cast<const SceneObject*>(target)) {
    out = Json{{"ref", o->Path()}};
  } else if (auto* c = dynamic_cast<const Component*>(target)) {
    out = Json{{"ref", c->object() ? c->object()->Path() : ""}, {"component", c->componentType().name}};
  }
}

// Gives null when the argument is null or not a SceneObject, and skips components already
// destroyed.
Object* FirstComponentWhere(Object* object, bool (*match)(Object*)) {
  auto* o = dynamic_cast<SceneObject*>(object);
  if (!o) return nullptr;
  for (const auto& c : o->components())
    if (c->alive() && match(c.get())) return c.get();
  return nullptr;
}

// ---- Vectors and rotations ----

#define TB_DEFINE_VECTOR_KIND(V, N)                                                                         \
  bool FieldTraits<V>::Read(const Json& j, V& v, LoadContext& ctx) { return ReadFloats(j, &v[0], N, ctx); } \
  void FieldTraits<V>::Write(const V& v, Json& out) { WriteFloats(&v[0], N, out); }                         \
  void FieldTraits<V>::Copy(const V& s, V& d, const CloneMap&) { d = s; }
// Each vector is handled as N consecutive floats starting at v[0]. Copy ignores the clone map
// because plain numbers refer to no object.
TB_DEFINE_VECTOR_KIND(glm::vec2, 2)
TB_DEFINE_VECTOR_KIND(glm::vec3, 3)
TB_DEFINE_VECTOR_KIND(glm::vec4, 4)
#undef TB_DEFINE_VECTOR_KIND

bool FieldTraits<glm::quat>::Read(const Json& j, glm::quat& q, LoadContext& ctx) {
  // Rotations are three Euler angles in JSON. They go into a local first, so a failed read leaves
  // q unchanged.
  Vec3 e;
  if (!ReadFloats(j, &e[0], 3, ctx)) return false;
  q = EulerToQuat(e);
  return true;
}
// Several sets of angles can describe one rotation, so the angles written may differ from those
// once read.
void FieldTraits<glm::quat>::Write(const glm::quat& q, Json& out) {
  const Vec3 e = QuatToEuler(q);
  WriteFloats(&e[0], 3, out);
}
void FieldTraits<glm::quat>::Copy(const glm::quat& s, glm::quat& d, const CloneMap&) { d = s; }

}  // namespace tb
