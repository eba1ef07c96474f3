#pragma once

#include "engine/audio/clip.h"
#include "engine/audio/snapshot.h"
#include "engine/scene/component.h"

namespace resonel::audio {

// Plays clips into a group of the mixer. It falls silent when it is disabled or destroyed.
class Source : public Component {
 public:
  Clip clip;
  Group output;
  float volume = 1;       // also of what is playing already
  bool autoplay = false;  // plays `clip` whenever the source is enabled

  // Starts `clip` in place of whatever the source was playing.
  void Play();
  // Adds a sound to whatever the source is playing. A missing clip is logged as an error.
  void PlayOneShot(const Clip& one_shot);
  // Ends all its sounds with a fade just long enough not to click.
  void Stop();
  // Follows the engine's clock, whether or not anything is listening.
  bool Playing() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace resonel::audio
