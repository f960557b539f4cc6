// One pooled step of the score ladder behind a runner course: coloured
// renderers and two labels that show its multiplier ("X 1.2").
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Label3D.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameComponentBase.h"
#include "managers/IObjectPool.h"

class QZPfFinishScoreStep : public GameComponentBase, public IObjectPool {
 public:
  float Multiplier() const { return _multiplier; }
  // Refreshes both labels.
  void set_Multiplier(float value);
  // The label text of a multiplier, one decimal in the invariant culture.
  static std::string LabelOf(float multiplier);
  // Each colour renderer's own material, and the centre's, takes the colour.
  void SetColor(const tb::Color& c);
  void Cleanup() {}

  void ObjectPopuped() override {}
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }

  static void Describe(tb::Fields<QZPfFinishScoreStep>& f) {
    f.Add("_rendererForColor", &QZPfFinishScoreStep::_rendererForColor)
        .Add("_rendererCenter", &QZPfFinishScoreStep::_rendererCenter)
        .Add("_textMultiplier1", &QZPfFinishScoreStep::_textMultiplier1)
        .Add("_textMultiplier2", &QZPfFinishScoreStep::_textMultiplier2)
        .Add("_centerBase", &QZPfFinishScoreStep::_centerBase)
        .Add("_multiplier", &QZPfFinishScoreStep::_multiplier);
  }

 private:
  std::vector<tb::Handle<tb::MeshRenderer>> _rendererForColor;
  tb::Handle<tb::MeshRenderer> _rendererCenter;
  tb::Handle<tb::Label3D> _textMultiplier1;
  tb::Handle<tb::Label3D> _textMultiplier2;
  tb::Handle<tb::Transform> _centerBase;  // nothing reads it
  float _multiplier = 1.0f;
};
