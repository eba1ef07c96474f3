/*
 * Declares the entry point that builds the splash under `root`.
 */
#pragma once

#include "engine/scene/object.h"

namespace resonel::content {

void BuildSplashScene(Object& root);

}  // namespace resonel::content
