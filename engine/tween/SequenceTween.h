// The timeline behind a Sequence: tweens and callbacks placed at times, posed
// together as the sequence's clock moves. Built by Sequence, advanced by the
// TweenSystem like any tween (delay, loops, OnComplete, kill).
//
// A child starts (reads its start value) when the clock first reaches it and
// its own delay has passed, and ends after its duration x loops (endless
// children get one loop); the sequence's clock, scaled or not, drives it.
// Its OnComplete and the placed callbacks fire once per loop, in time order,
// only while the clock runs forwards. A Restart loop puts every child that
// has run back to its start; a Yoyo loop plays the timeline backwards.
// A child whose target is destroyed drops out; the rest go on.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace tb {

class SequenceTween final : public TweenCore {
 public:
  // The clock runs straight; the children carry their own eases.
  SequenceTween() { ease = Ease::Linear; }

  bool Goto(float t) override;
  float Span() const override { return span_; }

  // False once the sequence has started.
  bool Insert(float at, std::shared_ptr<TweenCore> tween);
  bool InsertCallback(float at, Callback<> call);
  bool Extend(float seconds);  // an empty stretch at the end
  bool started() const { return started_; }
  float lastStart() const { return last_start_; }

 private:
  struct Item {
    float at = 0;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    Callback<> call;
    bool touched = false;  // posed at least once
    bool done = false;     // completed (or called) in this loop
    float last = -1;       // the child time last posed
  };
  void Seek(float s, bool forward);
  void Rewind();

  std::vector<Item> items_;
  float span_ = 0;
  float last_start_ = 0;
  int loop_ = 0;
  bool started_ = false;
};

}  // namespace tb
