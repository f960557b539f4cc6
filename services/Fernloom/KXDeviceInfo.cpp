/*
 * Gathers one snapshot of the machine: uname for the model and system, /proc for memory and
 * processor, the settings for the app's own values, and a key file for the identity. A failed
 * uname or an absent /proc entry leaves its fields empty or 0 and the rest is still filled in.
 * DeviceKey returns the stored key when it is well formed, else makes a new one and writes it.
 */
#include "services/Fernloom/KXDeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>
#include <random>
#include <thread>

#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "services/Fernloom/KXSettings.h"

namespace {

// The first line of /proc/cpuinfo or /proc/meminfo that starts with `key`, after its ':'.
std::string ProcValue(const char* file, const std::string& key) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    if (line.rfind(key, 0) != 0) continue;
    auto colon = line.find(':');
    if (colon == std::string::npos) return {};
    auto start = line.find_first_not_of(" \t", colon + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

int LeadingInt(const std::string& text) {
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Tested before the next digit, so v is at most 100,000,000 here and the largest result,
    // 1,000,000,009, fits an int.
    if (v > 100'000'000) break;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool IsKeyText(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Kept in its own file so that wiping the kit's preferences keeps the device's identity.
std::string DeviceKey() {
  const auto path = tb::DataFolder::PathOf(KXDeviceInfo::kDeviceKeyFile);
  tb::FileRead read = tb::ReadWholeFile(path, 64);
  if (read.ok()) {
    std::string text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    // Text of another length or with other characters is not used; a new key then replaces it.
    if (IsKeyText(text)) return text;
  }
  std::random_device device;
  std::string key;
  static const char* kHex = "0123456789abcdef";
  for (int i = 0; i < 32; ++i) key += kHex[device() % 16];
  tb::WriteFileAtomic(path, key);  // a failed write is reported; the key then lives for this run
  return key;
}

}  // namespace

KXDeviceInfo KXDeviceInfo::OfThisMachine(const KXSettings& settings) {
  KXDeviceInfo info;
  info.deviceKey = DeviceKey();
  utsname name{};
  if (uname(&name) == 0) {
    info.model = name.machine;
    info.osVersion = std::string(name.sysname) + " " + name.release;
  }
  // The kernel gives this in kB: "16384000 kB" parses to 16384000 and becomes 16000.
  info.memoryMb = LeadingInt(ProcValue("/proc/meminfo", "MemTotal")) / 1024;
  info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
  // Parsing stops at the decimal point, so "2400.123" gives 2400.
  info.processorFrequency = LeadingInt(ProcValue("/proc/cpuinfo", "cpu MHz"));
  info.processorType = ProcValue("/proc/cpuinfo", "model name");
  info.gameVersion = settings.Get(KXSettings::kGameVersion, "1.0");
  info.bundleId = settings.Get(KXSettings::kBundleId);
  info.installerName = settings.Get(KXSettings::kInstallerName);
  return info;
}
