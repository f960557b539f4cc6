/*
 * Drives audio sources through whole engine frames and reads the outcome two ways: from the
 * source's own isPlaying and from the events kept by the recorder system. Frames last exactly 1/64
 * s, so a clip length turns into a known frame count and the tests can check the frame before the
 * end and the frame of the end. The last test leaves playback aside and loads clip descriptions
 * from JSON in a temporary content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioRecorder.h"
#include "engine/base/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/CheckedEngine.h"

namespace tb::testing {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  // A power of two adds up without rounding: 32 steps are exactly 0.5 s, so a clip's last frame
  // can be named to the step.
  static constexpr double kDt = 1.0 / 64;
  void Step(int frames = 1) { engine.StepFrames(frames, kDt); }
  // Needs the fixture's engine to be current, since the object is created in its scene. The
  // object's name, Sfx, is what recorded events later carry as their source.
  AudioSource* MakeSource(float clip_length, const std::string& clip_name = "Click") {
    AudioSource* s = SceneObject::Create("Sfx")->AddComponent<AudioSource>();
    s->clip = std::make_shared<AudioClip>(clip_name, clip_length);
    return s;
  }
  AudioRecorder& recorder() { return engine.System<AudioRecorder>(); }

  CheckedEngine engine;
};

// Play is called between frames, so the first step already counts: after 31 steps 0.484 s have
// passed, and the 32nd reaches 0.5 s. In that time the looped 0.25 s clip reaches its length twice
// without an End event.
TEST_F(AudioTest, PlayingEndsWhenTheClipHasPassed) {
  AudioSource* s = MakeSource(0.5f);
  AudioSource* looped = MakeSource(0.25f, "Wheel");
  looped->loop = true;
  s->Play();
  looped->Play();
  EXPECT_TRUE(s->isPlaying());
  Step(31);
  EXPECT_TRUE(s->isPlaying());
  Step();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::End, "Click"), 1);
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::End, "Wheel"), 0);
}

// Starts a source from inside a frame. Clearing the pointer makes this happen once; otherwise the
// clip would be started again in the next Update.
class PlayInUpdate : public Component {
 public:
  AudioSource* source = nullptr;
  void Update() override {
    if (source) source->Play();
    source = nullptr;
  }
};

// Of the first 32 steps 31 count towards the clip, which leaves it 1/64 s short; the 33rd step
// ends it.
TEST_F(AudioTest, TheFrameAClipStartsInDoesNotCount) {
  AudioSource* s = MakeSource(0.5f);
  s->object()->AddComponent<PlayInUpdate>()->source = s;
  Step(32);  // played inside the first frame, whose time had already passed
  EXPECT_TRUE(s->isPlaying());
  Step();
  EXPECT_FALSE(s->isPlaying());
}

// Pitch 2 plays the 1 s clip in 0.5 s, which is 32 steps.
TEST_F(AudioTest, PitchScalesTheLengthAndPausedGamesStillPlay) {
  AudioSource* s = MakeSource(1.0f);
  s->pitch = 2;
  Time::Pause("test");  // sound runs in real time
  s->Play();
  Step(31);
  EXPECT_TRUE(s->isPlaying());
  Step();
  EXPECT_FALSE(s->isPlaying());
  Time::Resume("test");
}

TEST_F(AudioTest, OneShotsCountAsPlayingAndStopEndsThem) {
  AudioSource* s = MakeSource(1.0f);
  s->volume = 0.5f;
  // The one-shot volume multiplies the source's: 0.5 * 0.5 gives the 0.25 checked in the log. The
  // 0.25 s clip ends on step 16.
  s->PlayOneShot(std::make_shared<AudioClip>("Coin", 0.25f), 0.5f);
  Step(15);
  EXPECT_TRUE(s->isPlaying());
  Step();
  EXPECT_FALSE(s->isPlaying());
  s->Play();
  s->PlayOneShot(std::make_shared<AudioClip>("Coin", 5.0f));
  // One Stop ends the main clip and the running one-shot together and logs a single event, so the
  // log holds OneShot, End, Play, OneShot, Stop.
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  const auto& log = recorder().events();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[0].kind, AudioEvent::Kind::OneShot);
  EXPECT_EQ(log[0].clip, "Coin");
  EXPECT_FLOAT_EQ(log[0].volume, 0.25f);
  EXPECT_EQ(log[1].kind, AudioEvent::Kind::End);
  EXPECT_EQ(log[2].kind, AudioEvent::Kind::Play);
  // Sixteen steps had run when Play was called, so the event is stamped 0.25 s.
  EXPECT_DOUBLE_EQ(log[2].time, 16 * kDt);
  EXPECT_EQ(log[4].kind, AudioEvent::Kind::Stop);
  EXPECT_EQ(log[4].source, "Sfx");
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  AudioSource* s = MakeSource(1.0f);
  s->Play();
  s->object()->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::Stop), 1);
  // Captured from here on, so the warning must come from the second Play, which is refused, and
  // not from the deactivation.
  LogCapture log;
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(log.Has(LogLevel::Warning, "inactive"));
}

// A long run's log keeps only the latest events, while the counts cover
// every one: at the window's size nothing is dropped, one more drops the
// oldest.
TEST_F(AudioTest, TheLogKeepsTheLatestEventsAndCountsAll) {
  AudioSource* s = MakeSource(1.0f);
  auto coin = std::make_shared<AudioClip>("Coin", 1.0f);
  // Makes one event fewer than the window holds; the Play that follows fills it exactly. No frame
  // is stepped in this test, so no End events mix in.
  for (std::size_t i = 0; i + 1 < AudioRecorder::kKeptEvents; ++i) s->PlayOneShot(coin);
  s->Play();
  ASSERT_EQ(recorder().events().size(), AudioRecorder::kKeptEvents);
  EXPECT_EQ(recorder().events().front().kind, AudioEvent::Kind::OneShot);
  s->Stop();
  ASSERT_EQ(recorder().events().size(), AudioRecorder::kKeptEvents);
  EXPECT_EQ(recorder().events().front().clip, "Coin");
  // Stop pushed out the oldest one-shot, which moved Play to the last place but one.
  EXPECT_EQ(recorder().events()[AudioRecorder::kKeptEvents - 2].kind, AudioEvent::Kind::Play);
  EXPECT_EQ(recorder().events().back().kind, AudioEvent::Kind::Stop);
  for (int i = 0; i < 3 * static_cast<int>(AudioRecorder::kKeptEvents); ++i) s->PlayOneShot(coin);
  EXPECT_EQ(recorder().events().size(), AudioRecorder::kKeptEvents);
  // The first loop made kKeptEvents - 1 shots and the second 3 * kKeptEvents, together 4 *
  // kKeptEvents - 1.
  const int shots = 4 * static_cast<int>(AudioRecorder::kKeptEvents) - 1;
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::OneShot), shots);
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::OneShot, "Coin"), shots);
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::OneShot, "Click"), 0);
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::Play, "Click"), 1);
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::Stop), 1);
  recorder().Clear();
  EXPECT_TRUE(recorder().events().empty());
  EXPECT_EQ(recorder().Count(AudioEvent::Kind::OneShot), 0);
}

TEST_F(AudioTest, ClipsLoadFromContent) {
  const auto dir = std::filesystem::temp_directory_path() / "tb_audio_clips";
  std::filesystem::create_directories(dir / "Audio");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // cache reads it.
  std::ofstream(dir / "Audio" / "Pop.json") << R"({"length": 0.75})";
  std::ofstream(dir / "Audio" / "Bad.json") << R"({"length": -1})";
  Engine local(EngineConfig{dir});
  std::string error;
  auto pop = local.System<AssetCache<AudioClip>>().Load("Audio/Pop", &error);
  ASSERT_TRUE(pop) << error;
  // The JSON gives just a length; the clip's name comes from the asset path.
  EXPECT_EQ(pop->name, "Pop");
  EXPECT_EQ(pop->length, 0.75f);
  EXPECT_FALSE(local.System<AssetCache<AudioClip>>().Load("Audio/Bad", &error));
  EXPECT_NE(error.find("/length: must be"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tb::testing
