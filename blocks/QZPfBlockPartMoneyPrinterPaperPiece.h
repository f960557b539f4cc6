// A pooled sheet of the money printer: grows out of the machine along its
// local z, turns printed, and falls under physics once cut. The printer
// post event (QZBlockPartPrePostEventMoneyPrint) drives it.
#pragma once

#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/GameComponentBase.h"
#include "managers/IObjectPool.h"

class QZPfBlockPartMoneyPrinterPaperPiece : public GameComponentBase, public IObjectPool {
 public:
  // Set-up: stops without a renderer; else the own rigid body and the rest scale.
  void Awake() override;

  // Local scale = (rest x, rest y, rest z x scale).
  void SetDepthScale(float scale);
  void ShowMoneyPrint(bool bShow);
  // Simulated when true, kinematic when false.
  void EnableRigid(bool bEnable);
  void AddForce(const tb::Vec3& force);
  // Depth 1, blank, kinematic and still, at local zero.
  void Cleanup();
  bool IsPrinted() const;
  tb::Rigidbody* Body() const { return _rigid.Get(); }

  void ObjectPopuped() override {}
  void ObjectReturned() override { Cleanup(); }
  bool IsObjectUsing() override { return false; }

  static void Describe(tb::Fields<QZPfBlockPartMoneyPrinterPaperPiece>& f) {
    f.Add("_renderer", &QZPfBlockPartMoneyPrinterPaperPiece::_renderer)
        .Required()
        .Add("_matNotPrinted", &QZPfBlockPartMoneyPrinterPaperPiece::_matNotPrinted)
        .Add("_matPrinted", &QZPfBlockPartMoneyPrinterPaperPiece::_matPrinted);
  }

 private:
  tb::Handle<tb::Renderer> _renderer;
  std::shared_ptr<tb::Material> _matNotPrinted;
  std::shared_ptr<tb::Material> _matPrinted;
  tb::Handle<tb::Rigidbody> _rigid;
  tb::Vec3 _originalLocalScale{1.0f};
};
