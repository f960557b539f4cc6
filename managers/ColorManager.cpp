/*
 * Deals out the finish-step colours through one cursor shared by all callers.
 */
#include "managers/ColorManager.h"

REGISTER_COMPONENT(ColorManager);

tb::Color ColorManager::GetNextColor() {
  const int count = static_cast<int>(_colorFinishStep.size());
  if (_currentColor < 0 || _currentColor >= count) return tb::Color::white;
  const tb::Color color = _colorFinishStep[static_cast<std::size_t>(_currentColor)];
  // With 3 colours the index runs 0, 1, 2, 0.
  _currentColor = _currentColor + 1 == count ? 0 : _currentColor + 1;
  return color;
}
