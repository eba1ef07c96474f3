/*
 * Builds the controls of a session and stores them in the fields of MeditationManager and
 * TiltManager, to whose methods the presses go back. AddSessionPanel sets the order: a pause area
 * on the canvas, then in the safe area the count-down, the main panel and the finish panel. Band
 * and InTopBar place the larger parts, with height fractions partly taken from Stage, so that
 * panels and stage keep to the same lines. The session's _tiltManager must be set beforehand,
 * since the count-down and the settings write to it.
 */
#include "content/play/session_panel.h"

#include "analytics/analytics_slider_edit.h"
#include "analytics/analytics_sound_dynamics.h"
#include "content/kit/controls.h"
#include "content/play/stage.h"
#include "screens/navigation/button_close.h"
#include "screens/navigation/onboarding_manager.h"
#include "screens/widgets/locked_behaviour_sleep_mode.h"
#include "sessions/home/title_text.h"
#include "sessions/play/tilt_manager.h"

namespace resonel::content {
namespace {

// Fractions of the safe area's height.
constexpr float kBottomBarTop = 0.145f;
constexpr float kPausedTimeHeight = 0.74f;

// A length down from the top, not a fraction like those above. Band takes it as `top_inset`, so
// that a title starts below the top bar.
constexpr float kTopBarBottom = theme::kTopMargin + theme::kTouch;
constexpr float kPlayButton = 196;

constexpr text::Style kClock{
    .size = 46, .color = theme::kLavender, .letter_spacing = 0.04f, .even_digits = true, .wrap = false};
constexpr text::Style kSessionTitle{.size = 74,
                                    .min_size = 64,
                                    .weight = text::Weight::Regular,
                                    .color = theme::kSoftWhite,
                                    .letter_spacing = 0.04f};

// Makes the object as wide as the content, between two heights of its parent.
Object& Band(Object& object, float bottom, float top, float top_inset = 0) {
  ui::Box& box = ui::BoxOf(object);
  // Both anchors stand at the horizontal middle, so the offsets alone give the width, while the
  // height follows the parent. From 0 to 0.145 in a parent 1000 high, the band covers the lowest
  // 145; `top_inset` then comes off its upper edge.
  box.SetAnchors({0.5f, bottom}, {0.5f, top});
  box.SetOffsets({-theme::kContentWidth / 2, 0}, {theme::kContentWidth / 2, -top_inset});
  return object;
}

Object& InTopBar(Object& object) {
  ui::BoxOf(object).CenterWidth(theme::kContentWidth).Dock(ui::Edge::Top, theme::kTouch, theme::kTopMargin);
  return object;
}

// It locks itself after one press, until it is shown again.
ui::Button& OnePress(ui::Button& button) {
  button.object().Add<ButtonClose>();
  return button;
}

void AddPauseArea(Object& canvas, MeditationManager& session) {
  Object& area = ui::Panel(canvas, "PauseArea");
  // The safe area is already on the canvas, so the new panel has to be moved. As the first sibling
  // it lies behind the others, and gets the presses that nothing in front of it takes.
  area.MoveToSiblingIndex(0);
  area.Add<ui::Button>().clicked.Add(session, &MeditationManager::ButtonPrePause);
  session._buttonPause = area;
}

// One label shows the set length before the session and counts down during it.
void AddCountDown(Object& parent, MeditationManager& session) {
  ui::Label& clock = kit::Label(parent, "CountDown", kClock);
  // The label's own object serves as the panel, so hiding panelTime hides the text with it.
  session.panelTime = InTopBar(clock.object());
  session.textTimer = clock;
  session._tiltManager->scoreText = clock;
}

void AddPausedTime(Object& parent, MeditationManager& session) {
  Object& panel = ui::Panel(parent, "PausedTime");
  // Without a height the panel is a line at kPausedTimeHeight. The negative insets let the label
  // reach 80 beyond it above and below, so the digits are centred on that line.
  ui::BoxOf(panel).Pin({0.5f, kPausedTimeHeight}, {theme::kContentWidth, 0});
  ui::BoxOf(kit::Label(panel, "Time", theme::Sized(theme::kDisplay, 116)).object())
      .Fill(ui::Insets::Sides(0, -80));
  session.panelTimeCenter = panel.Add<ui::Group>();
  panel.SetActive(false);
}

void AddTopBar(Object& parent, MeditationManager& session) {
  Object& bar = InTopBar(ui::Row(parent, "TopBar", theme::kSmallGap));
  session.panelTop = bar;
  session._buttonBack = OnePress(kit::IconButton(bar, "Back", icons::kBack));
  // Takes the free room, which keeps Back at the left end and the other two buttons at the right.
  ui::Spacer(bar);
  // Not wrapped in OnePress, unlike its neighbours, because the advice may be opened more than
  // once.
  kit::IconButton(bar, "Advice", icons::kHeadphones)
      .clicked.Add(session, &MeditationManager::ShowForBestExperiencePanel);
  session._buttonClose = OnePress(kit::IconButton(bar, "Close", icons::kClose));
}

void AddTitle(Object& parent, MeditationManager& session) {
  Object& title = Band(kit::Label(parent, "Title", kSessionTitle).object(), Stage::kTop, 1, kTopBarBottom);
  session.panelTitle = title;
  TitleText& text = title.Add<TitleText>();
  text._format = "{0}";
  // The second line is set at 57% of the title, about 42 when the title has its full 74. The
  // colour is spelled out in the markup and again in the chakra line below, so change both to keep
  // them alike.
  text._alternativeFormat = text._sleepFormat = "{0}\n<size=57%><color=#B9A7DA>{1}</color></size>";
  text._formatChakraLine = "<size=60%>{0}<color=#B9A7DA>{1}</color></size>";
}

void AddHoldButton(Object& row, std::string name, char32_t glyph, MeditationManager& session,
                   void (MeditationManager::*press)(), void (MeditationManager::*release)()) {
  ui::Button& button = kit::IconButton(row, std::move(name), glyph);
  // Press and release go to separate handlers, because the length goes on changing while the
  // button is held. The first must be the one that starts the change and the second its matching
  // stop.
  button.pressed.Add(session, press);
  button.released.Add(session, release);
}

void AddLengthSetting(Object& card, MeditationManager& session) {
  // A share of 2 against 1 each for the pace and the switches: of 400 spare height in the card,
  // this row gets 200 and the others 100 each.
  Object& row = kit::Grow(ui::Row(card, "LengthSetting", theme::kGap), 2);
  AddHoldButton(row, "Shorter", icons::kMinus, session, &MeditationManager::ButtonDecreaseTimeStart,
                &MeditationManager::ButtonDecreaseTimeStop);
  session.textMinutesSession = kit::Label(row, "Length", theme::Sized(theme::kDisplay, 96));
  // The label takes the room between the buttons, so they stay in place when the text gets longer
  // or shorter.
  kit::Grow(session.textMinutesSession->object());
  AddHoldButton(row, "Longer", icons::kPlus, session, &MeditationManager::ButtonIncreaseTimeStart,
                &MeditationManager::ButtonIncreaseTimeStop);
}

void AddPaceSetting(Object& card, TiltManager& controller) {
  Object& row = kit::Grow(ui::Row(card, "PaceSetting", 20, {.left = 36, .right = 36}));
  kit::Icon(row, "Icon", icons::kWaves, 56, theme::kBrass);
  kit::Label(row, "Label", theme::kBody, "Pace");
  // An empty gap still counts as a child, so the row's spacing of 20 comes twice between label and
  // slider.
  kit::Gap(row, 0);
  ui::Slider& pace = kit::Slider(row, "Pace");
  pace.object().Add<AnalyticsSliderEdit>();
  pace.object().Add<AnalyticsSoundDynamics>();
  controller.sliderIntensity = pace;
}

// A newcomer's first press on the sleep switch is a step of the onboarding.
void RecordPresses(ui::Switch& sleep_mode, MeditationManager& session) {
  Object& object = sleep_mode.object();
  object.Add<ui::Group>();
  OnboardingManager& recorder = object.Add<OnboardingManager>();
  // The locked state records the same step as the plain one.
  recorder._eOnboardingState = recorder._eLockedOnboardingState = eOnboardingState::ScenePlaySleepModeClick;
  recorder._useFirstInteractionListener = recorder._useSceneFirstInteractionListener = false;
  recorder._allowUpdateIfStateExists = false;
  LockedBehaviourSleepMode& behaviour = object.Add<LockedBehaviourSleepMode>();
  behaviour.sleepModeSwitch = sleep_mode;
  behaviour.OnBedforeInit.Add(*session._tiltManager, &TiltManager::ResetSleepToggle);
  // The lambda drops the switch's new value, since ButtonLockedSleepMode takes no argument.
  sleep_mode.changed.Add(session, [&session](bool) { session.ButtonLockedSleepMode(); });
}

void AddSwitches(Object& card, MeditationManager& session) {
  Object& row = kit::Grow(ui::Row(card, "Switches", 24));
  // Gives both pills the same width, although their captions differ in length.
  row.Get<ui::Stack>()->equal_shares = true;
  TiltManager& controller = *session._tiltManager;
  controller.wooshToggle = kit::Pill(row, "Whoosh", icons::kWind, "Whoosh");
  controller.sleepModeToggle = kit::Pill(row, "SleepMode", icons::kMoon, "No light");
  // RecordPresses gets the switch through the field set just above, and so must follow it.
  RecordPresses(*controller.sleepModeToggle, session);
}

void AddSettings(Object& parent, MeditationManager& session) {
  // The card has no spacing of its own, as its rows divide the height by their shares. It begins
  // right at the top of the bottom bar and ends a small gap below Stage::kBottom.
  Object& card = Band(kit::Card(parent, "Settings", 0), kBottomBarTop, Stage::kBottom, theme::kSmallGap);
  // Replaces the even padding that kit::Card has set.
  card.Get<ui::Stack>()->padding = {.left = 40, .right = 40, .top = 24, .bottom = 16};
  session.panelTimeSetup = card;
  AddLengthSetting(card, session);
  AddPaceSetting(card, *session._tiltManager);
  AddSwitches(card, session);
}

void AddBottomBar(Object& parent, MeditationManager& session) {
  Object& bar = Band(ui::Panel(parent, "BottomBar"), 0, kBottomBarTop);
  session.panelBottom = bar;
  session.panelBottomCanvasGroup = bar.Add<ui::Group>();

  ui::Button& button = kit::IconButton(bar, "Play", icons::kPlay, kit::Face::Brass, kPlayButton);
  // Play, pause and replay lie on top of each other in one button. The play icon is the button's
  // own, while the other two are added at half the button's size. Nothing is hidden here: the
  // session gets all three objects.
  const auto add_image = [&](std::string name, char32_t glyph) -> Object& {
    return kit::Icon(button.object(), std::move(name), glyph, kPlayButton / 2, theme::kOnBrass).object();
  };
  session._buttonPlay = button;
  session.imagePlay = kit::IconOf(button).object();
  session.imagePause = add_image("PauseIcon", icons::kPause);
  session.imageReplay = add_image("ReplayIcon", icons::kReplay);
}

void AddFinishPanel(Object& parent, MeditationManager& session) {
  Object& panel = ui::Panel(parent, "Finish");
  session.panelFinish = panel.Add<ui::Group>();
  // Same style and same band as the session's title, so these words appear exactly in its place.
  Band(kit::Label(panel, "Title", kSessionTitle, "WELL DONE").object(), Stage::kTop, 1, kTopBarBottom);

  Object& column =
      Band(ui::Column(panel, "Words", theme::kGap, {.top = theme::kGap, .bottom = theme::kMargin}), 0,
           Stage::kBottom);
  ui::Spacer(column);
  kit::Ornament(column);
  session.textMessage = kit::Label(column, "Message", theme::Sized(theme::kVerse, 50));
  // The larger share of the free room goes below the message, which keeps the words above the
  // middle and the buttons at the foot.
  ui::Spacer(column, 2);

  Object& buttons = ui::Row(column, "Buttons", theme::kGap);
  buttons.Get<ui::Stack>()->equal_shares = true;
  session._buttonBackFinish = OnePress(kit::SecondaryButton(buttons, "FinishBack", "Stay longer"));
  kit::FixHeight(session._buttonBackFinish->object(), theme::kButtonHeight);
  session._buttonCloseFinish = OnePress(kit::PrimaryButton(buttons, "FinishClose", "Finish"));
  // A lambda, because SceneClose needs an argument that a click does not bring.
  session._buttonCloseFinish->clicked.Add(session,
                                          [&session] { session.SceneClose(/*colsedByBackButton=*/false); });
}

}  // namespace

void AddSessionPanel(const SceneFrame& frame, MeditationManager& session) {
  // Goes on the canvas rather than the safe area, so that presses outside the safe area count as
  // well.
  AddPauseArea(frame.canvas, session);
  // The clock and the finish panel stand beside MainPanel, not in it, so hiding the group in
  // panelQuitContinue leaves both untouched.
  AddCountDown(frame.safe_area, session);

  Object& panel = ui::Panel(frame.safe_area, "MainPanel");
  session.panelQuitContinue = panel.Add<ui::Group>();
  AddTopBar(panel, session);
  AddTitle(panel, session);
  AddPausedTime(panel, session);
  AddSettings(panel, session);
  AddBottomBar(panel, session);

  AddFinishPanel(frame.safe_area, session);
}

}  // namespace resonel::content
