/*
 * Turns the display's safe area from pixels into margins in canvas units and insets the box by
 * them. An update runs on creation, on enabling, after a changed setting and whenever a late frame
 * sees a new area or orientation. Each update measures the margins, sets the box, raises the event
 * and then calls the elements, which can therefore read finished margins.
 */
#include "screens/layout/ui_safe_area.h"

#include <limits>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "platform/system/device.h"

namespace resonel {
namespace {

constexpr Vec2 kSimulatedWideScreen{2436, 1125}, kSimulatedTallScreen{1125, 2436};
// The wide area leaves 132 pixels at either side and 63 at the bottom; the tall one leaves 102 at
// the bottom and 132 at the top.
constexpr Rect kSimulatedWideArea{132, 63, 2172, 1062}, kSimulatedTallArea{0, 102, 1125, 2202};

const Display& Screen() { return Engine::Current().display(); }

}  // namespace

bool UISafeArea::SimulateiPhoneX() const {
  return simulateiPhoneX && Service<platform::Device>().settings.dev_tools;
}

void UISafeArea::SetSimulateiPhoneX(bool value) {
  simulateiPhoneX = value;
  UpdateSafeArea();
}

ui::Box* UISafeArea::RectTransform() const {
  ui::Box* box = object().Get<ui::Box>();
  if (!box) Log::Error("You're trying to access a RectTransform but there is not such component.");
  return box;
}

ui::Scaler* UISafeArea::CanvasScaler() const {
  ui::Scaler* scaler = object().parent() ? object().parent()->Get<ui::Scaler>() : nullptr;
  if (!scaler) Log::Error("CanvasScaler. UI Safe area must be a child of the CanvasScaler");
  return scaler;
}

float UISafeArea::ScaleRatio() const {
  const ui::Scaler* scaler = CanvasScaler();
  // A ratio of 1 keeps the later division valid when the scene is not set up.
  if (!scaler) return 1;
  if (std::abs(scaler->ReferenceWidth()) <= std::numeric_limits<float>::denorm_min()) {
    Log::Error("ScaleRatio. Reference resolution is about zero");
    return 1;
  }
  return ScreenSize().x / scaler->ReferenceWidth();
}

Vec2 UISafeArea::ScreenSize() const {
  if (!SimulateiPhoneX()) return Screen().size;
  return CanvasIsWide() ? kSimulatedWideScreen : kSimulatedTallScreen;
}

Rect UISafeArea::SimulatedSafeArea() const {
  return CanvasIsWide() ? kSimulatedWideArea : kSimulatedTallArea;
}

void UISafeArea::UpdateSafeArea() {
  // Stored even if the update is then given up, so that the late frame does not see the same area
  // as new again.
  _currentSafeArea = SafeArea();
  ui::Box* box = RectTransform();
  const ui::Scaler* scaler = CanvasScaler();
  if (!box || !scaler) return;

  MeasureMargins();
  box->SetOffsets({leftMarginRectSize, bottomMarginRectSize}, {rightMarginRectSize, topMarginRectSize});
  OnSafeAreaChanged.Raise();
  // Collected afresh each time, so elements added or removed since the last update are accounted
  // for.
  LoadSafeAreaElements();
  for (ISafeAreaElement* element : elements) element->SafeAreaChanged(*this, ui::BoxOf(scaler->object()));
}

void UISafeArea::LoadSafeAreaElements() {
  const ui::Scaler* scaler = CanvasScaler();
  if (scaler) elements = scaler->object().GetAllBelow<ISafeAreaElement>(Inactive::Include);
}

void UISafeArea::OnLateFrame() {
  // A turn from one landscape to the other can leave the area the same, while the margin to ignore
  // changes sides.
  if (SafeArea() == _currentSafeArea && Screen().orientation == _currentOrientation) return;
  _currentOrientation = Screen().orientation;
  UpdateSafeArea();
}

void UISafeArea::SetFlag(bool& flag, bool value) {
  if (std::exchange(flag, value) != value) UpdateSafeArea();
}

Rect UISafeArea::SafeArea() const { return SimulateiPhoneX() ? SimulatedSafeArea() : Screen().SafeArea(); }

bool UISafeArea::CanvasIsWide() const {
  const ui::Scaler* scaler = CanvasScaler();
  const Vec2 size = scaler ? ui::BoxOf(scaler->object()).Size() : Vec2();
  // A square canvas, or none, counts as tall.
  return size.x > size.y;
}

void UISafeArea::MeasureMargins() {
  const float ratio = ScaleRatio();
  const Vec2 lower = _currentSafeArea.Min() / ratio;
  // With a ratio of 2, an area from 132 to 2304 on a screen 2436 wide gives 66 on the left and -66
  // on the right.
  const Vec2 upper = (_currentSafeArea.Max() - ScreenSize()) / ratio;
  // Each edge lies opposite the notch in one orientation.
  const auto margin = [this](float size, bool ignored, Orientation opposite_notch) {
    // In LandscapeLeft the notch is on the left, so this setting drops the right margin.
    return ignored || (ignoreOpositeNotchMargin && Screen().orientation == opposite_notch) ? 0 : size;
  };
  leftMarginRectSize = margin(lower.x, ignoreLeftMargin, Orientation::LandscapeRight);
  rightMarginRectSize = margin(upper.x, ignoreRightMargin, Orientation::LandscapeLeft);
  bottomMarginRectSize = margin(lower.y, ignoreBottomMargin, Orientation::Portrait);
  topMarginRectSize = margin(upper.y, ignoreTopMargin, Orientation::PortraitUpsideDown);
}

}  // namespace resonel
