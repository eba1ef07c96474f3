#pragma once

#include <functional>

#include "frame_record.h"
#include "support/child_process.h"

namespace resonel {

// What a program did during a stretch of time.
struct Stretch {
  double seconds = 0;
  double processor_seconds = 0;   // of all its threads
  std::vector<double> frames_ms;  // from reading the input to showing the frame, in ascending order

  double PercentOfACore() const { return 100 * processor_seconds / seconds; }
  // 0.5 gives the median frame and 1 the slowest. Throws when nothing was drawn.
  double FrameMs(double share) const;
};

// A program with a window, seen from outside: through the frame probe, its clock and /proc. Its sound is
// mixed but goes nowhere.
class WatchedProgram {
 public:
  // Returns when the first frame has been shown. Without a `home` for its data, it starts with none. A
  // `cache` stands for the user's own, where the graphics driver keeps its compiled shaders.
  explicit WatchedProgram(const std::filesystem::path& program, const std::filesystem::path& home = {},
                          const std::filesystem::path& cache = {});

  double FirstFrameMs() const;
  double PeakMegabytes() const;
  Stretch During(const std::function<void()>& action) const;
  // Until nothing has been drawn for a second. Gives up on a screen that never comes to rest.
  void AwaitRest() const;

  // The id of its window, for xdotool.
  std::string Window() const;

 private:
  std::vector<std::string> Command(const std::filesystem::path& program, const std::filesystem::path& home,
                                   const std::filesystem::path& cache) const;
  std::vector<FrameRecord> Frames() const;
  double ProcessorSeconds() const;

  TemporaryFolder folder_;
  BenchClock::time_point started_ = BenchClock::now();
  ChildProcess process_;
};

// A figure of /proc/PID/status, such as "VmRSS".
double StatusMegabytes(pid_t process, const std::string& field);

// Returns what it printed.
std::string Xdotool(const std::string& commands);

void Sleep(double seconds);

}  // namespace resonel
