/*
 * Tests the small developer helpers one by one: colours, queries, folders, the commit id, device
 * values, a texture switch, screen positions and store links. The fixture gives the engine a
 * scripted device and a file system on the real disk. Its data folder lies one level inside a
 * temporary folder, which leaves room beside it for things that the helpers must not touch.
 */
#include <gmock/gmock.h>

#include "devtools/color_utils.h"
#include "devtools/device_data.h"
#include "devtools/file_gui.h"
#include "devtools/file_manager.h"
#include "devtools/git_commands.h"
#include "devtools/lessons_audio_list_script.h"
#include "devtools/location.h"
#include "devtools/network_graph.h"
#include "devtools/query.h"
#include "devtools/settings.h"
#include "devtools/switch_gui.h"
#include "devtools/timer_gui.h"
#include "platform/files/disk_file_system.h"
#include "platform/json/json.h"
#include "platform/system/text_resources.h"
#include "support/driver.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class DeveloperHelpers : public EngineTest {
 protected:
  DeveloperHelpers() {
    engine.Provide<platform::Device>(std::make_shared<ScriptedDevice>()).data_folder = data;
    engine.Provide<platform::FileSystem>(std::make_shared<platform::DiskFileSystem>()).CreateFolder(data);
  }

  TemporaryFolder outside;
  // Made canonical because the temporary path may contain links, and the tests compare it with the
  // paths that the file manager returns.
  const fs::path data = fs::canonical(outside.path()) / "data";
};

TEST_F(DeveloperHelpers, ColoursAreReadFromHex) {
  constexpr Color kUnreadable{1 / 255.f, 1 / 255.f, 0, 1 / 255.f};
  // The digits 33 at the end are the alpha, 51 / 255 = 0.2. Of seven digits the odd last one is
  // dropped, so "1020304" reads as 102030. An empty text gives yellow, while too few digits or a
  // wrong one give the nearly invisible colour.
  const std::pair<const char*, Color> cases[] = {
      {"#FF8000", Color::Hex(0xFF8000)},
      {"0x00ff0033", Color::Hex(0x00FF00, 0.2f)},
      {"1020304", Color::Hex(0x102030)},
      {"", {1, 1, 0, 1}},
      {"#FFF", kUnreadable},
      {"12345G", kUnreadable},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(ColorUtils::ColorFromHex(text), color) << text;
}

TEST_F(DeveloperHelpers, AQueryIsWrittenAsAnAddressAndAsABody) {
  Query query("kind", "bowl");
  query.And("note", "\"C\"");
  query.Not("size", "small");
  // Count is written as "from", the place to start at. The size stays at 30.
  query.Count = 60;
  const std::string conditions = " (kind:+bowl) AND (note:+\"C\") NOT (size:+small)";
  EXPECT_EQ(query.ToString(), "?query=" + conditions + "&size=30&from=60");

  // Parsed rather than compared as text, because the quotes around C have to be escaped in the
  // body and must come back unchanged.
  const auto body = platform::Json::Parse(query.ToRequestBody());
  EXPECT_EQ(body["query"]["query_string"]["query"].AsString(), conditions);
  EXPECT_EQ(body["from"].AsInt(), 60);
}

TEST_F(DeveloperHelpers, TheFileManagerDoesWhatItPrints) {
  NewObject().Add<FileGUI>();
  Frames(1);
  FileManager& files = FileManager::Instance();
  files.createDirectory("gamedata/old");
  Service<platform::FileSystem>().Write(data / "gamedata/old/note", "kept");
  files.moveDirectory("gamedata/old", "new");
  EXPECT_THAT(files.findSubDirectories(""), ElementsAre(data / "gamedata", data / "new"));
  EXPECT_THAT(files.findFiles("new"), ElementsAre(data / "new/note"));

  // Three of these four calls fail: the move because gamedata exists, the creation because new
  // still exists after that failed move, and the second deletion because the first one worked.
  files.moveDirectory("new", "gamedata");
  files.createDirectory("new");
  files.deleteDirectory("new");
  files.deleteDirectory("new");
  EXPECT_EQ(log.Count("Error: You are trying to"), 3);
  EXPECT_THAT(files.findSubDirectories(""), ElementsAre(data / "gamedata"));
}

TEST_F(DeveloperHelpers, TheFileManagerStaysInsideTheDataFolder) {
  FileManager& files = FileManager::Instance();
  files.initialize();
  fs::create_directory(outside.path() / "victim");
  // By its spelling "link/victim" lies inside the data folder, but it leads out of it, so a check
  // of the text alone would let it pass.
  fs::create_directory_symlink(outside.path(), data / "link");

  // The last two names, the empty one and "gamedata/..", mean the data folder itself, which may
  // not be deleted or moved onto either.
  for (const std::string& name :
       {std::string("../victim"), std::string("gamedata/../../victim"), std::string("link/victim"),
        (outside.path() / "victim").string(), std::string(), std::string("gamedata/..")}) {
    EXPECT_THROW(files.deleteDirectory(name), std::invalid_argument) << name;
    EXPECT_THROW(files.moveDirectory("gamedata", name), std::invalid_argument) << name;
  }
  // This path begins with the same characters as that of the data folder, so comparing plain
  // prefixes would accept it.
  EXPECT_THROW(files.createDirectory("../data-too"), std::invalid_argument);
  EXPECT_TRUE(fs::exists(outside.path() / "victim"));
  EXPECT_TRUE(files.checkDirectory("gamedata"));
}

TEST_F(DeveloperHelpers, TheCommitIdIsStoredWhereThereIsOne) {
  const fs::path earlier_folder = fs::current_path();
  // Git looks for its repository from the current folder upwards. The data folder has none yet, so
  // the first attempt has to fail and must store nothing.
  fs::current_path(data);
  const platform::TextResources resources{data};
  const auto store = [&] {
    return GitCommands::RetrieveCurrentCommitShorthash(Service<platform::FileSystem>(), resources);
  };

  EXPECT_THAT(store,
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Command: git rev-parse")));
  EXPECT_EQ(resources.Read("GitId"), std::nullopt);

  GitCommands::RunGitCommand("init");
  // Name, address and signing are given here so that the commit doesn't depend on the git settings
  // of the machine.
  GitCommands::RunGitCommand(
      "-c user.name=a -c user.email=a@b.example -c commit.gpgsign=false commit --allow-empty -m first");
  const std::string id = store();
  // The whole text has to match, so a line break left over from git's output would fail. Git gives
  // more than seven digits where seven are ambiguous.
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{7,}"));
  EXPECT_EQ(resources.Read("GitId"), id);
  // The current folder belongs to the whole process, so the next tests would otherwise start in a
  // folder that is being removed.
  fs::current_path(earlier_folder);
}

TEST_F(DeveloperHelpers, TheDeviceSnapshotHoldsRealValuesAndNoEmptyOnes) {
  const auto fields = platform::Json::Parse(DeviceData().ToString());
  // The exact number makes a field that is added or lost show up here.
  EXPECT_EQ(fields.AsObject().size(), 55u);
  for (const auto& [name, value] : fields.AsObject()) EXPECT_NE(value.AsString(), "") << name;
  EXPECT_THAT(fields["graphicsDeviceVersion"].AsString(), testing::StartsWith("OpenGL ES 3"));
  EXPECT_GE(std::stoi(fields["maxTextureSize"].AsString()), 2048);
  EXPECT_GT(std::stoi(fields["systemMemorySize"].AsString()), 100);
}

TEST_F(DeveloperHelpers, TheTextureSwitchStopsAtItsEndsOrGoesRound) {
  SwitchGUI& gui = NewObject().Add<SwitchGUI>();
  // With no textures yet there is nothing to switch to, and the call must simply return.
  gui.NextTexture();
  gui.switchableTextures = {render::Sprite::Solid(kWhite), render::Sprite::Solid(kBlack)};
  gui.currentTexture = 1;
  Frames(1);
  // Index 1 is already the last of the two, so Up stays there.
  gui.Up();
  EXPECT_EQ(gui.texture, gui.switchableTextures[1]);
  gui.NextTexture();
  gui.Down();
  EXPECT_EQ(gui.texture, gui.switchableTextures[0]);
}

TEST_F(DeveloperHelpers, LocationsAndStoreLinksFollowTheScreenAndTheSettings) {
  Location location{GlobalEnums::ePoint::BottomRight};
  location.UpdateLocation();
  // No known corner, so the offset keeps what BottomRight gave it, the full screen size.
  location.pointLocation = static_cast<GlobalEnums::ePoint>(9);
  location.UpdateLocation();
  EXPECT_EQ(location.offset, Vec2(450, 975));

  platform::AppSettings& settings = Service<platform::Device>().settings;
  settings.store_host = "shop.example";
  EXPECT_EQ(
      fmt::format(fmt::runtime(Settings::googlePlayWebsiteProductDetails()), settings.package_identifier),
      settings.StorePage());
}

}  // namespace
}  // namespace resonel
