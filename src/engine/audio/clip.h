#pragma once

#include <memory>
#include <string>
#include <vector>

namespace resonel::audio {

struct Recipe;

// A recorded sound.
struct Samples {
  std::vector<float> values;  // from -1 to 1, the channels of a frame side by side
  int channels = 1;
  int rate = 44100;

  size_t frames() const { return values.size() / channels; }
};

// A sound of known length: a recipe that is rendered as it plays, or plain samples. Copies share the sound
// and compare equal. A default-constructed clip stands for none, and is empty in every respect.
class Clip {
 public:
  Clip() = default;
  // Both throw std::invalid_argument for a sound that cannot be played.
  Clip(std::string name, Recipe recipe);
  Clip(std::string name, Samples samples);

  explicit operator bool() const { return sound_ != nullptr; }
  bool operator==(const Clip&) const = default;

  std::string name() const;
  float length() const;  // seconds

  // Null for the other kind of clip.
  const Recipe* recipe() const;
  const Samples* samples() const;

  // A copy of the samples. A recipe is rendered for it, in stereo at the mixer's rate.
  Samples ToSamples() const;

 private:
  struct Sound;
  std::shared_ptr<const Sound> sound_;
};

}  // namespace resonel::audio
