/*
 * Turns the arguments and the configuration file into one Invocation. The arguments are parsed
 * first, because they may name the file; the file is read next, and a backend address from the
 * command line is laid over it last. Failures end up in `exit_code` rather than in an exception,
 * except that a bad file does not stop a run for reminders.
 */
#include "main/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "main/data_folder.h"
#include "platform/notifications/systemd_timer.h"

namespace resonel {

Invocation ReadCommandLine(int argc, const char* const* argv) {
  Invocation invocation;
  Configuration& configuration = invocation.configuration;
  configuration.data_folder = DefaultDataFolder();
  std::filesystem::path file = DefaultConfigurationFile();
  // Kept apart until the file has been read, which would otherwise overwrite it. The other options
  // can write straight into the configuration, as the file has no setting for them.
  std::optional<std::string> backend_url;

  CLI::App parser("Resonel: sound meditation with a singing bowl.", "resonel");
  parser.set_version_flag("--version", "Resonel " RESONEL_VERSION);
  // A check passes when it gives an empty text; otherwise the text is the complaint, so `health`
  // is turned down with "health is no link".
  parser.add_option("link", invocation.link, "A launch link, such as resonel://open?event=health")
      ->check(
          [](const std::string& link) { return link.find("://") == link.npos ? link + " is no link" : ""; });
  parser.add_option("--data-dir", configuration.data_folder, "Where your record and settings are kept")
      ->capture_default_str();
  parser.add_option("--config", file, "The configuration file")
      ->check(CLI::ExistingFile)
      ->capture_default_str();
  parser.add_option("--backend", backend_url, "The address of a hosted backend (wss://...)");
  parser.add_flag("--dev-tools", configuration.app.dev_tools, "Show the developer tools");
  parser.add_flag(platform::SystemdTimer::kWindowlessOption, invocation.show_reminders,
                  "Show the reminders that are due and exit, without a window");
  parser.add_flag("--verbose", invocation.verbose, "Print every step on the terminal, not only errors");

  try {
    parser.parse(argc, argv);
    // The default file may be absent, which is no mistake. One named with --config has already
    // been checked to exist.
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) {
      ReadConfigurationFile(file, configuration);
    }
    if (backend_url) configuration.backend_url = *backend_url;
  } catch (const CLI::ParseError& error) {
    // Help and version also arrive as exceptions. `exit` prints what is due and gives 0 for those
    // two; any other code becomes 2.
    invocation.exit_code = parser.exit(error) == 0 ? EXIT_SUCCESS : kExitBadUsage;
  } catch (const ConfigurationError& error) {
    std::cerr << "resonel: " << error.what() << '\n';
    // The reminders use nothing of the file, so that a mistake in it cannot silence them until the next
    // start.
    if (invocation.show_reminders) {
      std::cerr << "resonel: the reminders are shown without the configuration file.\n";
    } else {
      invocation.exit_code = kExitBadUsage;
    }
  }
  return invocation;
}

}  // namespace resonel
