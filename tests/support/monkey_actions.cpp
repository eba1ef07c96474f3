/*
 * Plays a user's random behaviour against the running app. Act draws one action by weight, and
 * that action draws its own targets, durations and texts from the same seeded generator, so
 * adding, removing or reordering a draw changes everything a seed does afterwards. Actions hand
 * over to each other when they find nothing to work on, as Press does to Linger, and Leave can end
 * in Kill. They share the current errand, the display options and the network excuse, which Leave
 * has to keep in step with the clock.
 */
#include "engine/ui/canvases.h"
#include "support/monkey.h"

namespace resonel {
namespace {

constexpr char kDeletePhrase[] = "delete permanently";
// The repeated address makes two draws in three land on the same account, so the monkey often
// returns to one it has used.
constexpr const char* kAddresses[] = {"ana@example.com", "ana@example.com", "bo@example.org"};
constexpr const char* kOddTexts[] = {
    "",
    " ",
    "I am calm",
    "<b><size=900%>loud</color></link><link='signUp'>",
    "{0} {} %s %n \\n \" ' ; --",
    "a/b.c#d$e[f]",
    "\U0001F469\u200D\U0001F469\u200D\U0001F467 e\u0301\u0301\u0301 \u5FC3 \u0633\u0644\u0627\u0645 \u05E9",
    "\xFF\xC0 broken \xE2\x82",
    "one\ntwo\tthree\r\n\u2028",
};
constexpr const char* kLinks[] = {"resonel://open?event=health", "resonel://open?event=%zz&&=", "resonel:"};

// Chance alone seldom gets far. So for a while the monkey favours the controls and links of one errand.
constexpr const char* kToMeditate[] = {
    "Continue", "SignInLater",  "DialogOk",       "TimeDone", "CloseSchedule", "TabSleep",    "DeepSleep",
    "Meditate", "WaysContinue", "AdviceContinue", "Play",     "Close",         "FinishClose", "FinishBack"};
constexpr const char* kToSignInOrDelete[] = {
    "WaysContinue", "AdviceContinue", "PauseArea",     "Back",         "Close",
    "FinishClose",  "TimeDone",       "CloseSchedule", "TabSleep",     "GoWelcome",
    "NextPage",     "signUp",         "SignInGoogle",  "SignInEmail",  "SignInEmailOk",
    "deleteAcc",    "DialogInput",    "DialogOk",      "DialogOutside"};
constexpr const char* kToBeReminded[] = {
    "Continue", "DialogOk", "Back",     "FinishClose", "GoAffirmation", "EditAffirmation", "OpenSchedule",
    "AddRow",   "Row0Day0", "Row0Time", "TimeDone",    "TimeOutside",   "CloseSchedule",   "ReminderSwitch"};
// Repeats act as weights: meditating and signing in or deleting each get two draws in five,
// reminders one.
constexpr std::span<const char* const> kErrands[] = {kToMeditate, kToMeditate, kToSignInOrDelete,
                                                     kToSignInOrDelete, kToBeReminded};
constexpr int kActionsPerErrand = 60;

// The controls that lead out of a scene.
constexpr const char* kWaysOut[] = {
    "Continue",  "DialogOk", "DialogCancel", "SignInGoogle",  "SignInLater",  "DeepSleep",
    "Meditate",  "Back",     "Close",        "FinishClose",   "WaysContinue", "AdviceContinue",
    "PauseArea", "Play",     "TimeDone",     "CloseSchedule", "GoWelcome",    "TabSleep",
};
// Each try passes 0.5 to 1.5 s, so giving up takes at least 75 s.
constexpr int kTriesToLeave = 150;

}  // namespace

// The weights add up to 990. Subtracting them from the roll in turn finds the action: 0 to 149 is
// Press, 150 to 499 PressOnwards, and a roll of 500 goes to 350, then 0, then -40, which is
// PressTwo.
void Monkey::Act() {
  static constexpr struct {
    int weight;
    void (Monkey::*perform)();
  } kActions[] = {
      {150, &Monkey::Press},       {350, &Monkey::PressOnwards}, {40, &Monkey::PressTwo},
      {40, &Monkey::Hold},         {60, &Monkey::Drag},          {50, &Monkey::Scribble},
      {20, &Monkey::FollowLink},   {10, &Monkey::Type},          {20, &Monkey::StrikeKey},
      {20, &Monkey::GoBack},       {100, &Monkey::Linger},       {30, &Monkey::Meditate},
      {20, &Monkey::Leave},        {15, &Monkey::ChangeNetwork}, {25, &Monkey::MendNetwork},
      {8, &Monkey::ChangeAnswers}, {3, &Monkey::ReceiveLink},    {5, &Monkey::Resize},
      {3, &Monkey::Look},          {5, &Monkey::Listen},         {5, &Monkey::Kill},
      {3, &Monkey::Quit},          {8, &Monkey::FindTheWayOn},
  };
  if (errand_.empty() || OneIn(kActionsPerErrand)) errand_ = AnyOf(kErrands);
  // A focused field takes half the turns before the table is consulted, as Type's weight of 10
  // alone would seldom fill one in.
  if (ui::Canvases::Current().focus && OneIn(2)) return Type();

  int total = 0;
  for (const auto& action : kActions) total += action.weight;
  int roll = Below(total);
  for (const auto& action : kActions) {
    if ((roll -= action.weight) < 0) return (this->*action.perform)();
  }
}

// ---- Fingers and keys

void Monkey::Press() {
  const std::optional<std::string> control = AnyControl();
  control ? Tap(*control) : Linger();
}

// An errand is a set of favourites and not a sequence. When none is within reach, the time still
// passes, so that a screen in transition can settle.
void Monkey::PressOnwards() {
  TapOneOf(errand_);
  Pass(0.6);
}

// Two fingers land in one frame, and leave in one frame.
void Monkey::PressTwo() {
  // The two draws are independent, so both fingers may land on the same control.
  const std::optional<std::string> first = AnyControl(), second = AnyControl();
  if (!first) return Linger();
  Note(fmt::format("tap {} and {} at once", *first, *second));
  // Both points are fixed before the first event, because the frame after Down may move or remove
  // a control.
  const Vec2 points[] = {app_->CentreOf(*first), app_->CentreOf(*second)};
  for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
    for (const int finger : {1, 2})
      app_->engine().input().Push(PointerInput{phase, points[finger - 1], finger});
    app_->Frames(1);
  }
}

// The finger may be taken away by the system, or still be there when the app goes to the background.
void Monkey::Hold() {
  const std::optional<std::string> control = AnyControl();
  if (!control) return Linger();
  const double seconds = Between(0.1, 3);
  const PointerPhase end = OneIn(5) ? PointerPhase::Cancel : PointerPhase::Up;
  Note(fmt::format("hold {} {:.2f} s{}", *control, seconds, end == PointerPhase::Up ? "" : ", cancelled"));
  const Vec2 point = app_->CentreOf(*control);
  app_->engine().input().Push(PointerInput{PointerPhase::Down, point});
  Pass(seconds);
  // One hold in ten is interrupted here, and Leave may go on to Kill. So reach the engine through
  // app_ again afterwards, and keep no reference to it from before.
  if (OneIn(10)) Leave();
  app_->engine().input().Push(PointerInput{end, point});
  app_->Frames(1);
}

void Monkey::Drag() {
  const std::optional<std::string> control = AnyControl();
  if (!control) return Linger();
  // Doubling a point and subtracting the size gives distances in both directions: on a width of
  // 450, x = 100 becomes -250 and x = 400 becomes 350.
  const Vec2 way = AnyPoint() * 2.0f - Vec2(options_.size);
  const Vec2 pixels = OneIn(2) ? way : Vec2(way.x, 0);
  Note(fmt::format("drag {} by {:.0f} {:.0f}", *control, pixels.x, pixels.y));
  app_->Drag(*control, pixels, Between(0, 0.15));
}

void Monkey::Scribble() {
  const Vec2 start = AnyPoint();
  // Half of the touches stay where they land, which makes them taps on any spot, whether or not a
  // control is there.
  const Vec2 way = OneIn(2) ? Vec2(0) : AnyPoint() - start;
  Note(fmt::format("touch {:.0f} {:.0f} and move by {:.0f} {:.0f}", start.x, start.y, way.x, way.y));
  if (OneIn(4)) app_->engine().input().Push(WheelInput{start, {0, Between(-20, 20)}});
  app_->Stroke(start, way, Between(0, 0.1));
}

void Monkey::FollowLink() {
  const std::vector<std::string> links = app_->Links();
  links.empty() ? Press() : TapLink(AnyOf(links));
}

void Monkey::Type() {
  // Chance would never spell out the deletion phrase, so it is typed when the screen asks for it.
  std::string text = OneIn(2)                     ? AnyOf(kOddTexts)
                     : app_->Shows(kDeletePhrase) ? kDeletePhrase
                                                  : AnyOf(kAddresses);
  // JSON escapes line breaks and quotes, which keeps the note on one line. It is taken before the
  // doubling, so a long text is noted in its short form.
  Note("type " + platform::Json(text).Dump());
  if (OneIn(10)) {
    // Seven doublings make the text 128 times as long: 9 characters become 1152.
    for (int doubled = 0; doubled < 7; ++doubled) text += text;
  }
  // Without a focus, and in a quarter of the cases with one, the text goes in as a raw event, half
  // the time as an unfinished composition.
  if (ui::Canvases::Current().focus && !OneIn(4)) return app_->Type(text);
  app_->engine().input().Push(OneIn(2) ? InputEvent(TextInput{text}) : CompositionInput{text});
  app_->Frames(1);
}

void Monkey::StrikeKey() {
  // Below excludes its limit, so Key::Count itself is never struck. Braces evaluate in order,
  // which keeps the draws repeatable.
  KeyInput key{.key = static_cast<Key>(Below(static_cast<size_t>(Key::Count))),
               .shift = OneIn(3),
               .control = OneIn(3)};
  Note(fmt::format("key {}", static_cast<int>(key.key)));
  for (const bool down : {true, false}) {
    key.down = down;
    app_->engine().input().Push(key);
    app_->Frames(1);
  }
}

void Monkey::GoBack() {
  Note("back");
  app_->Back();
}

// ---- Time

void Monkey::Linger() {
  const double seconds = OneIn(3) ? Between(0.5, 3) : Between(0, 0.5);
  Note(fmt::format("wait {:.2f} s", seconds));
  Pass(seconds);
}

// Sits through some of a session, or through all of the shortest one.
void Monkey::Meditate() {
  if (app_->Reaches("Shorter")) {
    Note("shorten the session");
    app_->Hold("Shorter", 1.5);
  }
  if (app_->Reaches("Play")) Tap("Play");
  Pass(2);
  // Without a pause area no session is playing, so there is nothing to sit through.
  if (!app_->Reaches("PauseArea")) return;
  const double seconds = Between(15, 75);
  Note(fmt::format("meditate {:.2f} s", seconds));
  Pass(seconds);
}

void Monkey::Leave() {
  static constexpr double kSecondsAway[] = {0, 1, 30, 500, 90'000};
  const double seconds = AnyOf(kSecondsAway);
  Note(fmt::format("background {} s", seconds));
  app_->Background();
  // The clock is read on both sides of the absence, and the excuse is extended by the difference.
  // If 20 s of it were left and 500 s pass, 20 s are still left on return.
  const UtcTime left = Time::Utc();
  app_->LateFrame(seconds);
  network_excuse_.Away(left, Time::Utc());
  app_->Notifications();
  // Here the app dies in the background, without coming to the foreground first.
  if (OneIn(10)) return Kill();
  app_->Foreground();
}

// ---- The surroundings

void Monkey::ChangeNetwork() {
  static constexpr double kLatencies[] = {0, 0, 0.3, 1, 2, 8};
  // The three draws are independent. Only 4 in 27 give a network that is on, accepting and without
  // delay, so MendNetwork is what brings good spells about.
  const Network network{.on = !OneIn(3), .rejecting = OneIn(3), .latency = AnyOf(kLatencies)};
  Note(fmt::format("network {}, rejecting {}, latency {} s", network.on, network.rejecting, network.latency));
  Apply(network);
}

void Monkey::MendNetwork() {
  Note("good network");
  Apply({});
}

void Monkey::ChangeAnswers() {
  const bool allowed = !OneIn(3);
  const auto account = OneIn(4) ? std::nullopt : std::optional<std::string>(AnyOf(kAddresses));
  Note(fmt::format("permission {}, account {}", allowed, account.value_or("cancel")));
  app_->SetPermission(allowed);
  app_->SetAccount(account);
}

void Monkey::ReceiveLink() {
  const std::string link = AnyOf(kLinks);
  Note("receive " + link);
  app_->device().ReceiveLink(link);
}

void Monkey::Resize() {
  static constexpr glm::ivec2 kSizes[] = {{450, 975}, {270, 585}, {360, 640}, {600, 800}, {300, 900}};
  // The size is kept in options_ as well as in the display, since Drag measures its distances by
  // it.
  const glm::ivec2 size = options_.size = AnyOf(kSizes);
  options_.insets.top = OneIn(3) ? 40 : 0;
  Note(fmt::format("resize {}x{}, notch {}", size.x, size.y, options_.insets.top));
  app_->engine().display().size = size;
  app_->engine().display().insets = options_.insets;
  app_->Frames(1);
}

void Monkey::Look() {
  Note("draw");
  app_->Shot();
}

void Monkey::Listen() {
  Note("listen");
  app_->Listen(0.1, [](std::span<const float> samples) {
    // A NaN is reported too, because its comparison with 1 is false.
    if (std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 1; })) return;
    throw DriverError("A sample is out of range.");
  });
}

void Monkey::Kill() {
  Note("kill");
  // Counted here so that kills out of Leave are included.
  ++tally_["kill"];
  Launch(OneIn(5) ? AnyOf(kLinks) : "");
}

void Monkey::Quit() {
  Note("quit");
  app_->Quit();
  if (OneIn(2)) CheckCloud();
}

// With a good network and some patience, a person gets to another scene or to the app's end.
void Monkey::FindTheWayOn() {
  Note("look for the way on");
  Apply({});
  // With an account set, a sign-in that is tried on the way is not cancelled.
  app_->SetAccount(kAddresses[0]);
  const std::string scene = app_->scene();
  for (int tries = 0; app_->running() && app_->scene() == scene; ++tries) {
    if (tries == kTriesToLeave) {
      throw DriverError(fmt::format("There is no way on. Within reach: {}. On screen: {}",
                                    fmt::join(app_->Controls(), ", "), fmt::join(app_->Texts(), " | ")));
    }
    // Mostly the known ways out are tried. Any control at all gets its turn in a quarter of the
    // tries, or when no known way is within reach, which helps where something else must be
    // pressed first.
    if (OneIn(4) || !TapOneOf(kWaysOut)) {
      if (const std::optional<std::string> control = AnyControl()) Tap(*control);
    }
    Pass(Between(0.5, 1.5));
  }
}

}  // namespace resonel
