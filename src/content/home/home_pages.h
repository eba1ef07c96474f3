#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "screens/layout/horizontal_scroll_snap.h"
#include "screens/navigation/onboarding_manager.h"
#include "sessions/home/home_manager.h"

namespace resonel {
class SelectionGroup;
class ToggleButton;
}  // namespace resonel

namespace resonel::content {

// What the pages of the home scene bind to.
struct Home {
  HomeManager& manager;
  HorizontalScrollSnap& pager;
  OnboardingManager& onboarding;
  Object& tabs;
};

void BuildSleepPage(const Home& home, Object& page);
void BuildVirtuesPage(const Home& home, Object& page);
void BuildChakrasPage(const Home& home, Object& page);

// ---- What the two pages with a selection share

struct SelectionPage {
  Object& choices;      // a column that takes all the spare room
  Object& explanation;  // the column of a list that the info button shows in its place
};

struct SelectionPageTexts {
  std::string eyebrow, title;
  std::string info_button, analytics_section;
};

// A heading with an info button above, and the "Meditate" button below.
SelectionPage BuildSelectionPage(const Home& home, Object& page, HomeManager::Page index,
                                 const SelectionPageTexts& texts, SelectionGroup& group);

// Makes `object` a toggle, which shows `on_look` in place of `off_look` while it is on.
ToggleButton& MakeToggle(Object& object, Object& on_look, Object& off_look);

// One paragraph of an explanation, beside its symbol.
void AddExplanation(Object& list, const render::Sprite& symbol, Color color, std::string title,
                    std::string text);

}  // namespace resonel::content
