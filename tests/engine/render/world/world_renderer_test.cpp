/*
 * Builds simple solids, sprites and particles, photographs them with a camera and checks the
 * pixels. The mesh tests need no picture: they measure volume, facets and normals. The picture
 * tests place objects in front of a camera that looks along +z, so a smaller z is nearer to it.
 * Most pictures are 200 pixels square with the world's origin in the middle, and further checks
 * count drawn frames and redraw requests.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/surface.h"
#include "engine/render/world/mesh.h"
#include "engine/render/world/mesh_renderer.h"
#include "engine/render/world/sky.h"
#include "support/world_test.h"

namespace resonel::render {
namespace {

// The last point lies inside the solid, and the hull has to leave it out.
constexpr Vec3 kOctahedron[] = {{3, 0, 0}, {-3, 0, 0}, {0, 3, 0}, {0, -3, 0},
                                {0, 0, 3}, {0, 0, -3}, {0, 1, 0}};

Mesh Ball() {
  // The outline runs from the bottom pole to the top one in steps of 10 degrees. The poles are
  // written out because a computed sine of 180 degrees is not exactly 0 and would leave a tiny
  // hole.
  std::vector<Vec2> profile{{0, -3}};
  for (float angle = 10; angle < 180; angle += 10) {
    profile.push_back(3.f * Vec2(std::sin(glm::radians(angle)), -std::cos(glm::radians(angle))));
  }
  profile.emplace_back(0, 3);
  return Lathe(profile, 36);
}

float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // Adds the signed volume of the tetrahedron between the origin and each triangle. A triangle
    // that faces inwards counts as negative, so the sum is right only for a closed surface with
    // every face turned outwards.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Meshes, AreClosedAndFaceOutwards) {
  // An octahedron of radius 3 has a volume of 4 / 3 * 27 = 36.
  EXPECT_NEAR(VolumeOf(FacetedHull(kOctahedron)), 36, 1e-3);
  EXPECT_EQ(FacetsOf(FacetedHull(kOctahedron)).size(), 8u);
  const Mesh ball = Ball();
  // A true ball of radius 3 has 113.1; the flat faces cut off a little, hence the tolerance.
  EXPECT_NEAR(VolumeOf(ball), 113.1, 2);
  // On a ball around the origin, the normal is the position divided by the radius.
  for (const Mesh::Vertex& vertex : ball.vertices)
    ASSERT_THAT(vertex.normal * 3.f, IsWithin(0.01f, vertex.position));
}

class WorldPicture : public WorldTest {
 protected:
  WorldPicture() {
    camera.SetOrthographic(false);
    sky.light_above = sky.light_below = kWhite;
  }

  MeshRenderer& Show(Mesh mesh, Material material, Vec3 position = {}) {
    return At(position).Add<MeshRenderer>(std::make_shared<const Mesh>(std::move(mesh)), std::move(material));
  }

  Sky& sky = camera.object().Add<Sky>();
};

TEST_F(WorldPicture, MetalMirrorsALampOnTheSideThatFacesIt) {
  // With the sky's light off, the lamp is the only thing left to mirror.
  sky.light_above = sky.light_below = kBlack;
  sky.lamps[0] = {.direction = {1, 1, -1}, .color = kWhite, .strength = 2};
  Object& ball = Show(Ball(), {Metal{}, Color{1, 0.6f, 0}}).object();
  for (const float turn : {0.f, 2.f}) {
    ball.SetRotation(glm::angleAxis(turn, Vec3(0, 1, 0)));
    const Vec2 highlight = BoundsOf(Picture(), [](Color it) { return it.r > 0.7f; }).Center();
    // The lamp stands up, right and on the camera's side, so the highlight sits above and right of
    // the centre at 100. It must stay there when the ball turns. Its lack of blue shows that it
    // takes the metal's colour.
    EXPECT_THAT(highlight, IsWithin(6.f, Vec2(121, 121)));
    EXPECT_LT(Picture().At(highlight.x, highlight.y).b, 0.3);
  }
}

TEST_F(WorldPicture, SilhouettesAreSmooth) {
  for (const bool gem : {false, true}) {
    SCOPED_TRACE(gem);
    MeshRenderer& shown = gem ? Show(FacetedHull(kOctahedron), {Gem{}}) : Show(Ball(), {Metal{}});
    shown.object().SetRotation(glm::angleAxis(0.3f, Vec3(0, 0, 1)));
    const Bitmap picture = Picture();
    // A hard edge would begin every row at full brightness.
    int faint_starts = 0;
    // For each of 40 rows, walks to the first lit pixel; the shape must cross every row, as the
    // walk has no other end. No faint starts would mean a hard edge, and 40 a blurred one.
    for (int y = 80; y < 120; ++y) {
      int x = 0;
      while (picture.At(x, y).r < 0.02f) ++x;
      faint_starts += picture.At(x, y).r < 0.4f;
    }
    EXPECT_THAT(faint_starts, testing::AllOf(testing::Gt(8), testing::Lt(36)));
    // Takes the shape away, so that the next one is photographed alone.
    shown.SetEnabled(false);
  }
}

TEST_F(WorldPicture, AGemIsHiddenByMetalButLetsItShowThroughAndFadesWithItsAlpha) {
  // At z = 8 the gem is behind the metal at 2, and later at -4 in front of it.
  MeshRenderer& gem = Show(FacetedHull(kOctahedron), {Gem{}, kPureBlue}, {0, 0, 8});
  Show(Ball(), {Metal{}, kPureRed}, {0, 0, 2});
  const Color bare = ColorAt({0.5, 0.3});
  EXPECT_LT(bare.b, 0.1);

  gem.object().SetPosition({0, 0, -4});
  const Color through = ColorAt({0.5, 0.3});
  EXPECT_GT(through.b, 0.3);
  gem.SetAlpha(0.5f);
  // At half alpha the colour must be midway between the two measured ones, so the test needs no
  // exact colour of the gem.
  EXPECT_THAT(ColorAt({0.5, 0.3}), IsColor(Lerp(bare, through, 0.5f)));
}

TEST_F(WorldPicture, TheSkyDoesNotBand) {
  sky.top = Color::Hex(0x000008);
  sky.bottom = Color::Hex(0x00000C);
  const Bitmap picture = Picture();
  for (int y = 0; y < 200; y += 10) {
    float row = 0;
    for (int x = 0; x < 200; ++x) row += picture.At(x, y).b * 255 / 200;
    // The blue goes from 12 at the bottom to 8 at the top, only five levels for 200 rows, so the
    // averages fit only if the rounding varies within a row.
    EXPECT_NEAR(row, 12 - 4 * y / 200., 0.1) << y;
  }
}

TEST_F(WorldPicture, ACameraThatIsOffDrawsOnlyTheOneFrameItIsAskedFor) {
  struct LastLook : Component {
    void OnFrame() override {
      // The order matters to the test: the single picture is asked for first, and switching the
      // camera off in the same frame must not cancel it.
      object().Get<Camera>()->RenderOnce();
      object().Get<Camera>()->SetEnabled(false);
      SetEnabled(false);
    }
  };
  sky.top = sky.bottom = kPureBlue;
  OffscreenSurface surface({200, 200});
  Renderer::Current().Attach(surface);
  Object& ball = Show(Ball(), {Metal{}}, {20, 0, 0}).object();
  camera.object().Add<LastLook>();
  Frames(1);
  EXPECT_THAT(surface.Whole().Read().At(100, 100), IsColor(kPureBlue));

  const auto keep_moving = [&] {
    // Moves the ball on all three axes, so a camera that is on has a reason to draw again.
    ball.SetPosition(ball.position() + 0.1f);
    Frames(1);
    return Renderer::Current().frames_drawn();
  };
  const uint64_t drawn = keep_moving();
  EXPECT_EQ(keep_moving(), drawn);
  camera.SetEnabled(true);
  EXPECT_EQ(keep_moving(), drawn + 1);
}

TEST_F(WorldTest, SpritesLieFromFarToNearWhereTheirObjectsAre) {
  At({2, 1, 0}).Add<SpriteRenderer>(Square(kPureRed)).object().SetScale({2, 1, 1});
  // Added after the red square but farther away, so it must be drawn below it: depth decides, not
  // the order of creation.
  At({2, 1, 1}).Add<SpriteRenderer>(Square(kPureBlue)).object().SetScale({3, 3, 1});
  At({2, 1, -11}).Add<SpriteRenderer>(Square(kPureGreen));
  // One unit is 20 pixels here. The red square spans x from 1 to 3 and y from 0.5 to 1.5, which
  // gives pixels 120 to 160 and 110 to 130.
  EXPECT_EQ(BoundsOf(Picture(), [](Color it) { return it.r > 0.5f; }), (Rect{120, 110, 40, 20}));
  EXPECT_THAT(ColorAt({2, 2}), IsColor(kPureBlue));
}

TEST_F(WorldTest, ABurstFliesApartShinesAndLeavesNothingBehind) {
  auto& parent = At({1, 0, 0}).Add<particles::ParticleSystem>();
  auto& child = parent.object().AddChild("Child").Add<particles::ParticleSystem>();
  child.start_speed = 4;
  child.start_size = 1;
  // Only the parent is started, and the child has to burst along with it.
  parent.Play();
  Wait(0.25);
  ASSERT_EQ(child.particles().size(), 10u);
  for (const particles::Particle& particle : child.particles()) {
    // At a speed of 4, a particle gets at most 1 unit away in 0.25 seconds; the check admits about
    // 0.5 to 1. Positions are in world space, so they are measured from the parent's place.
    EXPECT_NEAR(glm::distance(particle.position, Vec3(1, 0, 0)), 0.75, 0.251);
    EXPECT_GT(ColorAt(particle.position).r, 0.2);
  }

  Wait(0.8);
  EXPECT_TRUE(BoundsOf(Picture(), [](Color it) { return it.r > 0.01f; }).Empty());
  // Drops the requests made while particles were flying, so that an empty system has to stay quiet
  // by itself.
  engine.TakeRedrawRequest();
  Frames(2);
  EXPECT_FALSE(engine.TakeRedrawRequest());
}

}  // namespace
}  // namespace resonel::render
