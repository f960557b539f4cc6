// Registry of the looks a block part swaps in (drag highlight, silhouette,
// subset and full-set hints; the suffix 1 or 2 is the number of materials of
// the renderer they replace) and the skybox, set on the hub's object. At
// start-up it sets the shared hint materials pulsing for good, so every part
// that shows one pulses in step with the others.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ColorField.h"
#include "engine/render/Material.h"
#include "foundation/DescriptorElement.h"
#include "foundation/IGameManager.h"

class MaterialManager : public tb::Component, public IGameManager {
 public:
  using MaterialList = std::vector<std::shared_ptr<tb::Material>>;

  ManagerStatus status() const override { return _status; }
  void Initialize() override {
    _Initialize();
    _status = ManagerStatus::Started;
  }
  bool IsInitialized() const { return _bInitialized; }

  std::shared_ptr<tb::Material> MaterialOf(DescriptorElement::QZColorType /*col*/) const { return nullptr; }
  std::shared_ptr<tb::Material> MaterialSkyboxOf(DescriptorElement::QZMapType mapType) const;

  std::shared_ptr<tb::Material> SkyboxMap1;
  MaterialList BlockHighlight1, BlockHighlight2;
  MaterialList BlockSilhoulette1, BlockSilhoulette2;
  MaterialList BlockHintSubSet1, BlockHintSubSet2;
  MaterialList BlockHintFullSet1, BlockHintFullSet2;

  static void Describe(tb::Fields<MaterialManager>& f) {
    f.Add("SkyboxMap1", &MaterialManager::SkyboxMap1)
        .Add("BlockHighlight1", &MaterialManager::BlockHighlight1)
        .Add("BlockHighlight2", &MaterialManager::BlockHighlight2)
        .Add("BlockSilhoulette1", &MaterialManager::BlockSilhoulette1)
        .Add("BlockSilhoulette2", &MaterialManager::BlockSilhoulette2)
        .Add("BlockHintSubSet1", &MaterialManager::BlockHintSubSet1)
        .Add("BlockHintSubSet2", &MaterialManager::BlockHintSubSet2)
        .Add("_hintSubSetColorFrom", &MaterialManager::_hintSubSetColorFrom)
        .Add("_hintSubSetColorTo", &MaterialManager::_hintSubSetColorTo)
        .Add("BlockHintFullSet1", &MaterialManager::BlockHintFullSet1)
        .Add("BlockHintFullSet2", &MaterialManager::BlockHintFullSet2)
        .Add("_hintFullSetColorFrom", &MaterialManager::_hintFullSetColorFrom)
        .Add("_hintFullSetColorTo", &MaterialManager::_hintFullSetColorTo);
  }

 private:
  // Starts the endless pulses: subset hints over 0.25 s with the default
  // ease, full-set hints over 0.75 s in and out, each material once per family.
  void _Initialize();

  ManagerStatus _status = ManagerStatus::Shutdown;
  bool _bInitialized = false;
  tb::Color _hintSubSetColorFrom = tb::Color::white;
  tb::Color _hintSubSetColorTo = tb::Color::red;
  tb::Color _hintFullSetColorFrom = tb::Color::white;
  tb::Color _hintFullSetColorTo = tb::Color::red;
};
