// Components register by name from static initialisers in their own source
// files. A static or link-time-optimised build may drop a file that nothing
// else references, and with it the registration: templates naming the type
// would then fail to load. These tests hold the registry to what the sources
// declare and what the content uses. This executable links the whole game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/TypeRegistry.h"
#include "engine/storage/Json.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = TB_CONTENT_DIR;
const fs::path kSources = kContent.parent_path();

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The names every REGISTER_COMPONENT(T) / REGISTER_COMPONENT_AS(T, "Name") of the game's sources registers.
std::set<std::string> DeclaredNames() {
  static const std::regex plain(R"(REGISTER_COMPONENT\((\w+)\))"),
      named(R"re(REGISTER_COMPONENT_AS\(\w+,\s*"([^"]+)"\))re");
  std::set<std::string> names;
  for (const auto& top : fs::directory_iterator(kSources)) {
    const std::string folder = top.path().filename().string();
    if (!top.is_directory() || folder == "tests" || folder == "content" || folder.starts_with("build") ||
        folder.starts_with("."))
      continue;
    for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
      if (entry.path().extension() != ".cpp") continue;
      const std::string text = ReadText(entry.path());
      for (const std::regex* re : {&plain, &named})
        for (std::sregex_iterator it(text.begin(), text.end(), *re), end; it != end; ++it) names.insert((*it)[1]);
    }
  }
  return names;
}

void CollectComponentTypes(const tb::Json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    if (auto list = j.find("components"); list != j.end() && list->is_array())
      for (const auto& c : *list)
        if (c.is_object() && c.contains("type") && c["type"].is_string()) out.insert(c["type"].get<std::string>());
    for (const auto& [key, value] : j.items()) CollectComponentTypes(value, out);
  } else if (j.is_array()) {
    for (const auto& value : j) CollectComponentTypes(value, out);
  }
}

TEST(Registration, EveryComponentTheSourcesDeclareIsRegistered) {
  const std::set<std::string> declared = DeclaredNames();
  ASSERT_GT(declared.size(), 20u) << "the sources were not found under " << kSources;
  for (const std::string& name : declared) {
    const tb::ComponentType* type = tb::TypeRegistry::Find(name);
    EXPECT_TRUE(type) << name << " is declared but not registered: was its source file left out of the link?";
  }
}

TEST(Registration, EveryComponentTheContentUsesIsRegisteredAndCreatable) {
  std::set<std::string> used;
  for (const auto& entry : fs::recursive_directory_iterator(kContent))
    if (entry.path().extension() == ".json")
      CollectComponentTypes(tb::Json::parse(ReadText(entry.path()), nullptr, false), used);
  ASSERT_FALSE(used.empty());
  for (const std::string& name : used) {
    const tb::ComponentType* type = tb::TypeRegistry::Find(name);
    EXPECT_TRUE(type && type->create) << name << " is used by the content but cannot be made";
  }
}

}  // namespace
