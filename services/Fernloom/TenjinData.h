// The attribution data the session report carries, owned by the attribution
// manager. Unset texts are written as null.
#pragma once

#include <optional>
#include <string>

struct TenjinData {
  bool is_init = false;
  std::optional<std::string> advertising_id, ad_network, campaign_id, campaign_name, site_id, referrer,
      deferred_deeplink_url;
  bool clicked_tenjin_link = false;
  bool is_first_session = false;
};
