#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "engine/scene/display.h"

namespace resonel {

class UISafeArea;
namespace ui {
class Box;
class Scaler;
}  // namespace ui

// A component under a canvas that hears of every update of that canvas's safe area.
class ISafeAreaElement {
 public:
  virtual void SafeAreaChanged(UISafeArea& safeArea, ui::Box& canvasRectTransform) = 0;

 protected:
  ~ISafeAreaElement() = default;
};

// Keeps its box clear of notches and system bars. Its object is a direct child of the scaled canvas.
class UISafeArea final : public Component {
 public:
  Event<> OnSafeAreaChanged;
  // As of the last update.
  std::vector<ISafeAreaElement*> elements;
  // In canvas units, as offsets of the box: the right and the top one are negative.
  float leftMarginRectSize = 0, rightMarginRectSize = 0, topMarginRectSize = 0, bottomMarginRectSize = 0;

  bool IgnoreTopMargin() const { return ignoreTopMargin; }
  bool IgnoreLeftMargin() const { return ignoreLeftMargin; }
  bool IgnoreRightMargin() const { return ignoreRightMargin; }
  bool IgnoreBottomMargin() const { return ignoreBottomMargin; }
  bool IgnoreOpositeNotchMargin() const { return ignoreOpositeNotchMargin; }
  void SetIgnoreTopMargin(bool value) { SetFlag(ignoreTopMargin, value); }
  void SetIgnoreLeftMargin(bool value) { SetFlag(ignoreLeftMargin, value); }
  void SetIgnoreRightMargin(bool value) { SetFlag(ignoreRightMargin, value); }
  void SetIgnoreBottomMargin(bool value) { SetFlag(ignoreBottomMargin, value); }
  void SetIgnoreOpositeNotchMargin(bool value) { SetFlag(ignoreOpositeNotchMargin, value); }

  // A notched phone in place of the real screen. It takes effect with the developer tools only.
  bool SimulateiPhoneX() const;
  void SetSimulateiPhoneX(bool value);

  // Both log an error and give null when the scene is not set up as it must be.
  ui::Box* RectTransform() const;
  ui::Scaler* CanvasScaler() const;
  // Pixels to a unit, by the width alone.
  float ScaleRatio() const;
  Vec2 ScreenSize() const;
  Rect SimulatedSafeArea() const;

  void UpdateSafeArea();
  void LoadSafeAreaElements();

 private:
  void OnCreate() override { UpdateSafeArea(); }
  void OnEnable() override { UpdateSafeArea(); }
  void OnLateFrame() override;

  void SetFlag(bool& flag, bool value);
  Rect SafeArea() const;
  bool CanvasIsWide() const;
  void MeasureMargins();

  bool simulateiPhoneX = false;
  bool ignoreTopMargin = false, ignoreLeftMargin = false, ignoreRightMargin = false,
       ignoreBottomMargin = false;
  bool ignoreOpositeNotchMargin = false;
  Orientation _currentOrientation = Orientation::Unknown;
  Rect _currentSafeArea;
};

}  // namespace resonel
