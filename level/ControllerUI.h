// The play scene's menu-mode controller, beside ControllerGame: shows the
// main menu, the HUD, the success or the failure screen by mode, keeps a
// list of active modes and a stack of extra interface objects. The
// controller and the build task switch modes; the controller, the build
// task and the HUD read the current one. The menus are reached through the
// bases the interface implements.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Ease.h"
#include "engine/text/EnumNames.h"
#include "level/QZPfUIMenuMainBase.h"
#include "level/QZPfUIMenuPlayResultFailBase.h"
#include "level/QZPfUIMenuPlayResultSuccessBase.h"
#include "level/QZPfUIMenuPlayingBase.h"
#include "level/UIModeSwitch.h"

class ControllerGame;

class ControllerUI : public tb::Component {
 public:
  enum class UIMode : std::int32_t { None = 0, Main = 1, Playing = 2, PlayResultSuccess = 3, PlayResultFail = 4 };

  // With all four menus: the main menu shown (no mode yet), the others hidden.
  void Awake() override;

  // Exactly one mode; None hides what is shown (the stack stays), a mode
  // without a menu changes nothing. The effect arguments are ignored.
  void SetUIMode(UIMode mode, bool bWithEffect = false, float duration = 0.0f, tb::Ease easeMethod = tb::Ease::Linear);
  // One more mode on top; its menu object, or null for a mode without one.
  tb::SceneObject* PushUIMode(UIMode mode, float duration = 0.0f);
  void PopupUIMode() { _switch.Pop(); }
  UIMode GetCurrentUIMode() const { return _switch.Current(UIMode::None); }
  // "None", "Main", "Playing", "PlayResultSuccess" or "PlayResultFail".
  // Hands the controller to the four menus.
  void SetController(ControllerGame* c);

  QZPfUIMenuMainBase* MenuMain() const { return _menuMain.Get(); }
  QZPfUIMenuPlayingBase* MenuPlaying() const { return _menuPlaying.Get(); }
  QZPfUIMenuPlayResultSuccessBase* MenuPlayResultSuccess() const { return _menuPlayResultSuccess.Get(); }
  QZPfUIMenuPlayResultFailBase* MenuPlayResultFail() const { return _menuPlayResultFail.Get(); }
  const UIModeSwitch<UIMode>& Switch() const { return _switch; }

  static void Describe(tb::Fields<ControllerUI>& f) {
    f.Add("_menuMain", &ControllerUI::_menuMain)
        .Add("_menuPlaying", &ControllerUI::_menuPlaying)
        .Add("_menuPlayResultSuccess", &ControllerUI::_menuPlayResultSuccess)
        .Add("_menuPlayResultFail", &ControllerUI::_menuPlayResultFail);
  }

 private:
  void _PuchStackedUI(tb::SceneObject* obj, float /*duration*/) { _switch.PushStacked(obj); }
  void _PopupStackedUI(float /*duration*/) { _switch.PopStacked(); }
  void _PopupAllStackedUI() { _switch.PopAllStacked(); }
  void _HideAllShowingUI() { _switch.HideShown(); }
  tb::SceneObject* _ObjectOfMode(UIMode mode) const;

  tb::Handle<QZPfUIMenuMainBase> _menuMain;
  tb::Handle<QZPfUIMenuPlayingBase> _menuPlaying;
  tb::Handle<QZPfUIMenuPlayResultSuccessBase> _menuPlayResultSuccess;
  tb::Handle<QZPfUIMenuPlayResultFailBase> _menuPlayResultFail;
  UIModeSwitch<UIMode> _switch;
};

template <>
struct tb::EnumNames<ControllerUI::UIMode> {
  using M = ControllerUI::UIMode;
  static constexpr tb::EnumName<M> table[] = {{M::None, "None"},
                                              {M::Main, "Main"},
                                              {M::Playing, "Playing"},
                                              {M::PlayResultSuccess, "PlayResultSuccess"},
                                              {M::PlayResultFail, "PlayResultFail"}};
};
