/*
 * Keeps running sums and peaks over interleaved samples, so a recording can be added in pieces of
 * any length; the getters turn them into decibels or seconds at any point after the first sample.
 */
#include "support/sound_meter.h"

#include <complex>
#include <utility>

#include "engine/audio/block.h"

namespace resonel {
namespace {

constexpr double kWindowSeconds = 0.1;
// In samples of both channels: 2 * 0.1 * 48000 = 9600.
constexpr size_t kWindowSamples = 2 * kWindowSeconds * audio::kSampleRate;

// The floor turns digital silence into -240 dB instead of minus infinity.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-12)); }

}  // namespace

void SoundMeter::Add(std::span<const float> frames) {
  for (const double sample : frames) {
    sum_ += sample;
    energy_ += sample * sample;
    window_energy_ += sample * sample;
    peak_ = std::max(peak_, std::abs(sample));
    const double click = ClickFilter(samples_ % 2, sample);
    // The edge of the recording is no click.
    if (samples_ >= 2 * kClickFilterOrder) click_ = std::max(click_, std::abs(click));

    // A window ends here and its energy starts again from 0. An unfinished last window does not
    // count towards silence.
    if (++samples_ % kWindowSamples != 0) continue;
    const bool silent = Decibels(std::sqrt(std::exchange(window_energy_, 0) / kWindowSamples)) < kSilence;
    silent_windows_ = silent ? silent_windows_ + 1 : 0;
    most_silent_windows_ = std::max(most_silent_windows_, silent_windows_);
  }
}

// Halved differences, one of another: it passes 24 kHz whole, and takes 48 dB off 8 kHz.
double SoundMeter::ClickFilter(int channel, double sample) {
  // Each stage remembers its own last input across calls. After eight stages a step of height h
  // peaks at 35h/256, the largest binomial of 7 over 2^8.
  for (double& last : differences_[channel]) {
    const double difference = (sample - last) / 2;
    last = sample;
    sample = difference;
  }
  return sample;
}

double SoundMeter::Peak() const { return Decibels(peak_); }

double SoundMeter::Rms() const { return Decibels(std::sqrt(energy_ / samples_)); }

double SoundMeter::Click() const { return Decibels(click_); }

double SoundMeter::LongestSilence() const { return most_silent_windows_ * kWindowSeconds; }

// Correlates the left samples with a turning phasor. A sine of amplitude a sums to about a * count
// / 2, hence the factor 2; it is exact over whole periods.
double AmplitudeAt(std::span<const float> frames, double frequency) {
  const size_t count = frames.size() / 2;
  const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * frequency / audio::kSampleRate);
  std::complex<double> sum, phasor = 1;
  for (size_t i = 0; i < count; ++i, phasor *= turn) sum += phasor * double{frames[2 * i]};
  return 2 * std::abs(sum) / count;
}

}  // namespace resonel
