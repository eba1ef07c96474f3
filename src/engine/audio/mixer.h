#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/snapshot.h"
#include "engine/scene/engine.h"

namespace resonel::audio {

class Renderer;
class Source;

// Knows what is playing since when, and where the faders stand. It computes no sound itself: whoever wants to
// hear it takes a Renderer, and until then a playing clip costs one entry in a list.
class Mixer final : public System {
 public:
  // The one exposed parameter: the level of the whole mix, in decibels.
  static constexpr std::string_view kMasterVolume = "MasterVolume";

  struct Sound {
    Ref<const Source> source;
    Clip clip;
    Group group;
    double started = 0;
    std::optional<size_t> channel;  // of the renderer
  };

  // Moves every fader from where it stands now.
  void TransitionTo(const Snapshot& snapshot, float seconds);
  // The group's fader as a factor.
  float Gain(Group group) const;

  // Both throw std::invalid_argument for an unknown name.
  float Parameter(std::string_view name) const;
  void SetParameter(std::string_view name, float value);

  // What is playing, oldest first.
  const std::vector<Sound>& sounds() const { return sounds_; }

  // A renderer that takes up every sound at its present age, and is kept current for as long as the caller
  // holds it. It replaces an earlier one.
  std::shared_ptr<Renderer> Listen();

  void OnInput() override;
  void OnLayout() override;
  void OnAppPause(bool paused) override;

 private:
  friend class Source;

  void Play(const Source& source, const Clip& clip);
  void Stop(const Source& source);
  bool Playing(const Source& source) const;

  void Start(Sound& sound, Renderer& renderer) const;
  float GainOf(const Sound& sound) const;
  float FaderPosition(size_t group) const;

  using Faders = std::array<float, Group::kCount>;

  double now_ = 0;  // stands still in the background, as the sound does
  std::vector<Sound> sounds_;
  Faders from_ = PositionsOf({}), to_ = from_;
  double transition_start_ = 0;
  float transition_length_ = 0;
  float master_decibels_ = 0;
  std::weak_ptr<Renderer> renderer_;

  static Faders PositionsOf(const Snapshot& snapshot);
};

}  // namespace resonel::audio
