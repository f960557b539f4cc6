/*
 * Keeps a target value that Update moves the slider toward, and a list of slots that the
 * index-based setters work on. The list is gathered from the layout row by _FillItems, which Awake
 * and the slot setters call, so slots can be set before Awake has run. SetProgressItemCount shows,
 * scales and spreads the slots in one go, and the count it stores later decides which slot's tap
 * is passed on.
 */
#include "ui/QZProgressLevel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/Define.h"
#include "foundation/MyHelper.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZProgressLevel);

void QZProgressLevel::Awake() {
  if (!_HasParts()) return;
  _rectTransform = tb::Handle<tb::RectTransform>(GetComponent<tb::RectTransform>());
  if (_rectTransform) _FillItems();
}

// A filled list ends the call early, so indices and click handlers stay as first set. Dummy
// children get no index: a row of dummy, slot, slot yields slots 0 and 1.
void QZProgressLevel::_FillItems() {
  if (!_items.empty() || !_layoutArrange) return;
  tb::Transform* row = _layoutArrange->transform();
  for (int i = 0; i < row->childCount(); ++i) {
    auto* item = row->GetChild(i)->object()->GetComponent<QZProgressLevelItem>();
    if (item && !item->IsDummy()) _items.emplace_back(item);
  }
  for (const auto& item : _items)
    item->OnButtonClicked =
        tb::Callback<QZProgressLevelItem*>(this, [this](QZProgressLevelItem* i) { _OnItemButtonClicked(i); });
}

void QZProgressLevel::Start() {
  // Lays out again because a count set before the layout's own Awake has no effect on positions:
  // the layout has no rectangle or children until then.
  if (_layoutArrange) _layoutArrange->LayoutHorizontalUniformly();
  if (_slider) _slider->set_value(_value);
  if (Define::DebugIgnoreAdvertisementReward) ShowGemIcon(false);
}

void QZProgressLevel::Update() {
  if (!_flagUpdateValue || !_slider) return;
  // With the factor held to 1 or less, a long frame cannot carry the slider past the target. From
  // 0.2 toward 0.6 with k = 0.25, one frame gives 0.3.
  const float k = std::clamp(MyHelper::DampenFactor(8.0f, tb::Time::deltaTime()), 0.0f, 1.0f);
  const float v = _slider->value();
  _slider->set_value(v + (_value - v) * k);
  // A proportional step gets ever smaller near the target, so the last 0.001 is snapped; otherwise
  // the easing could linger.
  if (std::fabs(_slider->value() - _value) < 0.001f) {
    _slider->set_value(_value);
    _flagUpdateValue = false;
  }
}

// GetValue returns this clamped target, not the slider's position, so the two differ while the
// slider is easing.
void QZProgressLevel::SetValue(float val, bool progressively) {
  _value = std::clamp(val, 0.0f, 1.0f);
  if (progressively)
    _flagUpdateValue = true;
  else if (_slider)
    _slider->set_value(_value);
}

void QZProgressLevel::ShowProgress(bool bShow) { object()->SetActive(bShow); }

void QZProgressLevel::SetProgressItemCount(int count) {
  if (count <= 0) return;
  _FillItems();
  // Hiding the whole row first means that going from 5 slots to 3 leaves no old slot visible.
  for (const auto& item : _items)
    if (item) item->ShowObject(false, false);
  const int n = std::min(count, SlotCount());
  for (int i = 0; i < n; ++i) {
    QZProgressLevelItem* item = _items[static_cast<std::size_t>(i)].Get();
    if (!item) continue;
    item->ShowObject(true, false);
    // Written for the plain slots too, so a slot that was the enlarged last one returns to 1.0.
    // With 3 shown, slots 0 and 1 get 1.0 and slot 2 gets 1.2.
    item->transform()->set_localScale(tb::Vec3(i == n - 1 ? 1.2f : 1.0f));
  }
  _validItemCount = count;
  if (_layoutArrange) _layoutArrange->LayoutHorizontalUniformly();
}

// Does not fill the list itself, so it returns null for any index until Awake or a slot setter has
// done so.
QZProgressLevelItem* QZProgressLevel::GetProgressItem(int index) const {
  if (index < 0 || index >= SlotCount()) return nullptr;
  return _items[static_cast<std::size_t>(index)].Get();
}

void QZProgressLevel::SetProgressItemIcon(int index, std::shared_ptr<tb::Sprite> sprite) {
  _FillItems();
  if (QZProgressLevelItem* item = GetProgressItem(index)) item->SetItemIcon(std::move(sprite));
}

void QZProgressLevel::ShowProgressItemIcon(int index, bool bShow) {
  _FillItems();
  if (QZProgressLevelItem* item = GetProgressItem(index)) item->ShowItemIcon(bShow);
}

void QZProgressLevel::SetProgressItemCustomData(int index, std::any customData) {
  _FillItems();
  if (QZProgressLevelItem* item = GetProgressItem(index)) item->SetCustomData(std::move(customData));
}

void QZProgressLevel::_OnItemButtonClicked(QZProgressLevelItem* item) {
  if (!_enabledItemButton || _validItemCount <= 0 || SlotCount() < _validItemCount) return;
  // Counts start at 1 and indices at 0: with 4 slots shown, only the slot at index 3 gets through.
  if (item != GetProgressItem(_validItemCount - 1)) return;
  OnButtonLevelProgressItem(item);
}

tb::Vec3 QZProgressLevel::GetGemIconPosition(int /*gemIndex*/) const {
  return _gemIcon ? _gemIcon->transform()->position() : tb::Vec3(0.0f);
}

void QZProgressLevel::ShowGemIcon(bool bShow) { uisupport::SetActive(_gemIcon.Get(), bShow); }

bool QZProgressLevel::IsGemIconShown() const { return uisupport::ActiveSelf(_gemIcon.Get()); }
