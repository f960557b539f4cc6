// The daily-bonus entry of both shop windows: a face for the free bonus and
// one, with the countdown as its price, for the bonus paid by a video.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/SceneObject.h"
#include "ui/QZPfUIWindowShopButton.h"

class QZPfUIWindowDailyBonusButton : public QZPfUIWindowShopButton {
 public:
  void ShowModeDailyBonus() { _ShowFaces(true); }
  void ShowModeBonusWithAD() { _ShowFaces(false); }
  // Before `nextBonusTime` (UTC) the video face with the time left as its
  // price, else the free face; both windows run it every frame.
  void UpdateForDailyBonus(const tb::DateTime& nextBonusTime);
  // True while the free face is the one shown.
  bool IsFreeFaceShown() const;

  static void Describe(tb::Fields<QZPfUIWindowDailyBonusButton>& f) {
    f.Inherit<QZPfUIWindowShopButton>()
        .Add("_objRootGetBonusNormal", &QZPfUIWindowDailyBonusButton::_objRootGetBonusNormal)
        .Add("_objRootGetBonusWithAD", &QZPfUIWindowDailyBonusButton::_objRootGetBonusWithAD);
  }

 protected:
  void _MyAwake() override {
    if (_objRootGetBonusNormal.Get() && _objRootGetBonusWithAD.Get()) _CollectFxes();
  }

 private:
  void _ShowFaces(bool free);

  tb::Handle<tb::SceneObject> _objRootGetBonusNormal;
  tb::Handle<tb::SceneObject> _objRootGetBonusWithAD;
};
