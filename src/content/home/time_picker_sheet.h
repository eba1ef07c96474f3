#pragma once

#include "engine/scene/object.h"

namespace resonel::content {

// A TimePicker on a canvas of this order.
Template TimePickerSheet(int order);

}  // namespace resonel::content
