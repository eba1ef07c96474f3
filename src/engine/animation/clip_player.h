#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace resonel::animation {

// Moves properties of an object evenly from one value to another.
struct MotionClip {
  struct Curve {
    float start = 0, end = 0;
  };

  float seconds = 1;
  // By property: "localPosition.x", "localPosition.y" or "localPosition.z".
  std::map<std::string, Curve> curves;
};

// Keeps clips by name, and plays one at a time on its object.
class ClipPlayer : public Component {
 public:
  // In place of one with that name. Throws std::invalid_argument for a property that cannot be moved.
  void AddClip(const std::string& name, MotionClip clip, float speed = 1);
  // Stops it, if it is playing.
  void RemoveClip(const std::string& name);

  // From its start. Throws std::out_of_range for an unknown name.
  void Play(const std::string& name);
  bool Playing(const std::string& name) const { return playing_ == name; }
  // Puts the object where the playing clip has it now.
  void Sample() const;

 protected:
  void OnFrame() override;

 private:
  struct Entry {
    MotionClip clip;
    float speed;
  };

  std::map<std::string, Entry> clips_;
  std::optional<std::string> playing_;
  float time_ = 0;
};

}  // namespace resonel::animation
