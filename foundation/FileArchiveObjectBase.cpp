#include "foundation/FileArchiveObjectBase.h"

#include "engine/storage/File.h"

bool FileArchiveObjectBase::Save(const std::string& strPath) {
  tb::BinaryWriter writer;
  if (!_OnSave(writer)) {
    _OnClear();
    tb::DeleteFile(strPath);
    return false;
  }
  return tb::WriteFileAtomic(strPath, writer.bytes());
}
