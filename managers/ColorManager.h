// Registry of the colours of the runner's finish-score steps, set on the
// hub's object. The score ladder takes them in turn, cycling.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/ColorField.h"
#include "foundation/IGameManager.h"

class ColorManager : public tb::Component, public IGameManager {
 public:
  ManagerStatus status() const override { return _status; }
  void Initialize() override { _status = ManagerStatus::Started; }
  bool IsInitialized() const { return _bInitialized; }

  // The next colour of the list, cycling; white when the list is empty.
  tb::Color GetNextColor();
  void ResetColorFromStart() { _currentColor = 0; }

  std::vector<tb::Color> ColorType = std::vector<tb::Color>(10, tb::Color::clear);

  static void Describe(tb::Fields<ColorManager>& f) { f.Add("_colorFinishStep", &ColorManager::_colorFinishStep); }

 private:
  ManagerStatus _status = ManagerStatus::Shutdown;
  bool _bInitialized = false;
  std::vector<tb::Color> _colorFinishStep;
  int _currentColor = 0;
};
