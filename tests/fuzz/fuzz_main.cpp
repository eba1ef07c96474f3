// resonel-fuzz: feeds damaged input to the places where outside data enters. See docs/testing.md.

#include <sys/time.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "engine/base/log.h"
#include "fuzz/coverage.h"
#include "fuzz/mutator.h"
#include "fuzz/target.h"

namespace resonel::fuzz {
namespace {

namespace fs = std::filesystem;

// Of processor time, for one input. Then the process is ended by a signal.
constexpr itimerval kHang{.it_value = {.tv_sec = 20}};

// Keeps a growing list of known inputs for one target. A changed input that reaches new features
// joins the list and is changed further in its turn.
class Search : public Trackable {
 public:
  Search(Target target, fs::path folder) : target_(std::move(target)), folder_(std::move(folder)) {
    // Failures arrive through the log: a message above Error marks the search as troubled, and the
    // mark is never taken back.
    Log::Listen(*this, [this](LogLevel level, std::string_view) { troubled_ |= level > LogLevel::Error; });
  }

  // For that much processor time, or without any for the target's short run. False at the first finding.
  bool Run(uint64_t seed, double seconds) {
    // The mutator only refers to the words, so they come from the member, which outlives it.
    Mutator mutator(seed, target_.words);
    std::vector<std::string> known = target_.examples;
    // The examples run undamaged first. They set the coverage that later inputs have to exceed,
    // and one that fails is already a finding.
    if (!std::ranges::all_of(known, [this](const std::string& example) { return Try(example); }))
      return false;
    const double end = ProcessorSeconds() + seconds;
    int tried = 0;
    // With seconds at 0 the number of inputs decides, not the clock.
    for (; seconds > 0 ? ProcessorSeconds() < end : tried < target_.short_run; ++tried) {
      const size_t features = coverage_->features();
      std::string input = mutator.Next(known);
      if (!Try(input)) return false;
      // Compared with the count from just before this input, so an input that adds nothing is
      // dropped.
      if (coverage_->features() > features) known.push_back(std::move(input));
    }
    fmt::print("{}: {} inputs, {} kept, {} features\n", target_.name, tried, known.size(),
               coverage_->features());
    return true;
  }

  bool Try(const std::string& input) {
    // Written first, so that a crash or a hang leaves it behind too.
    const fs::path file = folder_ / (target_.name + ".finding");
    std::ofstream(file) << input;
    coverage_->Restart();
    // Starts the 20 seconds anew, replacing what the previous input left of them. This timer
    // counts the process's own running time, not its waiting.
    setitimer(ITIMER_VIRTUAL, &kHang, nullptr);
    LogFailure([&] { target_.run(input); });
    if (troubled_) {
      fmt::print(stderr, "The input is in {}.\n", file.string());
    } else {
      fs::remove(file);
    }
    return !troubled_;
  }

 private:
  // Processor time of the whole process, so a busy machine does not shorten the search.
  static double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

  Target target_;
  fs::path folder_;
  // On the heap because its 65,536 edges of 8 bytes take 512 KiB. It registers itself for the
  // thread and its destructor clears that, so one search has to end before the next begins, as in
  // the loop of Fuzz.
  std::unique_ptr<Coverage> coverage_ = std::make_unique<Coverage>();
  bool troubled_ = false;
};

int Fuzz(int argc, char** argv) {
  std::vector<Target> targets;
  for (const auto group : {ReaderTargets, MessageTargets, AppTargets}) {
    std::ranges::move(group(), std::back_inserter(targets));
  }
  std::vector<std::string> all_names, names;
  for (const Target& target : targets) all_names.push_back(target.name);

  uint64_t seed = 1;
  double seconds = 0;
  fs::path folder = ".", replay;
  CLI::App command_line("Feeds damaged input to Resonel, and reports what goes wrong.");
  command_line.add_option("target", names, "All of them if none is named")->check(CLI::IsMember(all_names));
  command_line.add_option("--seconds", seconds, "Processor time for each; without it, a short run");
  command_line.add_option("--seed", seed, "The random seed");
  command_line.add_option("--findings", folder, "Where bad inputs are kept")->check(CLI::ExistingDirectory);
  command_line.add_option("--replay", replay, "Try this one input, and log everything")
      ->check(CLI::ExistingFile);
  // Returns from this function by itself when the arguments are wrong or help is asked for.
  CLI11_PARSE(command_line, argc, argv);
  Log::PrintFrom(replay.empty() ? LogLevel::Exception : LogLevel::Info);

  bool clean = true;
  for (const Target& target : targets) {
    if (!names.empty() && std::ranges::count(names, target.name) == 0) continue;
    Search search(target, folder);
    // Without --replay the path is empty, the stream fails to open, and the search runs instead.
    std::ifstream file(replay);
    // The &= does not skip its right side, so the remaining targets still run after a finding.
    clean &= file ? search.Try({std::istreambuf_iterator<char>(file), {}}) : search.Run(seed, seconds);
  }
  return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace resonel::fuzz

int main(int argc, char** argv) {
  // Has to come before SDL starts. It replaces a value from the environment too, so no window or
  // screen is needed.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  return resonel::fuzz::Fuzz(argc, argv);
}
