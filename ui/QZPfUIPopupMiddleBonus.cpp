/*
 * Fills a pooled popup: the setters hand money and completeness to the base and write them to
 * labels, SetMiddleBonusInfo lays out the markers and starts the bar, and ShowUI shows or hides
 * the pivot. set_Completeness and SetMiddleBonusInfo write the same description label, so the
 * later call decides whether a cheer or a percentage is seen. Marker copies stay in
 * _objectPoolGuide and are reused between showings. Cleanup blanks what the previous showing left.
 */
#include "ui/QZPfUIPopupMiddleBonus.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "foundation/RandomGenerator.h"
#include "foundation/UmbGlobal.h"
#include "level/LevelHub.h"
#include "managers/ObjectPoolManager.h"
#include "ui/UIHelpers.h"

REGISTER_COMPONENT(QZPfUIPopupMiddleBonus);

void QZPfUIPopupMiddleBonus::Describe(tb::Fields<QZPfUIPopupMiddleBonus>& f) {
  using T = QZPfUIPopupMiddleBonus;
  f.Add("_pivot", &T::_pivot)
      .Add("_textMoney", &T::_textMoney)
      .Add("_progressBar", &T::_progressBar)
      .Add("_progressPosFrom", &T::_progressPosFrom)
      .Add("_progressPosTo", &T::_progressPosTo)
      .Add("_prefabGuide", &T::_prefabGuide)
      .Add("_textDescription", &T::_textDescription)
      .Required()
      .Add("_btnClaim", &T::_btnClaim)
      .Required();
}

// A boundary value belongs to the higher band: 0.5 gets the two-line list and 0.75 gets "Almost
// Done".
std::vector<std::string> QZPfUIPopupMiddleBonus::CheersFor(float c) {
  if (c > 0.0f && c < 0.5f) return {"Great!!!", "Good job!!", "Keep going!!", "Excellent!!"};
  if (c >= 0.5f && c < 0.75f) return {"Keep going!!", "Tap faster!!"};
  if (c >= 0.75f) return {"Almost Done"};
  return {};
}

void QZPfUIPopupMiddleBonus::Awake() {
  tb::Transform* pivot = _pivot.Get();
  if (!pivot) return;
  // Recorded before the other parts are tested, so ShowUI has the starting scale even when wiring
  // stops further down.
  _pivotOriginalScale = pivot->localScale();
  if (!_textMoney.Get() || !_progressBar.Get() || !_progressPosFrom.Get() || !_progressPosTo.Get() ||
      !_prefabGuide.Get())
    return;
  _prefabGuide->SetActive(false);
  if (!_textDescription.Get() || !_btnClaim.Get()) return;
  _btnClaim->onClick.AddListener(tb::Callback<>(this, [this] { _OnButtonCollect(); }));
  _wired = true;
}

void QZPfUIPopupMiddleBonus::OnDestroy() {
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
}

void QZPfUIPopupMiddleBonus::set_Money(float value) {
  QZPfUIPopupMiddleBonusBase::set_Money(value);
  if (tb::RichText* t = _textMoney.Get()) t->set_text(UmbGlobal::MoneyToString(value));
}

void QZPfUIPopupMiddleBonus::set_Completeness(float value) {
  // The base must take the new value first, because the label update reads it back through
  // Completeness().
  QZPfUIPopupMiddleBonusBase::set_Completeness(value);
  _UpdateUITextCompleteness();
}

void QZPfUIPopupMiddleBonus::_UpdateUITextCompleteness() {
  tb::RichText* label = _textDescription.Get();
  if (!label) return;
  const std::vector<std::string> cheers = CheersFor(Completeness());
  if (cheers.empty()) return label->set_text("");
  const int pick = RandomGenerator::Instance().GetRange(0, static_cast<int>(cheers.size()));
  // The clamp keeps the index valid whether or not GetRange can return its upper bound: of four
  // cheers, a pick of 4 becomes 3.
  label->set_text(cheers[static_cast<std::size_t>(std::clamp(pick, 0, static_cast<int>(cheers.size()) - 1))]);
}

// Drops handles whose object is gone, then adds copies up to count: with three live and five
// wanted, two are made. The pool is not shrunk to fit a smaller count, and false means the
// template is missing.
bool QZPfUIPopupMiddleBonus::_VerifyObjectPoolGuide(int count) {
  tb::SceneObject* prefab = _prefabGuide.Get();
  if (!prefab) return false;
  std::erase_if(_objectPoolGuide, [](const tb::Handle<tb::SceneObject>& h) { return !h.Get(); });
  while (static_cast<int>(_objectPoolGuide.size()) < count) {
    tb::Transform* parent = prefab->transform()->parent();
    tb::SceneObject* copy = tb::Engine::Current().Instantiate(*prefab, parent ? parent->object() : nullptr);
    copy->SetActive(false);
    _objectPoolGuide.emplace_back(copy);
  }
  return true;
}

void QZPfUIPopupMiddleBonus::SetMiddleBonusInfo(int totalCount, const std::vector<std::int32_t>& bonusCountList,
                                                int currentBonusIndex) {
  const int count = static_cast<int>(bonusCountList.size());
  // Bad input leaves the popup as it was. A positive total also guards the division below.
  if (totalCount <= 0 || count == 0 || currentBonusIndex < 0 || currentBonusIndex >= count) return;
  tb::RectTransform* from = _progressPosFrom.Get();
  tb::RectTransform* to = _progressPosTo.Get();
  if (!from || !to || !_VerifyObjectPoolGuide(count)) return;
  // The pool may be longer than this list: after five milestones, a call with three must leave the
  // last two hidden.
  for (const tb::Handle<tb::SceneObject>& marker : _objectPoolGuide)
    if (tb::SceneObject* m = marker.Get()) m->SetActive(false);
  float reached = 0.0f;
  for (int i = 0; i < count; ++i) {
    // A milestone of 50 out of 200 gives 0.25, a quarter of the way along; one above the total is
    // held at the far end.
    const float r = std::clamp(
        static_cast<float>(bonusCountList[static_cast<std::size_t>(i)]) / static_cast<float>(totalCount), 0.0f, 1.0f);
    // Used without a null test because _VerifyObjectPoolGuide has just removed dead handles and
    // filled the pool to count.
    tb::SceneObject* marker = _objectPoolGuide[static_cast<std::size_t>(i)].Get();
    marker->transform()->set_position(from->position() + r * (to->position() - from->position()));
    marker->SetActive(true);
    if (i == currentBonusIndex) reached = r;
  }
  // The cast cuts the fraction off, so two of three reads 66%.
  if (tb::RichText* label = _textDescription.Get())
    label->set_text(tb::Format("{0}%", static_cast<int>(reached * 100.0f)));
  if (QZPfUIProgressBarEx* bar = _progressBar.Get()) bar->SetValue(reached, true);
}

void QZPfUIPopupMiddleBonus::ShowUI(bool bShow, bool withEffect) {
  gameui::ShowPivot(_pivot.Get(), bShow, withEffect, _pivotOriginalScale);
}

bool QZPfUIPopupMiddleBonus::GetClaimScreenPosition(tb::Vec3& position) const {
  const tb::Button* claim = _btnClaim.Get();
  // A button hidden through a parent counts as absent too, and position is left untouched on
  // false.
  if (!_wired || !claim || !claim->object()->activeInHierarchy()) return false;
  position = claim->transform()->position();
  return true;
}

void QZPfUIPopupMiddleBonus::Cleanup() {
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
  if (tb::RichText* t = _textMoney.Get()) t->set_text("");
  if (tb::RichText* t = _textDescription.Get()) t->set_text("");
  for (const tb::Handle<tb::SceneObject>& marker : _objectPoolGuide)
    if (tb::SceneObject* m = marker.Get()) m->SetActive(false);
  if (QZPfUIProgressBarEx* bar = _progressBar.Get()) bar->SetValue(0.0f, false);
}

void QZPfUIPopupMiddleBonus::_OnButtonCollect() {
  // The local copy keeps the call valid if the opener replaces OnButtonClaim while it runs.
  tb::Callback<float> claim = OnButtonClaim;
  claim(Money());
  if (ObjectPoolManager* pool = LevelHub::Get(&Managers::ObjectPool)) pool->ReturnUIPopupMiddleBonus(this);
}

std::vector<tb::SceneObject*> QZPfUIPopupMiddleBonus::Markers() const {
  std::vector<tb::SceneObject*> out;
  for (const tb::Handle<tb::SceneObject>& marker : _objectPoolGuide) out.push_back(marker.Get());
  return out;
}
