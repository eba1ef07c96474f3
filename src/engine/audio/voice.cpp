/*
 * Renders a clip block by block, from its recipe or its stored samples, and fades out its end. Age
 * is a count of whole blocks that Start sets and AddNextBlock moves on.
 */
#include "engine/audio/voice.h"

namespace resonel::audio {

void Voice::Start(const Clip& clip, double age_seconds) {
  recipe_ = clip.recipe();
  samples_ = clip.samples();
  length_ = clip.length();
  // At least one block, so that Release never divides by zero.
  release_ = std::max<float>(recipe_ ? recipe_->release : 0, kBlockSeconds);
  blocks_ = std::llround(age_seconds / kBlockSeconds);
  if (!recipe_) return;
  resonators_.Start(recipe_->partials, blocks_);
  for (uint32_t seed = 0; NoiseBand & band : bands_) band = NoiseBand(++seed);
}

void Voice::AddNextBlock(Block& out, float from, float to) {
  Block block;
  recipe_ ? RenderRecipe(block) : RenderSamples(block);
  // Taken before the count moves on, and again after it: the fade at the end of this block is the
  // one the next block starts from.
  from *= Release();
  ++blocks_;
  out.Add(block, from, to * Release());
}

void Voice::RenderRecipe(Block& out) {
  resonators_.AddNextBlock(out);
  for (size_t i = 0; i < recipe_->breaths.size(); ++i) bands_[i].AddBlock(recipe_->breaths[i], Age(), out);
}

void Voice::RenderSamples(Block& out) const {
  const auto at = [this](size_t frame, int channel) {
    // Past the end is silence, which also serves frame + 1 at the last frame.
    return frame < samples_->frames() ? samples_->values[frame * samples_->channels + channel] : 0.f;
  };
  // Mono gives min(1, 0) = 0, so both ears read the same channel.
  const int right = std::min(1, samples_->channels - 1);
  const double speed = static_cast<double>(samples_->rate) / kSampleRate;
  for (int i = 0; i < kBlockFrames; ++i) {
    // Worked out afresh from the block count, so no rounding error builds up. At speed 0.5, output
    // frame 3 lies at 1.5, halfway between frames 1 and 2.
    const double position = (blocks_ * kBlockFrames + i) * speed;
    const size_t frame = position;
    const float fraction = position - frame;
    out.left[i] = std::lerp(at(frame, 0), at(frame + 1, 0), fraction);
    out.right[i] = std::lerp(at(frame, right), at(frame + 1, right), fraction);
  }
}

}  // namespace resonel::audio
