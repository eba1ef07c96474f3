// resonel-monkey: long runs of the monkey. Each seed starts on a new device.

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "support/monkey.h"

int main(int argc, char** argv) {
  using namespace resonel;
  uint64_t first_seed = 1, seeds = 1;
  int actions = 2000;
  bool verbose = false;
  CLI::App command_line("Uses Resonel at random, and reports what goes wrong.");
  command_line.add_option("--seed", first_seed, "The first seed");
  command_line.add_option("--seeds", seeds, "How many seeds to run");
  command_line.add_option("--actions", actions, "Actions for each seed");
  command_line.add_flag("--verbose", verbose, "Log everything, with each action");
  CLI11_PARSE(command_line, argc, argv);

  // Replaces a driver set by the caller, and has to come before SDL starts its video, so that no
  // window is needed.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  Log::PrintFrom(verbose ? LogLevel::Info : LogLevel::Exception);
  std::map<std::string, int> tally;
  int findings = 0;
  // A first seed of 5 with 3 seeds runs 5, 6 and 7.
  for (uint64_t seed = first_seed; seed < first_seed + seeds; ++seed) {
    fmt::print(stderr, "Seed {}\n", seed);
    Monkey monkey(seed);
    if (verbose) monkey.trace = [](const std::string& action) { fmt::print(stderr, "> {}\n", action); };
    // A finding ends its own seed only, and the next one still runs. Any other kind of exception
    // is not caught here and ends the program.
    try {
      monkey.Run(actions);
    } catch (const MonkeyFinding& finding) {
      fmt::print(stderr, "{}\n", finding.what());
      ++findings;
    }
    // Outside the try, so a seed that ended early still adds what it had come by.
    for (const auto& [name, count] : monkey.tally()) tally[name] += count;
  }
  for (const auto& [name, count] : tally) fmt::print("{:8} {}\n", count, name);
  // One finding among all seeds is enough for a failing exit code.
  return findings == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
