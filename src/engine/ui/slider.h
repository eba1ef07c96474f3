#pragma once

#include "engine/async/event.h"
#include "engine/ui/control.h"

namespace resonel::ui {

class Box;

// A horizontal control for a value from 0 to 1.
class Slider final : public Control, public DragHandler {
 public:
  Ref<Box> track;  // the way from 0 to 1; the slider's own box when missing
  Ref<Box> fill;   // optional children of the track
  Ref<Box> handle;

  Event<float> changed;

  float value() const { return value_; }
  // Clamps, and raises `changed` when the value is a new one.
  void SetValue(float value);
  void SetValueSilently(float value);

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override { Follow(pointer); }

 private:
  void OnEnable() override;

  void Follow(const Pointer& pointer);

  float value_ = 0;
};

}  // namespace resonel::ui
