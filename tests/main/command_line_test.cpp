/*
 * Feeds ReadCommandLine a configuration file and arguments, then checks the resulting Invocation
 * and what was written to standard error. Every test goes through the fixture's Read, which leaves
 * the error text in complaint, so complaint belongs to the latest call and must be examined before
 * the next. An empty exit_code means that the app may go on, and 2 that the input was refused.
 */
#include "main/command_line.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace resonel {
namespace {

class CommandLine : public testing::Test {
 protected:
  // Overwrites the same file on each call and puts the program name and --config in front of the
  // given arguments. The local path must outlive the parsing, since the argument list holds a bare
  // pointer into it.
  Invocation Read(const std::string& file_text, std::vector<const char*> arguments) {
    const std::string file = folder_.path() / "resonel.toml";
    std::ofstream(file) << file_text;
    arguments.insert(arguments.begin(), {"resonel", "--config", file.c_str()});
    testing::internal::CaptureStderr();
    const Invocation invocation = ReadCommandLine(static_cast<int>(arguments.size()), arguments.data());
    complaint = testing::internal::GetCapturedStderr();
    return invocation;
  }

  std::string complaint;

 private:
  TemporaryFolder folder_;
};

TEST_F(CommandLine, ArgumentsGoOnTopOfTheFile) {
  // The backend is given in both places and the argument wins, while the store host, given in the
  // file alone, survives. The bare last argument becomes the link.
  const Invocation invocation = Read("backend.url = 'wss://file.example'\n[store]\nhost = 'shop.example'\n",
                                     {"--backend", "wss://argument.example", "resonel://open?event=health"});
  EXPECT_FALSE(invocation.exit_code) << complaint;
  EXPECT_EQ(invocation.configuration.backend_url, "wss://argument.example");
  EXPECT_EQ(invocation.configuration.app.store_host, "shop.example");
  EXPECT_EQ(invocation.link, "resonel://open?event=health");
}

TEST_F(CommandLine, AMistakeIsNamedAndEndsWithCodeTwo) {
  const struct {
    const char* file;
    std::vector<const char*> arguments;
    const char* complaint;
  } cases[] = {
      {"", {"--loud"}, "--loud"},
      {"", {"health"}, "health is no link"},
      {"[store]\n\nhots = 'x'", {}, "line 3: there is no setting store.hots"},
      {"[store]\nhost = 5", {}, "line 2: store.host takes a text"},
      {"\n[store", {}, "line 2"},
  };
  for (const auto& mistake : cases) {
    SCOPED_TRACE(mistake.complaint);
    EXPECT_EQ(Read(mistake.file, mistake.arguments).exit_code, 2);
    EXPECT_THAT(complaint, testing::HasSubstr(mistake.complaint));
  }
}

std::string Repeated(std::string_view part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

// Nothing that a parser would follow into the depths, or a long way, gets to it.
TEST_F(CommandLine, AFileTooDeepOrTooLargeIsRefusedInOneShortLine) {
  // Length and depth are told apart by the message. The first file has 100,004 bytes and is too
  // large, while the one of dotted quoted keys, with 60,005, is still refused for its depth.
  // Sixty-four added levels are already too many.
  const struct {
    std::string file;
    const char* complaint;
  } cases[] = {
      {"[a" + Repeated(".a", 50'000) + "]\n", "too large"},
      {"[a" + Repeated(".a", 10'000) + "]\n", "nested too deeply"},
      {"[a" + Repeated(".a", 64) + "]\n", "nested too deeply"},
      {"x = " + Repeated("[", 30'000), "nested too deeply"},
      {"x = " + Repeated("{a=", 20'000), "nested too deeply"},
      {"a" + Repeated(" . 'a'", 10'000) + " = 1", "nested too deeply"},
      {"[links]\n" + Repeated("# a comment\n", 20'000), "too large"},
      {Repeated("a", 20'000) + " = 'x'", "there is no setting aaaa"},
  };
  for (const auto& mistake : cases) {
    SCOPED_TRACE(mistake.complaint);
    EXPECT_EQ(Read(mistake.file, {}).exit_code, 2);
    EXPECT_THAT(complaint, testing::HasSubstr(mistake.complaint));
    EXPECT_EQ(std::ranges::count(complaint, '\n'), 1);
    // The last case has a name of 20,000 letters, so the complaint has to shorten what it quotes
    // to stay under the limit.
    EXPECT_LT(complaint.size(), 300u);
  }
  // Deep enough for any real file.
  const Invocation fine = Read("[store]\nhost = 'a.b.c'\n[links]\nfirst_partner = \"x\"  # [[[\n", {});
  // Dots inside a quoted text and brackets inside a comment do not count as nesting.
  EXPECT_FALSE(fine.exit_code) << complaint;
  EXPECT_EQ(fine.configuration.app.store_host, "a.b.c");
}

TEST_F(CommandLine, TheRemindersShowDespiteAMistakeInTheFile) {
  for (const std::string& file : {std::string("[store]\nhost = 5"), "[a" + Repeated(".a", 50'000) + "]"}) {
    const Invocation invocation = Read(file, {"--show-reminders", "--data-dir", "/data"});
    EXPECT_FALSE(invocation.exit_code);
    EXPECT_TRUE(invocation.show_reminders);
    EXPECT_EQ(invocation.configuration.data_folder, "/data");
    EXPECT_THAT(complaint, testing::HasSubstr("the reminders are shown without the configuration file"));
  }
  // The run goes on without --data-dir too, and the mistake itself is still reported rather than
  // swallowed.
  EXPECT_THAT(Read("[store]\nhost = 5", {"--show-reminders"}).exit_code, std::nullopt);
  EXPECT_THAT(complaint, testing::HasSubstr("line 2: store.host takes a text"));
}

}  // namespace
}  // namespace resonel
