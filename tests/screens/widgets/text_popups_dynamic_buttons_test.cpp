/*
 * Checks the two arrows that scroll a long text: each press glides by 90 percent of the view,
 * stops at the ends and hides the arrow that leads nowhere.
 */
#include "screens/widgets/text_popups_dynamic_buttons.h"

#include "engine/ui/scroll_area.h"
#include "support/canvas_test.h"

namespace resonel {
namespace {

class TextArrows : public CanvasTest {
 protected:
  // Connects the component as a scene would, with plain objects as buttons; the wait lets it set
  // the arrows for the first time.
  void Start(float text_height) {
    ui::ScrollArea& area = canvas.Add<ui::ScrollArea>();
    area.content = ui::BoxOf(ui::Panel(canvas, "Text")).Pin(ui::kTop, {400, text_height});
    area.scrolled.Add(arrows, &TextPopupsDynamicButtons::OnScrollviewValueChanged);
    arrows._scrollRect = area;
    arrows._viewport = area.Viewport();
    arrows._content = area.content;
    arrows._buttonUp = NewObject();
    arrows._buttonDown = NewObject();
    Wait(0.2);
  }
  std::string Shown() const {
    return std::string(arrows._buttonUp->active() ? "^" : "") + (arrows._buttonDown->active() ? "v" : "");
  }

  TextPopupsDynamicButtons& arrows = canvas.Add<TextPopupsDynamicButtons>();
};

TEST_F(TextArrows, GlideByMostOfAViewAndHideAtTheEnds) {
  Start(2000);
  EXPECT_EQ(Shown(), "v");
  // The view is 800 high, so the range is 2000 - 800 = 1200 and a step is 720. Down goes to 720,
  // then 1440 is cut to 1200; up goes to 480, then stops at 0.
  const struct {
    bool up;
    float offset;
    const char* shown;
  } presses[] = {{false, 720, "^v"}, {false, 1200, "^"}, {true, 480, "^v"}, {true, 0, "v"}};
  for (const auto& [up, offset, shown] : presses) {
    arrows.Scroll(up);
    Wait(0.5);
    EXPECT_NEAR(arrows._content->anchored_position().y, offset, 1);
    EXPECT_EQ(Shown(), shown);
  }
}

TEST_F(TextArrows, ATextThatFitsHasNone) {
  Start(800);
  // Even a reported position halfway down must not bring up an arrow when there is nothing to
  // scroll.
  arrows.OnScrollviewValueChanged({0, 0.5f});
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace resonel
