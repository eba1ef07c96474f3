/*
 * Builds an engine on scripted services and moves it on frame by frame. The waits and Back all
 * come down to Frames, which starts the app on first use, advances the virtual clock, runs the
 * engine and notes the record. Conditions are therefore tested between frames.
 */
#include "support/driver.h"

#include <thread>

#include "content/scenes.h"
#include "main/application.h"
#include "support/scripted_network.h"

namespace resonel {
namespace {

constexpr char kOwnScene[] = "SceneOfTheTest";
constexpr double kSceneFadeSeconds = 0.5;

}  // namespace

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      virtual_time_(options_.now + options_.clock_error),
      real_time_(options_.clock_error),
      engine_(RealTime() ? static_cast<const TimeSource&>(real_time_) : virtual_time_, options_.seed) {
  // Settled first, since the services below are given this configuration.
  if (data_folder().empty()) options_.configuration.data_folder = own_folder_.emplace().path();
  std::filesystem::create_directories(data_folder());
  engine_.display().size = options_.size;
  engine_.display().insets = options_.insets;
  device_->launch_link = options_.link;
  ProvideServices(engine_, options_.configuration, device_, ScriptedNetwork::Around);
  PrepareBackend();
  WatchAnalytics();
  ProvideNotifications();
}

Driver::~Driver() = default;

void Driver::Frames(int count) {
  constexpr std::chrono::duration<double> kFrame(kFrameSeconds);
  StartOnce();
  auto due = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    virtual_time_.Advance(kFrame);
    // The due time adds up from the start, so one slow frame does not delay all later ones.
    if (RealTime())
      std::this_thread::sleep_until(due += std::chrono::round<std::chrono::nanoseconds>(kFrame));
    engine_.RunFrame();
    RememberRecord();
  }
}

void Driver::LateFrame(double seconds) {
  // Frames adds one frame's length itself, so that much is left out here.
  virtual_time_.Advance(std::chrono::duration<double>(std::max(0.0, seconds - kFrameSeconds)));
  Frames(1);
}

void Driver::WaitUntil(const std::function<bool()>& condition, double limit_seconds) {
  // The condition is not called before the app has started, when what it reads may not exist.
  for (int frames_left = FramesIn(limit_seconds); !started_ || !condition(); --frames_left) {
    if (frames_left <= 0)
      throw DriverError(fmt::format("Waited {} s in vain in {}.", limit_seconds, scene()));
    Frames(1);
  }
}

void Driver::WaitForScene(const std::string& name) {
  WaitUntil([&] { return scene() == name; });
  Wait(kSceneFadeSeconds);
}

void Driver::Back() {
  // Press and release get a frame each.
  for (const bool down : {true, false}) {
    engine_.input().Push(KeyInput{Key::Back, down});
    Frames(1);
  }
}

void Driver::StartOnce() {
  if (std::exchange(started_, true)) return;
  // A test's own scene wins over a scene name.
  if (options_.scene) {
    engine_.scenes().Register(kOwnScene, options_.scene);
    options_.first_scene = kOwnScene;
  }
  StartApp(engine_, options_.first_scene.empty() ? content::kFirstScene : options_.first_scene);
}

}  // namespace resonel
