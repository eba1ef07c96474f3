#include "main/window_system.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wayland-client-core.h>

namespace resonel {
namespace {

// A connection whose far end plays the compositor, and then goes as one does at a log-out.
TEST(WindowSystem, AWaylandConnectionIsLostOnceTheCompositorHasGoneAndItIsRead) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  wl_display* display = wl_display_connect_to_fd(ends[0]);
  ASSERT_TRUE(display);
  EXPECT_FALSE(WaylandConnectionLost(display));
  EXPECT_FALSE(WaylandConnectionLost(nullptr)) << "on X, or without a window";

  close(ends[1]);
  EXPECT_FALSE(WaylandConnectionLost(display)) << "nothing has been read yet";
  // What SDL does for its events.
  EXPECT_EQ(wl_display_roundtrip(display), -1);
  EXPECT_TRUE(WaylandConnectionLost(display));
  wl_display_disconnect(display);
}

}  // namespace
}  // namespace resonel
