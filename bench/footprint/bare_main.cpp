// The yardstick: a window like the app's, in which OpenGL ES draws two full-screen passes 60 times a second.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// The vertex numbers 0, 1 and 2 become the corners (-1, -1), (3, -1) and (-1, 3), so one triangle
// covers the whole window and no vertex buffer is needed.
constexpr char kVertexShader[] = R"(#version 300 es
out vec2 place;
void main() {
  place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gl_Position = vec4(place, 0.0, 1.0);
})";

constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
uniform float opacity;
in vec2 place;
out vec4 pixel;
void main() { pixel = vec4(0.5 + 0.5 * place, 0.5, opacity); })";

// The attributes have to be set before the window is created, since SDL picks the window's pixel
// format and the context by them. Returns null if either the window or its context cannot be made.
SDL_Window* OpenWindow() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 975, SDL_WINDOW_OPENGL);
  return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

GLuint MakeProgram() {
  const GLuint program = glCreateProgram();
  const auto add = [&](GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  };
  add(GL_VERTEX_SHADER, kVertexShader);
  add(GL_FRAGMENT_SHADER, kFragmentShader);
  glLinkProgram(program);
  return program;
}

// Drains the queue, so input does not pile up. With the frame probe loaded, the last poll before
// drawing marks where the frame begins.
bool QuitAsked() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return true;
  }
  return false;
}

}  // namespace

int main() {
  SDL_Window* window = OpenWindow();
  if (!window) {
    std::fprintf(stderr, "resonel-bare: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  const GLuint program = MakeProgram();
  glUseProgram(program);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  while (!QuitAsked()) {
    // Taken before drawing, so that drawing and swapping use up part of the 1/60 s. After a frame
    // that took longer, the sleep returns at once and the next deadline counts from then, with no
    // catching up.
    const auto next_frame = std::chrono::steady_clock::now() + std::chrono::duration<double>(1.0 / 60);
    // The opaque pass covers whatever the buffer held, which makes a clear unnecessary; the second
    // is blended over it at half strength.
    for (const float opacity : {1.f, 0.5f}) {
      glUniform1f(glGetUniformLocation(program, "opacity"), opacity);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    SDL_GL_SwapWindow(window);
    std::this_thread::sleep_until(next_frame);
  }
}
