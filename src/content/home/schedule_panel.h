#pragma once

namespace resonel {
class CalendarManager;
class Object;
}  // namespace resonel

namespace resonel::content {

// Adds the hidden schedule on a canvas in front of the scene's, and hands `calendar` its parts and templates.
void AddSchedulePanel(Object& root, CalendarManager& calendar);

}  // namespace resonel::content
