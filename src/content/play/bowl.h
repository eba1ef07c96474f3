#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace resonel::content {

// The middle of the bowl's lip, measured from the bowl's origin.
inline constexpr float kLipRadius = 0.96f;
inline constexpr float kLipHeight = 0.40f;

// Makes `bowl` a singing bowl of hammered brass, two units across, that hangs on a damped spring.
physics::RigidBody& BuildBowl(Object& bowl);

}  // namespace resonel::content
