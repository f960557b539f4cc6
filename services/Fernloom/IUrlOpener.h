// Opens an address in the system browser. Headless there is no browser:
// the default logs the request.
#pragma once

#include <string>

#include "engine/base/Log.h"

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  virtual void OpenURL(const std::string& url) { tb::LogInfo("[Fernloom] open in browser: " + url); }
};
