/*
 * Plays a ten-minute tone through a real speaker and judges it by the raw samples that SDL's disk
 * driver writes to a file. The two SDL environment variables decide which device is found, so a
 * test sets them, starts the tone and then runs frames until the log or the end of the capture
 * shows the effect. The effects are waited for because the speaker looks for its device on a
 * thread of its own.
 */
#include "engine/audio/speaker.h"

#include <cstdlib>
#include <fstream>

#include "engine/audio/recipe.h"
#include "engine/audio/source.h"
#include "support/engine_test.h"
#include "support/real_time_wait.h"
#include "support/sound_meter.h"
#include "support/temporary_folder.h"

namespace resonel::audio {
namespace {

class SpeakerTest : public EngineTest {
 protected:
  ~SpeakerTest() override {
    // The speaker's thread may still be looking for a device: the variable stays, with the tests' own value.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    unsetenv("SDL_DISKAUDIOFILE");
  }

  // Both variables are set before the speaker exists, since its thread may look for a device as
  // soon as it runs.
  void PlayToneThrough(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, /*overwrite=*/1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), /*overwrite=*/1);
    engine.Provide(std::make_shared<Speaker>());
    source.PlayOneShot(tone);
  }

  std::vector<float> Captured() const {
    std::error_code missing;
    const uintmax_t bytes = std::filesystem::file_size(capture, missing);
    // A capture that does not exist yet counts as empty; without the check, the error value of
    // file_size would be taken for a huge size. The division drops a sample that is only partly
    // written.
    std::vector<float> frames(missing ? 0 : bytes / sizeof(float));
    std::ifstream(capture, std::ios::binary)
        .read(reinterpret_cast<char*>(frames.data()), frames.size() * sizeof(float));
    return frames;
  }

  bool CaptureEndsWith(const std::function<bool(const SoundMeter&)>& sound) const {
    // Only the last 4800 samples are judged, because the file also keeps what came before: after a
    // pause its loud beginning is still there.
    constexpr size_t kStretch = 4800;
    return RunFramesUntil([&] {
      const std::vector<float> frames = Captured();
      return frames.size() >= kStretch && sound(SoundMeter(std::span(frames).last(kStretch)));
    });
  }

  const Clip tone{"Tone", Recipe{.length = 600, .partials = {{.gain = 0.2f, .decay = 1000}}}};
  // Must stay above the capture, whose first path is built from it.
  TemporaryFolder folder;
  std::filesystem::path capture = folder.path() / "sound.raw";
  Source& source = NewObject().Add<Source>();
};

TEST_F(SpeakerTest, PlaysTheMixAndIsSilentInTheBackground) {
  const auto loud = [](const SoundMeter& it) { return it.Rms() > -22; };
  PlayToneThrough("disk");
  ASSERT_TRUE(CaptureEndsWith(loud));
  engine.SetPaused(true);
  ASSERT_TRUE(CaptureEndsWith([](const SoundMeter& it) { return it.Peak() < -200; }));
  engine.SetPaused(false);
  ASSERT_TRUE(CaptureEndsWith(loud));
}

TEST_F(SpeakerTest, WithoutADeviceItWarnsOnceAndClipsStillTakeTheirTime) {
  PlayToneThrough("none");
  ASSERT_TRUE(RunFramesUntil([&] { return log.Count("no audio device") > 0; }));
  // The tone lasts 600 seconds, so it still plays after 599 and is over after 601, although no
  // device takes its samples.
  Wait(599);
  EXPECT_TRUE(source.Playing());
  Wait(2);
  EXPECT_FALSE(source.Playing());
  EXPECT_EQ(log.Count("no audio device"), 1);
}

TEST_F(SpeakerTest, ALostDeviceIsSaidAndOpenedAgain) {
  // Writing to this file fails, and SDL takes the device for lost, as when its sound server ends.
  capture = "/dev/full";
  PlayToneThrough("disk");
  ASSERT_TRUE(RunFramesUntil([&] { return log.Count("audio device is lost") > 0; }));
  // The good path is set only once the loss is logged, so the first device is certain to have met
  // the failing file.
  capture = folder.path() / "sound.raw";
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), /*overwrite=*/1);
  ASSERT_TRUE(RunFramesUntil([&] { return log.Count("An audio device is open") > 0; }));
  source.PlayOneShot(tone);
  ASSERT_TRUE(CaptureEndsWith([](const SoundMeter& it) { return it.Rms() > -22; }));
}

TEST_F(SpeakerTest, ADeviceThatAppearsLaterIsHeardAndSaidOnce) {
  PlayToneThrough("none");
  ASSERT_TRUE(RunFramesUntil([&] { return log.Count("no audio device") > 0; }));
  // As a sound server that starts after the app; SDL reads the driver anew at each try.
  setenv("SDL_AUDIODRIVER", "disk", /*overwrite=*/1);
  ASSERT_TRUE(RunFramesUntil([&] { return log.Count("An audio device is open") > 0; }));
  source.PlayOneShot(tone);
  ASSERT_TRUE(CaptureEndsWith([](const SoundMeter& it) { return it.Rms() > -22; }));
  EXPECT_EQ(log.Count("no audio device"), 1);
  EXPECT_EQ(log.Count("An audio device is open"), 1);
}

}  // namespace
}  // namespace resonel::audio
