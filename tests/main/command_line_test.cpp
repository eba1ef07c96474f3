#include "main/command_line.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temporary_folder.h"

namespace resonel {
namespace {

class CommandLine : public testing::Test {
 protected:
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

TEST_F(CommandLine, TheRemindersShowDespiteAMistakeInTheFile) {
  const Invocation invocation = Read("[store]\nhost = 5", {"--show-reminders", "--data-dir", "/data"});
  EXPECT_FALSE(invocation.exit_code);
  EXPECT_TRUE(invocation.show_reminders);
  EXPECT_EQ(invocation.configuration.data_folder, "/data");
  EXPECT_THAT(complaint, testing::HasSubstr("line 2: store.host takes a text"));
}

}  // namespace
}  // namespace resonel
