/*
 * Builds two advice sheets on the play canvas from one shared layout: a heading, one row per tip
 * and a button. Each panel starts inactive, and its group and button are then wired into the
 * session. The session's _tiltManager must be set before AddWaysToUse runs, since that function
 * writes through it.
 */
#include "content/play/session_sheets.h"

#include "content/kit/controls.h"
#include "sessions/play/tilt_manager.h"

namespace resonel::content {
namespace {

// Both strings are borrowed pointers. The literals passed below last for the whole program, but a
// temporary string's text would not.
struct Tip {
  char32_t glyph;
  const char* title;
  const char* text;
};

struct AdviceSheet {
  ui::Group& group;
  ui::Button& button;
};

void AddTip(Object& sheet, const Tip& tip) {
  Object& row = ui::Row(sheet, "Tip", 40, ui::Insets::Sides(0, 8));
  kit::Icon(row, "Icon", tip.glyph, 88, theme::kBrass);
  Object& words = kit::Grow(ui::Column(row, "Words", 4));
  kit::Label(words, "Title", theme::Left(theme::Sized(theme::kBody, 48)), tip.title);
  kit::Label(words, "Text", theme::Left(theme::kNote), tip.text);
}

AdviceSheet AddSheet(Object& canvas, const std::string& name, std::string heading,
                     std::initializer_list<Tip> tips) {
  Object& panel = ui::Panel(canvas, name);
  panel.SetActive(false);
  kit::Scrim(panel, "Scrim");
  Object& sheet = kit::Sheet(panel, "Sheet");
  kit::Label(sheet, "Heading", theme::Sized(theme::kTitle, 72), std::move(heading));
  kit::Ornament(sheet);
  for (const Tip& tip : tips) AddTip(sheet, tip);
  kit::Gap(sheet, 0);
  // The group sits on the outer panel, so it spans the scrim as well as the sheet. The name keeps
  // the two buttons apart: "Ways" gives "WaysContinue".
  return {panel.Add<ui::Group>(), kit::PrimaryButton(sheet, name + "Continue", "Continue")};
}

}  // namespace

void AddWaysToUse(Object& canvas, MeditationManager& session) {
  const AdviceSheet sheet =
      AddSheet(canvas, "Ways", "Ways to use",
               {{icons::kHeadphones, "Listen", "Put on headphones, and follow each tone until it is gone."},
                {icons::kSparkles, "Watch", "Rest your eyes on the gems. Tap anywhere to pause."},
                {icons::kMoon, "Fall asleep", "Choose No light, and the screen stays dark to the end."}});
  session.panelWaysToUse = sheet.group;
  // The tilt manager gets the button itself and no handler is added here, whereas
  // AddListeningAdvice binds its click to the session.
  session._tiltManager->_buttonContinue = sheet.button;
}

void AddListeningAdvice(Object& canvas, MeditationManager& session) {
  const AdviceSheet sheet = AddSheet(
      canvas, "Advice", "For the best sound",
      {{icons::kHeadphones, "Headphones", "Each tone sways slowly from one ear to the other."},
       {icons::kWaves, "A gentle volume", "Only just loud enough to follow a bowl into the silence."},
       {icons::kMeditation, "A quiet place", "Sit or lie down where nothing will call for you."}});
  session.panelBestAudioExperience = sheet.group;
  sheet.button.clicked.Add(session, &MeditationManager::HideForBestExperiencePanel);
}

}  // namespace resonel::content
