#pragma once

#include "content/common/scene_frame.h"
#include "sessions/play/meditation_manager.h"

namespace resonel::content {

// All that lies around the stage: the count-down, the title, the settings, the play button, and the finish
// panel. The session must know its controller already.
void AddSessionPanel(const SceneFrame& frame, MeditationManager& session);

}  // namespace resonel::content
