// The UI-rectangle tweens, apart so that only they need the UI library.
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace tb {
namespace {
RectTransform* R(Object* o) { return static_cast<RectTransform*>(o); }
}  // namespace

Tweener<Vec2> DOAnchorPos(RectTransform* t, const Vec2& to, float duration) {
  return tween_detail::Start<Vec2>(
      t, [](Object* o) { return R(o)->anchoredPosition(); },
      [](Object* o, const Vec2& v) { R(o)->set_anchoredPosition(v); }, to, duration);
}

Tweener<Vec2> DOSizeDelta(RectTransform* t, const Vec2& to, float duration) {
  return tween_detail::Start<Vec2>(
      t, [](Object* o) { return R(o)->sizeDelta(); }, [](Object* o, const Vec2& v) { R(o)->set_sizeDelta(v); }, to,
      duration);
}

}  // namespace tb
