// The game's static toolbox: texts of money, rates, percentages, weights, times
// and level numbers, probability checks, the save-path rule, angle helpers,
// transform and body resets, and the cached play-scene controller lookup.
// Its texts are what the HUD, shops, result screens and showroom display.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/math/VectorTypes.h"

// The play scene's controller, defined by the level flow above the foundation.
class ControllerGame;
namespace tb {
class Rigidbody;
}

class UmbGlobal {
 public:
  static inline float LEVEL_UP_INCREASING_PERCENTAGE = 0.1f;

  // Up to 999: the whole part, or one decimal with forcePoint. Above: divided by
  // 1000 per step with the suffixes K, M, B, C, D, E, F, G and one decimal; G is final.
  static std::string _MoneyToString(float money, bool forcePoint);
  static std::string MoneyToString(float money) { return _MoneyToString(money, false); }
  static std::string MoneyRateToString(float money) { return _MoneyToString(money, true); }
  // val x 100 with two decimals (pointCount > 1), one (== 1), or its whole part, then " %".
  static std::string NumberToPercent(float val, int pointCount);
  // Whole pounds up to 99999 " lb", then tons (weight / 2205) " t", then " kt".
  static std::string WeightToString(float weight);
  // "hh:mm:ss" of whole total hours (not wrapped at 24), minutes and seconds.
  static std::string RemainedTimeToString(float t);
  static std::string LevelNumberToLevelText(int levelNumber);

  // Exactly 0 never and exactly 1 always; otherwise probability >= a uniform draw in [0, 1].
  static bool CheckProbability(float probability);
  // A weighted pick of an index, or -1 for no pick.
  static int CheckProbabilityChooseOne(std::span<const float> possibilities, bool chooseAlways);

  static int GetOriginalCoinForLevel(int virtualLevel);
  static bool IsLevelSucceeded(float accuracy) { return accuracy >= 0.75f; }

  // Only ever give it the game's own constant file names.
  static std::string GetArchivePathForSavingFile(std::string_view fileName);

  // Signed angle in degrees from one vector to the other about the world up axis.
  static float AngleBetweenVector(const tb::Vec3& vectorFrom, const tb::Vec3& vectotTo);
  // Into [0, 360]: 360 stays 360, 720 gives 360, -360 gives 0. Non-finite input gives 0.
  static float NormalizedAngle(float angle);
  static tb::Vec3 NomalizedAngle(const tb::Vec3& angle);

  // The play scene's controller, cached while it lives; null when the scene
  // has none. Callers include the controller's header, which completes the
  // default type; tests pass a stand-in type.
  template <class T = ControllerGame>
  static T* GetControllerGame() {
    return tb::SceneSingleton<T>::Get();
  }
  // The first active controller in the scene, without caching.
  template <class T = ControllerGame>
  static T* FindControllerGame() {
    return tb::Engine::HasCurrent() ? tb::Engine::Current().FindObjectOfType<T>() : nullptr;
  }

  // Zero linear and angular velocity; null is ignored.
  static void StopRigidbody(tb::Rigidbody* r);
  // Local position zero, rotation identity, scale one; null is ignored.
  static void ResetLocalTransform(tb::Transform* t);
  // World position zero, world rotation identity, local scale one; null is ignored.
  static void ResetTransform(tb::Transform* t);

  // The first direct child (in child order) carrying a T; with `recursive`,
  // then the same search inside each child in turn. `t` itself is not looked
  // at; null gives null.
  template <class T>
  static T* FindChild(const tb::Transform* t, bool recursive) {
    if (!t) return nullptr;
    const int count = t->childCount();
    for (int i = 0; i < count; ++i)
      if (T* found = t->GetChild(i)->GetComponent<T>()) return found;
    if (!recursive) return nullptr;
    for (int i = 0; i < count; ++i)
      if (T* found = FindChild<T>(t->GetChild(i), true)) return found;
    return nullptr;
  }
};
