// The lists behind the menu-mode controllers: the active modes (the current
// one last) with the objects shown for them, and a separate stack of extra
// interface objects (the top one last). Every change is an immediate
// activation or deactivation; objects already destroyed are skipped.
#pragma once

#include <vector>

#include "engine/core/SceneObject.h"

template <class Mode>
class UIModeSwitch {
 public:
  // Deactivates every shown object and forgets them; the modes stay.
  void HideShown() {
    for (const auto& o : _currentShowing) _SetActive(o.Get(), false);
    _currentShowing.clear();
  }
  void ClearModes() { _uiMode.clear(); }
  // Exactly this mode with its object: everything shown and stacked goes.
  void Set(Mode mode, tb::SceneObject* obj) {
    HideShown();
    PopAllStacked();
    _uiMode.clear();
    _SetActive(obj, true);
    _currentShowing = {tb::Handle<tb::SceneObject>(obj)};
    _uiMode = {mode};
  }
  // One more mode on top; the objects shown stay shown.
  void Push(Mode mode, tb::SceneObject* obj) {
    _SetActive(obj, true);
    _currentShowing.emplace_back(obj);
    _uiMode.push_back(mode);
  }
  // Closes the top mode; the one below was never hidden.
  void Pop() {
    if (_currentShowing.empty() || _uiMode.empty()) return;
    _SetActive(_currentShowing.back().Get(), false);
    _currentShowing.pop_back();
    _uiMode.pop_back();
  }
  Mode Current(Mode none) const { return _uiMode.empty() ? none : _uiMode.back(); }
  // An object shown without a mode (the main menu at creation).
  void RecordShown(tb::SceneObject* obj) { _currentShowing.emplace_back(obj); }

  void PushStacked(tb::SceneObject* obj) {
    if (!_stack.empty()) _SetActive(_stack.back().Get(), false);
    _stack.emplace_back(obj);
    _SetActive(obj, true);
  }
  void PopStacked() {
    if (_stack.empty()) return;
    _SetActive(_stack.back().Get(), false);
    _stack.pop_back();
    if (!_stack.empty()) _SetActive(_stack.back().Get(), true);
  }
  void PopAllStacked() {
    for (const auto& o : _stack) _SetActive(o.Get(), false);
    _stack.clear();
  }

  const std::vector<Mode>& Modes() const { return _uiMode; }
  const std::vector<tb::Handle<tb::SceneObject>>& Shown() const { return _currentShowing; }
  const std::vector<tb::Handle<tb::SceneObject>>& Stacked() const { return _stack; }

 private:
  static void _SetActive(tb::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
  }

  std::vector<Mode> _uiMode;
  std::vector<tb::Handle<tb::SceneObject>> _currentShowing;
  std::vector<tb::Handle<tb::SceneObject>> _stack;
};
