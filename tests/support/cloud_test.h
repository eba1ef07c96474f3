#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cloud/cloud_manager.h"
#include "support/driver.h"

namespace resonel {

// A player with up to three devices and one backend. One device runs at a time, and the clock goes on between
// runs.
class CloudTest : public testing::Test, public Trackable {
 protected:
  enum Gadget { kPhone, kTablet, kLaptop };
  // The length of each history record, by its key.
  using Lengths = std::map<std::string, int>;

  static constexpr char kEmail[] = "ada@example.org";

  CloudTest();

  // Kills the run under way, if there is one, and readies the next, which starts with its first wait.
  Driver& Open(Gadget gadget = kPhone);
  // Waits for the end of the start-up, and for the first answers after it.
  void Start();
  Driver& Launch(Gadget gadget = kPhone);
  Driver& Relaunch(Gadget gadget = kPhone);  // after an orderly quit
  void Kill();
  std::filesystem::path FolderOf(Gadget gadget) const;

  // Taps a control once it is within reach, with time for the fades on either side.
  void Press(const std::string& control);
  static constexpr double kFade = 0.7;

  // Each waits for the sync that follows.
  void SignInAnonymously();
  void SignInWithGoogle();
  // Counts and stores a session as the play scene does. Gives its key.
  std::string Meditate(int seconds);
  // A session as the play scene stores it, which may join the latest record. Gives the key that holds it.
  std::string MeditateSoonAfter(int seconds);
  void Extend(const std::string& key, int seconds);

  Driver& app() { return *driver_; }
  static CloudManager& cloud() { return *CloudManager::Instance; }
  static PlayerData& record() { return *GameState::Instance->PlayerData; }
  static std::string UserNode();
  static Lengths LengthsIn(const platform::Json& record);
  // The onboarding log of a record's JSON form, a list or an object keyed by position; a gap reads -1.
  static std::vector<int> OnboardingIn(const platform::Json& record);
  static int SecondsIn(const Lengths& history);
  Lengths LocalHistory() { return LengthsIn(app().RecordJson()); }
  Lengths CloudHistory() { return LengthsIn(app().Cloud()); }

  template <typename T>
  T Await(Task<T> task) {
    app().WaitUntil([&] { return task.Finished(); });
    return task.Result();
  }

  // For the next run. At first its scene holds only the managers and a dialog.
  DriverOptions options;
  std::chrono::milliseconds gap_between_runs = std::chrono::minutes(10);
  // How far each device's clock is set from the true time, from its next run on.
  std::map<Gadget, std::chrono::seconds> clock_errors;

  // Of this run: the newCloudUser of OnInitialized, and what the cloud manager has announced.
  std::optional<bool> new_cloud_user;
  std::vector<bool> initializations, sign_ins;

 private:
  void Watch();
  void AwaitSync(const std::function<void()>& sign_in);

  TemporaryFolder folder_;
  std::optional<Driver> driver_;
};

}  // namespace resonel
