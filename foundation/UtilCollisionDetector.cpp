/*
 * Relays contacts to another object: the four handlers wrap their event in a lambda and pass it to
 * one shared template, which checks the receiver, stops loops and calls its components. The list
 * of objects being forwarded lives in the current engine, so nested forwards through different
 * detectors see the same one.
 */
#include "foundation/UtilCollisionDetector.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Callback.h"
#include "engine/core/Engine.h"

REGISTER_COMPONENT(UtilCollisionDetector);

namespace {

// Objects a contact is being forwarded from or to right now: detectors that
// name each other would otherwise bounce one contact back and forth for ever.
struct Forwarding {
  std::vector<const tb::SceneObject*> objects;
};

}  // namespace

template <class Call>
void UtilCollisionDetector::_Forward(const char* what, Call call) {
  tb::SceneObject* receiver = _receiver.Get();
  // Naming its own object would make this detector call itself again.
  if (!receiver || receiver == object() || !receiver->activeInHierarchy()) return;
  std::vector<const tb::SceneObject*>& forwarding = tb::Engine::Current().state<Forwarding>().objects;
  if (std::find(forwarding.begin(), forwarding.end(), receiver) != forwarding.end()) {
    tb::LogError("UtilCollisionDetector: " + std::string(what) + " forwarded in a loop back to " + receiver->Path());
    return;
  }
  // Handles: a receiver's handler may destroy the receiver's components.
  std::vector<tb::Handle<tb::Component>> targets;
  for (tb::Component* c : receiver->GetComponents<tb::Component>()) targets.emplace_back(c);
  // The sender is listed too: when A forwards to B and B's detector names A, that second forward
  // already finds A and stops.
  forwarding.push_back(object());
  forwarding.push_back(receiver);
  for (const tb::Handle<tb::Component>& h : targets)
    if (tb::Component* c = h.Get()) tb::Guarded(c->DebugName(), [&] { call(*c); });
  // Drops just the pair added above, leaving the entries of an outer forward in place.
  forwarding.resize(forwarding.size() - 2);
}

void UtilCollisionDetector::OnTriggerEnter(tb::Collider& other) {
  _Forward("OnTriggerEnter", [&](tb::Component& c) { c.OnTriggerEnter(other); });
}

void UtilCollisionDetector::OnTriggerExit(tb::Collider& other) {
  _Forward("OnTriggerExit", [&](tb::Component& c) { c.OnTriggerExit(other); });
}

void UtilCollisionDetector::OnCollisionEnter(const tb::Collision& collision) {
  _Forward("OnCollisionEnter", [&](tb::Component& c) { c.OnCollisionEnter(collision); });
}

void UtilCollisionDetector::OnCollisionExit(const tb::Collision& collision) {
  _Forward("OnCollisionExit", [&](tb::Component& c) { c.OnCollisionExit(collision); });
}
