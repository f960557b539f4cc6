/*
 * Keeps a queue of paper sheets that two paths work on. The animation's press event changes the
 * queue: it cuts the oldest sheet when the queue is full, puts a new one in front and sets the
 * press clock to zero. Update advances that clock and, once the start delay is over, places each
 * sheet by it. Cut sheets move to a second list, which returns its oldest to the pool when it
 * grows too long.
 */
#include "blocks/QZBlockPartPrePostEventMoneyPrint.h"

#include <algorithm>

#include "blocks/BlockHub.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "managers/AudioManager.h"
#include "managers/ObjectPoolManager.h"

REGISTER_COMPONENT(QZBlockPartPrePostEventMoneyPrint);

void QZBlockPartPrePostEventMoneyPrint::_MyAwake() {
  if (!_partPaperToRoll) return;
  if (!BlockHub::BindAnimationEvent(_animEventReceiver.Get(),
                                    tb::Callback<>(this, [this] { _OnFireMoneyPrinterPress(); })))
    return;
  _partPaperToRoll->ShowObject(false, false);
}

void QZBlockPartPrePostEventMoneyPrint::ExecutePostEvent(QZPfBlockBuilderBase* /*blockBuilder*/,
                                                         bool /*executeInstantly*/) {
  _flagStarted = true;
  if (QZBlockPartBase* roll = _partPaperToRoll.Get()) {
    if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxPaperRoll();
    roll->ShowObject(true, false);
    roll->ShowPartByRender(true);
  }
  _remainedForDelayStart = _animationDurationOfPaperRoll;
}

void QZBlockPartPrePostEventMoneyPrint::Update() { _Update(tb::Time::deltaTime()); }

void QZBlockPartPrePostEventMoneyPrint::_Update(float deltaTime) {
  const float d = _animationSpeed * deltaTime;
  _elapseAfterLastPress += d;
  if (!_flagStarted) return;
  if (_remainedForDelayStart > 0.0f) {
    // The frame that uses up the delay returns too, so sheets first move on the frame after it.
    _remainedForDelayStart = std::max(0.0f, _remainedForDelayStart - d);
    return;
  }
  _MovePaperPiece();
}

void QZBlockPartPrePostEventMoneyPrint::_MovePaperPiece() {
  if (_paperPiece.empty()) return;
  // Progress of the current feed, held at 1 when the next press is late; a period of 0 or less
  // puts the sheets at their end places at once.
  const float t = _periodPress > 0.0f ? std::clamp(_elapseAfterLastPress / _periodPress, 0.0f, 1.0f) : 1.0f;
  for (std::size_t i = 0; i < _paperPiece.size(); ++i) {
    QZPfBlockPartMoneyPrinterPaperPiece* sheet = _paperPiece[i].Get();
    if (!sheet) continue;
    if (i == 0) {
      sheet->SetLocalPosition(tb::Vec3(0.0f));
      sheet->SetDepthScale(t);
    } else {
      // At t = 0.5 sheets 1 and 2 stand at 2 and 6, at t = 1 at 4 and 8. A press then moves each
      // one index up and t back to 0, which gives the same places, so the feed runs on without a
      // jump.
      sheet->SetLocalPosition(tb::Vec3(0.0f, 0.0f, PAPERPIECE_DEPTH * t + PAPERPIECE_DEPTH * (i - 1)));
    }
  }
}

void QZBlockPartPrePostEventMoneyPrint::_OnFireMoneyPrinterPress() {
  if (!_flagStarted) return;
  if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxPressed();
  _elapseAfterLastPress = 0.0f;
  // Sheets destroyed meanwhile must go first, because the lines below use entries without checking
  // them.
  std::erase_if(_paperPiece, [](const auto& s) { return !s; });
  if (!_paperPiece.empty()) _paperPiece.back()->SetDepthScale(1.0f);
  if (_paperPiece.size() >= 2) _paperPiece[PAPERPIECE_INDEX_PRINT]->ShowMoneyPrint(true);
  // Counted before the new sheet goes in: presses 1 to 5 fill the queue, and press 6 cuts the
  // oldest, leaving four, then adds one to make five again.
  if (static_cast<int>(_paperPiece.size()) >= PAPERPIECE_MAX_COUNT) {
    QZPfBlockPartMoneyPrinterPaperPiece* cut = _paperPiece.back().Get();
    _paperPiece.pop_back();
    _paperSliced.emplace_back(cut);
    cut->EnableRigid(true);
    if (const tb::Transform* target = _moveDirection.Get())
      cut->AddForce(tb::Normalized(target->position() - transform()->position()) * kCutForce);
    _TryToRemoveSlicedPaper();
  }
  ObjectPoolManager* pool = BlockHub::Pool();
  QZPfBlockPartMoneyPrinterPaperPiece* sheet = pool ? pool->PopupBlockPartMoneyPrinterPaperPiece(transform()) : nullptr;
  if (!sheet) return;
  sheet->SetLocalPosition(tb::Vec3(0.0f));
  sheet->SetLocalRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  sheet->SetDepthScale(0.0f);
  _paperPiece.insert(_paperPiece.begin(), sheet);
}

void QZBlockPartPrePostEventMoneyPrint::_TryToRemoveSlicedPaper() {
  ObjectPoolManager* pool = BlockHub::Pool();
  while (static_cast<int>(_paperSliced.size()) > _paperpieceMaxSlicedCount) {
    const tb::Handle<QZPfBlockPartMoneyPrinterPaperPiece> oldest = _paperSliced.front();
    // The entry goes even when its sheet or the pool is gone, so the loop always ends.
    _paperSliced.erase(_paperSliced.begin());
    if (QZPfBlockPartMoneyPrinterPaperPiece* sheet = oldest.Get(); sheet && pool)
      pool->ReturnBlockPartMoneyPrinterPaperPiece(sheet);
  }
}

void QZBlockPartPrePostEventMoneyPrint::Cleaup() {
  ObjectPoolManager* pool = BlockHub::Pool();
  for (auto* list : {&_paperPiece, &_paperSliced}) {
    std::vector<tb::Handle<QZPfBlockPartMoneyPrinterPaperPiece>> sheets;
    // Both lists are emptied before any sheet is returned, and also when there is no pool.
    sheets.swap(*list);
    if (!pool) continue;
    for (const auto& s : sheets)
      if (QZPfBlockPartMoneyPrinterPaperPiece* sheet = s.Get()) pool->ReturnBlockPartMoneyPrinterPaperPiece(sheet);
  }
}
