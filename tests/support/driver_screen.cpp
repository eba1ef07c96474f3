/*
 * Plays the user's finger, keyboard and eyes. Controls and links are looked up by name or id among
 * those that a press would reach at this moment, and an unreachable one raises a DriverError that
 * lists the others. The point found goes to Stroke, which feeds pointer input to the engine and
 * runs frames, so each gesture also moves the app's time on. Text is read from the visible labels.
 */
#include "engine/ui/canvases.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "support/driver.h"

namespace resonel {
namespace {

constexpr int kFinger = 1;

struct Target {
  std::string name;
  Vec2 point;
};

// An object counts as within itself; null, for a press that hits nothing, is within nothing.
bool IsWithin(const Object* object, const Object& ancestor) {
  while (object && object != &ancestor) object = object->parent();
  return object != nullptr;
}

// A control must be usable, and the object hit may be a part of it, such as its label, as long as
// the control found upwards from there is this one. An object without a control must be its own
// drag target.
bool PressReaches(Object& object, Vec2 point) {
  if (const ui::Control* control = object.Get<ui::Control>()) {
    const Object* hit = control->Usable() ? ui::Canvases::Current().HitTest(point) : nullptr;
    return hit && hit->GetAbove<ui::Control>() == control;
  }
  return ui::PointerRouter::DragTarget(&object) == &object &&
         IsWithin(ui::Canvases::Current().HitTest(point), object);
}

// Its centre, or else the first of a few points spread over it that a press reaches: the area around a
// dialog or a sheet, which closes it, lies under the sheet at its centre.
std::optional<Vec2> ReachablePoint(Object& object) {
  // The middle comes first, so the centre is the first of the nine points tried. In a box of 100
  // by 40 at the origin they start with (50, 20), (10, 20) and (90, 20).
  constexpr float kSpread[] = {0.5f, 0.1f, 0.9f};
  const Rect rect = ui::BoxOf(object).ScreenRect();
  const Rect screen = Rect::Between({}, Vec2(Engine::Current().display().size));
  for (const float y : kSpread) {
    for (const float x : kSpread) {
      const Vec2 point = rect.Min() + rect.Size() * Vec2(x, y);
      // The centre is tried even off the screen, the other points only on it.
      if ((x == 0.5f && y == 0.5f) || screen.Contains(point)) {
        if (PressReaches(object, point)) return point;
      }
    }
  }
  return std::nullopt;
}

// All of them, or those of one name.
std::vector<Target> ReachableControls(std::string_view name = {}) {
  // The boxes must be up to date before points are taken from them.
  ui::LayOutNow();
  std::vector<Target> controls;
  for (Object* object : Engine::Current().scenes().AllObjects()) {
    if (!name.empty() && object->name != name) continue;
    if (!object->Get<ui::Control>() && !object->Get<ui::DragHandler>()) continue;
    if (const std::optional<Vec2> point = ReachablePoint(*object)) controls.push_back({object->name, *point});
  }
  return controls;
}

std::vector<ui::Label*> VisibleLabels() {
  std::vector<ui::Label*> labels;
  for (ui::Visual* visual : ui::Canvases::Current().VisibleVisuals()) {
    auto* label = dynamic_cast<ui::Label*>(visual);
    if (label && !label->text().empty()) labels.push_back(label);
  }
  return labels;
}

std::vector<Target> ReachableLinks() {
  std::vector<Target> links;
  for (ui::Label* label : VisibleLabels()) {
    const ui::Box& box = ui::BoxOf(label->object());
    for (const auto& [id, rects] : label->Lines().Links()) {
      // A link broken over several lines has several rectangles, of which the first is pressed;
      // one with none has no place to press.
      if (rects.empty()) continue;
      // The link's rectangle is measured from the corner of the label's box. The 1 at the end
      // makes the matrix apply its translation too.
      const Vec2 point = box.ToScreen() * Vec4(box.LocalRect().Min() + rects.front().Center(), 0, 1);
      // A link counts only if a click there would go to this very label, so one that something
      // else covers is left out.
      if (ui::PointerRouter::ClickTarget(ui::Canvases::Current().HitTest(point)) == &label->object()) {
        links.push_back({id, point});
      }
    }
  }
  return links;
}

std::vector<std::string> NamesOf(const std::vector<Target>& targets) {
  std::vector<std::string> names;
  for (const Target& target : targets) names.push_back(target.name);
  return names;
}

Vec2 PointOf(const std::vector<Target>& targets, const std::string& name) {
  // Where several targets share the name, the first is taken.
  const auto target = std::ranges::find(targets, name, &Target::name);
  if (target != targets.end()) return target->point;
  throw DriverError(
      fmt::format("No press reaches {}. Within reach: {}.", name, fmt::join(NamesOf(targets), ", ")));
}

}  // namespace

void Driver::Hold(const std::string& control, double seconds) { Drag(control, {}, seconds); }

void Driver::Drag(const std::string& control, Vec2 pixels, double seconds) {
  // The y axis of the caller's pixels runs against that of the pointer's positions: {10, 20}
  // becomes {10, -20}.
  Stroke(CentreOf(control), {pixels.x, -pixels.y}, seconds);
}

void Driver::TapLink(const std::string& id) { Stroke(PointOf(ReachableLinks(), id), {}, 0); }

void Driver::Stroke(Vec2 start, Vec2 way, double seconds) {
  if (engine_.paused()) throw DriverError("The app is not in the foreground.");
  // Each phase gets a frame of its own, so that the app sees them one after the other.
  const auto touch = [&](PointerPhase phase, Vec2 position) {
    engine_.input().Push(PointerInput{phase, position, kFinger});
    Frames(1);
  };
  touch(PointerPhase::Down, start);
  // The frame of Down counts towards the time: a stroke of 5 frames has Down and 4 moves before
  // Up. A stroke that goes somewhere has at least one move, however short it is.
  const int moves = std::max(FramesIn(seconds) - 1, way == Vec2(0) ? 0 : 1);
  for (int i = 1; i <= moves; ++i) touch(PointerPhase::Move, start + way * (static_cast<float>(i) / moves));
  touch(PointerPhase::Up, start + way);
}

void Driver::Type(const std::string& text) {
  if (!ui::Canvases::Current().focus) Frames(1);  // an edit button hands the keyboard over a frame later
  if (engine_.paused() || !ui::Canvases::Current().focus) throw DriverError("No field has the keyboard.");
  // Takes the key by copy, to send it once as a press and once as a release.
  const auto strike = [&](KeyInput key) {
    engine_.input().Push(key);
    key.down = false;
    engine_.input().Push(key);
  };
  // Selects the text already in the field, so that the new text replaces it.
  strike({.key = Key::A, .control = true});
  engine_.input().Push(TextInput{text});
  strike({.key = Key::Enter});
  Frames(1);
}

std::vector<std::string> Driver::Texts() {
  std::vector<std::string> texts;
  for (ui::Label* label : VisibleLabels()) texts.push_back(label->Lines().plain());
  return texts;
}

bool Driver::Shows(std::string_view fragment) {
  return std::ranges::any_of(Texts(), [&](const std::string& it) { return it.find(fragment) != it.npos; });
}

std::vector<std::string> Driver::Controls() { return NamesOf(ReachableControls()); }

bool Driver::Reaches(const std::string& control) {
  // The empty name would stand for all controls in ReachableControls.
  return !control.empty() && !ReachableControls(control).empty();
}

Vec2 Driver::CentreOf(const std::string& control) {
  const std::vector<Target> named = ReachableControls(control);
  // If none has the name, all controls are passed on, so that the error can list what is within
  // reach.
  return PointOf(named.empty() ? ReachableControls() : named, control);
}

std::vector<std::string> Driver::Links() { return NamesOf(ReachableLinks()); }

}  // namespace resonel
