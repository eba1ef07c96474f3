#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace resonel {

// One message on the bus.
struct Notification {
  Notification(Component* aSender, std::string aName, std::any aData = {})
      : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}

  Ref<Component> sender;
  std::string name;
  std::any data;
};

// A component that handles messages derives from this too, and names its handlers when it is constructed.
class NotificationHandlers {
 public:
  // Does nothing when there is no handler of the message's name.
  void Receive(const Notification& notification) const;

 protected:
  ~NotificationHandlers() = default;
  void Handle(std::string name, std::function<void(const Notification&)> handler);

 private:
  std::map<std::string, std::function<void(const Notification&)>> handlers_;
};

// A bus of named messages for scene scripts that do not know each other. A message goes to the object of each
// observer, and there to every component with a handler of that name.
class NotificationCenter final : public Component {
 public:
  // Made at first use, and kept across scenes.
  static NotificationCenter& DefaultCenter();

  // Registration is never filtered by sender.
  void AddObserver(Component& observer, const std::string& name, Component* sender = nullptr);
  void RemoveObserver(Component& observer, const std::string& name);

  void PostNotification(Component* aSender, std::string aName, std::any aData = {});
  void PostNotification(const Notification& aNotification);

 private:
  static inline Ref<NotificationCenter> defaultCenter;

  std::map<std::string, std::vector<Ref<Component>>> notifications;
};

}  // namespace resonel
