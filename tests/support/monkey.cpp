/*
 * Drives the app with random actions from a seed and looks for lost sessions and unexplained
 * errors. Run launches the app or acts on it, and checks after each action; a failure comes out as
 * a MonkeyFinding with the seed and the last actions. Errors arrive through the log listener,
 * which keeps them as complaints until the next check. The sessions seen in the record file set
 * the lengths that the file, the live record and finally the cloud must still hold.
 */
#include "support/monkey.h"

#include "core/record/json_form.h"
#include "core/record/type_converter.h"
#include "core/state/game_state.h"
#include "platform/backend/auth.h"
#include "platform/files/file_system.h"

namespace resonel {
namespace {

constexpr size_t kActionsRemembered = 40;
constexpr double kLongFrame = 0.25;
constexpr double kTimeToSync = 10;

// The lines that tell of the device's copy of the account going: after a deletion here, at a start that
// finishes one that an earlier run began, or at one that finds the cloud's data deleted by another device.
constexpr std::string_view kDeletionLines[] = {
    "DeleteUserData the cloud's data is deleted",
    "DeleteUserData finishes the deletion",
    "the account's data has been deleted on another device",
};

// Pieces of the error lines that a backend may cause by being away, late or unwilling.
constexpr std::string_view kNetworkErrors[] = {
    "The backend cannot be reached.",
    "SaveData ",
    "SaveServerData failed",
    "UpdateChildData failed",
    "UpdateChildData result [false]",
    "UpdateChildDataOnPause failed",
    "WriteHistoryRecord failed",
    "InsertOnboardingHistoryRecord failed",
    "LoadAphorism Faulted",
    "LoadMessages Faulted",
    "SignInAnonymous did not complete",
    "\nError code = ",
    "InitializeCustomSync ",
    "LoadPlayerDataFromServerManaged result [false]",
    "Merge the cloud record exists but cannot be read",
    "Merge the missing cloud data could not be fixed",
    "MergeOnWasAnonymous ",
    "DeleteUserData ex.Message:",
    "Delete used data FAILED",
};

// The same for what a start finds, and puts right, when the last run ended in the middle of a sign-in.
constexpr std::string_view kRepairs[] = {
    "EnumUserSigningType:[",
    "Fixing now EnumUserSigningType",
    "the local record is signed in",
    "the onboarding is finished",
};

bool HasOneOf(std::string_view line, std::span<const std::string_view> pieces) {
  return std::ranges::any_of(pieces, [&](std::string_view it) { return line.find(it) != line.npos; });
}

// A session may grow but not shrink: where 60 s were saved, 75 s pass and 45 s are reported as
// shorter.
void RequireAll(const std::map<std::string, int>& lengths, const History& history, std::string_view place) {
  for (const auto& [key, length] : lengths) {
    const HistoryRecord* held = history.HistoryRecords.Find(key);
    if (held && held->LenghtInSeconds >= length) continue;
    throw DriverError(fmt::format("Session {} of {} s is {} {}.", key, length,
                                  held ? "shorter in" : "missing from", place));
  }
}

}  // namespace

Monkey::Monkey(uint64_t seed) : seed_(seed), random_(seed) {
  options_.configuration.data_folder = folder_.path();
  Log::Listen(*this, [this](LogLevel level, std::string_view line) { Hear(level, line); });
}

void Monkey::Run(int actions) {
  try {
    while (actions_ < actions) {
      ++actions_;
      // An app that is not running, at the first action or after it has ended, is started in place
      // of an action.
      app_ && app_->running() ? Act() : Launch();
      Check();
    }
    CheckCloud();
  } catch (const std::exception& error) {
    throw MonkeyFinding(fmt::format("Seed {}, action {}: {}\nThe last actions:\n  {}", seed_, actions_,
                                    error.what(), fmt::join(last_actions_, "\n  ")));
  }
}

// ---- The device

void Monkey::Launch(const std::string& link) {
  static constexpr int kMinutesAway[] = {0, 0, 1, 10, 600, 3000};
  // The new run starts where the old one's clock stood, or up to 3000 minutes (50 hours) later.
  // The first start keeps the time set in the options.
  if (app_) options_.now = Time::Utc() + std::chrono::minutes(AnyOf(kMinutesAway));
  // Drawn from the monkey's own generator, so that its one seed settles the seeds of all runs.
  options_.seed = random_();
  options_.link = link;
  // The old app must be gone before the next one opens the same data folder.
  app_.reset();
  app_.emplace(options_);
  // Has to follow the start, as Note asks the app for its scene.
  Note("start " + link);
  // The network's state outlasts the app: a new one must meet the same conditions from its first
  // frame.
  Apply(network_);
  app_->Frames(1);
  // One start in four gets less than the usual 4 seconds before the next action.
  Pass(OneIn(4) ? Between(0, 3) : 4);
}

void Monkey::Apply(const Network& network) {
  network_ = network;
  // Latency alone counts as trouble too, since a late answer can cause the same errors.
  network_excuse_.Note(!network.on || network.rejecting || network.latency > 0, Time::Utc());
  app_->SetNetwork(network.on);
  app_->SetRejecting(network.rejecting);
  app_->SetLatency(network.latency);
}

void Monkey::Tap(const std::string& control) {
  Note("tap " + control);
  ++tally_[control];
  app_->Tap(control);
}

void Monkey::TapLink(const std::string& id) {
  Note("link " + id);
  ++tally_[id];
  app_->TapLink(id);
}

bool Monkey::TapOneOf(std::span<const char* const> wanted) {
  // Links and controls are both searched. A name found among the links is pressed as a link, even
  // if a control has it too.
  const std::vector<std::string> links = app_->Links();
  const auto is_link = [&](const char* name) { return std::ranges::count(links, name) > 0; };
  std::vector<const char*> found;
  std::ranges::copy_if(wanted, std::back_inserter(found),
                       [&](const char* name) { return is_link(name) || app_->Reaches(name); });
  if (found.empty()) return false;
  const char* name = AnyOf(found);
  is_link(name) ? TapLink(name) : Tap(name);
  return true;
}

void Monkey::Pass(double seconds) {
  // Cuts the time into long frames: 0.6 s becomes 0.25, 0.25 and 0.1.
  for (; seconds > 0; seconds -= kLongFrame) app_->LateFrame(std::min(seconds, kLongFrame));
}

Vec2 Monkey::AnyPoint() {
  // Drawn in a statement of its own, because C++ leaves the order of a call's arguments open, and
  // the same seed must give the same point. The range reaches 5% beyond each edge.
  const double x = Between(-0.05, 1.05);
  return Vec2(options_.size) * Vec2(x, Between(-0.05, 1.05));
}

std::optional<std::string> Monkey::AnyControl() {
  const std::vector<std::string> controls = app_->Controls();
  return controls.empty() ? std::nullopt : std::optional(AnyOf(controls));
}

// ---- Checks

void Monkey::Hear(LogLevel level, std::string_view line) {
  // Looked for at any log level. After a deletion the sessions are rightly gone, so none of them
  // may be demanded any more.
  if (HasOneOf(line, kDeletionLines)) {
    saved_lengths_.clear();
    ++tally_["deleted"];
  }
  if (level < LogLevel::Error) return;
  // Repairs are excused at any time, network errors only while the network's trouble still counts.
  const bool explained =
      HasOneOf(line, kRepairs) || (network_excuse_.Holds(Time::Utc()) && HasOneOf(line, kNetworkErrors));
  // Anything graver than an error is a complaint, whatever its text.
  if (level > LogLevel::Error || !explained)
    complaints_.push_back(fmt::format("{}: {}", NameOf(level), line));
}

void Monkey::Check() {
  // Thrown here and not in Hear, which runs inside the app's own logging.
  if (!complaints_.empty()) throw DriverError(fmt::format("{}", fmt::join(complaints_, "\n")));
  ++tally_[app_->scene()];
  // Nothing reads these lines again, and over a long run they would pile up.
  app_->log().lines.clear();
  app_->TakeEvents();
  CheckHistory();
}

void Monkey::CheckHistory() {
  // A missing file reads as empty, which is also what `record_file_` holds before anything is
  // saved.
  std::string bytes = Service<platform::FileSystem>().Read(folder_.path() / "playerdata.dat").value_or("");
  if (bytes != record_file_) {
    // A file that cannot be decoded counts as an empty record, so it fails the next line once any
    // session has been saved.
    const PlayerData stored = TypeConverter::FromByteArray<PlayerData>(bytes).value_or(PlayerData());
    // Must come before the loop, which overwrites the old lengths and would hide a session that
    // shrank.
    RequireAll(saved_lengths_, stored.history, "the file");
    for (const auto& [key, entry] : stored.history.HistoryRecords) {
      // A new key starts at 0, so a session first seen with 60 s counts as saved, and again when
      // it grows to 90 s.
      if (std::exchange(saved_lengths_[key], entry.LenghtInSeconds) != entry.LenghtInSeconds)
        ++tally_["saved"];
    }
    record_file_ = std::move(bytes);
  }
  // Checked even when the file has not changed, since the live record can lose a session by
  // itself.
  if (GameState::Instance && GameState::Instance->PlayerData) {
    RequireAll(saved_lengths_, GameState::Instance->PlayerData->history, "the live record");
  }
}

// One start on a good network must be enough to bring the account up to date.
void Monkey::CheckCloud() {
  // Set before Launch, which applies it to the new app.
  network_ = {};
  Launch();
  Pass(kTimeToSync);
  app_->Background();
  Check();
  // Without a user there is no account whose data could be compared.
  if (Service<platform::Auth>().CurrentUser()) {
    const std::shared_ptr<PlayerData> cloud = PlayerDataFromJson(app_->Cloud());
    // No readable cloud record counts as an empty history, which passes only if no sessions are
    // expected.
    RequireAll(saved_lengths_, cloud ? cloud->history : History(), "the cloud");
  }
  app_->Foreground();
}

void Monkey::Note(const std::string& action) {
  last_actions_.push_back(fmt::format("{} {}: {}", actions_, app_->scene(), action));
  // The oldest goes once there are more than 40.
  if (last_actions_.size() > kActionsRemembered) last_actions_.pop_front();
  if (trace) trace(last_actions_.back());
}

}  // namespace resonel
