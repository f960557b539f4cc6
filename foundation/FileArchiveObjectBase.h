// The save-archive contract of FileArchiveBase packaged as a scene component,
// for archives that live on an object. Nothing derives from it yet.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/FileArchiveBase.h"

class FileArchiveObjectBase : public tb::Component, public FileArchiveBase {
 public:
  explicit FileArchiveObjectBase(std::int32_t signature, std::optional<std::int32_t> version = std::nullopt)
      : FileArchiveBase(signature, version) {}
  // Does not refuse an empty path up front; the write then fails and is logged.
  bool Save(const std::string& strPath) override;
  using FileArchiveBase::Save;
};
