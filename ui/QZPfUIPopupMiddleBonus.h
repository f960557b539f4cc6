// The pooled middle-bonus popup (kind 2002) the build task opens when a
// figure reaches one of its bonus milestones: the bonus, a bar with one
// marker per milestone eased to the one reached, a cheer or the percentage,
// and Claim, which hands the bonus to the opener and returns the popup.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "level/QZPfUIPopupMiddleBonusBase.h"
#include "ui/QZPfUIProgressBarEx.h"

class QZPfUIPopupMiddleBonus : public QZPfUIPopupMiddleBonusBase {
 public:
  // The cheers for a completeness; empty for 0 or less.
  static std::vector<std::string> CheersFor(float completeness);

  void set_Money(float value) override;
  void set_Completeness(float value) override;
  void SetMiddleBonusInfo(int totalCount, const std::vector<std::int32_t>& bonusCountList,
                          int currentBonusIndex) override;
  void ShowUI(bool bShow, bool withEffect) override;
  bool GetClaimScreenPosition(tb::Vec3& position) const override;
  void Cleanup();

  void ObjectPopuped() override { Cleanup(); }
  bool IsObjectUsing() override { return false; }

  void Awake() override;
  void OnDestroy() override;
  void _OnButtonCollect();

  bool IsWired() const { return _wired; }
  // Marker copies made so far, in milestone order.
  std::vector<tb::SceneObject*> Markers() const;

  static void Describe(tb::Fields<QZPfUIPopupMiddleBonus>& f);

 private:
  void _UpdateUITextCompleteness();
  bool _VerifyObjectPoolGuide(int count);

  tb::Handle<tb::Transform> _pivot;
  tb::Handle<tb::RichText> _textMoney;
  tb::Handle<QZPfUIProgressBarEx> _progressBar;
  tb::Handle<tb::RectTransform> _progressPosFrom;
  tb::Handle<tb::RectTransform> _progressPosTo;
  tb::Handle<tb::SceneObject> _prefabGuide;
  tb::Handle<tb::RichText> _textDescription;
  tb::Handle<tb::Button> _btnClaim;
  tb::Vec3 _pivotOriginalScale{1.0f};
  std::vector<tb::Handle<tb::SceneObject>> _objectPoolGuide;
  bool _wired = false;
};
