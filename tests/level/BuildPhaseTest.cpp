// The build level's phases: every move of the table, the legal ones taken,
// the illegal ones refused with one error naming both phases.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "level/BuildPhase.h"

namespace {

using P = BuildPhase;

// A tracker brought to `phase` through legal moves only.
BuildPhaseTracker At(P phase) {
  // A new tracker stands at BuyingPieces, so asking for that phase makes no move at all.
  BuildPhaseTracker tracker;
  if (phase == P::FinishingFigure) tracker.MoveTo(P::FinishingFigure);
  // InstallingCopies is reached in two moves, through CollectingPieces, although the table also
  // allows going there straight from BuyingPieces.
  if (phase == P::CollectingPieces || phase == P::InstallingCopies) tracker.MoveTo(P::CollectingPieces);
  if (phase == P::InstallingCopies) tracker.MoveTo(P::InstallingCopies);
  return tracker;
}

struct Move {
  P from;
  P to;
  bool legal;
};

class BuildPhaseMoveTest : public ::testing::TestWithParam<Move> {};

TEST_P(BuildPhaseMoveTest, ALegalMoveIsTakenAnIllegalOneRefusedAndLogged) {
  const Move move = GetParam();
  BuildPhaseTracker tracker = At(move.from);
  // At() ignores the results of its moves, so the starting phase is confirmed before the move
  // under test is judged.
  ASSERT_EQ(tracker.Current(), move.from);
  // Opened after At(), so nothing logged while getting to the starting phase is counted.
  tb::LogCapture log;
  EXPECT_EQ(BuildPhaseTracker::IsLegal(move.from, move.to), move.legal);
  EXPECT_EQ(tracker.MoveTo(move.to), move.legal);
  // A refused move leaves the phase as it was.
  EXPECT_EQ(tracker.Current(), move.legal ? move.to : move.from);
  if (move.legal) {
    EXPECT_TRUE(log.Entries().empty());
  } else {
    // Must stop the test on failure, because the message further down reads the first log entry
    // and needs one to exist.
    ASSERT_EQ(log.Count(tb::LogLevel::Error), 1);
    const std::string refused = "refused to move from " + std::string(tb::EnumToName(move.from)) + " to " +
                                std::string(tb::EnumToName(move.to));
    EXPECT_TRUE(log.Has(tb::LogLevel::Error, refused)) << log.Entries().front().text;
  }
}

// Four phases give 16 pairs, six of them legal. Staying in a phase is refused, FinishingFigure has
// no way out, and it can be entered from BuyingPieces alone, so an installed last step has to pass
// through buying.
INSTANTIATE_TEST_SUITE_P(
    EveryMove, BuildPhaseMoveTest,
    ::testing::Values(
        Move{P::BuyingPieces, P::BuyingPieces, false}, Move{P::BuyingPieces, P::CollectingPieces, true},
        Move{P::BuyingPieces, P::InstallingCopies, true}, Move{P::BuyingPieces, P::FinishingFigure, true},
        Move{P::CollectingPieces, P::BuyingPieces, true}, Move{P::CollectingPieces, P::CollectingPieces, false},
        Move{P::CollectingPieces, P::InstallingCopies, true}, Move{P::CollectingPieces, P::FinishingFigure, false},
        Move{P::InstallingCopies, P::BuyingPieces, true}, Move{P::InstallingCopies, P::CollectingPieces, false},
        Move{P::InstallingCopies, P::InstallingCopies, false}, Move{P::InstallingCopies, P::FinishingFigure, false},
        Move{P::FinishingFigure, P::BuyingPieces, false}, Move{P::FinishingFigure, P::CollectingPieces, false},
        Move{P::FinishingFigure, P::InstallingCopies, false}, Move{P::FinishingFigure, P::FinishingFigure, false}),
    [](const ::testing::TestParamInfo<Move>& info) {
      // Builds names such as BuyingPiecesToCollectingPieces. GoogleTest needs them unique within
      // the suite and free of spaces and punctuation.
      return std::string(tb::EnumToName(info.param.from)) + "To" + std::string(tb::EnumToName(info.param.to));
    });

// The names are part of the refusal message, and BuildTaskTest compares them with the phase in the
// screen dump, so renaming a phase changes both.
TEST(BuildPhaseTest, EveryPhaseHasItsName) {
  EXPECT_EQ(tb::EnumToName(P::BuyingPieces), "BuyingPieces");
  EXPECT_EQ(tb::EnumToName(P::CollectingPieces), "CollectingPieces");
  EXPECT_EQ(tb::EnumToName(P::InstallingCopies), "InstallingCopies");
  EXPECT_EQ(tb::EnumToName(P::FinishingFigure), "FinishingFigure");
  EXPECT_EQ(BuildPhaseTracker().Current(), P::BuyingPieces);  // a level starts buying
}

}  // namespace
