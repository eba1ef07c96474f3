#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/system/device.h"

namespace resonel {

// Everything that can be chosen from outside, by the configuration file and the command line.
struct Configuration {
  std::filesystem::path data_folder;
  platform::AppSettings app;

  // The hosted backend's address. Without one the backend runs inside the app, in `backend_folder`, or else
  // inside the data folder.
  std::string backend_url;
  std::filesystem::path backend_folder;
  // Where a hosted backend's users sign in; Google when empty. The client id is among the app's settings.
  std::string google_issuer;
  std::string google_client_secret;
};

// A mistake in the configuration file. The message names the file and the line.
struct ConfigurationError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Overrides what the TOML file sets.
void ReadConfigurationFile(const std::filesystem::path& file, Configuration& configuration);

// A base folder of the XDG convention, such as XDG_DATA_HOME, or else the folder under the home; a relative
// path in the variable counts for none.
std::filesystem::path UserFolder(const char* variable, const char* under_home);

std::filesystem::path DefaultConfigurationFile();
// Where the user's systemd instance finds its units.
std::filesystem::path UserUnitFolder();

}  // namespace resonel
