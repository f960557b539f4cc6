// Shared value assets (materials, meshes, textures, sprites, sound clips):
// held by std::shared_ptr, loaded once per engine from content/<path>.json
// by AssetCache, and read by template fields either inline or as
// {"asset": "Materials/Red"}. A type A derives from Asset and offers
//   static bool Read(const Json&, A&, LoadContext&);  static void Write(const A&, Json& out);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"

namespace tb {

class Asset {
 public:
  Asset() = default;
  virtual ~Asset() = default;
  // A copy is a new run-time asset: it keeps the name, not the source path.
  Asset(const Asset& o) : name(o.name) {}
  Asset& operator=(const Asset& o) {
    name = o.name;
    return *this;
  }

  std::string name;
  // Resource path it was loaded from ("Materials/Red"); empty otherwise.
  const std::string& assetPath() const { return asset_path_; }
  void set_assetPath(std::string path) { asset_path_ = std::move(path); }

 private:
  std::string asset_path_;
};

template <class A>
concept JsonAsset = std::is_base_of_v<Asset, A> && requires(const Json& j, Json& out, A& a, LoadContext& ctx) {
  { A::Read(j, a, ctx) } -> std::same_as<bool>;
  A::Write(a, out);
};

// Reads the JSON file of resource `path` through `read`; false with the
// reason in `error` when the path is unsafe, the file missing or broken.
bool ReadAssetFile(std::string_view path, std::string& error,
                   const std::function<bool(const Json&, LoadContext&)>& read);

// What a template field holding an asset says: nothing (null), a path
// ({"asset": path}, into `path`) or an inline definition; Broken has failed ctx.
enum class AssetForm { Null, Path, Inline, Broken };
AssetForm ReadAssetForm(const Json& j, std::string& path, LoadContext& ctx);
void WriteAssetPath(const std::string& path, Json& out);

template <JsonAsset A>
class AssetCache : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Caches;
  // The asset at `path`, loaded once. Null when missing or broken; the
  // reason goes to `error` if given, else to the log.
  std::shared_ptr<A> Load(std::string_view path, std::string* error = nullptr) {
    auto it = cache_.find(path);
    if (it != cache_.end()) {
      if (!it->second.asset && error) *error = it->second.error;
      return it->second.asset;
    }
    Entry e;
    e.asset = Parse(path, e.error);
    if (!e.asset) {
      if (error)
        *error = e.error;
      else
        LogError(e.error);
    }
    return cache_.emplace(std::string(path), std::move(e)).first->second.asset;
  }
  // Registers a run-time asset under a path (tests, tools).
  void Add(std::string path, std::shared_ptr<A> asset) {
    asset->set_assetPath(path);
    cache_[std::move(path)] = Entry{std::move(asset), {}};
  }
  void Clear() { cache_.clear(); }

 private:
  struct Entry {
    std::shared_ptr<A> asset;
    std::string error;
  };

  static std::shared_ptr<A> Parse(std::string_view path, std::string& error) {
    auto asset = std::make_shared<A>();
    if (!ReadAssetFile(path, error, [&](const Json& doc, LoadContext& ctx) { return A::Read(doc, *asset, ctx); }))
      return nullptr;
    if (asset->name.empty()) asset->name = std::filesystem::path(path).filename().string();
    asset->set_assetPath(std::string(path));
    return asset;
  }

  std::map<std::string, Entry, std::less<>> cache_;
};

// The asset at `path` from the current engine's cache, or null (logged).
template <JsonAsset A>
std::shared_ptr<A> LoadAsset(std::string_view path) {
  return Engine::Current().System<AssetCache<A>>().Load(path);
}

// Template fields: null, {"asset": "Folder/Name"} or an inline definition.
// Clones share the asset.
template <JsonAsset A>
struct FieldTraits<std::shared_ptr<A>> {
  static bool Read(const Json& j, std::shared_ptr<A>& v, LoadContext& ctx) {
    v.reset();
    std::string path;
    switch (ReadAssetForm(j, path, ctx)) {
      case AssetForm::Null:
        return true;
      case AssetForm::Path: {
        std::string error;
        v = Engine::Current().System<AssetCache<A>>().Load(path, &error);
        return v ? true : ctx.Fail(error);
      }
      case AssetForm::Inline: {
        auto a = std::make_shared<A>();
        if (!A::Read(j, *a, ctx)) return false;
        v = std::move(a);
        return true;
      }
      case AssetForm::Broken:
        break;
    }
    return false;
  }
  static void Write(const std::shared_ptr<A>& v, Json& out) {
    if (!v)
      WriteNull(out);
    else if (!v->assetPath().empty())
      WriteAssetPath(v->assetPath(), out);
    else
      A::Write(*v, out);
  }
  static void Copy(const std::shared_ptr<A>& s, std::shared_ptr<A>& d, const CloneMap&) { d = s; }
  static bool IsSet(const std::shared_ptr<A>& v) { return v != nullptr; }
};

}  // namespace tb
