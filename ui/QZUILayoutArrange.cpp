/*
 * Collects the child rectangles once and places the active ones by their rank among the active, so
 * hidden children leave no gap. It does not react to changes by itself: callers lay out again
 * after showing or hiding a child.
 */
#include "ui/QZUILayoutArrange.h"

#include "engine/core/SceneObject.h"

REGISTER_COMPONENT(QZUILayoutArrange);

void QZUILayoutArrange::Awake() {
  _rectTransform = tb::Handle<tb::RectTransform>(GetComponent<tb::RectTransform>());
  if (!_rectTransform) return;
  for (int i = 0; i < transform()->childCount(); ++i)
    if (auto* rect = transform()->GetChild(i)->object()->GetComponent<tb::RectTransform>()) _items.emplace_back(rect);
}

void QZUILayoutArrange::LayoutHorizontalUniformly() {
  if (!_rectTransform) return;
  std::vector<tb::RectTransform*> active;
  for (const auto& item : _items)
    if (item && item->object()->activeSelf()) active.push_back(item.Get());
  if (active.empty()) return;
  const float width = _rectTransform->rect().width;
  const std::size_t n = active.size();
  for (std::size_t i = 0; i < n; ++i) {
    tb::Vec3 p = active[i]->localPosition();
    // A single item is treated apart because n - 1 would be a zero divisor. With width 300 and 4
    // active items, x is 0, 100, 200 and 300.
    p.x = n == 1 ? width : width / static_cast<float>(n - 1) * static_cast<float>(i);
    active[i]->set_localPosition(p);
  }
}
