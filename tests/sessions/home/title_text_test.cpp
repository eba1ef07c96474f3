/*
 * Sets the selected page and its data in the shared state, has TitleText rewrite the label on its
 * own object, and compares the whole text. Page 0 gives the sleep title, page 1 the virtue and
 * page 2 the chakras.
 */
#include "sessions/home/title_text.h"

#include "engine/ui/label.h"
#include "support/session_test.h"

namespace resonel {
namespace {

class TitleTextTest : public SessionTest {
 protected:
  // Short, distinct formats let the resulting text show which one was used and what went into each
  // place.
  TitleTextTest() {
    title._format = "[{0}|{1}]";
    title._alternativeFormat = "virtue {0}|{1}";
    title._sleepFormat = "sleep {0}|{1}";
    title._formatChakraLine = "({0}{1})";
  }

  const std::string& TitleOfPage(int page) {
    state().SceneHomeScrollIndex = page;
    title.ReplaceText();
    return label.text();
  }

  // Declared before the title, which is added to this label's object. The starting text reveals
  // whether a call wrote anything.
  ui::Label& label = app.engine().scenes().Create("Title").Add<ui::Label>("untouched");
  TitleText& title = label.object().Add<TitleText>();
};

TEST_F(TitleTextTest, NamesTheChakrasByHowManyAreOn) {
  // One chakra gets its full name, two get a line each with the higher index first, and larger
  // selections are named by their count.
  const struct {
    decltype(GameState::Chakras) chakras;
    const char* text;
  } cases[] = {{{0, 0, 0, 0, 0, 0, 0}, "[|]"},
               {{0, 0, 0, 1, 0, 0, 0}, "[ANAHATA\n<size=80%>Heart chakra|]"},
               {{1, 0, 0, 1, 0, 0, 0}, "[(ANAHATA - Heart)\n(MULADHARA - Root)|]"},
               {{1, 1, 1, 1, 1, 0, 0}, "[FIVE CHAKRAS SELECTION|]"},
               {{1, 1, 1, 0, 1, 1, 1}, "[SIX CHAKRAS SELECTION|]"},
               {{1, 1, 1, 1, 1, 1, 1}, "[All SEVEN CHAKRAS|]"}};
  for (const auto& [chakras, text] : cases) {
    state().Chakras = chakras;
    EXPECT_EQ(TitleOfPage(2), text);
  }
}

TEST_F(TitleTextTest, NamesSleepAndTheVirtueOnceTheirItemsExist) {
  state().Virtues = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  state().SleepData = {};
  state().VirtuesDataList.clear();
  // Without its item a page logs an error and leaves the label as it was.
  EXPECT_EQ(TitleOfPage(0), "untouched");
  EXPECT_EQ(TitleOfPage(1), "untouched");
  EXPECT_THAT(app.TakeErrors(), testing::ElementsAre(testing::StartsWith("sleepItemData == null."),
                                                     testing::EndsWith("SelectedVirtueIndex: 1")));

  state().SleepData = {{.Title = "Deep Sleep", .ZenTitle = "Let go"}};
  state().VirtuesDataList = {{{.Title = "Health"}},
                             {{.Title = "Wealth", .ZenTitle = "Enough"}, GlobalEnums::eVirtues::Wealth}};
  EXPECT_EQ(TitleOfPage(0), "sleep DEEP SLEEP|Let go");
  EXPECT_EQ(TitleOfPage(1), "virtue WEALTH|Enough");
  // Page 3 falls back to the plain format with both places empty.
  EXPECT_EQ(TitleOfPage(3), "[|]");
}

}  // namespace
}  // namespace resonel
