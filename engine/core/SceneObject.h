// A node of the scene tree: name, tag, layer, own and derived active flags,
// one transform, ordered children and ordered components. Objects owned by
// the resource cache (templates) are not live: no callback ever reaches them.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace tb {

class Engine;

class SceneObject : public Object {
 public:
  // A new live object under `parent` (a scene root when null), active.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  bool live() const { return live_; }
  // True between Destroy and the end of the frame, and after.
  bool destroyQueued() const { return destroy_queued_; }

  Transform* transform() const { return transform_; }
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int index) const;
  // Child by name or by a path "A/B/C" of names.
  SceneObject* Find(std::string_view path) const;
  // Refused (an error) for an object being destroyed, and into one.
  void SetParent(SceneObject* parent, bool world_position_stays = true);
  SceneObject* root();
  std::string Path() const;  // "Root/Child/..."

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(Attach(std::make_unique<T>(), TypeOf<T>()));
  }
  Component* AddComponent(const ComponentType& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (c->alive())
        if (T* t = ComponentCasts::Cast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  bool HasComponent() const {
    return GetComponent<T>() != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c->alive())
        if (T* t = ComponentCasts::Cast<T>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, a node before its children; inactive objects only if asked.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_ && live_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
      if (include_inactive || ch->active_self_)
        if (T* t = ch->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, include_inactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // Survives scene loads (moves to the root first).
  void DontDestroyOnLoad();
  bool survivesSceneLoad() const { return survives_load_; }

  // Debug dump of the tree with every serialized field.
  Json Dump() const;

  // Deep copy in two steps, so that several trees can share one map: first
  // objects and components (not live), then serialized fields with every
  // reference into the copied trees remapped.
  using ClonePairs = std::vector<std::pair<const Component*, Component*>>;
  static std::unique_ptr<SceneObject> CloneStructure(const SceneObject& source, CloneMap& map, ClonePairs& pairs);
  static void CopyFields(const ClonePairs& pairs, const CloneMap& map);
  // A detached, not-live object (template building).
  static std::unique_ptr<SceneObject> CreateDetached(std::string name);
  // Swaps the plain transform for a subclass (a UI rectangle). Not on live objects.
  Transform* ReplaceTransform(const ComponentType& type);
  void AddChildDetached(std::unique_ptr<SceneObject> child);

 private:
  friend class Engine;
  friend class Resources;
  friend class Scheduler;
  friend class Transform;

  SceneObject();
  Component* Attach(std::unique_ptr<Component> c, const ComponentType& type);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && live_ && !active_in_hierarchy_) return;
    for (const auto& c : components_)
      if (c->alive())
        if (T* t = ComponentCasts::Cast<T>(c.get())) out.push_back(t);
    for (const auto& ch : children_)
      if (include_inactive || ch->active_self_) ch->CollectInChildren<T>(out, include_inactive);
  }
  void InvalidateTransforms();

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool live_ = false;
  bool destroy_queued_ = false;
  bool dying_ = false;  // inside its destroy walk
  bool survives_load_ = false;
  std::uint32_t deactivations_ = 0;
  std::uint32_t routines_ = 0;  // live routines hosted by its components
  Transform* transform_ = nullptr;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace tb
