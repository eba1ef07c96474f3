// Two or three devices of one player, on the home scene, through random sessions, affirmations, sign-ins,
// deletions, pauses, kills, outages, delays and refused writes. RESONEL_SYNC_SEEDS sets how many seeds run;
// the seed is the number in the test's name.
//
// What the player would count as lost is checked along the way and once every device has met the cloud again:
// a saved session, a minute of the total, the affirmation they wrote last, and the steps of their onboarding;
// and what they deleted may not come back.

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <set>

#include "core/state/player.h"
#include "support/cloud_test.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using platform::Json;

constexpr int kRuns = 10;
constexpr int kMostStepsInARun = 12;
constexpr const char* kDeviceNames[] = {"phone", "tablet", "laptop"};

constexpr char kToldOfDeletion[] = "Your data has been deleted on another device.";

// What the play scene logs at the end of a session.
const std::set<eOnboardingState> kSessionSteps{eOnboardingState::PlayFinish,
                                               eOnboardingState::SceneFinishShow};

int SeedCount() {
  const char* count = std::getenv("RESONEL_SYNC_SEEDS");
  return count ? std::atoi(count) : 48;
}

// The onboarding log of a record's JSON form: a list, or an object keyed by position.
std::vector<int> OnboardingIn(const Json& record) {
  std::vector<int> log;
  const Json& rows = record["ps"]["OH"];
  if (rows.IsArray()) {
    for (const Json& row : rows.AsArray()) log.push_back(row.IsNull() ? -1 : static_cast<int>(row.AsInt()));
  } else if (rows.IsObject()) {
    for (const auto& [index, row] : rows.AsObject()) log.push_back(static_cast<int>(row.AsInt()));
  }
  return log;
}

int TotalIn(const Json& record) {
  const Json& total = record["ps"]["M"];
  return total.IsNumber() ? static_cast<int>(total.AsInt()) : 0;
}

std::string AffirmationIn(const Json& record) {
  const Json& text = record["me"]["V"];
  return text.IsString() ? text.AsString() : "";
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
  }

  static int Seconds(const Lengths& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
  }

  Gadget AnyDevice() { return static_cast<Gadget>(Below(devices_)); }

  void RoughRun(Gadget gadget) {
    current_ = gadget;
    Open(gadget).SetAccount(kEmail);
    sign_ins_started_ = 0;
    Note(fmt::format("\n{}:", kDeviceNames[gadget]));
    if (Chance(40)) ChangeWeather();
    app().Frames(1);
    ExpectHeldAsLeft(gadget);
    if (Chance(70)) app().Wait(Pick({0.5, 3.0}));  // or else the player is quicker than the first read

    for (int steps = 1 + Below(kMostStepsInARun); steps > 0 && !ToldOfDeletion(); --steps) {
      Step();
      if (!app().running()) break;
      app().Wait(Pick({0.0, 0.02, 0.05, 0.1, 0.3, 1.5}));
      ExpectNothingLeftTheCloud();
    }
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
    } else {
      Note("kill");
    }
    gap_between_runs = Pick<std::chrono::milliseconds>({100ms, 4s, 30s, 5h});
  }

  // Online, and signed in with the account, until every device has answered the cloud.
  void CalmRun(Gadget gadget) {
    current_ = gadget;
    Open(gadget);
    app().WaitUntil([this] { return new_cloud_user.has_value() || app().Shows(kToldOfDeletion); });
    if (ToldOfDeletion()) {
      told_here_ = false;
      Open(gadget);
    }
    Start();
    if (!HasAccount()) SignInWithGoogle();
    EXPECT_TRUE(cloud().IsInitialized) << kDeviceNames[gadget];
    ExpectNothingLeftTheCloud();
    app().Quit();
  }

  // ---- What the player has done

  Lengths saved_;
  // The seconds meditated into each record, on any device; no total may count more.
  std::map<std::string, int> played_;
  // Extended by one device that had not seen the other's extension.
  std::set<std::string> contested_;
  // The text committed last, by the clock, unless a deletion has made that unsure.
  std::string affirmation_;
  bool affirmation_known_ = true;
  // The steps of the onboarding logged after a session with the account. (Where the player was anonymous,
  // the account keeps its own log.)
  std::set<int> onboarding_;
  std::string story_;
  int devices_ = 2;

  // Deleted by the player: no device and no node of the cloud may bring them back.
  std::set<std::string> deleted_;
  // Made on a device that had yet to learn of a deletion, which may take them along.
  std::set<std::string> unsure_;
  // Signed in with the account when their last run ended; of those, the ones yet to learn of a deletion.
  std::set<Gadget> with_account_, unaware_;
  Gadget current_ = kPhone;
  bool deleted_here_ = false, told_here_ = false;  // in this run

  int Played() const {
    int seconds = 0;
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
      if (affirmation_known_) {
        EXPECT_EQ(AffirmationIn(*record), affirmation_);
      }
      const std::vector<int> log = OnboardingIn(*record);
      for (const int state : onboarding_)
        EXPECT_TRUE(std::ranges::count(log, state)) << "lost step " << state;
    }
  }

 private:
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return choices.begin()[Below(choices.size())];
  }
  void Note(std::string_view step) { story_ += fmt::format("{} ", step); }

  static bool HasAccount() {
    const auto& user = Service<platform::Auth>().CurrentUser();
    return user && !user->anonymous;
  }

  void Step() {
    const int roll = Below(100);
    if (roll < 20) return NewSession();
    if (roll < 35) return ExtendLatestSession();
    if (roll < 47) return WriteAffirmation();
    if (roll < 65) return ChangeWeather();
    if (roll < 83) return SignIn();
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

  // As the play scene does at the end of a session: the record, then the steps of the onboarding.
  void NewSession() {
    if (!GameState::Instance->PlayerData) return;
    const int seconds = 20 + Below(600);
    Note(fmt::format("session {}", seconds));
    const std::string key = Meditate(seconds);
    played_[key] += seconds;
    if (Unaware()) unsure_.insert(key);
    NoteSaved(key);
    for (const eOnboardingState step : kSessionSteps) {
      const bool logged = step == eOnboardingState::PlayFinish ? player::AddTimedStep(step, seconds)
                                                               : player::AddClosingStep(step);
      if (logged && HasAccount() && !Unaware()) onboarding_.insert(static_cast<int>(step));
    }
  }

  void ExtendLatestSession() {
    if (!GameState::Instance->PlayerData) return;
    const auto& records = record().history.HistoryRecords;
    if (records.empty()) return;
    const auto [key, latest] = *std::ranges::max_element(records, {}, [](const auto& it) {
      return std::pair(it.second.lTimeStamp(), it.second.LenghtInSeconds);
    });
    const int seconds = 20 + Below(600);
    Note(fmt::format("extend {}", seconds));
    if (saved_.contains(key) && latest.LenghtInSeconds < saved_[key]) contested_.insert(key);
    played_[key] += seconds;
    Extend(key, seconds);
    NoteSaved(key);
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
    app().Tap("EditAffirmation");
    app().Type(text);
    ASSERT_EQ(record().messaging.Value, text) << story_;
    affirmation_ = text;
    affirmation_known_ = !Unaware();
  }

  void NoteSaved(const std::string& key) {
    if (deleted_.contains(key) || unsure_.contains(key)) return;
    saved_[key] = std::max(saved_[key], record().history.HistoryRecords[key].LenghtInSeconds);
  }

  bool Unaware() const { return unaware_.contains(current_); }

  // As the welcome scene's confirmation does, where there is a network for it. The app quits.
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
    app().WaitUntil([&] { return deletion.Finished(); }, 120);
    app().WaitUntil([&] { return app().Reaches("DialogOk"); });
    app().Wait(1);
    app().Tap("DialogOk");
    if (!deletion.Result()) {
      Note("failed");
      return;
    }
    app().WaitUntil([&] { return !app().running(); });
    deleted_here_ = true;
    for (const std::string& key : doomed) {
      deleted_.insert(key);
      saved_.erase(key);
      contested_.erase(key);
      unsure_.erase(key);
    }
    seen_in_cloud_.clear();
    onboarding_in_cloud_ = 0;
    onboarding_.clear();
    affirmation_known_ = false;
    held_.erase(current_);
    with_account_.erase(current_);
    unaware_ = with_account_;
  }

  // A device that learns of a deletion elsewhere clears its copy, says so, and quits.
  bool ToldOfDeletion() {
    if (!app().running() || !app().Shows(kToldOfDeletion)) return false;
    Note("told");
    unaware_.erase(current_);
    with_account_.erase(current_);
    held_.erase(current_);
    told_here_ = true;
    app().WaitUntil([this] { return app().Reaches("DialogOk"); });
    app().Wait(1);
    app().Tap("DialogOk");
    app().WaitUntil([this] { return !app().running(); });
    return true;
  }

  // The cloud of the account keeps every record at its length, and every step of the onboarding; no total
  // counts a minute twice.
  void ExpectNothingLeftTheCloud() {
    if (!app().running()) return;
    if (GameState::Instance->PlayerData && !Unaware()) {
      EXPECT_LE(record().playerStats.MeditationTimeTotal, Played()) << "counted twice" << story_;
      ExpectNoneDeleted(app().RecordJson(), "the device");
    }
    if (const Json users = app().Node("users"); users.IsObject()) {
      for (const auto& [node, user] : users.AsObject()) ExpectNoneDeleted(user, node);
    }
    if (!HasAccount()) return;
    const Json cloud = app().Cloud();
    const Lengths now = LengthsIn(cloud);
    for (const auto& [key, length] : seen_in_cloud_) {
      if (unsure_.contains(key)) continue;
      EXPECT_TRUE(now.contains(key)) << key << " has left the cloud" << story_;
      if (now.contains(key) && !contested_.contains(key)) {
        EXPECT_GE(now.at(key), length) << key << " got shorter" << story_;
      }
    }
    seen_in_cloud_ = now;
    EXPECT_LE(TotalIn(cloud), Played()) << "the cloud counts a minute twice" << story_;
    const std::vector<int> log = OnboardingIn(cloud);
    EXPECT_GE(log.size(), onboarding_in_cloud_) << "the onboarding log got shorter" << story_;
    onboarding_in_cloud_ = log.size();
  }

  // What a device held when its run ended; a kill may not lose it.
  struct Held {
    Lengths history;
    int total = 0;
    std::string affirmation;
    std::set<int> steps;
  };
  Held HeldNow() {
    const Json json = app().RecordJson();
    Held held{.history = LengthsIn(json), .total = TotalIn(json), .affirmation = AffirmationIn(json)};
    for (const int state : OnboardingIn(json)) {
      if (kSessionSteps.contains(static_cast<eOnboardingState>(state))) held.steps.insert(state);
    }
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
      return;
    }
    EXPECT_EQ(now.history, left.history) << "history lost at the restart" << story_;
    EXPECT_EQ(now.total, left.total) << "total lost at the restart" << story_;
    EXPECT_EQ(now.affirmation, left.affirmation) << "affirmation lost at the restart" << story_;
    EXPECT_TRUE(std::ranges::includes(now.steps, left.steps)) << "onboarding lost at the restart" << story_;
  }

  std::map<Gadget, Held> held_;
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  Lengths seen_in_cloud_;
  size_t onboarding_in_cloud_ = 0;
  size_t sign_ins_started_ = 0;  // in this run
  int affirmations_written_ = 0;
};

TEST_P(SyncSimulation, LosesNothing) {
  SCOPED_TRACE(fmt::format("seed {}", GetParam()));
  for (int run = 0; run < kRuns; ++run) RoughRun(AnyDevice());
  SCOPED_TRACE(story_);

  // The first round brings everything to the cloud. An outbox may still have held the shorter side of a
  // contested record, which the second round mends.
  for (int device = 0; device < devices_; ++device) CalmRun(static_cast<Gadget>(device));
  for (int device = 0; device < devices_; ++device) {
    CalmRun(static_cast<Gadget>(device));
    ExpectKept(kDeviceNames[device]);
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, SyncSimulation, testing::Range(0, SeedCount()));

}  // namespace
}  // namespace resonel
