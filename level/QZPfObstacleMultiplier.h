// An arithmetic gate of a runner course: its label shows the operator and
// operand ("X 2", "/ 1.5"), its look is good or bad, and a player body
// passing through it is reported to its pair.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Label3D.h"
#include "level/QZPfAvataBase.h"
#include "level/QZPfObstacleBase.h"
#include "level/RunnerGates.h"

class QZPfObstacleMultiplier : public QZPfObstacleBase {
 public:
  enum class QZMultiplierOperator : int { None = 0, Plue = 1, Minus = 2, Multiply = 3, Divide = 4 };

  bool IsGood() const { return _isGood; }
  void set_IsGood(bool value);
  QZMultiplierOperator MultiplierOperator() const { return _multiplierOperator; }
  float MultiplierOperand() const { return _multiplierOperand; }

  tb::Callback<QZPfObstacleMultiplier*, QZPfAvataBase*> OnMultiplierTriggered;

  // The label of an operator and operand: "" for None, else "+ ", "- ",
  // "X " or "/ " and the operand's shortest invariant text.
  static std::string LabelOf(QZMultiplierOperator op, float operand);
  // The value after the gate; a division by 0 leaves it as it is.
  float CalculateMultiplierResult(float currentValue) const;
  bool IsOperatorGood() const;
  void ShowGoodCollitionEffect() {}
  void ShowBadCollitionEffect() {}

  void _MyAwake() override;
  void _MyStart() override { _RefreshMaterials(); }
  bool _OnCollisionEnter(tb::Collider* other) override;

  static void Describe(tb::Fields<QZPfObstacleMultiplier>& f) {
    f.Inherit<QZPfObstacleBase>()
        .Add("_textMultiplier", &QZPfObstacleMultiplier::_textMultiplier)
        .Add("_rendererForGoodBad", &QZPfObstacleMultiplier::_rendererForGoodBad)
        .Add("_materialGood", &QZPfObstacleMultiplier::_materialGood)
        .Add("_materialBad", &QZPfObstacleMultiplier::_materialBad)
        .Add("_rendererGate", &QZPfObstacleMultiplier::_rendererGate)
        .Add("_materialGateGood", &QZPfObstacleMultiplier::_materialGateGood)
        .Add("_materialGateBad", &QZPfObstacleMultiplier::_materialGateBad)
        .Add("_isGood", &QZPfObstacleMultiplier::_isGood)
        .Add("_multiplierOperator", &QZPfObstacleMultiplier::_multiplierOperator)
        .Add("_multiplierOperand", &QZPfObstacleMultiplier::_multiplierOperand);
  }

 private:
  void _RefreshMaterials();

  tb::Handle<tb::Label3D> _textMultiplier;
  runner_gates::Renderers _rendererForGoodBad;
  runner_gates::MaterialPtr _materialGood, _materialBad;
  runner_gates::Renderers _rendererGate;
  runner_gates::MaterialPtr _materialGateGood, _materialGateBad;
  bool _isGood = false;
  QZMultiplierOperator _multiplierOperator = QZMultiplierOperator::None;
  float _multiplierOperand = 1.0f;
};
