/*
 * Posts notifications through the default center and checks who hears them, and in which order.
 * The listeners write into one list on the fixture, so a single comparison covers delivery, order
 * and duplicates. The captured log tells something separate: whether the posted name had an
 * observer list at all.
 */
#include "core/blocks/notification_center.h"

#include "support/engine_test.h"

namespace resonel {
namespace {

using testing::ElementsAre;

struct Listener : Component, NotificationHandlers {
  explicit Listener(std::function<void(const Notification&)> on_ping) { Handle("Ping", std::move(on_ping)); }
};

class MessageBus : public EngineTest {
 protected:
  static NotificationCenter& Bus() { return NotificationCenter::DefaultCenter(); }

  Listener& AddListener(Object& object, std::string label) {
    return object.Add<Listener>([this, label](const Notification&) { heard.push_back(label); });
  }

  std::vector<std::string> heard;
};

TEST_F(MessageBus, DeliversOnceToEveryHandlerOnTheObserversObject) {
  Object& object = NewObject();
  Listener& observer = AddListener(object, "observer");
  AddListener(object, "neighbour");
  object.Add<Listener>([&](const Notification& it) { heard.push_back(std::any_cast<std::string>(it.data)); });
  // Ping is registered twice for one observer, yet a post reaches it once. The neighbour and the
  // data listener were not registered; they hear the post because they sit on the observer's
  // object.
  for (const char* name : {"Ping", "Ping", "Unhandled"}) Bus().AddObserver(observer, name);

  Bus().PostNotification(nullptr, "Ping", std::string("data"));
  Bus().PostNotification(nullptr, "Unhandled");
  EXPECT_EQ(log.Count("Notify list not found"), 0);
  // Names are case-sensitive, so this one has no list and causes the single logged message.
  Bus().PostNotification(nullptr, "ping");

  EXPECT_THAT(heard, ElementsAre("observer", "neighbour", "data"));
  EXPECT_EQ(log.Count("Notify list not found"), 1);
}

TEST_F(MessageBus, ChangesDuringAPostTakeEffectWithTheNext) {
  Listener& removed = AddListener(NewObject(), "removed");
  Listener& added = AddListener(NewObject(), "added");
  Listener& meddler = NewObject().Add<Listener>([&](const Notification&) {
    Bus().RemoveObserver(removed, "Ping");
    Bus().AddObserver(added, "Ping");
  });
  // The meddler is registered first, so its changes fall before the turn of "removed" in the same
  // post, which still hears it.
  Bus().AddObserver(meddler, "Ping");
  Bus().AddObserver(removed, "Ping");

  Bus().PostNotification(nullptr, "Ping");
  Bus().PostNotification(nullptr, "Ping");
  EXPECT_THAT(heard, ElementsAre("removed", "added"));
}

TEST_F(MessageBus, ForgetsDestroyedObserversButKeepsTheirName) {
  Object& object = NewObject();
  Bus().AddObserver(AddListener(object, "gone"), "Ping");
  object.Destroy();
  Frames(1);

  Bus().PostNotification(nullptr, "Ping");
  Bus().PostNotification(nullptr, "Ping");
  EXPECT_THAT(heard, testing::IsEmpty());
  // The list stays under its name when its last observer is gone, so neither post complains.
  EXPECT_EQ(log.Count("Notify list not found"), 0);

  // The lists go with the center's object; the center that Bus() returns afterwards has none for
  // Ping.
  Bus().object().Destroy();
  Frames(1);
  Bus().PostNotification(nullptr, "Ping");
  EXPECT_EQ(log.Count("Notify list not found"), 1);
}

}  // namespace
}  // namespace resonel
