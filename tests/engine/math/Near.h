// Tolerant comparisons of vectors, rotations and colours for the maths tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/math/Color.h"
#include "engine/math/Euler.h"

namespace tb {

// Compares component by component and reports the first one that is off, together with both whole
// vectors. The tolerance is absolute and inclusive, and angles get no wraparound: 359.9 and 0 are
// far apart here.
template <glm::length_t L>
::testing::AssertionResult Near(const glm::vec<L, float>& actual, const glm::vec<L, float>& expected, float tol) {
  for (glm::length_t i = 0; i < L; ++i) {
    // Written as a negated "within" test so that a NaN difference, for which every comparison is
    // false, counts as a failure.
    if (!(std::fabs(actual[i] - expected[i]) <= tol)) {
      std::ostringstream out;
      out << "component " << i << ": got (";
      for (glm::length_t j = 0; j < L; ++j) out << (j ? ", " : "") << actual[j];
      out << "), want (";
      for (glm::length_t j = 0; j < L; ++j) out << (j ? ", " : "") << expected[j];
      return ::testing::AssertionFailure() << out.str() << ") within " << tol;
    }
  }
  return ::testing::AssertionSuccess();
}

// Same rotation: both turn each axis to within `tol` (about radians), so q and -q count as equal.
inline ::testing::AssertionResult SameRotation(const Quat& a, const Quat& b, float tol = 1e-5f) {
  // Where three perpendicular axes end up fixes a rotation completely.
  for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
    const Vec3 d = a * axis - b * axis;
    // Compares squared lengths, again negated so NaN fails; the root is taken only for the
    // message.
    if (!(glm::dot(d, d) <= tol * tol)) {
      return ::testing::AssertionFailure()
             << "axis (" << axis.x << ", " << axis.y << ", " << axis.z << ") off by " << std::sqrt(glm::dot(d, d))
             << " for (" << a.w << ", " << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.w << ", " << b.x << ", "
             << b.y << ", " << b.z << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// Goes through the vector version, so alpha is held to the same tolerance as the colour channels.
inline ::testing::AssertionResult Near(const Color& a, const Color& b, float tol) {
  return Near(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a), tol);
}

}  // namespace tb
