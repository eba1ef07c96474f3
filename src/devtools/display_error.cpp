/*
 * Builds a message box from a canvas, a background, a label and a button, and hides it when the
 * button is clicked. displayText has to be set before CreateObject, which hands it to the label.
 * The canvas is remembered so that the next build can destroy it first, while Ignore only
 * deactivates the background.
 */
#include "devtools/display_error.h"

#include "devtools/tool_canvas.h"
#include "engine/base/log.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace resonel {
namespace {

constexpr int kOrder = 530;
constexpr Vec2 kBoxSize{500, 500}, kTextSize{250, 250}, kButtonSize{160, 64};
// Between the box and the screen's edges, on a screen narrower than the box.
constexpr float kEdgeMargin = 40;
// The text ends 125 from the middle and the button begins at 170 - 32 = 138, which leaves a gap of
// 13.
constexpr Vec2 kButtonPlace{0, -170};  // in the middle, but clear of the text
// With rich text off, markup characters in an error text are not taken as formatting.
constexpr text::Style kText{.size = 18, .min_size = 14, .color = kBlack, .rich = false};
constexpr Color kButtonGray = Color::Hex(0xD8D8D8);

}  // namespace

void DisplayError::CreateObject() {
  if (canvasObject) canvasObject->Destroy();
  canvasObject = AddToolCanvas(object(), "ErrorCanvas", kOrder);
  canvasObject->Add<ui::InputReceiver>();

  errorDisplay = ui::Panel(*canvasObject, "Background");
  // The canvas was made in this call and its size is read next, so the layout has to run now.
  ui::LayOutNow();
  const Vec2 room = ui::BoxOf(*canvasObject).Size() - 2 * kEdgeMargin;
  // A canvas of 400 by 800 leaves room for 320 by 720, so the box becomes 320 by 500.
  ui::BoxOf(*errorDisplay).Pin(ui::kCenter, glm::min(kBoxSize, room));
  errorDisplay->Add<ui::Image>().blocks_input = true;

  Object& text = ui::Panel(*errorDisplay, "Error Text");
  ui::BoxOf(text).Pin(ui::kCenter, kTextSize);
  text.Add<ui::Label>(displayText, kText);
  CreateButton("Ignore");
}

void DisplayError::Ignore() {
  Log::Info("Clicked Button");
  if (errorDisplay) errorDisplay->SetActive(false);
}

void DisplayError::CreateButton(const std::string& title) {
  Object& object = ui::Panel(*errorDisplay, title + " Button");
  ui::BoxOf(object).Pin(ui::kCenter, kButtonSize, kButtonPlace);
  object.Add<ui::Image>().SetColor(kButtonGray);
  ui::Button& button = object.Add<ui::Button>();
  button.looks.pressed.tint = kButtonGray;
  button.clicked.Add(*this, &DisplayError::Ignore);
  ui::Panel(object, title + " Text").Add<ui::Label>(title, kText);
}

}  // namespace resonel
