#pragma once

#include <vector>

#include "core/state/item_data.h"

namespace resonel::content {

// For the GameState template. The icons are white line drawings, to be tinted.

// In the order of eVirtues.
std::vector<VirtueItemData> VirtueItems();
SleepItemData SleepItem();

}  // namespace resonel::content
