/*
 * Mixes the sounding channels into blocks and hands these out in spans of any size. Start fills in
 * a free channel and marks it as ordered; the next block begins its voice, and the channel falls
 * back to Idle once the voice has finished or faded out. The mix passes through the room, the
 * limiter and last the fade for suspension.
 */
#include "engine/audio/renderer.h"

namespace resonel::audio {
namespace {

// Long enough to iron out faders that move once a frame, short enough for a stop to feel immediate.
constexpr float kGlideSeconds = 0.012f;

static_assert(std::atomic<float>::is_always_lock_free);

}  // namespace

float Renderer::Glide::Towards(float target) {
  // About 0.22 for a block of 2.7 ms. The first step from 0 towards 1 brings halfway_ to 0.22 but
  // value_ only to 0.05, which rounds the corner.
  constexpr float kShare = kBlockSeconds / kGlideSeconds;
  halfway_ += kShare * (target - halfway_);
  value_ += kShare * (halfway_ - value_);
  // Without this the curve would only creep up on its target, and the tests for exactly 0 in
  // NextBlock and AddChannel rely on arriving.
  if (std::abs(target - value_) < kInaudible) halfway_ = value_ = target;
  return value_;
}

std::optional<size_t> Renderer::Start(const Clip& clip, double age, float gain) {
  const auto free =
      std::ranges::find_if(channels_, [](auto& it) { return !it.taken && it.stage == Stage::Idle; });
  if (free == channels_.end()) return std::nullopt;
  free->taken = true;
  free->clip = clip;
  free->age = age;
  free->gain = gain;
  free->stopping = false;
  // This comes last, because it hands the fields above over to the rendering thread.
  free->stage = Stage::Ordered;
  return free - channels_.begin();
}

void Renderer::SetGain(size_t channel, float gain) { channels_[channel].gain = gain; }

void Renderer::LetGo(size_t channel) { channels_[channel].taken = false; }

void Renderer::Stop(size_t channel) {
  channels_[channel].stopping = true;
  LetGo(channel);
}

void Renderer::Render(std::span<float> frames) {
  for (size_t i = 0; i + 1 < frames.size(); i += 2) {
    if (frames_used_ == kBlockFrames) {
      block_ = NextBlock();
      frames_used_ = 0;
    }
    frames[i] = block_.left[frames_used_];
    frames[i + 1] = block_.right[frames_used_];
    ++frames_used_;
  }
}

Block Renderer::NextBlock() {
  const float from = presence_.value(), to = presence_.Towards(suspended_ ? 0 : 1);
  Block out;
  // Returning before the voices are touched is what holds every sound in its place.
  if (from == 0 && to == 0) return out;

  Block mix;
  for (Channel& channel : channels_) AddChannel(channel, mix);
  room_.Process(mix);
  limiter_.Process(mix);
  out.Add(mix, from, to);
  return out;
}

void Renderer::AddChannel(Channel& channel, Block& mix) {
  const Stage stage = channel.stage;
  if (stage == Stage::Idle) return;

  const bool stopping = channel.stopping;
  const float target = stopping ? 0.f : channel.gain.load();
  if (stage == Stage::Ordered) {
    channel.voice.Start(channel.clip, channel.age);
    // A sound taken up in its middle has no attack of its own.
    channel.glide = Glide(channel.age > 0 ? 0 : target);
    channel.stage = Stage::Sounding;
  }

  const float from = channel.glide.value(), to = channel.glide.Towards(target);
  channel.voice.AddNextBlock(mix, from, to);
  if (channel.voice.Finished() || (stopping && to == 0)) channel.stage = Stage::Idle;
}

}  // namespace resonel::audio
