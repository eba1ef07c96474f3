/*
 * Assembles buttons, switches, sliders, text fields and lists from panels, images and labels. Each
 * builder makes an object under the parent, adds the visible parts as children or as an image on
 * the object itself, and hands the parts that move or light up to the control component. Buttons
 * and switches take their hovered, pressed and locked looks from one helper. The accessors find a
 * button's parts again by the child names "Label" and "Icon", so those names are part of the
 * contract.
 */
#include "content/kit/controls.h"

#include "engine/ui/mask.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/scroll_veil.h"
#include "screens/navigation/button_continue.h"

namespace resonel::content::kit {
namespace {

constexpr float kIconShare = 0.5f;  // of an icon button's diameter
constexpr Vec2 kSwitchTrack{132, 76};
constexpr float kSwitchKnob = 56;
constexpr float kSliderTrack = 12;
constexpr float kSliderHandle = 56;
constexpr float kPillHeight = 108;
constexpr float kListFade = 120;

// Takes the warmth out of brass, and lets a control sink into the sky.
constexpr Color kLockedTint{0.58f, 0.6f, 0.98f, 0.7f};

constexpr render::Box kGroove{.fill = theme::kLavender.WithAlpha(0.22f), .radius = theme::kRound};
constexpr render::Box kLitGroove{.fill = theme::kBrass, .radius = theme::kRound};
constexpr render::Box kLitPill{.fill = theme::kBrass.WithAlpha(0.2f),
                               .radius = theme::kRound,
                               .border_width = 4,
                               .border = theme::kBrass,
                               .glow_width = 20,
                               .glow = theme::kBrass.WithAlpha(0.25f)};
constexpr render::Box kKnob{
    .fill = theme::kSoftWhite, .radius = theme::kRound, .glow_width = 10, .glow = kBlack.WithAlpha(0.3f)};

ui::Button& WordButton(Object& parent, std::string name, std::string text, Color ink, float height) {
  Object& object = FixHeight(ui::Row(parent, std::move(name), 20, ui::Insets::Sides(theme::kGap)), height);
  ui::BoxOf(object).Pin(ui::kCenter, {theme::kContentWidth, height});
  Label(object, "Label", theme::Colored(theme::kButtonText, ink), std::move(text));
  return MakeButton(object);
}

// Face::None adds no image. FaceOf dereferences the image it finds, so it may be used only on a
// button that was given a face.
void AddFace(Object& object, Face face) {
  if (face == Face::Quiet) object.Add<ui::Image>(theme::kQuietFace);
  if (face == Face::Brass) object.Add<ui::Image>(theme::kPolishedFace).SetColor(theme::kBrass);
}

// Gives buttons and switches the same reactions. Pressing shrinks the whole object to 0.965 of its
// size, so a pill face 108 high is drawn about 104 high.
template <typename Kind>
Kind& AddControl(Object& object) {
  Kind& control = object.Add<Kind>();
  control.looks = {.hovered = {.tint = Color::Hex(0xEEEAF4)},
                   .pressed = {.tint = Color::Hex(0xC4BCD0), .scale = 0.965f},
                   .locked = {.tint = kLockedTint}};
  return control;
}

}  // namespace

ui::Button& PrimaryButton(Object& parent, std::string name, std::string text) {
  ui::Button& button =
      WordButton(parent, std::move(name), std::move(text), theme::kOnBrass, theme::kButtonHeight);
  AddFace(button.object(), Face::Brass);
  return button;
}

ui::Button& ContinueButton(Object& parent, std::string name, std::string text) {
  ui::Button& button = PrimaryButton(parent, std::move(name), std::move(text));
  // Has to follow PrimaryButton, which sets the shared looks. Without this, the locked tint would
  // come on top of the unlit colour that ButtonContinue uses.
  button.looks.locked = {};
  ButtonContinue& lock = button.object().Add<ButtonContinue>();
  lock._image = FaceOf(button);
  lock._colorOn = theme::kBrass;
  lock._colorOff = theme::kBrassUnlit;
  // Starts unlit, in the colour for a button that cannot be pressed yet.
  lock._image->SetColor(lock._colorOff);
  return button;
}

ui::Button& SecondaryButton(Object& parent, std::string name, std::string text) {
  ui::Button& button = WordButton(parent, std::move(name), std::move(text), theme::kSoftWhite, theme::kTouch);
  AddFace(button.object(), Face::Quiet);
  return button;
}

ui::Button& TextButton(Object& parent, std::string name, std::string text) {
  return WordButton(parent, std::move(name), std::move(text), theme::kLavender, theme::kTouch);
}

ui::Button& TextButton(Object& parent, std::string name, char32_t glyph, std::string text) {
  ui::Button& button = TextButton(parent, std::move(name), std::move(text));
  // The label is already in the row, so the icon is moved to the front to stand before the words.
  Icon(button.object(), "Icon", glyph, 54, theme::kBrass).object().MoveToSiblingIndex(0);
  return button;
}

std::pair<ui::Button&, ui::Button&> ButtonPair(Object& parent, std::string cancel_name,
                                               std::string cancel_text, std::string ok_name,
                                               std::string ok_text) {
  Object& row = ui::Row(parent, "Buttons", theme::kGap, {.top = theme::kGap});
  row.Get<ui::Stack>()->equal_shares = true;
  ui::Button& cancel = SecondaryButton(row, std::move(cancel_name), std::move(cancel_text));
  ui::Button& ok = PrimaryButton(row, std::move(ok_name), std::move(ok_text));
  // PrimaryButton makes its button kButtonHeight high. This brings it to the height of the
  // secondary button beside it.
  FixHeight(ok.object(), theme::kTouch);
  return {cancel, ok};
}

ui::Button& IconButton(Object& parent, std::string name, char32_t glyph, Face face, float size) {
  Object& object = Fix(ui::Panel(parent, std::move(name)), Vec2(size));
  AddFace(object, face);
  // The glyph takes half the diameter, so a button of 100 has an icon of 50. Its ink depends on
  // the face, to stand out against brass as well as against the quiet disc or none.
  Icon(object, "Icon", glyph, size * kIconShare, face == Face::Brass ? theme::kOnBrass : theme::kSoftWhite);
  return MakeButton(object);
}

// The lookups are not checked, so the part must exist: an icon button has no "Label", and a text
// button made without a glyph has no "Icon".
ui::Label& LabelOf(const Component& button) { return *button.object().Find("Label")->Get<ui::Label>(); }

ui::Image& IconOf(const Component& button) { return *button.object().Find("Icon")->Get<ui::Image>(); }

ui::Image& FaceOf(const Component& button) { return *button.object().Get<ui::Image>(); }

ui::Button& MakeButton(Object& object) { return AddControl<ui::Button>(object); }

ui::Switch& Switch(Object& parent, std::string name) {
  // The object, which takes the touches, is kTouch high, while the track drawn inside it is 76.
  Object& object = Fix(ui::Panel(parent, std::move(name)), {kSwitchTrack.x, theme::kTouch});
  ui::Switch& control = AddControl<ui::Switch>(object);
  Object& track = Fix(Backing(object, "Track", kGroove).object(), kSwitchTrack);
  control.on_look = Backing(track, "On", kLitGroove).object().Add<ui::Group>();

  Object& way = ui::Panel(track, "Way");
  // Insetting the way by half the track's height, 38 at each end, leaves 132 - 76 = 56 units for
  // the knob's centre to travel. With a radius of 28 the knob then stops 10 units short of the
  // track's end, the same gap as above and below it.
  ui::BoxOf(way).Fill(ui::Insets::Sides(kSwitchTrack.y / 2));
  control.knob = ui::BoxOf(Fix(Backing(way, "Knob", kKnob).object(), Vec2(kSwitchKnob)));
  return control;
}

ui::Switch& Chip(Object& parent, std::string name, const std::string& text, float diameter) {
  Object& object = Fix(ui::Panel(parent, std::move(name)), {diameter, theme::kTouch});
  ui::Switch& control = AddControl<ui::Switch>(object);
  // Both sides carry the full text, because the ink differs between them. Code that changes a
  // chip's text later has to change both labels.
  const auto add_side = [&](const char* side, const render::Box& shape, Color ink) -> Object& {
    Object& disc = Fix(Backing(object, side, shape).object(), Vec2(diameter));
    Label(disc, "Label", theme::Colored(theme::Sized(theme::kButtonText, 38), ink), text);
    return disc;
  };
  add_side("Off", theme::kQuietFace, theme::kLavender);
  // Added after the "Off" side and of the same size, so the lit disc covers the plain one when it
  // shows.
  control.on_look = add_side("On", kLitGroove, theme::kOnBrass).Add<ui::Group>();
  return control;
}

ui::Switch& Pill(Object& parent, std::string name, char32_t glyph, std::string caption) {
  Object& object = FixHeight(ui::Row(parent, std::move(name), 20), theme::kTouch);
  ui::Switch& control = AddControl<ui::Switch>(object);
  const auto add_face = [&](const char* side, const render::Box& shape) -> Object& {
    Object& face = Backing(object, side, shape).object();
    // The face is drawn 108 high in the middle of the taller target. With a kTouch of 120 the
    // inset would be 6 above and 6 below.
    ui::BoxOf(face).Fill(ui::Insets::Sides(0, (theme::kTouch - kPillHeight) / 2));
    return face;
  };
  add_face("Off", theme::kQuietFace);
  control.on_look = add_face("On", kLitPill).Add<ui::Group>();
  // The icon and caption exist once and serve both states, unlike the text of a chip. They come
  // after the faces in order to lie on top of them.
  Icon(object, "Icon", glyph, 56, theme::kBrass);
  Label(object, "Label", theme::kBody, std::move(caption));
  return control;
}

ui::Slider& Slider(Object& parent, std::string name) {
  Object& object = Grow(FixHeight(ui::Panel(parent, std::move(name)), theme::kTouch));
  ui::Slider& slider = object.Add<ui::Slider>();
  slider.looks.locked.tint = kLockedTint;

  Object& track = Backing(object, "Track", kGroove).object();
  ui::Box& way = ui::BoxOf(track);
  way.SetAnchors(ui::kLeft, ui::kRight);
  // With the anchors at both ends, the negative width makes the track 56 shorter than the object,
  // 28 at each end. In an object 600 wide the track is 544, and the handle, centred on the track's
  // end, just reaches the object's edge instead of sticking out.
  way.SetSizeDelta({-kSliderHandle, kSliderTrack});
  slider.track = way;
  // The fill comes before the handle, so the handle is drawn over its end.
  slider.fill = ui::BoxOf(Backing(track, "Fill", kLitGroove).object());
  slider.handle = ui::BoxOf(Fix(Backing(track, "Handle", kKnob).object(), Vec2(kSliderHandle)));
  return slider;
}

ui::TextField& TextField(Object& parent, std::string name, const text::Style& style,
                         std::string placeholder) {
  Object& object = FixHeight(ui::Panel(parent, std::move(name)), theme::kButtonHeight);
  object.Add<ui::Image>(render::Box{.fill = theme::kNight.WithAlpha(0.55f),
                                    .radius = 36,
                                    .border_width = theme::kLine,
                                    .border = theme::kLavender.WithAlpha(0.35f)});
  // The clip sits on this inner window and not on the field. Long text is cut off 28 units from
  // the sides, and the well with its border stays whole.
  Object& window = ui::Panel(object, "Window");
  ui::BoxOf(window).Fill(ui::Insets::Sides(28, 12));
  window.Add<ui::Clip>();

  ui::TextField& field = object.Add<ui::TextField>();
  field.placeholder = Label(window, "Placeholder", theme::Colored(style, theme::kLavender.WithAlpha(0.75f)),
                            std::move(placeholder));
  field.label = Label(window, "Label", style);
  ui::BoxOf(field.label->object()).Fill(ui::Insets::Sides(4));  // room for the caret at either end
  field.caret_color = theme::kBrass;
  field.selection_color = theme::kBrass.WithAlpha(0.3f);
  return field;
}

// Builds three layers: the area's object, a viewport that clips, and the column of items inside
// it. FitContent lets the column grow with its items, so they can be added after this call. The
// area must not have been set up before, because a second call would add another viewport, veil
// and bar.
Object& MakeList(ui::ScrollArea& area, float spacing) {
  Object& viewport = ui::Panel(Grow(area.object()), "Viewport");
  viewport.Add<ui::Clip>();
  Object& items = ui::Column(viewport, "Content", spacing);
  items.Add<ui::FitContent>();
  area.content = ui::BoxOf(items);
  // With the pivot and the dock at the top, a growing column extends downwards and the first item
  // stays in place.
  area.content->SetPivot(ui::kTop);
  area.content->Dock(ui::Edge::Top, 0);

  // The veil is a sibling of the viewport, so it stays still while the items scroll. It comes
  // later in order to lie over them.
  ui::ScrollVeil& veil = ui::Panel(area.object(), "Veil").Add<ui::ScrollVeil>();
  veil.area = area;
  veil.depth = kListFade;
  // These must match the sky behind the list at its upper and lower end, or the fade would show as
  // a band.
  veil.backdrop_top = theme::kNight;
  veil.backdrop_bottom = theme::kDusk;

  // Placed on the area and not in the viewport, so that it neither scrolls with the items nor gets
  // clipped with them.
  Object& bar = ui::Panel(area.object(), "Bar");
  ui::BoxOf(bar).Dock(ui::Edge::Right, 6, -30);
  area.vertical_bar = bar.Add<ui::ScrollBar>();
  area.vertical_bar->handle = ui::BoxOf(Backing(bar, "Handle", kGroove).object());
  return items;
}

}  // namespace resonel::content::kit
