/*
 * Declares the entry point that builds the welcome under `root`.
 */
#pragma once

#include "engine/scene/object.h"

namespace resonel::content {

void BuildWelcomeScene(Object& root);

}  // namespace resonel::content
