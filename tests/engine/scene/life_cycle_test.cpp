/*
 * Records in a journal which hooks the engine calls, and compares the entries with the exact order
 * expected. Components write their object's name and the hook, and a test empties the journal
 * before each step it wants to see alone. The cases cover attaching, switching, scene changes,
 * quitting and destruction, and the order of work within one frame. The later tests check time,
 * transforms, keys and random numbers, which follow the same frames or start anew with each
 * engine.
 */
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

// Writes the hooks of its life, but not its frames, into a journal.
struct Witness : Component {
  explicit Witness(Journal& journal) : journal(journal) {}

  // The name is read when the hook runs, so an entry also shows whether the object had its final
  // name by then.
  void Note(const char* hook) { journal.push_back(object().name + " " + hook); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Journal& journal;
};

// Has a hand in every step of the frame, and keeps it there.
struct Busybody : Witness {
  using Witness::Witness;

  // Starts the three kinds of work that go on by themselves. It replaces the hook of its base, so
  // "first" is not written.
  void OnFirstFrame() override {
    Run(Loop());
    Work();
    Tween::Progress(*this, 100, [this](float) { Note("tween"); });
  }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnGui() override { Note("gui"); }

  // Writes twice in each frame, once when the routines continue and once at the very end.
  Routine Loop() {
    for (;;) {
      co_await NextFrame{};
      Note("routine");
      co_await EndOfFrame{};
      Note("end");
    }
  }
  Task<> Work() {
    for (;;) {
      // One millisecond is shorter than a frame of the test, so the task continues once in each
      // frame.
      const Task<> pause = Delay(1ms);
      co_await pause;
      Note("task");
    }
  }
};

class LifeCycle : public EngineTest {
 protected:
  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;
};

TEST_F(LifeCycle, FollowsAttachingSwitchingAndDestruction) {
  Object& parent = NewObject("parent");
  const Ref<Witness> witness = parent.AddChild("a").Add<Witness>(journal);
  EXPECT_THAT(Take(), ElementsAre("a create", "a enable"));
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("a first"));

  parent.SetActive(false);
  parent.AddChild("b").Add<Witness>(journal);
  // An object added below an inactive parent gets no hook at all, not even its creation. That is
  // made up for when the parent is switched on.
  EXPECT_THAT(Take(), ElementsAre("a disable"));
  parent.SetActive(true);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("b create", "a enable", "b enable", "b first"));

  parent.Destroy();
  // Destruction waits for the end of the frame, so the reference is still good here. Afterwards it
  // turns empty, and using it throws.
  EXPECT_TRUE(witness);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable", "a destroy", "b destroy"));
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->Note("late"), std::logic_error);
}

TEST_F(LifeCycle, AFrameRunsItsStepsInOrder) {
  NewObject("x").Add<Busybody>(journal);
  // The extra hundredth stays over for the next frame, so rounding cannot leave that one just
  // short of its single physics step.
  Frames(1, Time::kPhysicsStep * 1.01);
  Take();
  Frames(1, Time::kPhysicsStep);
  EXPECT_THAT(Take(), ElementsAre("x task", "x physics", "x frame", "x routine", "x tween", "x late", "x gui",
                                  "x end"));
}

TEST_F(LifeCycle, ALongFrameIsCappedAndTheBackgroundIsNoFrameAtAll) {
  // Ten seconds in one frame count as a third of a second, so a stall does not throw the game far
  // ahead.
  Frames(1, 10);
  EXPECT_FLOAT_EQ(Time::Step(), 1.f / 3);

  engine.SetPaused(true);
  Frames(1, 50);
  engine.SetPaused(false);
  Time::SetScale(0.5f);
  Frames(1, 0.1);
  EXPECT_FLOAT_EQ(Time::Step(), 0.05f);
  EXPECT_FLOAT_EQ(Time::UnscaledStep(), 0.1f);
  EXPECT_NEAR(Time::Scaled(), 1.0 / 3 + 0.05, 1e-6);
  // Real time counts everything: 10 + 50 in the background + 0.1. Scaled time has only the capped
  // third and half of the 0.1.
  EXPECT_NEAR(Time::Real(), 60.1, 1e-6);
}

TEST_F(LifeCycle, AHeldBackSceneWaitsAndThenWakesWithAllItsFieldsSet) {
  NewObject("old").Add<Witness>(journal);
  Object& kept = NewObject("kept");
  kept.Add<Witness>(journal);
  kept.KeepAcrossScenes();
  // The name is set after the component is added. That "new create" is written later shows that
  // the hooks wait until the whole scene is built.
  engine.scenes().Register(
      "Next", [&](Object& root) { root.AddChild("unnamed").Add<Witness>(journal).object().name = "new"; });

  const auto load = engine.scenes().Load("Next", /*activation_allowed=*/false);
  // The scene may be ready long before, but the old one stays until activation is allowed.
  Frames(5);
  Take();
  EXPECT_EQ(engine.scenes().active_name(), "");

  load->activation_allowed = true;
  Frames(1);
  EXPECT_EQ(engine.scenes().active_name(), "Next");
  EXPECT_THAT(Take(), ElementsAre("old disable", "old destroy", "new create", "new enable", "new first"));

  engine.Quit();
  Frames(1);
  EXPECT_FALSE(engine.running());
  // Each stage reaches all objects before the next begins, except that the scene is taken down
  // completely before the kept object.
  EXPECT_THAT(Take(), ElementsAre("new pause", "kept pause", "new quit", "kept quit", "new disable",
                                  "new destroy", "kept disable", "kept destroy"));
}

TEST_F(LifeCycle, NothingOfADestroyedSceneRunsAgain) {
  Event<> event;
  const TaskSource<> slow;
  auto& busy = NewObject("x").Add<Busybody>(journal);
  // The component is passed as the owner. The callback holds a bare reference to it, so it must
  // not run once the owner is gone.
  event.Add(busy, [&busy] { busy.Note("listener"); });
  const Task<> continuation = slow.task().Then(busy, [&busy](const Task<>&) { busy.Note("continuation"); });
  Frames(3);

  engine.scenes().Register("Empty", [](Object&) {});
  engine.scenes().Load("Empty");
  Frames(1);
  // Throws away what the old scene wrote up to its end; anything after this comes from work that
  // outlived it.
  Take();
  event.Raise();
  slow.Complete();
  Frames(3);

  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_TRUE(continuation.Cancelled());
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(LifeCycle, ASecondManagerLeavesWithoutEverStarting) {
  // Static because the local class below cannot use an ordinary local variable of the test.
  static Ref<Witness> instance;
  struct Manager : Witness {
    using Witness::Witness;
    void OnCreate() override { ClaimInstance<Witness>(instance, *this); }
  };
  NewObject("first").Add<Manager>(journal);
  NewObject("second").Add<Manager>(journal);
  Frames(1);
  // The override writes no "create". The second one is destroyed without having been enabled, so
  // it gets no "disable" either.
  EXPECT_THAT(Take(), ElementsAre("first enable", "first first", "second destroy"));
  EXPECT_EQ(instance->object().name, "first");
}

TEST_F(LifeCycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void OnFirstFrame() override { throw std::runtime_error("broken"); }
  };
  NewObject().Add<Thrower>();
  // Added after the component that throws, so its entry proves that the rest of the frame still
  // ran.
  NewObject("x").Add<Witness>(journal);
  Frames(1);
  EXPECT_THAT(log.errors, ElementsAre("broken"));
  EXPECT_EQ(journal.back(), "x first");
}

TEST_F(LifeCycle, WorldTransformsComposeAndInvert) {
  Object& parent = NewObject();
  parent.SetPosition({1, 0, 0});
  parent.SetRotation(glm::angleAxis(glm::radians(90.f), Vec3(0, 0, 1)));
  parent.SetScale(Vec3(2));
  Object& child = parent.AddChild("child");
  child.SetPosition({1, 0, 0});
  // The child's (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (1, 2, 0).
  EXPECT_LT(glm::distance(child.WorldPosition(), Vec3(1, 2, 0)), 1e-5);

  child.SetWorldPosition({5, 0, 0});
  // The way back: (5, 0, 0) less the parent's place is (4, 0, 0), turned back (0, -4, 0), and
  // halved (0, -2, 0).
  EXPECT_LT(glm::distance(child.position(), Vec3(0, -2, 0)), 1e-5);
}

TEST_F(LifeCycle, AConsumedKeyStaysHiddenUntilItsNextPress) {
  Input& input = engine.input();
  // The consumed round comes first, so the second one shows that a new press lifts the mark.
  for (const bool consumed : {true, false}) {
    input.Push(KeyInput{Key::Back, /*down=*/true});
    Frames(1);
    if (consumed) input.Consume(Key::Back);
    input.Push(KeyInput{Key::Back, /*down=*/false});
    Frames(1);
    EXPECT_EQ(input.Released(Key::Back), !consumed);
  }
}

TEST(Runs, StartAfreshAndRepeatForTheSameSeed) {
  static PerRun<int> counter;
  const auto run = [](uint64_t seed) {
    const ManualTime time(kTestStart);
    const Engine engine(time, seed);
    // The counter is static, yet it must begin at 0 again with every engine.
    EXPECT_EQ(++*counter, 1);
    std::vector<int> draws(200);
    // The upper bound is excluded: the values are -2 to 2. With 200 draws from five values, both
    // ends are all but certain to occur.
    for (int& draw : draws) draw = Random::Int(-2, 3);
    EXPECT_EQ(std::ranges::min(draws), -2);
    EXPECT_EQ(std::ranges::max(draws), 2);
    return draws;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace resonel
