/*
 * Runs the kit's debug tools behind an access code. Init wires the buttons and adds the built-in
 * tools, while Reset picks the panel to show from the stored DEBUG_OPENED flag. Tools that need a
 * value share a single input popup: tapping one stores its action in _currentInputAction, and the
 * popup's OK button runs whichever was stored last. Game code adds its own tools through the two
 * static methods, which find the window by way of the root and its settings manager.
 */
#include "services/Fernloom/SettingsDebugWindow.h"

#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "services/Fernloom/ABTestingManager.h"
#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/AdsManager.h"
#include "services/Fernloom/KXDataManager.h"
#include "services/Fernloom/KXManager.h"
#include "services/Fernloom/KXPlatform.h"
#include "services/Fernloom/SettingManager.h"

REGISTER_COMPONENT(SettingsDebugWindow);

namespace {

void SetActive(const tb::Handle<tb::SceneObject>& o, bool active) {
  if (tb::SceneObject* object = o.Get()) object->SetActive(active);
}

// An empty handle is skipped, so a template may leave out a button. Listeners are added, not
// replaced.
void OnClick(const tb::Handle<tb::Button>& button, tb::Component* owner, std::function<void()> fn) {
  if (tb::Button* b = button.Get()) b->onClick.AddListener(tb::Callback<>(owner, std::move(fn)));
}

void SetInputColour(const tb::Handle<tb::InputField>& input, const tb::Color& colour) {
  tb::InputField* field = input.Get();
  if (tb::Text* text = field ? field->textComponent.Get() : nullptr) text->set_color(colour);
}

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// float: 30.0f gives "30" and 0.1f gives "0.1". ParseNumber therefore accepts what the popup was
// filled with.
std::string NumberText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

const KXConfig* Config() {
  const KXManager* root = KXManager::instance();
  return root ? root->kxConfig.get() : nullptr;
}

}  // namespace

void SettingsDebugWindow::Describe(tb::Fields<SettingsDebugWindow>& f) {
  f.Add("pwdPopup", &SettingsDebugWindow::pwdPopup)
      .Add("pwdInput", &SettingsDebugWindow::pwdInput)
      .Add("bPwdCancel", &SettingsDebugWindow::bPwdCancel)
      .Add("bPwdOk", &SettingsDebugWindow::bPwdOk)
      .Add("cheatsWindow", &SettingsDebugWindow::cheatsWindow)
      .Add("bClose", &SettingsDebugWindow::bClose)
      .Add("pfDebugButton", &SettingsDebugWindow::pfDebugButton)
      .Add("cheatsContent", &SettingsDebugWindow::cheatsContent)
      .Add("bMaxDebugger", &SettingsDebugWindow::bMaxDebugger)
      .Add("bChooseAB", &SettingsDebugWindow::bChooseAB)
      .Add("abInputWindow", &SettingsDebugWindow::abInputWindow)
      .Add("abDropdown", &SettingsDebugWindow::abDropdown)
      .Add("bAbCancel", &SettingsDebugWindow::bAbCancel)
      .Add("bAbOk", &SettingsDebugWindow::bAbOk)
      .Add("customInputWindow", &SettingsDebugWindow::customInputWindow)
      .Add("customInput", &SettingsDebugWindow::customInput)
      .Add("bInputCancel", &SettingsDebugWindow::bInputCancel)
      .Add("bInputOk", &SettingsDebugWindow::bInputOk);
}

std::optional<float> SettingsDebugWindow::ParseNumber(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "1.5" passes, while "1.5s", " 2" and "+2" are refused,
  // since from_chars skips no spaces and takes no plus sign. It does accept "inf" and "nan", so
  // callers check isfinite themselves.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Meant to run once per window: a second call would add every listener and built-in tool again.
void SettingsDebugWindow::Init() {
  OnClick(bClose, this, [this] { object()->SetActive(false); });
  OnClick(bMaxDebugger, this, [] { KXPlatform::Current().mediation->ShowMediationDebugger(); });
  InitPasswordWindow();
  InitABWindow();
  InitCustomInputWindow();
  AddBuiltInTools();
}

// Closes both popups as well, so a window left in the middle of an entry starts from its first
// panel.
void SettingsDebugWindow::Reset() {
  const bool opened = ADataManager::GetBool(KXDataManager::DEBUG_OPENED, false);
  SetActive(pwdPopup, !opened);
  SetActive(cheatsWindow, opened);
  SetActive(abInputWindow, false);
  SetActive(customInputWindow, false);
}

bool SettingsDebugWindow::IsPasswordValid() const {
  const KXConfig* config = Config();
  const std::string code =
      KXPlatform::Current().settings.Get(kAccessCodeSetting, config ? config->gameKxId : std::string());
  const tb::InputField* input = pwdInput.Get();
  // Without a code nothing opens the tools, not even an empty entry.
  return input && !code.empty() && input->text() == code;
}

void SettingsDebugWindow::InitPasswordWindow() {
  // Editing the entry turns it black again after a wrong code has made it red.
  if (tb::InputField* input = pwdInput.Get())
    input->onValueChanged.AddListener(
        tb::Callback<std::string>(this, [this](const std::string&) { SetInputColour(pwdInput, tb::Color::black); }));
  OnClick(bPwdCancel, this, [this] { object()->SetActive(false); });
  OnClick(bPwdOk, this, [this] {
    if (!IsPasswordValid()) {
      SetInputColour(pwdInput, tb::Color(1, 0, 0, 1));
      return;
    }
    // Stored, so that the next Reset goes straight to the tools.
    ADataManager::SetBool(KXDataManager::DEBUG_OPENED, true);
    SetActive(pwdPopup, false);
    SetActive(cheatsWindow, true);
  });
}

void SettingsDebugWindow::InitABWindow() {
  const KXConfig* config = Config();
  const std::vector<std::string> variants = config ? config->ABSamples : std::vector<std::string>{};
  // Without variants the button is greyed out and nothing below is wired.
  if (tb::Button* choose = bChooseAB.Get()) choose->set_interactable(!variants.empty());
  if (variants.empty()) return;
  if (tb::Dropdown* list = abDropdown.Get()) {
    // The control group takes index 0, so the variants start at 1: with ABSamples "a" and "b",
    // value 2 picks "b".
    list->options = {"control"};
    list->options.insert(list->options.end(), variants.begin(), variants.end());
  }
  OnClick(bChooseAB, this, [this] { SetActive(abInputWindow, true); });
  OnClick(bAbCancel, this, [this] { SetActive(abInputWindow, false); });
  OnClick(bAbOk, this, [this] {
    const tb::Dropdown* list = abDropdown.Get();
    KXManager* root = KXManager::instance();
    auto* ab = root ? dynamic_cast<ABTestingManager*>(root->abTestingManager()) : nullptr;
    // Checked before anything is deleted, so a missing list or manager, or an index outside the
    // options, leaves the stored data as it was.
    if (!list || !ab || list->value() < 0 || list->value() >= static_cast<int>(list->options.size())) return;
    // The wipe has to come before SetSample; the other way round it could take the new sample with
    // it. Quitting afterwards keeps this session from carrying on with values read before the
    // change.
    ADataManager::DeleteAll(true);
    ab->SetSample(ab->ConvertSample(list->options[static_cast<std::size_t>(list->value())], false));
    tb::Engine::Current().Quit();
  });
}

void SettingsDebugWindow::InitCustomInputWindow() {
  OnClick(bInputCancel, this, [this] { SetActive(customInputWindow, false); });
  OnClick(bInputOk, this, [this] {
    const tb::InputField* input = customInput.Get();
    // An action that answers false keeps the popup open for another try. With no action stored, OK
    // just closes it.
    if (_currentInputAction && !_currentInputAction(input ? input->text() : std::string())) return;
    SetActive(customInputWindow, false);
  });
}

void SettingsDebugWindow::AddBuiltInTools() {
  // Looked up at each use, not captured once, because the ads manager may not be there yet when
  // the tools are added.
  auto ads = [] {
    KXManager* root = KXManager::instance();
    return root ? root->adsManager() : nullptr;
  };
  SetupCustomWindow(
      CreateButton("Change Interstitial Delay"),
      [ads](const std::string& text) {
        const std::optional<float> delay = ParseNumber(text);
        AdsManager* manager = ads();
        if (!delay || !std::isfinite(*delay) || !manager) return false;
        manager->delayInterstitialOverride = *delay;  // below 0: back to the configured interval
        return true;
      },
      [ads] {
        const AdsManager* manager = ads();
        const KXConfig* config = Config();
        // 0 counts as an override and is shown as "0"; after entering -1 the popup shows the
        // configured InterstitialInterval instead.
        if (manager && manager->delayInterstitialOverride >= 0) return NumberText(manager->delayInterstitialOverride);
        return config ? NumberText(config->InterstitialInterval) : std::string();
      });
  SetupCustomWindow(
      CreateButton("Change Timescale"),
      [](const std::string& text) {
        // The engine's time runs forward only: a negative or endless scale is refused.
        const std::optional<float> scale = ParseNumber(text);
        if (!scale || !std::isfinite(*scale) || *scale < 0) return false;
        tb::Time::SetTimeScale(*scale);
        return true;
      },
      [] { return NumberText(tb::Time::timeScale()); });
}

// Null when the template, its copy or the copy's Button is missing, so callers check the result.
tb::Button* SettingsDebugWindow::CreateButton(const std::string& buttonTitle) {
  const tb::SceneObject* prefab = pfDebugButton.Get();
  if (!prefab) return nullptr;
  tb::SceneObject* copy = tb::Engine::Current().Instantiate(*prefab, cheatsContent.Get());
  tb::Button* button = copy ? copy->GetComponent<tb::Button>() : nullptr;
  if (!button) return nullptr;
  copy->SetActive(true);
  // Drops listeners the copy may have brought from the template, so a tap runs only what is added
  // afterwards.
  button->onClick.RemoveAllListeners();
  if (tb::RichText* label = copy->GetComponentInChildren<tb::RichText>(true)) label->set_text(buttonTitle);
  return button;
}

void SettingsDebugWindow::SetupCustomWindow(tb::Button* button, InputAction onValidate,
                                            CurrentValueSetter currentValue) {
  // Lets the result of CreateButton be passed in unchecked.
  if (!button) return;
  // Each tap fills the shared field with the value of that moment and replaces the stored action,
  // so OK always belongs to the last button tapped.
  button->onClick.AddListener(tb::Callback<>(this, [this, onValidate, currentValue] {
    SetActive(customInputWindow, true);
    if (tb::InputField* input = customInput.Get()) input->set_text(currentValue ? currentValue() : std::string());
    _currentInputAction = onValidate;
  }));
}

namespace {

// Null until SettingManager has made its window, and also when the root holds another kind of
// settings manager, since the cast then fails.
SettingsDebugWindow* KitDebugWindow() {
  KXManager* root = KXManager::instance();
  auto* settings = root ? dynamic_cast<SettingManager*>(root->settingManager()) : nullptr;
  SettingsWindow* window = settings ? settings->settingsWindow.Get() : nullptr;
  return window ? window->debugWindow.Get() : nullptr;
}

}  // namespace

// Null when the kit's window does not exist yet, and then the tool is not kept for later: call it
// after the settings manager has woken. The listener is owned by the debug window, not by the
// caller, so whatever onClick captures must stay valid as long as the button can be tapped.
tb::Button* SettingsDebugWindow::AddDirectCustomDebug(const std::string& buttonTitle, std::function<void()> onClick) {
  SettingsDebugWindow* debug = KitDebugWindow();
  tb::Button* button = debug ? debug->CreateButton(buttonTitle) : nullptr;
  if (button && onClick) button->onClick.AddListener(tb::Callback<>(debug, std::move(onClick)));
  return button;
}

// The same timing applies here. An empty currentValue opens the popup with a blank field, and an
// empty onValidate makes OK simply close it.
tb::Button* SettingsDebugWindow::AddInputCustomDebug(const std::string& buttonTitle, InputAction onValidate,
                                                     CurrentValueSetter currentValue) {
  SettingsDebugWindow* debug = KitDebugWindow();
  tb::Button* button = debug ? debug->CreateButton(buttonTitle) : nullptr;
  if (button) debug->SetupCustomWindow(button, std::move(onValidate), std::move(currentValue));
  return button;
}
