#include "level/BuildPhase.h"

#include <string>

#include "engine/base/Log.h"

bool BuildPhaseTracker::IsLegal(BuildPhase from, BuildPhase to) {
  using P = BuildPhase;
  switch (from) {
    case P::BuyingPieces:
      // Copies made before a restart come back at once; a complete figure restored finishes at once.
      return to == P::CollectingPieces || to == P::InstallingCopies || to == P::FinishingFigure;
    case P::CollectingPieces:
      // Back to buying when the collection made nothing to drag.
      return to == P::InstallingCopies || to == P::BuyingPieces;
    case P::InstallingCopies:
      return to == P::BuyingPieces;
    case P::FinishingFigure:
      return false;
  }
  return false;
}

bool BuildPhaseTracker::MoveTo(BuildPhase to) {
  if (!IsLegal(_phase, to)) {
    tb::LogError("build task: refused to move from " + std::string(tb::EnumToName(_phase)) + " to " +
                 std::string(tb::EnumToName(to)));
    return false;
  }
  _phase = to;
  return true;
}
