// resonel-icon FILE.png: the build step that paints the icon to be installed.

#include <fmt/format.h>

#include <cstdlib>

#include "content/art/app_icon.h"

int main(int argc, char** argv) try {
  constexpr int kPixels = 256;
  if (argc != 2) throw std::invalid_argument("usage: resonel-icon FILE.png");
  resonel::content::AppIcon(kPixels).SavePng(argv[1]);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
