// Two devices of one player, through random sessions, sign-ins, pauses, kills, outages, delays and refused
// writes. RESONEL_SYNC_SEEDS sets how many seeds run; the seed is the number in the test's name.

#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "support/cloud_test.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;

constexpr int kRuns = 10;
constexpr int kMostStepsInARun = 12;

int SeedCount() {
  const char* count = std::getenv("RESONEL_SYNC_SEEDS");
  return count ? std::atoi(count) : 48;
}

class SyncSimulation : public CloudTest, public testing::WithParamInterface<int> {
 protected:
  SyncSimulation() { options.seed = GetParam(); }

  void RoughRun(Gadget gadget) {
    Open(gadget).SetAccount(kEmail);
    sign_ins_started_ = 0;
    Note(gadget == kPhone ? "\nphone:" : "\ntablet:");
    if (Chance(40)) ChangeWeather();
    app().Frames(1);
    if (Chance(70)) app().Wait(Pick({0.5, 3.0}));  // or else the player is quicker than the first read

    for (int steps = 1 + Below(kMostStepsInARun); steps > 0; --steps) {
      Step();
      app().Wait(Pick({0.0, 0.02, 0.05, 0.1, 0.3, 1.5}));
      ExpectNoRecordLeftTheCloud();
    }
    if (Chance(50)) {
      Note("quit");
      app().Quit();
    }
    gap_between_runs = Pick<std::chrono::milliseconds>({100ms, 4s, 30s, 5h});
  }

  void CalmRun(Gadget gadget) {
    Launch(gadget);
    if (!HasAccount()) SignInWithGoogle();
    EXPECT_TRUE(cloud().IsInitialized);
    ExpectNoRecordLeftTheCloud();
    app().Quit();
  }

  // ---- What the devices have saved

  Lengths saved_;
  int highest_total_ = 0;
  // Extended by one device that had not seen the other's extension.
  std::set<std::string> contested_;
  std::string story_;

  int Below(int end) { return random_() % end; }

 private:
  bool Chance(int percent) { return Below(100) < percent; }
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
    if (roll < 25) return NewSession();
    if (roll < 45) return ExtendLatestSession();
    if (roll < 65) return ChangeWeather();
    if (roll < 85) return SignIn();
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

  void NewSession() {
    Note("session");
    NoteSaved(Meditate(20 + Below(600)));
  }

  void ExtendLatestSession() {
    const auto& records = record().history.HistoryRecords;
    if (records.empty()) return;
    const auto [key, latest] = *std::ranges::max_element(records, {}, [](const auto& it) {
      return std::pair(it.second.lTimeStamp(), it.second.LenghtInSeconds);
    });
    Note("extend");
    if (latest.LenghtInSeconds < saved_[key]) contested_.insert(key);
    Extend(key, 20 + Below(600));
    NoteSaved(key);
  }

  void NoteSaved(const std::string& key) {
    saved_[key] = std::max(saved_[key], record().history.HistoryRecords[key].LenghtInSeconds);
    highest_total_ = std::max(highest_total_, record().playerStats.MeditationTimeTotal);
  }

  void ExpectNoRecordLeftTheCloud() {
    if (!HasAccount()) return;
    const Lengths now = CloudHistory();
    for (const auto& [key, length] : seen_in_cloud_) {
      EXPECT_TRUE(now.contains(key)) << key << " has left the cloud" << story_;
      if (now.contains(key) && !contested_.contains(key)) {
        EXPECT_GE(now.at(key), length) << key << " got shorter" << story_;
      }
    }
    seen_in_cloud_ = now;
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  Lengths seen_in_cloud_;
  size_t sign_ins_started_ = 0;  // in this run
};

TEST_P(SyncSimulation, LosesNoMinute) {
  SCOPED_TRACE(fmt::format("seed {}", GetParam()));
  for (int run = 0; run < kRuns; ++run) RoughRun(Below(2) ? kPhone : kTablet);
  SCOPED_TRACE(story_);

  CalmRun(kPhone);
  CalmRun(kTablet);
  Lengths in_cloud = CloudHistory();
  for (const auto& [key, length] : saved_) {
    EXPECT_GE(in_cloud[key], contested_.contains(key) ? 1 : length) << key;
  }

  // The tablet's outbox may have held the shorter side of a contested record, which the phone now mends.
  CalmRun(kPhone);
  EXPECT_EQ(CloudHistory(), saved_);
  EXPECT_EQ(LocalHistory(), saved_);
  EXPECT_GE(app().Cloud()["ps"]["M"].AsInt(), highest_total_);
  CalmRun(kTablet);
  EXPECT_EQ(LocalHistory(), saved_);
}

INSTANTIATE_TEST_SUITE_P(Seed, SyncSimulation, testing::Range(0, SeedCount()));

}  // namespace
}  // namespace resonel
