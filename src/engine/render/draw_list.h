#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/sprite.h"

namespace resonel::render {

// Maps a graphic's own units to screen pixels.
struct Placement {
  Vec2 origin{0, 0};
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};

  // What the matrix does in the plane z = 0.
  static Placement Of(const Mat4& matrix) { return {Vec2(matrix[3]), Vec2(matrix[0]), Vec2(matrix[1])}; }

  Vec2 operator()(Vec2 point) const { return origin + x_axis * point.x + y_axis * point.y; }
  // The upright rectangle around the placed one.
  Rect Bounds(const Rect& rect) const;
  // Pixels per unit along each axis.
  Vec2 Scale() const { return {glm::length(x_axis), glm::length(y_axis)}; }
  bool Upright() const { return x_axis.y == 0 && y_axis.x == 0; }
  bool operator==(const Placement&) const = default;
};

// One colour, or a dithered gradient between two. Points are fractions of the box, from its lower left
// corner.
struct Fill {
  constexpr Fill(Color color = kWhite) : from(color), to(color) {}

  static constexpr Fill Linear(Color from, Color to, Vec2 start, Vec2 end) {
    Fill fill(from);
    fill.to = to;
    fill.start = start;
    fill.end = end;
    return fill;
  }
  static constexpr Fill Vertical(Color top, Color bottom) { return Linear(top, bottom, {0, 1}, {0, 0}); }
  static constexpr Fill Horizontal(Color left, Color right) { return Linear(left, right, {0, 0}, {1, 0}); }
  // Eases from the centre to the rim of an ellipse: a pool of light.
  static constexpr Fill Radial(Color inner, Color outer, Vec2 center = {.5f, .5f}, Vec2 radii = {.5f, .5f}) {
    Fill fill = Linear(inner, outer, center, {center.x + radii.x, center.y + radii.y});
    fill.radial = true;
    return fill;
  }

  bool operator==(const Fill&) const = default;

  Color from, to;
  Vec2 start{0, 0}, end{1, 0};
  bool radial = false;
};

// An anti-aliased rounded rectangle. Lengths are in the units of its rectangle.
struct Box {
  Fill fill;
  float radius = 0;        // at most half the shorter side counts, so a huge one makes a pill or a disc
  float border_width = 0;  // inside the edge, over the fill
  Color border = kClear;
  float glow_width = 0;  // fades out beyond the edge; a dark glow is a shadow
  Color glow = kClear;

  bool operator==(const Box&) const = default;
};

// A band of light across a graphic, kept within the graphic's own shape.
struct Shine {
  float progress = 0;   // enters at 0 and has left at 1
  float width = 0.25f;  // as a fraction of the way across
  float degrees = -20;  // the direction of travel, anticlockwise from the x axis
  Color color = kWhite.WithAlpha(0.5f);

  bool operator==(const Shine&) const = default;
};

enum class MaskSide { Inside, Outside };

// The flat part of one frame, back to front. Filling it touches no GL and rasterises nothing. What cannot be
// seen is left out: the transparent, the clipped away, and all that lies under an opaque cover of the screen.
class DrawList {
 public:
  // What applies to the graphics added from now on.
  struct Pen {
    Placement placement;
    Color tint = kWhite;  // multiplies every colour, and so carries the opacity
    std::optional<Shine> shine;
    MaskSide side = MaskSide::Inside;  // of the innermost mask
    // Upright graphics are snapped to whole pixels. Turn this off for one that is growing or shrinking: it
    // then moves smoothly, and is not rasterised anew in every frame.
    bool crisp = true;

    bool operator==(const Pen&) const = default;
  };

  // For the renderer.
  struct Item {
    enum class Role { Paint, AddToMask, RemoveFromMask };

    Rect rect;
    std::variant<Box, Sprite> graphic;
    Pen pen;
    Rect clip;
    int mask_depth = 0;
    Role role = Role::Paint;

    bool operator==(const Item&) const = default;
  };

  explicit DrawList(glm::ivec2 screen = {});

  Pen pen;

  void Add(const Rect& rect, const Box& box);
  // Stretched over `rect`.
  void Add(const Rect& rect, const Sprite& sprite);

  // Confines what follows to a rectangle in screen pixels. Clips nest.
  void PushClip(const Rect& screen_rect);
  void PopClip();

  // What is added between BeginMask and EndMask is not painted, whatever its tint: its shape confines what
  // follows, until PopMask. Masks nest. Their edges are hard, so prefer a clip for an upright rectangle.
  void BeginMask();
  void EndMask();
  void PopMask();

  glm::ivec2 screen() const { return screen_; }
  std::span<const Item> items() const { return items_; }
  // True when nothing behind the list can show through.
  bool CoversScreen() const { return covers_screen_; }
  bool ShowsSameAs(const DrawList& other) const { return screen_ == other.screen_ && items_ == other.items_; }

 private:
  void Append(const Rect& rect, std::variant<Box, Sprite> graphic, float margin, bool opaque);

  glm::ivec2 screen_;
  std::vector<Item> items_;
  std::vector<Rect> clips_;
  std::vector<std::vector<Item>> masks_;
  bool shaping_mask_ = false;
  bool covers_screen_ = false;
};

}  // namespace resonel::render
