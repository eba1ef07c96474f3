#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar/date_time.h"

namespace resonel::platform {

// A timer of the user's systemd instance that starts the program's windowless mode for one data folder. Its
// units hold the two paths and the times, and nothing that the user typed.
class SystemdTimer {
 public:
  static constexpr char kWindowlessOption[] = "--show-reminders";

  struct Setup {
    std::filesystem::path program;
    std::filesystem::path data_folder;
    std::filesystem::path unit_folder;
    // Runs a program with its arguments to the end, and says whether it succeeded.
    std::function<bool(const std::vector<std::string>&)> run;
  };

  explicit SystemdTimer(Setup setup);

  // Weekly, at the weekdays and times of day of `times`. Without any, the units are removed. Blocks.
  void Set(const std::vector<DateTime>& times);

 private:
  std::string ServiceUnit() const;
  void Install(const std::string& timer_unit);
  void Remove();
  bool Available();
  bool Control(std::vector<std::string> arguments) const;

  Setup setup_;
  std::filesystem::path service_file_, timer_file_;
  std::optional<bool> available_;
  std::string installed_;  // the timer unit that this run has put to work
};

}  // namespace resonel::platform
