/*
 * Builds the panels, columns, images and labels that screens are composed of, by adding a child
 * and then setting its box, its size hint or its image. NightSky, Scrim and Glow build on Backing,
 * which opts out of the parent's layout; Icon builds on Picture, and Picture, Gap and Ornament on
 * Fix. The box places an object that stands free, while the size hint speaks for it inside a row
 * or a column.
 */
#include "content/kit/surfaces.h"

#include "engine/ui/canvas.h"

namespace resonel::content::kit {
namespace {

constexpr int kStarCount = 60;

// Also lands between 0 and 1 for a negative value, because floor rounds down: -0.25 gives 0.75.
// Scatter needs that, as its sine is often negative.
float Fraction(float value) { return value - std::floor(value); }

// Scatters evenly without a pattern, and the same in every scene, so that the sky stands still between them.
float Scatter(int index, float salt) { return Fraction(std::sin(index * 12.9898f + salt) * 437.5453f); }

void AddStars(Object& sky) {
  for (int i = 0; i < kStarCount; ++i) {
    // Star i stays within its own sixtieth of the depth, so no stretch is left empty. The square
    // then crowds the stars towards the top: a depth of 0.5 gives a drop of 0.2, and the drop ends
    // near 0.8.
    const float depth = (i + Scatter(i, 1)) / kStarCount;
    const float drop = 0.8f * depth * depth;
    // Further down they keep to the margins: behind a text, a star reads as punctuation.
    const float spread = std::max(1 - drop * 4.5f, 0.11f);
    const float across = Fraction(i * 0.618034f + 0.08f * Scatter(i, 2));
    // Scales the distance to the nearer side edge. At a drop of 0.1 the spread is 0.55, so 0.4
    // moves to 0.22 and 0.6 to 0.78. From a drop of about 0.2 the floor of 0.11 holds, which
    // leaves the outer 5.5% on each side.
    const Vec2 place{across < 0.5f ? across * spread : 1 - (1 - across) * spread, 1 - drop};
    // The cube favours faint stars: 0.5 becomes 0.125. Size, glow and opacity all follow this one
    // value, so a bright star is also a larger one.
    const float brightness = std::pow(Scatter(i, 3), 3.f);
    const Color light = i % 5 == 0 ? theme::kBrassLight : theme::kSoftWhite;

    Object& star = ui::Panel(sky, "Star");
    ui::BoxOf(star).Pin(place, Vec2(3.5f + 3 * brightness));
    star.Add<ui::Image>(render::Box{.fill = light,
                                    .radius = theme::kRound,
                                    .glow_width = 12 * brightness,
                                    .glow = light.WithAlpha(0.3f)})
        .SetAlpha((0.22f + 0.45f * brightness) * (1 - drop));
  }
}

}  // namespace

Object& Canvas(Object& parent, std::string name, int order) {
  Object& canvas = ui::Panel(parent, std::move(name));
  canvas.Add<ui::Canvas>().order = order;
  ui::Scaler& scaler = canvas.Add<ui::Scaler>();
  scaler.reference = theme::kReference;
  scaler.least_height = theme::kLeastHeight;
  canvas.Add<ui::InputReceiver>();
  return canvas;
}

Object& NightSky(Object& parent) {
  Object& sky =
      Backing(parent, "NightSky", {.fill = render::Fill::Vertical(theme::kNight, theme::kDusk)}).object();
  AddStars(sky);
  return sky;
}

Object& Page(Object& parent, std::string name, float spacing) {
  Object& page =
      ui::Column(parent, std::move(name), spacing, {.top = theme::kTopMargin, .bottom = theme::kMargin});
  ui::BoxOf(page).CenterWidth(theme::kContentWidth);
  return page;
}

Object& Card(Object& parent, std::string name, float spacing) {
  Object& card = ui::Column(parent, std::move(name), spacing, ui::Insets::All(theme::kCardPadding));
  card.Add<ui::Image>(theme::kCard);
  return card;
}

Object& Sheet(Object& parent, std::string name) {
  Object& sheet = ui::Column(parent, std::move(name), theme::kGap, {64, 64, 80, 64});
  // The zero height is only a start, since FitContent sizes the sheet to what the column holds.
  ui::BoxOf(sheet).Pin(ui::kCenter, {theme::kContentWidth, 0});
  sheet.Add<ui::FitContent>();
  sheet.Add<ui::Image>(theme::kSheet).blocks_input = true;
  return sheet;
}

ui::Image& Scrim(Object& parent, std::string name) {
  ui::Image& scrim = Backing(parent, std::move(name), {.fill = Color::Hex(0x0A0719, 0.88f)});
  scrim.blocks_input = true;
  return scrim;
}

ui::Label& Label(Object& parent, std::string name, const text::Style& style, std::string text) {
  return ui::Panel(parent, std::move(name)).Add<ui::Label>(std::move(text), style);
}

ui::Image& Icon(Object& parent, std::string name, char32_t glyph, float size, Color color) {
  ui::Image& icon = Picture(parent, std::move(name), render::Sprite::Icon(glyph), Vec2(size));
  icon.SetColor(color);
  return icon;
}

ui::Image& Picture(Object& parent, std::string name, render::Sprite sprite, Vec2 size) {
  return Fix(ui::Panel(parent, std::move(name)), size).Add<ui::Image>(std::move(sprite));
}

ui::Image& Backing(Object& parent, std::string name, const render::Box& shape) {
  Object& backing = ui::Panel(parent, std::move(name));
  ui::HintOf(backing).ignored = true;
  return backing.Add<ui::Image>(shape);
}

ui::Image& Glow(Object& parent, Color color, Vec2 size) {
  // Fades to the same colour without alpha, not to a transparent black, so the rim keeps its hue.
  ui::Image& glow = Backing(parent, "Glow", {.fill = render::Fill::Radial(color, color.WithAlpha(0))});
  // Replaces the full-size box from Backing. As the layout ignores the glow, this placement also
  // holds in a row or a column.
  ui::BoxOf(glow.object()).Pin(ui::kCenter, size);
  return glow;
}

void Gap(Object& parent, float size) { Fix(ui::Panel(parent, "Gap"), Vec2(size)); }

Object& Ornament(Object& parent) {
  constexpr Color kFaded = theme::kBrass.WithAlpha(0);
  Object& ornament = ui::Row(parent, "Ornament", 24);
  const auto add = [&](Vec2 size, render::Fill fill) -> Object& {
    return Fix(ui::Panel(ornament, "Piece"), size).Add<ui::Image>(render::Box{.fill = fill}).object();
  };
  add({130, theme::kLine}, render::Fill::Horizontal(kFaded, theme::kBrass));
  // A square turned by 45 degrees. Its hint remains 13, although its corners now reach about 18
  // across.
  add({13, 13}, theme::kBrass).SetRotation(glm::angleAxis(glm::radians(45.f), Vec3(0, 0, 1)));
  add({130, theme::kLine}, render::Fill::Horizontal(theme::kBrass, kFaded));
  return FixHeight(ornament, theme::kGap);
}

// Writes the size to both box and hint, so the caller need not know what kind of parent it has.
// The minimum equals the wanted size, which keeps a crowded row from squeezing the object. To
// place it anywhere but the centre, pin it after this call.
Object& Fix(Object& object, Vec2 size) {
  ui::BoxOf(object).Pin(ui::kCenter, size);
  ui::SizeHint& hint = ui::HintOf(object);
  hint.width = size.x;
  hint.height = size.y;
  hint.SetMinimum(size);
  return object;
}

Object& FixHeight(Object& object, float height) {
  ui::SizeHint& hint = ui::HintOf(object);
  hint.height = height;
  // Hands back the minimum width that was there, so an earlier setting of the width survives.
  hint.SetMinimum({hint.minimum().x, height});
  return object;
}

Object& Grow(Object& object, float share) {
  ui::HintOf(object).grow = share;
  return object;
}

}  // namespace resonel::content::kit
