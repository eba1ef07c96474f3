#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

namespace resonel::animation {

// Poses its object by state machines, one a layer, which move on when their conditions hold. Each time it is
// disabled it forgets where it was: its parameters and layers start over.
class Animator final : public Component {
 public:
  // A parameter that is set once and used up by the transition it causes.
  struct Trigger {
    bool set = false;
  };
  using Value = std::variant<float, int, bool, Trigger>;

  struct Parameter {
    std::string name;
    Value value;
  };
  struct Transition {
    std::string to;
    // Each is optional; those that are given must all hold.
    std::string trigger;
    std::function<bool(const Animator&)> condition;
  };
  struct State {
    std::string name;
    // Called in every frame of the state, with the seconds since it was entered.
    std::function<void(Object&, float)> pose;
    std::vector<Transition> transitions;  // the first that holds is taken
  };

  void AddParameter(std::string name, Value initial);
  // It starts in its first state. Later layers pose after earlier ones.
  void AddLayer(std::vector<State> states);

  const std::vector<Parameter>& parameters() const { return parameters_; }
  // An unknown name, or a value of another type, is logged as a warning and changes nothing.
  void Set(std::string_view name, Value value);
  void SetTrigger(std::string_view name) { Set(name, Trigger{true}); }
  // Throws std::invalid_argument for an unknown name.
  const Value& Get(std::string_view name) const;

  size_t LayerCount() const { return layers_.size(); }
  const std::string& CurrentState(size_t layer) const;
  // Enters the state from its start. An unknown one is logged as a warning.
  void Play(std::string_view state, size_t layer);

 private:
  struct Layer {
    std::vector<State> states;
    size_t current = 0;
    float seconds = 0;
  };

  void OnDisable() override;
  void OnLateFrame() override;
  bool TryTake(const Transition& transition);

  std::vector<Parameter> parameters_, initial_parameters_;
  std::vector<Layer> layers_;
};

}  // namespace resonel::animation
