#include "ui/PfUILevelProgress.h"

#include "engine/ui/RectTransform.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(PfUILevelProgress);

void PfUILevelProgress::Awake() {
  if (!_items.empty() && _itemFinal && _imageCrown && _imageLineGreen && _imageLineGray) _Cleanup();
}

void PfUILevelProgress::_Cleanup() {
  _levelCount = 0;
  _levelIndex = 0;
  for (const auto& item : _items) uisupport::SetActive(item.Get(), false);
  uisupport::SetActive(_itemFinal.Get(), false);
}

tb::Vec3 PfUILevelProgress::FinalLevelPosition() const {
  return _itemFinal ? _itemFinal->transform()->localPosition() : tb::Vec3(0.0f);
}

namespace {
void SetX(tb::Component* c, float x) {
  if (!c) return;
  tb::Vec3 p = c->transform()->localPosition();
  p.x = x;
  c->transform()->set_localPosition(p);
}

void PlaceLine(tb::Image* line, float x, float width) {
  if (!line) return;
  line->transform()->set_localPosition({x, 0.0f, 0.0f});
  if (tb::RectTransform* r = line->rectTransform()) r->set_sizeDelta({width, 12.0f});
}
}  // namespace

void PfUILevelProgress::SetLevelList(int totalLevelCount, int currentIndex, int startVirtualLevelIndex) {
  const int n = totalLevelCount;
  if (n <= 0 || currentIndex < 0 || currentIndex >= n || !_itemFinal) return;
  if (static_cast<int>(_items.size()) + 1 < n) return;
  _Cleanup();
  _levelCount = n;
  _levelIndex = currentIndex;
  const float W = ITEM_WIDTH, L = LASTITEM_WIDTH, G = ITEM_GAP;
  const float a = W / 2.0f - (G * static_cast<float>(n - 1) + L + W * static_cast<float>(n - 1)) / 2.0f;
  const bool last = currentIndex == n - 1;
  for (int i = 0; i < n - 1; ++i) {
    PfUILevelProgressItem* item = _items[static_cast<std::size_t>(i)].Get();
    if (!item) continue;
    uisupport::SetActive(item, true);
    item->set_LevelNumber(startVirtualLevelIndex + i + 1);
    SetX(item, a + (W + G) * static_cast<float>(i));
    item->set_CircleColor(last || i < currentIndex ? COLOR_GREEN : COLOR_GRAY);
  }
  uisupport::SetActive(_itemFinal.Get(), true);
  _itemFinal->set_LevelNumber(startVirtualLevelIndex + n);
  SetX(_itemFinal.Get(), a + (W + G) * static_cast<float>(n - 2) + G + L);
  _itemFinal->set_CircleColor(last ? COLOR_GREEN : COLOR_GRAY);
  PfUILevelProgressItem* crowned = last ? _itemFinal.Get() : _items[static_cast<std::size_t>(currentIndex)].Get();
  if (crowned) SetX(_imageCrown.Get(), crowned->transform()->localPosition().x);
  PlaceLine(_imageLineGreen.Get(), a, (W + G) * static_cast<float>(currentIndex));
  PlaceLine(_imageLineGray.Get(), a + (W + G) * static_cast<float>(currentIndex),
            (W + G) * static_cast<float>(n - 1 - currentIndex));
}
