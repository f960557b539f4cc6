/*
 * Shows the gate's good or bad look and reports a player body that touches it. The look is applied
 * at start and again at each set_IsGood. A contact that passed the base's filter goes to
 * OnItemTypeTriggered with this gate and the body found.
 */
#include "level/QZPfObstacleItemType.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "foundation/TagName.h"
#include "foundation/UtilCollisionDelegator.h"
#include "level/LevelHub.h"
#include "managers/SpriteManager.h"

REGISTER_COMPONENT(QZPfObstacleItemType);

void QZPfObstacleItemType::set_IsGood(bool value) {
  _isGood = value;
  _RefreshMaterials();
}

void QZPfObstacleItemType::_RefreshMaterials() {
  // These renderers decide for both sets: when there are none, the gate renderers keep their
  // materials too.
  if (_rendererGoodBad.empty()) return;
  runner_gates::ApplyLook(_rendererGoodBad, _materialGood, _materialBad, _isGood);
  runner_gates::ApplyLook(_rendererGate, _materialGateGood, _materialGateBad, _isGood);
}

void QZPfObstacleItemType::_MyStart() {
  _RefreshMaterials();
  tb::SpriteRenderer* icon = _spriteItemIcon.Get();
  if (!icon) return;
  const SpriteManager* sprites = LevelHub::Get(&Managers::Sprites);
  icon->sprite = sprites ? sprites->SpriteIconOf(_itemType) : nullptr;
}

std::string QZPfObstacleItemType::TextTitle() const {
  const tb::Label3D* label = _textTitle.Get();
  return label ? label->text : std::string();
}

void QZPfObstacleItemType::set_TextTitle(const std::string& value) {
  if (tb::Label3D* label = _textTitle.Get()) label->text = value;
}

bool QZPfObstacleItemType::_OnCollisionEnter(tb::Collider* other) {
  // The base can be set to let other tags through, so the player tag is tested again here.
  if (!other->CompareTag(TagName::TagPlayer)) return false;
  QZPfAvataBase* body = UtilCollisionDelegator::FindComponent<QZPfAvataBase>(other->object());
  if (!body || !OnItemTypeTriggered) return false;
  OnItemTypeTriggered(this, body);
  return true;
}
