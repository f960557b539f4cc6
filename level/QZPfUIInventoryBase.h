// What the play-scene controller needs of the figure gallery panel, which
// the interface implements (QZPfUIInventory): its exit and item actions, and
// showing and hiding it (its object's active flag here).
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "foundation/DescriptorElement.h"

class QZPfUIInventoryBase : public tb::Component {
 public:
  tb::Callback<> OnInventoryExit;
  tb::Callback<DescriptorElement::QZBlockType> OnInventoryItemClicked;

  // Sets the panel's active flag when it differs.
  virtual void ShowUI(bool bShow);
  virtual bool IsVisible() const;
};
