/*
 * Feeds clicks, drags and direct calls to the input components and checks what they announce, and
 * what they hold back when input comes too fast. Announcements travel through the shared
 * notification center to a listening component, or through the components' own events into local
 * variables. The pauses between inputs matter as much as the inputs, because several widgets
 * ignore a repeat for a while.
 */
#include "content/sound/mix.h"
#include "core/blocks/notification_center.h"
#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/ui/switch.h"
#include "screens/widgets/ae_button.h"
#include "screens/widgets/button_events.h"
#include "screens/widgets/button_press_hold_script.h"
#include "screens/widgets/swipe_gesture.h"
#include "screens/widgets/toggle_events.h"
#include "screens/widgets/toggle_object.h"
#include "support/canvas_test.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

constexpr Rect kControl{0, 0, 100, 100};

// Records the names of the notifications it hears in order of arrival, so tests can check sequence
// as well as count.
struct Ear : Component, NotificationHandlers {
  void ListenFor(const Names& names) {
    for (const std::string& name : names) {
      Handle(name, [this](const Notification& it) { heard.push_back(it.name); });
      NotificationCenter::DefaultCenter().AddObserver(*this, name);
    }
  }

  Names heard;
};

using InputWidgets = CanvasTest;

TEST_F(InputWidgets, AToggleCyclesThroughItsObjectsAndSurvivesHavingNone) {
  ToggleObject& toggle = NewObject().Add<ToggleObject>();
  toggle.toggleType = ToggleObject::ToggleType::Index;
  std::vector<int> changes;
  toggle.OnToggleIndexChanged.Add(log, [&](int index) { changes.push_back(index); });
  // With no objects there is nothing to switch to, and no change is reported.
  toggle.Toggle();

  toggle.objects = {NewObject(), NewObject(), NewObject()};
  for (int i = 0; i < 4; ++i) toggle.Toggle();
  // Index 1 is already current after four toggles (1, 2, 0, 1), so this adds no fifth entry.
  toggle.SetIndex(1);
  EXPECT_THAT(changes, ElementsAre(1, 2, 0, 1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(toggle.objects[i]->active(), i == 1);
}

TEST_F(InputWidgets, ASwitchAnnouncesItselfAndThenRestsBriefly) {
  Ear& ear = NewObject().Add<Ear>();
  ear.ListenFor({"PlayBtn2", "On", "Off"});
  ToggleEvents& events = At(canvas, kControl).Add<ui::Switch>().object().Add<ToggleEvents>();
  events.EventNamesOnChecked = {"On"};
  events.EventNamesOnUnChecked = {"Off"};

  // Three clicks, 0.3 and 0.2 seconds apart, give only two announcements. The click that falls
  // into the rest must leave the switch itself alone too, or "On" would not be followed by "Off".
  // The general click sound name comes before the configured one each time.
  for (const double pause : {0.3, 0.2, 0.0}) {
    Click(kControl.Center());
    Wait(pause);
  }
  EXPECT_THAT(ear.heard, ElementsAre("PlayBtn2", "On", "PlayBtn2", "Off"));
}

TEST_F(InputWidgets, AButtonAnnouncesOneClickASecondButEveryPressDown) {
  Ear& ear = NewObject().Add<Ear>();
  ear.ListenFor({"Clicked"});
  AeButton& button = At(canvas, kControl).Add<AeButton>();
  button.object().Add<ButtonEvents>().EventNamesOnClick = {"Clicked"};
  int downs = 0;
  button.onDown.Add(log, [&] { ++downs; });

  // The clicks come at about 0, 0.8 and 1.1 seconds. The second falls within a second of the first
  // and is swallowed, without pushing back the moment when the next one counts. All three still
  // raise onDown.
  for (const double pause : {0.8, 0.3, 0.0}) {
    Click(kControl.Center());
    Wait(pause);
  }
  // A press that is not the primary one raises no onDown, so the count stays at 3.
  Send(PointerInput{.phase = PointerPhase::Down, .position = kControl.Center(), .primary = false});
  EXPECT_THAT(ear.heard, ElementsAre("Clicked", "Clicked"));
  EXPECT_EQ(downs, 3);
}

TEST_F(InputWidgets, OnlyAQuickLongSidewaysSwipeClicksAButton) {
  std::string clicked;
  const auto add_button = [&](const char* side) -> Object& {
    Object& object = NewObject();
    object.tag = side;
    object.Add<ui::Button>().clicked.Add(log, [&clicked, side] { clicked = side; });
    return object;
  };
  // Only the left button is assigned. The error is logged for the empty field even though the
  // right button is then found.
  NewObject().Add<swipeGesture>().BtnLeft = add_button("left");
  add_button("right");  // found by its tag
  Frames(1);
  EXPECT_THAT(log.errors, ElementsAre("Swipe Buttons not connected!!!"));

  const struct {
    float pixels, degrees;
    int frames;
    const char* button;
  } cases[] = {{60, 20, 5, "left"}, {60, 160, 5, "right"}, {60, 35, 5, ""}, {40, 0, 1, ""}, {60, 0, 20, ""}};
  // A drag towards positive x clicks the left button. The cases bound the gesture: 60 px counts
  // and 40 does not, 20 degrees off the horizontal counts and 35 does not, and the same 60 px
  // spread over 20 frames is too slow.
  for (const auto& [pixels, degrees, frames, button] : cases) {
    clicked.clear();
    const Vec2 start{200, 400};
    const Vec2 end = start + pixels * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    Pull(start, end, frames);
    Up(end);
    EXPECT_EQ(clicked, button) << pixels << " px at " << degrees;
  }
}

TEST_F(InputWidgets, TheToyAnswersPressHoldAndReleaseButNoPressDuringASound) {
  engine.scenes().Instantiate(content::SoundManagerTemplate());
  auto& animator = NewObject().Add<animation::Animator>();
  std::vector<animation::Animator::State> states{{"rest"}};
  std::vector<animation::Animator::Transition> transitions;
  for (const char* trigger : {"trgPressed", "trgHold", "trgUp"}) {
    animator.AddParameter(trigger, animation::Animator::Trigger{});
    states.push_back({trigger});
    transitions.push_back({.to = trigger, .trigger = trigger});
  }
  // Each state can go to any trigger's state, so the current state names the last trigger that was
  // fired.
  for (auto& state : states) state.transitions = transitions;
  animator.AddLayer(states);
  ButtonPressHoldScript& toy = NewObject().Add<ButtonPressHoldScript>();
  toy.animatorToy = animator;
  toy.audioToy = {audio::Clip("one second", audio::Samples{std::vector<float>(44100, 0.1f)})};
  Frames(1);

  Names seen;
  const auto look_after = [&](double seconds) {
    Wait(seconds);
    seen.push_back(animator.CurrentState(0));
  };
  toy.ButtonDown();
  // The hold begins about two seconds after the press: at 1.9 the toy is still in "trgPressed", at
  // 2.1 in "trgHold".
  look_after(1.9);
  look_after(0.2);
  toy.ButtonUp();
  EXPECT_EQ(engine.Use<audio::Mixer>().sounds().size(), 2u);
  // Comes right after the release, while its one-second sound still plays, so it is ignored and
  // the state stays "trgUp". UnlockTimer lifts that lock early, and the next press counts again.
  toy.ButtonDown();
  look_after(0.5);
  toy.UnlockTimer();
  toy.ButtonDown();
  look_after(0.1);
  EXPECT_THAT(seen, ElementsAre("trgPressed", "trgHold", "trgUp", "trgPressed"));
}

}  // namespace
}  // namespace resonel
