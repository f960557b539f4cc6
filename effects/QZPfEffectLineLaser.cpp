/*
 * Each frame Update writes the texture scales held in Length to the material, then lays the line
 * from the object to MaxLength along its forward axis and works out the scales that the next frame
 * will write. DisablePrepare ends the geometry part through UpdateSaver.
 */
#include "effects/QZPfEffectLineLaser.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

REGISTER_COMPONENT(QZPfEffectLineLaser);

void QZPfEffectLineLaser::Start() { Laser = GetComponent<tb::LineRenderer>(); }

void QZPfEffectLineLaser::DisablePrepare() {
  if (tb::LineRenderer* line = Laser.Get()) line->set_enabled(false);
  UpdateSaver = true;
}

void QZPfEffectLineLaser::Update() {
  tb::LineRenderer* line = Laser.Get();
  if (!line) return;
  if (auto m = line->material()) {
    m->SetTextureScale("_MainTex", tb::Vec2(Length.x, Length.y));
    m->SetTextureScale("_Noise", tb::Vec2(Length.z, Length.w));
  }
  // The scales above are still written once this flag is set; only the points and the enabling
  // stop.
  if (UpdateSaver) return;
  const tb::Transform* t = transform();
  const tb::Vec3 start = t->position();
  const tb::Vec3 end = start + t->forward() * MaxLength;
  if (line->positionCount() < 2) line->set_positionCount(2);
  line->SetPosition(0, start);
  line->SetPosition(1, end);
  const float distance = tb::Distance(start, end);
  // Repeats per unit times beam length: 2 per unit over 10 units gives a scale of 20.
  Length.x = MainTextureLength * distance;
  Length.z = NoiseTextureLength * distance;
  // LaserSaver lets this code enable the line one time, so a line switched off later stays off.
  if (!line->enabled() && !LaserSaver) {
    LaserSaver = true;
    line->set_enabled(true);
  }
}
