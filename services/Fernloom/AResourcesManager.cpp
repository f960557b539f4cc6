/*
 * Resolves resource paths through the current engine and turns what it finds into text, templates
 * or sprites. Each loader first checks that an engine exists and answers empty without one, so
 * callers need no check of their own. LoadDictionary() reads its entries through LoadText(), and
 * both bulk loaders report their counts through DebugLog(), which the kit's configuration can
 * silence.
 */
#include "services/Fernloom/AResourcesManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/storage/File.h"
#include "services/Fernloom/KXManager.h"

namespace {

void LogCount(std::string_view path, std::size_t count, std::string_view type) {
  AResourcesManager::DebugLog("[" + std::string(path) + "] : " + std::to_string(count) + " " + std::string(type) +
                              " load !");
}

}  // namespace

std::optional<std::string> AResourcesManager::LoadText(std::string_view path) {
  if (!tb::Engine::HasCurrent()) return std::nullopt;
  const std::filesystem::path file = tb::Engine::Current().resources().FileOf(path);
  if (file.empty()) return std::nullopt;
  tb::FileRead read = tb::ReadWholeFile(file);
  if (!read.ok()) return std::nullopt;
  // The length is passed along, so the bytes are copied whole, zero bytes included.
  return std::string(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
}

std::map<std::string, std::string> AResourcesManager::LoadDictionary(std::string_view path) {
  std::map<std::string, std::string> out;
  if (!tb::Engine::HasCurrent()) return out;
  const std::filesystem::path folder = tb::Engine::Current().resources().FileOf(path, "");
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
    LogCount(path, 0, "TextAsset");
    return out;
  }
  std::vector<std::filesystem::path> files;
  // Subfolders are not entered, and the extension must match exactly: "EN.JSON" is skipped.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());  // a fixed order, whatever the file system lists
  // The key is the file name without its extension, "EN" for EN.json. A file that cannot be read
  // is left out rather than stored as empty text.
  for (const std::filesystem::path& f : files)
    if (std::optional<std::string> text = LoadText(std::string(path) + "/" + f.stem().string()))
      out[f.stem().string()] = std::move(*text);
  LogCount(path, out.size(), "TextAsset");
  return out;
}

std::vector<tb::SceneObject*> AResourcesManager::LoadIterator(std::string_view path, int startIndex) {
  std::vector<tb::SceneObject*> out;
  if (!tb::Engine::HasCurrent()) return out;
  tb::Resources& resources = tb::Engine::Current().resources();
  // The series must have no gaps: from 1, with numbers 1, 2 and 4 present, the result holds two
  // templates and 4 is not reached.
  for (int i = startIndex;; ++i) {
    const std::string name = std::string(path) + std::to_string(i);
    tb::SceneObject* loaded = resources.Exists(name) ? resources.Load(name) : nullptr;
    if (!loaded) break;
    out.push_back(loaded);
  }
  LogCount(path, out.size(), "GameObject");
  return out;
}

std::shared_ptr<tb::Sprite> AResourcesManager::LoadSprite(std::string_view path) {
  if (!tb::Engine::HasCurrent()) return nullptr;
  tb::Engine& engine = tb::Engine::Current();
  // Asking first keeps a missing sprite from reaching the cache's loader.
  if (!engine.resources().Exists(path)) return nullptr;
  return engine.System<tb::AssetCache<tb::Sprite>>().Load(path);
}

void AResourcesManager::DebugLog(std::string_view message) {
  // Until the root and its configuration exist, messages are dropped.
  const KXManager* root = KXManager::instance();
  if (root && root->kxConfig && root->kxConfig->HasLog(KXLogCategories::FLResourceLoad))
    tb::LogInfo(std::string(kLogTag) + std::string(message));
}
