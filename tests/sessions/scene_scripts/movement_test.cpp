/*
 * Tests the movement scripts one by one, from dragging and scrolling to waypoint nets and a
 * two-bone chain. Net and Arm build the scenes for the last two, and PathTo turns a waypoint's
 * route into a string of object names. The picture is 200 pixels high for 10 units, so 20 pixels
 * make a unit where touches or pixels are compared with positions.
 */
#include <set>

#include "sessions/scene_scripts/camera/camera_fit.h"
#include "sessions/scene_scripts/movement/drag_object.h"
#include "sessions/scene_scripts/movement/repeat_sprite_boundary.h"
#include "sessions/scene_scripts/movement/scroll.h"
#include "sessions/scene_scripts/movement/simple_ccd.h"
#include "sessions/scene_scripts/movement/texture_anchor.h"
#include "sessions/scene_scripts/movement/waypoint.h"
#include "sessions/scene_scripts/movement/waypoint_controller.h"
#include "support/world_test.h"

namespace resonel {
namespace {

class MovementScripts : public WorldTest {
 protected:
  // Each letter of `names` is a waypoint at the matching place.
  std::map<char, Waypoint*> Net(std::string_view names, std::vector<Vec2> places, float reach) {
    std::map<char, Waypoint*> net;
    Make({}, [&](Object& root) {
      for (size_t i = 0; i < names.size(); ++i) {
        Object& object = root.AddChild({names[i]});
        object.SetPosition({places[i], 0});
        object.layer = 8;
        net[names[i]] = &object.Add<Waypoint>();
        net[names[i]]->distance = reach;
        object.Add<physics::Collider2D>();
      }
    });
    return net;
  }

  static std::string PathTo(const Waypoint* waypoint) {
    std::string path;
    for (const Ref<Object>& step : waypoint->getPlayerLocation()) path += step->name;
    return path;
  }

  // Two bones of length 1 along x, below a root that does not turn.
  SimpleCCD& Arm(Vec3 target, float x_scale = 1) {
    Object& body = NewObject();
    body.SetScale({x_scale, 1, 1});
    auto& arm = body.AddChild("Shoulder").Add<SimpleCCD>();
    Object& elbow = arm.object().AddChild("Elbow");
    arm.endTransform = elbow.AddChild("Hand");
    elbow.SetPosition({1, 0, 0});
    // Positions are relative to the parent, so the hand starts 2 units from the shoulder, which is
    // the farthest the chain can reach.
    arm.endTransform->SetPosition({1, 0, 0});
    arm.target = At(target);
    return arm;
  }
};

TEST_F(MovementScripts, DragObjectFollowsOnlyAFingerThatPressedItAndStaysOnTheScreen) {
  Make({0, 0, -10}, [](Object& it) {
    it.Add<render::Camera>().SetOrthographic(true);
    it.Add<CameraFit>().FixCameraSizeToScreenSize = false;
  });
  const auto draggable = [&](float z) -> Object& {
    return Make({1, 0, z}, [](Object& it) {
      it.Add<physics::Collider2D>().size = {1, 2};
      it.Add<DragObject>();
    });
  };
  const Object &behind = draggable(3), &object = draggable(2);
  Frames(1);
  const auto drag = [&](Vec2 from, Vec2 way) {
    for (const auto phase : {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up}) {
      Touch(phase, phase == PointerPhase::Down ? from : from + way);
      Frames(1);
    }
    return object.position();
  };
  // The box covers x from 110 to 130 and y from 80 to 120 in pixels, so a press at (135, 100)
  // misses it and the move that follows must be ignored.
  EXPECT_THAT(drag({135, 100}, {10, 10}), IsAt(1, 0, 2));
  EXPECT_THAT(drag({125, 115}, {10, -20}), IsAt(2, -2, 2));
  EXPECT_THAT(drag({10, 10}, {10, 10}), IsAt(2, -2, 2));
  EXPECT_THAT(drag({140, 60}, {99, -99}), IsAt(4.5, -4.2525, 2));
  EXPECT_THAT(behind.position(), IsAt(1, 0, 3));
}

TEST_F(MovementScripts, ScrollWrapsByTilesAndTakesItsFactorFromTheBus) {
  auto& background = At({10, 1, 0}).Add<scroll>();
  background.scrollSpeed = 2;
  background.tileSizeZ = 3;
  Wait(1);
  const struct {
    std::any factor;
    float x;
  } seconds[] = {{{}, 11}, {-0.25f, 11.5}, {0.f, 10}};
  // The offset comes from the whole time since the start, not from step to step: at 3 s it is 3 *
  // 2 * -0.25 = -1.5, which wraps into the tile of 3 as 1.5 and gives 11.5.
  for (const auto& [factor, x] : seconds) {
    NotificationCenter::DefaultCenter().PostNotification(nullptr, "ChangeScrollSpeed", factor);
    Wait(1);
    EXPECT_THAT(background.object().position(), IsAt(x, 1));
  }
}

TEST_F(MovementScripts, AStretchedSpriteBecomesAColumnOfWholeOnes) {
  // Heights are rounded to a whole number of tiles, halves to the even one, with at least 1. The
  // tiles keep their own width of 1 unit and hang down from the top tile at y = 2.
  for (const auto& [height, tiles] : {std::pair{2.5f, 2}, {3.5f, 4}, {0.2f, 1}}) {
    Object& wall = Make({1, 2, 0}, [&, height = height](Object& it) {
      it.SetScale({2, height, 1});
      it.Add<render::SpriteRenderer>(Square(kPureRed));
      it.Add<RepeatSpriteBoundary>();
    });
    EXPECT_EQ(BoundsOf(Picture(), [](Color it) { return it.r > 0.5f; }),
              (Rect{110, 150.f - 20 * tiles, 20, 20.f * tiles}));
    wall.SetActive(false);
  }
}

TEST_F(MovementScripts, TextureAnchorFollowsTheScreen) {
  using enum GlobalEnums::ePoint;
  auto& anchor = NewObject().Add<TextureAnchor>();
  engine.display().size = {400, 800};
  const std::pair<GlobalEnums::ePoint, Vec2> cases[] = {
      {TopRight, {400, 0}},      {TopLeft, {0, 0}},    {BottomLeft, {0, 800}},
      {BottomRight, {400, 800}}, {Center, {200, 400}}, {GlobalEnums::ePoint{9}, {200, 400}}};
  // The value 9 names no point and falls back to the centre.
  for (const auto& [point, offset] : cases) {
    anchor.anchorPoint = point;
    Frames(1);
    EXPECT_EQ(anchor.offset, offset);
  }
}

TEST_F(MovementScripts, WaypointsLearnTheShortestWayFromThePlayer) {
  // A ring of five, and one far off that has to widen its search.
  auto net = Net("abcdez", {{0, 0}, {2, 0}, {2.6, 1.9}, {1, 3.1}, {-0.6, 1.9}, {30, 0}}, 2.2f);
  EXPECT_EQ(PathTo(net['c']), "c");
  net['a']->initPlayerLocation();
  // A path runs from the player's waypoint to the step before the asked one, so d, reached over e,
  // reads "ae". The widened search belongs to z alone: nothing in the ring reaches back to it, so
  // it still knows just itself.
  for (const auto& [name, path] :
       {std::pair{'a', "a"}, {'b', "a"}, {'c', "ab"}, {'d', "ae"}, {'e', "a"}, {'z', "z"}}) {
    EXPECT_EQ(PathTo(net[name]), path) << name;
  }
  net['z']->initPlayerLocation();
  EXPECT_EQ(PathTo(net['d']), "zc");
  EXPECT_EQ(PathTo(net['a']), "zb");
}

TEST_F(MovementScripts, AWaypointWithNoColliderInReachGivesUp) {
  auto& lost = NewObject().Add<Waypoint>();
  EXPECT_EQ(lost.distance, 101);
  lost.initPlayerLocation();
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Waypoint/No neighbors!"));
}

TEST_F(MovementScripts, TheControllerFindsTheNearestWaypointOrGivesUp) {
  auto& controller = NewObject().Add<WaypointController>();
  EXPECT_EQ(controller.GetRandomWaypoint(), nullptr);
  // The search takes in layers 8, 10 and 11 but not 9, and it has a limit: a box 515 away is
  // beyond it, one 505 away within.
  Cube({1, 0, 0}, /*layer=*/9);
  EXPECT_EQ(controller.FindClosestWaypoint({}), nullptr);
  Cube({0, 0, 515}, 8);
  EXPECT_EQ(controller.FindClosestWaypoint({}), nullptr);
  const Object* far = &Cube({0, 505, 0}, 10);
  EXPECT_EQ(controller.FindClosestWaypoint({}), far);
  Cube({-8, 0, 0}, 8);
  const Object* nearest = &Cube({0, 4, 0}, 11);
  Cube({7, 0, 0}, 8);
  EXPECT_EQ(controller.FindClosestWaypoint({}), nearest);
}

TEST_F(MovementScripts, TheControllerDrawsEveryWaypoint) {
  for (int i = 0; i < 3; ++i) NewObject().tag = "waypoint";
  auto& controller = NewObject().Add<WaypointController>();
  std::set<Object*> drawn;
  // With equal odds, 50 draws miss one of three waypoints about five times in a billion.
  for (int i = 0; i < 50; ++i) drawn.insert(controller.GetRandomWaypoint());
  EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(engine.scenes().FindTagged("waypoint")));
  EXPECT_TRUE(controller.waypointRunning);
}

TEST_F(MovementScripts, AChainReachesItsTargetMirroredOrNot) {
  for (const float x_scale : {1, -1}) {
    SimpleCCD& arm = Arm({0.5, 1.2, 0}, x_scale);
    arm.target->SetRotation(glm::angleAxis(1.f, Vec3(0, 0, 1)));
    Frames(5);
    EXPECT_THAT(arm.endTransform->WorldPosition(), IsAt(0.5, 1.2));
    EXPECT_NEAR(glm::roll(arm.endTransform->WorldRotation()), 1, 1e-3);
    EXPECT_EQ(arm.object().parent()->rotation(), kNoRotation);
  }
}

TEST_F(MovementScripts, AChainKeepsToItsFirstLimitsAndItsDamping) {
  SimpleCCD& arm = Arm({0, 2, 0});
  Object& elbow = arm.object().Child(0);
  // The first entry for an object counts: were it the one up to 999, the arm would go on to 90
  // degrees instead of stopping at 60.
  arm.angleLimits = {{elbow, -50, -10}, {arm.object(), 0, 60}, {arm.object(), 0, 999}};
  arm.iterations = 1;
  arm.damping = 0.5f;
  Frames(1);
  // Damping of 0.5 allows half of the 90 degrees in the first frame, which puts the hand at 45;
  // later frames run into the limit of 60.
  EXPECT_THAT(arm.endTransform->WorldPosition(), IsAt(std::sqrt(2.f), std::sqrt(2.f)));
  Frames(10);
  EXPECT_THAT(arm.endTransform->WorldPosition(), IsAt(1, std::sqrt(3.f)));
}

}  // namespace
}  // namespace resonel
