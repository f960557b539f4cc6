/*
 * Writes one multiplier to two labels and one colour to several renderers; a missing label,
 * renderer or material is skipped.
 */
#include "level/QZPfFinishScoreStep.h"

#include "engine/render/Material.h"
#include "engine/text/Format.h"

REGISTER_COMPONENT(QZPfFinishScoreStep);

// The 0.0 pattern keeps a trailing zero, so 2 reads X 2.0.
std::string QZPfFinishScoreStep::LabelOf(float multiplier) { return tb::Format("X {0:0.0}", multiplier); }

void QZPfFinishScoreStep::set_Multiplier(float value) {
  _multiplier = value;
  const std::string text = LabelOf(value);
  for (const auto* handle : {&_textMultiplier1, &_textMultiplier2})
    if (tb::Label3D* label = handle->Get()) label->text = text;
}

void QZPfFinishScoreStep::SetColor(const tb::Color& c) {
  auto paint = [&c](tb::MeshRenderer* r) {
    if (!r) return;
    if (auto material = r->material()) material->set_color(c);
  };
  for (const auto& handle : _rendererForColor) paint(handle.Get());
  paint(_rendererCenter.Get());
}
