/*
 * Runs one state machine per layer over a shared set of parameters. Late in each frame a layer
 * advances its clock, takes at most one transition and then poses the object, so later layers see
 * both the parameters and the pose that earlier ones left. Disabling restores the parameters and
 * sends every layer back to its first state.
 */
#include "engine/animation/animator.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace resonel::animation {

void Animator::AddParameter(std::string name, Value initial) {
  // The second list keeps the initial value for OnDisable; Set changes only the first.
  initial_parameters_.push_back(parameters_.emplace_back(Parameter{std::move(name), initial}));
}

void Animator::AddLayer(std::vector<State> states) {
  // The rest of the code reads the current state without a check, so a layer must have one.
  if (states.empty()) throw std::invalid_argument("An animator's layer needs a state.");
  layers_.push_back({std::move(states)});
}

void Animator::Set(std::string_view name, Value value) {
  const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
  // The index tells the types apart without converting: an int 1 is refused by a float parameter.
  if (parameter == parameters_.end() || parameter->value.index() != value.index()) {
    return Log::Warning("The animator has no parameter [{}] of this type.", name);
  }
  parameter->value = value;
}

const Animator::Value& Animator::Get(std::string_view name) const {
  const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
  if (parameter == parameters_.end()) {
    throw std::invalid_argument(fmt::format("The animator has no parameter [{}].", name));
  }
  return parameter->value;
}

const std::string& Animator::CurrentState(size_t layer) const {
  return layers_.at(layer).states[layers_[layer].current].name;
}

void Animator::Play(std::string_view state, size_t layer) {
  Layer& machine = layers_.at(layer);
  const auto match = std::ranges::find(machine.states, state, &State::name);
  if (match == machine.states.end()) return Log::Warning("The animator has no state [{}].", state);
  machine.current = match - machine.states.begin();
  machine.seconds = 0;
}

void Animator::OnDisable() {
  parameters_ = initial_parameters_;
  for (size_t layer = 0; layer < layers_.size(); ++layer) Play(layers_[layer].states.front().name, layer);
}

void Animator::OnLateFrame() {
  for (size_t index = 0; index < layers_.size(); ++index) {
    Layer& layer = layers_[index];
    layer.seconds += Time::Step();
    for (const Transition& transition : layer.states[layer.current].transitions) {
      if (!TryTake(transition)) continue;
      // Play sets the clock to zero, so the new state is posed at 0 seconds in this same frame.
      Play(transition.to, index);
      // The loop runs over the transitions of the state just left, so it must not go on.
      break;
    }
    if (const auto& pose = layer.states[layer.current].pose) pose(object(), layer.seconds);
  }
}

bool Animator::TryTake(const Transition& transition) {
  // The condition comes before the trigger, so a trigger is not used up by a transition that its
  // condition holds back.
  if (transition.condition && !transition.condition(*this)) return false;
  if (transition.trigger.empty()) return true;
  if (!std::get<Trigger>(Get(transition.trigger)).set) return false;
  // The trigger is spent for all layers: a later layer that waits for it in this frame finds it
  // unset.
  Set(transition.trigger, Trigger{});
  return true;
}

}  // namespace resonel::animation
