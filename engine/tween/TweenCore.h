// The state of one running tween or sequence. The TweenSystem (or a sequence)
// owns it and advances it in the frame's tween phase; game code reaches it
// through Tween handles, which hold it weakly.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Ease.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace tb {

// Restart jumps back to the start value each loop; Yoyo plays every second
// loop backwards, so 2 yoyo loops go there and back.
enum class LoopType : std::int32_t { Restart = 0, Yoyo = 1 };

// What a tween acts on. A scene thing is checked through its handle, a shared
// value (a material) through a weak pointer; `key` is the identity that Kill
// and IsTweening compare. A tween without either lives until it ends.
struct TweenTarget {
  const void* key = nullptr;
  Handle<Object> object;
  std::weak_ptr<const void> shared;
  bool tied_object = false;
  bool tied_shared = false;

  bool Alive() const { return (!tied_object || object.Get()) && (!tied_shared || !shared.expired()); }
  bool Is(const void* k) const { return k && key == k && Alive(); }
};

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Poses the target for time t (delay included); t >= TotalTime() gives the
  // final pose. False once the target is gone.
  virtual bool Goto(float t) = 0;
  // Length of one loop: the duration, or a sequence's extent.
  virtual float Span() const { return duration; }
  // Endless loops run for ever, unless a loop takes no time.
  float TotalTime() const {
    const float span = Span();
    if (span <= 0) return delay;
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return delay + span * static_cast<float>(loops);
  }

  TweenTarget target;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
  bool unscaled = false;
  bool killed = false;
  bool nested = false;      // owned by a sequence, which drives it
  bool completing = false;  // jumping to the end: callbacks may not stop it
  double elapsed = 0;       // top level only; summed in double so 1/60 s frames land on the end
  Callback<> on_complete;

 protected:
  struct LoopPos {
    int index;
    float fraction;  // in [0, 1] along the loop, before any yoyo fold
  };
  // Where `local` (time past the delay) falls among loops of length `span`.
  LoopPos Locate(float local, float span) const;
  float Eased(float fraction) const;
};

// A tween on a single value: capture or take the start, then blend.
class LeafTween : public TweenCore {
 public:
  bool Goto(float t) override;

  bool has_from = false;  // the start was given, not read from the target

 protected:
  virtual void Capture(Object* target) = 0;
  virtual void Apply(Object* target, float eased) = 0;

 private:
  bool started_ = false;
};

inline float Blend(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Blend(const Vec2& a, const Vec2& b, float t) { return LerpUnclamped(a, b, t); }
inline Vec3 Blend(const Vec3& a, const Vec3& b, float t) { return LerpUnclamped(a, b, t); }
inline Vec4 Blend(const Vec4& a, const Vec4& b, float t) { return LerpUnclamped(a, b, t); }
inline Color Blend(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, t); }
// Rotations take the shortest way round.
inline Quat Blend(const Quat& a, const Quat& b, float t) { return SlerpUnclamped(a, b, t); }

// Getter and setter receive the live target (null for untied tweens).
template <class T>
class ValueTween final : public LeafTween {
 public:
  using Getter = std::function<T(Object*)>;
  using Setter = std::function<void(Object*, const T&)>;

  ValueTween(Getter g, Setter s, const T& to) : get(std::move(g)), set(std::move(s)), end(to) {}

  // Starts from `value`, written at once even when the tween waits for a delay.
  void SetFrom(const T& value) {
    if (!target.Alive()) return;
    start = value;
    has_from = true;
    set(target.object.Get(), start);
  }
  // Runs from the to-value back to the current one.
  void SetFromCurrent() {
    if (!target.Alive()) return;
    Object* o = target.object.Get();
    start = end;
    end = get(o);
    has_from = true;
    set(o, start);
  }

  Getter get;
  Setter set;
  T start{};
  T end{};

 protected:
  void Capture(Object* o) override { start = get(o); }
  void Apply(Object* o, float eased) override { set(o, Blend(start, end, eased)); }
};

}  // namespace tb
