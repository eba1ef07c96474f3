#pragma once

#include "content/common/scene_frame.h"

namespace resonel {
class WelcomeManager;
}

namespace resonel::content {

// The panel that takes the place of the welcome pages, and the e-mail sheet in front of it. Both are hidden.
void AddSignInPanel(const SceneFrame& scene, WelcomeManager& welcome);

}  // namespace resonel::content
