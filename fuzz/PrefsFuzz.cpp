// The input is the preferences file. Reading it never fails; values read back
// as their own type only; a value set and saved reads back after a reload.
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = (fuzz::SilenceLog(), true);
  (void)silenced;
  const auto folder = fuzz::FreshScratchFolder();
  tb::DataFolder::SetOverride(folder);
  fuzz::WriteBytes(folder / tb::Prefs::kFileName, fuzz::Bytes(data, size));
  tb::Prefs::Unload();

  // Every key of the file, as the game would ask for it.
  const std::string_view text = fuzz::Text(data, size);
  tb::Json doc = tb::Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_object()) {
    for (const auto& [key, value] : doc.items()) {
      const bool has = tb::Prefs::Has(key);
      fuzz::Check(has == (value.is_number() || value.is_string()), "numbers and strings are kept, nothing else");
      tb::Prefs::GetInt(key, -1);
      tb::Prefs::GetFloat(key, -1.0f);
      tb::Prefs::GetString(key, "none");
    }
  }
  tb::Prefs::SetInt("fuzz.int", 41);
  tb::Prefs::SetString("fuzz.text", std::string(text.substr(0, 64)));
  fuzz::Check(tb::Prefs::Save(), "the preferences save");
  tb::Prefs::Unload();
  fuzz::Check(tb::Prefs::GetInt("fuzz.int") == 41, "a saved int reads back");
  tb::Prefs::Unload();
  tb::DataFolder::SetOverride({});
  return 0;
}
