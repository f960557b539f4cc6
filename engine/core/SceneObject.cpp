/*
 * Builds, links, moves and copies the nodes of the scene tree. A parent owns its children and the
 * engine owns live roots, so a move hands over one owning pointer, while parent_ and transform_
 * only refer. Create, SetActive, SetParent and Attach tell the engine about live objects; detached
 * trees are put together without such calls. A copy takes two passes: CloneStructure fills a map
 * and a pair list, then CopyFields reads both.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/Json.h"

namespace tb {

SceneObject::SceneObject() {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->object_ = this;
  t->type_ = &TypeOf<Transform>();
  // The transform is component 0 from the start; ReplaceTransform relies on that place.
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  // Children and components go first, so their handles die before ours.
  children_.clear();
  components_.clear();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  Engine& engine = Engine::Current();
  std::unique_ptr<SceneObject> o(new SceneObject());
  o->set_name(std::move(name));
  SceneObject* raw = o.get();
  if (parent) {
    o->parent_ = parent;
    o->live_ = parent->live_;
    parent->children_.push_back(std::move(o));
  } else {
    o->live_ = true;
    engine.AddRoot(std::move(o));
  }
  // The constructor put the transform in without Attach, so its attachment is reported here. A
  // child of an object that is not live reports nothing.
  if (raw->live_) {
    engine.OnAttached(raw->transform_);
    engine.OnActiveChanged(raw);
  }
  return raw;
}

SceneObject* SceneObject::child(int index) const {
  return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

// Follows the first living child of each name and never turns back to a later namesake. "A/B"
// looks for A, then for B below it; "A/" ends at A.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& c : at->children_)
      if (c->alive() && c->name() == name) {
        next = c.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and gives null, not the object itself.
  return const_cast<SceneObject*>(at == this ? nullptr : at);
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name() : name(); }

void SceneObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  if (live_ && alive()) Engine::Current().OnActiveChanged(this);
}

void SceneObject::InvalidateTransforms() {
  if (transform_->dirty_) return;  // a dirty node's subtree is already dirty
  transform_->dirty_ = true;
  // Goes up only when a clean node turns dirty, not once per call.
  ++transform_->changes_;
  for (const auto& c : children_) c->InvalidateTransforms();
}

void SceneObject::SetParent(SceneObject* parent, bool world_position_stays) {
  if (parent == parent_ || parent == this) return;
  for (SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Live and not-live trees never mix: such a move is dropped without a log line.
  if (parent && parent->live_ != live_) return;
  if (dying_ || (parent && parent->dying_)) {
    LogError("cannot re-parent " + Path() +
             (dying_ ? " while it is being destroyed" : " into an object being destroyed"));
    return;
  }
  // The world pose depends on the old parent, so it is read before the links change.
  const Vec3 pos = transform_->position();
  const Quat rot = transform_->rotation();
  const Vec3 scale = transform_->lossyScale();

  std::unique_ptr<SceneObject> self;
  if (parent_) {
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership moves out before the erase; erasing the entry while it still owned this object
    // would destroy it in the middle of the call.
    self = std::move(*it);
    list.erase(it);
  } else if (live_) {
    self = Engine::Current().TakeRoot(this);
  }
  // A detached top object has no parent and no place among the engine's roots. Its owner is
  // elsewhere, so the move ends here with nothing changed.
  if (!self) return;
  parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(self));
  else
    Engine::Current().AddRoot(std::move(self));
  InvalidateTransforms();

  if (world_position_stays) {
    const Vec3 parent_scale = parent ? parent->transform_->lossyScale() : Vec3(1);
    // Divides the old world scale by the new parent's: 6 under a parent of 2 becomes 3. An axis
    // where the parent's scale is 0 gets 0 instead of a division by zero.
    transform_->local_scale_ =
        Vec3(parent_scale.x != 0 ? scale.x / parent_scale.x : 0, parent_scale.y != 0 ? scale.y / parent_scale.y : 0,
             parent_scale.z != 0 ? scale.z / parent_scale.z : 0);
    transform_->set_rotation(rot);
    transform_->set_position(pos);
  }
  // The new parent can change whether this object is active in the hierarchy, even though its own
  // flag stays the same.
  if (live_) Engine::Current().OnActiveChanged(this);
}

void SceneObject::DontDestroyOnLoad() {
  if (parent_) SetParent(nullptr, true);
  survives_load_ = true;
}

Component* SceneObject::AddComponent(const ComponentType& type) {
  if (!type.create) return nullptr;
  return Attach(type.create(), type);
}

Component* SceneObject::Attach(std::unique_ptr<Component> c, const ComponentType& type) {
  Component* raw = c.get();
  // Owner and type are set before the engine hears of the component, since OnAttached receives it
  // as a finished part of the object.
  raw->object_ = this;
  raw->type_ = &type;
  components_.push_back(std::move(c));
  if (live_ && alive()) Engine::Current().OnAttached(raw);
  return raw;
}

Json SceneObject::Dump() const {
  Json j;
  j["name"] = name();
  j["active"] = active_self_;
  j["tag"] = tag_;
  j["layer"] = layer_;
  Json comps = Json::array();
  for (const auto& c : components_) {
    if (!c->alive()) continue;
    Json cj;
    c->componentType().fields.Dump(c->componentType().const_self(c.get()), cj);
    cj["type"] = c->componentType().name;
    comps.push_back(std::move(cj));
  }
  j["components"] = std::move(comps);
  Json kids = Json::array();
  for (const auto& ch : children_)
    if (ch->alive()) kids.push_back(ch->Dump());
  j["children"] = std::move(kids);
  return j;
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
  std::unique_ptr<SceneObject> o(new SceneObject());
  o->set_name(std::move(name));
  return o;
}

void SceneObject::AddChildDetached(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->live_ = live_;
  children_.push_back(std::move(child));
}

// Returns the transform in use afterwards: the old one when the object is live, the type has no
// create function, or what it creates is not a Transform.
Transform* SceneObject::ReplaceTransform(const ComponentType& type) {
  if (live_ || !type.create) return transform_;
  std::unique_ptr<Component> c = type.create();
  auto* t = dynamic_cast<Transform*>(c.get());
  if (!t) return transform_;
  // t takes over from c, so that exactly one owner is left once components_[0] holds it.
  c.release();
  t->object_ = this;
  t->type_ = &type;
  // Destroys the old transform with its values; nothing is carried over, and earlier pointers to
  // it dangle. transform_ must therefore follow at once.
  components_[0].reset(t);
  transform_ = t;
  return t;
}

std::unique_ptr<SceneObject> SceneObject::CloneStructure(const SceneObject& src, CloneMap& map, ClonePairs& pairs) {
  std::unique_ptr<SceneObject> o(new SceneObject());
  o->set_name(src.name());
  o->tag_ = src.tag_;
  o->layer_ = src.layer_;
  o->active_self_ = src.active_self_;
  map.to_clone[&src] = o.get();
  for (const auto& c : src.components_) {
    if (!c->alive()) continue;
    Component* copy = nullptr;
    if (c.get() == src.transform_) {
      // The copy already has a transform from its constructor. It is reused when the types match
      // and replaced otherwise, so there is never a second one.
      copy = &c->componentType() == o->transform_->type_ ? o->transform_ : o->ReplaceTransform(c->componentType());
    } else {
      copy = o->AddComponent(c->componentType());
      if (!copy) {
        LogError("cannot copy component " + c->componentType().name + " of " + src.name());
        // A component that could not be made enters neither map nor pairs, so CopyFields does not
        // touch it.
        continue;
      }
    }
    // Objects and components both go into the map, since a field may refer to either.
    map.to_clone[c.get()] = copy;
    pairs.emplace_back(c.get(), copy);
  }
  for (const auto& ch : src.children_)
    if (ch->alive()) o->AddChildDetached(CloneStructure(*ch, map, pairs));
  return o;
}

// Call this after CloneStructure has run for every tree sharing the map: a reference into a tree
// cloned later would find no entry yet.
void SceneObject::CopyFields(const ClonePairs& pairs, const CloneMap& map) {
  for (const auto& [src, dst] : pairs) {
    dst->enabled_ = src->enabled_;
    src->componentType().fields.Copy(src->componentType().const_self(src), dst->componentType().self(dst), map);
  }
}

}  // namespace tb
