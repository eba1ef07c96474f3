#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace resonel {
class OnboardingManager;
}

namespace resonel::content {

// What every scene has, as far as its own content needs to know.
struct SceneFrame {
  Object& root;
  Object& canvas;     // the whole screen
  Object& safe_area;  // the part of the canvas that no notch hides
  OnboardingManager& onboarding;
};

enum class Backdrop { NightSky, World };

// Builds a scene around what `fill` adds: before it the managers, the canvas and the onboarding recorder;
// after it the dialog, and the fade on the main camera, which is made unless `fill` has brought its own.
void BuildScene(Object& root, Backdrop backdrop, const std::function<void(const SceneFrame&)>& fill);

}  // namespace resonel::content
