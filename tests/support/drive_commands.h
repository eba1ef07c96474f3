#pragma once

#include <string>

#include "support/driver.h"

namespace resonel {

// Carries out one line of resonel-drive's input and gives the answer, one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace resonel
