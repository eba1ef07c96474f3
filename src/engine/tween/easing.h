#pragma once

namespace resonel {

enum class Easing { Linear, OutQuad, InOutSine, InBounce };

// Maps the elapsed fraction of a tween to its progress; 0 gives 0 and 1 gives 1.
float Ease(Easing easing, float fraction);

}  // namespace resonel
