/*
 * Saves records through the cloud manager, interferes with the files beneath it, and checks what
 * the manager reads back, logs or shows to the player. The interference takes two forms: a faulty
 * file system handed to the running engine, or altered bytes put into the phone's folder for the
 * next Launch to read. Reading back through the manager tells what a later start would find, and
 * the raw files are looked at only where their presence, size or exact bytes matter.
 */
#include <fstream>
#include <set>

#include "core/record/binary_form.h"
#include "platform/files/file_system.h"
#include "support/cloud_test.h"
#include "support/faulty_file_system.h"

namespace resonel {
namespace {

using platform::FileSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

class LocalFiles : public CloudTest {
 protected:
  // The folder is the phone's whichever device runs, so a test that launches the tablet would look
  // at the wrong file.
  std::filesystem::path File(const char* name) const { return FolderOf(kPhone) / name; }
};

TEST_F(LocalFiles, TheSaveTimeIsTheServersOrElseTheDevices) {
  Launch();
  PlayerData data;
  cloud().SavePlayerDataLocalSerialized(data);
  // The save writes the time into the object it is given, which is why data itself can be checked
  // here.
  EXPECT_EQ(data.lTimeStampLast, Time::Utc().time_since_epoch() / std::chrono::milliseconds(1));

  // A server stamp takes precedence over the device's clock. This time the record is loaded again,
  // so the check covers what reached the file.
  data.oTimeStamp = Stamp::At(1'700'000'000'000);
  cloud().SavePlayerDataLocalSerialized(data);
  EXPECT_EQ(cloud().LoadPlayerDataLocalSerialized()->lTimeStampLast, 1'700'000'000'000);
}

TEST_F(LocalFiles, ASaveThatIsCutShortAtAnyStepLeavesAWholeRecord) {
  Launch();
  const auto disk = std::make_shared<FaultyFileSystem>();
  app().engine().Provide<FileSystem>(disk);
  // The number of steps in a save need not be known. If a save had four, passes 0 to 3 would be
  // struck and keep "old", and pass 4 would store "new" and end the loop. The test for step 0 is
  // there because nothing has struck before the first pass.
  for (int step = 0; step == 0 || disk->struck(); ++step) {
    SCOPED_TRACE(step);
    // The disk has to work again before "old" is stored, or the fault of the previous pass would
    // spoil the starting point of this one.
    disk->Recover();
    record().name = "old";
    cloud().SavePlayerDataLocalSerialized(record());

    disk->Arm(FaultyFileSystem::Fault::PowerCutLosingRenames, step);
    record().name = "new";
    cloud().SavePlayerDataLocalSerialized(record());
    // struck() counts as 1 or 0 here: one error for a save that was hit, none for one that went
    // through.
    EXPECT_THAT(app().TakeErrors(), SizeIs(disk->struck()));
    ASSERT_TRUE(cloud().LoadPlayerDataLocalSerialized());
    EXPECT_EQ(cloud().LoadPlayerDataLocalSerialized()->name, disk->struck() ? "old" : "new");
  }
}

TEST_F(LocalFiles, ARefusedRecordIsToldOnceAndWaitsForTheDiskUnlessItIsDeleted) {
  Launch();
  const auto disk = std::make_shared<FaultyFileSystem>();
  app().engine().Provide<FileSystem>(disk);
  // The loaded record is dereferenced unchecked, so call this only while a readable file exists.
  const auto stored_name = [] { return cloud().LoadPlayerDataLocalSerialized()->name; };
  record().name = "old";
  cloud().SavePlayerDataLocalSerialized(record());

  // The disk is full for one save, and then has room.
  disk->Arm(FaultyFileSystem::Fault::Error, 0);
  record().name = "new";
  cloud().SavePlayerDataLocalSerialized(record());
  app().Wait(1);
  EXPECT_TRUE(app().Shows("There is no room left on this device."));
  EXPECT_EQ(stored_name(), "old");
  app().Tap("DialogOk");
  // The test makes no further save call. The refused record is kept by the app and written once
  // the disk has room.
  app().Wait(5);
  EXPECT_EQ(stored_name(), "new");

  // It fails for good, and the file is deleted once the disk works again.
  disk->CutPower(FaultyFileSystem::Fault::PowerCut);
  for (const char* name : {"newer", "newest"}) {
    record().name = name;
    cloud().SavePlayerDataLocalSerialized(record());
    app().Wait(6);
  }
  // Two saves and twelve seconds on a dead disk add a single error. The first line belongs to the
  // full disk above, the second to this failure.
  EXPECT_THAT(app().TakeErrors(), ElementsAre(HasSubstr("No space left"), HasSubstr("Input/output error")));
  EXPECT_TRUE(app().Shows("The device does not let the app store it."));
  disk->Recover();
  // Deleting must also drop the record that still waits for the disk. Otherwise "newest" would be
  // written during the next six seconds and the file would be back.
  cloud().DeletePlayerDataLocal();
  app().Wait(6);
  EXPECT_FALSE(Service<FileSystem>().Exists(File("playerdata.dat")));
}

TEST_F(LocalFiles, EachUnreadableRecordIsSetAsideBeforeItIsOverwritten) {
  Launch();
  cloud().SaveMessagesLocalSerialized(GameState::Instance->MessageList);
  // A well-formed file that holds another type, as opposed to the first 40 bytes of a genuine
  // record below. Both kinds of damage must be recognised.
  const std::string foreign = Service<FileSystem>().Read(File("playermsg.dat")).value();
  const std::string cut = Service<FileSystem>().Read(File("playerdata.dat")).value().substr(0, 40);
  for (const std::string& damaged : {foreign, cut}) {
    Service<FileSystem>().Replace(File("playerdata.dat"), damaged);
    Launch();
    EXPECT_THAT(app().TakeErrors(), ElementsAre(HasSubstr("playerdata.dat")));
    EXPECT_TRUE(cloud().LoadPlayerDataLocalSerialized());
  }
  // The second copy gets a number instead of replacing the first, so the order of the loop decides
  // which name holds which bytes.
  EXPECT_EQ(Service<FileSystem>().Read(File("playerdata.dat.unreadable")), foreign);
  EXPECT_EQ(Service<FileSystem>().Read(File("playerdata.dat.unreadable.2")), cut);

  cloud().DeletePlayerDataLocal();
  EXPECT_FALSE(Service<FileSystem>().Exists(File("playerdata.dat.unreadable")));
  EXPECT_FALSE(Service<FileSystem>().Exists(File("playerdata.dat.unreadable.2")));
}

TEST_F(LocalFiles, WhatCannotBeInTheRecordFileIsLeftOutAndNeverUploaded) {
  Launch();
  SignInAnonymously();
  const std::string kept = Meditate(300);
  // The damage goes into a clone, so the running app never holds these values and cannot upload
  // them before it is killed.
  PlayerData damaged = *PlayerData::Clone(record());

  constexpr int64_t kEnd = 1'700'000'000'000;
  damaged.oTimeStamp = Stamp::At(INT64_MAX);
  damaged.lTimeStampLast = INT64_MIN;
  damaged.history.oTimeStamp = Stamp::At(INT64_MIN);
  // The longest length accepted is a full day, 24 * 3600 = 86,400 seconds. One second more is left
  // out, as is a negative length.
  const std::pair<const char*, HistoryRecord> entries[] = {
      {"endless", {INT32_MAX, eHistoryType::Meditation, DateTime::FromUnixMilliseconds(kEnd)}},
      {"negative", {INT32_MIN, eHistoryType::Sleep, DateTime::FromUnixMilliseconds(kEnd)}},
      {"day_and_more", {24 * 3600 + 1, eHistoryType::Sleep, DateTime::FromUnixMilliseconds(kEnd)}},
      {"full_day", {24 * 3600, eHistoryType::Mantra, DateTime::FromUnixMilliseconds(kEnd)}},
  };
  for (const auto& [key, entry] : entries) damaged.history.HistoryRecords.Set(key, entry);
  for (const int64_t stamp : {INT64_MAX, INT64_MIN, int64_t{-1}}) {
    HistoryRecord entry(60, eHistoryType::Meditation);
    entry.oTimeStamp = Stamp::At(stamp);
    damaged.history.HistoryRecords.Set("at" + std::to_string(stamp), entry);
  }
  const std::vector<bool> every_day(7, true);
  damaged.messaging.SetReminderDates({{8, 30, every_day}, {17, 43, every_day}, {10, -5, every_day}});
  // The app has to be gone before the file is written, or a save of its own could replace the
  // damaged bytes.
  Kill();
  // The pattern is the hour 17 as four little-endian bytes, followed by the first byte of the
  // minute 43. The explicit length keeps the zeros in the string. If the layout changed and the
  // pattern were not found, at() would throw instead of altering some other byte.
  std::string bytes = platform::nrbf::Serialize(damaged);
  // The hour of the second row becomes 99.
  bytes.at(bytes.find(std::string("\x11\0\0\0\x2B", 5))) = 99;
  std::ofstream(File("playerdata.dat"), std::ios::binary) << bytes;

  Launch();
  EXPECT_THAT(record().history.HistoryRecords, ElementsAre(Key(kept), Key("full_day")));
  EXPECT_THAT(CloudHistory(), ElementsAre(Key(kept), Key("full_day")));
  ASSERT_THAT(record().messaging.ReminderDates(), SizeIs(1));
  EXPECT_EQ(record().messaging.ReminderDates()[0].TimeString(), "08:30");
  EXPECT_GT(record().lTimeStampLast, 0);
  EXPECT_NE(app().Cloud()["TS"].AsInt(), INT64_MAX);
  // The start reads the file more than once, and says the same each time.
  const auto told = [&](std::string_view what) {
    std::set<std::string> lines;
    for (const auto& line : app().log().lines) {
      if (line.find(what) != line.npos) lines.insert(line);
    }
    return lines.size();
  };
  // Three entries with impossible lengths and three with impossible stamps.
  EXPECT_EQ(told("playerdata.dat leaves out the record"), 6);
  // The row with hour 99 and the row with minute -5. The row for 8:30 stays.
  EXPECT_EQ(told("playerdata.dat leaves out the reminder"), 2);
  EXPECT_EQ(told("playerdata.dat forgets the time"), 3);
  EXPECT_THAT(app().TakeErrors(), IsEmpty());
}

TEST_F(LocalFiles, ARecordIsReadToTheEndOfItsStreamWhateverFollows) {
  Launch();
  const std::string key = Meditate(300);
  Kill();
  const auto file = File("playerdata.dat");
  const uintmax_t size = std::filesystem::file_size(file);
  // Growing the file appends 70 MiB of zeros behind the record's stream.
  std::filesystem::resize_file(file, size + (size_t{70} << 20));

  Launch();
  EXPECT_THAT(record().history.HistoryRecords, ElementsAre(Key(key)));
  EXPECT_THAT(app().TakeErrors(), IsEmpty());
  cloud().SavePlayerDataLocalSerialized(record());
  // A save writes the file anew instead of into the old one, so the long tail is gone afterwards.
  EXPECT_LT(std::filesystem::file_size(file), 2 * size);
}

TEST_F(LocalFiles, StoredTextsReplaceTheBuiltInOnesUnlessTheyAreOlder) {
  // A day old; as an earlier version dated its built-in texts; from before the built-in texts.
  const std::pair<int, size_t> cases[] = {{1, 1u}, {2000, 1u}, {10'000, 12u}};
  for (const auto& [age, count] : cases) {
    Launch();
    // The first Launch is needed only to have a manager to save with, and the second reads the
    // file. One text means that the stored list was taken, twelve that the built-in list stayed.
    cloud().SaveMessagesLocalSerialized({DateTime::Now() - std::chrono::days(age), {{0, "Stored"}}});
    Launch();
    EXPECT_THAT(GameState::Instance->MessageList.list, SizeIs(count)) << age;
  }
}

}  // namespace
}  // namespace resonel
