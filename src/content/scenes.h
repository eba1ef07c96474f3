#pragma once

#include "engine/scene/scenes.h"

namespace resonel::content {

inline constexpr char kFirstScene[] = "SceneSplashscreen";

// Makes the app's scenes loadable by name.
void RegisterScenes(Scenes& scenes);

}  // namespace resonel::content
