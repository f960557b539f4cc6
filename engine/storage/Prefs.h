// Key-value preferences (int32, float32, string) for the publisher's kit,
// kept in one JSON object in the data folder ("prefs.json"). Loaded on first
// access; written only by Save, atomically. A value is read back only as the
// type it was stored with; any other type reads as the default.
//
// A file that cannot be parsed is reported as a warning and the store starts
// empty; the file itself is left alone until the next Save replaces it. A file
// that is there but cannot be read (permissions, an I/O error) is reported
// too, and kept: Save refuses to replace it until the store is unloaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tb {

class Prefs {
 public:
  static constexpr std::string_view kFileName = "prefs.json";

  static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0.0f);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();
  // False (logged) when the file could not be written; the values stay in
  // memory. False without a write when the file could not be read.
  static bool Save();

  // Forgets the loaded values without saving, so the next access reads the
  // file again (after the data folder changed, or in tests).
  static void Unload();
};

}  // namespace tb
