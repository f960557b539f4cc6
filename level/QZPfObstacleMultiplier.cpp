/*
 * Turns an operator and an operand into a gate's label, its arithmetic and its report of a passing
 * player. The good or bad look follows a separate flag, set from outside, and not the operator. A
 * collision only reports the gate and the body; the new value comes from
 * CalculateMultiplierResult, which changes nothing in the gate.
 */
#include "level/QZPfObstacleMultiplier.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/text/NumberText.h"
#include "foundation/TagName.h"
#include "foundation/UtilCollisionDelegator.h"

REGISTER_COMPONENT(QZPfObstacleMultiplier);

std::string QZPfObstacleMultiplier::LabelOf(QZMultiplierOperator op, float operand) {
  const char* prefix = "";
  switch (op) {
    case QZMultiplierOperator::None:
      return "";
    case QZMultiplierOperator::Plue:
      prefix = "+ ";
      break;
    case QZMultiplierOperator::Minus:
      prefix = "- ";
      break;
    case QZMultiplierOperator::Multiply:
      prefix = "X ";
      break;
    case QZMultiplierOperator::Divide:
      prefix = "/ ";
      break;
  }
  return prefix + tb::ToString(operand);
}

void QZPfObstacleMultiplier::_MyAwake() {
  _obstacleType = QZObstacleType::Multiplier;
  tb::Label3D* label = _textMultiplier.Get();
  // The label is written only when the operator and every look reference are set; otherwise it
  // keeps the text it had.
  const bool complete = label && _multiplierOperator != QZMultiplierOperator::None && !_rendererForGoodBad.empty() &&
                        _materialGood && _materialBad && !_rendererGate.empty() && _materialGateGood &&
                        _materialGateBad;
  if (complete) label->text = LabelOf(_multiplierOperator, _multiplierOperand);
}

void QZPfObstacleMultiplier::set_IsGood(bool value) {
  // The flag must be stored first, since the refresh reads it. _MyStart applies the same flag, so
  // a value set before it is not lost.
  _isGood = value;
  _RefreshMaterials();
}

void QZPfObstacleMultiplier::_RefreshMaterials() {
  runner_gates::ApplyLook(_rendererForGoodBad, _materialGood, _materialBad, _isGood);
  runner_gates::ApplyLook(_rendererGate, _materialGateGood, _materialGateBad, _isGood);
}

bool QZPfObstacleMultiplier::_OnCollisionEnter(tb::Collider* other) {
  // A collision the base class has handled ends here and is not reported as a gate passage.
  if (QZPfObstacleBase::_OnCollisionEnter(other)) return true;
  if (!other->CompareTag(TagName::TagPlayer)) return false;
  QZPfAvataBase* body = UtilCollisionDelegator::FindComponent<QZPfAvataBase>(other->object());
  // Without a body or a listener the collision counts as not handled.
  if (!body || !OnMultiplierTriggered) return false;
  OnMultiplierTriggered(this, body);
  return true;
}

float QZPfObstacleMultiplier::CalculateMultiplierResult(float currentValue) const {
  switch (_multiplierOperator) {
    case QZMultiplierOperator::Plue:
      return currentValue + _multiplierOperand;
    case QZMultiplierOperator::Minus:
      return currentValue - _multiplierOperand;
    case QZMultiplierOperator::Multiply:
      return currentValue * _multiplierOperand;
    case QZMultiplierOperator::Divide:
      // With 12 coming in, an operand of 1.5 gives 8 and an operand of 0 gives 12 back.
      return _multiplierOperand == 0.0f ? currentValue : currentValue / _multiplierOperand;
    case QZMultiplierOperator::None:
      break;
  }
  return currentValue;
}

bool QZPfObstacleMultiplier::IsOperatorGood() const {
  // The operand plays no part, and None counts as not good.
  return _multiplierOperator == QZMultiplierOperator::Plue || _multiplierOperator == QZMultiplierOperator::Multiply;
}
