/*
 * Copies the animator's parameters and each layer's current state into two lists, and puts them
 * back when the component is enabled. Both directions go through the animator found in OnCreate.
 */
#include "screens/widgets/preserve_animator_on_disable.h"

#include "engine/scene/object.h"

namespace resonel {

void PreserveAnimatorOnDisable::OnAnimDisable() {
  parms.clear();
  for (const auto& [name, value] : anim->parameters()) {
    const auto type = static_cast<AnimParam::Type>(value.index());
    parms.push_back({type, name, type == AnimParam::Type::Trigger ? std::nullopt : std::optional(value)});
  }
  anumatorStateInfoList.clear();
  for (size_t layer = 0; layer < anim->LayerCount(); ++layer) {
    anumatorStateInfoList.push_back(anim->CurrentState(layer));
  }
}

void PreserveAnimatorOnDisable::OnCreate() { anim = object().Get<animation::Animator>(); }

void PreserveAnimatorOnDisable::OnEnable() {
  // Parameters go back before the states are played. The exchange empties the list, so enabling
  // again without a new copy restores nothing.
  for (const AnimParam& parameter : std::exchange(parms, {})) {
    if (parameter.getData()) anim->Set(parameter.paramName, *parameter.getData());
  }
  for (size_t layer = 0; const std::string& state : std::exchange(anumatorStateInfoList, {})) {
    anim->Play(state, layer++);
  }
}

}  // namespace resonel
