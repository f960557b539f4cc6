// The testers' window behind the settings window's version line: an access
// prompt (the code is its own installation setting, "debug_access_code",
// defaulting to the game's key), then a list of tools: the mediation SDK's
// debugger, an A/B sample chooser that starts the kit's data afresh and
// quits, and text-input tools to which any code may add its own.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

class SettingsDebugWindow : public tb::Component {
 public:
  static constexpr const char* kAccessCodeSetting = "debug_access_code";

  // What a text-input tool shows as the current value.
  using CurrentValueSetter = std::function<std::string()>;
  // Applies typed text; false rejects it (the input stays open, nothing changes).
  using InputAction = std::function<bool(const std::string&)>;

  tb::Handle<tb::SceneObject> pwdPopup;
  tb::Handle<tb::InputField> pwdInput;
  tb::Handle<tb::Button> bPwdCancel, bPwdOk;
  tb::Handle<tb::SceneObject> cheatsWindow;
  tb::Handle<tb::Button> bClose;
  tb::Handle<tb::SceneObject> pfDebugButton;
  tb::Handle<tb::SceneObject> cheatsContent;
  tb::Handle<tb::Button> bMaxDebugger, bChooseAB;
  tb::Handle<tb::SceneObject> abInputWindow;
  tb::Handle<tb::Dropdown> abDropdown;
  tb::Handle<tb::Button> bAbCancel, bAbOk;
  tb::Handle<tb::SceneObject> customInputWindow;
  tb::Handle<tb::InputField> customInput;
  tb::Handle<tb::Button> bInputCancel, bInputOk;

  void OnEnable() override { Reset(); }

  void Init();
  // The prompt until the access was granted once, then the tools.
  void Reset();
  bool IsPasswordValid() const;
  tb::Button* CreateButton(const std::string& buttonTitle);
  void SetupCustomWindow(tb::Button* button, InputAction onValidate, CurrentValueSetter currentValue);

  // Tool buttons on the kit's debug window; null when there is none.
  static tb::Button* AddDirectCustomDebug(const std::string& buttonTitle, std::function<void()> onClick);
  static tb::Button* AddInputCustomDebug(const std::string& buttonTitle, InputAction onValidate,
                                         CurrentValueSetter currentValue);

  // "2.5" -> 2.5 in any locale; nullopt for anything else.
  static std::optional<float> ParseNumber(const std::string& text);

  static void Describe(tb::Fields<SettingsDebugWindow>& f);

 private:
  void InitPasswordWindow();
  void InitABWindow();
  void InitCustomInputWindow();
  void AddBuiltInTools();

  InputAction _currentInputAction;
};
