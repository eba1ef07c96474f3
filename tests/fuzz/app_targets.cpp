/*
 * Runs the whole app on damaged settings, remote configuration and player records. Inputs that
 * cannot be parsed are dropped early, except for configuration, which goes to the app as it is.
 * The rest is written to a temporary folder or to the backend, and a Driver then starts on it and
 * taps its way through the screens. A crash or a failed requirement on the way is what the search
 * looks for.
 */
#include <fstream>

#include "cloud/cloud_manager.h"
#include "engine/base/strings.h"
#include "fuzz/examples.h"
#include "fuzz/target.h"
#include "platform/backend/path.h"
#include "support/driver.h"

namespace resonel::fuzz {
namespace {

using platform::Json;

constexpr char kSettings[] =
    R"({"DateLastSignUpOnWelcomeExitShow":"05/03/2026 20:15:00","SleepPopupShownCounter":1,"eExperiment":0,)"
    R"("MeditationTimer":60,"Intensity":0.5,"ReviewType":1,"WooshSoundOn":1,"SleepMode":0,)"
    R"("Chakras0":1,"Chakras3":0,"Chakras6":1,"Virtues0":0,"Virtues5":1,"Virtues11":0})";

// Line n of a configuration input becomes the value of key n, so the examples below keep this
// order.
constexpr const char* kConfigKeys[] = {"date_update_messages", "custom_message", "app_version_google"};
constexpr char kConfig[] = R"(2030-01-31T10:00:00.5+02:00
{'active':'true','value':'<b>Welcome</b> <size=70%>back','user_type':'all'}
{'active':'true','value':'9999','type':'option'})";
constexpr char kOtherConfig[] = R"(11/02/2020 8:15:00 PM
{"active":"true","value":5,"user_type":"first"}
{"active":"true","value":3431,"type":2})";

void Pass(Driver& app, double seconds) {
  constexpr double kLongFrame = 0.3;
  // Rounds up to whole frames: 2.5 seconds take 9 frames of 0.3.
  for (; seconds > 0; seconds -= kLongFrame) app.LateFrame(kLongFrame);
}

// Presses those of the controls that come within reach.
void Walk(Driver& app, std::initializer_list<const char*> controls) {
  Pass(app, 5);
  for (const char* control : controls) {
    // Damaged data can lead to other screens or end the app, so a control out of reach is skipped
    // and is no failure.
    if (!app.running() || !app.Reaches(control)) continue;
    app.Tap(control);
    // Play gets 22 seconds so that the session gets going; other controls only need their screen
    // to settle.
    Pass(app, std::string_view(control) == "Play" ? 22 : 2.5);
  }
  app.Quit();
}

void WalkPastTheRecord(Driver& app) {
  Walk(app, {"Continue", "SignInLater", "GoAffirmation", "ChartPrev", "OpenSchedule", "CloseSchedule",
             "TabSleep", "DeepSleep", "WaysContinue", "Play"});
}

// The driver works inside the folder, so the folder has to be declared first and thereby outlive
// it.
DriverOptions In(const TemporaryFolder& folder) { return {.configuration = {.data_folder = folder.path()}}; }

void Settings(const std::string& input) {
  if (!Json::TryParse(input)) return;
  const TemporaryFolder folder;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the app starts.
  std::ofstream(folder.path() / "settings.json") << input;
  Driver app(In(folder));
  // The length of the input picks the tab, not chance, so a replayed input takes the same way.
  Walk(app, {"Continue", input.size() % 2 ? "TabVirtues" : "TabChakras", "Meditate", "WaysContinue", "Longer",
             "Play"});
}

void Config(const std::string& input) {
  Driver app;
  const std::vector<std::string_view> values = Split(input, '\n');
  // Missing lines leave their keys unset, and lines beyond the third are ignored.
  for (size_t i = 0; i < std::min(values.size(), std::size(kConfigKeys)); ++i) {
    app.SetRemoteConfig(kConfigKeys[i], std::string(values[i]));
  }
  Pass(app, 8);
  Require(!app.Controls().empty(), "the start-up ends");
  Require(!app.Texts().empty(), "the screen says something");
  // Taking a shot for one length in eight keeps the other inputs quick.
  if (input.size() % 8 == 0) app.Shot();
}

void StoredRecord(const std::string& input) {
  try {
    // Tried here first, so that time goes only to records that the reader accepts; a FormatError
    // is a proper refusal.
    platform::nrbf::Deserialize<PlayerData>(input);
  } catch (const platform::nrbf::FormatError&) {
    return;
  }
  const TemporaryFolder folder;
  std::ofstream(folder.path() / "playerdata.dat") << input;
  Driver app(In(folder));
  WalkPastTheRecord(app);
}

void CloudRecord(const std::string& input) {
  const std::optional<Json> node = Json::TryParse(input);
  if (!node) return;
  const TemporaryFolder folder;
  {
    // The first run creates an account and puts the record under its id. The block ends that run
    // before a second one starts on the same folder and meets the record.
    Driver app(In(folder));
    Pass(app, 0.6);
    CloudManager::Instance->SignInAnonymous();
    Pass(app, 3);
    try {
      // The backend may refuse a node that is valid JSON; then there is nothing for the second run
      // to read.
      app.SetNode(platform::UserPath(Service<platform::Auth>().CurrentUser()->id), *node);
    } catch (const platform::BackendError&) {
      return;
    }
  }
  Driver app(In(folder));
  WalkPastTheRecord(app);
}

}  // namespace

// An entry holds the name, the function, the example inputs, the words to mix in and the number of
// inputs of a short run. Those numbers are small because an input here costs at least one start of
// the app.
std::vector<Target> AppTargets() {
  return {
      {"settings", Settings, {kSettings}, {"-", ".5", "e9"}, 10},
      {"config",
       Config,
       {kConfig, kOtherConfig},
       {"must", "none", "signed", "<size=900%>", "{0}", "Z", "-", "/"},
       10},
      {"stored-record", StoredRecord, {RecordFile()}, {}, 20},
      {"cloud-record", CloudRecord, {kRecordJson}, {"-"}, 10},
  };
}

}  // namespace resonel::fuzz
