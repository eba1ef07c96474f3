/*
 * Builds the texts that a new store can be filled with, from fixed tables. The quotes become one
 * object whose keys are numbers written as text: zero and below for the fallbacks, one and above
 * for the days of the year, so the two groups never collide. The messages become a plain array.
 * Both results depend on nothing but the tables and are built anew at each call.
 */
#include "backend/seed_content.h"

#include <iterator>

namespace resonel::backend {
namespace {

// Counts the leap day, so the last day of a leap year has a quote of its own; in other years the
// key "366" goes unused.
constexpr int kLongestYear = 366;

// The place in this table decides the key, so a quote put in the middle shifts the keys of those
// after it, and one added at the end takes the next lower number, "-16".
constexpr const char* kFallbackQuotes[] = {
    "Begin where you are.\nThe breath is already here.",
    "A bowl rings because it is empty.",
    "Nothing needs solving\nin the next ten minutes.",
    "Follow one tone until it is gone,\nthen listen to what it leaves.",
    "Stillness is not far away.\nIt is only underneath.",
    "Let the day set you down gently.",
    "You do not have to hold the silence.\nIt holds you.",
    "One slow breath is a small homecoming.",
    "Thoughts pass more easily\nthrough an open door.",
    "Rest is something you allow,\nnot something you earn.",
    "Soften your shoulders.\nThe sky stays up by itself.",
    "Every sound finds its way back to quiet.\nSo will you.",
    "Listening asks for nothing but your company.",
    "Water clears when the stirring stops.",
    "There is room in this moment\nfor all that you brought to it.",
    "Wander a hundred times.\nReturn a hundred and one.",
};

// Their number is prime, so a quote does not keep to one weekday or one day of the month.
constexpr const char* kDailyQuotes[] = {
    "The first note of any practice\nis sitting down.",
    "What you listen to with patience\nbegins to sound like music.",
    "Breathe out a little longer than you breathe in,\nand the evening widens.",
    "A bell does not hurry its fading.",
    "Put down the day\nthe way you would a sleeping child.",
    "Between two tones there is a place\nwhere nothing is missing.",
    "The mind is weather.\nYou are the valley it moves through.",
    "Be as kind to your restlessness\nas you would be to a guest.",
    "Even the deepest sound\nstarts with a light touch.",
    "Today is enough of a life\nto be present for.",
    "The stars were there all afternoon.\nThey only needed the dark.",
    "Unclench the jaw, the hands, the plan.",
    "Quiet grows like moss:\nslowly, and wherever it is left alone.",
    "You cannot keep a tone.\nYou can only be there while it lasts.",
    "Some answers arrive\nonly after the question has fallen asleep.",
    "Attention is the warmest thing\nyou have to give.",
    "Brass is hammered a thousand times\nbefore it learns to sing.",
    "Let this breath be the only one\nyou are responsible for.",
    "The ground has been carrying you all day.\nLet it.",
    "A few minutes, often,\nwear a path through any thicket.",
    "Hear the near sounds, then the far ones,\nthen the hush that holds them both.",
    "What is heavy may stay.\nJust set it beside you for a while.",
    "No ripple has ever harmed the lake.",
    "Slowness is a way of saying:\nthis matters.",
    "Each time you notice you have drifted,\nyou have already come back.",
    "The heart keeps time\nwithout ever counting.",
    "Night asks nothing of the garden,\nand still it grows.",
    "Make a little space,\nand see what was waiting to ring in it.",
    "Gratitude is listening\nto what did not go wrong.",
    "You are allowed to be unfinished\nand at peace.",
    "Two tones, slightly apart, make the shimmer.\nNot everything needs to agree.",
    "Close your eyes.\nThe world will keep your place.",
    "Courage can be very quiet:\nstaying for one more breath.",
    "A candle does not push the dark away.\nIt simply burns where it is.",
    "Carry a little of this silence\ninto the next thing you say.",
    "The tide goes out without regret.",
    "When the sound has gone,\nstay a moment with the one who heard it.",
};

// These have no keys, only their place in the array, so a new order here changes which index each
// message has.
constexpr const char* kMessages[] = {
    "Well done!\nTake this calm along with you.",
    "You made time for stillness.\nThat is no small thing.",
    "The bowl is quiet now.\nHow do you feel?",
    "Beautiful!\nLet the last tone linger.",
    "One more session,\none more step on your path.",
    "Thank yourself for showing up.",
    "Stay a moment.\nThere is no hurry.",
    "Good!\nShall we meet again tomorrow?",
    "Notice your breath.\nIt has slowed down with you.",
    "Pass a little of this peace on today.",
    "Your practice is taking root.",
    "Smile!\nYou have just been kind to yourself.",
};

}  // namespace

platform::Json SeedQuotes() {
  platform::Json quotes;
  // The key is lowered after each use: the first quote gets "0", the second "-1" and the sixteenth
  // "-15".
  for (int key = 0; const char* quote : kFallbackQuotes) quotes.Set(std::to_string(key--), quote);
  for (int day = 1; day <= kLongestYear; ++day) {
    // The table starts over when it runs out. With 37 quotes, day 1 and day 38 both take index 0,
    // and day 366 takes 365 % 37 = 32, the 33rd quote. The first 33 quotes thus come ten times in
    // 366 days and the last four nine times.
    quotes.Set(std::to_string(day), kDailyQuotes[(day - 1) % std::size(kDailyQuotes)]);
  }
  return quotes;
}

platform::Json SeedMessages() { return platform::Json::Array(std::begin(kMessages), std::end(kMessages)); }

}  // namespace resonel::backend
