#include "main/window_loop.h"

#include <SDL.h>
#include <malloc.h>

#include <csignal>
#include <thread>

#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "platform/system/device.h"

namespace resonel {
namespace {

// How soon a minimised app notices a signal or a second start.
constexpr int kBackgroundPollMilliseconds = 200;

volatile std::sig_atomic_t end_signalled = 0;

std::string ReadClipboard() {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

void WindowLoop::PrepareProcess() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { end_signalled = 1; });
  std::signal(SIGPIPE, SIG_IGN);
  SDL_SetHint(SDL_HINT_APP_NAME, "Resonel");
  // What a desktop shows beside the app's name, in its sound mixer and where it lists what keeps it awake.
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Sound meditation");
  SDL_SetHint(SDL_HINT_SCREENSAVER_INHIBIT_ACTIVITY_NAME, "A sound meditation is playing");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

WindowLoop::WindowLoop(Engine& engine, render::WindowSurface& surface, platform::SoleInstance& instance)
    : engine_(engine),
      surface_(surface),
      instance_(instance),
      input_(surface, engine.input()),
      window_system_(surface.window(), [this] { EndWithoutDisplay(); }) {
  engine.display().read_clipboard = ReadClipboard;
  engine.display().write_clipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  SDL_StopTextInput();
  MeasureDisplay();
  render::Renderer::Current().Attach(surface);
}

void WindowLoop::Run() {
  while (engine_.running()) {
    HandleEvents();
    HandleLaterStarts();
    if (close_requested_ || end_signalled) return engine_.Shutdown();

    FollowWindowState();
    engine_.paused() ? in_background.Raise() : RunFrame();
    FollowDisplayWishes();
    WaitForNextFrame();
  }
}

void WindowLoop::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      window_system_.AtQuit();
      close_requested_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      MeasureDisplay();
      const bool contents_lost =
          event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
      if (contents_lost) render::Renderer::Current().Invalidate();
    } else {
      input_.Handle(event);
    }
  }
}

void WindowLoop::FollowWindowState() {
  const bool minimised = window_system_.Minimised();
  if (minimised == engine_.paused()) return;
  if (minimised) {
    Log::Info("The window is minimised: the app is in the background");
  } else {
    Log::Info("The window is back: the app is in the foreground");
  }
  engine_.SetPaused(minimised);
}

void WindowLoop::EndWithoutDisplay() {
  // What a close does: the pause hooks save the session. The loop does not come back, so nothing draws.
  engine_.Shutdown();
  Log::Error("The display has gone away; the app has saved what was played and ends.");
}

void WindowLoop::HandleLaterStarts() {
  for (const std::string& link : instance_.TakeLaterStarts()) {
    if (engine_.paused()) SDL_RestoreWindow(surface_.window());
    SDL_RaiseWindow(surface_.window());
    if (!link.empty()) LogFailure([&] { Service<platform::Device>().ReceiveLink(link); });
  }
}

void WindowLoop::MeasureDisplay() {
  int width_in_points = 0;
  SDL_GetWindowSize(surface_.window(), &width_in_points, nullptr);
  Display& display = engine_.display();
  display.size = surface_.Screen().size;
  display.pixels_per_point = static_cast<float>(surface_.Whole().size.x) / std::max(width_in_points, 1);
}

void WindowLoop::FollowDisplayWishes() {
  const Display& display = engine_.display();
  const bool keep_awake = display.keep_awake && !engine_.paused();
  if (std::exchange(keeping_awake_, keep_awake) != keep_awake) {
    keep_awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  if (text_entry_ == display.text_entry) return;
  const bool was_typing = std::exchange(text_entry_, display.text_entry).has_value();
  if (!text_entry_) return SDL_StopTextInput();
  if (!was_typing) SDL_StartTextInput();
  // An input method shows its candidates beside this rectangle.
  const Vec2 top_left(surface_.Screen().origin.x + text_entry_->x, display.size.y - text_entry_->Max().y);
  const glm::ivec2 corner = top_left / display.pixels_per_point;
  const glm::ivec2 size = text_entry_->Size() / display.pixels_per_point;
  const SDL_Rect caret{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&caret);
}

void WindowLoop::RunFrame() {
  const render::Renderer& renderer = render::Renderer::Current();
  const uint64_t drawn_before = renderer.frames_drawn();
  engine_.RunFrame();
  if (renderer.frames_drawn() == drawn_before) return;
  surface_.Present();
  if (drawn_before == 0) GiveLargeBlocksBack();
}

// From the first frame on, blocks larger than this are mapped on their own and given back when freed. Left to
// itself the allocator raises that bound once such a block is freed, and then keeps megabytes of what the
// software renderer's shader compiler frees, beneath whatever a scene takes next. Until the first frame has
// been shown, the start is quicker without.
void WindowLoop::GiveLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int kMappedFrom = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

void WindowLoop::WaitForNextFrame() {
  if (!engine_.running()) return;
  if (engine_.paused()) {
    SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
    return;
  }
  const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine_.display().target_frame_rate;
  // A late frame moves the beat; it is not made up for with a burst of quick ones.
  frame_due_ = std::max(frame_due_ + period, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(frame_due_);
}

}  // namespace resonel
