// An item-type gate of a runner course: a titled gate with a good or bad
// look and an item icon; a player body passing through is reported to its pair.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Label3D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/QZPfAvataBase.h"
#include "level/QZPfObstacleBase.h"
#include "level/RunnerGates.h"

class QZPfObstacleItemType : public QZPfObstacleBase {
 public:
  using QZMultiplierItemType = DescriptorElement::QZMultiplierItemType;

  bool IsGood() const { return _isGood; }
  void set_IsGood(bool value);
  QZMultiplierItemType ItemType() const { return _itemType; }
  int ItemTypeOperand() const { return _itemTypeOperand; }
  // The label's text; "" without a label, and nothing is written then.
  std::string TextTitle() const;
  void set_TextTitle(const std::string& value);

  tb::Callback<QZPfObstacleItemType*, QZPfAvataBase*> OnItemTypeTriggered;

  void ShowGoodCollitionEffect() {}
  void ShowBadCollitionEffect() {}

  void _MyAwake() override { _obstacleType = QZObstacleType::ShootingMethod; }
  // The look, then the kind's icon (none of the kinds has one, so it is cleared).
  void _MyStart() override;
  // Only a player body counts; objects that handle obstacles themselves are not asked.
  bool _OnCollisionEnter(tb::Collider* other) override;

  static void Describe(tb::Fields<QZPfObstacleItemType>& f) {
    f.Inherit<QZPfObstacleBase>()
        .Add("_textTitle", &QZPfObstacleItemType::_textTitle)
        .Add("_rendererGoodBad", &QZPfObstacleItemType::_rendererGoodBad)
        .Add("_materialGood", &QZPfObstacleItemType::_materialGood)
        .Add("_materialBad", &QZPfObstacleItemType::_materialBad)
        .Add("_rendererGate", &QZPfObstacleItemType::_rendererGate)
        .Add("_materialGateGood", &QZPfObstacleItemType::_materialGateGood)
        .Add("_materialGateBad", &QZPfObstacleItemType::_materialGateBad)
        .Add("_isGood", &QZPfObstacleItemType::_isGood)
        .Add("_itemType", &QZPfObstacleItemType::_itemType)
        .Add("_itemTypeOperand", &QZPfObstacleItemType::_itemTypeOperand)
        .Add("_spriteItemIcon", &QZPfObstacleItemType::_spriteItemIcon);
  }

 private:
  void _RefreshMaterials();

  tb::Handle<tb::Label3D> _textTitle;
  runner_gates::Renderers _rendererGoodBad;
  runner_gates::MaterialPtr _materialGood, _materialBad;
  runner_gates::Renderers _rendererGate;
  runner_gates::MaterialPtr _materialGateGood, _materialGateBad;
  bool _isGood = false;
  QZMultiplierItemType _itemType = QZMultiplierItemType::None;
  int _itemTypeOperand = 2;
  tb::Handle<tb::SpriteRenderer> _spriteItemIcon;
};
