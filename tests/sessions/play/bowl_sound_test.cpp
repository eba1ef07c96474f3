/*
 * Hits the session's controller with a gem of a chosen level and reads from the mixer which clip
 * rang and in which group. As clips are drawn at random, most checks repeat a hit many times and
 * compare the set of names heard with a slice of the controller's own clip tables. Clip names
 * begin with their chakra, which lets a test follow the chakra without knowing the clip. A session
 * has to be opened before the first hit, because the gem helper fetches the controller then and
 * keeps it.
 */
#include <set>

#include "content/sound/mix.h"
#include "engine/audio/mixer.h"
#include "sessions/audio/sound_manager.h"
#include "sessions/play/gem_particle.h"
#include "sessions/play/spawner.h"
#include "support/session_test.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Names = std::set<std::string>;

class BowlSound : public SessionTest {
 protected:
  // The name of the clip that a new gem of this level sounds, or an empty text.
  std::string Hit(int level) {
    // Silence first, so that the last sound in the mixer can only come from this hit. Clearing the
    // clip forces a new draw, and clearing the flag lets hits follow each other without a wait.
    SoundManager::Instance->StopAllSounds();
    gem().SoundLevel = level;
    gem().audioClip = {};
    gem().CollisionSoundForbidded = false;
    controller_->OnHit(gem().object());
    return sounds().empty() ? "" : sounds().back().clip.name();
  }

  // With a dozen clips drawn evenly, the chance that a given one is missed in 200 draws is
  // (11/12)^200, about 3 in 100 million.
  Names AllHeardAt(int level) {
    Names heard;
    for (int i = 0; i < 200; ++i) heard.insert(Hit(level));
    return heard;
  }

  // The end is exclusive and is cut to the list's length, so kEnd stands for the rest of the list
  // however long it is.
  static Names Slice(const std::vector<audio::Clip>& clips, size_t first, size_t end) {
    Names names;
    for (size_t i = first; i < std::min(end, clips.size()); ++i) names.insert(clips[i].name());
    return names;
  }

  // A name without a space comes back whole, since substr accepts npos as a length.
  static std::string ChakraOf(const std::string& clip) { return clip.substr(0, clip.find(' ')); }

  // Leaves exactly one entry on, or none for a negative index.
  void Select(auto& list, int index) {
    std::ranges::fill(list, 0);
    if (index >= 0) list[index] = 1;
  }

  GemParticle& gem() {
    if (!gem_) {
      gem_ = app.engine().scenes().Create("Gem").Add<GemParticle>();
      controller_ = controller();
    }
    return *gem_;
  }
  const std::vector<audio::Mixer::Sound>& sounds() { return app.engine().Use<audio::Mixer>().sounds(); }

 private:
  Ref<GemParticle> gem_;
  Ref<TiltManager> controller_;
};

constexpr size_t kEnd = 99;

TEST_F(BowlSound, EachChakraAndLevelDrawsFromItsWholeRangeAndNothingElse) {
  // Rows are chakras and columns are levels 0 to 3. For chakra 2 at level 2, {2, 14} means the
  // clips at index 2 to 13.
  const std::pair<size_t, size_t> ranges[7][4] = {
      {{0, 1}, {0, 1}, {1, 8}, {8, kEnd}},   {{0, 1}, {0, 1}, {1, 8}, {8, kEnd}},
      {{1, 3}, {0, 1}, {2, 14}, {14, kEnd}}, {{1, 2}, {0, 2}, {1, 10}, {10, kEnd}},
      {{1, 2}, {0, 2}, {2, 9}, {9, kEnd}},   {{1, 2}, {0, 1}, {1, 8}, {8, kEnd}},
      {{0, 1}, {0, 1}, {1, 13}, {13, kEnd}}};
  Open(Type::chakra);
  for (int chakra = 0; chakra < 7; ++chakra) {
    Select(state().Chakras, chakra);
    for (int level = 0; const auto& [first, end] : ranges[chakra]) {
      EXPECT_EQ(AllHeardAt(level++),
                Slice(controller().arrayOfSoundsIntuitive[chakra].arrayAudioClip, first, end));
    }
  }
}

TEST_F(BowlSound, DeepSleepDrawsByLevelAlone) {
  // With no chakra on, the clips heard cannot depend on a selection.
  Select(state().Chakras, -1);
  Open(Type::sleep);
  const std::pair<size_t, size_t> ranges[] = {{0, 3}, {0, 3}, {3, 12}, {12, kEnd}};
  for (int level = 0; const auto& [first, end] : ranges) {
    EXPECT_EQ(AllHeardAt(level++), Slice(controller().arrayOfSoundsRest, first, end));
  }
}

TEST_F(BowlSound, OnlyHealthAddsItsOwnTonesToMuladhara) {
  Open(Type::virtue);
  const auto& chakras = controller().arrayOfSoundsIntuitive;
  // These are the level 2 ranges of chakras 0 and 3 from the table above, joined by the whole
  // health list.
  Names health = Slice(chakras[0].arrayAudioClip, 1, 8);
  health.merge(Slice(chakras[3].arrayAudioClip, 1, 10));
  health.merge(Slice(controller().arrayOfSoundsHealth, 0, kEnd));
  EXPECT_EQ(AllHeardAt(2), health);

  Select(state().Virtues, static_cast<int>(GlobalEnums::eVirtues::Wealth));
  Names chakras_heard;
  for (const std::string& clip : AllHeardAt(2)) chakras_heard.insert(ChakraOf(clip));
  // The set is sorted, hence the alphabetical order.
  EXPECT_THAT(chakras_heard, ElementsAre("Anahata", "Manipura", "Muladhara"));
}

TEST_F(BowlSound, QuickSmallHitsOfAVirtueKeepOneChakra) {
  Open(Type::virtue);
  Names sticky_chakras;
  for (int burst = 0; burst < 12; ++burst) {
    // The first small hit picks the chakra. Small hits 0.6 and 1.2 seconds later must keep it, and
    // the larger hits between them must not change it. The next burst begins at 1.3 seconds and
    // may pick anew, so the time runs from the first hit and is not renewed by later ones.
    const std::string chakra = ChakraOf(Hit(1));
    for (int i = 0; i < 2; ++i) {
      app.Wait(0.6);
      Hit(2);
      EXPECT_EQ(ChakraOf(Hit(i)), chakra);
    }
    sticky_chakras.insert(chakra);
    app.Wait(0.1);
  }
  EXPECT_THAT(sticky_chakras, SizeIs(2));
}

TEST_F(BowlSound, AGemKeepsItsClipAndRingsInTheGroupOfItsLevel) {
  FinishOnboarding();
  Open();
  // Of three hits the second is dropped, and the third rings beside the first, which makes two
  // sounds. At level 3 only one is left ringing.
  const struct {
    int level;
    audio::Group group;
    size_t sounds;
  } cases[] = {{0, content::kWeakGroup, 2}, {2, content::kRegularGroup, 2}, {3, content::kStrongGroup, 1}};
  for (const auto& [level, group, count] : cases) {
    SCOPED_TRACE(level);
    Hit(level);
    controller().OnHit(gem().object());  // too soon
    app.Wait(0.3);
    // Calls the controller directly, because Hit would clear the clip that the gem is meant to
    // keep.
    controller().OnHit(gem().object());
    ASSERT_THAT(sounds(), SizeIs(count));
    EXPECT_EQ(sounds().back().clip, sounds().front().clip);
    EXPECT_EQ(sounds().back().group, group);
  }
  EXPECT_GT(controller().spawner->SecondsToNextShot(), 8) << "a long tone is given room";
}

TEST_F(BowlSound, AFaultySetUpIsOneErrorAndNoSound) {
  Open(Type::virtue);
  // The hit is an argument, so it has already happened when the body collects the errors it
  // logged.
  const auto expect_error = [&](const std::string& heard, const char* error) {
    EXPECT_EQ(heard, "");
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(error)));
  };
  controller().OnHit(app.engine().scenes().Create("Pebble"));
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Pebble")));

  auto& table = controller().arrayOfSoundsIntuitive;
  // Level 3 ranges start at index 8 or later, so eight clips leave nothing to draw from for any
  // chakra.
  for (auto& chakra : table) chakra.arrayAudioClip.resize(8);
  expect_error(Hit(3), "too short");

  // The right side is built before the table is replaced, so it can still read the first entry.
  // Table and virtue then agree on 9, outside the 0 to 6 of the seven chakras.
  table = {{9, table[0].arrayAudioClip}};
  state().VirtuesDataList[0].ChakraCombination = {9};
  expect_error(Hit(2), "Wrong index of the Chkara! Fix!!!");

  state().VirtuesDataList.clear();
  expect_error(Hit(2), "no chakra is active");
}

TEST_F(BowlSound, AnUnknownLevelIsLoggedAndStillRings) {
  Open();
  // Levels run from 0 to 3 in the tables above; 7 is reported, yet the gem still sounds a clip of
  // the selected chakra.
  EXPECT_EQ(ChakraOf(Hit(7)), "Anahata");
  EXPECT_THAT(app.TakeErrors(), ElementsAre("Wrong index of the hit gem! Fix!!!"));
}

}  // namespace
}  // namespace resonel
