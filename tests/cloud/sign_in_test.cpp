/*
 * Runs the anonymous, Google and Apple sign-ins through the cloud manager and follows each to its
 * outcome. A test prepares the account, network or sign-in service, starts the sign-in, waits, and
 * then compares the recorded outcomes with the analytics lines and the cloud's record. Several
 * tests use two devices, so that an anonymous history meets an account that already has one.
 */
#include "cloud/apple_sign_in_helper.h"
#include "support/analytics_recorder.h"
#include "support/cloud_test.h"
#include "support/scripted_sign_in.h"

namespace resonel {
namespace {

using platform::Auth;
using platform::User;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Pair;

// Throws instead of starting an anonymous sign-in, and cancels any other.
class BrokenAuth final : public Auth {
 public:
  const std::optional<User>& CurrentUser() const override { return nobody_; }
  // This is no coroutine, so the exception reaches the caller during the call itself, before there
  // is a task to await.
  Task<User> SignInAnonymously() override { throw std::runtime_error("broken"); }
  // The co_return is never reached, but it makes this a coroutine. The cancellation therefore
  // arrives through the task, unlike the exception above.
  Task<User> SignIn(platform::Credential) override {
    throw TaskCancelled();
    co_return {};
  }
  void SignOut() override {}
  Task<> DeleteAccount() override { co_return; }
  Task<> DeleteData() override { co_return; }

 private:
  std::optional<User> nobody_;
};

class SignIn : public CloudTest {
 protected:
  void AwaitOutcome(void (CloudManager::*sign_in)()) {
    // Counted before the call, since the outcome may be recorded before the call returns.
    // Comparing sizes also keeps the earlier outcomes for tests that check the whole sequence.
    const size_t before = sign_ins.size();
    (cloud().*sign_in)();
    app().WaitUntil([&] { return sign_ins.size() > before; });
    // Leaves time for the work that follows the reported outcome.
    app().Wait(0.5);
  }
  static const std::optional<User>& user() { return Service<Auth>().CurrentUser(); }
};

TEST_F(SignIn, OnlyTheFirstSignInOfAnAccountIsASignUp) {
  // Counts across both devices: 1 after the phone and still 1 after the tablet, which signs in to
  // the same account.
  int sign_ups = 0;
  for (const Gadget gadget : {kPhone, kTablet}) {
    Launch(gadget);
    cloud().OnSignUpComplete.Add(*this, [&](bool, bool) { ++sign_ups; });
    SignInWithGoogle();
    EXPECT_EQ(sign_ups, 1);
    EXPECT_THAT(app().TakeEventLines("Signup"), ElementsAre(HasSubstr("start"), HasSubstr("success")));
    EXPECT_EQ(app().Cloud()["email"], kEmail);
    EXPECT_EQ(app().Cloud()["ps"]["UST"], 3);
    EXPECT_EQ(app().Cloud()["ps"]["OH"], platform::Json(platform::Json::Array{42}));
  }
}

TEST_F(SignIn, BackingOutOfGoogleKeepsTheAnonymousAccount) {
  Launch();
  SignInAnonymously();
  // With no account to choose, the Google sign-in ends as if the player had backed out.
  app().SetAccount(std::nullopt);
  AwaitOutcome(&CloudManager::SignInWithGoogle);
  EXPECT_THAT(sign_ins, ElementsAre(true, false));
  EXPECT_THAT(app().TakeEventLines("Signup").back(), HasSubstr("cancel"));
  EXPECT_TRUE(user() && user()->anonymous);
  EXPECT_TRUE(cloud().IsInitialized);
}

TEST_F(SignIn, ABackendThatFailsThrowsOrCancelsIsAFailure) {
  Launch().SetAccount(kEmail);
  app().SetNetwork(false);
  AwaitOutcome(&CloudManager::SignInAnonymous);
  AwaitOutcome(&CloudManager::SignInWithGoogle);
  // The anonymous attempt logs only its failure, the Google one its start and its failure, hence
  // three lines.
  EXPECT_THAT(app().TakeEventLines("Signup"),
              ElementsAre(HasSubstr("fail"), HasSubstr("start"), HasSubstr("fail")));

  app().engine().Provide<Auth>(std::make_shared<BrokenAuth>());
  AwaitOutcome(&CloudManager::SignInAnonymous);
  AwaitOutcome(&CloudManager::SignInWithGoogle);
  // Both lines come from Google. The anonymous attempt that throws logs no line, yet it still adds
  // an outcome to sign_ins, which makes four.
  EXPECT_THAT(app().TakeEventLines("Signup"), ElementsAre(HasSubstr("start"), HasSubstr("cancel")));
  EXPECT_THAT(sign_ins, ElementsAre(false, false, false, false));
  EXPECT_TRUE(record().playerStats.IsFirstTimeUser());
}

TEST_F(SignIn, AFirstSignInThatLosesTheNetworkAsksForItAndGoesOn) {
  Launch();
  int notices = 0;
  cloud().NoNetwork.Add(*this, [&](const std::string&, bool, bool) { ++notices; });
  // The network goes at the very moment the sign-in succeeds, so the account exists but its data
  // cannot be loaded.
  cloud().OnSignInComplete.Add(*this, [this](bool, bool) { app().SetNetwork(false); });
  cloud().SignInAnonymous();
  app().Wait(10);
  EXPECT_EQ(notices, 1);
  const std::string key = Meditate(30);

  app().SetNetwork(true);
  app().Wait(1);
  // The second, successful initialization follows the return of the network. The test does not
  // sign in again.
  EXPECT_THAT(initializations, ElementsAre(false, true));
  EXPECT_EQ(CloudHistory(), (Lengths{{key, 30}}));
}

TEST_F(SignIn, ARefusedAnonymousMergeIsReportedAndItsSumSurvives) {
  Launch(kTablet);
  SignInWithGoogle();
  Meditate(1200);
  Relaunch(kPhone);
  SignInAnonymously();
  Meditate(600);
  // From here on the backend refuses writes, so the sign-in itself works but the merged record
  // cannot be stored.
  app().SetRejecting(true);
  SignInWithGoogle();
  EXPECT_THAT(app().TakeEventLines("CloudMergeAnonymous"), ElementsAre(HasSubstr("fail")));

  Launch();
  // 1200 from the account and 600 from the anonymous record. The refused sum must still arrive
  // with the next start.
  EXPECT_EQ(app().Cloud()["ps"]["M"], 1800);
  EXPECT_EQ(CloudHistory().size(), 2u);
}

TEST_F(SignIn, GoogleOnTheHeelsOfAnAnonymousSignInCountsEachMinuteOnce) {
  Launch(kTablet);
  SignInWithGoogle();
  Meditate(1200);
  Relaunch(kPhone).SetAccount(kEmail);
  Meditate(600);
  // The delay keeps the work after the anonymous sign-in under way while the Google sign-in
  // begins.
  app().SetLatency(0.3);
  cloud().SignInAnonymous();
  app().WaitUntil([&] { return !sign_ins.empty(); });
  cloud().SignInWithGoogle();
  app().Wait(10);
  EXPECT_TRUE(cloud().IsInitialized);
  // 1200 + 600. Counting the phone's session twice would give 2400.
  EXPECT_EQ(app().Cloud()["ps"]["M"], 1800);
  EXPECT_EQ(app().TakeEventLines("CloudMerge").size(), 0u);
}

TEST_F(SignIn, AppleGetsTheHashOfANonceThatTheBackendThenChecks) {
  Launch();
  SignInAnonymously();
  const std::string key = Meditate(60);
  const ScriptedAppleSignIn& apple = app().ScriptApple();
  AwaitOutcome(&CloudManager::SignInWithApple);

  ASSERT_EQ(apple.requests.size(), 1u);
  EXPECT_TRUE(apple.requests[0].email && apple.requests[0].full_name);
  // Sixty-four lowercase hex digits are the length of a SHA-256 hash, so the raw nonce itself was
  // not sent.
  EXPECT_THAT(apple.requests[0].nonce, MatchesRegex("[0-9a-f]{64}"));
  EXPECT_THAT(sign_ins, ElementsAre(true, true));
  EXPECT_EQ(app().Cloud()["email"], apple.email);
  // The session recorded under the anonymous account is still there, and only once.
  EXPECT_EQ(CloudHistory(), (Lengths{{key, 60}}));
}

TEST_F(SignIn, AppleFailsWithoutAServiceWithAnErrorAndWithABadToken) {
  Launch();
  SignInAnonymously();
  // No Apple service has been provided yet, so this attempt must fail without losing the anonymous
  // user.
  AwaitOutcome(&CloudManager::SignInWithApple);
  EXPECT_TRUE(user());

  ScriptedAppleSignIn& apple = app().ScriptApple();
  apple.error = "no such account";
  AwaitOutcome(&CloudManager::SignInWithApple);
  EXPECT_THAT(app().TakeEventLines("Signup"), Contains(HasSubstr("no such account")));

  // Cleared so that the last attempt gets as far as the credential, whose token the backend must
  // refuse.
  apple.error.reset();
  apple.credential = platform::AppleIdCredential{"user", {'b', 'a', 'd'}, {}};
  AwaitOutcome(&CloudManager::SignInWithApple);
  EXPECT_THAT(sign_ins, ElementsAre(true, false, false, false));
  EXPECT_TRUE(record().playerStats.IsAnonymous());
}

TEST_F(SignIn, TheAnalyticsUserFollowsTheAccount) {
  const auto recorder = std::make_shared<AnalyticsRecorder>();
  // Provided before Start, so that the recorder also sees the properties set during the start.
  Open().engine().Provide<platform::AnalyticsClient>(recorder);
  Start();
  EXPECT_THAT(recorder->properties,
              ElementsAre(Pair("email", "''"), Pair("experiment_id", "''"), Pair("meditation_minutes", "0"),
                          Pair("name", "''"), Pair("onboarding_finished", "false"),
                          Pair("signin_type", "'FirstTimeUser'"), Pair("signup_date", "null")));

  // Only whole minutes are reported: 119 seconds give 1.
  Meditate(119);
  GameState::Instance->eExperiment = eExperiments::ZenSubtitleVirtue;
  SignInAnonymously();
  EXPECT_THAT(recorder->properties,
              IsSupersetOf({Pair("signup_date", "'5/4/2026'"), Pair("meditation_minutes", "1"),
                            Pair("experiment_id", "'ZenSubtitleVirtue'")}));
  // An anonymous account gets no analytics user. The id is set only with the Google sign-in below.
  EXPECT_EQ(recorder->user_id, "");

  SignInWithGoogle();
  EXPECT_EQ(recorder->properties["email"], "'ada@example.org'");
  EXPECT_EQ(recorder->user_id, user()->id);
}

TEST(AppleNonce, UsesItsAlphabetAndSha256) {
  using namespace AppleSignInHelper;
  // The alphabet has 64 characters: ten digits, 25 capitals without W, 26 small letters and three
  // signs.
  EXPECT_THAT(GenerateRandomString(1000), MatchesRegex("[0-9A-VX-Za-z._-]{1000}"));
  EXPECT_THAT(GenerateSecureNonce(1000), MatchesRegex("[0-9A-VX-Za-z._-]{1000}"));
  // Two draws of 32 characters from 64 coincide once in 2^192, so a match means that the generator
  // repeats itself.
  EXPECT_NE(GenerateRandomString(32), GenerateRandomString(32));
  EXPECT_THROW(GenerateRandomString(0), std::invalid_argument);
  // Both checks expect the same digest of "abc", here as lowercase hex and below as Base64.
  EXPECT_EQ(GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ComputeSHA256("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
}

}  // namespace
}  // namespace resonel
