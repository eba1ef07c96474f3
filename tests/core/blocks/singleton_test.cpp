/*
 * Checks how long single components live across scene loads: one kind stays, one goes with its
 * scene unless it was made on demand, and one stays and drives out later ones. LoadScene registers
 * a scene, loads it and runs two frames; a Ref taken before the load then tells whether the
 * instance outlived it.
 */
#include "core/blocks/singleton.h"

#include "core/blocks/gui_state_manager.h"
#include "core/blocks/transform_extension_methods.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

class Lasting : public Singleton<Lasting> {};
class Passing : public SceneSingleton<Passing> {};
class Only : public PersistentSceneSingleton<Only> {};

class SingletonTest : public EngineTest {
 protected:
  void LoadScene(Scenes::Builder builder = [](Object&) {}) {
    // The frame number serves as the scene's name. The two frames run below move it on, so
    // consecutive loads get different names.
    const std::string name = std::to_string(Time::Frame());
    engine.scenes().Register(name, std::move(builder));
    engine.scenes().Load(name);
    Frames(2);
  }
};

TEST_F(SingletonTest, IsMadeOnceKeptAcrossScenesAndReplacedWhenDestroyed) {
  const Ref<Lasting> first = Lasting::Instance();
  LoadScene();
  ASSERT_TRUE(first);
  EXPECT_EQ(Lasting::Instance(), first.get());
  EXPECT_EQ(first->object().name, "(singleton) Lasting");
  // The message comes with the making of an instance, so a count of 1 after two requests shows
  // that the second found the first one.
  EXPECT_EQ(log.Count("::Lasting is needed in the scene"), 1);

  first->object().Destroy();
  Frames(1);
  EXPECT_NE(Lasting::Instance(), nullptr);
  EXPECT_EQ(log.Count("::Lasting is needed in the scene"), 2);

  engine.Shutdown();
  // After the shutdown a request gives null instead of making a new instance.
  EXPECT_EQ(Lasting::Instance(), nullptr);
}

TEST_F(SingletonTest, TakesTheFirstOfAScene) {
  LoadScene([](Object& root) {
    for (const char* name : {"First", "Second"}) root.AddChild(name).Add<Lasting>();
  });
  LoadScene();
  EXPECT_EQ(Lasting::Instance()->object().name, "First");
  EXPECT_EQ(engine.scenes().FindAll<Lasting>().size(), 1u);
}

TEST_F(SingletonTest, OfASceneGoesWithItUnlessItWasMadeOnDemand) {
  LoadScene([](Object& root) { root.AddChild("Placed").Add<Passing>(); });
  EXPECT_EQ(Passing::Instance()->object().name, "Placed");
  LoadScene();
  // This scene places none, so the request makes one. That one survives the next load, while
  // "Placed" went with its scene.
  const Ref<Passing> made = Passing::Instance();
  LoadScene();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->object().name, "");
}

TEST_F(SingletonTest, APersistentOneStaysEvenIfAskedForEarlyAndLaterOnesGo) {
  struct EarlyAsker : Component {
    void OnCreate() override { Only::Instance(); }
  };
  LoadScene([](Object& root) {
    // The asker is added ahead of "First", so that its request can come before the placed
    // component exists. The placed one must still win.
    root.AddChild("Asker").Add<EarlyAsker>();
    root.AddChild("First").Add<Only>();
  });
  LoadScene([](Object& root) { root.AddChild("Second").Add<Only>(); });
  EXPECT_EQ(Only::Instance()->object().name, "First");
  // The whole object of the later one is removed, not just its component.
  EXPECT_EQ(engine.scenes().FindNamed("Second"), nullptr);
}

TEST_F(SingletonTest, TheGuiStateIsMadeOnDemandAndTakesFurtherComponentsOnce) {
  using TransformExtensionMethods::GetOrAddComponent;
  // isActive() only looks; it does not make the manager as Instance() does.
  EXPECT_FALSE(GUIStateManager::isActive());
  const GUIStateManager& manager = *GUIStateManager::Instance();
  EXPECT_TRUE(GUIStateManager::isActive());
  EXPECT_EQ(manager.object().name, "_gamemanager");
  EXPECT_EQ(&GetOrAddComponent<Passing>(manager), &GetOrAddComponent<Passing>(manager));
}

}  // namespace
}  // namespace resonel
