#include <fmt/format.h>

#include <span>

#include "content/sound/bowl.h"
#include "content/sound/sound_bank.h"

namespace resonel::content {
namespace {

using enum Note;

constexpr float kReleaseShare = 0.22f;
// At the slowest pace a miss leaves 20 s between two hits, and the tone before it has to last through them.
constexpr float kShortestRegular = 18, kLongestRegular = 32;

// Tones of one strength. Lengths run evenly over their range; pitches and mallets take turns.
struct Family {
  const char* name;
  int count;
  float shortest, longest;
  float decibels;
  std::vector<float> pitches;
  std::vector<Mallet> mallets;
};

void AddTones(std::string_view list_name, const Family& family, std::vector<audio::Clip>& tones) {
  for (int i = 0; i < family.count; ++i) {
    const std::string name = fmt::format("{} {} {}", list_name, family.name, i + 1);
    Character character(name);
    const float way = family.count > 1 ? static_cast<float>(i) / (family.count - 1) : 0.6f;
    const float length = std::lerp(family.shortest, family.longest, way);
    audio::Recipe recipe{.length = length, .release = kReleaseShare * length};
    const Bowl bowl(family.pitches[i % family.pitches.size()], character);
    bowl.Ring({.mallet = family.mallets[i % family.mallets.size()],
               .decibels = family.decibels + character.Between(-1, 1)},
              recipe);
    tones.emplace_back(name, std::move(recipe));
  }
}

std::vector<audio::Clip> Tones(std::string_view list_name, std::initializer_list<Family> families) {
  std::vector<audio::Clip> tones;
  for (const Family& family : families) AddTones(list_name, family, tones);
  return tones;
}

// A place that both small and regular gems draw from holds a regular tone, which is long enough for either.
constexpr struct {
  const char* name;
  Note note;
  int small, regular;
} kChakras[kChakraCount] = {
    {"Muladhara", C, 1, 7}, {"Svadhisthana", D, 1, 7}, {"Manipura", E, 2, 12},  {"Anahata", F, 1, 9},
    {"Vishuddha", G, 2, 7}, {"Ajna", A, 1, 7},         {"Sahasrara", B, 1, 12},
};

}  // namespace

std::vector<audio::Clip> ChakraTones(int chakra) {
  const auto& [name, note, small, regular] = std::span(kChakras)[chakra];
  // The three octaves between 100 and 1,000 Hz that suit bowls of the three sizes best.
  const float low = Pitch(note, note >= A ? 2 : 3), middle = 2 * low, high = 4 * low;
  return Tones(name, {{"small", small, 8, 9, -20.5f, {high, high, middle}, {kFelt, kSuede}},
                      {"regular",
                       regular,
                       kShortestRegular,
                       kLongestRegular,
                       -19,
                       {middle, high, middle, low},
                       {kSuede, kFelt, kWood}},
                      {"strong", 6, 38, 66, -17, {middle, low, low}, {kWood, kSuede}}});
}

std::vector<audio::Clip> HealthTones() {
  return Tones("Health", {{"regular",
                           5,
                           kShortestRegular,
                           kLongestRegular,
                           -19,
                           {Pitch(C, 4), Pitch(C, 3)},
                           {kFelt, kFelt, kSuede}}});
}

// The notes of A minor, spaced wider the lower they lie, so that any of them may ring together.
std::vector<audio::Clip> SleepTones() {
  const float a2 = Pitch(A, 2), e3 = Pitch(E, 3), a3 = Pitch(A, 3), c4 = Pitch(C, 4), e4 = Pitch(E, 4);
  return Tones("Sleep", {{"small", 3, 8, 9, -23, {e4, c4, a3}, {kWool}},
                         {"regular", 9, kShortestRegular, kLongestRegular, -20, {a3, e3, c4, a2}, {kWool}},
                         {"strong", 6, 42, 70, -17.5f, {a2, e3, a2, a3}, {kWool}}});
}

}  // namespace resonel::content
