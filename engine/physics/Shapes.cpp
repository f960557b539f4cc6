/*
 * Answers two geometric questions: where a ray first enters a shape (RayShape), and whether two
 * shapes touch, with normal and depth (Overlap). Spheres and capsules are treated alike, as a core
 * segment from a to b with a radius, while boxes are handled in their own axes. Overlap picks the
 * routine for the pair and keeps the normal pointing from the second shape to the first. A gap of
 * up to slop still counts as a touch and gives a negative depth.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tb {
namespace {

constexpr float kTiny = 1e-6f;

// The dot products undo ToWorld only while the three axes are unit length and at right angles.
Vec3 ToLocal(const WorldShape& box, const Vec3& p) {
  const Vec3 d = p - box.center;
  return {glm::dot(d, box.axis[0]), glm::dot(d, box.axis[1]), glm::dot(d, box.axis[2])};
}
Vec3 ToWorldDir(const WorldShape& box, const Vec3& v) {
  return box.axis[0] * v.x + box.axis[1] * v.y + box.axis[2] * v.z;
}
Vec3 ToWorld(const WorldShape& box, const Vec3& l) { return box.center + ToWorldDir(box, l); }
Vec3 ClosestOnBox(const WorldShape& box, const Vec3& p) {
  return ToWorld(box, glm::clamp(ToLocal(box, p), -box.half, box.half));
}

Vec3 ClosestOnSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment without length would divide by zero below; either end is then the answer.
  if (len2 < kTiny * kTiny) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Closest points c1 on [p1, q1] and c2 on [p2, q2].
void ClosestSegmentSegment(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2, Vec3& c1, Vec3& c2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  constexpr float eps = 1e-12f;
  float s = 0, t = 0;
  // Both segments are points: s and t stay 0 and the start points are the answer.
  if (a <= eps && e <= eps) {
  } else if (a <= eps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= eps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // A denom near zero means parallel segments. Any s will do as a start then, since t is
      // fitted to it next.
      s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Clamping t moves the point on the second segment, so s has to be solved again for that
      // end.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// Unit direction from one point to the other, or straight up when they coincide, so the result is
// never a division by zero.
Vec3 FallbackNormal(const Vec3& from, const Vec3& to) {
  const Vec3 d = to - from;
  const float len = glm::length(d);
  return len > kTiny ? d / len : Vec3(0, 1, 0);
}

// Solves t * t + 2 * b * t + cc = 0, which holds only for a unit d. For radius 1 at the origin and
// a ray from x = -3 along +x: b = -3, cc = 8, h = 1, so t = 2.
bool RaySphere(const Vec3& c, float r, const Vec3& o, const Vec3& d, float& t) {
  const Vec3 oc = o - c;
  const float b = glm::dot(oc, d);
  const float cc = glm::dot(oc, oc) - r * r;
  if (cc <= 0) return false;  // inside
  const float h = b * b - cc;
  if (h < 0) return false;
  t = -b - std::sqrt(h);
  return t >= 0;
}

bool RayRound(const WorldShape& s, const Vec3& o, const Vec3& d, float& best, Vec3& normal) {
  const Vec3 onAxis = ClosestOnSegment(o, s.a, s.b);
  // Tested against the whole capsule first: from inside the cylinder part, a ray could otherwise
  // report the hidden inner side of a cap sphere.
  if (glm::dot(o - onAxis, o - onAxis) <= s.radius * s.radius) return false;  // inside
  bool hit = false;
  auto take = [&](float t, const Vec3& centre) {
    if (t < best) {
      best = t;
      normal = FallbackNormal(centre, o + d * t);
      hit = true;
    }
  };
  float t = 0;
  if (RaySphere(s.a, s.radius, o, d, t)) take(t, s.a);
  const Vec3 ba = s.b - s.a;
  const float baba = glm::dot(ba, ba);
  if (baba < kTiny * kTiny) return hit;
  if (RaySphere(s.b, s.radius, o, d, t)) take(t, s.b);
  // The cylinder between the caps.
  const Vec3 oa = o - s.a;
  const float bard = glm::dot(ba, d), baoa = glm::dot(ba, oa), rdoa = glm::dot(d, oa), oaoa = glm::dot(oa, oa);
  const float A = baba - bard * bard;
  // A nears zero for a ray along the axis; such a ray can enter only through a cap, and both were
  // tried above.
  if (A > kTiny) {
    const float B = baba * rdoa - baoa * bard;
    const float C = baba * oaoa - baoa * baoa - s.radius * s.radius * baba;
    const float h = B * B - A * C;
    if (h >= 0) {
      t = (-B - std::sqrt(h)) / A;
      // y is the position along the axis times the axis length, so it runs from 0 at a to baba at
      // b. Hits outside that range lie on the endless cylinder and are left to the caps.
      const float y = baoa + t * bard;
      if (t >= 0 && y > 0 && y < baba) take(t, s.a + ba * (y / baba));
    }
  }
  return hit;
}

bool RayBox(const WorldShape& box, const Vec3& o, const Vec3& d, float max_distance, float& out, Vec3& normal) {
  const Vec3 lo = ToLocal(box, o);
  const Vec3 ld(glm::dot(d, box.axis[0]), glm::dot(d, box.axis[1]), glm::dot(d, box.axis[2]));
  if (std::abs(lo.x) < box.half.x && std::abs(lo.y) < box.half.y && std::abs(lo.z) < box.half.z) return false;
  // The ray is in the box where its intervals between the three pairs of faces overlap. tmin is
  // the latest entry and tmax the earliest exit, so the box is missed once tmin passes tmax.
  float tmin = 0, tmax = max_distance;
  int axis = -1;
  float sign = 0;
  for (int k = 0; k < 3; ++k) {
    // Parallel to these two faces: the ray is either outside them along its whole length or not
    // limited by them.
    if (std::abs(ld[k]) < 1e-12f) {
      if (std::abs(lo[k]) > box.half[k]) return false;
      continue;
    }
    // With half size 1, a start at -3 and a direction of +1, t1 = 2 and t2 = 4: entry through the
    // negative face after 2 units.
    float t1 = (-box.half[k] - lo[k]) / ld[k], t2 = (box.half[k] - lo[k]) / ld[k];
    float s = -1;  // moving along +axis enters through the -axis face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > tmin) {
      tmin = t1;
      axis = k;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  if (axis < 0) return false;
  out = tmin;
  normal = box.axis[axis] * sign;
  return true;
}

bool RoundRound(const WorldShape& s1, const WorldShape& s2, float slop, Contact& out) {
  Vec3 p, q;
  ClosestSegmentSegment(s1.a, s1.b, s2.a, s2.b, p, q);
  const float d = glm::length(p - q);
  const float rs = s1.radius + s2.radius;
  if (d > rs + slop) return false;
  // When the cores cross or meet, p - q has no usable direction, so the line between the centres
  // stands in for it.
  out.normal = d > kTiny ? (p - q) / d : FallbackNormal(s2.center, s1.center);
  out.depth = rs - d;
  out.point = q + out.normal * s2.radius;
  return true;
}

// A sphere or capsule against a box; the normal points from the box to it.
bool RoundBox(const WorldShape& s, const WorldShape& box, float slop, Contact& out) {
  const Vec3 la = ToLocal(box, s.a), lb = ToLocal(box, s.b);
  auto at = [&](float u) { return la + (lb - la) * u; };
  auto dist2 = [&](float u) {
    const Vec3 p = at(u);
    const Vec3 q = glm::clamp(p, -box.half, box.half);
    return glm::dot(p - q, p - q);
  };
  // The squared distance to a box is convex along the segment.
  float lo = 0, hi = 1;
  // Each pass keeps two thirds of the range, so 32 passes narrow it to about 2e-6 of the segment.
  // When both ends coincide there is nothing to search and the midpoint is already right.
  if (glm::dot(lb - la, lb - la) > kTiny * kTiny)
    for (int i = 0; i < 32; ++i) {
      const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
      if (dist2(m1) < dist2(m2))
        hi = m2;
      else
        lo = m1;
    }
  Vec3 p = at((lo + hi) * 0.5f);
  const Vec3 q = glm::clamp(p, -box.half, box.half);
  const float d = glm::length(p - q);
  if (d > kTiny) {
    if (d > s.radius + slop) return false;
    out.normal = ToWorldDir(box, (p - q) / d);
    out.depth = s.radius - d;
    out.point = ToWorld(box, q);
    return true;
  }
  // The core is inside: push out through the nearest face, from the core point
  // nearest the box centre when that one is inside too.
  const Vec3 pc = ClosestOnSegment(Vec3(0.0f), la, lb);
  // Where the core runs deep through the box, the search can stop at any point of zero distance;
  // the point nearest the centre gives a steadier choice of face.
  if (glm::all(glm::lessThanEqual(glm::abs(pc), box.half))) p = pc;
  int k = 0;
  float pen = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    const float f = box.half[i] - std::abs(p[i]);
    if (f < pen) {
      pen = f;
      k = i;
    }
  }
  const float sign = p[k] < 0 ? -1.0f : 1.0f;
  Vec3 n(0.0f);
  n[k] = sign;
  Vec3 face = p;
  face[k] = sign * box.half[k];
  out.normal = ToWorldDir(box, n);
  // The core must first reach the face and then clear it by the radius: half size 1, core at 0.8
  // and radius 0.5 give 0.2 + 0.5 = 0.7.
  out.depth = pen + s.radius;
  out.point = ToWorld(box, face);
  return true;
}

// Separating axes in the first box's frame: its three face axes, the
// second's three, and the nine edge cross products.
bool BoxBox(const WorldShape& A, const WorldShape& B, float slop, Contact& out) {
  float R[3][3], AR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(A.axis[i], B.axis[j]);
      // The small padding enlarges the projected radii slightly, so rounding leans toward
      // reporting a touch.
      AR[i][j] = std::abs(R[i][j]) + 1e-6f;
    }
  const Vec3 tw = B.center - A.center;
  const float t[3] = {glm::dot(tw, A.axis[0]), glm::dot(tw, A.axis[1]), glm::dot(tw, A.axis[2])};
  float best = std::numeric_limits<float>::max(), depth = 0, sign = 1;
  int kind = 0, bi = 1, bj = 0;  // kind 0: A's face, 1: B's face, 2: edge pair
  auto consider = [&](float ra, float rb, float dist, float len, float bias, int k, int i, int j) {
    // For edge axes ra, rb and dist are all measured along an axis of length len, so dividing by
    // it makes the overlap a true distance that compares with the face axes. One axis with a gap
    // wider than slop proves the boxes apart and ends the test.
    const float overlap = (ra + rb - std::abs(dist)) / len;
    if (overlap < -slop) return false;
    // Edge axes get a small handicap so resting boxes keep a face normal.
    if (overlap * bias < best) {
      // The handicap steers only the choice, while depth keeps the plain overlap: an edge at 0.100
      // scores 0.105 and loses to a face at 0.102.
      best = overlap * bias;
      depth = overlap;
      sign = dist > 0 ? -1.0f : 1.0f;  // B lies on the axis' positive side: push A back
      kind = k;
      bi = i;
      bj = j;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    const float rb = B.half[0] * AR[i][0] + B.half[1] * AR[i][1] + B.half[2] * AR[i][2];
    if (!consider(A.half[i], rb, t[i], 1, 1, 0, i, 0)) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = A.half[0] * AR[0][j] + A.half[1] * AR[1][j] + A.half[2] * AR[2][j];
    const float dist = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
    if (!consider(ra, B.half[j], dist, 1, 1, 1, 0, j)) return false;
  }
  // A's edge i crossed with B's edge j is A.axis[i2] * R[i1][j] - A.axis[i1] * R[i2][j]; its length is taken
  // from the same two terms, not from 1 - R[i][j]^2, which rounding keeps above zero for edges turned alike.
  auto edge = [&](int i, int j) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    return A.axis[i2] * R[i1][j] - A.axis[i1] * R[i2][j];
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float len = std::sqrt(R[i1][j] * R[i1][j] + R[i2][j] * R[i2][j]);
      if (len < 1e-4f) continue;  // parallel edges: a face axis covers it
      const float ra = A.half[i1] * AR[i2][j] + A.half[i2] * AR[i1][j];
      const float rb = B.half[j1] * AR[i][j2] + B.half[j2] * AR[i][j1];
      const float dist = t[i2] * R[i1][j] - t[i1] * R[i2][j];
      if (!consider(ra, rb, dist, len, 1.05f, 2, i, j)) return false;
    }
  // Edge axes were compared without being normalized, so the winner is scaled to unit length here.
  const Vec3 axis = kind == 0 ? A.axis[bi] : kind == 1 ? B.axis[bj] : glm::normalize(edge(bi, bj));
  out.normal = axis * sign;
  out.depth = depth;
  // A single point stands for the whole contact: midway between the points of each box closest to
  // the other's centre.
  out.point = (ClosestOnBox(B, A.center) + ClosestOnBox(A, B.center)) * 0.5f;
  return true;
}

}  // namespace

void WorldShape::Extent(Vec3& lo, Vec3& hi) const {
  if (kind != Kind::Box) {
    lo = glm::min(a, b) - Vec3(radius);
    hi = glm::max(a, b) + Vec3(radius);
    return;
  }
  Vec3 e(0.0f);
  // Each axis adds its reach along x, y and z. A box of half size 1 turned 45 degrees about z
  // reaches 0.707 + 0.707 = 1.414 along x.
  for (int k = 0; k < 3; ++k) e += glm::abs(axis[k]) * half[k];
  lo = center - e;
  hi = center + e;
}

Bounds WorldShape::bounds() const {
  Vec3 lo, hi;
  Extent(lo, hi);
  return Bounds::FromMinMax(lo, hi);
}

float WorldShape::inradius() const { return kind == Kind::Box ? std::min({half.x, half.y, half.z}) : radius; }

// Moves both the centre and the segment ends, so the shape stays consistent whatever its kind;
// axes, half sizes and radius do not depend on position.
void WorldShape::Translate(const Vec3& delta) {
  center += delta;
  a += delta;
  b += delta;
}

bool RayShape(const WorldShape& s, const Vec3& origin, const Vec3& dir, float max_distance, float& distance,
              Vec3& normal) {
  if (s.kind == WorldShape::Kind::Box) return RayBox(s, origin, dir, max_distance, distance, normal);
  float best = std::numeric_limits<float>::infinity();
  // The range is checked only after the nearest hit is known, so normal may already be overwritten
  // when this returns false; distance is not.
  if (!RayRound(s, origin, dir, best, normal) || best > max_distance) return false;
  distance = best;
  return true;
}

bool Overlap(const WorldShape& first, const WorldShape& second, float slop, Contact& out) {
  const bool box1 = first.kind == WorldShape::Kind::Box, box2 = second.kind == WorldShape::Kind::Box;
  if (!box1 && !box2) return RoundRound(first, second, slop, out);
  if (box1 && box2) return BoxBox(first, second, slop, out);
  if (box2) return RoundBox(first, second, slop, out);
  if (!RoundBox(second, first, slop, out)) return false;
  // Seen from the box, the contact point lies on the other shape's surface.
  out.point -= out.normal * out.depth;
  // Must follow the shift of the point, which needs the normal while it still points out of the
  // box.
  out.normal = -out.normal;
  return true;
}

}  // namespace tb
