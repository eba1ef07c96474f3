#pragma once

#include "engine/render/sprite.h"

namespace resonel::content {

// The lotus of a chakra, 0 for the root up to 6 for the crown: white lines on a square sheet, to be tinted.
render::Sprite ChakraSymbol(int chakra);

}  // namespace resonel::content
