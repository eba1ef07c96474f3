#pragma once

#include <string>

#include "engine/audio/clip.h"

namespace resonel::content {

// Something passing through the air.
struct Passing {
  float gain;
  float rise, fall;  // seconds
  float pitch;       // hertz, at the top of the swell
  float sweep;       // how far it travels from one side to the other; negative is to the left
};

audio::Clip Whoosh(std::string name, const Passing& passing);

}  // namespace resonel::content
