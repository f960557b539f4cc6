// The input is a scene file in a content folder of its own, beside a small
// template it may refer to. It either loads and plays a frame, or is refused
// with an error that names the file.
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static tb::Engine* engine = [] {
    fuzz::SilenceLog();
    return new tb::Engine();
  }();
  const auto root = fuzz::FreshScratchFolder();
  std::filesystem::create_directories(root / "Scenes");
  std::filesystem::create_directories(root / "Prefabs");
  const std::string part = R"({"name": "Part", "children": [{"name": "Inner"}]})";
  fuzz::WriteBytes(root / "Prefabs" / "Part.json", std::as_bytes(std::span(part.data(), part.size())));
  fuzz::WriteBytes(root / "Scenes" / "fuzz.json", fuzz::Bytes(data, size));
  engine->resources().SetRoot(root);

  std::string said;
  tb::LogSink previous = tb::SetLogSink([&](tb::LogLevel level, std::string_view text) {
    if (level == tb::LogLevel::Error) said += std::string(text) + "\n";
  });
  const bool loaded = engine->LoadSceneNow("fuzz");
  tb::SetLogSink(previous);
  if (!loaded) {
    fuzz::Check(said.find("fuzz.json") != std::string::npos, "a refused scene is reported by its file");
    return 0;
  }
  engine->Step(1.0 / 60);
  return 0;
}
