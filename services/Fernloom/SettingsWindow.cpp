/*
 * Fills the settings window from the hub and wires its buttons through handles that may be empty,
 * in which case that part is skipped. Awake must come first, since it stores the hub that Init and
 * the data-privacy tap read. Init then adds listeners and copies the language template, so running
 * it again would add both a second time. From there taps take over: they swap the button page for
 * the language list and back, hide the window, or open the debug window.
 */
#include "services/Fernloom/SettingsWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "services/Fernloom/ABTestingManagerBase.h"
#include "services/Fernloom/AdsManager.h"
#include "services/Fernloom/I18nManager.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"

REGISTER_COMPONENT(SettingsWindow);

namespace {

void SetActive(const tb::Handle<tb::SceneObject>& o, bool active) {
  if (tb::SceneObject* object = o.Get()) object->SetActive(active);
}

// The owner is bound to the callback as well as captured, so a button that outlives the window
// does not call into a destroyed object.
template <class C>
void OnClick(const tb::Handle<tb::Button>& button, C* owner, void (C::*action)()) {
  if (tb::Button* b = button.Get())
    b->onClick.AddListener(tb::Callback<>(owner, [owner, action] { (owner->*action)(); }));
}

}  // namespace

void SettingsWindow::Describe(tb::Fields<SettingsWindow>& f) {
  f.Add("bClose", &SettingsWindow::bClose)
      .Add("bCloseBlackBG", &SettingsWindow::bCloseBlackBG)
      .Add("bDataPrivacy", &SettingsWindow::bDataPrivacy)
      .Add("bLang", &SettingsWindow::bLang)
      .Add("bVersion", &SettingsWindow::bVersion)
      .Add("buttonsParent", &SettingsWindow::buttonsParent)
      .Add("panelBts", &SettingsWindow::panelBts)
      .Add("langsContent", &SettingsWindow::langsContent)
      .Add("iLang", &SettingsWindow::iLang)
      .Add("langSelectors", &SettingsWindow::langSelectors)
      .Add("tVersion", &SettingsWindow::tVersion)
      .Add("debugWindow", &SettingsWindow::debugWindow);
}

void SettingsWindow::Awake() {
  kxManager = tb::Handle<KXManager>(KXManager::instance());
  object()->SetActive(false);
}

void SettingsWindow::Init() {
  UpdateCanvasScaler();
  InitLangs();
  InitButtons();
  InitVersion();
  // Needs InitLangs to have switched the language button first. activeSelf is the button's own
  // switch, so it can read true while the window around it is still hidden.
  if (tb::SceneObject* panel = panelBts.Get()) panel->SetActive(bLang.Get() && bLang.Get()->object()->activeSelf());
  if (SettingsDebugWindow* debug = debugWindow.Get()) debug->Init();
}

// Goes back to the button page each time, so a window closed on the language list does not reopen
// there.
void SettingsWindow::Show() {
  object()->SetActive(true);
  SetActive(buttonsParent, true);
  SetActive(langsContent, false);
}

void SettingsWindow::Hide() { object()->SetActive(false); }

void SettingsWindow::UpdateCanvasScaler() {
  tb::CanvasScaler* scaler = object()->GetComponent<tb::CanvasScaler>();
  if (!scaler) return;
  const tb::Engine& engine = tb::Engine::Current();
  // 1920 x 1080 gives 0.69; a portrait or square screen gives 0.
  scaler->matchWidthOrHeight = engine.screenWidth() > engine.screenHeight() ? 0.69f : 0.0f;
}

void SettingsWindow::InitLangs() {
  KXManager* root = kxManager.Get();
  I18nManager* i18n = root ? dynamic_cast<I18nManager*>(root->i18nManager()) : nullptr;
  const I18nResourcesManager* tables = i18n ? i18n->i18NResourcesManager.Get() : nullptr;
  // Codes are found only through i18n, so once two of them are offered i18n is known to be
  // non-null below.
  const std::vector<std::string> codes = tables ? tables->languages() : std::vector<std::string>{};
  const bool offered = codes.size() >= 2;
  if (tb::Button* b = bLang.Get()) b->object()->SetActive(offered);
  LangSelector* first = langSelectors.empty() ? nullptr : langSelectors.front().Get();
  if (!offered || !first) return;
  if (tb::Image* flag = iLang.Get()) flag->set_sprite(i18n->GetCurrentSprite());
  OnClick(bLang, this, &SettingsWindow::OnLangOpened);
  // A handle, not the raw pointer, goes into the callbacks, which check it again when they run.
  tb::Handle<I18nManager> manager(i18n);
  for (const std::string& code : codes) {
    LangSelector* selector = first;
    // The default language uses the template itself; other codes get a copy under langsContent.
    // With the default and two more codes, a list of one selector grows to three.
    if (code != I18nManager::kDefaultLanguage) {
      tb::SceneObject* copy = tb::Engine::Current().Instantiate(*first->object(), langsContent.Get());
      selector = copy ? copy->GetComponent<LangSelector>() : nullptr;
      if (!selector) continue;
      langSelectors.emplace_back(selector);
    }
    selector->Init(code, i18n, tb::Callback<>(this, [this, manager] {
                     if (tb::Image* flag = iLang.Get(); flag && manager.Get())
                       flag->set_sprite(manager.Get()->GetCurrentSprite());
                     SetActive(buttonsParent, true);
                     SetActive(langsContent, false);
                   }));
  }
}

void SettingsWindow::OnLangOpened() {
  SetActive(buttonsParent, false);
  SetActive(langsContent, true);
}

void SettingsWindow::InitButtons() {
  OnClick(bClose, this, &SettingsWindow::Hide);
  OnClick(bCloseBlackBG, this, &SettingsWindow::Hide);
  if (tb::Button* b = bDataPrivacy.Get())
    b->onClick.AddListener(tb::Callback<>(this, [this] {
      KXManager* root = kxManager.Get();
      if (AdsManager* ads = root ? root->adsManager() : nullptr) ads->DisplayGDPR();
    }));
}

std::string SettingsWindow::VersionText(const std::string& appVersion, const std::string& sample) {
  // Version 1.4 with sample B gives "v1.4  sdk", the kit version, then " (B)"; an empty sample
  // leaves the brackets out.
  std::string text = "v" + appVersion + "  sdk" + KXConfig::VERSION;
  if (!sample.empty()) text += " (" + sample + ")";
  return text;
}

void SettingsWindow::InitVersion() {
  KXManager* root = kxManager.Get();
  ABTestingManagerBase* ab = root ? root->abTestingManager() : nullptr;
  if (tb::RichText* label = tVersion.Get())
    label->set_text(VersionText(KXPlatform::Current().device().gameVersion, ab ? ab->GetPlayerSample() : ""));
  // The testers' entry is not offered to players.
  if (KXManager::IsTestBuild())
    OnClick(bVersion, this, &SettingsWindow::OnVersionTapped);
  else if (tb::Button* b = bVersion.Get())
    b->set_interactable(false);  // nothing listens: a tap must not look taken
}

void SettingsWindow::OnVersionTapped() {
  const double now = tb::Time::unscaledTimeAsDouble();
  // Taps at 10.0 and 10.2 s are 0.2 apart and open the window. Taps at 10.0 and 10.4 do not, but
  // 10.4 becomes the new reference, so a third at 10.6 does.
  if (now - _versionLastClick < kDoubleTapSeconds)
    if (SettingsDebugWindow* debug = debugWindow.Get()) debug->object()->SetActive(true);
  _versionLastClick = now;
}
