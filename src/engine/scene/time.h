#pragma once

#include <chrono>
#include <cstdint>

namespace resonel {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

// Where the engine reads the time from.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // Since some fixed moment; never goes back.
  virtual std::chrono::nanoseconds Steady() const = 0;
  virtual UtcTime Utc() const = 0;
};

class SystemTime final : public TimeSource {
 public:
  std::chrono::nanoseconds Steady() const override;
  UtcTime Utc() const override;
};

// Stands still until it is told to move.
class ManualTime final : public TimeSource {
 public:
  explicit ManualTime(UtcTime start) : start_(start) {}

  void Advance(std::chrono::duration<double> step) {
    elapsed_ += std::chrono::round<std::chrono::nanoseconds>(step);
  }
  std::chrono::nanoseconds Steady() const override { return elapsed_; }
  UtcTime Utc() const override { return start_ + std::chrono::floor<UtcTime::duration>(elapsed_); }

 private:
  UtcTime start_;
  std::chrono::nanoseconds elapsed_{};
};

// The running engine's clocks, in seconds.
class Time {
 public:
  static constexpr float kPhysicsStep = 1.f / 50;
  static constexpr float kLongestStep = 1.f / 3;
  // A wait that rounding leaves this short of its end is over: thirty frames make half a second.
  static constexpr double kTolerance = 1e-5;

  // This frame's step in scaled time; kPhysicsStep inside a physics step.
  static float Step();
  static float UnscaledStep();
  // How far this frame lies between the last physics step and the next, from 0 to 1.
  static float PhysicsFraction();
  // The sum of all scaled steps. It stands still in the background.
  static double Scaled();
  // Since the engine started, read afresh, background included.
  static double Real();
  static UtcTime Utc();
  static uint64_t Frame();

  static float Scale();
  static void SetScale(float scale);
};

}  // namespace resonel
