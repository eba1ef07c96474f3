/*
 * Keeps a flag and an index, and activates the objects that match the one its type selects. The
 * setters store the value, update the objects and only then raise the event, so listeners find the
 * objects already switched. Toggle goes through these setters, and subclasses can override how
 * objects are shown.
 */
#include "screens/widgets/toggle_object.h"

#include "engine/scene/object.h"

namespace resonel {
namespace {

void Show(const Ref<Object>& object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

void ToggleObject::SetIsOn(bool value) {
  // The exchange stores the new value and returns the old one, so UpdateVisible already reads the
  // new state.
  if (std::exchange(isOn, value) == value) return;
  UpdateVisible();
  OnToggleChanged.Raise(isOn);
}

void ToggleObject::SetIndex(int value) {
  if (std::exchange(index, value) == value) return;
  UpdateVisible();
  OnToggleIndexChanged.Raise(index);
}

void ToggleObject::Toggle() {
  if (toggleType == ToggleType::OnOff) return SetIsOn(!isOn);
  const int count = static_cast<int>(objects.size());
  // The second remainder keeps a negative index in range. With 3 objects, 2 leads to 0, and -5
  // leads to (-1 + 3) % 3 = 2. An empty list gives 0.
  SetIndex(count > 0 ? ((index + 1) % count + count) % count : 0);
}

void ToggleObject::UpdateVisible() {
  if (toggleType == ToggleType::Index) return SetObjectsVisible(index);
  SetOnObjectVisible(isOn);
  SetOffObjectVisible(!isOn);
}

void ToggleObject::SetOnObjectVisible(bool visible) {
  for (const Ref<Object>& entry : onObjects) Show(entry, visible);
}

void ToggleObject::SetOffObjectVisible(bool visible) {
  for (const Ref<Object>& entry : offObjects) Show(entry, visible);
}

// An index outside the list hides all of its objects.
void ToggleObject::SetObjectsVisible(int idx) {
  for (int i = 0; i < std::ssize(objects); ++i) Show(objects[i], i == idx);
}

}  // namespace resonel
