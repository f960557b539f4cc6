/*
 * Turns the session records into JSON, one to_json overload per type. The JSON library finds these
 * overloads by argument type, so writing an AppData reaches its session, and from there the games,
 * ads and Tenjin data, without explicit calls. Members appear in the order they are assigned here.
 */
#include "services/Fernloom/AppData.h"

#include <charconv>
#include <cstdlib>

namespace {

// An unset text becomes null, while one set to an empty string stays an empty string, so a reader
// can tell them apart.
tb::Json Text(const OptionalText& text) { return text ? tb::Json(*text) : tb::Json(nullptr); }

}  // namespace

// Goes through text: 0.3f prints as 0.3 and is read back as the double 0.3, where a plain
// conversion would give 0.30000001192.
double ShortestDouble(float value) {
  // One byte is held back from to_chars, which writes no terminator, for the zero that strtod
  // needs.
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
  // If the text did not fit, the plainly widened value is used.
  if (ec != std::errc()) return value;
  *end = '\0';
  return std::strtod(text, nullptr);
}

void to_json(tb::Json& j, const TenjinData& v) {
  j = tb::Json::object();
  j["is_init"] = v.is_init;
  j["advertising_id"] = Text(v.advertising_id);
  j["ad_network"] = Text(v.ad_network);
  j["campaign_id"] = Text(v.campaign_id);
  j["campaign_name"] = Text(v.campaign_name);
  j["site_id"] = Text(v.site_id);
  j["referrer"] = Text(v.referrer);
  j["deferred_deeplink_url"] = Text(v.deferred_deeplink_url);
  j["clicked_tenjin_link"] = v.clicked_tenjin_link;
  j["is_first_session"] = v.is_first_session;
}

void to_json(tb::Json& j, const AdData& v) {
  j = tb::Json::object();
  j["revenue"] = ShortestDouble(v.revenue);
  j["country_code"] = Text(v.country_code);
  j["currency"] = Text(v.currency);
  j["network_name"] = Text(v.network_name);
  j["ad_unit_id"] = Text(v.ad_unit_id);
  j["network_placement"] = Text(v.network_placement);
  j["placement"] = Text(v.placement);
  j["creative_id"] = Text(v.creative_id);
}

void to_json(tb::Json& j, const GameData& v) {
  j = tb::Json::object();
  j["level"] = v.level;
  // Written as a JSON string even when it holds JSON itself, so the default appears as a quoted {}
  // and not as a nested object.
  j["data"] = v.data;
  j["status"] = v.status;
  j["playtime"] = v.playtime;
}

void to_json(tb::Json& j, const SessionData& v) {
  j = tb::Json::object();
  j["key"] = Text(v.key);
  j["is_first"] = v.is_first;
  j["is_consent_flow_shown"] = v.is_consent_flow_shown;
  j["consent_flow_status"] = v.consent_flow_status;
  j["nb_start"] = v.nb_start;
  j["nb_win"] = v.nb_win;
  j["nb_lose"] = v.nb_lose;
  j["playtime"] = v.playtime;
  j["time_load"] = v.time_load;
  j["time_no_ads"] = v.time_no_ads;
  j["time_ads"] = v.time_ads;
  j["fps"] = v.fps;
  j["fps_no_ads"] = v.fps_no_ads;
  j["fps_ads"] = v.fps_ads;
  j["app_tracking_status"] = Text(v.app_tracking_status);
  j["push_notif_status"] = Text(v.push_notif_status);
  j["tenjin"] = v.tenjin;
  j["bundleID"] = Text(v.bundleID);
  j["mmp"] = Text(v.mmp);
  j["mediation"] = Text(v.mediation);
  j["installerName"] = Text(v.installerName);
  j["subplatform"] = Text(v.subplatform);
  // Created before the loop so that a session without events still has an empty object here; the
  // loop alone would leave the member out. Names come out sorted, as the map keeps them.
  j["events"] = tb::Json::object();
  for (const auto& [name, count] : v.events) j["events"][name] = count;
  // The vectors are converted element by element through the overloads above, and an empty one
  // becomes an empty array.
  j["games"] = v.games;
  j["ads_interstitial"] = v.ads_interstitial;
  j["ads_rewarded"] = v.ads_rewarded;
  j["ads_banner"] = v.ads_banner;
  j["ads_inapp"] = v.ads_inapp;
}

void to_json(tb::Json& j, const AppData& v) {
  j = tb::Json::object();
  j["device_key"] = Text(v.device_key);
  j["device_platform"] = v.device_platform;
  j["device_advertising_id"] = Text(v.device_advertising_id);
  j["device_model"] = Text(v.device_model);
  j["device_os_version"] = Text(v.device_os_version);
  j["device_memory_size"] = v.device_memory_size;
  j["device_processor_count"] = v.device_processor_count;
  j["device_processor_frequency"] = v.device_processor_frequency;
  j["device_processor_type"] = Text(v.device_processor_type);
  j["game_key"] = Text(v.game_key);
  j["game_version"] = Text(v.game_version);
  j["game_ab_testing"] = Text(v.game_ab_testing);
  j["sdk_version"] = Text(v.sdk_version);
  // Null when no session is open, so the member is present either way.
  j["session"] = v.session ? tb::Json(*v.session) : tb::Json(nullptr);
}
