/*
 * Picks the label's text by the home page last chosen, and fills the format string that belongs to
 * it. Sleep and virtue take their texts from the game state, while chakras are put together from
 * the entries that are on. When the sleep or virtue data is not found, an error is logged and the
 * label keeps its old text.
 */
#include "sessions/home/title_text.h"

#include <cctype>

#include "core/state/game_state.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"

namespace resonel {
namespace {

using GlobalEnums::eChakraNames;
using GlobalEnums::eSoundSessionType;

std::string ToUpper(std::string text) {
  // The cast matters: toupper is undefined for a negative char, which a byte above 127 can be.
  for (char& letter : text) letter = std::toupper(static_cast<unsigned char>(letter));
  return text;
}

// From the crown down, as they lie in the body.
std::vector<eChakraNames> ChakrasThatAreOn() {
  const auto& chakras = GameState::Instance->Chakras;
  std::vector<eChakraNames> on;
  // The test comes before the decrement, so with seven entries i runs from 6 down to 0 and the
  // unsigned index is never used after it wraps.
  for (size_t i = chakras.size(); i-- > 0;) {
    if (chakras[i] == 1) on.push_back(static_cast<eChakraNames>(i));
  }
  return on;
}

}  // namespace

void TitleText::ReplaceText() {
  // The page index doubles as the session type, so the order of the home pages and the values of
  // this enum must agree.
  switch (static_cast<eSoundSessionType>(GameState::Instance->SceneHomeScrollIndex)) {
    case eSoundSessionType::sleep:
      return ShowSleep();
    case eSoundSessionType::virtue:
      return ShowVirtue();
    case eSoundSessionType::chakra:
      return Show(_format, ChakraTitle());
    default:
      return Show(_format, "");
  }
}

void TitleText::Show(const std::string& format, const std::string& title, const std::string& subtitle) {
  object().Get<ui::Label>()->SetText(fmt::format(fmt::runtime(format), title, subtitle));
}

void TitleText::ShowSleep() {
  const auto& sleep = GameState::Instance->SleepData;
  if (sleep.Title.empty())
    return Log::Error("sleepItemData == null. Can not read from GameState.Instance.sleepData.");
  Show(_sleepFormat, ToUpper(sleep.Title), sleep.ZenTitle);
}

void TitleText::ShowVirtue() {
  const GameState& state = *GameState::Instance;
  const int selected = state.SelectedVirtueIndex();
  // An index that matches no virtue, such as a negative one for no choice, ends in the error
  // below.
  const auto virtue = std::ranges::find(state.VirtuesDataList, static_cast<GlobalEnums::eVirtues>(selected),
                                        &VirtueItemData::EnumVirtue);
  if (virtue == state.VirtuesDataList.end()) {
    return Log::Error(
        "virtuedata == null. Can not read from GameState.Instance.VirtuesDataList. "
        "Check GameState.Instance.SelectedVirtueIndex: {}",
        selected);
  }
  Show(_alternativeFormat, ToUpper(virtue->Title), virtue->ZenTitle);
}

std::string TitleText::ChakraTitle() const {
  const std::vector<eChakraNames> on = ChakrasThatAreOn();
  switch (on.size()) {
    case 1:
      return fmt::format("{}\n<size=80%>{} chakra", ToUpper(EnumName(on[0])), GetEnumDescription(on[0]));
    case 5:
      return "FIVE CHAKRAS SELECTION";
    case 6:
      return "SIX CHAKRAS SELECTION";
    case 7:
      return "All SEVEN CHAKRAS";
  }
  // Reached with two to four chakras, one line each, and with none, which gives an empty title.
  std::string lines;
  for (const eChakraNames chakra : on) {
    if (!lines.empty()) lines += '\n';
    lines += fmt::format(fmt::runtime(_formatChakraLine), ToUpper(EnumName(chakra)),
                         " - " + GetEnumDescription(chakra));
  }
  return lines;
}

}  // namespace resonel
