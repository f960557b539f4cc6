// The ordinary merge spot: its hover effect pulses its sprite's red from
// clear to half strength and back while a dragged piece is over it.
#pragma once

#include "blocks/QZPfMergeSpotBase.h"
#include "engine/render/ColorField.h"
#include "engine/render/SpriteRenderer.h"

class QZPfMergeSpot : public QZPfMergeSpotBase {
 public:
  static constexpr float kPulseDuration = 0.5f;

  void _MyAwake() override;
  void _MyOnDestroy() override;
  // Once: (1, 0, 0, 0) to (1, 0, 0, 0.5) over 0.5 s, back and forth for ever.
  void StartEffect() override;
  // Puts the sprite's colour from creation back.
  void StopEffect() override;
  bool IsEffectShown() const { return _spriteEffectShown; }
  tb::SpriteRenderer* SpriteEffect() const;

  static void Describe(tb::Fields<QZPfMergeSpot>& f) {
    f.Inherit<QZPfMergeSpotBase>().Add("_spriteEffect", &QZPfMergeSpot::_spriteEffect);
  }

 private:
  tb::Handle<tb::SpriteRenderer> _spriteEffect;
  tb::Color _originalSpriteEffectColor = tb::Color::white;
  bool _spriteEffectShown = false;
};
