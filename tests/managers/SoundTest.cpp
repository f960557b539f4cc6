// The sound manager: pooled one-shot sources, the loop, muting by the
// options archive, and sources freed after their clip's length.
#include "engine/audio/AudioRecorder.h"
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

using Kind = tb::AudioEvent::Kind;

// A hub whose sound manager has its anchor (or not) and a few clips.
std::string HubTemplate(bool anchor) {
  // The clip lengths matter to the tests below, which work out from them when a source is free: 2
  // s, 0.25 s and 1 s. Other effects get no clip, which the last test uses. The reference points
  // at the child object at the end of the template.
  return std::string(R"({"name": "Hub", "components": [
    {"type": "Managers"}, {"type": "ArchiveManager"},
    {"type": "AudioManager", "_soundSouceObject": )") +
         (anchor ? R"({"ref": "Hub/Sources"})" : "null") + R"(,
     "_sfxMoneyObstained": {"name": "Money", "length": 2},
     "_sfxButtonClick": {"name": "Click", "length": 0.25},
     "_sfxLoopWheelSpin": {"name": "Wheel", "length": 1}}],
    "children": [{"name": "Sources"}]})";
}

class SoundTest : public ManagersTest {
 protected:
  // The hub comes from a template here and not from MakeHub, because the anchor and the clips are
  // data of the component. The file has to be written before the engine starts and instantiates
  // it.
  AudioManager* MakeAudio(bool anchor = true) {
    content.Write("Prefabs/Hub", HubTemplate(anchor));
    StartEngine();
    tb::LogCapture quiet;  // the managers this hub leaves out
    engine->Instantiate("Prefabs/Hub");
    hub = Managers::Instance();
    return hub->Audio();
  }
  int ActiveSources(AudioManager* audio) const {
    int n = 0;
    // An active object marks a busy source. The null test comes first, so an empty entry adds 0
    // and is not followed.
    for (const auto& s : audio->poolOneShot()) n += s && s->object()->activeSelf();
    return n;
  }
  tb::AudioRecorder& Recorder() { return engine->System<tb::AudioRecorder>(); }

  Managers* hub = nullptr;
};

TEST_F(SoundTest, StartsWithALoopAndTenOneShotSourcesUnderTheAnchor) {
  AudioManager* audio = MakeAudio();
  EXPECT_EQ(audio->status(), ManagerStatus::Started);
  ASSERT_EQ(audio->poolOneShot().size(), 10u);
  tb::SceneObject* anchor = hub->object()->Find("Sources");
  for (const auto& s : audio->poolOneShot()) {
    EXPECT_EQ(s->object()->parent(), anchor);
    EXPECT_EQ(s->object()->name(), "Sound Effect");
    EXPECT_FALSE(s->object()->activeSelf());
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->minDistance, 7.0f);
  }
  ASSERT_NE(audio->loopWheelSpin(), nullptr);
  EXPECT_EQ(audio->loopWheelSpin()->object()->name(), "LoopSound(WheelSpin)");
  EXPECT_TRUE(audio->loopWheelSpin()->loop);
}

// Ten sources are ready at the start, so the eleventh request finds none free and makes one. 200
// frames of 1/64 s are 3.125 s, past the 2 s clip, so all of them are free again.
TEST_F(SoundTest, ElevenEffectsInOneFrameGrowThePoolByOne) {
  AudioManager* audio = MakeAudio();
  for (int i = 0; i < 11; ++i) audio->PlaySfxMoneyObtained();
  ASSERT_EQ(audio->poolOneShot().size(), 11u);
  EXPECT_EQ(audio->poolOneShot().back()->object()->parent(), hub->object()) << "made under the manager";
  EXPECT_EQ(ActiveSources(audio), 11);
  EXPECT_EQ(Recorder().Count(Kind::Play, "Money"), 11);
  Step(200);
  EXPECT_EQ(audio->poolOneShot().size(), 11u) << "the pool never shrinks";
  EXPECT_EQ(ActiveSources(audio), 0);
}

// At 1/64 s the clip lasts 128 frames: after 127 the source is still busy, and after 129 it is
// free. The second step rate shows that the time is counted in seconds and not in frames.
TEST_F(SoundTest, ASourceIsFreeAgainAfterItsClipsLength) {
  for (double dt : {kFrame64, kFrame60}) {
    SCOPED_TRACE(dt);
    // The old engine must be gone first: StartEngine builds the new one before its assignment
    // releases the old, so two would exist for a moment.
    engine.reset();
    AudioManager* audio = MakeAudio();
    audio->PlaySfxMoneyObtained();  // 2 s
    Step(static_cast<int>(2.0 / dt) - 1, dt);
    EXPECT_EQ(ActiveSources(audio), 1);
    Step(2, dt);
    EXPECT_EQ(ActiveSources(audio), 0);
  }
}

// Each gap is 32 frames, 0.5 s, twice the clip's length. If sources were freed by the paused
// clock, none would come free and the 40 requests would grow the pool to 40.
TEST_F(SoundTest, APauseDoesNotKeepSourcesBusy) {
  AudioManager* audio = MakeAudio();
  tb::Time::Pause("ad");
  for (int i = 0; i < 40; ++i) {
    audio->PlaySfxButtonClick();  // 0.25 s each, one every 0.5 s
    Step(32);
  }
  EXPECT_EQ(audio->poolOneShot().size(), 10u);
  EXPECT_EQ(ActiveSources(audio), 0);
  tb::Time::Resume("ad");
}

// The option is checked when a play is requested, so switching it off does not touch the running
// loop. A stop has to pass even then, or the loop could not be ended while sound is off.
TEST_F(SoundTest, SoundOffDropsEveryRequestButNeverAStop) {
  AudioManager* audio = MakeAudio();
  audio->PlayLoopSfxWheelSpin();
  hub->Archive()->Option().SetSfx(false);
  audio->PlaySfxMoneyObtained();
  audio->PlaySfxButtonClick();
  EXPECT_EQ(ActiveSources(audio), 0);
  EXPECT_EQ(Recorder().Count(Kind::Play, "Money"), 0);
  Step(3);
  EXPECT_TRUE(audio->loopWheelSpin()->isPlaying()) << "a loop already playing keeps playing";
  audio->StopLoopSfxWheelSpin();
  EXPECT_FALSE(audio->loopWheelSpin()->isPlaying());
  audio->PlayLoopSfxWheelSpin();
  EXPECT_FALSE(audio->loopWheelSpin()->isPlaying());
  hub->Archive()->Option().SetSfx(true);  // read at each request
  audio->PlaySfxButtonClick();
  EXPECT_EQ(ActiveSources(audio), 1);
}

// A play while the loop runs and a stop while it is silent do nothing, so the recorder holds one
// event of each. 100 frames are about 1.56 s, longer than the 1 s clip, which shows that it really
// loops.
TEST_F(SoundTest, TheLoopPlaysOnceAndStopsOnce) {
  AudioManager* audio = MakeAudio();
  audio->PlayLoopSfxWheelSpin();
  audio->PlayLoopSfxWheelSpin();
  EXPECT_EQ(Recorder().Count(Kind::Play, "Wheel"), 1);
  Step(100);
  EXPECT_TRUE(audio->loopWheelSpin()->isPlaying());
  audio->StopLoopSfxAll();
  audio->StopLoopSfxWheelSpin();
  audio->StopLoopSfxAll();
  EXPECT_EQ(Recorder().Count(Kind::Stop, "Wheel"), 1);
  audio->PlayLoopSfxWheelSpin();
  EXPECT_TRUE(audio->loopWheelSpin()->isPlaying()) << "playable again after a stop";
}

// Without an anchor the manager stays at Shutdown and makes no sources, so the loop calls must
// cope with a loop that does not exist. A one-shot still works, because a missing source is made
// on request under the manager's own object.
TEST_F(SoundTest, WithoutAnAnchorOnlyOneShotsPlay) {
  AudioManager* audio = MakeAudio(false);
  EXPECT_EQ(audio->status(), ManagerStatus::Shutdown);
  EXPECT_TRUE(audio->poolOneShot().empty());
  audio->PlayLoopSfxWheelSpin();
  audio->StopLoopSfxAll();
  audio->PlaySfxButtonClick();
  ASSERT_EQ(audio->poolOneShot().size(), 1u);
  EXPECT_EQ(audio->poolOneShot()[0]->object()->parent(), hub->object());
  audio->PlaySfxWrong();  // no clip assigned: dropped
  EXPECT_EQ(audio->poolOneShot().size(), 1u);
}

}  // namespace
}  // namespace managerstest
