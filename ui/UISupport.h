// Small helpers the interface components share: the hub's archives, pool
// and sounds (each may be missing in a bare scene), and writes to optional
// template parts that skip a part the template left out.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIActions.h"

class ArchiveManager;
class ObjectPoolManager;
class ADManagerBase;

namespace uisupport {

ArchiveManager* Archive();
ObjectPoolManager* Pool();
ADManagerBase* AD();
void PlayClick();

// Writes the label when it exists.
void SetText(tb::Text* label, const std::string& text);
// Sets the object's own active flag when it exists and the flag differs.
void SetActive(tb::SceneObject* o, bool active);
template <class C>
void SetActive(C* component, bool active) {
  if (component) SetActive(component->object(), active);
}
template <class C>
bool ActiveSelf(C* component) {
  return component && component->object()->activeSelf();
}

// The red notice at the screen centre that reward failures show.
void ShowFailureToast(const std::string& message);

}  // namespace uisupport
