#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Tests never depend on where the machine stands, nor reach its desktop.
  setenv("TZ", "UTC", /*overwrite=*/1);
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
