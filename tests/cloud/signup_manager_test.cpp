/*
 * Drives the sign-up options on a minimal panel in a launched app and checks which controls can be
 * reached, which events arrive and in which order. HostPanel plays the screen that owns the panel:
 * it hides the panel on closing and shows a processing popup after a short delay. The fixture puts
 * the host and the manager on one panel object and appends a word to heard for each event, so that
 * order and repetition can be compared as a list.
 */
#include "cloud/signup_manager.h"

#include "cloud/signup_host_panel.h"
#include "content/common/scene_frame.h"
#include "content/kit/controls.h"
#include "screens/widgets/panel_modal_popup.h"
#include "support/cloud_test.h"
#include "support/scripted_sign_in.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class HostPanel final : public Component, public SignupHostPanel {
 public:
  void ButtonClose() override {
    ClosePanel([this] { left_section = true; });
  }
  void ClosePanel(std::function<void()> action) override {
    object().SetActive(false);
    if (action) action();
  }
  void StartCoroutineProcessing() override {
    // A request that comes while the routine runs is dropped, so the half-second delay is not
    // started over.
    if (!processing_.Running()) processing_ = Run(ShowProcessing());
  }
  void CancelCoroutineProcessing() override {
    // Stopping the routine first keeps a popup that is still within its delay from opening after
    // the close.
    processing_.Stop();
    PanelModalPopup::Instance->CloseModalCustomButtons();
  }

  bool left_section = false;

 private:
  Routine ShowProcessing() {
    co_await Seconds{0.5};
    PanelModalPopup::Instance->ShowModalProcessing("Processing...", "Thanks for the patience");
  }

  RoutineHandle processing_;
};

class Signup : public CloudTest {
 protected:
  Signup() {
    // The scene is set before the launch because BuildPanel runs from it and fills host and
    // manager.
    options.scene = [this](Object& root) {
      content::BuildScene(root, content::Backdrop::NightSky,
                          [this](const content::SceneFrame& frame) { BuildPanel(frame.safe_area); });
    };
    Launch().Wait(1);
  }

  void BuildPanel(Object& parent) {
    Object& panel = content::kit::Page(parent, "Panel");
    panel.Add<ui::Group>();
    host = panel.Add<HostPanel>();
    manager = panel.Add<SignupManager>();
    manager->_buttonGoogle = content::kit::PrimaryButton(panel, "Google", "Sign in with Google");
    manager->_buttonApple = content::kit::PrimaryButton(panel, "Apple", "Sign in with Apple");
    content::kit::TextButton(panel, "Anonymous", "Maybe later")
        .clicked.Add(*manager, &SignupManager::HandleAnonymousOption);

    manager->OnSignupComplete.Add(*this, [this] { heard.push_back("signed up"); });
    manager->OnSignupAnonymousComplete.Add(*this, [this] { heard.push_back("anonymous"); });
    manager->OnCloudInitializedAfterSignin.Add(*this, [this] { heard.push_back("synced"); });
  }

  Ref<HostPanel> host;
  Ref<SignupManager> manager;
  std::vector<std::string> heard;
};

TEST_F(Signup, GoogleLocksThePanelUntilItEndsAndThenLeavesNoOption) {
  EXPECT_THAT(app().Controls(), UnorderedElementsAre("Google", "Anonymous"));
  std::vector<bool> results;
  manager->OnCloudInitializedAfterSigninAction = [&](bool initialized) { results.push_back(initialized); };
  app().SetAccount(kEmail);
  // With this latency the sign-in is still under way right after the tap, so the empty list of
  // controls shows the lock and not the final state.
  app().SetLatency(0.3);
  app().Tap("Google");
  EXPECT_THAT(app().Controls(), IsEmpty());

  app().Wait(2);
  EXPECT_TRUE(app().Shows("Processing..."));
  EXPECT_THAT(heard, ElementsAre("signed up", "synced"));
  EXPECT_THAT(results, ElementsAre(true));
  // The popup still stands after the sign-in has ended, so the host has to take it down before the
  // controls are read.
  host->CancelCoroutineProcessing();
  app().Wait(1);
  EXPECT_THAT(app().Controls(), ElementsAre("Anonymous"));
}

TEST_F(Signup, ACancelledSignInGivesThePanelBackAndLeavesNoListener) {
  app().SetAccount(std::nullopt);
  app().Tap("Google");
  app().Wait(2);
  EXPECT_FALSE(app().Shows("Processing..."));
  EXPECT_TRUE(app().Reaches("Google"));

  // This sign-in goes past the manager's options. A listener left over from the cancelled attempt
  // would add a second entry.
  SignInAnonymously();
  EXPECT_THAT(heard, ElementsAre("synced"));
}

TEST_F(Signup, OfflineAnOptionStartsByItselfOnceTheNetworkIsBack) {
  app().ScriptApple();
  app().SetNetwork(false);
  manager->HandleAppleOption(/*probablyOffline=*/true);
  app().Wait(1);
  EXPECT_TRUE(app().Shows("Plese fix the network or try later."));
  EXPECT_THAT(sign_ins, IsEmpty());

  app().SetNetwork(true);
  // The option is not called again: the waiting one goes on by itself within these six seconds.
  app().Wait(6);
  EXPECT_THAT(heard, ElementsAre("signed up", "synced"));
  EXPECT_FALSE(app().Shows("Processing..."));
}

TEST_F(Signup, TheAnonymousOptionSignsInOnceAndAfterwardsClosesThePanel) {
  manager->HandleAnonymousOption();
  // The second call comes while the first is unfinished and must not start another sign-in.
  manager->HandleAnonymousOption();
  app().Wait(1);
  EXPECT_THAT(sign_ins, SizeIs(1));
  EXPECT_THAT(heard, ElementsAre("anonymous", "synced"));
  EXPECT_THAT(app().Controls(), IsEmpty()) << "unlocking is the host's job";

  manager->UnlockCanvases();
  EXPECT_TRUE(app().Reaches("Google"));
  app().Tap("Anonymous");
  // The flag is set only through ButtonClose, so the same option now leaves by the host instead of
  // signing in again.
  EXPECT_TRUE(host->left_section);

  // The panel is inactive by now, so a sign-in made elsewhere must not reach the manager's events.
  heard.clear();
  SignInWithGoogle();
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace resonel
