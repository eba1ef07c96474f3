// Two or three devices of one player, on the home scene, through random sessions, affirmations, sign-ins,
// deletions, pauses, kills, outages, delays and refused writes. Each device has a clock of its own, which may
// be a day slow or a year ahead, and be put right later; a deletion may be cut short by a quit or a kill; a
// start without a network may find the record file emptied, removed or damaged. RESONEL_SYNC_SEEDS sets how
// many seeds run; the seed is the number in the test's name.
//
// What the player would count as lost is checked along the way and once every device has met the cloud again:
// a second of a saved session, a minute of the total, the affirmation they wrote last, and the steps of their
// onboarding; and what they deleted may not come back. A loss that a later start repairs still counts.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <random>
#include <set>

#include "core/state/player.h"
#include "platform/backend/path.h"
#include "sessions/play/tilt_manager.h"
#include "support/cloud_test.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using platform::Json;

constexpr int kRuns = 10;
constexpr int kMostStepsInARun = 12;
constexpr const char* kDeviceNames[] = {"phone", "tablet", "laptop"};
constexpr char kRecordFile[] = "playerdata.dat";

constexpr char kDeletedHeader[] = "User data deleted.";
constexpr char kToldOfDeletion[] = "Your data has been deleted on another device.";
constexpr char kProcessing[] = "Processing...";

// What the play scene logs at the end of a session, and when one is left before it counts.
const std::set<eOnboardingState> kSessionSteps{
    eOnboardingState::PlayFinish, eOnboardingState::SceneFinishShow, eOnboardingState::PlayCancel};

constexpr std::chrono::seconds kDaySlow = -std::chrono::days(1);
constexpr std::chrono::seconds kYearAhead = std::chrono::days(365);

int SeedCount() {
  const char* count = std::getenv("RESONEL_SYNC_SEEDS");
  return count ? std::atoi(count) : 48;
}

// Seeds whose steps alone, without the hazards, once brought about a loss.
constexpr int kCalmSeeds[] = {345, 416, 2646, 4130, 5317, 6243, 6850, 7229, 8111};

// Wrong clocks, spoiled record files and deletions cut short, unless RESONEL_SYNC_HAZARDS is 0, or for the
// calm seeds.
bool WithHazards() {
  const char* hazards = std::getenv("RESONEL_SYNC_HAZARDS");
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  const bool calm = test && std::string_view(test->test_suite_name()).starts_with("Calm/");
  return !calm && (!hazards || std::string_view(hazards) != "0");
}

int TotalIn(const Json& record) {
  const Json& total = record["ps"]["M"];
  return total.IsNumber() ? static_cast<int>(total.AsInt()) : 0;
}

std::string AffirmationIn(const Json& record) {
  const Json& text = record["me"]["V"];
  return text.IsString() ? text.AsString() : "";
}

std::string ClockName(std::chrono::seconds error) {
  if (error == kDaySlow) return "a day slow";
  if (error == kYearAhead) return "a year ahead";
  return "right";
}

class SyncSimulation : public CloudTest, public testing::WithParamInterface<int> {
 protected:
  SyncSimulation() {
    options.seed = GetParam();
    // The affirmation is written on the home scene's editor.
    options.scene = nullptr;
    options.first_scene = "SceneHome";
    devices_ = Chance(50) ? 3 : 2;
    Note(fmt::format("\n{} devices", devices_));
    for (int device = 0; device < devices_; ++device) {
      const auto gadget = static_cast<Gadget>(device);
      const int roll = Below(100);
      clock_errors[gadget] = !hazards_ || roll < 55 ? 0s : roll < 75 ? kDaySlow : kYearAhead;
      if (clock_errors[gadget] != 0s)
        Note(fmt::format("{}'s clock {}", kDeviceNames[gadget], ClockName(clock_errors[gadget])));
    }
  }

  static int Seconds(const Lengths& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
  }

  // While a deletion has yet to reach the cloud, only the device that was told to delete can carry it on.
  Gadget NextDevice() { return cloud_waits_for_.value_or(static_cast<Gadget>(Below(devices_))); }

  void RoughRun(Gadget gadget) {
    current_ = gadget;
    if (clock_errors[gadget] != 0s && Chance(15)) {
      clock_errors[gadget] = 0s;
      Note(fmt::format("\n{}'s clock set right", kDeviceNames[gadget]));
    }
    Open(gadget).SetAccount(kEmail);
    sign_ins_started_ = unsaved_short_ = 0;
    std::string signed_in_as;  // before the record file was spoiled
    Note(fmt::format("\n{}:", kDeviceNames[gadget]));
    if (cloud_waits_for_ == gadget) {
      // It finishes what the player asked for, which needs the network where the cloud has yet to hear of it.
      app().SetNetwork(true);
      app().SetLatency(0);
      app().SetRejecting(false);
    } else if (held_.contains(gadget) && Chance(12) && hazards_) {
      signed_in_as = SpoilRecordFile(gadget);
    } else if (Chance(40)) {
      ChangeWeather();
    }
    app().Frames(1);
    ExpectHeldAsLeft(gadget);
    AwaitDeletion(gadget);
    if (!signed_in_as.empty()) {
      for (int frame = FramesIn(5); frame > 0 && !new_cloud_user && app().running(); --frame) app().Frames(1);
      const auto& user = Service<platform::Auth>().CurrentUser();
      EXPECT_EQ(user ? user->id : "nobody", signed_in_as)
          << "the sign-in is lost with the record file" << story_;
    }
    if (Chance(70)) app().Wait(Pick({0.5, 3.0}));  // or else the player is quicker than the first read

    // The dialog of a deletion under way lets the player do nothing but wait.
    const bool waits = app().Shows(kProcessing);
    if (waits) Note("processing");
    for (int steps = waits ? 0 : 1 + Below(kMostStepsInARun); steps > 0 && !Ended(); --steps) {
      Step();
      if (!app().running() || deleted_here_) break;
      app().Wait(Pick({0.0, 0.02, 0.05, 0.1, 0.3, 1.5}));
      ExpectNothingLeftTheCloud();
    }
    if (cloud_waits_for_ == gadget && !deleted_here_) ExpectCloudDeleted();
    if (deleted_here_ || told_here_) {
      deleted_here_ = told_here_ = false;
      return;
    }
    if (HasAccount()) {
      with_account_.insert(gadget);
    } else {
      with_account_.erase(gadget);
    }
    if (GameState::Instance->PlayerData) held_[gadget] = HeldNow();
    if (!app().running()) {
      Note("ended");
    } else if (Chance(50)) {
      Note("quit");
      app().Quit();
      held_[gadget].unsaved_short = 0;
    } else {
      Note("kill");
    }
    gap_between_runs = Pick<std::chrono::milliseconds>({100ms, 4s, 30s, 5h});
  }

  // Online, and signed in with the account, until every device has answered the cloud.
  void CalmRun(Gadget gadget) {
    current_ = gadget;
    Open(gadget);
    app().WaitUntil([this] { return new_cloud_user.has_value() || app().Shows(kDeletedHeader); });
    AwaitDeletion(gadget);
    if (Ended()) {
      told_here_ = deleted_here_ = false;
      Open(gadget);
    }
    Start();
    if (cloud_waits_for_ == gadget) ExpectCloudDeleted();
    if (!HasAccount()) SignInWithGoogle();
    EXPECT_TRUE(cloud().IsInitialized) << kDeviceNames[gadget];
    ExpectNothingLeftTheCloud();
    app().Quit();
  }

  // ---- What the player has done

  Lengths saved_;
  // The seconds meditated into each record, on any device; no total may count more. Sessions too short for
  // the history count in the total alone.
  std::map<std::string, int> played_;
  int played_short_ = 0;
  // The steps of the onboarding logged after a session with the account. (Where the player was anonymous,
  // the account keeps its own log.)
  std::set<int> onboarding_;
  std::string story_;
  int devices_ = 2;
  const bool hazards_ = WithHazards();

  // Each affirmation committed since the last deletion, in the order of the true time. Which of two stays is
  // judged by the clocks that wrote them, bounded by the cloud's: a text from a clock ahead counts as written
  // no later than the cloud first held it, and one from a slow clock may count as earlier than it was, but
  // no text from a clock that is right or slow counts as later than it was.
  struct Text {
    std::string value;
    UtcTime written;
    std::chrono::seconds clock_error;
    Gadget device;
    std::optional<UtcTime> in_the_cloud;  // since when, as far as a step has seen
    bool may_be_lost = false;             // with the file it was kept in
  };
  std::vector<Text> texts_;
  // False where a device that had yet to learn of a deletion wrote the last one, which it may drop.
  bool affirmation_known_ = true;

  // Deleted by the player: no device and no node of the cloud may bring them back.
  std::set<std::string> deleted_;
  // Made on a device that had yet to learn of a deletion, which may take them along, or kept only in a file
  // that was lost, though an unsent write may still bring them.
  std::set<std::string> unsure_;
  // Signed in with the account when their last run ended; of those, the ones yet to learn of a deletion.
  std::set<Gadget> with_account_, unaware_;
  Gadget current_ = kPhone;
  bool deleted_here_ = false, told_here_ = false;  // in this run

  // Where the player confirmed a deletion that a quit or a kill cut short, which a later start may still have
  // to finish; and where a device had cleared its copy for a deletion elsewhere when its last run ended,
  // which its next start tells before the player can do anything.
  std::set<Gadget> deleting_, deleting_elsewhere_;
  // The one of them whose deletion the cloud has yet to hear of.
  std::optional<Gadget> cloud_waits_for_;

  int Played() const {
    int seconds = played_short_;
    for (const auto& [key, played] : played_) seconds += deleted_.contains(key) ? 0 : played;
    return seconds;
  }
  Lengths Kept(const Json& record) const {
    Lengths lengths = LengthsIn(record);
    std::erase_if(lengths, [this](const auto& entry) { return unsure_.contains(entry.first); });
    return lengths;
  }
  void ExpectNoneDeleted(const Json& record, std::string_view where) {
    for (const auto& [key, length] : LengthsIn(record)) {
      EXPECT_FALSE(deleted_.contains(key)) << key << ", deleted, is back in " << where << story_;
    }
  }

  int Below(int end) { return random_() % end; }
  bool Chance(int percent) { return Below(100) < percent; }

  // What the player counts as lost, on the device that ran last and in the cloud.
  void ExpectKept(const std::string& device) {
    const Json local = app().RecordJson();
    const Json cloud = app().Cloud();
    for (const auto& [where, record] : {std::pair(device, &local), std::pair(std::string("cloud"), &cloud)}) {
      SCOPED_TRACE(where);
      EXPECT_EQ(Kept(*record), saved_);
      ExpectNoneDeleted(*record, where);
      const int total = TotalIn(*record);
      EXPECT_GE(total, Seconds(saved_)) << "the total is below the history";
      EXPECT_LE(total, Played()) << "a session is counted twice";
      if (affirmation_known_) ExpectLatestAffirmation(AffirmationIn(*record));
      const std::vector<int> log = OnboardingIn(*record);
      for (const int state : onboarding_)
        EXPECT_TRUE(std::ranges::count(log, state)) << "lost step " << state;
    }
    for (const auto& [key, length] : saved_) {
      EXPECT_EQ(length, played_[key])
          << key << " keeps " << length << " s of the " << played_[key] << " s meditated into it";
    }
  }

 private:
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }
  void Note(std::string_view step) { story_ += fmt::format("{} ", step); }

  UtcTime true_now() const { return Time::Utc() - options.clock_error; }

  static bool HasAccount() {
    const auto& user = Service<platform::Auth>().CurrentUser();
    return user && !user->anonymous;
  }

  void Step() {
    const int roll = Below(100);
    if (roll < 20) return NewSession();
    if (roll < 35) return ContinueSession();
    if (roll < 47) return WriteAffirmation();
    if (roll < 64) return ChangeWeather();
    if (roll < 82) return SignIn();
    if (roll < 85) return DeleteData();
    Note("pause");
    app().Background();
    app().Wait(Pick({1.0, 60.0}));
    app().Foreground();
  }

  void ChangeWeather() {
    const bool network = Chance(65), rejecting = Chance(25);
    const double latency = Pick({0.0, 0.0, 0.2, 1.2, 4.0});
    Note(fmt::format("[network {} latency {} rejecting {}]", network, latency, rejecting));
    app().SetNetwork(network);
    app().SetLatency(latency);
    app().SetRejecting(rejecting);
  }

  // As the screens do: after the start-up, and one at a time.
  void SignIn() {
    if (!new_cloud_user || HasAccount() || sign_ins.size() < sign_ins_started_) return;
    ++sign_ins_started_;
    const bool anonymously = !Service<platform::Auth>().CurrentUser() && Chance(35);
    Note(anonymously ? "anonymous" : "google");
    anonymously ? cloud().SignInAnonymous() : cloud().SignInWithGoogle();
  }

  // As the play scene does at the end of a session: the total, the history, then the steps of the onboarding.
  // One left before it counts is in the total alone.
  void NewSession() {
    if (!GameState::Instance->PlayerData) return;
    if (Chance(25)) {
      const int seconds = 1 + Below(static_cast<int>(TiltManager::kShortestSession) - 1);
      Note(fmt::format("short {}", seconds));
      record().playerStats.MeditationTimeTotal += seconds;
      record().playerStats.oTimeStampUpdate();
      played_short_ += seconds;
      unsaved_short_ += seconds;
      LogSteps({eOnboardingState::PlayCancel}, seconds);
      return;
    }
    const int seconds = 20 + Below(600);
    Note(fmt::format("session {}", seconds));
    unsaved_short_ = 0;
    Saved(Meditate(seconds), seconds);
    LogSteps({eOnboardingState::PlayFinish, eOnboardingState::SceneFinishShow}, seconds);
  }

  // Soon after the latest: the play scene decides whether it joins that record.
  void ContinueSession() {
    if (!GameState::Instance->PlayerData) return;
    const int seconds = 20 + Below(600);
    Note(fmt::format("more {}", seconds));
    record().playerStats.MeditationTimeTotal += seconds;
    record().playerStats.oTimeStampUpdate();
    unsaved_short_ = 0;
    Saved(TiltManager::StoreInHistory(HistoryRecord(seconds, eHistoryType::Meditation), false), seconds);
    LogSteps({eOnboardingState::PlayFinish, eOnboardingState::SceneFinishShow}, seconds);
  }

  void Saved(const std::string& key, int seconds) {
    ASSERT_FALSE(key.empty()) << story_;
    played_[key] += seconds;
    if (Unaware()) unsure_.insert(key);
    if (deleted_.contains(key) || unsure_.contains(key)) return;
    saved_[key] = std::max(saved_[key], record().history.HistoryRecords[key].LenghtInSeconds);
  }

  void LogSteps(std::initializer_list<eOnboardingState> steps, int seconds) {
    for (const eOnboardingState step : steps) {
      const bool logged = step == eOnboardingState::SceneFinishShow ? player::AddClosingStep(step)
                                                                    : player::AddTimedStep(step, seconds);
      if (logged && HasAccount() && !Unaware()) onboarding_.insert(static_cast<int>(step));
    }
  }

  // Through the editor on the affirmation page, which the first tap leads to.
  void WriteAffirmation() {
    if (!app().Reaches("EditAffirmation")) {
      if (!app().Reaches("GoAffirmation")) return;
      app().Tap("GoAffirmation");
      app().Wait(1);
      if (!app().Reaches("EditAffirmation")) return;
    }
    const std::string text = fmt::format("I am the light {}", ++affirmations_written_);
    Note(fmt::format("\"{}\"", text));
    try {
      app().Tap("EditAffirmation");
      app().Type(text);
    } catch (const DriverError& error) {
      // The dialog of a deletion elsewhere may come up over the field.
      if (!app().Shows(kDeletedHeader)) ADD_FAILURE() << error.what() << story_;
      return;
    }
    // A sync that ends just then may keep the cloud's text, if a slow clock judges this one the earlier.
    if (options.clock_error >= 0s) {
      ASSERT_EQ(record().messaging.Value, text) << story_;
    }
    affirmation_known_ = !Unaware();
    if (affirmation_known_) {
      texts_.push_back(
          {.value = text, .written = true_now(), .clock_error = options.clock_error, .device = current_});
    }
  }

  // Whether `earlier` may still be kept over `later`, which was written after it.
  static bool MayOutlast(const Text& earlier, const Text& later) {
    if (later.may_be_lost) return true;
    const UtcTime latest_stamp =
        earlier.clock_error > 0s ? earlier.in_the_cloud.value_or(UtcTime::max()) : earlier.written;
    return latest_stamp >= later.written + std::min(later.clock_error, 0s);
  }

  // The text must be one that no later one has certainly outlasted.
  void ExpectLatestAffirmation(const std::string& value, bool seen_only = false) {
    const auto text = std::ranges::find(texts_, value, &Text::value);
    if (text == texts_.end()) {
      EXPECT_TRUE(std::ranges::all_of(texts_, &Text::may_be_lost) || seen_only)
          << "the affirmation is \"" << value << "\", not \"" << texts_.back().value << "\"" << story_;
      return;
    }
    for (auto later = std::next(text); later != texts_.end(); ++later) {
      if (seen_only && !later->in_the_cloud) continue;
      EXPECT_TRUE(MayOutlast(*text, *later))
          << "the affirmation is \"" << value << "\", not \"" << later->value << "\", written "
          << std::chrono::duration_cast<std::chrono::seconds>(later->written - text->written).count()
          << " s after it (clocks " << ClockName(text->clock_error) << ", then "
          << ClockName(later->clock_error) << ")" << story_;
    }
  }

  bool Unaware() const { return unaware_.contains(current_); }

  // As the welcome scene's confirmation does, where there is a network for it. The app quits, or the player
  // closes it, or it is killed, before the end.
  void DeleteData() {
    if (!HasAccount() || !cloud().IsInitialized) return;
    Note("delete");
    app().SetNetwork(true);
    app().SetRejecting(false);
    std::set<std::string> doomed;
    for (const Lengths& history : {CloudHistory(), LocalHistory()}) {
      for (const auto& [key, length] : history) doomed.insert(key);
    }
    for (const Gadget other : with_account_) {
      for (const auto& [key, length] : held_[other].history) doomed.insert(key);
    }
    const Task<bool> deletion = cloud().DeleteUserData();
    if (Chance(50) && hazards_) {
      const double after = Below(26) / 10.0;
      app().Wait(after);
      const bool quit = Chance(50);
      Note(fmt::format("{} after {} s", quit ? "quit" : "kill", after));
      if (quit) app().Quit();
      deleting_.insert(current_);
    } else {
      app().WaitUntil([&] { return deletion.Finished(); }, 120);
      app().WaitUntil([&] { return app().Reaches("DialogOk"); });
      app().Wait(1);
      EXPECT_FALSE(app().Shows(kToldOfDeletion)) << "the device that deleted is told of another" << story_;
      app().Tap("DialogOk");
      if (!deletion.Result()) {
        Note("failed");
        return;
      }
      app().WaitUntil([&] { return !app().running(); });
    }
    deleted_here_ = true;
    for (const std::string& key : doomed) {
      deleted_.insert(key);
      saved_.erase(key);
      unsure_.erase(key);
    }
    seen_in_cloud_.clear();
    onboarding_in_cloud_ = 0;
    onboarding_.clear();
    affirmation_known_ = false;
    held_.erase(current_);
    with_account_.erase(current_);
    // A device without the account keeps its own text, which a sign-in may bring to the account later.
    std::erase_if(texts_, [this](const Text& text) {
      return std::ranges::none_of(held_, [&](const auto& held) {
        return !with_account_.contains(held.first) && held.second.affirmation == text.value;
      });
    });
    // Those yet to learn of an earlier deletion are yet to learn of this one too.
    unaware_.erase(current_);
    unaware_.insert(with_account_.begin(), with_account_.end());
    if (deleting_.contains(current_) && StillHoldsDeleted()) {
      Note("(the cloud has yet to hear of it)");
      cloud_waits_for_ = current_;
    }
  }

  // Some node of the cloud: the account's, or that of an anonymous account merged into it.
  bool StillHoldsDeleted() {
    const Json users = app().Node("users");
    if (!users.IsObject()) return false;
    for (const auto& [node, user] : users.AsObject()) {
      for (const auto& [key, length] : LengthsIn(user)) {
        if (deleted_.contains(key)) return true;
      }
    }
    return false;
  }

  // A start that finishes a deletion cut short keeps the player waiting before it says so.
  void AwaitDeletion(Gadget gadget) {
    if (!deleting_.contains(gadget) && !deleting_elsewhere_.erase(gadget)) return;
    for (int frame = FramesIn(30); frame > 0 && app().running() && !app().Shows(kDeletedHeader); --frame) {
      if (new_cloud_user && !app().Shows(kProcessing)) break;  // there was nothing left to finish
      app().Frames(1);
    }
  }

  // The device on which the player confirmed a deletion has carried it out in the cloud.
  void ExpectCloudDeleted() {
    EXPECT_FALSE(StillHoldsDeleted()) << "a deletion cut short is not carried out" << story_;
    cloud_waits_for_.reset();
  }

  // The app says that the data is deleted, and quits, after a deletion here that a quit or kill cut short,
  // or where another device has deleted it.
  bool Ended() {
    if (!app().running() || !app().Shows(kDeletedHeader)) return false;
    const bool here = deleting_.contains(current_);
    Note(here ? "deletion finished" : "told");
    if (here) {
      EXPECT_FALSE(app().Shows(kToldOfDeletion)) << "the device that deleted is told of another" << story_;
      if (cloud_waits_for_ == current_) ExpectCloudDeleted();
      deleting_.erase(current_);
      deleted_here_ = true;
    } else {
      EXPECT_TRUE(app().Shows(kToldOfDeletion)) << story_;
      unaware_.erase(current_);
      with_account_.erase(current_);
      held_.erase(current_);
      told_here_ = true;
    }
    app().WaitUntil([this] { return app().Reaches("DialogOk"); });
    app().Wait(1);
    app().Tap("DialogOk");
    app().WaitUntil([this] { return !app().running(); });
    return true;
  }

  // Before a start without a network. What only the file held may be lost with it, unless an unsent write
  // brings it; the sign-in and what the cloud holds may not. Gives who was signed in.
  std::string SpoilRecordFile(Gadget gadget) {
    const std::filesystem::path file = FolderOf(gadget) / kRecordFile;
    if (!std::filesystem::exists(file)) return "";
    const int how = Below(3);
    Note(std::array{"[emptied", "[removed", "[damaged"}[how]);
    Note("file, no network]");
    if (how == 0) std::filesystem::resize_file(file, 0);
    if (how == 1) std::filesystem::remove(file);
    if (how == 2) std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    app().SetNetwork(false);

    const Held held = held_[gadget];
    held_.erase(gadget);
    const Json stored = held.user.empty() ? Json() : app().Node(platform::UserPath(held.user));
    const Lengths in_cloud = LengthsIn(stored);
    for (const auto& [key, length] : held.history) {
      if (in_cloud.contains(key) && in_cloud.at(key) >= length) continue;
      unsure_.insert(key);
      saved_.erase(key);
    }
    for (Text& text : texts_) text.may_be_lost |= text.device == gadget && !text.in_the_cloud;
    const std::vector<int> log = OnboardingIn(stored);
    for (const int step : held.steps) {
      if (!std::ranges::count(log, step)) onboarding_.erase(step);
    }
    return held.user;
  }

  // The cloud of the account keeps every record at its length, the affirmation written last, and every step
  // of the onboarding; no total counts a minute twice.
  void ExpectNothingLeftTheCloud() {
    if (!app().running()) return;

    if (GameState::Instance->PlayerData && !Unaware()) {
      EXPECT_LE(record().playerStats.MeditationTimeTotal, Played()) << "counted twice" << story_;
      ExpectNoneDeleted(app().RecordJson(), "the device");
    }
    if (const Json users = app().Node("users"); users.IsObject() && !cloud_waits_for_) {
      for (const auto& [node, user] : users.AsObject()) ExpectNoneDeleted(user, node);
    }
    if (!HasAccount()) return;
    const Json cloud = app().Cloud();
    const Lengths now = LengthsIn(cloud);
    for (const auto& [key, length] : seen_in_cloud_) {
      if (unsure_.contains(key)) continue;
      EXPECT_TRUE(now.contains(key)) << key << " has left the cloud" << story_;
      if (now.contains(key)) {
        EXPECT_GE(now.at(key), length) << key << " got shorter" << story_;
      }
    }
    seen_in_cloud_ = now;
    EXPECT_LE(TotalIn(cloud), Played()) << "the cloud counts a minute twice" << story_;
    const std::vector<int> log = OnboardingIn(cloud);
    EXPECT_GE(log.size(), onboarding_in_cloud_) << "the onboarding log got shorter" << story_;
    onboarding_in_cloud_ = log.size();

    const std::string text = AffirmationIn(cloud);
    if (const auto it = std::ranges::find(texts_, text, &Text::value); it != texts_.end()) {
      if (!it->in_the_cloud) it->in_the_cloud = true_now();
      ExpectLatestAffirmation(text, /*seen_only=*/true);
    }
  }

  // What a device held when its run ended; a kill may not lose it.
  struct Held {
    Lengths history;
    int total = 0;
    std::string affirmation;
    std::set<int> steps;
    std::string user;  // signed in, if at all
    // Of sessions too short for the history, since the last save. The play scene saves the record with a
    // session's history, so a kill before the next save costs the total these.
    int unsaved_short = 0;
  };
  Held HeldNow() {
    const Json json = app().RecordJson();
    Held held{.history = LengthsIn(json), .total = TotalIn(json), .affirmation = AffirmationIn(json)};
    for (const int state : OnboardingIn(json)) {
      if (kSessionSteps.contains(static_cast<eOnboardingState>(state))) held.steps.insert(state);
    }
    if (const auto& user = Service<platform::Auth>().CurrentUser()) held.user = user->id;
    held.unsaved_short = unsaved_short_;
    return held;
  }

  void ExpectHeldAsLeft(Gadget gadget) {
    if (!held_.contains(gadget) || !GameState::Instance->PlayerData) return;
    const Held& left = held_[gadget];
    const Held now = HeldNow();
    // It may have heard of a deletion elsewhere as it quit, too late to say so.
    const auto empty = [](const Held& held) {
      return held.history.empty() && held.total == 0 && held.affirmation.empty() && held.steps.empty();
    };
    if (Unaware() && empty(now) && !empty(left)) {
      Note("cleared");
      unaware_.erase(gadget);
      with_account_.erase(gadget);
      deleting_elsewhere_.insert(gadget);
      return;
    }
    EXPECT_EQ(now.history, left.history) << "history lost at the restart" << story_;
    EXPECT_LE(now.total, left.total) << "total counted twice at the restart" << story_;
    EXPECT_GE(now.total, left.total - left.unsaved_short) << "total lost at the restart" << story_;
    EXPECT_EQ(now.affirmation, left.affirmation) << "affirmation lost at the restart" << story_;
    EXPECT_TRUE(std::ranges::includes(now.steps, left.steps)) << "onboarding lost at the restart" << story_;
  }

  std::map<Gadget, Held> held_;
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  Lengths seen_in_cloud_;
  size_t onboarding_in_cloud_ = 0;
  size_t sign_ins_started_ = 0;  // in this run
  int unsaved_short_ = 0;        // in this run
  int affirmations_written_ = 0;
};

TEST_P(SyncSimulation, LosesNothing) {
  SCOPED_TRACE(fmt::format("seed {}", GetParam()));
  for (int run = 0; run < kRuns; ++run) RoughRun(NextDevice());
  SCOPED_TRACE(story_);

  // The first round brings everything to the cloud, the device that was deleting first. An outbox may still
  // have held an older side of a record, which the second round mends.
  std::vector<Gadget> order;
  if (cloud_waits_for_) order.push_back(*cloud_waits_for_);
  for (int device = 0; device < devices_; ++device) {
    if (!std::ranges::count(order, static_cast<Gadget>(device))) order.push_back(static_cast<Gadget>(device));
  }
  for (const Gadget gadget : order) CalmRun(gadget);
  for (const Gadget gadget : order) {
    CalmRun(gadget);
    ExpectKept(kDeviceNames[gadget]);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, SyncSimulation, testing::Range(0, SeedCount()));
INSTANTIATE_TEST_SUITE_P(Calm, SyncSimulation, testing::ValuesIn(kCalmSeeds),
                         [](const testing::TestParamInfo<int>& seed) { return std::to_string(seed.param); });

}  // namespace
}  // namespace resonel
