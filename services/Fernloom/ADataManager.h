// Typed layer over the device's preference store for the kit: a logical key
// is stored as _prefix + key + _version ("KX_PLAYER_LAUNCH_COUNT" lives
// under "KX_PLAYER_LAUNCH_COUNT1"), for every operation. Booleans are
// stored as the integers 1 and 0, objects as their JSON text. These stored
// forms are what devices already hold.
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Json.h"

class ADataManager {
 public:
  static constexpr int _version = 1;
  static constexpr const char* _prefix = "";

  static std::string GetKey(const std::string& key);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Wipes the whole preference store, only when forced.
  static void DeleteAll(bool forceDeletion);
  // Writes the store to disk now; false (logged) when it could not.
  static bool ForceSave();

  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
  static void SetInt(const std::string& key, std::int32_t value);
  // True only for a stored 1.
  static bool GetBool(const std::string& key, bool defaultValue);
  static void SetBool(const std::string& key, bool value);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& value);
  static void SetString(const std::string& key, const std::string& value);

  // The stored JSON text (default `value`) read as T; an entry that does not
  // parse as T reads as the default, logged.
  template <class T>
  static T GetObject(const std::string& key, const std::string& value) {
    T out{};
    if (ParseInto(GetString(key, value), key, [&out](const tb::Json& j) { out = j.get<T>(); })) return out;
    ParseInto(value, key, [&out](const tb::Json& j) { out = j.get<T>(); });
    return out;
  }
  template <class T>
  static void SetObject(const std::string& key, const T& value) {
    SetString(key, tb::Json(value).dump());
  }

 private:
  template <class Fn>
  static bool ParseInto(const std::string& text, const std::string& key, Fn&& read) {
    tb::Json j = tb::Json::parse(text, nullptr, false);
    if (!j.is_discarded()) {
      try {
        read(j);
        return true;
      } catch (const tb::Json::exception&) {
      }
    }
    LogUnreadable(key);
    return false;
  }
  static void LogUnreadable(const std::string& key);
};
