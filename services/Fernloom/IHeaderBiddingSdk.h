// The header-bidding ad SDK whose bid goes with the first load of each
// format. The base is the "no SDK" stand-in: every request fails at once.
#pragma once

#include <functional>
#include <string>

class IHeaderBiddingSdk {
 public:
  // The bid response, or the error, as the text handed to the mediation SDK.
  using Done = std::function<void(bool success, const std::string& response)>;

  virtual ~IHeaderBiddingSdk() = default;
  virtual void Initialize(const std::string& /*appId*/) {}
  virtual void SetUseGeoLocation(bool /*on*/) {}
  // A video request (320 x 480) or a banner request (320 x 50) for a slot, loaded at once.
  virtual void LoadVideo(const std::string& /*slot*/, Done done) {
    if (done) done(false, "no header-bidding SDK");
  }
  virtual void LoadBanner(const std::string& /*slot*/, Done done) {
    if (done) done(false, "no header-bidding SDK");
  }
  // Lets the previous banner request go.
  virtual void ReleaseBanner() {}
};
