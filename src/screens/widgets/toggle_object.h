#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

// Shows one of two sets of objects, or one object of a list.
class ToggleObject : public Component {
 public:
  enum class ToggleType { OnOff, Index };
  using ToggleHandler = Event<bool>;
  using ToggleIndexHandler = Event<int>;

  ToggleType toggleType = ToggleType::OnOff;
  bool isOn = true;  // at the start; change it through SetIsOn
  std::vector<Ref<Object>> onObjects, offObjects;
  int index = 0;  // at the start; change it through SetIndex
  std::vector<Ref<Object>> objects;
  ToggleHandler OnToggleChanged;
  ToggleIndexHandler OnToggleIndexChanged;

  // Setting the value it already has does nothing.
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  int Index() const { return index; }
  void SetIndex(int value);
  // The other state, or the next object round the list.
  void Toggle();

  virtual void UpdateVisible();
  virtual void SetOnObjectVisible(bool visible);
  virtual void SetOffObjectVisible(bool visible);
  virtual void SetObjectsVisible(int idx);

 protected:
  void OnFirstFrame() override { UpdateVisible(); }
};

}  // namespace resonel
