#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace resonel::fuzz {

// A place where outside data enters.
struct Target {
  std::string name;
  // Takes any bytes. Throwing, logging an exception, crashing or hanging is a finding.
  std::function<void(const std::string& input)> run;
  std::vector<std::string> examples;
  std::vector<std::string> words;
  int short_run = 0;  // how many inputs the tests try
};

inline void Require(bool holds, const char* claim) {
  if (!holds) throw std::logic_error(std::string("Not so: ") + claim);
}

// Readers by themselves, at thousands of inputs a second.
std::vector<Target> ReaderTargets();
// Both ends of docs/protocol.md.
std::vector<Target> MessageTargets();
// What a reader lets through, followed through the screens of the whole app.
std::vector<Target> AppTargets();

}  // namespace resonel::fuzz
