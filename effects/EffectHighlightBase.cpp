/*
 * Runs and ends the colour tween with the material itself as its key, so start and stop must be
 * given the same material; a null one is ignored.
 */
#include "effects/EffectHighlightBase.h"

#include "engine/tween/Tweens.h"

void EffectHighlightBase::_StartPulse(const std::shared_ptr<tb::Material>& m) const {
  if (!m) return;
  tb::DOColor(m, _highlightEndColor, _highlightingPeriod).From(_highlightStartColor).SetLoops(-1, tb::LoopType::Yoyo);
}

void EffectHighlightBase::_StopPulse(const std::shared_ptr<tb::Material>& m) const {
  if (!m) return;
  tb::Kill(m);
  m->set_color(_highlightStartColor);
}
