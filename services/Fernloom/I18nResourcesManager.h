// The kit's translation tables: every JSON table in the resource folder
// "I18n" (the game's texts, one file per language code) with the kit's own
// table "I18nBase/" + code merged under it (the game's text wins). Loaded
// when the kit's root is created; the language manager reads them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/Fernloom/BaseManager.h"

namespace tb {
class Sprite;
}

class I18nResourcesManager : public BaseManager {
 public:
  static constexpr int kExecutionOrder = -15;
  static constexpr std::string_view kFolder = "I18n";
  static constexpr std::string_view kBaseFolder = "I18nBase/";
  static constexpr std::string_view kFlagFolder = "Sprites/I18n/";

  using Table = std::map<std::string, std::string>;

  void Awake() override { Load(); }
  // (Re)reads every table. A file that is not an object of texts is
  // reported naming the file and the key, and keeps what is valid in it.
  void Load();

  // The table of `lang`, or null when none is loaded.
  const Table* GetStrings(std::string_view lang) const;
  // The text of `key` in `lang`; the key itself when there is no table or
  // no entry (a missing entry of a non-empty table is logged).
  std::string GetString(const std::string& key, const std::string& lang, const tb::Object* debugObject) const;
  // The flag picture of `lang`, or null.
  std::shared_ptr<tb::Sprite> GetSprite(std::string_view lang) const;
  // The loaded codes in load order.
  const std::vector<std::string>& languages() const { return order_; }

  std::map<std::string, Table, std::less<>> i18ns;

 private:
  std::vector<std::string> order_;
};
