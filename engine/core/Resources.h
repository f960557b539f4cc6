// Templates from the resource folder: "Prefabs/X" is <content>/Prefabs/X.json.
// Loading is cached; existence probes are cheap. A broken file logs one
// error naming the file and the place in it and loads as null.
//
// A template file is one object tree:
//   {"name": "Coin", "active": true, "tag": "Untagged", "layer": 0,
//    "transform": {"position": [0,0,0], "rotation": [0,0,0], "scale": [1,1,1]},
//    "components": [{"type": "Spinner", "enabled": true, "speed": 90}],
//    "children": [ ... , {"instance": "Prefabs/Other", "name": "...", "transform": {...}}]}
// A scene file ("Scenes/name") is {"objects": [tree, ...]}. A file written
// by a generator names it in a top-level "generated_by", which loads ignore.
// Objects nest at
// most kMaxDepth levels, counting those of the templates they instance: far
// beyond any real template, and well within the stack the loader recurses on.
// Number fields must be finite and fit their type: anything else is an error
// naming the field, never a wrapped or infinite value. A required field
// that a component of the file leaves unset logs one error naming the file,
// the object path and the field; the template still loads.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace tb {

class SceneObject;

class Resources {
 public:
  static constexpr int kMaxDepth = 256;

  explicit Resources(std::filesystem::path root = {});
  ~Resources();

  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }
  // The built-in content folder of this checkout.
  static std::filesystem::path DefaultRoot();
  // Where a program at `executable` looks for its content folder, in order:
  // beside it ("content"), the installed layout (PREFIX/bin/program with
  // PREFIX/share/toyblocks/content), then this checkout's.
  static std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& executable);
  // The first of `folders` holding the regular file `marker`; nullopt when none does.
  static std::optional<std::filesystem::path> FirstHolding(const std::vector<std::filesystem::path>& folders,
                                                           const std::filesystem::path& marker);

  bool Exists(std::string_view path);
  // The template's root object (not live), or null.
  SceneObject* Load(std::string_view path);
  template <class T>
  T* Load(std::string_view path) {
    SceneObject* root = Load(path);
    return root ? root->template GetComponent<T>() : nullptr;
  }
  // True when the template was loaded and found broken (its error was logged).
  bool IsBroken(std::string_view path) const {
    auto it = cache_.find(path);
    return it != cache_.end() && it->second.failed;
  }
  const std::vector<SceneObject*>* LoadScene(std::string_view name);
  // Parses a template from text (tests, tools). Null on error; `error` says why.
  std::unique_ptr<SceneObject> Parse(const std::string& text, const std::string& file, std::string& error);
  void Release(std::string_view path);
  void Clear();

  // Full file path of a resource path, or empty when the path is unsafe.
  std::filesystem::path FileOf(std::string_view path, std::string_view extension = ".json") const;

 private:
  struct Entry {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<SceneObject*> view;
    bool failed = false;
  };
  Entry* LoadEntry(std::string_view path, bool scene);
  bool BuildTrees(const Json& doc, LoadContext& ctx, bool scene, std::vector<std::unique_ptr<SceneObject>>& out);
  // `parent` is the object path above ("Root/Child"), empty for a top object.
  std::unique_ptr<SceneObject> BuildObject(const Json& node, LoadContext& ctx, int depth, const std::string& parent);

  std::filesystem::path root_;
  std::map<std::string, Entry, std::less<>> cache_;
  std::map<std::string, bool, std::less<>> exists_;
  std::vector<std::string> loading_;  // detects templates that contain themselves
};

}  // namespace tb
