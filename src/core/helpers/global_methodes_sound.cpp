/*
 * Joins clips by mixing each down to one channel, resampling it to a common rate and appending it
 * to one buffer.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/helpers/global_methodes.h"
#include "engine/audio/clip.h"

namespace resonel::GlobalMethodes {
namespace {

constexpr int kCombinedRate = 44100;

// Averages the channels of one frame. A frame past the end reads the last one, so AppendMono may
// ask for a neighbour there; the clip must hold at least one frame.
float MonoAt(const audio::Samples& samples, size_t frame) {
  const auto first = samples.values.begin() + std::min(frame, samples.frames() - 1) * samples.channels;
  return std::accumulate(first, first + samples.channels, 0.f) / samples.channels;
}

// Keeps the sound's pitch and length, whatever its rate.
void AppendMono(const audio::Samples& samples, std::vector<float>& combined) {
  const size_t frames = samples.frames() * kCombinedRate / samples.rate;
  for (size_t frame = 0; frame < frames; ++frame) {
    // At 22050 Hz, output frame 1 falls at 0.5, halfway between source frames 0 and 1.
    const double place = static_cast<double>(frame) * samples.rate / kCombinedRate;
    const auto before = static_cast<size_t>(place);
    combined.push_back(Lerp(MonoAt(samples, before), MonoAt(samples, before + 1), place - before));
  }
}

}  // namespace

audio::Clip AudioCombine(std::span<const audio::Clip> clips) {
  audio::Samples combined{.channels = 1, .rate = kCombinedRate};
  for (const audio::Clip& clip : clips) AppendMono(clip.ToSamples(), combined.values);
  return combined.values.empty() ? audio::Clip() : audio::Clip("Combine", std::move(combined));
}

}  // namespace resonel::GlobalMethodes
