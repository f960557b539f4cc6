/*
 * Load builds one table per language code from the game's file and the kit's base file, and the
 * getters only read what it left. ReadTable turns a file's text into a table and drops bad entries
 * one at a time, so a single wrong value does not cost the whole language.
 */
#include "services/Fernloom/I18nResourcesManager.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/storage/Json.h"
#include "services/Fernloom/AResourcesManager.h"

REGISTER_COMPONENT(I18nResourcesManager);

namespace {

// The texts of a table file; what is not a text is reported and skipped.
std::optional<I18nResourcesManager::Table> ReadTable(const std::string& file, const std::string& text) {
  // With exceptions off, malformed JSON comes back as a discarded value, which is no object and so
  // ends in the same error below.
  const tb::Json doc = tb::Json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    tb::LogError(file + ": a translation table must be a JSON object of texts");
    return std::nullopt;
  }
  I18nResourcesManager::Table table;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string())
      table[key] = value.get<std::string>();
    else
      tb::LogError(file + ":/" + tb::Printable(key) + ": a translation must be a text");
  }
  return table;
}

}  // namespace

void I18nResourcesManager::Load() {
  i18ns.clear();
  order_.clear();
  for (const auto& [code, text] : AResourcesManager::LoadDictionary(kFolder)) {
    std::optional<Table> table = ReadTable(std::string(kFolder) + "/" + code, text);
    // The game's file decides whether a language exists: if it is unusable, the base table is not
    // read either.
    if (!table) continue;
    const std::string basePath = std::string(kBaseFolder) + code;
    if (std::optional<std::string> baseText = AResourcesManager::LoadText(basePath))
      if (std::optional<Table> base = ReadTable(basePath, *baseText)) table->merge(*base);  // keeps the game's keys
    i18ns[code] = std::move(*table);
    order_.push_back(code);
  }
}

const I18nResourcesManager::Table* I18nResourcesManager::GetStrings(std::string_view lang) const {
  // The map's std::less<> lets a string_view be looked up without building a string.
  auto it = i18ns.find(lang);
  return it == i18ns.end() ? nullptr : &it->second;
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& lang,
                                            const tb::Object* debugObject) const {
  const Table* table = GetStrings(lang);
  if (!table) return key;
  auto it = table->find(key);
  if (it != table->end()) return it->second;
  if (!table->empty())
    tb::LogError("[KXManager.i18nManager] Couldn't find the " + lang + " translation for \"" + tb::Printable(key) +
                 "\"" + (debugObject ? " (" + debugObject->DebugName() + ")" : ""));
  return key;
}

std::shared_ptr<tb::Sprite> I18nResourcesManager::GetSprite(std::string_view lang) const {
  return AResourcesManager::LoadSprite(std::string(kFlagFolder) + std::string(lang));
}
