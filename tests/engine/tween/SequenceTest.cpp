/*
 * Checks sequences, which place tweens, gaps and callbacks on one timeline and run them as a
 * single tween. Append adds at the end, Join sets a part beside the one before it, and Insert uses
 * a given time. Each test builds its sequence, moves the engine on in frames of 1/64 s, and then
 * reads the target values and the journal that Note fills. The journal keeps the order of
 * callbacks, so it can show both what ran and when.
 */
#include "tests/engine/tween/TweenFixture.h"

namespace tb::testing {
namespace {

using Sequences = TweenTest;

// The timeline is move1 from 0 to 0.5 s, scale from 0 to 0.25 s, a gap up to 0.75 s, the callback
// there, and move2 from 0.75 to 1.25 s. The steps below stop at 0.25, 0.75, 1.0 and 1.25 s.
TEST_F(Sequences, RunsItsPartsInTimeOrder) {
  Transform* t = MakeTransform();
  Sequence::Create()
      .Append(DOLocalMove(t, Vec3(1, 0, 0), 0.5f).SetEase(Ease::Linear).OnComplete(Note("move1")))
      .Join(DOScale(t, 2.0f, 0.25f).OnComplete(Note("scale")))
      .AppendInterval(0.25f)
      .AppendCallback(Note("call"))
      .Append(DOLocalMove(t, Vec3(2, 0, 0), 0.5f).SetEase(Ease::Linear).OnComplete(Note("move2")))
      .OnComplete(Note("sequence"));
  EXPECT_EQ(TweenSystem::Get().RunningCount(), 1);  // the parts run inside the sequence
  Step(16);
  EXPECT_EQ(t->localScale(), Vec3(2));
  EXPECT_EQ(t->localPosition().x, 0.5f);
  Step(32);
  EXPECT_EQ(t->localPosition().x, 1.0f);  // the second move waits for its place
  Step(16);
  // Halfway from 1 to 2. The second move reads its start when its turn comes; a start read at
  // creation would have been 0 and would give 1.0 here.
  EXPECT_EQ(t->localPosition().x, 1.5f);
  Step(16);
  EXPECT_EQ(t->localPosition().x, 2.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"scale", "move1", "call", "move2", "sequence"}));
}

// The parts are given out of time order on purpose: b runs from 0 to 0.25 s although it was
// inserted second, and a runs from 0.5 to 0.75 s.
TEST_F(Sequences, InsertPlacesAtATime) {
  float a = 0, b = 0;
  Sequence::Create()
      .Insert(0.5f, DOTo<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 0.25f))
      .Insert(0, DOTo<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 0.25f))
      .InsertCallback(0.25f, Note("quarter"));
  Step(16);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(Count("quarter"), 1);
  Step(32);
  EXPECT_EQ(a, 1.0f);
}

// One looping case. The child is 32 frames long, so 48 frames is the middle of the second pass and
// 64 is the end of both.
struct SeqLoopCase {
  const char* name;
  LoopType type;
  int frames;
  float expected;
  int child_completions;
};

class SequenceLoops : public TweenTest, public ::testing::WithParamInterface<SeqLoopCase> {};

// On the second pass Restart moves from 0 to 1 again and its child completes a second time. Yoyo
// plays that pass backwards to 0, and the child's callback does not fire again.
TEST_P(SequenceLoops, TwoLoops) {
  const SeqLoopCase& c = GetParam();
  Transform* t = MakeTransform();
  Sequence::Create()
      .Append(DOLocalMove(t, Vec3(1, 0, 0), 0.5f).SetEase(Ease::Linear).OnComplete(Note("child")))
      .SetLoops(2, c.type)
      .OnComplete(Note("sequence"));
  Step(c.frames);
  EXPECT_EQ(t->localPosition().x, c.expected);
  EXPECT_EQ(Count("child"), c.child_completions);
}

INSTANTIATE_TEST_SUITE_P(All, SequenceLoops,
                         ::testing::Values(SeqLoopCase{"RestartMidway", LoopType::Restart, 48, 0.5f, 1},
                                           SeqLoopCase{"RestartEnd", LoopType::Restart, 64, 1.0f, 2},
                                           SeqLoopCase{"YoyoMidway", LoopType::Yoyo, 48, 0.5f, 1},
                                           SeqLoopCase{"YoyoEnd", LoopType::Yoyo, 64, 0.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kill(t) finds the sequence through SetTarget and counts it once, not once more for the move
// inside. That kill is silent, while Kill(true) on the handle runs the completion callback, so the
// journal holds just "other".
TEST_F(Sequences, KilledByItsTargetOrHandle) {
  Transform* t = MakeTransform();
  auto s = Sequence::Create().Append(DOLocalMove(t, Vec3(1, 0, 0), 1)).SetTarget(t).OnComplete(Note("done"));
  auto other = Sequence::Create().AppendInterval(1).OnComplete(Note("other"));
  Step(8);
  EXPECT_EQ(Kill(t), 1);
  EXPECT_FALSE(s.IsActive());
  other.Kill(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"other"}));
}

// Completing an endless sequence plays the rest of one pass and stops. Each callback therefore
// appears once, and parts that had not begun still reach their end values.
TEST_F(Sequences, CompletingPlaysThePartsOutInOrder) {
  Transform* t = MakeTransform();
  auto s = Sequence::Create()
               .Append(DOLocalMove(t, Vec3(1, 0, 0), 1).OnComplete(Note("a")))
               .AppendCallback(Note("b"))
               .Append(DOScale(t, 3.0f, 1).OnComplete(Note("c")))
               .SetLoops(-1);
  Step(4);
  s.Complete();
  EXPECT_EQ(t->localPosition().x, 1.0f);
  EXPECT_EQ(t->localScale(), Vec3(3));
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
}

// Losing one target removes that part without its callback. The sequence keeps its other part and
// still completes.
TEST_F(Sequences, APartWhoseTargetDiesDropsOut) {
  Transform* gone = MakeTransform("gone");
  Transform* kept = MakeTransform("kept");
  Sequence::Create()
      .Append(DOLocalMove(gone, Vec3(1), 0.5f).OnComplete(Note("gone")))
      .Join(DOLocalMove(kept, Vec3(1), 0.5f).OnComplete(Note("kept")))
      .OnComplete(Note("sequence"));
  Step();
  Destroy(gone->object());
  // Together with the first step this makes 41 frames, more than the 32 the parts need.
  Step(40);
  EXPECT_EQ(kept->localPosition(), Vec3(1));
  EXPECT_EQ(journal, (std::vector<std::string>{"kept", "sequence"}));
}

TEST_F(Sequences, AdditionsAfterTheStartAreRefused) {
  LogCapture logs;
  Transform* t = MakeTransform();
  auto s = Sequence::Create().AppendInterval(1);
  // One frame is enough to start the sequence, and from then on it takes no more parts.
  Step();
  auto late = DOLocalMove(t, Vec3(1), 0.25f);
  s.Append(late);
  EXPECT_TRUE(logs.Has(LogLevel::Warning, "already running"));
  // The refused move keeps its own place in the tween system and finishes its 0.25 s in these 16
  // frames.
  Step(16);
  EXPECT_EQ(t->localPosition(), Vec3(1));  // still runs on its own
  s.Append(s);
  auto nested = DOLocalMove(t, Vec3(2), 1);
  auto fresh = Sequence::Create().Append(nested);
  // The move already belongs to fresh, so a second sequence must not take it as well.
  Sequence::Create().Append(nested);
  EXPECT_TRUE(logs.Has(LogLevel::Warning, "not a free running one"));
}

}  // namespace
}  // namespace tb::testing
