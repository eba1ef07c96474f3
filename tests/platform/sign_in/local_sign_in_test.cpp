/*
 * Checks the sign-in that asks for an email address on a screen. SignIn opens the shared
 * EmailPrompt, and Submit or Cancel on that prompt ends the task.
 */
#include "platform/sign_in/local_sign_in.h"

#include "platform/sign_in/email_prompt.h"
#include "support/engine_test.h"

namespace resonel::platform {
namespace {

using LocalSignInTest = EngineTest;

TEST_F(LocalSignInTest, AsksTheScreenUntilItGetsAnAddressOrIsCancelled) {
  EmailPrompt& prompt = engine.Provide(std::make_shared<EmailPrompt>());
  LocalSignIn provider;
  provider.configuration.emplace();
  EXPECT_THROW(provider.SignIn().Result(), SignInError) << "no screen listens";

  int opened = 0;
  prompt.opened.Add(NewObject(), [&] { ++opened; });
  const Task<GoogleUser> cancelled = provider.SignIn();
  prompt.Cancel();
  const Task<GoogleUser> answered = provider.SignIn();
  // A refused text leaves the question open, so the same sign-in can still be answered after six
  // failures.
  for (const char* text : {"", "ada", "@example.org", "ada@", "a@b@c", "ada lovelace@example.org"}) {
    EXPECT_FALSE(prompt.Submit(text)) << text;
  }
  // Spaces around the address are dropped and capitals lowered before it goes into the token.
  EXPECT_TRUE(prompt.Submit(" Ada@Example.org "));
  Frames(1);

  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(cancelled.Cancelled());
  EXPECT_EQ(LocalIdToken::Parse(answered.Result().id_token).value().email, "ada@example.org");
}

}  // namespace
}  // namespace resonel::platform
