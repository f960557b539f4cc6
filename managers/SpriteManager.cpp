/*
 * Maps a block type to its figure icon through one switch over the sprite members that the
 * Describe list in the header registers.
 */
#include "managers/SpriteManager.h"

REGISTER_COMPONENT(SpriteManager);

SpriteManager::SpritePtr SpriteManager::SpriteIconOf(DescriptorElement::QZBlockType type) const {
  using T = DescriptorElement::QZBlockType;
  switch (type) {
    case T::Shark:
      return _iconBlockShark;
    case T::Singer:
      return _iconBlockSinger;
    case T::CatAndDog:
      return _iconBlockCatAndDog;
    case T::Bee:
      return _iconBlockBee;
    case T::Boat:
      return _iconBlockBoat;
    case T::Bear:
      return _iconBlockBear;
    case T::Dog:
      return _iconBlockDog;
    case T::Soldier:
      return _iconBlockSoldier;
    case T::Kangaroo:
      return _iconBlockKangaroo;
    case T::CatAndMouse:
      return _iconBlockCatAndMouse;
    case T::Racing:
      return _iconBlockRacing;
    case T::MoneyPrinter:
      return _iconBlockMoneyPrinter;
    case T::GunShooting:
      return _iconBlockGunShooting;
    // A new figure needs a member, an entry in Describe and a case here; until it has the case,
    // callers get null.
    default:
      return nullptr;
  }
}
