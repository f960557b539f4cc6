// The input is a template file. It either loads, and then instantiates and is
// destroyed cleanly, or is refused with an error that names the file.
#include <string>

#include "engine/core/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static tb::Engine* engine = [] {
    fuzz::SilenceLog();
    return new tb::Engine();
  }();
  std::string error;
  auto prototype = engine->resources().Parse(std::string(fuzz::Text(data, size)), "fuzz.json", error);
  if (!prototype) {
    fuzz::Check(error.rfind("fuzz.json", 0) == 0, "a refusal names the file");
    return 0;
  }
  tb::SceneObject* live = engine->Instantiate(*prototype);
  engine->Step(1.0 / 60);
  if (live) engine->DestroyImmediate(live);
  return 0;
}
