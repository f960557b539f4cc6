// Registry of the figure icons (and a few other pictures), set on the hub's
// object. The success screen, the build task's progress item and the
// inventory list look a figure's icon up by its block type.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "foundation/DescriptorElement.h"
#include "foundation/IGameManager.h"

class SpriteManager : public tb::Component, public IGameManager {
 public:
  using SpritePtr = std::shared_ptr<tb::Sprite>;

  ManagerStatus status() const override { return _status; }
  void Initialize() override { _status = ManagerStatus::Started; }
  bool IsInitialized() const { return _bInitialized; }

  // The icon of a figure; null for a type without one.
  SpritePtr SpriteIconOf(DescriptorElement::QZBlockType type) const;
  SpritePtr SpriteIconOf(DescriptorElement::QZSelectorType /*type*/) const { return nullptr; }
  SpritePtr SpriteIconOf(DescriptorElement::QZMultiplierItemType /*type*/) const { return nullptr; }

  SpritePtr SpriteForColor;
  SpritePtr IconAD;
  SpritePtr IconVideoTicket;
  // The coming-soon picture, read directly by the inventory list's items.
  SpritePtr SpriteCommongSoon;

  static void Describe(tb::Fields<SpriteManager>& f) {
    f.Add("SpriteForColor", &SpriteManager::SpriteForColor)
        .Add("IconAD", &SpriteManager::IconAD)
        .Add("IconVideoTicket", &SpriteManager::IconVideoTicket)
        .Add("_iconBlockShark", &SpriteManager::_iconBlockShark)
        .Add("_iconBlockSinger", &SpriteManager::_iconBlockSinger)
        .Add("_iconBlockCatAndDog", &SpriteManager::_iconBlockCatAndDog)
        .Add("_iconBlockRacingOld", &SpriteManager::_iconBlockRacingOld)
        .Add("_iconBlockBee", &SpriteManager::_iconBlockBee)
        .Add("_iconBlockBoat", &SpriteManager::_iconBlockBoat)
        .Add("_iconBlockBear", &SpriteManager::_iconBlockBear)
        .Add("_iconBlockDog", &SpriteManager::_iconBlockDog)
        .Add("_iconBlockSoldier", &SpriteManager::_iconBlockSoldier)
        .Add("_iconBlockKangaroo", &SpriteManager::_iconBlockKangaroo)
        .Add("_iconBlockCatAndMouse", &SpriteManager::_iconBlockCatAndMouse)
        .Add("_iconBlockRacing", &SpriteManager::_iconBlockRacing)
        .Add("_iconBlockMoneyPrinter", &SpriteManager::_iconBlockMoneyPrinter)
        .Add("_iconBlockGunShooting", &SpriteManager::_iconBlockGunShooting)
        .Add("SpriteCommongSoon", &SpriteManager::SpriteCommongSoon);
  }

 private:
  ManagerStatus _status = ManagerStatus::Shutdown;
  bool _bInitialized = false;
  SpritePtr _iconBlockShark, _iconBlockSinger, _iconBlockCatAndDog, _iconBlockRacingOld, _iconBlockBee, _iconBlockBoat,
      _iconBlockBear, _iconBlockDog, _iconBlockSoldier, _iconBlockKangaroo, _iconBlockCatAndMouse, _iconBlockRacing,
      _iconBlockMoneyPrinter, _iconBlockGunShooting;
};
