/*
 * Loads the settings file into a map of texts that Get then searches. An absent, unreadable or
 * malformed file gives an empty set, so callers receive their fallbacks and not an error.
 */
#include "services/Fernloom/KXSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/Json.h"

KXSettings KXSettings::Load() {
  KXSettings settings;
  const auto path = tb::DataFolder::PathOf(kFileName);
  tb::FileRead read = tb::ReadWholeFile(path, 1u << 20);
  if (read.status == tb::FileRead::Status::Missing) return settings;
  if (!read.ok()) {
    // A folder reported unusable at start says it for every file in it.
    if (read.status == tb::FileRead::Status::Failed && tb::DataFolder::IsReportedUnusable(path.parent_path()))
      return settings;
    tb::LogWarning("[Fernloom][CONFIG] cannot read " + path.string() + ": " + read.error);
    return settings;
  }
  const auto text = reinterpret_cast<const char*>(read.bytes.data());
  // The last argument turns exceptions off: malformed text gives a discarded value, which fails
  // the object test below.
  tb::Json doc = tb::Json::parse(text, text + read.bytes.size(), nullptr, false);
  if (!doc.is_object()) {
    tb::LogWarning("[Fernloom][CONFIG] " + path.string() + " is not a JSON object; no settings read");
    return settings;
  }
  for (const auto& [key, value] : doc.items()) {
    // Entries are judged one by one, so a number or list is skipped while the texts around it
    // still load.
    if (value.is_string())
      settings.values_[key] = value.get<std::string>();
    else
      tb::LogWarning("[Fernloom][CONFIG] " + path.string() + ": \"" + tb::Printable(key) + "\" is not a text; ignored");
  }
  return settings;
}

std::string KXSettings::Get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  // A key stored with an empty text counts as found and returns that text, not the fallback.
  return it == values_.end() ? fallback : it->second;
}
