/*
 * Checks the list of virtues against its enum and draws each icon to see that it is large enough,
 * uncut and unlike the others and the sleep item's.
 */
#include "content/items/items.h"

#include "support/picture_test.h"

namespace resonel::content {
namespace {

TEST(Items, EveryVirtueIsInItsPlaceWithAnIconOfItsOwnThatFitsItsSheet) {
  const std::vector<VirtueItemData> virtues = VirtueItems();
  ASSERT_EQ(virtues.size(), 12u);
  std::vector<render::Bitmap> icons{SleepItem().Icon.Rasterize({100, 100})};
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(virtues[i].Title);
    EXPECT_EQ(static_cast<int>(virtues[i].Id()), i);
    EXPECT_EQ(virtues[i].Title, EnumName(virtues[i].Id()));

    const render::Bitmap icon = virtues[i].Icon.Rasterize({100, 100});
    const Rect drawn = BoundsOf(icon, [](Color it) { return it.a > 0; });
    EXPECT_GT(drawn.width, 50);
    // The inner area leaves out one pixel on each side, so the box stays unchanged only if the
    // drawing keeps off the edge.
    EXPECT_EQ(drawn.Intersection({1, 1, 98, 98}), drawn);
    EXPECT_EQ(std::ranges::count(icons, icon), 0);
    icons.push_back(icon);
  }
}

}  // namespace
}  // namespace resonel::content
