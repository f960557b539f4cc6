// What the kit reports about the device and the app. On Linux it comes from
// /proc and the installation settings; the device key is made once per data
// folder and kept in its own file, apart from the kit's preferences.
#pragma once

#include <string>

struct KXDeviceInfo {
  static constexpr const char* kDeviceKeyFile = "device_key";

  std::string deviceKey;
  std::string model;
  std::string osVersion;
  int memoryMb = 0;
  int processorCount = 0;
  int processorFrequency = 0;
  std::string processorType;
  std::string gameVersion;
  std::string bundleId;
  std::string installerName;

  // This machine's values; `settings` may name the app's version, bundle and installer.
  static KXDeviceInfo OfThisMachine(const class KXSettings& settings);
};
