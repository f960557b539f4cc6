/*
 * The button's interactable flag decides what is shown: SetEnable writes it, and the refresh reads
 * it back to switch the two image objects.
 */
#include "foundation/UtilSpriteButton.h"

#include "engine/core/SceneObject.h"

REGISTER_COMPONENT(UtilSpriteButton);

void UtilSpriteButton::Awake() {
  if (!_imgEnabled || !_imgDisabled) return;
  _button = GetComponent<tb::Button>();
}

void UtilSpriteButton::SetEnable(bool bEnable) {
  tb::Button* button = _button.Get();
  if (!button) return;
  button->set_interactable(bEnable);
  _UpdateUIEnableStatus();
}

void UtilSpriteButton::_UpdateUIEnableStatus() {
  const tb::Button* button = _button.Get();
  tb::Image* enabledImage = _imgEnabled.Get();
  tb::Image* disabledImage = _imgDisabled.Get();
  // Start comes here too; with no button found, both images stay as they were.
  if (!button || !enabledImage || !disabledImage) return;
  enabledImage->object()->SetActive(button->interactable());
  disabledImage->object()->SetActive(!button->interactable());
}
