#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/enum_names.h"

namespace resonel::GlobalEnums {

// Every member but Quit is also the name of its scene.
enum class eScreenType {
  Quit,
  SceneHome,
  SceneMeditation,
  SceneWelcome,
  SceneMenu_test_native,
  SceneSplashscreen,
};

enum class eSoundSessionType { sleep, virtue, chakra, nature };

// Also the index into GameState::Chakras.
enum class eChakraNames { Muladhara, Svadhisthana, Manipura, Anahata, Vishuddha, Ajna, Sahasrara };

// From Health to Divinity also the index into GameState::Virtues.
enum class eVirtues {
  None = -1,
  Health,
  Wealth,
  Eroticism,
  Courage,
  Bliss,
  Authenticity,
  Dignity,
  Creativity,
  Charisma,
  Tantric,
  Wisdom,
  Divinity,
  Sleep,
};

// An entry of GameState::Chakras or GameState::Virtues: not selected, or selected.
enum class eChakraState { Unlocked, Activated };

enum class eColorNames {
  semiTransparent = -1,
  transparent,
  gray,
  white,
  green,
  blue,
  yellow,
  red,
  orange,
  black = 9,
  magenta,
};

enum class ePoint { TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class eAspectRatio {
  unknown = -2,
  _none,
  _4to3,
  _14to10,
  _iPad11Inch,
  _3to2,
  _19to12,
  _16to10,
  _5to3,
  _15point4to9,
  _16to9,
  _Pixel3Xl,
  _18to9,
  _18point5to9,
  _18point7to9,
  _UMIDIGI,
  iPhoneX,
};

// The label a player sees; the member's name where it has no other.
std::string GetEnumDescription(eSoundSessionType value);
std::string GetEnumDescription(eChakraNames value);
std::string GetEnumDescription(eVirtues value);
std::string GetEnumDescription(NamedEnum auto value) { return EnumName(value); }

// The member with this name or number. Throws std::invalid_argument for any other text.
template <NamedEnum E>
E ToEnum(std::string_view text, LetterCase letters = LetterCase::Matters) {
  if (const std::optional<E> value = EnumFromText<E>(text, letters)) return *value;
  throw std::invalid_argument("No member is called '" + std::string(text) + "'.");
}

template <NamedEnum E>
E ParseEnum(std::string_view text) {
  return ToEnum<E>(text, LetterCase::Ignored);
}

}  // namespace resonel::GlobalEnums
