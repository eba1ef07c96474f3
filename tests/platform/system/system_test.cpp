/*
 * Checks three links to the operating system: which addresses a device opens, how a child process
 * gets its arguments and reports back, and how one running instance per data folder takes over the
 * links of later starts.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/system/process.h"
#include "platform/system/sole_instance.h"
#include "support/driver.h"

namespace resonel::platform {
namespace {

using testing::ElementsAre;

TEST(Device, OpensOnlyWebMailAndStoreAddresses) {
  ScriptedDevice device;
  // The scheme is compared without regard to case. A line break spoils an otherwise good address,
  // and "--help" could be taken for an option.
  for (const char* address :
       {"https://a.example/x", "file:///etc/passwd", "HTTP://a.example", "--help", "", "mailto:a@b.example",
        "/bin/sh", "https://a.example/\nrm", "market://details"}) {
    device.OpenAddress(address);
  }
  EXPECT_THAT(device.opened, ElementsAre("https://a.example/x", "HTTP://a.example", "mailto:a@b.example",
                                         "market://details"));
}

TEST(Process, GetsItsArgumentsUntouchedAndReportsBack) {
  // The shell sees the last word as $0 and prints it. Had another shell expanded it on the way,
  // the output would differ.
  const ProcessResult result =
      RunProcess({"sh", "-c", "printf %s \"$0\"; echo oops >&2; exit 3", "$(id); 'x"});
  EXPECT_EQ(result.output, "$(id); 'x");
  EXPECT_EQ(result.errors, "oops\n");
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_THROW(RunProcess({"no-such-program-anywhere"}), std::system_error);
}

TEST(SoleInstance, LaterStartsHandOverTheirLinksUntilTheFirstHasEnded) {
  const TemporaryFolder temporary;
  // Neither level of this path exists yet, so the claim has to create both.
  const auto folder = temporary.path() / "new/data";
  auto first = SoleInstance::ClaimOrHandOver(folder, "");
  ASSERT_TRUE(first);

  // An empty result means that the start was handed over. A start without a link is passed on too,
  // as an empty string.
  EXPECT_FALSE(SoleInstance::ClaimOrHandOver(folder, "resonel://open?event=health"));
  EXPECT_FALSE(SoleInstance::ClaimOrHandOver(folder, ""));
  EXPECT_THAT(first->TakeLaterStarts(), ElementsAre("resonel://open?event=health", ""));
  EXPECT_THAT(first->TakeLaterStarts(), testing::IsEmpty());

  // Giving up the first instance frees the folder for the next claim.
  first.reset();
  EXPECT_TRUE(SoleInstance::ClaimOrHandOver(folder, ""));
}

TEST(SoleInstance, NamesADataFolderThatCannotBeUsed) {
  const TemporaryFolder temporary;
  // A plain file stands where a folder is needed, so nothing can be created below it.
  std::ofstream(temporary.path() / "file") << "in the way";
  EXPECT_THAT([&] { SoleInstance::ClaimOrHandOver(temporary.path() / "file/data", ""); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("file/data")));
}

}  // namespace
}  // namespace resonel::platform
