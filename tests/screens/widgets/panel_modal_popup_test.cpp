/*
 * Puts the one shared dialog into a minimal scene and plays the user: tapping, typing, pressing
 * outside and cutting the network. A dialog is shown with callbacks, fades in, takes one answer
 * and fades out before the callback runs, so nearly each step is followed by a wait. Callbacks
 * write their label into one list, which shows which of them ran and in what order. Several tests
 * show a second dialog over the first, since replacing and chaining decide which callbacks
 * survive.
 */
#include "screens/widgets/panel_modal_popup.h"

#include <gmock/gmock.h>

#include "content/common/dialog.h"
#include "content/kit/controls.h"
#include "core/blocks/profile.h"
#include "support/driver.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Long enough for a complete fade in or out; a fade is still running after 0.4 seconds.
constexpr double kFade = 0.55;

void BuildScene(Object& root) {
  Object& canvas = content::kit::Canvas(root, "Canvas");
  content::kit::NightSky(canvas);
  // Sits under the dialog and has no caption: it can be reached only when nothing covers it, and
  // it adds nothing to the visible texts.
  content::kit::PrimaryButton(canvas, "Behind", "");
  content::AddDialog(root);
}

class Dialog : public testing::Test {
 protected:
  Dialog() {
    // Set in the constructor's body because app is built before online; by now online has its
    // value, and no frame has asked for it yet.
    app.device().reachability = [this] { return online; };
    app.Frames(1);
  }
  static DriverOptions Options() {
    DriverOptions options;
    options.scene = BuildScene;
    return options;
  }
  PanelModalPopup& dialog() { return *PanelModalPopup::Instance; }
  PanelModalPopup::Callback Note(const char* what) {
    return [this, what] { calls.push_back(what); };
  }
  void Press(const char* button) {
    app.Tap(button);
    app.Wait(kFade);
  }
  // The point near the corner lies off the dialog's panel. The stroke goes by position, as it must
  // also work when the outside area takes no input.
  void PressOutside() {
    app.Stroke({20, 20}, {}, 0);
    app.Wait(kFade);
  }
  bool Closed() { return app.Texts().empty() && app.Controls() == std::vector<std::string>{"Behind"}; }

  Driver app{Options()};
  bool online = true;
  std::vector<std::string> calls;
};

TEST_F(Dialog, RunsTheChosenCallbackOnceItHasFadedOut) {
  const auto show = [&] {
    dialog().ShowModalOkCancel("Head", "<b>Body", "Yes", "No", Note("ok"), Note("cancel"));
    app.Wait(kFade);
  };
  show();
  // The tag in the body text is treated as markup and does not show.
  EXPECT_THAT(app.Texts(), ElementsAre("Head", "Body", "No", "Yes"));
  EXPECT_THAT(app.Controls(), UnorderedElementsAre("DialogOk", "DialogCancel", "DialogOutside"));
  app.Tap("DialogOk");
  app.Wait(0.4);
  EXPECT_THAT(calls, IsEmpty());
  // During the fade out neither the dialog nor the button behind it can be pressed, so a second
  // tap cannot answer twice.
  EXPECT_THAT(app.Controls(), IsEmpty());
  app.Wait(0.15);
  EXPECT_TRUE(Closed());

  show();
  Press("DialogCancel");
  show();
  // Pressing outside closes this dialog without running either callback, so the list stays at two
  // entries.
  PressOutside();
  EXPECT_THAT(calls, ElementsAre("ok", "cancel"));
  EXPECT_TRUE(Closed());
}

TEST_F(Dialog, ANewOneReplacesTheOldAndASingleButtonIsTheOnlyWayOut) {
  dialog().ShowModalOkCancelDeleteUser("Old", "", "Yes", "No", Note("old"));
  app.Wait(kFade);
  // Replaces the open dialog without an answer, so the callback of the old one must never run.
  dialog().ShowModalContinue("New", "", Note("new"));
  PressOutside();
  EXPECT_THAT(app.Texts(), ElementsAre("New", "Continue"));
  Press("DialogOk");
  EXPECT_THAT(calls, ElementsAre("new"));
}

TEST_F(Dialog, OnlyTheExactPhraseUnlocksTheDeletion) {
  dialog().ShowModalOkCancelDeleteUser("Sure?", "", "OK", "Cancel", Note("delete"));
  app.Wait(kFade);
  // Case and a trailing space both count, and OK locks again as soon as the text no longer
  // matches.
  const std::pair<const char*, bool> attempts[] = {{"Delete permanently", false},
                                                   {"delete permanently", true},
                                                   {"delete permanently ", false},
                                                   {"", false}};
  for (const auto& [typed, unlocks] : attempts) {
    app.Tap("DialogInput");
    app.Type(typed);
    EXPECT_EQ(app.Reaches("DialogOk"), unlocks) << typed;
  }

  // The press that ends the edit is also the press on OK.
  app.Tap("DialogInput");
  // Pushed straight into the input queue, so the field is still being edited when the stroke lands
  // on OK. The button has to unlock in time for that very press.
  app.engine().input().Push(TextInput{"delete permanently"});
  app.Stroke(ui::BoxOf(*dialog().buttonOk).ScreenRect().Center(), {}, 0);
  app.Wait(kFade);
  EXPECT_THAT(calls, ElementsAre("delete"));

  dialog().ShowModalOkCancelDeleteUser("Sure?", "", "OK", "Cancel", Note("delete"));
  app.Wait(kFade);
  // A reopened dialog must not keep the phrase, or the deletion would be unlocked from the start.
  EXPECT_FALSE(app.Shows("delete permanently"));
  EXPECT_FALSE(app.Reaches("DialogOk"));
}

TEST_F(Dialog, TheNetworkWatchClosesItAndMayOpenTheNext) {
  online = false;
  dialog().ShowNoNetwork(Profile::NO_NETWORK_MESSAGE_WELCOME, "", Note("exit"),
                         [this] { dialog().ShowModalOk("Next", "", nullptr); });
  app.Wait(3);
  // This message gets "Exit app" as its button, where other messages get "Later".
  EXPECT_TRUE(app.Shows("Exit app"));
  EXPECT_THAT(app.Controls(), ElementsAre("DialogOutside", "DialogCancel"));

  online = true;
  app.Wait(0.25);
  EXPECT_THAT(app.Texts(), ElementsAre("Network is fixed", "Continuing"));
  // The good news stays up for a while: 1.65 seconds after the return the next dialog is not there
  // yet, and by 2.65 it is.
  app.Wait(1.4);
  EXPECT_FALSE(app.Shows("Next"));
  app.Wait(1);
  EXPECT_THAT(app.Texts(), ElementsAre("Next", "OK"));
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Dialog, TheWatchOutlivesADismissalButNotASuccessor) {
  online = false;
  dialog().ShowNoNetwork("First", "", Note("exit"), Note("first fix"));
  // The dismissal runs "exit" but leaves the watch going. Showing the second dialog then replaces
  // that watch, so when the network returns only "second fix" runs, although the second dialog has
  // been dismissed as well.
  Press("DialogCancel");
  dialog().ShowNoNetwork("Second", "", nullptr, Note("second fix"));
  app.Wait(kFade);
  EXPECT_THAT(app.Texts(), ElementsAre("Second", "Later"));
  PressOutside();
  online = true;
  app.Wait(3);
  EXPECT_THAT(calls, ElementsAre("exit", "second fix"));
  EXPECT_TRUE(Closed());

  dialog().ShowNoNetwork("Third", "", nullptr, Note("third fix"));
  // Unlike a dismissal, closing this way ends the watch too: "third fix" does not run although the
  // network is up.
  dialog().CloseModalThenOpen(nullptr);
  app.Wait(3);
  EXPECT_EQ(calls.size(), 2);
  EXPECT_TRUE(Closed());
}

TEST_F(Dialog, ProcessingLocksEverythingUntilTheNextDialogIsChained) {
  // With no dialog open, the follow-up still runs.
  dialog().CloseModalThenOpen([this] { dialog().ShowModalProcessing("Working", ""); });
  PressOutside();
  EXPECT_THAT(app.Texts(), ElementsAre("Working"));
  EXPECT_THAT(app.Controls(), IsEmpty());

  dialog().CloseModalThenOpen([this] { dialog().ShowModalContinue("Done", "", Note("done")); });
  // The old dialog fades out before the next one is opened, so it is still visible after 0.3
  // seconds.
  app.Wait(0.3);
  EXPECT_TRUE(app.Shows("Working"));
  app.Wait(0.8);
  EXPECT_THAT(app.Controls(), ElementsAre("DialogOk"));
  Press("DialogOk");
  EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(Dialog, TheCustomAndTestKindsShowTheLastLookWithoutItsCallbacks) {
  dialog().ShowModalOk("Head", "", Note("ok"));
  // This way of closing runs the OK callback, while CloseModalCustomButtons below drops
  // "replaced".
  dialog().CloseModalTestUI();
  app.Wait(kFade);
  EXPECT_THAT(calls, ElementsAre("ok"));

  dialog().ShowModalOk("Head", "", Note("replaced"));
  dialog().CloseModalCustomButtons();
  app.Wait(kFade);
  dialog().ShowModalTestUI();
  app.Wait(kFade);
  EXPECT_THAT(app.Texts(), ElementsAre("Head", "OK"));
  EXPECT_THAT(app.Controls(), IsEmpty()) << "its input is as the closing left it";

  // Brings the input back, so OK can be pressed; it closes the dialog but has no callback left to
  // run.
  dialog().ShowModalWithCustomButtons();
  Press("DialogOk");
  EXPECT_THAT(calls, ElementsAre("ok"));
  EXPECT_TRUE(Closed());
}

TEST_F(Dialog, EndsWithItsSceneInTheMiddleOfAWatchAndAnEdit) {
  dialog().ShowNoNetwork("", "", nullptr, Note("fix"));
  dialog().ShowModalOkCancelDeleteUser("Sure?", "", "OK", "Cancel", Note("delete"));
  app.Tap("DialogInput");
  // Reloads the scene with a dialog open, its text field in use and a network callback
  // outstanding. The network is up, so whatever outlived the old scene would appear in the calls
  // or the errors during the wait.
  app.engine().scenes().Load(app.scene());
  app.Wait(3);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(PanelModalPopup::Instance);
  EXPECT_THAT(app.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace resonel
