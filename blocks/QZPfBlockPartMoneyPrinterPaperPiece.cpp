/*
 * Switches a paper sheet between its blank, printed and physics-driven states, and puts it back to
 * the blank resting state when it returns to the pool. Awake records the rest scale that
 * SetDepthScale and Cleanup build on.
 */
#include "blocks/QZPfBlockPartMoneyPrinterPaperPiece.h"

#include "foundation/UmbGlobal.h"

REGISTER_COMPONENT(QZPfBlockPartMoneyPrinterPaperPiece);

void QZPfBlockPartMoneyPrinterPaperPiece::Awake() {
  if (!_renderer) return;
  _rigid = GetComponent<tb::Rigidbody>();
  _originalLocalScale = transform()->localScale();
}

void QZPfBlockPartMoneyPrinterPaperPiece::SetDepthScale(float scale) {
  // Scales from the recorded rest size, not the current one, so repeated calls don't compound:
  // with rest z 2, a scale of 0.5 gives 1 each time.
  transform()->set_localScale(tb::Vec3(_originalLocalScale.x, _originalLocalScale.y, _originalLocalScale.z * scale));
}

void QZPfBlockPartMoneyPrinterPaperPiece::ShowMoneyPrint(bool bShow) {
  if (tb::Renderer* r = _renderer.Get()) r->set_sharedMaterial(bShow ? _matPrinted : _matNotPrinted);
}

bool QZPfBlockPartMoneyPrinterPaperPiece::IsPrinted() const {
  const tb::Renderer* r = _renderer.Get();
  // The printed state is read back from the renderer's material; without a printed material the
  // answer is false.
  return r && _matPrinted && r->sharedMaterial() == _matPrinted;
}

void QZPfBlockPartMoneyPrinterPaperPiece::EnableRigid(bool bEnable) {
  if (tb::Rigidbody* body = _rigid.Get()) body->isKinematic = !bEnable;
}

void QZPfBlockPartMoneyPrinterPaperPiece::AddForce(const tb::Vec3& force) {
  if (tb::Rigidbody* body = _rigid.Get()) body->AddForce(force);
}

void QZPfBlockPartMoneyPrinterPaperPiece::Cleanup() {
  SetDepthScale(1.0f);
  ShowMoneyPrint(false);
  EnableRigid(false);
  UmbGlobal::StopRigidbody(_rigid.Get());
  transform()->set_localPosition(tb::Vec3(0.0f));
  transform()->set_localRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
}
