/*
 * Each call on the handle finds the timeline behind it, checks that it can still change, and
 * passes the child or callback on. Append, Join and Insert share Place, which turns their position
 * into a time and has TweenSystem hand the tween over. A dead handle makes a call do nothing; a
 * started sequence also logs a warning.
 */
#include "engine/tween/Sequence.h"

#include "engine/base/Log.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/TweenSystem.h"

namespace tb {
namespace {

SequenceTween* Timeline(const Tween& handle) { return static_cast<SequenceTween*>(handle.core().get()); }

bool Refuse(const SequenceTween* seq) {
  if (!seq) return true;
  if (seq->started()) {
    LogWarning("sequence already running: addition ignored");
    return true;
  }
  return false;
}

}  // namespace

Sequence Sequence::Create() {
  auto core = std::make_shared<SequenceTween>();
  // Takes its weak reference before the move below empties `core`.
  Sequence handle(core);
  TweenSystem::Get().Add(std::move(core));
  return handle;
}

Sequence& Sequence::Place(Where where, float at, const Tween& tween) {
  SequenceTween* seq = Timeline(*this);
  if (Refuse(seq)) return *this;
  auto child = tween.core();
  // A sequence holding itself would never be freed, and a nested tween already has a sequence
  // driving it.
  if (!child || child.get() == seq || child->nested) {
    LogWarning("sequence: the tween is not a free running one; ignored");
    return *this;
  }
  // An interval moves Span() but not lastStart(): after a first Append of 0.5 s and
  // AppendInterval(0.1), Append places at 0.6 and Join still at 0.
  if (where == Where::End) at = seq->Span();
  if (where == Where::LastStart) at = seq->lastStart();
  if (auto adopted = TweenSystem::Get().Adopt(*child)) seq->Insert(at, std::move(adopted));
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Place(Where::End, 0, tween); }
Sequence& Sequence::Join(const Tween& tween) { return Place(Where::LastStart, 0, tween); }
Sequence& Sequence::Insert(float at, const Tween& tween) { return Place(Where::At, at, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  SequenceTween* seq = Timeline(*this);
  if (!Refuse(seq)) seq->Extend(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback<> call) {
  SequenceTween* seq = Timeline(*this);
  if (!Refuse(seq)) seq->InsertCallback(seq->Span(), std::move(call));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback<> call) {
  SequenceTween* seq = Timeline(*this);
  if (!Refuse(seq)) seq->InsertCallback(at, std::move(call));
  return *this;
}

}  // namespace tb
