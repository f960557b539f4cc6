// The kit's installation settings: addresses, keys and access codes that are
// never compiled in. One JSON object of text values, "fernloom.json" in the
// data folder; a missing file is no settings, a broken one is reported and
// read as none. Values are never logged.
#pragma once

#include <map>
#include <string>

class KXSettings {
 public:
  static constexpr const char* kFileName = "fernloom.json";
  // Keys the kit reads.
  static constexpr const char* kUrlProd = "url_prod";  // base of the publisher's API, ending in "/v"
  static constexpr const char* kUrlDev = "url_dev";    // base of a local development server, same form
  static constexpr const char* kDataPrivacyUrl = "data_privacy_url";
  static constexpr const char* kGameVersion = "game_version";
  static constexpr const char* kBundleId = "bundle_id";
  static constexpr const char* kInstallerName = "installer_name";

  // The data folder's file.
  static KXSettings Load();

  std::string Get(const std::string& key, const std::string& fallback = {}) const;
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

 private:
  std::map<std::string, std::string> values_;
};
