#pragma once

#include <optional>
#include <string>

#include "engine/async/event.h"
#include "engine/scene/input.h"
#include "engine/ui/control.h"

namespace resonel::ui {

class Label;

// A text that can be edited: one paragraph, with caret, selection, clipboard and input methods. A press gives
// it the keyboard; Enter, the back key or a press elsewhere ends the edit and keeps the text.
class TextField final : public Control, public DragHandler, public WheelHandler {
 public:
  enum class EndReason { Submitted, Dismissed, FocusLost };

  // Fills its parent, which should clip: a long text is shifted to keep the caret in view.
  Ref<Label> label;
  Ref<Label> placeholder;  // optional; shown while the text is empty
  Color caret_color = kWhite;
  Color selection_color = kWhite.WithAlpha(0.3f);
  // A read-only field ignores presses, and lets drags through unless its text is too tall to show.
  bool read_only = false;
  // What is typed or pasted stops at this length, in UTF-16 units as stored lengths count; 0 for none. A text
  // that is set is kept whole.
  int max_length = 0;
  // Optional. While the field has the keyboard it reads "length / max_length"; otherwise it is empty.
  Ref<Label> counter;

  Event<const std::string&> changed;
  Event<const std::string&, EndReason> edit_ended;

  const std::string& text() const { return text_; }
  // Raises `changed` when the text is a new one.
  void SetText(const std::string& text);
  void SetTextSilently(const std::string& text);

  bool focused() const;
  // Takes the keyboard, with all of the text selected.
  void Focus();
  void EndEdit(EndReason reason);
  // A key, typed text or a composition, while it has the keyboard.
  void Type(const InputEvent& event);

  void OnPointerDown(const Pointer& pointer) override;
  bool WantsDrags() const override { return focused() || Overflows(); }
  void OnDrag(const Pointer& pointer) override;
  bool OnWheel(Vec2 notches) override;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;
  void OnLateFrame() override;

  class Cursor;

  void Press(const KeyInput& key);
  void Shortcut(Key key);
  size_t CaretAfter(const KeyInput& key) const;
  size_t IndexAt(Vec2 pixel) const;
  void MoveCaret(size_t index, bool selecting);
  void Replace(const std::string& insertion);
  void Show();
  Rect CaretPlace() const;
  void RevealCaret(const Rect& caret);
  bool Overflows() const;
  void Scroll(float upwards);
  void ShiftTo(Vec2 shift);
  Routine Blink();

  std::string text_;
  std::string composition_;
  // Bytes of the text. The selection lies between the two.
  size_t caret_ = 0, anchor_ = 0;
  Vec2 shift_{0};
  std::optional<Vec2> rest_size_;  // of the label, when it was last shifted to its start
  Ref<Cursor> cursor_;
  RoutineHandle blink_;
};

}  // namespace resonel::ui
