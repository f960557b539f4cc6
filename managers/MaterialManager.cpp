/*
 * Sets the shared hint materials pulsing through looping colour tweens and picks the skybox for a
 * map type.
 */
#include "managers/MaterialManager.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(MaterialManager);

namespace {

// The materials of both lists, each once, in list order; empty entries are skipped.
MaterialManager::MaterialList Distinct(const MaterialManager::MaterialList& a, const MaterialManager::MaterialList& b) {
  // Lists {A, B} and {B, null, C} give A, B, C. Without this, B would get two tweens writing its
  // colour at once.
  MaterialManager::MaterialList out;
  for (const auto* list : {&a, &b})
    for (const auto& m : *list)
      if (m && std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  return out;
}

}  // namespace

std::shared_ptr<tb::Material> MaterialManager::MaterialSkyboxOf(DescriptorElement::QZMapType mapType) const {
  // Map types other than Map1 have no skybox here and give null.
  return mapType == DescriptorElement::QZMapType::Map1 ? SkyboxMap1 : nullptr;
}

void MaterialManager::_Initialize() {
  // Yoyo plays each leg in turn, so a full pulse there and back takes 0.5 s; the full-set one
  // takes 1.5 s.
  for (const auto& m : Distinct(BlockHintSubSet1, BlockHintSubSet2))
    tb::DOColor(m, _hintSubSetColorTo, 0.25f).From(_hintSubSetColorFrom).SetLoops(-1, tb::LoopType::Yoyo);
  for (const auto& m : Distinct(BlockHintFullSet1, BlockHintFullSet2))
    tb::DOColor(m, _hintFullSetColorTo, 0.75f)
        .From(_hintFullSetColorFrom)
        .SetEase(tb::Ease::InOutSine)
        .SetLoops(-1, tb::LoopType::Yoyo);
}
