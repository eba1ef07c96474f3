#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>

#include "support/driver.h"

namespace resonel {

// What a monkey has found, with its seed and its last actions.
struct MonkeyFinding : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether the network explains an error that the app logs: while it fails, and for a while after it is
// mended, since late answers and waits that run out still come in then. On the app's clock, of which the time
// in the background does not count: what was due comes in once the app runs again.
class NetworkExcuse {
 public:
  static constexpr std::chrono::seconds kAftermath{30};

  void Note(bool failing, UtcTime now) {
    if (failing_ && !failing) until_ = now + kAftermath;
    failing_ = failing;
  }
  void Away(UtcTime from, UtcTime to) {
    if (until_ > from) until_ += to - from;
  }
  bool Holds(UtcTime now) const { return failing_ || now < until_; }

 private:
  bool failing_ = false;
  UtcTime until_{};
};

// Uses the app at random on one device, through bad networks, pauses, kills and restarts. Whatever it does:
//
//   - nothing throws, and no error is logged but those that a failing backend explains;
//   - every screen has a way on;
//   - a session that is in the history stays there, and gets to the cloud, unless the user deletes it.
//
// The same seed gives the same actions.
class Monkey : public Trackable {
 public:
  explicit Monkey(uint64_t seed);

  // Throws MonkeyFinding.
  void Run(int actions);

  // How often it has come by each thing: actions, controls, links, scenes, "saved" and "deleted".
  const std::map<std::string, int>& tally() const { return tally_; }

  // Hears each action before it is carried out, which helps when the process does not survive it.
  std::function<void(const std::string&)> trace;

 private:
  // ---- Actions (monkey_actions.cpp)
  void Act();
  void Press();
  void PressOnwards();
  void PressTwo();
  void Hold();
  void Drag();
  void Scribble();
  void FollowLink();
  void Type();
  void StrikeKey();
  void GoBack();
  void Linger();
  void Meditate();
  void Leave();
  void ChangeNetwork();
  void MendNetwork();
  void ChangeAnswers();
  void ReceiveLink();
  void Resize();
  void Look();
  void Listen();
  void Kill();
  void Quit();
  void FindTheWayOn();

  // ---- The device
  struct Network {
    bool on = true;
    bool rejecting = false;
    double latency = 0;
  };
  void Launch(const std::string& link = {});
  void Apply(const Network& network);
  void Tap(const std::string& control);
  void TapLink(const std::string& id);
  // Of controls and links. False when none is within reach.
  bool TapOneOf(std::span<const char* const> wanted);
  // In long frames, which cost less.
  void Pass(double seconds);

  // ---- Checks
  void Hear(LogLevel level, std::string_view line);
  void Check();
  void CheckHistory();
  void CheckCloud();
  void Note(const std::string& action);

  // ---- Chance
  int Below(size_t limit) { return random_() % limit; }
  bool OneIn(int times) { return Below(times) == 0; }
  double Between(double low, double high) { return low + (high - low) * Below(1001) / 1000; }
  const auto& AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }
  Vec2 AnyPoint();
  std::optional<std::string> AnyControl();

  uint64_t seed_;
  std::mt19937_64 random_;
  TemporaryFolder folder_;
  DriverOptions options_;
  Network network_;
  NetworkExcuse network_excuse_;
  std::optional<Driver> app_;

  int actions_ = 0;
  std::span<const char* const> errand_;
  std::deque<std::string> last_actions_;
  std::map<std::string, int> tally_;
  std::vector<std::string> complaints_;
  std::string record_file_;
  std::map<std::string, int> saved_lengths_;  // by the history's keys
};

}  // namespace resonel
