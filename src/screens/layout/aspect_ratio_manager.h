#pragma once

#include "screens/layout/aspect_ratio.h"

namespace resonel {

// Applies one of several prepared arrangements, by the shape of the screen. Each is optional.
class AspectRatioManager final : public Component {
 public:
  Ref<AspectRatio> _layout_16by9, _layout_16by10, _layout_18by9, _layout_IphoneX, _layout_4by3,
      _layout_Ipad11;
  Ref<AspectRatio> _layout_8by5;  // never chosen
  Ref<AspectRatio> _layout_14by10, _layout_3by2;

  // For a shape without an arrangement of its own. The ratio is the longer side over the shorter.
  float _widerThanAspectRatio = 0;
  Ref<AspectRatio> _layout_widerThan;
  float _widerThanAspectRatio2 = 0;
  Ref<AspectRatio> _layout_widerThan2;
  float _narrowThanAspectRatio = 0;
  Ref<AspectRatio> _layout_narrowThan;
  float _narrowThanAspectRatio2 = 0;
  Ref<AspectRatio> _layout_narrowThan2;

  void SetLayout();

 private:
  void OnCreate() override { SetLayout(); }

  Ref<AspectRatio> LayoutByClass() const;
  Ref<AspectRatio> LayoutByRatio() const;
};

}  // namespace resonel
