#pragma once

#include "sessions/play/meditation_manager.h"

namespace resonel::content {

// The two sheets of advice that open over the play scene.

// Greets a newcomer before the first session.
void AddWaysToUse(Object& canvas, MeditationManager& session);
// Opens from the top bar.
void AddListeningAdvice(Object& canvas, MeditationManager& session);

}  // namespace resonel::content
