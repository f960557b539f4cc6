// A pooled popup announcing a new worker with a 3D preview; Confirm puts it
// back in its pool. It is handed out hidden and shown with ShowUI. The
// watch-an-ad button is kept for the layout and does nothing.
#pragma once

#include "engine/core/Transform.h"
#include "managers/IObjectPool.h"
#include "managers/QZRewardElement.h"
#include "ui/QZPf3DIn2D.h"
#include "ui/QZUIFxButton.h"

class QZPfUINewWorker : public tb::Component, public IObjectPool {
 public:
  void Awake() override;
  void OnDestroy() override;

  void ShowUI(bool bShow, bool withEffect);
  void Enable1MoreButton(bool bEnable);
  // Hands the preview back to its pool and hides the pivot.
  void Cleanup();
  void Set3DObject(QZPf3DIn2D* preview) { _3dObject = tb::Handle<QZPf3DIn2D>(preview); }
  QZPf3DIn2D* preview() const { return _3dObject.Get(); }
  void _OnRewardVideoComplete(bool, bool, QZRewardElement::QZRewardMainType, QZRewardElement::QZRewardSubType, float) {}

  void ObjectPopuped() override { Cleanup(); }

  tb::Transform* pivot() const { return _pivot.Get(); }
  QZUIFxButton* confirmButton() const { return _btnConfirm.Get(); }
  QZUIFxButton* adButton() const { return _btnConfirmWithAD.Get(); }

  static void Describe(tb::Fields<QZPfUINewWorker>& f);

 private:
  void _OnButtonConfirm();

  tb::Handle<tb::Transform> _pivot;
  tb::Handle<QZUIFxButton> _btnConfirm;
  tb::Handle<QZUIFxButton> _btnConfirmWithAD;
  tb::Vec3 _pivotOriginalScale{1.0f};
  tb::Handle<QZPf3DIn2D> _3dObject;
};
