#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace resonel {

// Sizes the orthographic camera on its object when it is created, and tells where the screen's edges lie in
// the world. A perspective camera is left alone.
class CameraFit final : public Component {
 public:
  static inline Ref<CameraFit> Instance;  // the last one that was computed

  float UnitsNumberForLongerSide = 10;
  bool UsePortraitOrientation = true;
  bool FixCameraSizeToScreenSize = true;  // one pixel of a sprite to one of the screen
  float ScreenHeightPixelsOfDefaultSpriteSize = 2048;
  float groweUpFactor = 1.1f;
  float boundOffsetFromTopPercent = 5.5f;
  float boundOffsetFromBottomPercent = 5.5f;
  float PixelsPerUnit = 100;

  Vec3 BottomLeft() const { return _bl; }
  Vec3 BottomCenter() const { return _bc; }
  Vec3 BottomRight() const { return _br; }
  Vec3 MiddleLeft() const { return _ml; }
  Vec3 MiddleCenter() const { return _mc; }
  Vec3 MiddleRight() const { return _mr; }
  Vec3 TopLeft() const { return _tl; }
  Vec3 TopCenter() const { return _tc; }
  Vec3 TopRight() const { return _tr; }

  // Heights from the camera's axis, a little inside the screen.
  float BottomBoundPosition() const { return _bbp; }
  float TopBoundPosition() const { return _tbp; }
  // Makes a sprite of the default height fill the screen's.
  Vec3 ChangedScale() const { return _changedScale; }

 private:
  void OnCreate() override;

  float OrthographicSize(float aspect) const;
  void PlaceScreenPoints();

  float _width = 0, _height = 0;
  Vec3 _bl{}, _bc{}, _br{}, _ml{}, _mc{}, _mr{}, _tl{}, _tc{}, _tr{};
  float _bbp = 0, _tbp = 0;
  Vec3 _changedScale{};
};

}  // namespace resonel
