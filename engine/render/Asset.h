// Shared value assets (materials, meshes, textures, sprites, sound clips):
// held by std::shared_ptr, loaded once per engine from content/<path>.json
// by AssetCache, and read by template fields either inline or as
// {"asset": "Materials/Red"}. A type A derives from Asset and offers
//   static bool Read(const Json&, A&, LoadContext&);  static Json Write(const A&);
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/storage/File.h"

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
concept JsonAsset = std::is_base_of_v<Asset, A> && requires(const Json& j, A& a, LoadContext& ctx) {
  { A::Read(j, a, ctx) } -> std::same_as<bool>;
  { A::Write(a) } -> std::same_as<Json>;
};

// Fails on any key of `object` not in `allowed`.
inline bool CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, LoadContext& ctx) {
  if (!object.is_object()) return ctx.Fail("expected an object");
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool known = false;
    for (std::string_view a : allowed) known |= (it.key() == a);
    if (!known) {
      LoadContext::Scope s(ctx, it.key());
      return ctx.Fail("unknown field \"" + it.key() + "\"");
    }
  }
  return true;
}

// Reads object[key] into v when present; v keeps its value otherwise.
template <class V>
bool ReadOptional(const Json& object, const char* key, V& v, LoadContext& ctx) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  LoadContext::Scope s(ctx, key);
  return FieldTraits<V>::Read(*it, v, ctx);
}

template <JsonAsset A>
class AssetCache : public EngineSystem {
 public:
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
    const std::filesystem::path file = Engine::Current().resources().FileOf(path);
    if (file.empty()) {
      error = "unsafe asset path: " + std::string(path);
      return nullptr;
    }
    const auto bytes = ReadFile(file);
    if (!bytes) {
      error = "asset not found: " + std::string(path);
      return nullptr;
    }
    const std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    const Json doc = Json::parse(text, nullptr, false);
    LoadContext ctx;
    ctx.file = file.string();
    auto asset = std::make_shared<A>();
    if (doc.is_discarded()) {
      ctx.Fail("not valid JSON");
    } else if (A::Read(doc, *asset, ctx)) {
      if (asset->name.empty()) asset->name = std::filesystem::path(path).filename().string();
      asset->set_assetPath(std::string(path));
      return asset;
    }
    error = ctx.error;
    return nullptr;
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
    if (j.is_null()) return true;
    if (j.is_object() && j.contains("asset")) {
      if (j.size() != 1 || !j["asset"].is_string()) return ctx.Fail("expected {\"asset\": path}");
      if (!Engine::HasCurrent()) return ctx.Fail("file assets need a running engine");
      std::string error;
      v = Engine::Current().System<AssetCache<A>>().Load(j["asset"].template get<std::string>(), &error);
      return v ? true : ctx.Fail(error);
    }
    auto a = std::make_shared<A>();
    if (!A::Read(j, *a, ctx)) return false;
    v = std::move(a);
    return true;
  }
  static Json Write(const std::shared_ptr<A>& v) {
    if (!v) return nullptr;
    if (!v->assetPath().empty()) return Json{{"asset", v->assetPath()}};
    return A::Write(*v);
  }
  static void Copy(const std::shared_ptr<A>& s, std::shared_ptr<A>& d, const CloneMap&) { d = s; }
};

}  // namespace tb
