#pragma once

#include <string_view>

namespace resonel {
class Object;
}

namespace resonel::UIAnimations {

// Fades the sprites of `go` and of its active descendants, and with `includeUI` their images and texts too.
// Without `go`, the object named `GoName` is taken. Fades that are still running are not stopped.
void FadeGOWithChildren(Object* go, float alphaTo, float duration, float delay, bool includeUI,
                        bool skipImageWithNoSprite, std::string_view GoName = {});

}  // namespace resonel::UIAnimations
