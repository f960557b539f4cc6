/*
 * Turns game numbers into display text, rolls chances, measures and wraps angles, and resets
 * transforms and bodies. The functions here keep nothing between calls; the random ones draw from
 * the shared RandomGenerator singleton. The weighted pick falls back on the single chance check
 * for a one-entry list, and the vector form of the angle wrap applies the scalar one to each
 * component. Texts without decimals are cut toward zero, not rounded.
 */
#include "foundation/UmbGlobal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Format.h"
#include "foundation/Define.h"
#include "foundation/RandomGenerator.h"

namespace {

constexpr std::array<std::string_view, 8> kMoneySuffixes{"K", "M", "B", "C", "D", "E", "F", "G"};

}  // namespace

std::string UmbGlobal::_MoneyToString(float money, bool forcePoint) {
  // The whole part decides, so 999.9 still shows as 999 (and NaN as 0).
  if (tb::TruncToInt(money) <= 999) {
    if (forcePoint) return tb::Format("{0:N1}", money);
    return std::to_string(tb::TruncToInt(money));
  }
  // This first division already stands for K, so suffix 0 is right without a pass of the loop.
  // 1500000 becomes 1500, then 1.5 with suffix 1, which reads 1.5M.
  float value = money / 1000.0f;
  std::size_t suffix = 0;
  // The index test stops at the last suffix, so larger amounts grow in front of G instead of
  // reading past the array.
  while (value > 999.0f && suffix + 1 < kMoneySuffixes.size()) {
    value /= 1000.0f;
    ++suffix;
  }
  return tb::Format("{0:N1}", value) + std::string(kMoneySuffixes[suffix]);
}

std::string UmbGlobal::NumberToPercent(float val, int pointCount) {
  const float v = val * 100.0f;
  if (pointCount > 1) return tb::Format("{0:N2} %", v);
  if (pointCount == 1) return tb::Format("{0:N1} %", v);
  return std::to_string(tb::TruncToInt(v)) + " %";
}

std::string UmbGlobal::WeightToString(float weight) {
  if (weight <= 99999.0f) return std::to_string(tb::TruncToInt(weight)) + " lb";
  // 100000 / 2205 is about 45.35, shown as 45 t.
  const float tons = weight / 2205.0f;
  if (tons <= 99999.0f) return std::to_string(tb::TruncToInt(tons)) + " t";
  return std::to_string(tb::TruncToInt(tons / 1000.0f)) + " kt";
}

std::string UmbGlobal::RemainedTimeToString(float t) {
  // A count-down never shows negative parts.
  const int total = std::max(0, tb::TruncToInt(t));
  // 3725 seconds give 01:02:05.
  return tb::Format("{0:D2}:{1:D2}:{2:D2}", total / 3600, total / 60 % 60, total % 60);
}

std::string UmbGlobal::LevelNumberToLevelText(int levelNumber) { return "Level " + std::to_string(levelNumber); }

bool UmbGlobal::CheckProbability(float probability) {
  // The exact ends skip the draw; a draw of 0 would otherwise let probability 0 pass the >= test.
  if (probability == 0.0f) return false;
  if (probability == 1.0f) return true;
  return probability >= RandomGenerator::Instance().Value01();
}

int UmbGlobal::CheckProbabilityChooseOne(std::span<const float> possibilities, bool chooseAlways) {
  if (possibilities.empty()) return -1;
  if (possibilities.size() == 1) {
    if (chooseAlways) return 0;
    return CheckProbability(possibilities[0]) ? 0 : -1;
  }
  // Running sums turn the weights into adjoining ranges: {0.2, 0.3, 0.5} gives 0.2, 0.5 and 1.0,
  // and a draw of 0.4 lands on index 1.
  std::vector<float> sums;
  sums.reserve(possibilities.size());
  float running = 0.0f;
  for (float p : possibilities) {
    running += p;
    sums.push_back(running);
  }
  const float total = sums.back();
  RandomGenerator& random = RandomGenerator::Instance();
  if (!chooseAlways) {
    // Without chooseAlways the mean weight is the chance of getting a pick at all, 1/3 for the
    // weights above.
    const float average = total / static_cast<float>(possibilities.size());
    if (average == 0.0f) return -1;
    if (average != 1.0f && random.Value01() > average) return -1;
  }
  const float r = random.GetRange(0.0f, total);
  if (r == 0.0f) return 0;
  if (r == total) return static_cast<int>(sums.size()) - 1;
  for (std::size_t i = 0; i < sums.size(); ++i) {
    if (r <= sums[i]) return static_cast<int>(i);
  }
  return -1;
}

int UmbGlobal::GetOriginalCoinForLevel(int) { return Define::MinCoinForLevelComplete; }

std::string UmbGlobal::GetArchivePathForSavingFile(std::string_view fileName) {
  return tb::DataFolder::PathOf(fileName).string();
}

float UmbGlobal::AngleBetweenVector(const tb::Vec3& vectorFrom, const tb::Vec3& vectotTo) {
  const float lengths = glm::length(vectorFrom) * glm::length(vectotTo);
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  const float cosine = std::clamp(glm::dot(vectorFrom, vectotTo) / lengths, -1.0f, 1.0f);
  const float angle = std::acos(cosine) * 57.29578f;
  const tb::Vec3 cross = glm::cross(vectorFrom, vectotTo);
  // The y of the cross product tells the turning side: from +z to +x is 90, the reverse is -90.
  return glm::dot(tb::Vec3(0.0f, 1.0f, 0.0f), cross) < 0.0f ? -angle : angle;
}

float UmbGlobal::NormalizedAngle(float angle) {
  if (!std::isfinite(angle)) return 0.0f;
  // Far out, the stepping loops would run for ever (or for millions of steps):
  // take the remainder first, which is where exact stepping would land.
  if (std::fabs(angle) > 36000.0f) {
    const float rest = std::fmod(angle, 360.0f);
    // -36010 leaves -10, which the loop below lifts to 350; a zero remainder becomes 360 for
    // positive input, as stepping down would leave it.
    angle = rest != 0.0f ? rest : angle > 0.0f ? 360.0f : 0.0f;
  }
  while (angle < 0.0f) angle += 360.0f;
  while (angle > 360.0f) angle -= 360.0f;
  return angle;
}

tb::Vec3 UmbGlobal::NomalizedAngle(const tb::Vec3& angle) {
  return {NormalizedAngle(angle.x), NormalizedAngle(angle.y), NormalizedAngle(angle.z)};
}

void UmbGlobal::StopRigidbody(tb::Rigidbody* r) {
  if (!r) return;
  r->velocity = tb::Vec3(0.0f);
  r->angularVelocity = tb::Vec3(0.0f);
}

void UmbGlobal::ResetLocalTransform(tb::Transform* t) {
  if (!t) return;
  t->set_localPosition(tb::Vec3(0.0f));
  t->set_localRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  t->set_localScale(tb::Vec3(1.0f));
}

void UmbGlobal::ResetTransform(tb::Transform* t) {
  if (!t) return;
  t->set_position(tb::Vec3(0.0f));
  t->set_rotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  t->set_localScale(tb::Vec3(1.0f));
}
