// The instances of a component class that enrol themselves (in their
// constructor), so that a caller looking for the ones in the scene every
// frame does not walk the scene. InScene() is what FindObjectsOfType<T>
// returns: alive instances on live objects active in the hierarchy, in scene
// order (several found at once are put in order by a scene search). The list
// belongs to the running engine; an instance made with none runs no list.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace tb {

template <class T>
class InstanceList {
 public:
  static void Enrol(T* instance) {
    if (Engine::HasCurrent()) List(Engine::Current()).emplace_back(instance);
  }

  static std::vector<T*> Live() {
    std::vector<T*> out;
    if (!Engine::HasCurrent()) return out;
    std::erase_if(List(Engine::Current()), [&](const Handle<T>& h) {
      T* t = h.Get();
      if (t && t->object() && t->object()->live()) out.push_back(t);
      return !t;
    });
    return out;
  }

  static std::vector<T*> InScene(Engine& engine) {
    std::vector<T*> out;
    std::erase_if(List(engine), [&](const Handle<T>& h) {
      T* t = h.Get();
      if (!t) return true;
      const SceneObject* o = t->object();
      if (o && o->live() && o->activeInHierarchy()) out.push_back(t);
      return false;
    });
    return out.size() > 1 ? engine.FindObjectsOfType<T>() : out;
  }

 private:
  struct Enrolled {
    std::vector<Handle<T>> list;
  };
  static std::vector<Handle<T>>& List(Engine& engine) { return engine.state<Enrolled>().list; }
};

}  // namespace tb
