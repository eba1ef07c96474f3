/*
 * Plays one person's devices in turn against a shared backend folder, with a data folder for each
 * device. Open ends the run under way, clears what was noted about it and builds a new driver.
 * Start then runs the app until the game state reports itself ready. Watch fills the lists of
 * announcements, and AwaitSync waits for the first of them to grow. The session helpers raise the
 * total in the live record as well as storing the session, so that the two agree.
 */
#include "support/cloud_test.h"

#include "content/common/dialog.h"
#include "content/managers.h"
#include "sessions/play/tilt_manager.h"

namespace resonel {
namespace {

constexpr double kSettleSeconds = 0.3;

}  // namespace

CloudTest::CloudTest() {
  options.configuration.backend_folder = folder_.path() / "backend";
  options.scene = [](Object& root) {
    content::AddManagers(root);
    content::AddDialog(root);
  };
  // The event belongs to the class and not to an instance, so this one subscription serves each
  // run, unlike those in Watch.
  GameState::OnInitialized.Add(*this, [this](bool is_new, bool) { new_cloud_user = is_new; });
}

std::filesystem::path CloudTest::FolderOf(Gadget gadget) const {
  // Indexed by Gadget, so the order must match that enum.
  static constexpr const char* kFolders[] = {"phone", "tablet", "laptop"};
  return folder_.path() / kFolders[gadget];
}

Driver& CloudTest::Open(Gadget gadget) {
  // Comes before the options change, because Kill needs the clock error of the run that ends.
  Kill();
  new_cloud_user.reset();
  initializations.clear();
  sign_ins.clear();
  options.configuration.data_folder = FolderOf(gadget);
  options.clock_error = clock_errors[gadget];
  driver_.emplace(options);
  // The app has not started yet, so the cloud manager can be reached only after a scene has
  // loaded.
  app().engine().scenes().loaded.Add(*this, [this](const std::string&) { Watch(); });
  return app();
}

void CloudTest::Watch() {
  // Without this, later scene loads would call Watch again.
  app().engine().scenes().loaded.Remove(*this);
  cloud().OnInitializeCloud.Add(*this, [this](bool initialized) { initializations.push_back(initialized); });
  cloud().OnSignInComplete.Add(*this, [this](bool success, bool) { sign_ins.push_back(success); });
}

void CloudTest::Start() {
  app().WaitUntil([this] { return new_cloud_user.has_value(); });
  app().Wait(kSettleSeconds);
}

Driver& CloudTest::Launch(Gadget gadget) {
  Open(gadget);
  Start();
  return app();
}

Driver& CloudTest::Relaunch(Gadget gadget) {
  // After this, the Kill in Open just sets the next start time and drops the driver.
  app().Quit();
  return Launch(gadget);
}

void CloudTest::Press(const std::string& control) {
  app().WaitUntil([&] { return app().Reaches(control); }, 90);
  app().Wait(kFade);
  app().Tap(control);
  app().Wait(kFade);
}

void CloudTest::Kill() {
  if (!driver_) return;
  // Takes the device's error off again to get the true time. A clock one hour fast that shows
  // 10:00 means 09:00, so with a gap of ten minutes the next run starts at 09:10.
  options.now = Time::Utc() - options.clock_error + gap_between_runs;
  driver_.reset();
}

void CloudTest::AwaitSync(const std::function<void()>& sign_in) {
  // Counted before the request, so an answer that comes at once is not missed and earlier ones do
  // not end the wait.
  const size_t before = initializations.size();
  sign_in();
  app().WaitUntil([&] { return initializations.size() > before; });
  app().Wait(kSettleSeconds);
}

void CloudTest::SignInAnonymously() {
  AwaitSync([] { cloud().SignInAnonymous(); });
}

void CloudTest::SignInWithGoogle() {
  app().SetAccount(kEmail);
  AwaitSync([] { cloud().SignInWithGoogle(); });
}

std::string CloudTest::Meditate(int seconds) {
  record().playerStats.MeditationTimeTotal += seconds;
  record().playerStats.oTimeStampUpdate();
  return cloud().InsertHistoryRecord(HistoryRecord(seconds, eHistoryType::Meditation)).Result();
}

std::string CloudTest::MeditateSoonAfter(int seconds) {
  record().playerStats.MeditationTimeTotal += seconds;
  record().playerStats.oTimeStampUpdate();
  return TiltManager::StoreInHistory(HistoryRecord(seconds, eHistoryType::Meditation),
                                     /*stored_in_part=*/false);
}

void CloudTest::Extend(const std::string& key, int seconds) {
  record().playerStats.MeditationTimeTotal += seconds;
  record().playerStats.oTimeStampUpdate();
  // The update carries the whole new length: 300 stored seconds extended by 60 are sent as 360,
  // while the total above grows by 60.
  const int length = record().history.HistoryRecords[key].LenghtInSeconds + seconds;
  cloud().UpdateHistoryRecord(key, HistoryRecord(length, eHistoryType::Meditation));
}

std::string CloudTest::UserNode() { return "users/" + Service<platform::Auth>().CurrentUser().value().id; }

int CloudTest::SecondsIn(const Lengths& history) {
  int seconds = 0;
  for (const auto& [key, length] : history) seconds += length;
  return seconds;
}

CloudTest::Lengths CloudTest::LengthsIn(const platform::Json& record) {
  Lengths lengths;
  const platform::Json& records = record["hi"]["HR"];
  // A record without sessions, or no record at all, gives an empty map.
  if (records.IsNull()) return lengths;
  for (const auto& [key, entry] : records.AsObject()) lengths[key] = entry["L"].AsInt();
  return lengths;
}

std::vector<int> CloudTest::OnboardingIn(const platform::Json& record) {
  std::vector<int> log;
  const platform::Json& rows = record["ps"]["OH"];
  if (rows.IsArray()) {
    // A list such as [3, null, 5] gives 3, -1, 5, so positions are kept.
    for (const platform::Json& row : rows.AsArray())
      log.push_back(row.IsNull() ? -1 : static_cast<int>(row.AsInt()));
  } else if (rows.IsObject()) {
    for (const auto& [index, row] : rows.AsObject()) log.push_back(static_cast<int>(row.AsInt()));
  }
  return log;
}

}  // namespace resonel
