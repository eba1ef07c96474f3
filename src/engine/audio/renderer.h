#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <span>

#include "engine/audio/clip.h"
#include "engine/audio/limiter.h"
#include "engine/audio/room.h"
#include "engine/audio/voice.h"

namespace resonel::audio {

// Turns what the Mixer says is playing into samples. One thread gives the orders and one, the same or
// another, renders; they meet in atomics alone, and rendering never locks, allocates or frees.
class Renderer {
 public:
  static constexpr size_t kChannels = 64;

  explicit Renderer(bool suspended = false) : suspended_(suspended), presence_(suspended ? 0 : 1) {}

  // ---- For the thread that gives the orders

  // Starts the clip `age` seconds in. Gives its channel, which stays taken until it is let go or stopped, or
  // nothing when all are taken.
  std::optional<size_t> Start(const Clip& clip, double age, float gain);
  void SetGain(size_t channel, float gain);
  // The sound rings to its end.
  void LetGo(size_t channel);
  void Stop(size_t channel);
  // A suspended renderer fades out, and then holds every sound where it is.
  void SetSuspended(bool suspended) { suspended_ = suspended; }

  // ---- For the thread that renders

  // Fills frames of a left and a right sample, at kSampleRate.
  void Render(std::span<float> frames);

 private:
  // Follows a target in a curve without corners: two one-pole low-passes in a row.
  class Glide {
   public:
    explicit Glide(float start = 0) : halfway_(start), value_(start) {}

    float value() const { return value_; }
    float Towards(float target);

   private:
    float halfway_, value_;
  };

  enum class Stage { Idle, Ordered, Sounding };

  struct Channel {
    // The ordering thread's, which changes the order only while the stage is Idle.
    bool taken = false;
    Clip clip;
    double age = 0;

    std::atomic<Stage> stage = Stage::Idle;
    std::atomic<float> gain = 0;
    std::atomic<bool> stopping = false;

    // The rendering thread's.
    Voice voice;
    Glide glide;
  };

  Block NextBlock();
  static void AddChannel(Channel& channel, Block& mix);

  std::array<Channel, kChannels> channels_;
  std::atomic<bool> suspended_;

  Room room_;
  Limiter limiter_;
  Glide presence_;
  Block block_;
  int frames_used_ = kBlockFrames;
};

}  // namespace resonel::audio
