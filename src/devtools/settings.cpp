/*
 * Puts the scheme before the store host, which is read from the device's settings on each call.
 */
#include "devtools/settings.h"

#include "engine/scene/engine.h"
#include "platform/system/device.h"

namespace resonel {

std::string Settings::Website() { return "https://" + Service<platform::Device>().settings.store_host; }

}  // namespace resonel
