#include <algorithm>

#include "core/state/game_state.h"
#include "engine/scene/random.h"

namespace resonel {
namespace {

// Earlier than any list that was stored or downloaded, so that such a list wins, with its rotation. Texts
// that replace these need a later date, or a stored list of the old ones would keep its place.
DateTime BuiltInDate() { return {2000, 1, 1, 0, 0, 0, DateTime::Kind::Local}; }

constexpr const char* kBuiltInTexts[] = {
    "Well done!\nIt's just a beginning of a wonderful journey.",
    "You did healing!\nBut did you smile today!?",
    "Feeling harmonized and full with love!?\nGive further!",
    "Ooom!\nSo happy for your dedication.",
    "So happy that you are moving forward!",
    "Good!\nDo not forget - schedule the next healing!",
    "Great!\nDo you feel before-after difference?",
    "Do you feel the good vibes!?\nNow spread them around!",
    "The Force is growing stronger in you!",
    "Use your affirmation and stay focused!",
    "Take a deep breath.\nStop the thoughts for 5 seconds!",
    "Let the Holly energy flow thru you!",
};

}  // namespace

GameState::Messages GameState::BuiltInMessages() {
  Messages messages{.lastUpdate = BuiltInDate()};
  for (const char* text : kBuiltInTexts) messages.list.push_back({.text = text});
  return messages;
}

std::string GameState::GetRandomMessage() {
  std::vector<Message>& list = MessageList.list;
  if (list.empty()) return {};

  std::vector<const Message*> candidates;
  for (const Message& message : list) {
    if (message.history == 0) candidates.push_back(&message);
  }
  // When every text is resting, the one that has rested longest is next.
  const Message* picked =
      candidates.empty() ? &*std::ranges::max_element(list, {}, &Message::history) : Random::Pick(candidates);

  for (Message& message : list) {
    if (&message == picked) {
      StartHistoryId(message);
    } else {
      ChangeHistoryId(message, std::ssize(list));
    }
  }
  return picked->text;
}

void GameState::StartHistoryId(Message& message) { message.history = 1; }

void GameState::ChangeHistoryId(Message& message, int messageCount) {
  if (message.history <= 0) return;
  message.history = message.history < messageCount - 1 ? message.history + 1 : 0;
}

}  // namespace resonel
