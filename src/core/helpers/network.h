#pragma once

#include "engine/scene/engine.h"
#include "platform/system/device.h"

namespace resonel {

// Whether the backend can be reached at this moment.
inline bool Online() { return Service<platform::Device>().Online(); }
inline bool Offline() { return !Online(); }

}  // namespace resonel
