/*
 * Exercises the helpers that need a live scene: searches for canvas groups and colliders, world
 * sizes, moves, fades and the joining of audio clips. Objects are placed at known points and the
 * tests work out by hand what must be found or where things must be after a wait. The audio test
 * needs no scene.
 */
#include "core/blocks/ui_animations.h"
#include "core/helpers/global_methodes.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/clip.h"
#include "engine/render/world/mesh.h"
#include "engine/render/world/mesh_renderer.h"
#include "engine/ui/group.h"
#include "support/world_test.h"

namespace resonel::GlobalMethodes {
namespace {

using physics::Collider2D;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneHelpers : public WorldTest {
 protected:
  Collider2D* Disc(Vec3 position, std::string tag = "prey", int layer = 0) {
    Object& object = At(position);
    object.tag = std::move(tag);
    object.layer = layer;
    auto& collider = object.Add<Collider2D>();
    // Overlap begins half a unit before a disc's centre; the distances in the list test count on
    // it.
    collider.radius = 0.5f;
    return &collider;
  }
};

TEST_F(SceneHelpers, FindTheTopCanvasGroupAndThoseThatTakeInput) {
  auto& top = NewObject().AddChild("Top").Add<ui::Group>();
  auto& inner = top.object().AddChild("Inner").Add<ui::Group>();
  // The climb goes on past Inner to the highest group. The second argument is what comes back when
  // no group is found above.
  EXPECT_EQ(GetTopCanvasGroupInHierarchy(inner.object().AddChild("Leaf"), &inner), &top);
  EXPECT_EQ(GetTopCanvasGroupInHierarchy(NewObject(), &inner), &inner);

  NewObject().Add<ui::Group>().SetTakesInput(false);
  NewObject().Add<ui::Group>().SetEnabled(false);
  // The group passed in is left out, as are the one that takes no input and the disabled one.
  EXPECT_THAT(GetAllActiveCanvasGroups(&top), ElementsAre(&inner));
}

TEST_F(SceneHelpers, TheWorldSizeIsTheBoundsTakenThroughTheTransform) {
  Object& object = At({5, 5, 5});
  EXPECT_EQ(GetWorldSize(object), Vec2(0));
  object.Add<render::SpriteRenderer>(Square(kWhite));
  object.SetScale({2, 3, 1});
  // The bounds in the world already contain the scale and go through the transform once more, so
  // it counts twice: 2 * 2 and 3 * 3. The position has no part in it.
  EXPECT_THAT(GetWorldSize(object), IsWithin(1e-4f, Vec2(4, 9)));

  const Vec3 corners[] = {{-1, 0, 0}, {2, 0, 0}, {0, 5, 0}, {0, 0, 1}};
  const auto mesh = std::make_shared<const render::Mesh>(render::FacetedHull(corners));
  // The corners span 3 in x, from -1 to 2, and 5 in y. Depth is dropped.
  EXPECT_EQ(GetWorldSize(NewObject().Add<render::MeshRenderer>(mesh, render::Material{}).object()),
            Vec2(3, 5));
}

TEST_F(SceneHelpers, TheClosestColliderIsTheEarliestTaggedOneWithinTheLimit) {
  const Object* here = &At({1, 0, 0});
  Disc({1, 1, 0}, "other");
  Disc({6, 0, 0});
  Collider2D* first = Disc({4, 0, 50});
  Disc({-2, 0, 0});
  // Two discs lie at distance 3 and the earlier one wins; its depth of 50 is ignored and the limit
  // itself still counts.
  EXPECT_EQ(FindClosestCollider2D(here, "prey", 3), first);
  // Distances run to the centre: the edge at 2.5 would be within 2.9.
  EXPECT_EQ(FindClosestCollider2D(here, "prey", 2.9f), nullptr);
  EXPECT_EQ(FindClosestCollider2D(here, "", 99), nullptr);
  EXPECT_EQ(FindClosestCollider2D(nullptr, "prey", 99), nullptr);
}

TEST_F(SceneHelpers, TheListOfCollidersGrowsCircleByCircleAndAlwaysEnds) {
  const Object* here = &Disc({0, 0, 0})->object();
  Collider2D *far = Disc({5.4f, 0, 0}), *middle = Disc({0, 3.4f, 0}), *near = Disc({-1.4f, 0, 0});
  Disc({1, 0, 0}, "other");
  Disc({1, 0, 0}, "prey", /*layer=*/3);
  const auto list = [&](int most, float from, float hop, float to, std::string_view tag = "prey") {
    return FindClosestCollider2DList(here, most, from, hop, to, /*layerMask=*/1, tag);
  };
  // The discs' edges lie at 0.9, 2.9 and 4.9, so the circles of radius 1, 3 and 5 each take in one
  // more. The disc of the searching object, the other tag and layer 3 are passed over.
  EXPECT_THAT(list(9, 1, 2, 99), ElementsAre(near, middle, far));
  // One hit does not exceed the limit of 1, so another circle follows and the list ends up with
  // two.
  EXPECT_THAT(list(1, 1, 2, 99), ElementsAre(near, middle));
  // A circle as large as the last argument is no longer tried, which is why the disc that radius 5
  // would reach is absent.
  EXPECT_THAT(list(9, 1, 2, 5), ElementsAre(near, middle));
  // Without a positive hop the radius would never reach its end, so the search stops after the
  // first circle.
  EXPECT_THAT(list(9, 1, 0, 99), ElementsAre(near));
  EXPECT_THAT(list(9, 1, -1, 99), ElementsAre(near));
  EXPECT_THAT(list(9, 6, 1, 6), IsEmpty());
  EXPECT_THAT(list(9, 1, 2, 99, ""), IsEmpty());
}

TEST_F(SceneHelpers, AMoveRunsEvenlyAndGivesWayToTheNext) {
  Object& object = At({9, 9, 9}).AddChild("Mover");
  MoveGO(object, {0, 0, 0}, {3, 6, -3});
  Wait(0.5);
  // A move takes 1.5 seconds, so after 0.5 a third of the way is done. The second move is at two
  // thirds after 1 second: y falls from 3 to 1.
  EXPECT_THAT(object.position(), IsAt(1, 2, -1));
  MoveGO(object, {0, 3, 0}, {0, 0, 0});
  Wait(1);
  EXPECT_THAT(object.position(), IsAt(0, 1));
  Wait(1);
  EXPECT_EQ(object.position(), Vec3(0));
  // The second move reuses the player of the first; two players would both write the position.
  EXPECT_EQ(object.GetAll<animation::ClipPlayer>().size(), 1u);

  object.SetPosition({1, 1, 1});
  Frames(1);
  // A finished move must let go of the object, or it would overwrite this position.
  EXPECT_EQ(object.position(), Vec3(1));
}

TEST_F(SceneHelpers, AFadeReachesSpritesEvenWithoutTheUi) {
  Object& parent = NewObject();
  parent.AddChild("Sprite").Add<render::SpriteRenderer>(Square(kWhite));
  UIAnimations::FadeGOWithChildren(&parent, 0.5f, 0.2f, 0, /*includeUI=*/false, false);
  Wait(0.3);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(Color{0.5f, 0.5f, 0.5f}));
}

TEST(AudioCombine, JoinsClipsOfAnyLayoutInMonoAtOneRate) {
  const audio::Clip clips[] = {{"mono", audio::Samples{{0.1f, 0.2f}}},
                               {},
                               {"stereo", audio::Samples{{1, 0, -1, 0.5f}, 2}},
                               {"slow", audio::Samples{{0, 1}, 1, 22050}}};
  const audio::Clip combined = AudioCombine(clips);
  EXPECT_EQ(combined.name(), "Combine");
  EXPECT_EQ(combined.samples()->rate, 44100);
  // The empty clip adds nothing. Stereo frames are averaged: 1 and 0 give 0.5, -1 and 0.5 give
  // -0.25. The clip at half the rate is stretched from two samples to four, with a value in
  // between and the last one held.
  EXPECT_THAT(combined.samples()->values, ElementsAre(0.1f, 0.2f, 0.5f, -0.25f, 0, 0.5f, 1, 1));
  EXPECT_FALSE(AudioCombine({}));
  EXPECT_FALSE(AudioCombine(std::span(clips).subspan(1, 1)));
}

}  // namespace
}  // namespace resonel::GlobalMethodes
