/*
 * Overrides the path form of Save to call _WriteFile directly, where the refusal for kept files
 * still applies.
 */
#include "foundation/FileArchiveObjectBase.h"

bool FileArchiveObjectBase::Save(const std::string& strPath) { return _WriteFile(strPath); }
