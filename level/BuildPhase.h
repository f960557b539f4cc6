// Where a build level is in its piece flow. The level starts buying pieces;
// once the board covers the next part's goal its pieces are collected into
// copies of the part, the copies are installed, and the level goes back to
// buying until the figure is complete and its finish plays.
#pragma once

#include "engine/text/EnumNames.h"

enum class BuildPhase {
  BuyingPieces,      // pieces are bought and merged on the board
  CollectingPieces,  // the goal's pieces leave the board and turn into copies
  InstallingCopies,  // the copies of the next part wait to be dragged home
  FinishingFigure,   // the figure is complete: its finish action and the level's completion
};

template <>
struct tb::EnumNames<BuildPhase> {
  static constexpr tb::EnumName<BuildPhase> table[] = {{BuildPhase::BuyingPieces, "BuyingPieces"},
                                                       {BuildPhase::CollectingPieces, "CollectingPieces"},
                                                       {BuildPhase::InstallingCopies, "InstallingCopies"},
                                                       {BuildPhase::FinishingFigure, "FinishingFigure"}};
};

// The phase of one build level and the one place where it moves.
class BuildPhaseTracker {
 public:
  BuildPhase Current() const { return _phase; }
  bool Is(BuildPhase phase) const { return _phase == phase; }
  // Whether the flow may go from `from` to `to` (never to the phase it is in).
  static bool IsLegal(BuildPhase from, BuildPhase to);
  // Moves to `to` when that is legal; otherwise stays, logs the refused move
  // and returns false.
  bool MoveTo(BuildPhase to);

 private:
  BuildPhase _phase = BuildPhase::BuyingPieces;
};
