/*
 * Takes steps from the pool, stacks them and hands them back on Cleanup; _steps both places the
 * next step and records what to return.
 */
#include "level/QZPfFinishScore.h"

#include "engine/core/Transform.h"
#include "foundation/Define.h"
#include "level/LevelHub.h"
#include "managers/ColorManager.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZPfFinishScore);

void QZPfFinishScore::AddSteps(int count) {
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  if (!pool) return;
  for (int i = 0; i < count; ++i) {
    QZPfFinishScoreStep* step = pool->PopupFinishScoreStep(transform());
    if (!step) continue;
    // Counts the steps obtained, so a failed hand-out leaves no gap: with three already there, the
    // next sits three step sizes up and back and shows 1.0 + 0.3, X 1.3.
    const float n = static_cast<float>(_steps.size());
    step->SetLocalPosition(tb::Vec3(0.0f, n * Define::FinishScoreStepSize.y, n * Define::FinishScoreStepSize.z));
    if (ColorManager* colors = LevelHub::Get(&Managers::Colors)) step->SetColor(colors->GetNextColor());
    step->set_Multiplier(1.0f + 0.1f * n);
    _steps.emplace_back(step);
  }
}

void QZPfFinishScore::Cleanup() {
  ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool);
  for (const auto& handle : _steps)
    if (QZPfFinishScoreStep* step = handle.Get(); step && pool) pool->ReturnFinishScoreStep(step);
  _steps.clear();
}
