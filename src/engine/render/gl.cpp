/*
 * Wraps programs, vertex buffers, textures and framebuffers, handing each GL name to a Handle
 * together with the function that deletes it. The methods bind what they need and leave it bound,
 * so a caller cannot count on earlier bindings surviving. Failed compiling, failed linking and an
 * incomplete framebuffer throw; other GL errors are not looked for here. All of it needs a current
 * GL context.
 */
#include "engine/render/gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>
#include <stdexcept>
#include <string>

#include "engine/render/bitmap.h"

namespace resonel::render::gl {
namespace {

constexpr size_t kMessageCapacity = 2048;
// No shader samples this unit, so making a texture disturbs none that is bound for drawing.
constexpr int kUploadUnit = 15;

// GL deletes these objects by count and pointer, while a Handle's release takes one name, as
// glDeleteShader does. With the functions as template arguments the lambda needs no captures.
template <auto generate, auto release>
Handle Generate() {
  GLuint id = 0;
  generate(1, &id);
  return {id, [](uint32_t name) { release(1, &name); }};
}

Handle Compile(GLenum stage, std::string_view prelude, std::string_view body) {
  // GLSL ES wants the version directive on the very first line, so the prelude's macros can only
  // follow it, and a body must not bring a directive of its own.
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, body);
  const char* text = source.c_str();
  // Owned from the start, so the throw below still deletes the shader.
  Handle shader(glCreateShader(stage), glDeleteShader);
  glShaderSource(shader.id(), 1, &text, nullptr);
  glCompileShader(shader.id());

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.id(), GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    // GL cuts a longer log to fit. The zeroes keep the text terminated even if nothing is written.
    std::array<char, kMessageCapacity> message{};
    glGetShaderInfoLog(shader.id(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader does not compile: {}", message.data()));
  }
  return shader;
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view prelude)
    : program_(glCreateProgram(), glDeleteProgram) {
  const std::array stages{Compile(GL_VERTEX_SHADER, prelude, vertex),
                          Compile(GL_FRAGMENT_SHADER, prelude, fragment)};
  for (const Handle& stage : stages) glAttachShader(program_.id(), stage.id());
  glLinkProgram(program_.id());
  // A shader that stays attached keeps its syntax tree.
  for (const Handle& stage : stages) glDetachShader(program_.id(), stage.id());

  GLint linked = GL_FALSE;
  glGetProgramiv(program_.id(), GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, kMessageCapacity> message{};
    glGetProgramInfoLog(program_.id(), message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("A shader program does not link: {}", message.data()));
  }
}

void Program::Use() const { glUseProgram(program_.id()); }

// An unknown or unused uniform gives -1, which the glUniform calls silently ignore. A macro may
// therefore remove a uniform from the shader without the callers having to know.
int Program::Location(const char* name) const { return glGetUniformLocation(program_.id(), name); }

// Like the other overloads, this writes to the program in use, so Use has to be called on this one
// first.
void Program::Set(const char* name, int value) const { glUniform1i(Location(name), value); }

void Program::Set(const char* name, float value) const { glUniform1f(Location(name), value); }

void Program::Set(const char* name, Vec2 value) const { glUniform2fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, Vec3 value) const { glUniform3fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, Vec4 value) const { glUniform4fv(Location(name), 1, &value.x); }

void Program::Set(const char* name, const glm::mat3& value) const {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(const char* name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(const char* name, std::span<const Vec4> values) const {
  // Fills the array from its first element and leaves the rest as it was: four vertices of two
  // vectors each set 8 of the 20 in u_vertices. An empty span has no front to point at.
  if (!values.empty()) glUniform4fv(Location(name), values.size(), &values.front().x);
}

VertexBuffer::VertexBuffer(std::initializer_list<int> attribute_sizes)
    : array_(Generate<glGenVertexArrays, glDeleteVertexArrays>()),
      vertices_(Generate<glGenBuffers, glDeleteBuffers>()),
      indices_(Generate<glGenBuffers, glDeleteBuffers>()),
      stride_(std::accumulate(attribute_sizes.begin(), attribute_sizes.end(), 0) * sizeof(float)) {
  // Bound first, because the vertex array records the index buffer and the attribute pointers set
  // below.
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  GLuint location = 0;
  uintptr_t offset = 0;
  for (const int floats : attribute_sizes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride_, reinterpret_cast<void*>(offset));
    offset += floats * sizeof(float);
  }
}

void VertexBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint16_t> indices) {
  // What is replaced once is likely to be replaced in every frame.
  const GLenum usage = vertex_count_ == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  // This also brings back the index buffer that belongs to the array, which the second
  // glBufferData fills.
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), usage);
  if (!indices.empty()) glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
  vertex_count_ = vertices.size() / stride_;
  // Without indices the old index data stays in its buffer, but a count of 0 makes Draw ignore it.
  index_count_ = indices.size();
}

void VertexBuffer::Draw() const {
  glBindVertexArray(array_.id());
  if (index_count_ > 0) {
    glDrawElements(GL_TRIANGLES, index_count_, GL_UNSIGNED_SHORT, nullptr);
  } else {
    glDrawArrays(GL_TRIANGLES, 0, vertex_count_);
  }
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.size(), bitmap.data()) {}

Texture::Texture(glm::ivec2 size) : Texture(size, nullptr) {}

Texture::Texture(glm::ivec2 size, const void* pixels)
    : texture_(Generate<glGenTextures, glDeleteTextures>()), size_(size) {
  Bind(kUploadUnit);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Null pixels reserve the storage and leave its content undefined. Rows of four-byte pixels meet
  // GL's default alignment at any width.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit, Filter filter) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id());
  // The filter is stored in the texture, so each Bind decides it anew. GL's default for shrinking
  // expects mipmaps, and without them the texture would count as incomplete.
  for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, scaling, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
  }
}

void Viewport::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(origin.x, origin.y, size.x, size.y);
  // The viewport does not limit glClear, but the scissor does. FlatRenderer relies on this when it
  // clears the stencil, and binds again at the end to drop the last item's clip.
  glEnable(GL_SCISSOR_TEST);
  glScissor(origin.x, origin.y, size.x, size.y);
}

Bitmap Viewport::Read() const {
  Bitmap bitmap(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // GL delivers the bottom row first, which is the order a Bitmap keeps, so nothing is flipped.
  glReadPixels(origin.x, origin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.data());
  // A screen hides all behind it, whatever blending has left in the alpha channel.
  for (Bitmap::Pixel& pixel : std::span(bitmap.data(), static_cast<size_t>(size.x) * size.y))
    pixel.a = UINT8_MAX;
  return bitmap;
}

RenderTarget::RenderTarget(glm::ivec2 size)
    : color_(size),
      depth_and_stencil_(Generate<glGenRenderbuffers, glDeleteRenderbuffers>()),
      framebuffer_(Generate<glGenFramebuffers, glDeleteFramebuffers>()) {
  glBindRenderbuffer(GL_RENDERBUFFER, depth_and_stencil_.id());
  // The eight stencil bits are what FlatRenderer counts nested masks in.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            depth_and_stencil_.id());
  // A size of zero ends up here too, since an attachment without area is incomplete. The members
  // are already built, so the throw releases them.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {} pixels", size.x, size.y));
  }
}

}  // namespace resonel::render::gl
