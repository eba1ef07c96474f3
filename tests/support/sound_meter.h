#pragma once

#include <span>

namespace resonel {

// Measures stereo sound at 48 kHz, piece by piece. Levels are in decibels below full scale.
class SoundMeter {
 public:
  // Sound whose RMS level stays below this is silence.
  static constexpr float kSilence = -55;

  SoundMeter() = default;
  explicit SoundMeter(std::span<const float> frames) { Add(frames); }

  void Add(std::span<const float> frames);

  double Peak() const;
  double Rms() const;
  double Offset() const { return sum_ / samples_; }
  // The peak of what lies far above any bowl's modes. Only a jump or a corner in the wave reaches up there: a
  // step of height h reads as about h/7.
  double Click() const;
  double LongestSilence() const;  // seconds

 private:
  static constexpr int kClickFilterOrder = 8;

  double ClickFilter(int channel, double sample);

  size_t samples_ = 0;
  double sum_ = 0, energy_ = 0, peak_ = 0, click_ = 0;
  double differences_[2][kClickFilterOrder] = {};
  double window_energy_ = 0;
  int silent_windows_ = 0, most_silent_windows_ = 0;
};

// The amplitude of one frequency in the left channel.
double AmplitudeAt(std::span<const float> frames, double frequency);

}  // namespace resonel
