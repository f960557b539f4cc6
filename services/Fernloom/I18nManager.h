// The kit's language manager: which language the player reads (stored under
// "LANGUAGE"; on first start derived from the device's system language), the
// texts of that language, and the live translated labels, relabelled at once
// on every change. Texts come from the language in use: the stored one when
// its table is loaded, else English, so labels never show their raw keys
// for a language the game does not ship.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UIEvent.h"
#include "services/Fernloom/I18nManagerBase.h"
#include "services/Fernloom/I18nResourcesManager.h"
#include "services/Fernloom/SystemLanguage.h"

class I18nElement;

class I18nManager : public I18nManagerBase {
 public:
  static constexpr std::string_view kDefaultLanguage = "EN";

  tb::Handle<I18nResourcesManager> i18NResourcesManager;
  tb::UIEvent<> onChange;

  void Awake() override;

  // The translation of key in the language in use; the key itself when it has none.
  std::string GetString(const std::string& key, const tb::Object* debugObject = nullptr) const;
  // The stored language when its table is loaded, else "EN".
  std::string GetLanguage() const;
  // Stores lang, relabels every live element, then raises onChange.
  void SetLanguage(const std::string& lang);
  std::shared_ptr<tb::Sprite> GetLangSprite(std::string_view lang) const;
  std::shared_ptr<tb::Sprite> GetCurrentSprite() const { return GetLangSprite(GetLanguage()); }
  void AddElement(I18nElement* element);
  void DelElement(I18nElement* element);
  // First start only: the code of the system language, stored even when no
  // table for it is loaded (a later version may bring it).
  void InitLanguage(SystemLanguage system);
  // One of the 36 codes the kit knows; English for anything else.
  static std::string CodeOf(SystemLanguage language);

  static void Describe(tb::Fields<I18nManager>& f) {
    f.Add("i18NResourcesManager", &I18nManager::i18NResourcesManager);
  }

 private:
  std::vector<tb::Handle<I18nElement>> _elements;
};
