// Scene roots, lookups, instantiation and scene loads.
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace tb {

// Takes ownership and appends at the end, so the lookups below try older roots first. Clearing
// parent_ keeps the rule, checked in Validate, that a root has no parent.
void Engine::AddRoot(std::unique_ptr<SceneObject> root) {
  root->parent_ = nullptr;
  roots_.push_back(std::move(root));
}

// Gives the caller ownership of the tree, or null when the object is not in roots_. The pointer is
// moved out before the erase, which would otherwise free the object while its destroy walk still
// uses it.
std::unique_ptr<SceneObject> Engine::TakeRoot(SceneObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<SceneObject> out = std::move(*it);
  roots_.erase(it);
  return out;
}

// The first match wins, in root order and then in Collect order. Objects inactive in the hierarchy
// are passed over.
SceneObject* Engine::FindWithTag(std::string_view tag) const {
  for (const auto& r : roots_) {
    std::vector<SceneObject*> all;
    Collect(r.get(), all);
    for (SceneObject* o : all)
      if (o->alive() && o->active_in_hierarchy_ && o->tag_ == tag) return o;
  }
  return nullptr;
}

// For "A/B/C" the root must be named "A" and its own Find gets "B/C"; without a slash the whole
// path is the root's name. Roots may share a name, so a missing or inactive target under one of
// them moves the search on to the next.
SceneObject* Engine::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (!r->alive() || r->name() != first) continue;
    SceneObject* o = slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    if (o && o->active_in_hierarchy_) return o;
  }
  return nullptr;
}

SceneObject* Engine::Instantiate(const SceneObject& source, SceneObject* parent, bool world_position_stays) {
  return InstantiateTrees({&source}, parent, world_position_stays, true);
}

SceneObject* Engine::Instantiate(std::string_view template_path, SceneObject* parent) {
  SceneObject* t = resources_.Load(template_path);
  return t ? Instantiate(*t, parent) : nullptr;
}

// The scene is fetched before anything is destroyed, so a failed load leaves the current roots and
// scene_name_ as they were.
bool Engine::LoadSceneNow(const std::string& name) {
  const std::vector<SceneObject*>* scene = resources_.LoadScene(name);
  if (!scene) {
    LogError("scene not found or broken: " + name);
    return false;
  }
  // Gathered first because DestroyObjectNow takes each root out of roots_, which would break a
  // loop running over that list.
  std::vector<SceneObject*> old;
  for (const auto& r : roots_)
    if (!r->survives_load_) old.push_back(r.get());
  for (SceneObject* r : old) DestroyObjectNow(r);
  scene_name_ = name;
  std::vector<const SceneObject*> sources(scene->begin(), scene->end());
  InstantiateTrees(sources, nullptr, false, false);
  return true;
}

// One map and one pair list span all the sources, and fields are copied only when every structure
// exists, so that references between two source trees have clones to land on.
SceneObject* Engine::InstantiateTrees(const std::vector<const SceneObject*>& sources, SceneObject* parent,
                                      bool world_position_stays, bool clone_suffix) {
  // A parent that is destroyed or not live is dropped, and the clones become roots.
  if (parent && (!parent->alive() || !parent->live_)) parent = nullptr;
  CloneMap map;
  SceneObject::ClonePairs pairs;
  std::vector<std::unique_ptr<SceneObject>> clones;
  for (const SceneObject* s : sources) clones.push_back(SceneObject::CloneStructure(*s, map, pairs));
  SceneObject::CopyFields(pairs, map);
  std::vector<SceneObject*> made;
  for (std::size_t i = 0; i < clones.size(); ++i) {
    SceneObject* raw = clones[i].get();
    if (clone_suffix) raw->set_name(raw->name() + "(Clone)");
    std::vector<SceneObject*> all;
    Collect(raw, all);
    // OnActiveChanged treats an object that is not live as inactive, so without this no clone
    // would ever wake.
    for (SceneObject* o : all) o->live_ = true;
    // The source's world pose is set again only after the parent is, since the local values that
    // yield it depend on the parent.
    const Vec3 world_pos = sources[i]->transform_->position();
    const Quat world_rot = sources[i]->transform_->rotation();
    raw->parent_ = parent;
    if (parent)
      parent->children_.push_back(std::move(clones[i]));
    else
      AddRoot(std::move(clones[i]));
    raw->InvalidateTransforms();
    if (world_position_stays) raw->transform_->SetPositionAndRotation(world_pos, world_rot);
    made.push_back(raw);
  }
  // Register in tree order; Awake and OnEnable for the active part.
  for (SceneObject* raw : made) {
    std::vector<SceneObject*> all;
    Collect(raw, all);
    for (SceneObject* o : all)
      for (const auto& c : o->components_) {
        c->order_ = next_order_++;
        pending_updaters_.push_back(c.get());
        pending_start_.push_back(c.get());
        starts_due_ = true;
      }
  }
  // Callbacks start once all trees are placed and registered, so an Awake in the first tree can
  // already find the second.
  for (SceneObject* raw : made) OnActiveChanged(raw);
  return made.empty() ? nullptr : made.front();
}

}  // namespace tb
