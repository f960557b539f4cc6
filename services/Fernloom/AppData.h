// The records of one session document: the app and device (AppData), the
// session (SessionData), its games (GameData) and paid ad impressions
// (AdData). Written as ordered JSON, every member present, unset texts null.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "services/Fernloom/TenjinData.h"

using OptionalText = std::optional<std::string>;

struct AdData {
  float revenue = 0;
  OptionalText country_code, currency, network_name, ad_unit_id, network_placement, placement, creative_id;
};

struct GameData {
  int level = 0;
  std::string data = "{}";
  std::string status = "START";
  long long playtime = 0;
};

struct SessionData {
  OptionalText key;
  bool is_first = false;
  bool is_consent_flow_shown = false;
  int consent_flow_status = 0;
  int nb_start = 0;
  int nb_win = 0;
  int nb_lose = 0;
  long long playtime = 0;
  long long time_load = 0;
  long long time_no_ads = 0;
  long long time_ads = 0;
  long long fps = 0;
  long long fps_no_ads = 0;
  long long fps_ads = 0;
  OptionalText app_tracking_status;
  OptionalText push_notif_status;
  TenjinData tenjin;
  OptionalText bundleID, mmp, mediation, installerName, subplatform;
  std::map<std::string, int> events;
  std::vector<GameData> games;
  std::vector<AdData> ads_interstitial, ads_rewarded, ads_banner, ads_inapp;
};

struct AppData {
  OptionalText device_key;
  int device_platform = 0;
  OptionalText device_advertising_id, device_model, device_os_version;
  int device_memory_size = 0;
  int device_processor_count = 0;
  int device_processor_frequency = 0;
  OptionalText device_processor_type, game_key, game_version, game_ab_testing, sdk_version;
  std::optional<SessionData> session;
};

// A float as the shortest decimal that reads back as it (0.1f is 0.1, not 0.10000000149).
double ShortestDouble(float value);

void to_json(tb::Json& j, const TenjinData& v);
void to_json(tb::Json& j, const AdData& v);
void to_json(tb::Json& j, const GameData& v);
void to_json(tb::Json& j, const SessionData& v);
void to_json(tb::Json& j, const AppData& v);
