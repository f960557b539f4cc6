// Injects a file-layer fault for one scope.
#pragma once

#include <filesystem>

#include "engine/storage/File.h"

namespace tbtest {

// Holds one fault for its own lifetime. Destruction sets the fault to None rather than bringing
// back an earlier one, so an inner scope also ends an outer scope's fault.
class ScopedFileFault {
 public:
  explicit ScopedFileFault(tb::FileFault fault, std::filesystem::path target = {}) {
    tb::InjectFileFault(fault, std::move(target));
  }
  ~ScopedFileFault() { tb::InjectFileFault(tb::FileFault::None); }
  ScopedFileFault(const ScopedFileFault&) = delete;
  ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

}  // namespace tbtest
