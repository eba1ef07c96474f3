#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/engine.h"
#include "main/configuration.h"
#include "platform/json/json.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "support/virtual_time.h"

namespace resonel {

class ScriptedNotificationHost;
namespace platform {
struct LocalNotification;
}

inline namespace Olvex {
inline namespace Common {
struct PlayerData;
}
}  // namespace Olvex

namespace audio {
class Renderer;
}

class ScriptedAppleSignIn;

// A command could not be carried out, such as a tap on a control that no press would reach.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  // Without a data folder the driver makes a temporary one. With a backend address, time is real.
  Configuration configuration;
  UtcTime now = kTestStart;
  // How far the device's clock is set from the true time, which `now` gives, or from the real time with a
  // backend address. A built-in backend keeps the true time, as a hosted one does, since the devices of a
  // test share it.
  std::chrono::seconds clock_error{0};
  uint64_t seed = 1;
  glm::ivec2 size{450, 975};
  Display::Insets insets;
  std::string link;
  // Where the app starts: in `scene`, a test's own, or else in the scene of this name, or else as shipped.
  Scenes::Builder scene;
  std::string first_scene;
};

struct ReportedEvent {
  std::string name;
  std::string items;  // a JSON object on one line
};
std::ostream& operator<<(std::ostream& stream, const ReportedEvent& event);

// Records the addresses it is asked to open.
class ScriptedDevice final : public platform::Device {
 public:
  std::vector<std::string> opened;
  std::function<void(const std::string& address)> browser;

 private:
  void Open(const std::string& address) override {
    opened.push_back(address);
    if (browser) browser(address);
  }
};

// Uses the whole app as a person does: it presses what is on the screen and reads what is on the screen. Only
// the clock, the seed, the input and the device's answers are scripted.
//
// The app starts with the first wait, so conditions set before that hold from the start. Destroying a driver
// that has not quit is a kill: nothing gets to save itself.
class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();

  // ---- Time and the app's life

  void Wait(double seconds) { Frames(FramesIn(seconds)); }
  void Frames(int count);
  // One frame, this long after the last.
  void LateFrame(double seconds);
  // Throws when the condition does not come true in time.
  void WaitUntil(const std::function<bool()>& condition, double limit_seconds = 30);
  // Until that scene is active and has faded in.
  void WaitForScene(const std::string& name);
  void Back();
  void Background() { engine_.SetPaused(true); }
  void Foreground() { engine_.SetPaused(false); }
  // As closing the window does.
  void Quit() { engine_.Shutdown(); }

  bool running() const { return engine_.running(); }
  const std::string& scene() { return engine_.scenes().active_name(); }

  // ---- The screen

  // A finger lands on the centre of the control of this name, or where it shows when something lies over its
  // centre. Each throws when no press would reach it.
  void Tap(const std::string& control) { Hold(control, 0); }
  void Hold(const std::string& control, double seconds);
  // `pixels` run to the right and down.
  void Drag(const std::string& control, Vec2 pixels, double seconds);
  void TapLink(const std::string& id);
  // A finger from anywhere, in screen pixels from the lower left corner.
  void Stroke(Vec2 start, Vec2 way, double seconds);
  // Replaces the text of the field that has the keyboard, and ends the edit.
  void Type(const std::string& text);

  // The texts on screen, without markup, and whether one of them contains a fragment.
  std::vector<std::string> Texts();
  bool Shows(std::string_view fragment);
  // The controls and links that a press would reach now.
  std::vector<std::string> Controls();
  bool Reaches(const std::string& control);
  std::vector<std::string> Links();
  // Where a tap on the control would land, in screen pixels from the lower left corner.
  Vec2 CentreOf(const std::string& control);

  // ---- The record and the settings

  // The live record in its JSON form, or the last one once the app has quit; null before there is one.
  platform::Json RecordJson();
  // The settings store, key to value.
  const platform::Json& StoredSettings();

  // ---- The backend

  void SetNetwork(bool on);
  void SetLatency(double seconds);
  void SetRejecting(bool on);
  // What the Google provider answers; without an address it is cancelled. Until then it shows its sheet.
  // With a hosted backend and a client id the driver plays the browser, for an issuer that signs in without
  // asking. Without a client id the account is a local one, which a hosted backend refuses.
  void SetAccount(std::optional<std::string> email);
  // Gives the device an Apple authorization service (support/scripted_sign_in.h).
  ScriptedAppleSignIn& ScriptApple();
  // The signed-in user's node as the backend holds it, or null.
  platform::Json Cloud();
  // Any node, such as "aphorism/45", "messages" or one of a user, past the rules and the network.
  platform::Json Node(const std::string& path);
  void SetNode(const std::string& path, platform::Json value);
  void SetRemoteConfig(const std::string& key, const std::string& text);
  // `message` has the shape given in docs/protocol.md.
  void SendPush(const std::string& push_token, platform::Json message);

  // ---- Pictures

  // Draws the screen as the last frame left it. Save it with SavePng, or read its pixels.
  render::Bitmap Shot();

  // ---- Sound

  // Wait, with the mix handed over piece by piece, as frames of a left and a right sample at 48 kHz. Sounds
  // that began earlier are heard at the age they have; two calls in a row join without a seam.
  void Listen(double seconds, const std::function<void(std::span<const float>)>& hear);
  // The same into a 16-bit WAV file.
  void Record(const std::filesystem::path& file, double seconds);

  // ---- Analytics and notifications

  // The events reported since the last call.
  std::vector<ReportedEvent> TakeEvents() { return std::exchange(events_, {}); }
  // The same as lines, `Name {"key":1}`; of all events, or of those with one name.
  std::vector<std::string> TakeEventLines(std::string_view name = {});
  // The user's answer to the notification permission; allowed at first.
  void SetPermission(bool allowed);
  // What is scheduled, once all that fell due in the background has been shown.
  const std::vector<platform::LocalNotification>& Notifications();
  ScriptedNotificationHost& notification_host() { return *notification_host_; }

  // ---- Behind the scenes

  Engine& engine() { return engine_; }
  ScriptedDevice& device() { return *device_; }
  LogCapture& log() { return log_; }
  const std::filesystem::path& data_folder() const { return options_.configuration.data_folder; }
  // The error lines logged since the last call.
  std::vector<std::string> TakeErrors() { return log_.TakeErrors(); }

 private:
  bool RealTime() const { return !options_.configuration.backend_url.empty(); }
  void StartOnce();
  void RememberRecord();
  void PrepareBackend();
  void WatchAnalytics();
  void ProvideNotifications();

  DriverOptions options_;
  std::optional<TemporaryFolder> own_folder_;
  LogCapture log_;
  // The real time, as read from a clock that is set wrong by so much.
  class WrongClock final : public TimeSource {
   public:
    explicit WrongClock(std::chrono::seconds error) : error_(error) {}
    std::chrono::nanoseconds Steady() const override { return system_.Steady(); }
    UtcTime Utc() const override { return system_.Utc() + error_; }

   private:
    SystemTime system_;
    std::chrono::seconds error_;
  };

  ManualTime virtual_time_;
  WrongClock real_time_;
  std::shared_ptr<ScriptedDevice> device_ = std::make_shared<ScriptedDevice>();
  std::vector<ReportedEvent> events_;
  std::shared_ptr<ScriptedNotificationHost> notification_host_;
  std::shared_ptr<audio::Renderer> ear_;
  uint64_t last_frame_heard_ = 0;
  Engine engine_;
  std::shared_ptr<const PlayerData> record_;
  bool started_ = false;
};

}  // namespace resonel
