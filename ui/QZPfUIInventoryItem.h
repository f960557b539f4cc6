// One row of the figure gallery: the figure's icon and name when the player
// owns it, a black icon with "Locked" and a lock when not, and the
// coming-soon icon for the trailing row (type None).
#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/DescriptorElement.h"

class QZPfUIInventoryItem : public tb::Component {
 public:
  using QZBlockType = DescriptorElement::QZBlockType;

  // Set once per row object by the panel.
  tb::Callback<QZPfUIInventoryItem*> OnItemClicked;

  QZBlockType BlockType() const { return _blockType; }
  void set_BlockType(QZBlockType type);
  // Whether the player keeps this row's figure.
  bool IsOwned() const;
  void _OnButtonItemClicked();

  tb::Image* icon() const { return _imageMapType.Get(); }
  tb::Text* nameLabel() const { return _textMapName.Get(); }
  tb::Image* lockIcon() const { return _imageIconLock.Get(); }

  static void Describe(tb::Fields<QZPfUIInventoryItem>& f);

 private:
  void _UpdateUIBlockType();

  tb::Handle<tb::Image> _imageMapType;
  tb::Handle<tb::Text> _textMapName;
  tb::Handle<tb::Image> _imageIconLock;
  QZBlockType _blockType = QZBlockType::None;
};
