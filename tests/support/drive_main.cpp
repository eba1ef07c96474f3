// resonel-drive: the driver on a command line. One command per line in, one line of JSON per command out.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "support/drive_commands.h"

namespace resonel {
namespace {

// Differs from EXIT_FAILURE, so a caller can tell a wrong command line from a failed run.
constexpr int kBadUsage = 2;

UtcTime ParseUtc(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  // strptime gives null on a mismatch and otherwise the first unread character, so text after the
  // Z is refused too.
  if (!rest || *rest) throw CLI::ValidationError("--now", "expected a time like 2026-05-04T09:00:00Z");
  // timegm reads the fields as UTC, where mktime would apply the local time zone.
  return UtcTime(std::chrono::seconds(timegm(&fields)));
}

glm::ivec2 ParseSize(const std::string& text) {
  constexpr int kLargest = 8192;
  glm::ivec2 size{};
  char rest = 0;
  // Five digits at most keep each number within an int. The final %c catches leftovers: "450x975"
  // fills two fields and passes, "450x975p" fills three and fails.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) != 2 || std::min(size.x, size.y) < 1 ||
      std::max(size.x, size.y) > kLargest) {
    throw CLI::ValidationError("--size", "expected a size like 450x975");
  }
  return size;
}

int Drive(int argc, char** argv) {
  DriverOptions options;
  // Parsing writes through this reference, so `options` may be moved into the driver only
  // afterwards.
  Configuration& configuration = options.configuration;
  CLI::App command_line("Drives Resonel without a display. The commands are listed in docs/driver.md.");
  command_line.add_option("--data-dir", configuration.data_folder, "The app's data folder")->required();
  command_line.add_option_function<std::string>(
      "--config", [&](const std::string& file) { ReadConfigurationFile(file, configuration); },
      "A configuration file");
  CLI::Option* folder =
      command_line.add_option("--backend-dir", configuration.backend_folder, "The embedded backend's folder");
  // Naming both a hosted backend and a backend folder fails the parse.
  command_line.add_option("--backend", configuration.backend_url, "A hosted backend; time is then real")
      ->excludes(folder);
  command_line.add_option_function<std::string>(
      "--now", [&](const std::string& text) { options.now = ParseUtc(text); }, "The virtual clock's start");
  command_line.add_option("--seed", options.seed, "The random seed");
  command_line.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size");
  command_line.add_option("--notch", options.insets.top, "Pixels hidden at the top of the screen");
  command_line.add_option("--link", options.link, "The launch link");
  command_line.add_option("--scene", options.first_scene, "Start in this scene instead of the splash");
  command_line.add_flag("--dev-tools", configuration.app.dev_tools, "Add the developer tools");
  command_line.add_flag_callback(
      "--verbose", [] { Log::PrintFrom(LogLevel::Info); }, "Log everything");
  try {
    command_line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as a ParseError as well, but with code 0. exit prints the
    // matching text in either case.
    return command_line.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
  }

  Driver driver(std::move(options));
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer. endl flushes, so a program at the other end of a pipe sees each
    // answer before it sends the next command.
    if (line.find_first_not_of(" \t\r") != line.npos) std::cout << RunCommand(driver, line) << std::endl;
  }
  // The end of the input counts as closing the window, not as a kill.
  driver.Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace resonel

int main(int argc, char** argv) {
  // Set before the driver exists, and over any value from the environment, so no display is
  // needed.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  try {
    return resonel::Drive(argc, argv);
  } catch (const std::exception& error) {
    // Goes to standard error, which keeps standard output to the JSON answers.
    std::cerr << "resonel-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
