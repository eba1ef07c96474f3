#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "engine/base/geometry.h"

// Owners of OpenGL ES objects, for use inside engine/render. Make them only while drawing: no context exists
// before that. From then on it outlives the engine, so they may be destroyed at any time.
namespace resonel::render {
class Bitmap;
}

namespace resonel::render::gl {

// Owns the name of one GL object.
class Handle {
 public:
  using Deleter = void (*)(uint32_t);

  Handle() = default;
  Handle(uint32_t id, Deleter deleter) : id_(id), deleter_(deleter) {}
  Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)), deleter_(other.deleter_) {}
  Handle& operator=(Handle other) noexcept {
    std::swap(id_, other.id_);
    std::swap(deleter_, other.deleter_);
    return *this;
  }
  ~Handle() {
    if (id_) deleter_(id_);
  }

  uint32_t id() const { return id_; }

 private:
  uint32_t id_ = 0;
  Deleter deleter_ = nullptr;
};

class Program {
 public:
  // Both sources are put behind the version line of GLSL ES 3.00, `precision highp float` and `prelude`.
  // Throws std::runtime_error with the compiler's message.
  Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {});

  void Use() const;
  // These set a uniform of the program in use. One that the shaders lack is ignored.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, const glm::mat3& value) const;
  void Set(const char* name, const Mat4& value) const;
  void Set(const char* name, std::span<const Vec4> values) const;

 private:
  int Location(const char* name) const;

  Handle program_;
};

// Triangles whose vertices are made of floats.
class VertexBuffer {
 public:
  // The number of floats in the attribute at location 0, 1, and so on.
  explicit VertexBuffer(std::initializer_list<int> attribute_sizes);

  // Replaces the contents. Without indices, every three vertices make a triangle.
  template <typename Vertices>
  void Upload(const Vertices& vertices, std::span<const uint16_t> indices = {}) {
    UploadBytes(std::as_bytes(std::span(vertices)), indices);
  }
  void Draw() const;

 private:
  void UploadBytes(std::span<const std::byte> vertices, std::span<const uint16_t> indices);

  Handle array_, vertices_, indices_;
  int stride_ = 0, vertex_count_ = 0, index_count_ = 0;
};

// Nearest costs a software renderer half as much.
enum class Filter { Linear, Nearest };

// Premultiplied RGBA with (0, 0) at the lower left, clamped at the edges.
class Texture {
 public:
  explicit Texture(const Bitmap& bitmap);
  // With undefined contents.
  explicit Texture(glm::ivec2 size);

  void Bind(int unit = 0, Filter filter = Filter::Linear) const;
  glm::ivec2 size() const { return size_; }
  uint32_t id() const { return texture_.id(); }

 private:
  Texture(glm::ivec2 size, const void* pixels);

  Handle texture_;
  glm::ivec2 size_;
};

// A rectangle of a framebuffer that has depth and stencil.
struct Viewport {
  uint32_t framebuffer = 0;
  glm::ivec2 origin{};
  glm::ivec2 size{};

  // Directs drawing here, with the scissor test on so that clearing stays inside too.
  void Bind() const;
  Bitmap Read() const;
};

// A framebuffer that no display shows.
class RenderTarget {
 public:
  // Throws std::runtime_error when the driver cannot make one of this size.
  explicit RenderTarget(glm::ivec2 size);

  Viewport viewport() const { return {framebuffer_.id(), {0, 0}, color_.size()}; }

 private:
  Texture color_;
  Handle depth_and_stencil_, framebuffer_;
};

}  // namespace resonel::render::gl
