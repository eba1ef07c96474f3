#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace resonel {

class HorizontalScrollSnap;
namespace ui {
class Button;
class Group;
class Image;
class ScrollArea;
}  // namespace ui

// Swaps a page for its explanation and back. Its object carries the button and, on it or below, the icon.
class ButtonInfo final : public Component {
 public:
  render::Sprite _infoImage, _closeImage;
  Ref<ui::Group> _canvasGroupInfo, _canvasGroupMain;
  // These are hidden, or disabled, while the explanation shows.
  std::vector<Ref<Object>> _goToHide;
  Ref<HorizontalScrollSnap> _scrollSnap;
  Ref<ui::ScrollArea> _scrollRect;
  std::string _infoAnalyticsName = "info_chakras";
  float fadeDuration = 0.5f;

  void OnButtonClick();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Open();
  void Close();
  void CrossFade(ui::Group& leaving, ui::Group& coming);
  void SetPageAvailable(bool available);

  double _startTime = 0;
  bool _infoState = true;  // the next press opens the explanation
  Ref<ui::Image> _image;
  Ref<ui::Button> _button;
};

}  // namespace resonel
