/*
 * Sends pointer input to a button inside a panel and compares what the handlers report. Button
 * events and the drag and hover events of Dragged go into one list of notes, so their order among
 * each other is checked too. Take empties that list, so the next expectation covers just what came
 * later.
 */
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "support/canvas_test.h"

namespace resonel::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Notes = std::vector<std::string>;

struct Dragged : Component, DragHandler, HoverHandler {
  explicit Dragged(Notes& to) : notes(to) {}
  void OnPointerEnter(const Pointer&) override { notes.push_back("enter"); }
  void OnPointerLeave(const Pointer&) override { notes.push_back("leave"); }
  void OnDragBegin(const Pointer& it) override { notes.push_back(fmt::format("begin {}", it.movement.x)); }
  void OnDragEnd(const Pointer&) override { notes.push_back("end"); }
  Notes& notes;
};

class Pointers : public CanvasTest {
 protected:
  Pointers() {
    button.pressed.Add(button, [this] { notes.push_back("press"); });
    button.released.Add(button, [this] { notes.push_back("release"); });
    button.clicked.Add(button, [this] { notes.push_back("click"); });
  }
  Notes Take() { return std::exchange(notes, {}); }
  bool Clicks() {
    Click(kOnButton);
    // Exactly one click counts, so a doubled one fails like a missing one.
    return std::ranges::count(Take(), "click") == 1;
  }

  static constexpr Vec2 kOnButton{150, 150};
  Notes notes;
  Object& panel = At(canvas, {0, 0, 300, 300});
  // Must stay below panel, because members are built in this order and the button is placed in the
  // panel.
  Button& button = At(panel, {100, 100, 100, 100}).Add<Button>();
};

TEST_F(Pointers, AClickIsAPrimaryPressAndReleaseOnTheSameButton) {
  Click(kOnButton);
  EXPECT_THAT(Take(), ElementsAre("press", "release", "click"));
  Down(kOnButton);
  Up({10, 10});
  EXPECT_THAT(Take(), ElementsAre("press", "release"));
  Down({10, 10});
  Up(kOnButton);
  for (const auto phase : {PointerPhase::Down, PointerPhase::Up})
    Send(PointerInput{phase, kOnButton, 0, false});
  EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Pointers, EachObstacleKeepsAClickAway) {
  // Each obstacle is lifted and a click tried again before the next is set, so no check passes
  // because of an earlier one.
  const auto check = [&](const char* obstacle, const std::function<void(bool)>& set) {
    SCOPED_TRACE(obstacle);
    set(true);
    EXPECT_FALSE(Clicks());
    set(false);
    EXPECT_TRUE(Clicks());
  };
  Group& outer = canvas.Add<Group>();
  Image& cover = NewCanvas(/*order=*/1).Add<Image>();
  check("locked", [&](bool on) { button.SetInteractable(!on); });
  check("disabled", [&](bool on) { button.SetEnabled(!on); });
  check("group", [&](bool on) { outer.SetTakesInput(!on); });
  check("receiver", [&](bool on) { canvas.Get<InputReceiver>()->SetEnabled(!on); });
  check("cover", [&](bool on) { cover.blocks_input = on; });
  check("scaled away", [&](bool on) { panel.SetScale(Vec3(on ? 0 : 1)); });
  // The panel has to end before the click point at 150, or its clip would cut nothing off there.
  BoxOf(panel).Pin(kBottomLeft, {120, 120});
  Clip& clip = panel.Add<Clip>();
  check("clip", [&](bool on) { clip.SetEnabled(on); });

  outer.SetTakesInput(false);
  panel.Add<Group>().SetIgnoresParents(true);
  EXPECT_TRUE(Clicks());
}

TEST_F(Pointers, ADragOfTheParentTakesThePressAwayAndKeepsTheHover) {
  panel.Add<Dragged>(notes);
  Down(kOnButton);
  // 5 units are too few for a drag. At 20 the parent takes over, and the movement it reports
  // counts from the press, since the last move alone was 15.
  Move(kOnButton + Vec2(5, 0));
  EXPECT_THAT(Take(), ElementsAre("enter", "press"));
  Move(kOnButton + Vec2(20, 0));
  Move({390, 700});
  EXPECT_THAT(Take(), ElementsAre("release", "begin 20"));
  // The pointer is already outside the panel, but the leave is held back until the drag has ended.
  Up({390, 700});
  EXPECT_THAT(Take(), ElementsAre("end", "leave"));
}

TEST_F(Pointers, AHeldButtonIsAlwaysReleased) {
  Down(kOnButton);
  engine.SetPaused(true);
  engine.SetPaused(false);
  // The pause has already released the button, so this adds neither a second release nor a click.
  Up(kOnButton);
  EXPECT_THAT(Take(), ElementsAre("press", "release"));

  Down(kOnButton);
  panel.SetActive(false);
  Up(kOnButton);
  EXPECT_THAT(Take(), ElementsAre("press", "release"));
}

TEST_F(Pointers, ATargetMayGoInTheMiddleOfADrag) {
  panel.Add<Dragged>(notes);
  Pull(kOnButton, {250, 250});
  panel.Destroy();
  Move({260, 260});
  // Drops what was noted up to the first move after the target went; from here on nothing may
  // arrive.
  Take();
  Move({270, 270});
  Up({270, 270});
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Pointers, ASwitchReportsOnlyRealChanges) {
  Switch& control = At(canvas, {0, 400, 100, 100}).Add<Switch>();
  control.knob = BoxOf(At(control.object(), {0, 0, 10, 10}));
  control.changed.Add(control, [&](bool on) { notes.push_back(on ? "on" : "off"); });
  Click({50, 450});
  // Already on, so nothing is reported. The silent change below isn't either, which leaves two
  // clicks that both report on.
  control.SetOn(true);
  Wait(0.2);
  EXPECT_FLOAT_EQ(RectOf(control.knob->object()).x, 100);
  control.SetOnSilently(false);
  Click({50, 450});
  EXPECT_THAT(Take(), ElementsAre("on", "on"));
}

TEST_F(Pointers, ASliderJumpsToThePressAndFollowsWithinItsEnds) {
  Slider& slider = At(canvas, {100, 400, 200, 100}).Add<Slider>();
  slider.changed.Add(slider, [&](float value) { notes.push_back(fmt::format("{:.2f}", value)); });
  Down({150, 450});
  // The slider spans x 100 to 300, so 150 gives 0.25 and 250 gives 0.75. 390 is held at 1, and 399
  // changes nothing and isn't reported. At y 600 the pointer is off the slider, which still
  // follows while held.
  for (const float x : {250, 390, 399}) Move({x, 600});
  Up({399, 600});
  slider.SetInteractable(false);
  Click({150, 450});
  EXPECT_THAT(Take(), ElementsAre("0.25", "0.75", "1.00"));
}

}  // namespace
}  // namespace resonel::ui
