#pragma once

#include <string>

#include "engine/scene/component.h"

namespace resonel {

// Names the chosen session in the label on its object.
class TitleText final : public Component {
 public:
  // Rich texts with the title as {0} and the subtitle as {1}: for chakras, for a virtue, and for deep sleep.
  std::string _format, _alternativeFormat, _sleepFormat;
  // One of several chakras, with its name as {0} and its place in the body as {1}.
  std::string _formatChakraLine;

  void ReplaceText();

 private:
  void OnFirstFrame() override { ReplaceText(); }

  void Show(const std::string& format, const std::string& title, const std::string& subtitle = {});
  void ShowSleep();
  void ShowVirtue();
  std::string ChakraTitle() const;
};

}  // namespace resonel
