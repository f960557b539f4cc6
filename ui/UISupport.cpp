/*
 * Gives components null-tolerant access to the managers hub, labels and scene objects. The
 * accessors ask for the hub on each call and keep no pointer, and their callers must be ready for
 * null. ShowFailureToast builds on Pool in the same way and gives up silently when there is no
 * pool or no toast.
 */
#include "ui/UISupport.h"

#include "engine/math/Color.h"
#include "managers/IUIEffectToastMessage.h"
#include "managers/Managers.h"

namespace uisupport {

ArchiveManager* Archive() {
  Managers* hub = Managers::Instance();
  return hub ? hub->Archive() : nullptr;
}

ObjectPoolManager* Pool() {
  Managers* hub = Managers::Instance();
  return hub ? hub->ObjectPool() : nullptr;
}

ADManagerBase* AD() {
  Managers* hub = Managers::Instance();
  return hub ? hub->AD() : nullptr;
}

void PlayClick() {
  Managers* hub = Managers::Instance();
  if (AudioManager* audio = hub ? hub->Audio() : nullptr) audio->PlaySfxButtonClick();
}

void SetText(tb::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}

void SetActive(tb::SceneObject* o, bool active) {
  // Asking for the state the object already has makes no SetActive call.
  if (o && o->activeSelf() != active) o->SetActive(active);
}

void ShowFailureToast(const std::string& message) {
  ObjectPoolManager* pool = Pool();
  IUIEffectToastMessage* toast = pool ? pool->PopupUIEffectToastMessage<IUIEffectToastMessage>(nullptr) : nullptr;
  if (!toast) return;
  toast->set_FontSize(64.0f);
  toast->set_TextColor(tb::Color::red);
  toast->set_Message(message);
  toast->SetPositionToCenter();
  // Started last, once size, colour, text and position are in place.
  toast->StartEffect(0.0f);
}

}  // namespace uisupport
