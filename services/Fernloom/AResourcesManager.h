// The kit's resource loading over the engine's resource folder: a text
// resource ("I18n/EN" is <content>/I18n/EN.json), every text resource of a
// folder, a numbered series of templates, a JSON resource read into a value,
// and a sprite. Missing resources are answered empty; what was loaded is
// logged under the kit's resource-log switch.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/Json.h"

namespace tb {
class SceneObject;
class Sprite;
}  // namespace tb

class AResourcesManager {
 public:
  static constexpr std::string_view kLogTag = "[Fernloom - Ressource Loader] ";

  // The text of a resource; nullopt when it is missing or unreadable.
  static std::optional<std::string> LoadText(std::string_view path);
  // Every text resource directly in the folder, by name (a later equal name wins).
  static std::map<std::string, std::string> LoadDictionary(std::string_view path);
  // The templates path+start, path+start+1, ... up to the first missing number.
  static std::vector<tb::SceneObject*> LoadIterator(std::string_view path, int startIndex);
  // The sprite at path, or null without an error when there is none.
  static std::shared_ptr<tb::Sprite> LoadSprite(std::string_view path);
  // A JSON resource read into a T; T's empty value (logged) when it is missing or does not fit.
  template <class T>
  static T LoadJson(std::string_view file) {
    const std::optional<std::string> text = LoadText(file);
    if (!text) {
      tb::LogWarning("[JSON]: " + std::string(file) + " not found !");
      return T{};
    }
    const tb::Json doc = tb::Json::parse(*text, nullptr, false);
    try {
      if (!doc.is_discarded()) return doc.get<T>();
    } catch (const tb::Json::exception&) {
    }
    tb::LogError("[JSON]: " + std::string(file) + " does not hold the expected value");
    return T{};
  }
  // The engine keeps only what its caches hold and frees nothing on request.
  static void UnloadUnusedAssets() {}
  static void DebugCheckNbResources(std::string_view /*path*/, int /*nb*/) {}
  // Logged only while the kit's configuration enables resource logs.
  static void DebugLog(std::string_view message);
};
