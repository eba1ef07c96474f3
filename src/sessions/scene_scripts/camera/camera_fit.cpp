/*
 * Works once, at creation: the size found for the camera gives the view's height and width, from
 * which the edge points, bounds and sprite scale follow.
 */
#include "sessions/scene_scripts/camera/camera_fit.h"

#include "engine/render/world/camera.h"
#include "engine/scene/engine.h"

namespace resonel {

void CameraFit::OnCreate() {
  render::Camera* camera = object().Get<render::Camera>();
  if (!camera || !camera->orthographic()) return;

  const float size = OrthographicSize(camera->aspect());
  camera->SetOrthographicSize(size);
  _height = 2 * size;
  _width = _height * camera->aspect();
  PlaceScreenPoints();
  // At size 10, 5.5 percent gives -9.45.
  _bbp = -size * (1 - boundOffsetFromBottomPercent / 100);
  _tbp = size * (1 - boundOffsetFromTopPercent / 100);
  _changedScale = Vec3(_height / (ScreenHeightPixelsOfDefaultSpriteSize / PixelsPerUnit));
  Instance = *this;
}

// Gives half the view's height: 2048 pixels at 100 per unit make 10.24. For 10 units on the longer
// side it is 5 in portrait, or 2.5 in landscape at aspect 2.
float CameraFit::OrthographicSize(float aspect) const {
  if (FixCameraSizeToScreenSize) return Engine::Current().display().size.y * 0.5f / PixelsPerUnit;
  return UnitsNumberForLongerSide * 0.5f / (UsePortraitOrientation ? 1 : aspect);
}

void CameraFit::PlaceScreenPoints() {
  const Vec3 across(_width / 2, 0, 0), up(0, _height / 2, 0);
  _mc = Vec3(Vec2(object().WorldPosition()), 0);
  _ml = _mc - across;
  _mr = _mc + across;
  _bl = _ml - up;
  _bc = _mc - up;
  _br = _mr - up;
  _tl = _ml + up;
  _tc = _mc + up;
  _tr = _mr + up;
}

}  // namespace resonel
