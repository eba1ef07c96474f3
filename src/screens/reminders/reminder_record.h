#pragma once

#include <string>

#include "core/record/messaging.h"

// What the parts of the affirmation page do with the record.
namespace resonel::reminders {

// The live record's section. The cloud replaces the record as a whole, so keep no reference across frames.
Messaging& CurrentMessaging();
// Makes the next sync keep this device's section, rather than bring the cloud's older one back.
void MarkMessagingChanged();
void SaveRecordLocally();
void ReplanNotifications();
// A rich text that says when the next reminder comes, or why none does.
std::string NextReminderLine(bool switch_on);

}  // namespace resonel::reminders
