/*
 * Swaps and drives the one figure on a pedestal. LoadBlock clears the old figure, asks the pool
 * for a new one and sets its look before its finish action. The other calls pass through to the
 * figure and do nothing while the pedestal is empty.
 */
#include "level/QZPfShowroomBlockItem.h"

#include <string>

#include "engine/core/Engine.h"
#include "level/LevelHub.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfShowroomBlockItem);

void QZPfShowroomBlockItem::LoadBlock(QZBlockType blockType, bool isRetained) {
  QZPfBlockBuilderBase* block = _block.Get();
  if (block && block->BlockType() == blockType) return;
  // The old figure goes before the None check, which is how None empties the pedestal.
  Cleanup();
  if (blockType == QZBlockType::None) return;
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  block = pool ? pool->CreateBlockBuilder(blockType, _parentOfBlock.Get()) : nullptr;
  if (!block) return;
  _block = block;
  block->transform()->set_localScale(tb::Vec3(1.0f));
  if (!isRetained) ShowBlockSilhouette();
  // Must be set before the finish-action check below, which takes it as an argument.
  _isShowingSilhouette = !isRetained;
  block->ShowBlockParts(-1, true);
  block->SetAnimationSpeed(1.0f);
  if (block->CanExecuteFinishAction(true, _isShowingSilhouette))
    block->ExecuteBlockFinishAction(false, QZPfBlockBuilderBase::OnFinishAction([](QZPfBlockBuilderBase*) {}));
  _SetLabel(DescriptorElement::BlockNameOf(blockType));
}

void QZPfShowroomBlockItem::ShowBlockSilhouette() {
  QZPfBlockBuilderBase* block = _block.Get();
  if (!block) return;
  block->ShowBlockVisualSilhoulette();
  block->SetAnimationSpeed(0.0f);
  _SetLabel("?");
  _isShowingSilhouette = true;
}

void QZPfShowroomBlockItem::StopFinishAction() {
  if (QZPfBlockBuilderBase* block = _block.Get()) block->StopFinishAction();
}

void QZPfShowroomBlockItem::CleanupPostEvent() {
  if (QZPfBlockBuilderBase* block = _block.Get()) block->CleanupPostEvent();
}

void QZPfShowroomBlockItem::Cleanup() {
  QZPfBlockBuilderBase* block = _block.Get();
  // Dropped before the figure is destroyed at the end of the frame, so the pedestal counts as
  // empty at once and LoadBlock can fill it in the same frame.
  _block = nullptr;
  if (!block) return;
  block->Cleanup();
  tb::Destroy(block->object());
}

void QZPfShowroomBlockItem::SetAnimationSpeed(float speed) {
  if (QZPfBlockBuilderBase* block = _block.Get()) block->SetAnimationSpeed(_isShowingSilhouette ? 0.0f : speed);
}

void QZPfShowroomBlockItem::SetSwipeInput(float swipeValue, float deltaTime) {
  QZPfBlockBuilderBase* block = _block.Get();
  if (!block) return;
  tb::Transform* t = block->transform();
  tb::Vec3 euler = t->localEulerAngles();
  // An input of 0.5 held for 0.1 s at 120 degrees per second lowers y by 6 degrees; a negative
  // input raises it.
  euler.y -= _rotationSpeed * swipeValue * deltaTime;
  t->set_localEulerAngles(euler);
}

void QZPfShowroomBlockItem::_SetLabel(std::string_view text) {
  if (tb::Label3D* label = _textBlockName.Get()) label->text = std::string(text);
}
