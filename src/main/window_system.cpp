#include "main/window_system.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <wayland-client-core.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace resonel {
namespace {

// How often the window's state is read while SDL has it minimised; each read is a round trip to the server.
constexpr std::chrono::milliseconds kLookInterval(200);

const std::function<void()>* when_lost = nullptr;

[[noreturn]] void Lose() {
  // A call that reaches the display meanwhile comes back here.
  static bool ending = false;
  if (!std::exchange(ending, true) && when_lost) (*when_lost)();
  std::_Exit(EXIT_FAILURE);
}

// Xlib would end the process when this returns, and lose the session.
int OnXConnectionLost(Display*) { Lose(); }

// Whether the atom list `property` of `window` holds `wanted`.
bool ListHolds(Display* display, Window window, const char* property, const char* wanted) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const int result =
      XGetWindowProperty(display, window, XInternAtom(display, property, False), 0,
                         /*long_length=*/1024, False, XA_ATOM, &type, &format, &count, &left, &data);
  if (result != Success || !data) return false;
  // Format 32 comes as longs, which is what an Atom is.
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  const bool holds = type == XA_ATOM && format == 32 &&
                     std::find(atoms, atoms + count, XInternAtom(display, wanted, False)) != atoms + count;
  XFree(data);
  return holds;
}

}  // namespace

WindowSystem::WindowSystem(SDL_Window* window, std::function<void()> lost)
    : window_(window), lost_(std::move(lost)) {
  when_lost = &lost_;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return;
  if (info.subsystem == SDL_SYSWM_X11) {
    x_display_ = info.info.x11.display;
    x_window_ = info.info.x11.window;
    XSetIOErrorHandler(OnXConnectionLost);
  } else if (info.subsystem == SDL_SYSWM_WAYLAND) {
    wayland_display_ = info.info.wl.display;
  }
}

void WindowSystem::AtQuit() {
  if (WaylandConnectionLost(wayland_display_)) Lose();
}

bool WaylandConnectionLost(wl_display* display) { return display && wl_display_get_error(display) != 0; }

WindowSystem::~WindowSystem() {
  if (x_display_) XSetIOErrorHandler(nullptr);
  when_lost = nullptr;
}

bool WindowSystem::Minimised() {
  const bool iconic = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
  if (!iconic || !x_display_) {
    next_look_ = {};
    return iconic;
  }
  // A window manager that follows the desktop's common rules marks a minimised window hidden, and one on
  // another workspace not; with any other, iconic is all there is to go by.
  const auto now = std::chrono::steady_clock::now();
  if (now < next_look_) return hidden_;
  next_look_ = now + kLookInterval;
  const Window root = DefaultRootWindow(x_display_);
  hidden_ = !ListHolds(x_display_, root, "_NET_SUPPORTED", "_NET_WM_STATE_HIDDEN") ||
            ListHolds(x_display_, x_window_, "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN");
  return hidden_;
}

}  // namespace resonel
