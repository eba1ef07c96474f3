#include <cstdlib>
#include <random>

#include "content/scenes.h"
#include "engine/base/log.h"
#include "engine/text/fonts.h"
#include "main/application.h"
#include "main/command_line.h"
#include "main/window_loop.h"
#include "platform/system/desktop_device.h"

namespace resonel {
namespace {

constexpr glm::ivec2 kWindowSize{450, 975};

void RunInWindow(const Invocation& invocation) {
  const Configuration& configuration = invocation.configuration;
  WindowLoop::PrepareProcess();
  auto instance = platform::SoleInstance::ClaimOrHandOver(configuration.data_folder, invocation.link);
  if (!instance) return;

  text::PrepareFonts();
  render::WindowSurface surface("Resonel", kWindowSize);
  const SystemTime time;
  Engine engine(time, std::random_device()());
  WindowLoop loop(engine, surface, *instance);

  const auto device = std::make_shared<platform::DesktopDevice>();
  device->launch_link = invocation.link;
  ProvideServices(engine, configuration, device);

  StartApp(engine, content::kFirstScene);
  loop.Run();
}

}  // namespace
}  // namespace resonel

int main(int argc, char** argv) {
  using namespace resonel;
  try {
    const Invocation invocation = ReadCommandLine(argc, argv);
    if (invocation.exit_code) return *invocation.exit_code;
    if (invocation.verbose) Log::PrintFrom(LogLevel::Info);
    RunInWindow(invocation);
    return EXIT_SUCCESS;
  } catch (const ConfigurationError& error) {
    fmt::print(stderr, "resonel: {}\n", error.what());
    return kExitBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "resonel: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
