#pragma once

#include "engine/scene/object.h"

namespace resonel::content {

// The loader of the five managers, and the start of the online services. Every scene calls this first.
void AddManagers(Object& root);

}  // namespace resonel::content
