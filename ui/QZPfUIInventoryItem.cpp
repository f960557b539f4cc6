/*
 * Assigning a figure type drives the whole row: set_BlockType stores it and redraws icon, name and
 * lock from the sprite manager and the player's archive. Ownership is not stored in the row but
 * looked up whenever it is drawn or asked for.
 */
#include "ui/QZPfUIInventoryItem.h"

#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "managers/Managers.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIInventoryItem);

void QZPfUIInventoryItem::Describe(tb::Fields<QZPfUIInventoryItem>& f) {
  f.Add("_imageMapType", &QZPfUIInventoryItem::_imageMapType)
      .Add("_textMapName", &QZPfUIInventoryItem::_textMapName)
      .Add("_imageIconLock", &QZPfUIInventoryItem::_imageIconLock);
  tb::UIActions::Register<QZPfUIInventoryItem>("_OnButtonItemClicked", &QZPfUIInventoryItem::_OnButtonItemClicked);
}

void QZPfUIInventoryItem::set_BlockType(QZBlockType type) {
  // Redraws even for an unchanged type, because the figure may have become owned since the last
  // draw.
  _blockType = type;
  _UpdateUIBlockType();
}

bool QZPfUIInventoryItem::IsOwned() const {
  if (_blockType == QZBlockType::None) return false;
  ArchiveManager* archive = uisupport::Archive();
  // A result of 0 already counts as owned; without an archive nothing does.
  return archive && archive->Items().FindRetainedBlock(_blockType) >= 0;
}

void QZPfUIInventoryItem::_UpdateUIBlockType() {
  tb::Image* icon = _imageMapType.Get();
  if (!icon) return;
  Managers* hub = Managers::Instance();
  SpriteManager* sprites = hub ? hub->Sprites() : nullptr;
  if (_blockType == QZBlockType::None) {
    icon->set_sprite(sprites ? sprites->SpriteCommongSoon : nullptr);
    icon->set_color(tb::Color::white);
    uisupport::SetActive(_textMapName.Get(), false);
    uisupport::SetActive(_imageIconLock.Get(), false);
    return;
  }
  // A recycled row may last have been the coming-soon one, which hides the name.
  uisupport::SetActive(_textMapName.Get(), true);
  icon->set_sprite(sprites ? sprites->SpriteIconOf(_blockType) : nullptr);
  const bool owned = IsOwned();
  icon->set_color(owned ? tb::Color::white : tb::Color::black);
  uisupport::SetText(_textMapName.Get(),
                     owned ? std::string(DescriptorElement::BlockNameOf(_blockType)) : std::string(Define::TextLocked));
  uisupport::SetActive(_imageIconLock.Get(), !owned);
}

void QZPfUIInventoryItem::_OnButtonItemClicked() {
  if (_blockType == QZBlockType::None) return;
  uisupport::PlayClick();
  // Locked rows report their clicks too; the listener decides, as QZPfUIInventory does with
  // IsOwned.
  if (OnItemClicked) OnItemClicked(this);
}
