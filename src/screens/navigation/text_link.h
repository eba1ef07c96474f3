#pragma once

#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace resonel {

// The id of the link under the pointer, in the label of this object.
inline std::optional<std::string> LinkUnder(const ui::Pointer& pointer, const Object& object) {
  ui::Label* label = object.Get<ui::Label>();
  return label ? label->LinkAt(pointer.position) : std::nullopt;
}

// A link stands for an action of the app when the action's id is any part of its own.
inline bool NamesAction(const std::string& link, const std::string& action) {
  return !action.empty() && link.find(action) != link.npos;
}

}  // namespace resonel
