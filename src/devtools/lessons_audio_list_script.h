#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace resonel {

// Holds clips for others to find.
class LessonsAudioListScript final : public Component {
 public:
  std::vector<audio::Clip> audioClipsArray;
};

}  // namespace resonel
