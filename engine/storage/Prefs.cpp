/*
 * Holds the preferences as one in-memory JSON object that comes from disk on first use and goes
 * back only through Save. Each access runs through Store, so a getter, a setter or Save itself can
 * trigger the load and its warnings. A flag beside the object records that the last load found a
 * file it could not read; Save then refuses to write, and Unload clears both.
 */
#include "engine/storage/Prefs.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/Json.h"

namespace tb {
namespace {

// Nullopt means not loaded yet. A loaded but empty object is a different state and is not read
// from disk again.
std::optional<Json>& Loaded() {
  static std::optional<Json> store;
  return store;
}

// Set when the file was there but could not be read: Save must not replace it.
bool& KeepFile() {
  static bool keep = false;
  return keep;
}

Json LoadFile() {
  auto path = DataFolder::PathOf(Prefs::kFileName);
  FileRead read = ReadWholeFile(path);
  if (read.status == FileRead::Status::Missing) return Json::object();
  if (read.status == FileRead::Status::Failed) {
    // Set before the early return below, so both ways out protect the file.
    KeepFile() = true;
    // A folder reported unusable at start says it for every file in it.
    if (DataFolder::IsReportedUnusable(path.parent_path())) return Json::object();
    LogWarning("cannot read the preferences file " + path.string() + " (" + read.error +
               "); starting with no preferences, and the file is kept: it is not written in this run");
    return Json::object();
  }
  auto text = reinterpret_cast<const char*>(read.bytes.data());
  // Parsing runs without exceptions and yields a discarded value on bad text. A file over the size
  // limit becomes a null value, so both cases meet in the check below. Neither sets KeepFile, so
  // the next Save replaces such a file.
  Json json = read.ok() ? Json::parse(text, text + read.bytes.size(), nullptr, false) : Json();
  if (json.is_discarded() || !json.is_object()) {
    LogWarning("preferences file " + path.string() + " is damaged (" +
               (read.ok() ? std::string("not a JSON object") : read.error) + "); starting with no preferences");
    return Json::object();
  }
  // Keep only values of the three supported types.
  Json store = Json::object();
  // Entries dropped here are also gone from the file after the next Save.
  for (auto& [key, value] : json.items()) {
    if (value.is_number() || value.is_string()) {
      store[key] = std::move(value);
    } else {
      LogWarning("preferences file " + path.string() + ": ignoring '" + Printable(key) + "' of unsupported type");
    }
  }
  return store;
}

Json& Store() {
  if (!Loaded()) Loaded() = LoadFile();
  return *Loaded();
}

// The result points into the store and must not be held across a setter or Delete, which can move
// the elements.
const Json* Find(std::string_view key) {
  Json& store = Store();
  auto it = store.find(key);
  return it == store.end() ? nullptr : &*it;
}

}  // namespace

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t fallback) {
  const Json* v = Find(key);
  if (!v || !v->is_number_integer()) return fallback;
  // The parser stores non-negative integers as unsigned, while SetInt stores signed ones, so 5 can
  // arrive either way. 3000000000 in the file exceeds int32 and gives the fallback.
  if (v->is_number_unsigned()) {
    auto u = v->get<std::uint64_t>();
    return u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) ? static_cast<std::int32_t>(u)
                                                                                     : fallback;
  }
  auto i = v->get<std::int64_t>();
  bool fits = i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max();
  return fits ? static_cast<std::int32_t>(i) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const Json* v = Find(key);
  // A bare 2 in the file is an integer and gives the fallback; SetFloat's 2.0 is dumped with its
  // point and reads back.
  if (!v || !v->is_number_float()) return fallback;
  double d = v->get<double>();
  if (std::fabs(d) > std::numeric_limits<float>::max()) return fallback;
  return static_cast<float>(d);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const Json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, std::int32_t value) { Store()[std::string(key)] = value; }

void Prefs::SetFloat(std::string_view key, float value) {
  // JSON has no NaN or infinity; such a value would be written as null.
  if (!std::isfinite(value)) {
    LogWarning("preference '" + std::string(key) + "': a non-finite float is stored as 0");
    value = 0.0f;
  }
  Store()[std::string(key)] = static_cast<double>(value);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Store()[std::string(key)] = std::string(value); }

bool Prefs::Has(std::string_view key) { return Find(key) != nullptr; }

void Prefs::Delete(std::string_view key) { Store().erase(std::string(key)); }

void Prefs::DeleteAll() { Store() = Json::object(); }

bool Prefs::Save() {
  // Invalid UTF-8 in a key or value is replaced rather than failing the dump.
  std::string text = Store().dump(2, ' ', false, Json::error_handler_t::replace);
  // Tested after Store() above, because that call may be the one that loads the file and sets the
  // flag.
  if (KeepFile()) return false;  // reported when it was read
  return WriteFileAtomic(DataFolder::PathOf(kFileName), text);
}

void Prefs::Unload() {
  Loaded().reset();
  KeepFile() = false;
}

}  // namespace tb
