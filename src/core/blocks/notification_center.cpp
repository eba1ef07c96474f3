/*
 * Delivers named messages to handlers on the observers' objects. AddObserver files a component
 * under a name; PostNotification looks up that name and offers the message to the
 * NotificationHandlers on each observer's object, where Receive picks the function stored for it.
 * A message therefore arrives only if the name is known on both sides.
 */
#include "core/blocks/notification_center.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel {

void NotificationHandlers::Receive(const Notification& notification) const {
  if (const auto handler = handlers_.find(notification.name); handler != handlers_.end()) {
    handler->second(notification);
  }
}

// A second handler for the same name replaces the first.
void NotificationHandlers::Handle(std::string name, std::function<void(const Notification&)> handler) {
  handlers_[std::move(name)] = std::move(handler);
}

NotificationCenter& NotificationCenter::DefaultCenter() {
  // Also true once an earlier center has been destroyed, so the next call makes a new one, without
  // the old registrations.
  if (!defaultCenter) {
    Object& object = Engine::Current().scenes().Create("Default Notification Center");
    defaultCenter = object.Add<NotificationCenter>();
    object.KeepAcrossScenes();
  }
  return *defaultCenter;
}

void NotificationCenter::AddObserver(Component& observer, const std::string& name, Component* /*sender*/) {
  if (name.empty()) return Log::Info("NotificationCenter/AddObserver - Null name specified!!!");
  std::vector<Ref<Component>>& observers = notifications[name];
  // Adding the same observer twice under one name leaves a single entry, so one RemoveObserver
  // undoes it.
  if (std::ranges::find(observers, &observer, &Ref<Component>::get) == observers.end()) {
    observers.emplace_back(observer);
  }
}

void NotificationCenter::RemoveObserver(Component& observer, const std::string& name) {
  const auto entry = notifications.find(name);
  if (entry == notifications.end()) return;
  std::erase(entry->second, &observer);
  // With the entry gone, a later post of this name ends at the "not found" message.
  if (entry->second.empty()) notifications.erase(entry);
}

void NotificationCenter::PostNotification(Component* aSender, std::string aName, std::any aData) {
  PostNotification(Notification(aSender, std::move(aName), std::move(aData)));
}

void NotificationCenter::PostNotification(const Notification& aNotification) {
  const std::string& name = aNotification.name;
  if (name.empty()) return Log::Info("NotificationCenter/PostNotification - Null name specified!!!");
  if (!notifications.contains(name)) {
    return Log::Info("NotificationCenter/PostNotification - Notify list not found!!!");
  }

  // A copy, since a handler may add or remove observers.
  for (const auto observers = notifications[name]; const Ref<Component>& observer : observers) {
    // An observer that an earlier handler removed still gets this message through the copy; one
    // that was destroyed is passed over.
    if (!observer) continue;
    for (const auto* handlers : observer->object().GetAll<NotificationHandlers>()) {
      handlers->Receive(aNotification);
    }
  }
  // Looked up afresh, because a handler may have removed the last observer and the entry with it.
  if (const auto entry = notifications.find(name); entry != notifications.end()) {
    std::erase_if(entry->second, [](const Ref<Component>& observer) { return !observer; });
  }
}

}  // namespace resonel
