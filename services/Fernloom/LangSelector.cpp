/*
 * Ties one button to one language; Init can run again on the same object, because it clears the
 * old click listeners first.
 */
#include "services/Fernloom/LangSelector.h"

#include "services/Fernloom/I18nManager.h"

REGISTER_COMPONENT(LangSelector);

void LangSelector::Init(const std::string& lang, I18nManager* manager, tb::Callback<> onChoose) {
  _lang = lang;
  if (tb::Image* image = icon.Get(); image && manager) image->set_sprite(manager->GetLangSprite(lang));
  tb::Button* button = bLang.Get();
  if (!button) return;
  button->onClick.RemoveAllListeners();
  // The tap resolves the manager afresh; without one, only onChoose runs.
  tb::Handle<I18nManager> target(manager);
  button->onClick.AddListener(tb::Callback<>(this, [this, target, onChoose] {
    if (I18nManager* m = target.Get()) m->SetLanguage(_lang);
    onChoose();
  }));
}
