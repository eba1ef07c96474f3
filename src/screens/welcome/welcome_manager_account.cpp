/*
 * Draws the account links on the welcome screen, carries an account deletion from confirmation to
 * result, and raises the no-network notice. A deletion uses the shared modal popup twice: first
 * for a dialog that asks for a typed phrase, then for a processing notice without buttons while
 * the cloud task runs. Both are opened through CloseModalThenOpen, so a dialog still on show fades
 * out before the next one appears.
 */
#include "cloud/cloud_manager.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "engine/ui/label.h"
#include "screens/welcome/welcome_manager.h"
#include "screens/welcome/when_online.h"
#include "screens/widgets/panel_modal_popup.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {
namespace {

constexpr char kSignInLink[] =
    "<line-height=120%><line-height=120%><link='signUp'><size=100%><b><u>Sign in</b></u></link>"
    "<size=80%><line-height=90%>\nFor the best user experience, we recommend signing in.";
// Unlike the variant above, the greyed one carries no link tag, so it offers nothing to tap.
constexpr char kSignInGreyed[] =
    "<line-height=120%><#8058A465><size=100%><b><u>Sign in</b></u>"
    "<size=80%><line-height=90%>\nFor the best user experience, we recommend signing in.</color>";
constexpr char kDeleteLink[] =
    "<line-height=120%><link='deleteAcc'><size=100%><b><u>Delete account</b></u></link>"
    "<size=80%><line-height=90%>\nDeleting your account is permanent - your user data will be permanently "
    "deleted.";
constexpr char kDeleteGreyed[] =
    "<line-height=120%><#8058A465><size=100%><b><u>Delete account</b></u>"
    "<size=80%><line-height=90%>\nDeleting your account is permanent - your user data will be permanently "
    "deleted.</color>";

PanelModalPopup& Dialog() { return *PanelModalPopup::Instance; }

}  // namespace

void WelcomeManager::InitializeDeleteAccountButton() {
  const bool has_account = player::Stats().IsSignedWithMail();
  // Exactly one of the two texts is a live link: deletion with a mail sign-in, signing in without
  // one.
  const char* sign_in = has_account ? kSignInGreyed : kSignInLink;
  const char* deletion = has_account ? kDeleteLink : kDeleteGreyed;
  _textWaysToUse->SetText(fmt::format(fmt::runtime(_formatTextWaysToUseAndroid), sign_in, deletion));
}

void WelcomeManager::ButtonDeleteAccount() {
  Log::Info("HandleDeleteUserAccount start");
  const auto confirm = [this] {
    // The two callbacks run at different moments: CommitToDeletion on the press of OK,
    // DeleteUserData only after the dialog has faded out.
    Dialog().ShowModalOkCancelDeleteUser(
        "Are you sure you want to delete your user data?",
        "There is no undo option!\nPlease write\n'delete permanently'\nto proceed.", "OK", "Cancel",
        [this] { DeleteUserData(); }, [] { CloudManager::Instance->CommitToDeletion(); });
  };
  WhenOnline([confirm] { Dialog().CloseModalThenOpen(confirm); });
}

void WelcomeManager::DeleteUserData() {
  Dialog().CloseModalThenOpen(
      [] { Dialog().ShowModalProcessing("Processing...", "Thanks for the patience"); });
  CloudManager::Instance->DeleteUserData().Then(*this, [this](const Task<bool>& it) { OnDeletionEnded(it); });
}

// A deletion that ran to its end has shown its own dialog.
void WelcomeManager::OnDeletionEnded(const Task<bool>& deletion) {
  // The result is read only from a completed task; a false one is logged, with no further dialog
  // from here.
  if (deletion.Completed()) {
    return deletion.Result() ? Log::Info("Delete used data success") : Log::Error("Delete used data FAILED");
  }
  CloudManager::ShowDeletionFailed();
}

void WelcomeManager::OnNoNetwork(const std::string& header, bool /*lockScene*/, bool networkIsOn) {
  if (networkIsOn) return;
  SoundManager::Instance->PlayAudioWarningHard();
  const auto exit_app = [] {
    GameState::Instance->OnBeforeApplicationQuit();
    Engine::Current().Quit();
  };
  // A cancel callback makes the button read "Exit app"; with no callback for the fix, the notice
  // just closes once the network returns.
  Dialog().ShowNoNetwork(header, {}, exit_app, /*callbackOnFix=*/nullptr);
}

}  // namespace resonel
