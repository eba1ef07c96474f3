/*
 * Starts a program under the frame probe and measures it from outside. The probe appends records
 * to a file in the program's temporary folder, and each question about frames reads that file
 * anew. During brackets an action with clock readings and keeps the frames shown since its start;
 * AwaitRest repeats it until a second brings none.
 */
#include "watched_program.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/strings.h"
#include "platform/system/process.h"
#include "support/real_time_wait.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestUnrest = 30s;

// Dividing by a floating-point millisecond keeps the fraction.
double Milliseconds(BenchClock::duration span) { return span / 1.0ms; }

}  // namespace

std::vector<std::string> WatchedProgram::Command(const std::filesystem::path& program,
                                                 const std::filesystem::path& home,
                                                 const std::filesystem::path& cache) const {
  // env replaces itself with the program, so the child's process id is the program's own, as
  // /proc, the processor clock and the window search need.
  std::vector<std::string> command{"env",
                                   "LD_PRELOAD=" + BuiltProgram("libresonel-frame-probe.so").string(),
                                   fmt::format("{}={}/frames", FrameRecord::kFile, folder_.path().string()),
                                   "XDG_DATA_HOME=" + (home.empty() ? folder_.path() : home).string(),
                                   "XDG_CONFIG_HOME=" + folder_.path().string(),
                                   "SDL_AUDIODRIVER=dummy"};
  if (!cache.empty()) command.push_back("XDG_CACHE_HOME=" + cache.string());
  command.push_back(program);
  return command;
}

double Stretch::FrameMs(double share) const {
  if (frames_ms.empty()) throw std::runtime_error("No frame was drawn where some were expected.");
  // Relies on the ascending order. The index is rounded down: of 10 frames, 0.9 gives 8.1 and so
  // the ninth fastest.
  return frames_ms[share * (frames_ms.size() - 1)];
}

// folder_ and started_ are declared before process_ and so are ready first: Command needs the
// folder's path, and the start time must precede the launch.
WatchedProgram::WatchedProgram(const std::filesystem::path& program, const std::filesystem::path& home,
                               const std::filesystem::path& cache)
    : process_(Command(program, home, cache)) {
  if (Eventually([&] { return !Frames().empty(); })) return;
  throw std::runtime_error(fmt::format("{} drew nothing: {}", program.string(), process_.Output()));
}

// The constructor has seen a frame, so there is a first one.
double WatchedProgram::FirstFrameMs() const { return Milliseconds(Frames().front().shown - started_); }

double WatchedProgram::PeakMegabytes() const { return StatusMegabytes(process_.id(), "VmHWM"); }

Stretch WatchedProgram::During(const std::function<void()>& action) const {
  const auto start = BenchClock::now();
  const double processor_before = ProcessorSeconds();
  action();
  Stretch stretch{Milliseconds(BenchClock::now() - start) / 1000, ProcessorSeconds() - processor_before};
  for (const auto& [begun, shown] : Frames()) {
    // A frame begun before the action but shown during it counts at its full length. The
    // comparison works across processes because they share the steady clock.
    if (shown > start) stretch.frames_ms.push_back(Milliseconds(shown - begun));
  }
  std::ranges::sort(stretch.frames_ms);
  return stretch;
}

void WatchedProgram::AwaitRest() const {
  // Looked at only between one-second stretches, so the wait may overrun it by about a second.
  const auto limit = BenchClock::now() + kLongestUnrest;
  while (!During([] { Sleep(1); }).frames_ms.empty() && BenchClock::now() < limit) continue;
}

std::string WatchedProgram::Window() const {
  return std::string(Trim(Xdotool(fmt::format("search --all --pid {} --name .", process_.id()))));
}

std::vector<FrameRecord> WatchedProgram::Frames() const {
  std::ifstream file(folder_.path() / "frames", std::ios::binary);
  std::vector<FrameRecord> frames;
  // A file that does not exist yet gives no frames, and an incomplete record at the end is
  // dropped.
  for (FrameRecord frame; file.read(reinterpret_cast<char*>(&frame), sizeof frame);) frames.push_back(frame);
  return frames;
}

double WatchedProgram::ProcessorSeconds() const {
  clockid_t clock;
  timespec time;
  // The clock can no longer be had once the process is gone, which is how its end is noticed.
  if (clock_getcpuclockid(process_.id(), &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("The program has ended: " + process_.Output());
  }
  return time.tv_sec + time.tv_nsec / 1e9;
}

double StatusMegabytes(pid_t process, const std::string& field) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The colon keeps a field from matching a longer name. The figure is in kB, and stod stops at
    // the unit: "VmRSS: 51200 kB" gives 50.
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  throw std::runtime_error(fmt::format("Process {} has ended.", process));
}

std::string Xdotool(const std::string& commands) {
  // Split at white space without a shell, so quotes have no effect and no argument can contain a
  // space.
  std::istringstream words("xdotool " + commands);
  const platform::ProcessResult result =
      platform::RunProcess({std::istream_iterator<std::string>(words), {}});
  if (result.exit_code != 0) throw std::runtime_error("xdotool failed: " + result.errors);
  return result.output;
}

void Sleep(double seconds) { std::this_thread::sleep_for(seconds * 1s); }

}  // namespace resonel
