#pragma once

#include <string>
#include <vector>

#include "core/helpers/global_enums.h"
#include "engine/audio/clip.h"
#include "engine/render/sprite.h"

namespace resonel {

// How the home scene presents a session. The experiment decides which of the two subtitles is shown.
struct SessionItemData {
  std::string Title;
  std::string Description;
  render::Sprite Icon;
  std::string ZenTitle;  // a koan
  std::string StandardTitle;
};

struct VirtueItemData : SessionItemData {
  GlobalEnums::eVirtues EnumVirtue = GlobalEnums::eVirtues::Health;
  std::vector<int> ChakraCombination;  // numbers of eChakraNames

  GlobalEnums::eVirtues Id() const { return EnumVirtue; }
};

struct SleepItemData : SessionItemData {
  std::vector<audio::Clip> audioArray;
};

}  // namespace resonel
