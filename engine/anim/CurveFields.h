// Curves and gradients as template fields.
//   AnimationCurve: {"keys": [[time, value], [time, value, inTangent, outTangent], ...],
//                    "preWrapMode": "Clamp", "postWrapMode": "Loop"}  (or just the key array);
//                   a tangent may be "inf" or "-inf" (a step).
//   Gradient: {"colorKeys": [{"color": "#FF0000FF", "time": 0}, ...],
//              "alphaKeys": [{"alpha": 1, "time": 0}, ...]}  (at most 8 of each)
#pragma once

#include "engine/core/Fields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"

namespace tb {

template <>
struct FieldTraits<AnimationCurve> {
  static bool Read(const Json& j, AnimationCurve& c, LoadContext& ctx);
  static void Write(const AnimationCurve& c, Json& out);
  static void Copy(const AnimationCurve& s, AnimationCurve& d, const CloneMap&) { d = s; }
};

template <>
struct FieldTraits<Gradient> {
  static bool Read(const Json& j, Gradient& g, LoadContext& ctx);
  static void Write(const Gradient& g, Json& out);
  static void Copy(const Gradient& s, Gradient& d, const CloneMap&) { d = s; }
};

}  // namespace tb
