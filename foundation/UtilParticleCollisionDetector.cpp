#include "foundation/UtilParticleCollisionDetector.h"

#include <vector>

#include "engine/core/Callback.h"

REGISTER_COMPONENT(UtilParticleCollisionDetector);

void UtilParticleCollisionDetector::OnParticleCollision(tb::SceneObject& other) {
  tb::SceneObject* receiver = _receiver.Get();
  if (!receiver || &other == receiver || !receiver->activeInHierarchy()) return;
  // Detectors on the receiver are skipped: two naming each other would pass a
  // hit back and forth for ever.
  std::vector<tb::Handle<tb::Component>> targets;
  for (tb::Component* c : receiver->GetComponents<tb::Component>())
    if (dynamic_cast<IParticleCollisionHandler*>(c) && !dynamic_cast<UtilParticleCollisionDetector*>(c))
      targets.emplace_back(c);
  for (const tb::Handle<tb::Component>& h : targets)
    if (tb::Component* c = h.Get())
      tb::Guarded(c->DebugName(), [&] { dynamic_cast<IParticleCollisionHandler*>(c)->OnParticleCollision(other); });
}
