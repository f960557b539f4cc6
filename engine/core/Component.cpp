/*
 * Forwards a component's calls to its object and the current engine, and stores learnt cast
 * offsets in a table that grows on demand.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace tb {

Transform* Component::transform() const { return object_ ? object_->transform() : nullptr; }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored when the engine is told; a component without an object only keeps
  // the flag.
  if (object_ && object_->live() && alive()) Engine::Current().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().scheduler().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { Engine::Current().scheduler().StopAll(this); }

std::string Component::DebugName() const {
  return (object_ ? object_->name() : std::string("?")) + "/" + (type_ ? type_->name : std::string("?"));
}

void ComponentCasts::Remember(int from, int to, std::ptrdiff_t shift) {
  auto& rows = Rows();
  if (static_cast<std::size_t>(from) >= rows.size()) rows.resize(from + 1);
  std::vector<std::ptrdiff_t>& row = rows[from];
  // Zero is a valid shift, so new cells need kUnknown: storing to = 5 in an empty row leaves 0 to
  // 4 still to be learnt.
  if (static_cast<std::size_t>(to) >= row.size()) row.resize(to + 1, kUnknown);
  row[to] = shift;
}

}  // namespace tb
