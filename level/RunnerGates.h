// What the two gate kinds of a runner course share (their good and bad
// looks) and what the two gate pairs share (placing and showing the pair).
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameComponentBase.h"

namespace runner_gates {

using Renderers = std::vector<tb::Handle<tb::MeshRenderer>>;
using MaterialPtr = std::shared_ptr<tb::Material>;

// Every renderer gets the good or the bad material; a missing material changes nothing.
inline void ApplyLook(const Renderers& renderers, const MaterialPtr& good, const MaterialPtr& bad, bool isGood) {
  const MaterialPtr& chosen = isGood ? good : bad;
  if (!chosen) return;
  for (const auto& handle : renderers)
    if (tb::MeshRenderer* r = handle.Get()) r->set_material(chosen);
}

// The layout of a pair as its template sets it.
struct PairLayout {
  bool placeRandomly = true;
  bool placeGoodOnLeft = false;
  bool showGood = true;
  bool showBad = true;
};

// Records both gates' template positions, swaps them on a lost fair draw
// (or always when placed neither randomly nor good-on-left), then shows or
// hides each.
void ArrangePair(GameComponentBase& good, GameComponentBase& bad, const PairLayout& layout, tb::Vec3& localPosGood,
                 tb::Vec3& localPosBad);

}  // namespace runner_gates
