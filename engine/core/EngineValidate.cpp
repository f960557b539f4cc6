// Engine::Validate: the invariants every frame boundary must keep, checked
// whole, in the manner of a solver's debug validation.
#include <unordered_set>

#include "engine/core/Engine.h"

namespace tb {
// Returns one text per broken rule, and an empty list when all hold. It reports and repairs
// nothing, and goes on after a problem, so one cause may show up several times.
std::vector<std::string> Engine::Validate() const {
  std::vector<std::string> problems;
  auto fail = [&](const std::string& what) { problems.push_back(what); };
  auto flags = [](const Component* c) {
    return std::string(" (awoken ") + (c->awoken_ ? "1" : "0") + ", enabled " + (c->enabled_ ? "1" : "0") + ", on " +
           (c->on_ ? "1" : "0") + ", object active " + (c->object_->active_in_hierarchy_ ? "1" : "0") + ")";
  };

  // Filled during the tree walk, then used to look for entries of the update lists that no scene
  // object owns.
  std::unordered_set<const Component*> live_components;
  for (const auto& root : roots_) {
    if (root->parent_) fail(root->Path() + ": a root with a parent");
    std::vector<SceneObject*> objects;
    Collect(root.get(), objects);
    for (const SceneObject* o : objects) {
      const std::string path = o->Path();
      if (!o->alive() || !o->live_ || o->dying_) fail(path + ": dead, dying or not live, yet in the scene");
      // The cast only serves to build a handle; the object is not changed.
      if (Handle<SceneObject>(const_cast<SceneObject*>(o)).Get() != o) fail(path + ": its handle does not resolve");
      const bool parent_active = o->parent_ ? o->parent_->active_in_hierarchy_ : true;
      // An object with its own flag set under an inactive parent must read inactive; so must one
      // with its flag cleared under an active parent.
      if (o->active_in_hierarchy_ != (o->active_self_ && parent_active))
        fail(path + ": active in hierarchy is " + (o->active_in_hierarchy_ ? "true" : "false") +
             " against its own flag and its parent's");
      for (const auto& child : o->children_)
        if (child->parent_ != o) fail(child->Path() + ": not the parent's child it is listed as");
      // DestroyComponentNow refuses to remove the transform, so it should stay at the front for as
      // long as the object is in the scene.
      if (o->components_.empty() || o->components_.front().get() != o->transform_)
        fail(path + ": the transform is not its first component");
      const bool queued = QueuedForDestroy(o);
      for (const auto& owned : o->components_) {
        const Component* c = owned.get();
        const std::string name = c->DebugName();
        live_components.insert(c);
        if (!c->alive() || c->object_ != o) fail(name + ": dead or on another object, yet listed");
        if (Handle<Component>(const_cast<Component*>(c)).Get() != c) fail(name + ": its handle does not resolve");
        // The test below is lopsided: a component that is on must meet all three conditions, while
        // one that is off is a problem only if it meets them and neither it nor its object is
        // queued for destroy.
        const bool should_be_on = c->awoken_ && c->enabled_ && o->active_in_hierarchy_;
        // An object queued for destroy gets no further OnEnable: it may stay off.
        if (c->on_ ? !should_be_on : (should_be_on && !queued && !c->destroy_queued_))
          fail(name + ": enable state does not match awoken, enabled and active" + flags(c));
        // Worked out afresh from the same flags as Engine::Refresh, apart from alive(), which is
        // tested above. A mismatch means that one of them changed without a Refresh after it.
        const bool runnable = c->started_ && c->on_ && c->enabled_ && o->active_in_hierarchy_;
        if (c->runnable_ != runnable) fail(name + ": updates when it should not, or not when it should" + flags(c));
        if (c->started_ && !c->awoken_) fail(name + ": started without Awake");
      }
    }
  }
  // Destroyed components leave the update lists when the graveyard is freed.
  for (const auto* list : {&updaters_, &late_updaters_, &fixed_updaters_})
    for (const Component* c : *list)
      if (!graveyard_dirty_ && !live_components.contains(c)) fail("a component not in the scene is in an update list");
  // Handles of destroyed objects read null: no registry slot points at one.
  ObjectRegistry::Validate(problems);
  // The registry and the scheduler add their own findings to the same list.
  scheduler_.Validate(problems);
  return problems;
}

}  // namespace tb
