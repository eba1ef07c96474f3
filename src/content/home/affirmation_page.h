#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "screens/reminders/autosuggestion_manager.h"
#include "screens/reminders/calendar_manager.h"

namespace resonel::content {

// What the home scene binds to.
struct AffirmationPage {
  AutosuggestionManager& editor;
  // Give it the pager's scroll area (`_scrollRectExt`), and what must not show behind the schedule
  // (`_goToHide`).
  CalendarManager& calendar;
  // For the HomeManager: the affirmation, and the hint that shows while the user has none.
  ui::Label& text;
  ui::Label& placeholder_title;
};

// Fills `page`, which must stay active and leave about 1650 units of height, with the affirmation, the
// reminder and the chart. The schedule gets a canvas of its own under `root`.
AffirmationPage BuildAffirmationPage(Object& root, Object& page);

}  // namespace resonel::content
