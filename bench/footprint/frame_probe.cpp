// Preloaded into an SDL program, this appends a FrameRecord to a file for every frame that the program shows.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "frame_record.h"

namespace {

resonel::FrameRecord frame;

template <typename Function>
Function* Original(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

int SDL_PollEvent(SDL_Event* event) {
  static auto* const poll = Original<decltype(SDL_PollEvent)>(__func__);
  const int pending = poll(event);
  frame.begun = resonel::BenchClock::now();
  return pending;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static auto* const swap = Original<decltype(SDL_GL_SwapWindow)>(__func__);
  static const int file = open(std::getenv(frame.kFile), O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
  swap(window);
  frame.shown = resonel::BenchClock::now();
  if (write(file, &frame, sizeof frame) != sizeof frame) std::abort();
}
