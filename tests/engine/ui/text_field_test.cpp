/*
 * Types, clicks, pastes and composes into a 400 by 100 text field through simulated input, then
 * compares the field's text, its label and the reasons for which edits ended. The fixture collects
 * those endings in a list and replaces the display's clipboard with a plain string, so a test can
 * set or read both. An edit has to be started by a click or by Focus() before text input reaches
 * the field, which is why the tests begin that way.
 */
#include "engine/ui/text_field.h"

#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "support/canvas_test.h"

namespace resonel::ui {
namespace {

using testing::ElementsAre;
using testing::Pair;
using EndReason = TextField::EndReason;

class Typing : public CanvasTest {
 protected:
  Typing() {
    field.label = Panel(field.object(), "Label").Add<Label>("", text::Style{.align = text::Align::Left});
    field.edit_ended.Add(field,
                         [this](const std::string& text, EndReason why) { ends.emplace_back(text, why); });
    engine.display().read_clipboard = [this] { return clipboard; };
    engine.display().write_clipboard = [this](const std::string& text) { clipboard = text; };
  }
  // A press followed by its release, for what reacts to the release, such as Released(Key::Back).
  void Strike(KeyInput key) {
    Send(key);
    key.down = false;
    Send(key);
  }

  // Near the two ends of the field at half its height; with a left-aligned label, a click at the
  // right puts the caret behind a short text.
  static constexpr Vec2 kLeftEnd{1, 50}, kRightEnd{399, 50};
  TextField& field = At(canvas, {0, 0, 400, 100}).Add<TextField>();
  std::vector<std::pair<std::string, EndReason>> ends;
  std::string clipboard;
};

TEST_F(Typing, KeysEditWholeCharacters) {
  constexpr KeyInput kLeft{Key::Left}, kBackspace{Key::Backspace},
      kSelectLeft{.key = Key::Left, .shift = true};
  // A row starts with the caret behind "aé🙏". Backspace at the very start does nothing, typing
  // replaces a selection, and a plain Left drops the selection and puts the caret at its left end:
  // with "é🙏" selected, Left and then "x" give "axé🙏".
  const struct {
    std::vector<InputEvent> input;
    const char* text;
  } cases[] = {
      {{kBackspace}, "aé"},
      {{kLeft, kBackspace, TextInput{"<b>"}}, "a<b>🙏"},
      {{KeyInput{Key::Home}, kBackspace, KeyInput{Key::Delete}}, "é🙏"},
      {{kSelectLeft, kSelectLeft, TextInput{"x"}}, "ax"},
      {{kSelectLeft, kSelectLeft, kLeft, TextInput{"x"}}, "axé🙏"},
      {{KeyInput{.key = Key::A, .control = true}, KeyInput{Key::Delete}}, ""},
  };
  for (const auto& [input, text] : cases) {
    field.SetText("aé🙏");
    Click(kRightEnd);
    for (const InputEvent& event : input) Send(event);
    EXPECT_EQ(field.text(), text);
    // The label has to show a typed "<b>" as those three characters, not take it for markup.
    EXPECT_EQ(field.label->Lines().plain(), text);
  }
}

TEST_F(Typing, ADragSelectsAndTheClipboardCarriesOneCleanParagraph) {
  field.SetText("calm");
  Pull(kLeftEnd, kRightEnd);
  Up(kRightEnd);
  Strike({.key = Key::X, .control = true});
  EXPECT_EQ(clipboard, "calm");

  // The line break of two characters becomes one space, and the byte that is not UTF-8 becomes the
  // replacement character.
  clipboard = "one\r\ntwo\xFF";
  Strike({.key = Key::V, .control = true});
  EXPECT_EQ(field.text(), "one two\uFFFD");
}

TEST_F(Typing, ACompositionShowsButCountsOnlyOnceItIsCommitted) {
  Click(kRightEnd);
  EXPECT_TRUE(engine.display().text_entry);
  Send(CompositionInput{"ni"});
  // This Enter belongs to the composition, so it must not submit; the list of endings below would
  // otherwise hold two entries.
  Strike({Key::Enter});
  EXPECT_EQ(field.label->text(), "ni");
  EXPECT_EQ(field.text(), "");

  Send(TextInput{"你"});
  Strike({Key::Enter});
  EXPECT_THAT(ends, ElementsAre(Pair("你", EndReason::Submitted)));
  EXPECT_FALSE(engine.display().text_entry);
}

TEST_F(Typing, EveryWayOutEndsTheEditOnceAndKeepsTheText) {
  Click(kRightEnd);
  Send(TextInput{"a"});
  Strike({Key::Back});
  // The field uses up the Back that ends its edit, so that the same key does not also leave the
  // screen; the next Back gets through.
  EXPECT_FALSE(engine.input().Released(Key::Back));
  Strike({Key::Back});
  EXPECT_TRUE(engine.input().Released(Key::Back));

  Click(kRightEnd);
  // A point below the field, whose height is 100, so the click takes the focus away.
  Click({200, 500});
  // Focus() selects the text that is there, so the "b" replaces the "a" and the last ending
  // reports "b" alone.
  field.Focus();
  Send(TextInput{"b"});
  field.object().SetActive(false);
  EXPECT_THAT(ends, ElementsAre(Pair("a", EndReason::Dismissed), Pair("a", EndReason::FocusLost),
                                Pair("b", EndReason::FocusLost)));
}

TEST_F(Typing, ABoundStopsWhatIsTypedOrPastedAtAWholeCharacterAndTheCounterShowsIt) {
  field.max_length = 6;
  field.counter = Panel(field.object(), "Counter").Add<Label>();
  // The bound counts UTF-16 units. "calm" leaves room for 2, so one 🙏 fits and the second is
  // dropped whole. A selection that is about to be replaced frees its room: "calm a" is fully
  // selected, so 6 units of "whole one" go in.
  const struct {
    std::vector<InputEvent> input;
    const char* text;
  } cases[] = {
      {{TextInput{"calm and whole"}}, "calm a"},
      {{TextInput{"calm"}, TextInput{"🙏🙏"}}, "calm🙏"},  // two units each
      {{TextInput{"calm"}, KeyInput{.key = Key::V, .control = true}}, "calmé "},
      {{TextInput{"calm a"}, KeyInput{.key = Key::A, .control = true}, TextInput{"whole one"}}, "whole "},
      {{TextInput{"calm a"}, KeyInput{Key::Backspace}, TextInput{"nd"}}, "calm n"},
  };
  clipboard = "é é";
  for (const auto& [input, text] : cases) {
    field.SetText("");
    Click(kRightEnd);
    for (const InputEvent& event : input) {
      if (const auto* key = std::get_if<KeyInput>(&event)) {
        Strike(*key);
      } else {
        Send(event);
      }
    }
    EXPECT_EQ(field.text(), text);
    EXPECT_EQ(field.counter->text(), fmt::format("{} / 6", Utf16Length(text)));
    Strike({Key::Enter});
    // The counter is empty again once Enter has ended the edit.
    EXPECT_EQ(field.counter->text(), "");
  }
  // The bound of 6 holds for input, not for SetText.
  field.SetText("a text that is set stays whole");
  EXPECT_EQ(field.text(), "a text that is set stays whole");
}

TEST_F(Typing, GoingToTheBackgroundEndsTheEdit) {
  Click(kRightEnd);
  Send(TextInput{"a"});
  engine.SetPaused(true);
  EXPECT_THAT(ends, ElementsAre(Pair("a", EndReason::FocusLost)));
}

TEST_F(Typing, AReadOnlyFieldTakesNoKeys) {
  field.read_only = true;
  Click(kRightEnd);
  // Neither a click nor Focus() may open a read-only field for typing.
  field.Focus();
  Send(TextInput{"a"});
  EXPECT_EQ(field.text(), "");
}

TEST_F(Typing, TheCaretOfALongTextStaysInView) {
  Click(kRightEnd);
  Send(TextInput{"one two three four five six seven eight nine ten eleven twelve thirteen fourteen"});
  // End and Home put the caret at opposite ends of a text too long for the field, so it has to
  // scroll both ways; the caret's box must stay between 0 and 100, give or take rounding.
  for (const Key key : {Key::End, Key::Home}) {
    Strike({key});
    EXPECT_GE(engine.display().text_entry->y, -0.01f);
    EXPECT_LE(engine.display().text_entry->Max().y, 100.01f);
  }
}

TEST_F(Typing, TheCaretOfAnEmptyFieldStandsBeforeItsPlaceholder) {
  constexpr text::Style kCentred{.align = text::Align::Center};
  field.label->SetStyle(kCentred);
  field.placeholder = Panel(field.object(), "Placeholder").Add<Label>("Type here", kCentred);
  const float start = field.placeholder->Lines().CaretAt(0).x;
  // Makes sure that the placeholder really starts away from the left edge, or the next check would
  // prove little.
  ASSERT_GT(start, 100);
  Click(kRightEnd);
  EXPECT_NEAR(engine.display().text_entry->x, start, 1);
  Send(TextInput{"Typed"});
  EXPECT_NEAR(engine.display().text_entry->x, field.label->Lines().CaretAt(5).x, 1);
  // The centred text spreads both ways from the middle at 200, so the caret behind it lies to the
  // right of that.
  EXPECT_GT(field.label->Lines().CaretAt(5).x, 200);
}

}  // namespace
}  // namespace resonel::ui
