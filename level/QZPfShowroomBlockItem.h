// A showroom pedestal: holds at most one figure, made from the figure's
// template, in full or as a silhouette, with its name (or "?") on a label.
// ControllerShowRoom copies the pedestal template three times and drives
// them; a pedestal drives its figure's looks, speed, turn and finish action.
#pragma once

#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/core/Transform.h"
#include "engine/render/Label3D.h"
#include "foundation/DescriptorElement.h"
#include "foundation/GameComponentBase.h"

class QZPfShowroomBlockItem : public GameComponentBase {
 public:
  using QZBlockType = DescriptorElement::QZBlockType;

  // Puts a new figure of the type on the pedestal, a silhouette unless
  // retained, every part shown, with its showroom finish action; nothing
  // when it holds that type already; None only empties it.
  void LoadBlock(QZBlockType blockType, bool isRetained);
  // Silhouette look, speed 0 and "?" on the label.
  void ShowBlockSilhouette();
  bool IsSilhouetteShowing() const { return _isShowingSilhouette; }
  void StopFinishAction();
  void CleanupPostEvent();
  // Removes the figure (destroyed at the end of the frame).
  void Cleanup();
  // 0 while a silhouette shows.
  void SetAnimationSpeed(float speed);
  // Turns the figure about y by _rotationSpeed degrees per second per unit of input.
  void SetSwipeInput(float swipeValue, float deltaTime);

  QZPfBlockBuilderBase* Block() const { return _block.Get(); }
  tb::Label3D* TextBlockName() const { return _textBlockName.Get(); }

  static void Describe(tb::Fields<QZPfShowroomBlockItem>& f) {
    f.Add("_parentOfBlock", &QZPfShowroomBlockItem::_parentOfBlock)
        .Add("_textBlockName", &QZPfShowroomBlockItem::_textBlockName)
        .Add("_rotationSpeed", &QZPfShowroomBlockItem::_rotationSpeed);
  }

 private:
  void _SetLabel(std::string_view text);

  tb::Handle<tb::Transform> _parentOfBlock;
  tb::Handle<tb::Label3D> _textBlockName;
  tb::Handle<QZPfBlockBuilderBase> _block;
  bool _isShowingSilhouette = false;
  float _rotationSpeed = 120.0f;
};
