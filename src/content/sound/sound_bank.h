#pragma once

#include <vector>

#include "engine/audio/clip.h"

namespace resonel::content {

// Every sound of the app. The lists of bowl tones run from the small ones over the regular to the strong, in
// the places where TiltManager looks for each.

inline constexpr int kChakraCount = 7;

// Muladhara (0) to Sahasrara (6) ring on C, D, E, F, G, A and B.
std::vector<audio::Clip> ChakraTones(int chakra);
// More regular tones on Muladhara's note, for the Health virtue.
std::vector<audio::Clip> HealthTones();
// Lower, darker and struck more softly.
std::vector<audio::Clip> SleepTones();

audio::Clip StartBell();
audio::Clip EndBell();
// In the order of Spawner::audioLaunch.
std::vector<audio::Clip> Whooshes();

struct InterfaceSounds {
  audio::Clip welcome_bells, swipe, gentle_warning, firm_warning, switch_on, notice, gong, bell, ping;
};
InterfaceSounds MakeInterfaceSounds();

}  // namespace resonel::content
