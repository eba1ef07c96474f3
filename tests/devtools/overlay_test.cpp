/*
 * Tests the developer overlay, its hidden panel of buttons, the error box and two widgets. Most
 * tests run a whole app with the tools switched on, press controls by name as a user would and
 * read the effect from the engine or the screen. The widget tests at the end place single
 * components on a bare canvas or object instead.
 */
#include <gmock/gmock.h>

#include "devtools/bar_graph.h"
#include "devtools/button_cheat_script.h"
#include "devtools/developer_tools.h"
#include "devtools/display_error.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/files/file_system.h"
#include "platform/system/system_bars.h"
#include "platform/system/text_resources.h"
#include "support/canvas_test.h"
#include "support/drive_commands.h"
#include "support/driver.h"

namespace resonel {
namespace {

using testing::Contains;
using testing::MatchesRegex;
using testing::Not;

DriverOptions WithTools() { return {.configuration = {.app = {.dev_tools = true}}}; }

// Gives the raw texts with their colour tags, because the colours are part of what is tested.
std::vector<std::string> OverlayMarkup(Driver& app) {
  std::vector<std::string> markup;
  for (const ui::Label* label : app.engine().scenes().FindNamed("Stats")->GetAllBelow<ui::Label>()) {
    markup.push_back(label->text());
  }
  return markup;
}

TEST(DeveloperOverlay, ExistsInNoSceneUnlessAskedFor) {
  Driver app;
  app.WaitForScene("SceneWelcome");
  // Inactive objects are included, or tools that were merely hidden would pass as absent.
  EXPECT_EQ(app.engine().scenes().Find<DeveloperTools>(Inactive::Include), nullptr);
  EXPECT_EQ(app.engine().scenes().Find<ButtonCheatScript>(Inactive::Include), nullptr);
}

TEST(DeveloperOverlay, ShowsRealFiguresAndCountsErrorsAcrossScenes) {
  Driver app(WithTools());
  platform::TextResources& resources = Service<platform::TextResources>();
  resources.folder = app.data_folder();
  // The overlay shows this id at the end of the version, without the line break.
  Service<platform::FileSystem>().Replace(resources.FileOf("GitId"), "abc1234\n");
  app.Wait(0.5);
  Log::Warning("not counted");
  // Logged before the welcome scene is reached, so the count of 1 has to survive the change of
  // scene. The warning doesn't add to it.
  Log::Write(LogLevel::Assertion, "counted");
  app.WaitForScene("SceneWelcome");

  const std::vector<std::string> markup = OverlayMarkup(app);
  EXPECT_THAT(markup, testing::IsSupersetOf({"3.4.30.0.abc1234", "SceneWelcome", "<color=red>1</color>"}));
  // At 60 frames a second the measured span may miss one frame, so 59 is accepted too.
  EXPECT_THAT(markup, Contains(MatchesRegex("<color=green>(59|60)</color>")));
  EXPECT_THAT(markup, Contains(MatchesRegex("<color=[a-z]+>[1-9][0-9]* / [1-9][0-9]+ MB</color>")));
  EXPECT_EQ(app.engine().scenes().FindAll<DeveloperTools>().size(), 1u);
}

TEST(HiddenPanel, OpensOnFiveQuickPressesAndItsButtonsWork) {
  Driver app(WithTools());
  app.WaitForScene("SceneWelcome");
  // Checks before each press that the panel is still closed. The check before the first quick
  // press therefore also proves that five slow ones, 0.7 seconds apart, opened nothing.
  const auto press_five_times = [&](double pause) {
    for (int i = 0; i < 5; ++i) {
      EXPECT_FALSE(app.Reaches("Hidden"));
      app.Tap("DeveloperButton");
      app.Wait(pause);
    }
  };
  press_five_times(0.7);
  press_five_times(0.3);

  using State = platform::SystemBars::State;
  platform::SystemBars& bars = Service<platform::SystemBars>();
  // The cases build on each other, so the order matters: Flip is pressed once from Translucent and
  // once from Hidden, and ends in Hidden both times.
  const std::pair<const char*, State> cases[] = {{"Translucent", State::TranslucentOverContent},
                                                 {"Flip", State::Hidden},
                                                 {"Flip", State::Hidden},
                                                 {"Visible", State::Visible}};
  for (const auto& [button, status] : cases) {
    app.Tap(button);
    EXPECT_EQ(bars.status, status) << button;
  }
  for (const WindowMode mode : {WindowMode::ExclusiveFullScreen, WindowMode::FullScreenWindow}) {
    app.Tap("Next mode");
    EXPECT_EQ(app.engine().display().mode, mode);
  }
  app.Tap("Sign in");
  // Signing in takes some time to reach the cloud, which holds nothing until then.
  app.Wait(2);
  EXPECT_FALSE(app.Cloud().IsNull());

  app.Tap("ShowErrorBox");
  EXPECT_TRUE(app.Shows("how an error is shown"));
  app.Tap("Ignore Button");
  EXPECT_FALSE(app.Shows("how an error is shown"));
  app.Tap("CloseDeveloperButtons");
  EXPECT_THAT(app.Controls(), Not(Contains("Hidden")));
}

TEST(HiddenPanel, ItsControlsWithSpacesInTheirNamesArePressedByTheirNames) {
  Driver app(WithTools());
  app.WaitForScene("SceneWelcome");
  for (int i = 0; i < 5; ++i) {
    app.Tap("DeveloperButton");
    app.Wait(0.3);
  }
  // The numbers of a command are taken from its end and the rest is the name. Here the last word
  // is "mode", which can't be a time, so the command is refused.
  EXPECT_EQ(RunCommand(app, "hold Next mode"), R"({"ok":false,"error":"mode is not a number."})");
  EXPECT_EQ(RunCommand(app, "hold Next mode 0.1"), R"({"ok":true})");
  // One step on from the start. Had the refused command pressed the button as well, the mode would
  // be FullScreenWindow by now.
  EXPECT_EQ(app.engine().display().mode, WindowMode::ExclusiveFullScreen);

  // A drag over no distance and a short hold both end on the button where they began, so they have
  // to press it just as a tap does.
  for (const char* line : {"drag Ignore Button 0 0 0.1", "hold Ignore Button 0.1", "tap Ignore Button"}) {
    app.Tap("ShowErrorBox");
    // Without the box the check after the command would pass for the wrong reason, so the test
    // stops here.
    ASSERT_TRUE(app.Shows("how an error is shown"));
    EXPECT_EQ(RunCommand(app, line), R"({"ok":true})") << line;
    EXPECT_FALSE(app.Shows("how an error is shown")) << line;
  }
  // The box was closed by the last round, so its button can't be reached any more.
  EXPECT_THAT(RunCommand(app, "tap Ignore Button"), testing::HasSubstr("No press reaches Ignore Button."));
}

TEST(ErrorBox, KeepsAMarginFromTheEdgesOfAnyScreen) {
  // An upright phone, a small one and a wide screen. The margin is 4% of each side, so 18 by 39 on
  // the first and 51.2 by 28.8 on the last.
  for (const glm::ivec2 size : {glm::ivec2(450, 975), glm::ivec2(320, 568), glm::ivec2(1280, 720)}) {
    SCOPED_TRACE(size.x);
    DriverOptions options = WithTools();
    options.size = size;
    Driver app(options);
    app.WaitForScene("SceneWelcome");
    DisplayError& error = *app.engine().scenes().Find<DisplayError>();
    error.displayText = "Something went wrong.";
    error.CreateObject();
    app.Wait(0.1);
    // The button sits directly in the box, so its parent gives the rectangle to measure.
    const Rect box = ui::BoxOf(*app.engine().scenes().FindNamed("Ignore Button")->parent()).ScreenRect();
    const Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    EXPECT_GE(box.x, screen.width * 0.04f);
    EXPECT_GE(screen.width - box.Max().x, screen.width * 0.04f);
    EXPECT_GE(box.y, screen.height * 0.04f);
    EXPECT_GE(screen.height - box.Max().y, screen.height * 0.04f);
    EXPECT_TRUE(app.Shows("Something went wrong."));
    app.Tap("Ignore Button");
    EXPECT_FALSE(app.Shows("Something went wrong."));
  }
}

using DeveloperWidgets = CanvasTest;

TEST_F(DeveloperWidgets, BarsMoveOnAndTakeTheirColourAndHeightFromTheRate) {
  Object& panel = At(canvas, {0, 0, 300, 60});
  BarGraph& graph = panel.Add<BarGraph>();
  Frames(1);
  // The rates 31 and 30 lie on either side of the step from orange to red.
  const std::pair<float, Color> newest_last[] = {
      {50, {0, 1, 0, 0.4f}}, {40, {1, 0.92f, 0, 0.4f}}, {31, {1, 0.6f, 0, 0.4f}}, {30, {1, 0, 0, 0.4f}}};
  for (const auto& [fps, color] : newest_last) graph.UpdateBars(fps);

  // The newest bar is child 0 and older ones move on. Four updates therefore leave the first rate,
  // 50, at child 3 and the last, 30, at child 0. Each bar is as high as its rate.
  for (size_t index = std::size(newest_last); const auto& [fps, color] : newest_last) {
    Object& bar = panel.Child(--index);
    EXPECT_EQ(bar.Get<ui::Image>()->color(), color) << fps;
    EXPECT_FLOAT_EQ(ui::BoxOf(bar).Size().y, fps);
  }
}

TEST_F(DeveloperWidgets, APressOnTheColliderTogglesThePanelAtOnce) {
  Object& secret = NewObject();
  physics::Collider2D& collider = secret.Add<physics::Collider2D>();
  const ui::Image& image = secret.Add<ui::Image>();
  Object& panel = NewObject();
  secret.Add<ButtonCheatScript>().pannelCheatButtons = panel;
  // No frame has passed, so the script must already listen to the collider from the moment it was
  // added.
  collider.pressed.Raise();
  EXPECT_FALSE(panel.active());
  EXPECT_EQ(image.color(), kClear);
}

}  // namespace
}  // namespace resonel
