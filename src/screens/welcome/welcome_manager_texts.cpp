/*
 * Chooses and animates the main text of the welcome screen: loading dots, then a quote, or a
 * greeting followed by the quote. ShowContent waits briefly for a quote, stops the dots and starts
 * one of the two text routines. The dots and both routines write to _textAphorism, so the dots
 * have to stop before a text starts, and RestartText stops the previous text before it runs the
 * next.
 */
#include "core/helpers/network.h"
#include "core/state/game_state.h"
#include "engine/ui/label.h"
#include "screens/welcome/welcome_manager.h"

namespace resonel {
namespace {

constexpr char kWelcomeHeader[] = "WELCOME";
constexpr char kBuiltInWelcome[] = "Join living sound journeys with ancient Tibetan Bowls";
constexpr char kBuiltInQuote[] =
    "Yoga is the standstill of the particular, blurring movements in the consciousness."
    "\n\n<i><size=70%>Patanjali";

constexpr const char* kDots[] = {".    ", ". .  ", ". . ."};
constexpr double kDotSeconds = 0.25;
constexpr float kDotsAlpha = 0.8f;

// At most 11 x 0.02 = 0.22 seconds of waiting.
constexpr int kQuoteWaitRounds = 11;
constexpr std::chrono::duration<double> kQuoteWaitRound(0.02);

constexpr float kHeaderFadeSeconds = 0.5f;
constexpr float kQuoteFadeSeconds = 1.5f;
constexpr float kWelcomeFadeInSeconds = 1;
constexpr float kWelcomeFadeOutSeconds = 0.5f;
constexpr double kWelcomeSeconds = 4;

const std::string& Aphorism() { return GameState::Instance->Aphorism; }

// Ends the wait early once a quote is there or the network is gone.
bool QuoteMayStillCome() { return Aphorism().empty() && Online(); }

}  // namespace

Task<> WelcomeManager::ShowContent(bool newCloudUser) {
  // A copy, so that the choice made here still holds after the pauses below.
  const std::string custom = GameState::Instance->CustomWelcomeMessage;
  const bool greets = newCloudUser || !custom.empty();
  for (int round = 0; !greets && round < kQuoteWaitRounds && QuoteMayStillCome(); ++round) {
    const Task<> pause = Delay(kQuoteWaitRound);
    co_await pause;
  }

  EnableContinueButtonToExit(true);
  StopLoadingText();
  if (greets) {
    RestartText(ShowWelcomeThenQuote(custom.empty() ? kBuiltInWelcome : custom, kWelcomeHeader));
  } else {
    RestartText(ShowQuote(Aphorism().empty() ? kBuiltInQuote : Aphorism()));
  }
}

void WelcomeManager::StartLoadingText() {
  if (!_coroutineLoading.Running()) _coroutineLoading = Run(LoadingDots());
}

void WelcomeManager::StopLoadingText() {
  // Without this check, a late call would wipe a quote or greeting already on show.
  if (!_coroutineLoading.Running()) return;
  _coroutineLoading.Stop();
  _textAphorism->SetText({});
}

void WelcomeManager::RestartText(Routine text) {
  _coroutineText.Stop();
  _coroutineText = Run(std::move(text));
}

Routine WelcomeManager::LoadingDots() {
  while (true) {
    _textAphorism->SetAlpha(kDotsAlpha);
    for (const char* dots : kDots) {
      _textAphorism->SetText(dots);
      co_await Seconds{kDotSeconds};
    }
  }
}

// Takes the text by value, because the routine outlives the caller's string across its pauses.
Routine WelcomeManager::ShowQuote(std::string text) {
  co_await NextFrame{};
  _textHeaderDaily->SetAlpha(0);
  _textAphorism->SetAlpha(0);
  _groupWelcome->SetActive(false);  // a sign-in may have cut the greeting short
  _groupDaily->SetActive(true);
  _textAphorism->SetText(std::move(text));
  _textHeaderDaily->FadeTo(1, kHeaderFadeSeconds);
  _textAphorism->FadeTo(1, kQuoteFadeSeconds);
  co_await Seconds{kQuoteFadeSeconds + 0.1};
}

Routine WelcomeManager::ShowWelcomeThenQuote(std::string welcome, std::string welcomeHeader) {
  _groupWelcome->SetActive(false);
  _groupDaily->SetActive(false);
  _textHeaderWelcome->SetAlpha(0);
  _textHeaderDaily->SetAlpha(0);
  _textAphorism->SetAlpha(0);
  co_await NextFrame{};

  _groupWelcome->SetActive(true);
  _textAphorism->SetText(std::move(welcome));
  _textHeaderWelcome->SetText(std::move(welcomeHeader));
  _textAphorism->FadeTo(1, kWelcomeFadeInSeconds);
  _textHeaderWelcome->FadeTo(1, kHeaderFadeSeconds);
  // These 4 seconds include the 1-second fade-in, so the greeting stands at full strength for
  // about 3.
  co_await Seconds{kWelcomeSeconds};

  _textHeaderDaily->SetAlpha(0);
  _textAphorism->FadeTo(0, kWelcomeFadeOutSeconds);
  _textHeaderWelcome->FadeTo(0, kWelcomeFadeOutSeconds);
  co_await Seconds{kWelcomeFadeOutSeconds + 0.02};

  _groupDaily->SetActive(true);
  _groupWelcome->SetActive(false);
  for (int round = 0; round < kQuoteWaitRounds && QuoteMayStillCome(); ++round) {
    co_await Seconds{kQuoteWaitRound.count()};
  }
  // The greeting and the quote share this label. With no quote by now, the greeting's text fades
  // back in.
  if (!Aphorism().empty()) _textAphorism->SetText(Aphorism());
  _textHeaderDaily->FadeTo(1, kHeaderFadeSeconds);
  _textAphorism->FadeTo(1, kQuoteFadeSeconds);
  co_await Seconds{kQuoteFadeSeconds + 0.05};
}

}  // namespace resonel
