// A name for one value of a run state kept by the running engine
// (Engine::state<S>()), usable like the plain variable it stands for:
//   struct Values { int score = 0; };
//   static constexpr tb::StateField<&Values::score> score{};
//   score = 3; score += 2; if (score > 4) ...
// The object itself holds nothing, so a fresh engine starts every value anew.
// Where a template argument has to be deduced (std::max, a string's ==), Get()
// gives the value itself.
#pragma once

#include <utility>

#include "engine/core/Engine.h"

namespace tb {

template <class M>
struct StateMember;
template <class S, class T>
struct StateMember<T S::*> {
  using State = S;
  using Type = T;
};

template <auto Member>
class StateField {
 public:
  using State = typename StateMember<decltype(Member)>::State;
  using Type = typename StateMember<decltype(Member)>::Type;

  static Type& Get() { return Engine::Current().state<State>().*Member; }
  operator Type&() const { return Get(); }  // NOLINT: stands in for the variable
  Type* operator->() const { return &Get(); }

  template <class U>
  const StateField& operator=(U&& value) const {
    Get() = std::forward<U>(value);
    return *this;
  }
  template <class U>
  const StateField& operator+=(const U& value) const {
    Get() += value;
    return *this;
  }
  template <class U>
  const StateField& operator-=(const U& value) const {
    Get() -= value;
    return *this;
  }
  template <class U>
  const StateField& operator*=(const U& value) const {
    Get() *= value;
    return *this;
  }
  Type& operator++() const { return ++Get(); }
  Type operator++(int) const { return Get()++; }
};

}  // namespace tb
