#include "engine/render/surface.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <fmt/format.h>

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace resonel::render {
namespace {

// The shape of the phone that a wide window stands in for.
constexpr float kColumnAspect = 1080.f / 2340;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr glm::ivec2 kSmallestWindow{180, 320};
constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// SDL falls back on these when it finds no display, and the app would run unseen.
bool FellBackOnBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && driver == wanted);
}

// What a desktop asks of X11 programs, where nothing scales by itself: GDK_SCALE, or else the fonts' Xft.dpi
// against the usual 96. A Wayland compositor scales the window itself.
float DesktopScale() {
  constexpr float kUsualDpi = 96, kLargestScale = 4;
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return 1;
  if (const char* chosen = SDL_getenv("GDK_SCALE"); chosen && std::atoi(chosen) > 0) {
    return std::min<float>(std::atoi(chosen), kLargestScale);
  }
  float dpi = kUsualDpi;
  if (::Display* display = XOpenDisplay(nullptr)) {
    XrmInitialize();
    if (const char* resources = XResourceManagerString(display)) {
      const XrmDatabase database = XrmGetStringDatabase(resources);
      char* type = nullptr;
      XrmValue value{};
      if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        dpi = std::strtof(value.addr, nullptr);
      }
      XrmDestroyDatabase(database);
    }
    XCloseDisplay(display);
  }
  return std::clamp(dpi / kUsualDpi, 1.f, kLargestScale);
}

glm::ivec2 FittedToDisplay(glm::ivec2 size) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
  const Vec2 fit = Vec2(room.w, room.h) * kShareOfDisplay / Vec2(size);
  return glm::round(Vec2(size) * std::min({1.f, fit.x, fit.y}));
}

// Lets a constructor make the context ahead of its members.
glm::ivec2 WithContext(glm::ivec2 size) {
  RequireContext();
  return size;
}

}  // namespace

gl::Viewport Surface::Screen() const {
  gl::Viewport screen = Whole();
  if (screen.size.x <= screen.size.y) return screen;
  const int width = std::max(1L, std::lround(screen.size.y * kColumnAspect));
  screen.origin.x += (screen.size.x - width) / 2;
  screen.size.x = width;
  return screen;
}

WindowSurface::Video::Video() {
  // Without this folder there is no Wayland, and its library would print a complaint of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
  if (FellBackOnBlindDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("Cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)");
  }
}

WindowSurface::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

WindowSurface::WindowSurface(const std::string& title, glm::ivec2 size)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, CHAR_BIT);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

  size = FittedToDisplay(glm::round(Vec2(size) * DesktopScale()));
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) Fail("Cannot open a window with OpenGL ES 3");
  SDL_SetWindowMinimumSize(window(), kSmallestWindow.x, kSmallestWindow.y);
  context_.reset(SDL_GL_CreateContext(window()));
  if (!context_) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);
}

WindowSurface::~WindowSurface() = default;

gl::Viewport WindowSurface::Whole() const {
  gl::Viewport whole;
  SDL_GL_GetDrawableSize(window(), &whole.size.x, &whole.size.y);
  return whole;
}

void WindowSurface::SetIcon(const Bitmap& icon) {
  // SDL wants the top row first, and colours that are not multiplied by their alpha.
  const glm::ivec2 size = icon.size();
  std::vector<glm::u8vec4> pixels;
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      const Color color = icon.At(x, y);
      pixels.emplace_back(glm::round(glm::min(Vec4(color.r, color.g, color.b, color.a), 1.f) * 255.f));
    }
  }
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, /*depth=*/32,
                                                          size.x * sizeof pixels[0], SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window(), image);
  SDL_FreeSurface(image);
}

void WindowSurface::Present() { SDL_GL_SwapWindow(window()); }

OffscreenSurface::OffscreenSurface(glm::ivec2 size) : target_(WithContext(size)) {}

void RequireContext() {
  if (SDL_GL_GetCurrentContext()) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody reads SDL's events, so the signals must keep their usual meaning.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Never destroyed: textures may be released as late as the destructors of statics.
  [[maybe_unused]] static WindowSurface& keeper = *new WindowSurface("", kSmallestWindow);
}

}  // namespace resonel::render
