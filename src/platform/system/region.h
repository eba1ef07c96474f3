#pragma once

#include <string>

namespace resonel::platform {

// A country by its ISO 3166 codes.
struct Region {
  std::string two_letters = "US";
  std::string three_letters = "USA";
};

// The country in the name of the user's locale, such as "de_AT.UTF-8". Where that names none, the one whose
// English the app speaks.
Region CurrentRegion();

}  // namespace resonel::platform
