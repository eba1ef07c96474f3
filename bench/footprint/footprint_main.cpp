// resonel-footprint: what the installed app costs in time, memory and battery, against its targets. It needs
// an X display to itself, which `bench/run` provides.

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "sessions/play/meditation_manager.h"
#include "sessions/play/tilt_manager.h"
#include "visit.h"

namespace resonel {
namespace {

namespace fs = std::filesystem;

constexpr double kStillPercent = 2, kDarkPercent = 5;
constexpr double kPlayFrameMs = 8, kSmoothFrameMs = 1000 * kFrameSeconds;
// A scene is built behind the cover of a fade, and should take no longer than the fade does.
constexpr double kSceneFadeMs = 333;

class Table {
 public:
  // A table that is not shown takes the figures of a visit that is measured otherwise.
  explicit Table(bool shown = true) : shown_(shown) {
    if (shown_) fmt::print(kLine, "", "bare", "at most", "measured", "", "");
  }

  void Add(std::string_view what, double measured, double limit, std::string_view unit,
           std::optional<double> bare = {}) {
    if (!shown_) return;
    const auto figure = [](double value) { return fmt::format("{:.1f}", value); };
    const bool met = measured <= limit;
    fmt::print(kLine, what, bare ? figure(*bare) : "", figure(limit), figure(measured), unit,
               met ? "pass" : "MISS");
    std::fflush(stdout);
    all_met_ &= met;
  }

  // A screen on which nothing moves.
  void AddStill(std::string_view screen, const Stretch& stretch, double percent = kStillPercent) {
    Add(fmt::format("{}: processor", screen), stretch.PercentOfACore(), percent, "% core");
    Add(fmt::format("{}: frames drawn", screen), stretch.frames_ms.size(), 0, "");
  }

  void AddMotion(std::string_view what, const Stretch& stretch) {
    Add(fmt::format("{}: 9 in 10 frames", what), stretch.FrameMs(0.9), kSmoothFrameMs, "ms");
  }

  void AddSwitch(std::string_view what, const Stretch& stretch) {
    Add(fmt::format("{}: slowest frame", what), stretch.FrameMs(1), kSceneFadeMs, "ms");
  }

  bool all_met() const { return all_met_; }

 private:
  static constexpr const char* kLine = "{:<46}{:>7}{:>9}{:>10} {:<7}{}\n";

  bool shown_;
  bool all_met_ = true;
};

fs::path AppIn(const fs::path& prefix) { return prefix / "bin/resonel"; }
fs::path Bare() { return BuiltProgram("resonel-bare"); }

void MeasureSize(Table& table, const fs::path& prefix) {
  double bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(prefix)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  table.Add("installed and stripped", bytes / (1 << 20), 10, "MB");
}

void MeasureSixHours(Table& table, const fs::path&) {
  constexpr double kLength = MeditationManager::kLongestLength, kWarmUp = 600;
  Driver app;
  const auto tap = [&](const std::string& control) {
    app.WaitUntil([&] { return app.Reaches(control); });
    app.Tap(control);
  };
  for (const char* control : {"Continue", "PlayLastChakras", "WaysContinue", "Longer"}) tap(control);
  const TiltManager& session = *app.engine().scenes().Find<TiltManager>();
  while (session._meditationManager->sessionTime < kLength) app.Hold("Longer", 60);
  tap("Play");

  const auto start = BenchClock::now();
  const double pressed = Time::Real();
  app.Wait(kWarmUp);
  const double early_megabytes = StatusMegabytes(getpid(), "VmRSS");
  app.WaitUntil([&] { return session.sessionsPlayedCounter > 0; }, 2 * kLength);
  const std::chrono::duration<double> took = BenchClock::now() - start;

  table.Add("six hours in the driver: time", took.count(), 45, "s");
  table.Add("six hours in the driver: memory gained", StatusMegabytes(getpid(), "VmRSS") - early_megabytes, 5,
            "MB");
  table.Add("six hours in the driver: off its length by", std::abs(Time::Real() - pressed - kLength), 2, "s");
}

// In turns, so that a busy moment of the machine is shared. The median leaves out the very first start, which
// creates the stores and fills the shader cache.
void MeasureStart(Table& table, const fs::path& prefix) {
  constexpr int kStarts = 15;
  const TemporaryFolder home;
  std::vector<double> bare, app;
  for (int i = 0; i < kStarts; ++i) {
    bare.push_back(WatchedProgram(Bare()).FirstFrameMs());
    app.push_back(WatchedProgram(AppIn(prefix), home.path()).FirstFrameMs());
  }
  for (auto* times : {&bare, &app}) std::ranges::sort(*times);
  table.Add("start to first frame", app[kStarts / 2], 1.5 * bare[kStarts / 2], "ms", bare[kStarts / 2]);
}

void VisitEveryScreen(Table& table, Visit& visit, double bare_frame_ms);

// A newcomer's start: no data folder, and nothing of the app's in the graphics driver's shader cache. Its
// memory is taken once the welcome screen has come to rest, and again after a visit to every screen that
// finds the cache as cold.
void MeasureFirstStart(Table& table, const fs::path& prefix) {
  constexpr int kStarts = 7;
  std::vector<double> bare, app, bare_megabytes, app_megabytes;
  for (int i = 0; i < kStarts; ++i) {
    for (const auto& [program, times, megabytes] :
         {std::tuple(Bare(), &bare, &bare_megabytes), std::tuple(AppIn(prefix), &app, &app_megabytes)}) {
      const TemporaryFolder cache;
      const WatchedProgram start(program, {}, cache.path());
      times->push_back(start.FirstFrameMs());
      start.AwaitRest();
      megabytes->push_back(start.PeakMegabytes());
    }
  }
  for (auto* figures : {&bare, &app, &bare_megabytes, &app_megabytes}) std::ranges::sort(*figures);
  const auto median = [](const std::vector<double>& figures) { return figures[figures.size() / 2]; };
  table.Add("first start to first frame", median(app), 1.5 * median(bare), "ms", median(bare));
  table.Add("first start: peak memory", median(app_megabytes), median(bare_megabytes) + 50, "MB",
            median(bare_megabytes));

  const TemporaryFolder cache;
  Visit visit(AppIn(prefix), cache.path());
  Table untold(false);
  VisitEveryScreen(untold, visit, 0);
  table.Add("first visit: peak memory", visit.program().PeakMegabytes(), median(bare_megabytes) + 50, "MB",
            median(bare_megabytes));
}

void MeasureFlatScreens(Table& table, Visit& visit) {
  constexpr Vec2 kSwipeLeft{-300, 0}, kSwipeUp{0, -150};
  visit.Wait(10);  // the splash screen and a newcomer's greeting
  table.AddStill("welcome", visit.Rest());
  table.AddMotion("welcome, swiping", visit.Drag("WelcomePages", kSwipeLeft));
  table.AddSwitch("welcome to home", visit.Tap("Continue"));
  table.AddStill("home", visit.Rest());
  for (const std::string page : {"virtues", "chakras", "affirmation"}) {
    table.AddMotion("swiping to " + page, visit.Drag("HomePages", kSwipeLeft));
    if (page == "virtues") table.AddMotion("scrolling the virtues", visit.Drag("VirtueList", kSwipeUp));
    table.AddStill(page, visit.Rest());
  }
  visit.Tap("TabSleep");
}

// Every screen in one visit, so that the peak of memory includes whatever they leave behind.
void VisitEveryScreen(Table& table, Visit& visit, double bare_frame_ms) {
  MeasureFlatScreens(table, visit);
  table.AddSwitch("home to play", visit.Tap("PlayLastChakras"));
  visit.Tap("WaysContinue");
  visit.WaitForControl("Play");
  table.AddStill("before play", visit.Rest());

  visit.Drag("Pace", {150, 0});
  visit.Tap("Play");
  visit.Wait(5);
  table.Add("a frame of the play scene", visit.Wait(30).FrameMs(0.5),
            std::min(3 * bare_frame_ms, kPlayFrameMs), "ms", bare_frame_ms);
  visit.Tap("PauseArea");
  visit.Wait(30);  // the last gems live out their time
  table.AddStill("paused", visit.Rest());
  visit.Tap("Close");
  table.AddStill("finish", visit.Rest());
  table.AddSwitch("play to home", visit.Tap("FinishClose"));
}

void MeasureScreens(Table& table, const fs::path& prefix) {
  double bare_frame_ms, bare_megabytes;
  {
    const WatchedProgram bare(Bare());
    bare_frame_ms = bare.During([] { Sleep(5); }).FrameMs(0.5);
    bare_megabytes = bare.PeakMegabytes();
  }

  Visit visit(AppIn(prefix));
  VisitEveryScreen(table, visit, bare_frame_ms);
  table.Add("peak memory", visit.program().PeakMegabytes(), bare_megabytes + 50, "MB", bare_megabytes);
}

void MeasureNight(Table& table, const fs::path& prefix) {
  Visit visit(AppIn(prefix));
  for (const char* control : {"Continue", "DeepSleep", "WaysContinue", "SleepMode", "DialogOk"})
    visit.Tap(control);
  visit.Drag("Pace", {150, 0});
  visit.Tap("Play");
  visit.Wait(30);  // for the tones to pile up
  table.AddStill("dark screen with sound", visit.Wait(20), kDarkPercent);
  Xdotool("windowminimize --sync " + visit.program().Window());
  table.AddStill("minimised", visit.Rest());
}

// The night comes before the screens, so that they find the shaders in the driver's cache.
const std::vector<std::pair<std::string, void (*)(Table&, const fs::path&)>> kParts = {
    {"size", MeasureSize},   {"six-hours", MeasureSixHours},
    {"start", MeasureStart}, {"first-start", MeasureFirstStart},
    {"night", MeasureNight}, {"screens", MeasureScreens},
};

}  // namespace
}  // namespace resonel

int main(int argc, char** argv) {
  using namespace resonel;
  fs::path prefix;
  std::vector<std::string> wanted;
  CLI::App parser("Measures the installed app.", "resonel-footprint");
  parser.add_option("prefix", prefix, "Where it is installed")->required()->check(CLI::ExistingDirectory);
  parser.add_option("parts", wanted, "What to measure, if not all")->check(CLI::IsMember(kParts));
  CLI11_PARSE(parser, argc, argv);

  try {
    Log::PrintFrom(LogLevel::Error);
    ChildProcess window_manager({"openbox", "--startup", "echo managing"});
    window_manager.AwaitLine("managing");
    Table table;
    for (const auto& [name, measure] : kParts) {
      if (wanted.empty() || std::ranges::count(wanted, name)) measure(table, prefix);
    }
    return table.all_met() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "resonel-footprint: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
