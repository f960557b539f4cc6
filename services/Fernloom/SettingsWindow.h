// The kit's settings window: a language chooser (offered with two or more
// translation tables), the data-privacy choice, close buttons and the
// version line. In test builds two taps on the version line within 0.3 s
// (real time) open the debug window. Made hidden by the settings manager,
// which initialises it once and shows it on request.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "services/Fernloom/LangSelector.h"
#include "services/Fernloom/SettingsDebugWindow.h"

class KXManager;

class SettingsWindow : public tb::Component {
 public:
  static constexpr double kDoubleTapSeconds = 0.3;

  tb::Handle<tb::Button> bClose, bCloseBlackBG, bDataPrivacy, bLang, bVersion;
  tb::Handle<tb::SceneObject> buttonsParent, panelBts, langsContent;
  tb::Handle<tb::Image> iLang;
  std::vector<tb::Handle<LangSelector>> langSelectors;  // the first is the template of the others
  tb::Handle<tb::RichText> tVersion;
  tb::Handle<SettingsDebugWindow> debugWindow;

  void Awake() override;

  virtual void Init();
  void Show();
  void Hide();
  void InitLangs();
  void InitButtons();
  void InitVersion();
  void UpdateCanvasScaler();
  // The version line's text: "v" + version + "  sdk" + kit version [+ " (" + sample + ")"].
  static std::string VersionText(const std::string& appVersion, const std::string& sample);

  static void Describe(tb::Fields<SettingsWindow>& f);

 protected:
  void OnVersionTapped();
  void OnLangOpened();

  tb::Handle<KXManager> kxManager;
  double _versionLastClick = 0;
};
