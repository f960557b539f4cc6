/*
 * Turns JSON templates and scenes below a content root into detached object trees and caches them
 * by path. Load and LoadScene go through LoadEntry, which parses the text and has BuildTrees
 * create the objects, resolve their references and run the required-field checks. An "instance"
 * key makes BuildObject call Load again, so loading recurses, and loading_ holds the paths in
 * progress to stop cycles. The cache owns the trees and callers get raw pointers, which dangle
 * once the entry is dropped. Parse builds the same way but gives the root to its caller and caches
 * nothing for it.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/FieldReading.h"
#include "engine/core/SceneObject.h"

#ifndef TB_CONTENT_DIR
#define TB_CONTENT_DIR "content"
#endif
// The installed content folder, relative to the installed executable's folder.
#ifndef TB_INSTALLED_CONTENT
#define TB_INSTALLED_CONTENT "../share/toyblocks/content"
#endif

namespace tb {
namespace {

// Accepts relative paths with forward slashes whose segments are neither empty, "." nor "..",
// since FileOf appends the path to the root as it stands.
bool SafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The bound includes size() so that a trailing slash is refused: in "a/" the slash at 1 moves
  // start to 2, the size, and one more pass finds an empty segment.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}
Resources::~Resources() = default;

std::filesystem::path Resources::DefaultRoot() { return TB_CONTENT_DIR; }

std::vector<std::filesystem::path> Resources::ContentFolders(const std::filesystem::path& executable) {
  const std::filesystem::path folder = executable.parent_path();
  // Order matters when the list goes to FirstHolding, which takes the first match. Normalising
  // folds the "..": with the default setting, a program in /opt/app/bin gives
  // /opt/app/share/toyblocks/content.
  return {folder / "content", (folder / TB_INSTALLED_CONTENT).lexically_normal(), DefaultRoot()};
}

std::optional<std::filesystem::path> Resources::FirstHolding(const std::vector<std::filesystem::path>& folders,
                                                             const std::filesystem::path& marker) {
  for (const std::filesystem::path& folder : folders) {
    // With an error code, a folder that is missing or cannot be read counts as not holding the
    // marker instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / marker, error)) return folder;
  }
  return std::nullopt;
}

void Resources::SetRoot(std::filesystem::path root) {
  root_ = std::move(root);
  // Cached trees and remembered file checks belong to the old root.
  Clear();
}

void Resources::Clear() {
  cache_.clear();
  exists_.clear();
}

// Destroys the cached tree, or forgets a failure, so the next load reads the file again. The
// answer in exists_ stays.
void Resources::Release(std::string_view path) {
  auto it = cache_.find(path);
  if (it != cache_.end()) cache_.erase(it);
}

std::filesystem::path Resources::FileOf(std::string_view path, std::string_view extension) const {
  if (!SafeResourcePath(path)) return {};
  return root_ / (std::string(path) + std::string(extension));
}

// Remembers both answers: a file added after a failed lookup stays unseen until Clear or SetRoot.
// A refused path has an empty FileOf and counts as not found.
bool Resources::Exists(std::string_view path) {
  auto it = exists_.find(path);
  if (it != exists_.end()) return it->second;
  const std::filesystem::path file = FileOf(path);
  std::error_code ec;
  const bool found = !file.empty() && std::filesystem::is_regular_file(file, ec);
  exists_.emplace(std::string(path), found);
  return found;
}

SceneObject* Resources::Load(std::string_view path) {
  Entry* e = LoadEntry(path, false);
  // The view can be empty: a scene without objects, cached by LoadScene("X"), is found here as
  // "Scenes/X".
  return e && !e->view.empty() ? e->view.front() : nullptr;
}

const std::vector<SceneObject*>* Resources::LoadScene(std::string_view name) {
  Entry* e = LoadEntry("Scenes/" + std::string(name), true);
  return e ? &e->view : nullptr;
}

Resources::Entry* Resources::LoadEntry(std::string_view path, bool scene) {
  auto it = cache_.find(path);
  // A broken template is cached as failed, so asking again returns null without parsing it or
  // logging its error a second time.
  if (it != cache_.end()) return it->second.failed ? nullptr : &it->second;
  const std::string key(path);
  if (!Exists(path)) {
    LogError("resource not found: " + key);
    return nullptr;
  }
  // If A instances B and B instances A, loading_ holds A and B when A is asked for again. The null
  // returned here fails B, and then A.
  for (const std::string& p : loading_)
    if (p == key) {
      LogError("template contains itself: " + key);
      return nullptr;
    }
  const std::filesystem::path file = FileOf(path);
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();

  Entry entry;
  LoadContext ctx;
  ctx.file = file.string();
  Json doc;
  loading_.push_back(key);
  const bool ok = ctx.Parse(text.str(), doc) && DropGeneratedBy(doc, ctx) && BuildTrees(doc, ctx, scene, entry.roots);
  loading_.pop_back();
  if (!ok) {
    LogError("broken template " + ctx.error);
    entry.roots.clear();
    entry.failed = true;
    cache_[key] = std::move(entry);
    return nullptr;
  }
  // The view's pointers survive moving the entry into the cache, because the move transfers the
  // unique_ptrs and leaves the objects where they are.
  for (auto& r : entry.roots) entry.view.push_back(r.get());
  auto [pos, inserted] = cache_.insert_or_assign(key, std::move(entry));
  return &pos->second;
}

std::unique_ptr<SceneObject> Resources::Parse(const std::string& text, const std::string& file, std::string& error) {
  LoadContext ctx;
  ctx.file = file;
  Json doc;
  std::vector<std::unique_ptr<SceneObject>> roots;
  // A build that is not a scene leaves exactly one root on success, so front() is valid.
  if (ctx.Parse(text, doc) && DropGeneratedBy(doc, ctx) && BuildTrees(doc, ctx, false, roots)) return std::move(roots.front());
  error = ctx.error;
  return nullptr;
}

bool Resources::BuildTrees(const Json& doc, LoadContext& ctx, bool scene,
                           std::vector<std::unique_ptr<SceneObject>>& out) {
  if (scene) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      return ctx.Fail("a scene is {\"objects\": [...]}");
    LoadContext::Scope s(ctx, "objects");
    for (std::size_t i = 0; i < doc["objects"].size(); ++i) {
      LoadContext::Scope si(ctx, std::to_string(i));
      auto o = BuildObject(doc["objects"][i], ctx, 1, {});
      if (!o) return false;
      out.push_back(std::move(o));
    }
  } else {
    auto o = BuildObject(doc, ctx, 1, {});
    if (!o) return false;
    out.push_back(std::move(o));
  }
  ctx.resources = this;
  for (auto& o : out) ctx.tops.push_back(o.get());
  bool ok = true;
  // References wait until the whole tree exists, so one may name an object that comes later in the
  // file. The first that fails to resolve fails the load.
  for (auto& resolve : ctx.deferred)
    if (!resolve()) {
      ok = false;
      break;
    }
  ctx.deferred.clear();
  ctx.tops.clear();
  // Checks run after the references resolve, since a handle still waiting would look unset. They
  // only log: a template with an unset required field still loads.
  if (ok)
    for (auto& check : ctx.checks) check();
  ctx.checks.clear();
  return ok;
}

namespace {

// Levels of objects in a tree: 1 for a leaf.
int Height(const SceneObject& o) {
  int below = 0;
  for (const auto& c : o.children()) below = std::max(below, Height(*c));
  return 1 + below;
}

}  // namespace

// Builds one object with its children, or returns null with the reason in ctx; the unique_ptr then
// frees the half-built tree. The instance is cloned first, so that the node's own keys apply on
// top of it.
std::unique_ptr<SceneObject> Resources::BuildObject(const Json& node, LoadContext& ctx, int depth,
                                                    const std::string& parent) {
  if (depth > kMaxDepth) {
    ctx.Fail("objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
    return nullptr;
  }
  if (!node.is_object()) {
    ctx.Fail("an object must be a JSON object");
    return nullptr;
  }
  static const char* const kKeys[] = {"name",      "active",     "tag",      "layer",
                                      "transform", "components", "children", "instance"};
  for (auto it = node.begin(); it != node.end(); ++it) {
    bool known = false;
    for (const char* k : kKeys) known |= it.key() == k;
    if (!known) {
      LoadContext::Scope s(ctx, it.key());
      ctx.Fail("unknown key \"" + it.key() + "\"");
      return nullptr;
    }
  }
  std::unique_ptr<SceneObject> o;
  if (node.contains("instance")) {
    LoadContext::Scope s(ctx, "instance");
    if (!node["instance"].is_string()) {
      ctx.Fail("expected a template path");
      return nullptr;
    }
    SceneObject* source = Load(node["instance"].get<std::string>());
    if (!source) {
      ctx.Fail("template \"" + node["instance"].get<std::string>() + "\" is missing or broken");
      return nullptr;
    }
    // The template's root takes this object's level, hence the minus one: at depth 3, a template
    // of height 2 reaches level 3 - 1 + 2 = 4.
    if (depth - 1 + Height(*source) > kMaxDepth) {
      ctx.Fail("with this template, objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
      return nullptr;
    }
    CloneMap map;
    SceneObject::ClonePairs pairs;
    // The structure is cloned before any field is copied, so the map already knows the
    // counterparts when handles inside the template are redirected to the clone.
    o = SceneObject::CloneStructure(*source, map, pairs);
    SceneObject::CopyFields(pairs, map);
  } else {
    o = SceneObject::CreateDetached("GameObject");
  }
  // An absent key leaves the value as it is. The locals below start from the object's current
  // state, so an instance keeps what its node does not mention.
  auto read = [&](const char* key, auto& value) {
    if (!node.contains(key)) return true;
    LoadContext::Scope s(ctx, key);
    return FieldTraits<std::decay_t<decltype(value)>>::Read(node[key], value, ctx);
  };
  std::string name = o->name(), tag = o->tag();
  bool active = o->activeSelf();
  int layer = o->layer();
  if (!read("name", name) || !read("tag", tag) || !read("active", active) || !read("layer", layer)) return nullptr;
  if (layer < 0 || layer > 31) {
    ctx.Fail("layer must be 0..31");
    return nullptr;
  }
  o->set_name(name);
  o->set_tag(tag);
  o->SetActive(active);
  o->set_layer(layer);
  const std::string path = parent.empty() ? name : parent + "/" + name;

  if (node.contains("components")) {
    LoadContext::Scope s(ctx, "components");
    const Json& list = node["components"];
    if (!list.is_array()) {
      ctx.Fail("expected an array");
      return nullptr;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      LoadContext::Scope si(ctx, std::to_string(i));
      const Json& cj = list[i];
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
        ctx.Fail("a component is {\"type\": name, fields...}");
        return nullptr;
      }
      const std::string type_name = cj["type"].get<std::string>();
      const ComponentType* type = TypeRegistry::Find(type_name);
      if (!type || !type->create) {
        ctx.Fail("unknown component type \"" + type_name + "\"");
        return nullptr;
      }
      Component* c = type->is_transform ? o->ReplaceTransform(*type) : o->AddComponent(*type);
      bool enabled = true;
      if (cj.contains("enabled")) {
        LoadContext::Scope se(ctx, "enabled");
        if (!FieldTraits<bool>::Read(cj["enabled"], enabled, ctx)) return nullptr;
      }
      c->set_enabled(enabled);
      // Load fails on unknown keys, so the two keys handled above must be skipped by name.
      if (!type->fields.Load(type->self(c), cj, ctx, {"type", "enabled"})) return nullptr;
      // The path is captured by value because the check runs from BuildTrees, after this call has
      // returned; ctx belongs to the outer caller and is still there.
      ctx.checks.push_back([&ctx, type, c, path] {
        for (const std::string& field : type->fields.Unset(type->self(c)))
          LogError(ctx.file + ": " + path + ": " + type->name + "." + field + " is required but unset");
      });
    }
  }
  if (node.contains("transform")) {
    LoadContext::Scope s(ctx, "transform");
    if (!node["transform"].is_object()) {
      ctx.Fail("expected an object");
      return nullptr;
    }
    // Fetched after the components, so these fields go to the replacement when a listed component
    // has replaced the transform.
    Transform* t = o->transform();
    if (!t->componentType().fields.Load(t->componentType().self(t), node["transform"], ctx)) return nullptr;
  }
  if (node.contains("children")) {
    LoadContext::Scope s(ctx, "children");
    const Json& list = node["children"];
    if (!list.is_array()) {
      ctx.Fail("expected an array");
      return nullptr;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      LoadContext::Scope si(ctx, std::to_string(i));
      auto child = BuildObject(list[i], ctx, depth + 1, path);
      if (!child) return nullptr;
      o->AddChildDetached(std::move(child));
    }
  }
  return o;
}

}  // namespace tb
