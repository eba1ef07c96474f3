#pragma once

#include <random>
#include <span>
#include <string>

namespace resonel::fuzz {

// Makes new inputs from known ones, by a few small changes to their bytes, numbers and words.
class Mutator {
 public:
  // `words` are pieces of the input's language.
  Mutator(uint64_t seed, std::span<const std::string> words) : random_(seed), words_(words) {}

  std::string Next(std::span<const std::string> known);

 private:
  void Change(std::string& input, std::string_view other);
  void ReplaceNumber(std::string& input, size_t from);
  void ReplaceValue(std::string& input, size_t from);

  size_t Below(size_t limit) { return random_() % limit; }
  const auto& AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }

  std::mt19937_64 random_;
  std::span<const std::string> words_;
};

}  // namespace resonel::fuzz
