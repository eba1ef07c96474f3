/*
 * Edits a single paragraph of UTF-8 text. The caret and the anchor are byte offsets into the text,
 * and what lies between them is the selection. Input arrives in Type, edits pass through Replace
 * and moves through MoveCaret, and both end in Show, which brings the label, the caret and the
 * text entry area up to date. Text that an input method is still composing stays apart from the
 * real text and appears only in the label. The current canvases hold the one focused field, and
 * EndEdit gives that focus up.
 */
#include "engine/ui/text_field.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/ui/canvases.h"
#include "engine/ui/label.h"

namespace resonel::ui {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 0.53;

std::string OneParagraph(const std::string& text) {
  std::string paragraph = text::ValidUtf8(text);
  // Dropped first, so that a line break of "\r\n" becomes one space and not two.
  std::erase(paragraph, '\r');
  std::ranges::replace_if(
      paragraph, [](unsigned char byte) { return byte < ' '; }, ' ');
  return paragraph;
}

// The longest start of `text` that takes at most `units` UTF-16 units, in whole characters.
std::string_view FirstUnits(std::string_view text, int units) {
  size_t end = 0;
  while (end < text.size()) {
    size_t next = end + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    // A character that does not fit is left out whole: with 2 units, "a" followed by an emoji of 2
    // units yields just "a".
    if ((units -= Utf16Length(text.substr(end, next - end))) < 0) break;
    end = next;
  }
  return text.substr(0, end);
}

// Tags are no markup here, and lines that are done must not shift while the last one grows.
void KeepAsTyped(Label& label) {
  text::Style style = label.style();
  style.rich = style.balanced = false;
  if (style != label.style()) label.SetStyle(style);
}

}  // namespace

// Draws the selection and the caret over the label.
class TextField::Cursor final : public Visual {
 public:
  explicit Cursor(TextField& field) : field_(field) {}

  void SetCaretShown(bool shown) {
    caret_shown_ = shown;
    RedrawIfShown(*this);
  }

 protected:
  void Draw(render::DrawList& list, const Rect& rect) override {
    if (!field_ || !field_->focused()) return;
    const text::Layout& lines = field_->label->Lines();
    const auto add = [&](const Rect& part, Color color) {
      list.Add({rect.x + part.x, rect.y + part.y, part.width, part.height}, render::Box{.fill = color});
    };
    const size_t caret = field_->caret_ + field_->composition_.size();
    // While composing, the anchor stands where the composition starts, so the composed text is
    // highlighted like a selection.
    const auto [begin, end] = std::minmax(caret, field_->anchor_);
    for (const Rect& part : lines.RectsBetween(begin, end)) add(part, field_->selection_color);
    if (!caret_shown_) return;
    const Rect place = field_->CaretPlace();
    add({place.x - kCaretWidth / 2, place.y, kCaretWidth, place.height}, field_->caret_color);
  }

 private:
  Ref<TextField> field_;
  bool caret_shown_ = false;
};

void TextField::OnCreate() { Show(); }

void TextField::OnDisable() {
  Control::OnDisable();
  EndEdit(EndReason::FocusLost);
}

// The app may never come back, and what was typed must be part of what it saves now.
void TextField::OnAppPause(bool paused) {
  if (paused) EndEdit(EndReason::FocusLost);
}

void TextField::SetText(const std::string& text) {
  const std::string before = text_;
  SetTextSilently(text);
  if (text_ != before) changed.Raise(text_);
}

void TextField::SetTextSilently(const std::string& text) {
  text_ = text::ValidUtf8(text);
  // A composition belongs to a place in the old text.
  composition_.clear();
  MoveCaret(text_.size(), /*selecting=*/false);
}

bool TextField::focused() const { return Canvases::Current().focus == this; }

void TextField::Focus() {
  if (focused() || read_only || !Usable()) return;
  Ref<TextField>& focus = Canvases::Current().focus;
  if (focus) focus->EndEdit(EndReason::FocusLost);
  // The focus must be set before MoveCaret, because Show starts the blinking and sets the text
  // entry area only for a focused field.
  focus = *this;
  if (!cursor_) cursor_ = label->object().Add<Cursor>(*this);
  anchor_ = 0;
  MoveCaret(text_.size(), /*selecting=*/true);
}

void TextField::EndEdit(EndReason reason) {
  if (!focused()) return;
  // The exchange empties the composition before Replace shows the text, or the label would hold it
  // twice.
  if (!composition_.empty()) Replace(std::exchange(composition_, {}));
  Canvases::Current().focus = nullptr;
  Engine::Current().display().text_entry.reset();
  blink_.Stop();
  // Comes after the focus is cleared, since Show would otherwise start the blinking again.
  Show();
  // A copy, since a listener may set another text.
  edit_ended.Raise(std::string(text_), reason);
}

void TextField::OnPointerDown(const Pointer& pointer) {
  if (read_only) return;
  Control::OnPointerDown(pointer);
  if (!held()) return;
  Focus();
  // Replaces the selection of the whole text that Focus makes.
  MoveCaret(IndexAt(pointer.position), /*selecting=*/false);
}

void TextField::OnDrag(const Pointer& pointer) {
  if (focused()) return MoveCaret(IndexAt(pointer.position), /*selecting=*/true);
  const Box& box = BoxOf(object());
  Scroll(box.FromScreen(pointer.position).y - box.FromScreen(pointer.position - pointer.movement).y);
}

bool TextField::OnWheel(Vec2 notches) {
  if (!Overflows()) return false;
  Scroll(-notches.y * label->Lines().CaretAt(0).height);
  return true;
}

// Without the keyboard, a long text shows its start.
void TextField::OnLateFrame() {
  if (!label || focused()) return;
  const Vec2 size = BoxOf(label->object()).Size();
  // Show resets the remembered size, so new text returns to its start. While text and size stay
  // the same, the reader's scrolling is left alone.
  if (std::exchange(rest_size_, size) != size) RevealCaret(label->Lines().CaretAt(0));
}

size_t TextField::IndexAt(Vec2 pixel) const {
  // The label then holds extra bytes, and its indices would not match the text.
  if (!composition_.empty()) return caret_;
  const Box& box = BoxOf(label->object());
  return label->Lines().IndexAt(box.FromScreen(pixel) - box.LocalRect().Min());
}

void TextField::Type(const InputEvent& event) {
  if (const auto* key = std::get_if<KeyInput>(&event)) {
    if (key->down) Press(*key);
  } else if (const auto* typed = std::get_if<TextInput>(&event)) {
    composition_.clear();
    Replace(OneParagraph(typed->text));
  } else if (const auto* composed = std::get_if<CompositionInput>(&event)) {
    composition_ = OneParagraph(composed->text);
    // Replacing with nothing removes the selection that the composition takes over, and pulls the
    // anchor to the caret.
    composition_.empty() ? Show() : Replace({});
  }
}

void TextField::Press(const KeyInput& key) {
  Engine::Current().input().Consume(key.key);
  if (key.key == Key::Back) return EndEdit(EndReason::Dismissed);
  // While it composes, the input method does the editing.
  if (!composition_.empty()) return;
  switch (key.key) {
    case Key::Enter:
    case Key::Tab:
      return EndEdit(EndReason::Submitted);
    case Key::Backspace:
    case Key::Delete:
      // Moving the caret without the anchor selects the one character that Replace then removes.
      if (caret_ == anchor_) caret_ = CaretAfter(key);
      return Replace({});
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Home:
    case Key::End:
      return MoveCaret(CaretAfter(key), key.shift);
    default:
      if (key.control) Shortcut(key.key);
  }
}

size_t TextField::CaretAfter(const KeyInput& key) const {
  const text::Layout& lines = label->Lines();
  // With the anchor at 2 and the caret at 5, Left goes to 2 and Right to 5 instead of a step
  // further.
  const bool drops_selection = caret_ != anchor_ && !key.shift;
  const Rect caret = lines.CaretAt(caret_);
  switch (key.key) {
    case Key::Backspace:
    case Key::Left:
      return drops_selection ? std::min(caret_, anchor_) : lines.PreviousIndex(caret_);
    case Key::Delete:
    case Key::Right:
      return drops_selection ? std::max(caret_, anchor_) : lines.NextIndex(caret_);
    case Key::Up:
      // The y axis points up, so one caret height more is the line above.
      return lines.IndexAt(caret.Center() + Vec2(0, caret.height));
    case Key::Down:
      return lines.IndexAt(caret.Center() - Vec2(0, caret.height));
    default:
      return key.key == Key::Home ? 0 : text_.size();
  }
}

void TextField::Shortcut(Key key) {
  const Display& display = Engine::Current().display();
  const auto [begin, end] = std::minmax({caret_, anchor_});
  if (key == Key::A) {
    anchor_ = 0;
    MoveCaret(text_.size(), /*selecting=*/true);
  } else if (key == Key::V && display.read_clipboard) {
    Replace(OneParagraph(display.read_clipboard()));
  } else if ((key == Key::C || key == Key::X) && begin != end && display.write_clipboard) {
    display.write_clipboard(text_.substr(begin, end - begin));
    if (key == Key::X) Replace({});
  }
}

void TextField::MoveCaret(size_t index, bool selecting) {
  caret_ = std::min(index, text_.size());
  if (!selecting) anchor_ = caret_;
  Show();
}

// Puts `insertion` in the place of the selection.
void TextField::Replace(const std::string& insertion) {
  // The braces make minmax return copies. References would follow the caret and the anchor as
  // MoveCaret joins them, and the test for a change below would miss deletions.
  const auto [begin, end] = std::minmax({caret_, anchor_});
  std::string_view kept = insertion;
  if (max_length > 0) {
    // The selection makes room for its replacement: a limit of 10, a text of 9 and a selection of
    // 3 leave 4. SetText does not apply the limit, so the room can be negative.
    const int room =
        max_length - Utf16Length(text_) + Utf16Length(std::string_view(text_).substr(begin, end - begin));
    kept = FirstUnits(kept, std::max(room, 0));
  }
  text_.replace(begin, end - begin, kept);
  MoveCaret(begin + kept.size(), /*selecting=*/false);
  if (begin != end || !kept.empty()) changed.Raise(text_);
}

void TextField::Show() {
  if (!label) return;
  KeepAsTyped(*label);
  label->SetText(std::string(text_).insert(caret_, composition_));
  if (placeholder) placeholder->SetEnabled(label->text().empty());
  if (counter) counter->SetText(focused() ? fmt::format("{} / {}", Utf16Length(text_), max_length) : "");
  RedrawIfShown(*this);
  rest_size_.reset();
  if (!focused()) return;

  // The caret must be measured in the layout of the new text.
  LayOutNow();
  const Rect caret = CaretPlace();
  RevealCaret(caret);
  const Box& box = BoxOf(label->object());
  const Vec2 corner = box.LocalRect().Min() + caret.Min();
  Engine::Current().display().text_entry =
      render::Placement::Of(box.ToScreen()).Bounds({corner.x, corner.y, kCaretWidth, caret.height});
  // Starting over shows the caret right after each edit or move, wherever the blinking was.
  blink_.Stop();
  blink_ = Run(Blink());
}

// In the label's units. In an empty field it stands before the placeholder, where the first letter will come.
Rect TextField::CaretPlace() const {
  const size_t index = caret_ + composition_.size();
  if (!label->text().empty() || !placeholder || !placeholder->enabled()) return label->Lines().CaretAt(index);
  const Rect start = placeholder->Lines().CaretAt(0);
  const Box& from = BoxOf(placeholder->object());
  const Box& to = BoxOf(label->object());
  // The label and the placeholder have boxes of their own, so the corner goes from one to the
  // other by way of the screen.
  const Vec4 corner = from.ToScreen() * Vec4(from.LocalRect().Min() + start.Min(), 0, 1);
  const Vec2 place = to.FromScreen(Vec2(corner)) - to.LocalRect().Min();
  return {place.x, place.y, start.width, start.height};
}

// Shifts the label as little as brings the caret into its box.
void TextField::RevealCaret(const Rect& caret) {
  // A caret that ends at 340 in a box 300 wide gives -40. The outer max comes last, so the caret's
  // lower left corner wins when it does not fit whole.
  ShiftTo(glm::max(glm::min(Vec2(0), BoxOf(label->object()).Size() - caret.Max()), -caret.Min()));
}

bool TextField::Overflows() const {
  if (!label) return false;
  const text::Layout& lines = label->Lines();
  return lines.CaretAt(0).Max().y - lines.CaretAt(text_.size()).y > BoxOf(label->object()).Size().y + 1;
}

void TextField::Scroll(float upwards) {
  const text::Layout& lines = label->Lines();
  const float at_start = BoxOf(label->object()).Size().y - lines.CaretAt(0).Max().y;
  const float at_end = -lines.CaretAt(text_.size()).y;
  // A box 100 high with text 250 high, starting at its top, allows shifts from 0 to 150. Text that
  // fits has no such span and stays put.
  if (at_start < at_end) ShiftTo({shift_.x, std::clamp(shift_.y + upwards, at_start, at_end)});
}

void TextField::ShiftTo(Vec2 shift) {
  Box& box = BoxOf(label->object());
  // Only the difference from the last shift is added, which keeps the position the box had by
  // itself.
  box.SetAnchoredPosition(box.anchored_position() + shift - std::exchange(shift_, shift));
}

Routine TextField::Blink() {
  // Runs until blink_ is stopped. Focus creates the cursor before Show can start this.
  for (bool shown = true;; shown = !shown) {
    cursor_->SetCaretShown(shown);
    co_await Seconds{kBlinkSeconds};
  }
}

}  // namespace resonel::ui
