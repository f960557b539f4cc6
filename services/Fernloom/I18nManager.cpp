/*
 * The stored language code is the only state that decides the language: SetLanguage writes it, and
 * GetLanguage reads it back on each lookup and checks it against the loaded tables. Labels join
 * and leave through AddElement and DelElement and are held by handle, so the list does not own
 * them. A text request passes from GetString through GetLanguage to the resources manager, and
 * falls back to the key at every stage.
 */
#include "services/Fernloom/I18nManager.h"

#include <algorithm>

#include "services/Fernloom/ADataManager.h"
#include "services/Fernloom/I18nElement.h"
#include "services/Fernloom/KXDataManager.h"

REGISTER_COMPONENT(I18nManager);

namespace {

struct LanguageCode {
  SystemLanguage language;
  const char* code;
};

// Hindi, the undetermined value and every language not listed read English.
constexpr LanguageCode kCodes[] = {
    {SystemLanguage::Afrikaans, "AF"},
    {SystemLanguage::Arabic, "AR"},
    {SystemLanguage::Bulgarian, "BG"},
    {SystemLanguage::Czech, "CS"},
    {SystemLanguage::Danish, "DA"},
    {SystemLanguage::German, "DE"},
    {SystemLanguage::Greek, "EL"},
    {SystemLanguage::English, "EN"},
    {SystemLanguage::Spanish, "ES"},
    {SystemLanguage::Basque, "ES"},
    {SystemLanguage::Catalan, "ES"},
    {SystemLanguage::Estonian, "ET"},
    {SystemLanguage::Finnish, "FI"},
    {SystemLanguage::Faroese, "FO"},
    {SystemLanguage::French, "FR"},
    {SystemLanguage::Hungarian, "HU"},
    {SystemLanguage::Indonesian, "IN"},
    {SystemLanguage::Icelandic, "IS"},
    {SystemLanguage::Italian, "IT"},
    {SystemLanguage::Hebrew, "IW"},
    {SystemLanguage::Japanese, "JA"},
    {SystemLanguage::Korean, "KO"},
    {SystemLanguage::Lithuanian, "LT"},
    {SystemLanguage::Latvian, "LV"},
    {SystemLanguage::Dutch, "NL"},
    {SystemLanguage::Norwegian, "NO"},
    {SystemLanguage::Polish, "PL"},
    {SystemLanguage::Portuguese, "PT"},
    {SystemLanguage::Romanian, "RO"},
    {SystemLanguage::Russian, "RU"},
    {SystemLanguage::Belarusian, "RU"},
    {SystemLanguage::Ukrainian, "RU"},
    {SystemLanguage::SerboCroatian, "SH"},
    {SystemLanguage::Slovak, "SK"},
    {SystemLanguage::Slovenian, "SL"},
    {SystemLanguage::Swedish, "SV"},
    {SystemLanguage::Thai, "TH"},
    {SystemLanguage::Turkish, "TR"},
    {SystemLanguage::Vietnamese, "VI"},
    {SystemLanguage::Chinese, "ZH"},
    {SystemLanguage::ChineseSimplified, "ZH"},
    {SystemLanguage::ChineseTraditional, "ZH"},
};

bool HasStoredLanguage() { return ADataManager::HasKey(KXDataManager::LANGUAGE); }
std::string StoredLanguage() {
  return ADataManager::GetString(KXDataManager::LANGUAGE, std::string(I18nManager::kDefaultLanguage));
}
void StoreLanguage(const std::string& lang) { ADataManager::SetString(KXDataManager::LANGUAGE, lang); }

}  // namespace

std::string I18nManager::CodeOf(SystemLanguage language) {
  // Several languages may share a code: Basque and Catalan both give "ES", Ukrainian gives "RU".
  // Hindi matches no row, so the loop runs out and "EN" is returned.
  for (const LanguageCode& c : kCodes)
    if (c.language == language) return c.code;
  return std::string(kDefaultLanguage);
}

void I18nManager::Awake() {
  I18nManagerBase::Awake();
  InitLanguage(DeviceSystemLanguage());
}

void I18nManager::InitLanguage(SystemLanguage system) {
  // A stored choice wins over the device. SetLanguage below stores its code, so later starts
  // return here even if the device language has changed.
  if (HasStoredLanguage()) return;
  SetLanguage(CodeOf(system));
}

std::string I18nManager::GetLanguage() const {
  const std::string stored = StoredLanguage();
  const I18nResourcesManager* tables = i18NResourcesManager.Get();
  // The fallback is not written back: with "FI" stored and no FI table this returns "EN", while
  // the store keeps "FI" and takes effect once such a table is loaded.
  return tables && tables->GetStrings(stored) ? stored : std::string(kDefaultLanguage);
}

std::string I18nManager::GetString(const std::string& key, const tb::Object* debugObject) const {
  const I18nResourcesManager* tables = i18NResourcesManager.Get();
  const std::string text = tables ? tables->GetString(key, GetLanguage(), debugObject) : key;
  // An entry that exists but is empty also shows the key, so a label is not left blank by it.
  return text.empty() ? key : text;
}

void I18nManager::SetLanguage(const std::string& lang) {
  // Must precede the relabelling, because each UpdateText finds its language by reading the store
  // again.
  StoreLanguage(lang);
  const std::vector<tb::Handle<I18nElement>> elements = _elements;  // an update may add or remove elements
  for (const tb::Handle<I18nElement>& e : elements)
    if (I18nElement* element = e.Get()) element->UpdateText();
  onChange.Invoke();
}

std::shared_ptr<tb::Sprite> I18nManager::GetLangSprite(std::string_view lang) const {
  const I18nResourcesManager* tables = i18NResourcesManager.Get();
  return tables ? tables->GetSprite(lang) : nullptr;
}

void I18nManager::AddElement(I18nElement* element) {
  // A second registration of the same element is ignored, so it is relabelled once per change.
  if (element && std::find(_elements.begin(), _elements.end(), tb::Handle<I18nElement>(element)) == _elements.end())
    _elements.emplace_back(element);
}

void I18nManager::DelElement(I18nElement* element) {
  // Also sweeps out handles whose element is already gone.
  std::erase_if(_elements, [element](const tb::Handle<I18nElement>& e) { return !e.Get() || e.Get() == element; });
}
