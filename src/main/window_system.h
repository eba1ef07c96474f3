#pragma once

#include <chrono>
#include <functional>

struct SDL_Window;
struct _XDisplay;
struct wl_display;

namespace resonel {

// What the desktop's window system tells of the window, beyond SDL's flags.
class WindowSystem {
 public:
  // `lost` runs once the connection to an X display or a Wayland compositor is lost for good, as when its
  // server ends at a log-out. By then nothing may reach the display, though files can still be written; the
  // process ends with status 1 when it returns. One exists at a time.
  WindowSystem(SDL_Window* window, std::function<void()> lost);
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  // Whether the user minimised the window. One on another workspace, or covered by others, is not, though
  // a window manager may mark it iconic, which SDL reads as minimised.
  bool Minimised();

  // To be called on SDL's quit, which is also what SDL makes of a lost Wayland connection: then it does not
  // return.
  void AtQuit();

 private:
  SDL_Window* window_;
  std::function<void()> lost_;
  _XDisplay* x_display_ = nullptr;
  unsigned long x_window_ = 0;
  wl_display* wayland_display_ = nullptr;
  bool hidden_ = false;
  std::chrono::steady_clock::time_point next_look_;
};

// Whether the connection has failed for good, as it does once the compositor has gone and a read has found
// the socket closed.
bool WaylandConnectionLost(wl_display* display);

}  // namespace resonel
