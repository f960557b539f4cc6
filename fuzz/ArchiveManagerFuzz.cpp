// The input is one save file in an otherwise empty data folder (the first
// byte picks which); the archive manager starts on it. Nothing saved may be
// lost: the bytes either load, or are kept whole in a set-aside copy, and the
// file left in place loads.
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "foundation/ArchiveItems.h"
#include "foundation/ArchiveManager.h"
#include "fuzz/FuzzSupport.h"

namespace {

const char* const kFiles[] = {"qeldata2",  "qeldata_b",  "qeldata1",   "qeldata3",
                              "qeldata_t", "qeldata_ll", "qeldata_ge", "qeldata_m_1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = (fuzz::SilenceLog(), true);
  (void)silenced;
  if (size == 0) return 0;
  const std::string name = kFiles[data[0] % std::size(kFiles)];
  const auto content = fuzz::Bytes(data + 1, size - 1);
  const auto folder = fuzz::FreshScratchFolder();
  tb::DataFolder::SetOverride(folder);
  const auto path = folder / name;
  fuzz::WriteBytes(path, content);

  ArchiveManager manager;
  manager.Initialize();
  const std::vector<std::byte> original(content.begin(), content.end());
  const auto now = tb::ReadFile(path);
  const auto aside = tb::ReadFile(path.string() + std::string(ArchiveManager::kSetAsideSuffix) + ".1");
  if (aside) {
    fuzz::Check(*aside == original, "the set-aside copy holds the file's bytes");
    fuzz::Check(name == "qeldata_m_1" ? !now : now.has_value(), "defaults replace a set-aside file");
  } else {
    fuzz::Check(now && *now == original, "a file that loaded is left as it was");
  }
  if (name == "qeldata2") {
    fuzz::Check(manager.Items().Money() >= 0, "money is not negative");
    ArchiveItems onDisk;
    fuzz::Check(onDisk.Load(path.string()), "the items file left in place loads");
  }
  tb::DataFolder::SetOverride({});
  return 0;
}
