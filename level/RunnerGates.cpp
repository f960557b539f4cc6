/*
 * Places a good and a bad gate as a pair, by chance or by fixed layout.
 */
#include "level/RunnerGates.h"

#include "foundation/UmbGlobal.h"

namespace runner_gates {

void ArrangePair(GameComponentBase& good, GameComponentBase& bad, const PairLayout& layout, tb::Vec3& localPosGood,
                 tb::Vec3& localPosBad) {
  // Recorded before the swap, which reads them: gates at -1 and 1 trade places while the outputs
  // stay -1 and 1.
  localPosGood = good.LocalPosition();
  localPosBad = bad.LocalPosition();
  const bool swap = layout.placeRandomly ? !UmbGlobal::CheckProbability(0.5f) : !layout.placeGoodOnLeft;
  if (swap) {
    good.SetLocalPosition(localPosBad);
    bad.SetLocalPosition(localPosGood);
  }
  good.ShowObject(layout.showGood, false);
  bad.ShowObject(layout.showBad, false);
}

}  // namespace runner_gates
