/*
 * Lets a test hear the mixer's output while the app runs. Listen renders one frame's worth of
 * samples, hands them to the callback and then runs that frame, over and over; Record builds on it
 * to write a 16-bit stereo WAV file.
 */
#include <array>
#include <bit>
#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/audio/renderer.h"
#include "support/driver.h"

namespace resonel {
namespace {

constexpr int kChannels = 2;
// Counts both channels: a rate of 48000 would give 1600, or 800 for each channel.
constexpr size_t kSamplesPerFrame = kChannels * audio::kSampleRate / 60;

// What follows the "RIFF" tag, which Record writes by itself.
struct WavHeader {
  uint32_t data_bytes_and_header;
  char format_tag[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  uint32_t format_bytes = 16;
  uint16_t encoding = 1;  // integers
  uint16_t channels = kChannels;
  uint32_t rate = audio::kSampleRate;
  uint32_t bytes_per_second = audio::kSampleRate * kChannels * sizeof(int16_t);
  uint16_t bytes_per_frame = kChannels * sizeof(int16_t);
  uint16_t bits = 16;
  char data_tag[4] = {'d', 'a', 't', 'a'};
  uint32_t data_bytes;
};
// The struct goes to the file as it lies in memory, so it may have no padding and needs the byte
// order of WAV.
static_assert(sizeof(WavHeader) == 40 && std::endian::native == std::endian::little);

}  // namespace

void Driver::Listen(double seconds, const std::function<void(std::span<const float>)>& hear) {
  // The same ear goes on only if no frame has run since the last call; otherwise a new one starts
  // from now.
  if (!ear_ || last_frame_heard_ != Time::Frame()) ear_ = engine_.Use<audio::Mixer>().Listen();
  std::array<float, kSamplesPerFrame> samples;
  for (int frames_left = FramesIn(seconds); frames_left > 0; --frames_left) {
    // The time up to a frame passes before the frame runs.
    ear_->Render(samples);
    hear(samples);
    Frames(1);
  }
  last_frame_heard_ = Time::Frame();
}

void Driver::Record(const std::filesystem::path& file, double seconds) {
  const uint64_t bytes = FramesIn(seconds) * kSamplesPerFrame * sizeof(int16_t);
  // Checked before the file is opened, so a refusal leaves an existing file untouched.
  if (bytes + sizeof(WavHeader) > UINT32_MAX) throw DriverError("A WAV file cannot hold that much.");
  std::ofstream wav(file, std::ios::binary);
  if (!wav) throw DriverError("Cannot write " + file.string() + ".");

  // This size leaves out the tag and its own 4 bytes: 1000 bytes of samples give 1036.
  const WavHeader header{.data_bytes_and_header = static_cast<uint32_t>(bytes + sizeof(WavHeader) - 4),
                         .data_bytes = static_cast<uint32_t>(bytes)};
  wav.write("RIFF", 4).write(reinterpret_cast<const char*>(&header), sizeof header);
  Listen(seconds, [&](std::span<const float> samples) {
    std::array<int16_t, kSamplesPerFrame> integers;
    std::ranges::transform(samples, integers.begin(), [](float it) { return std::lrint(it * INT16_MAX); });
    wav.write(reinterpret_cast<const char*>(integers.data()), sizeof integers);
  });
  // A failed write leaves the stream in a failed state, so this one check covers them all.
  if (!wav.flush()) throw DriverError("Cannot write " + file.string() + ".");
}

}  // namespace resonel
