#pragma once

namespace resonel {
class Object;
}

namespace resonel::content {

// The overlay, which stays across scenes, and this scene's hidden panel: five quick presses in the middle of
// the upper edge open it. Call it once the scene has its own content.
void AddDeveloperTools(Object& root);

}  // namespace resonel::content
