/*
 * Holds two trees, one for the active scene and one for objects that survive a scene change, and
 * takes their components from first frame to destruction. Loading only notes a request, which the
 * engine's next frames pick up once it is allowed. Components wait in a starting list, then move
 * into one list per step, which RunStep walks. Destruction is queued as well and carried out by
 * DestroyDoomed, so that hooks can doom objects while lists of them are being walked.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel {

// Both roots have no parent, which makes them active from the start and keeps them out of the
// lists that Collect fills.
Scenes::Scenes() : kept_(new Object("", nullptr)), scene_(new Object("", nullptr)) {}

Scenes::~Scenes() = default;

void Scenes::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, bool activation_allowed) {
  // Checked now, so that the lookup at activation finds its builder.
  if (!builders_.contains(name)) throw std::invalid_argument(fmt::format("There is no scene [{}].", name));
  pending_ = std::make_shared<SceneLoad>(SceneLoad{name, activation_allowed});
  return pending_;
}

Object& Scenes::Create(std::string name) { return scene_->AddChild(std::move(name)); }

Object& Scenes::Instantiate(const Template& recipe, Object* parent, const Builder& prepare) {
  if (!recipe) throw std::invalid_argument(fmt::format("The template [{}] is not set.", recipe.name));
  Object& object = (parent ? *parent : *scene_).AddChild(recipe.name);
  // The object has no components yet, so putting it to sleep runs no hooks. If its parent is
  // inactive, it stays asleep after the build too.
  BuildAsleep(object, [&](Object&) {
    recipe.build(object);
    if (prepare) prepare(object);
  });
  return object;
}

std::vector<Object*> Scenes::AllObjects(Inactive inactive) const {
  std::vector<Object*> objects;
  scene_->Collect(inactive, objects);
  kept_->Collect(inactive, objects);
  return objects;
}

Object* Scenes::FindNamed(std::string_view name) const {
  const std::vector<Object*> objects = AllObjects();
  const auto match = std::ranges::find(objects, name, &Object::name);
  return match == objects.end() ? nullptr : *match;
}

std::vector<Object*> Scenes::FindTagged(std::string_view tag) const {
  std::vector<Object*> objects = AllObjects();
  // Untagged objects have an empty tag, so without the first test a search for an empty tag would
  // return all of them.
  std::erase_if(objects, [&](const Object* object) { return tag.empty() || object->tag != tag; });
  return objects;
}

void Scenes::StructureChanged() {
  ++structure_version_;
  Engine::Current().RequestRedraw();
}

void Scenes::BuildAsleep(Object& object, const Builder& build) {
  object.under_construction_ = true;
  object.UpdateActivity();
  LogFailure([&] { build(object); });
  object.under_construction_ = false;
  StructureChanged();
  // Inside another build this wakes nothing, as the parent is still asleep; the outer build then
  // wakes both together.
  object.UpdateActivity();
}

void Scenes::ActivatePendingScene() {
  if (!pending_ || !pending_->activation_allowed) return;
  // The request is cleared before any hook or builder runs, so a Load made by one of them is kept
  // for a later frame.
  const std::string name = std::exchange(pending_, nullptr)->name;
  DestroyChildrenOf(*scene_);
  active_name_ = name;
  BuildAsleep(*scene_, builders_.at(name));
  LogFailure([&] { loaded.Raise(name); });
}

void Scenes::RunFirstFrames() {
  // By index: a first frame may wake further components, and they start in this pass too.
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component* component = starting_[i].get();
    // Entries that fail these tests are dropped with the list. The started_ test also keeps a
    // component listed twice from starting twice.
    if (!component || !component->live_ || component->started_) continue;
    if (component->doomed_ || component->object().Doomed()) continue;
    component->started_ = true;
    // It joins the lists of all steps at first, and RunStep removes it from those it does not
    // take.
    for (auto& steppers : steppers_) steppers.emplace_back(component);
    LogFailure([&] { component->OnFirstFrame(); });
  }
  starting_.clear();
}

void Scenes::RunStep(Step step, void (Component::*hook)()) {
  std::vector<Ref<Component>>& steppers = steppers_[static_cast<size_t>(step)];
  bool stale = false;
  for (const Ref<Component>& stepper : steppers) {
    Component* component = stepper.get();
    // A component that is not live is passed over but keeps its place, so it steps again in the
    // same order once it is live.
    if (component && component->live_) LogFailure([&] { (component->*hook)(); });
    stale |= !component || !component->Takes(step);
  }
  // Removal waits until the loop is done, since erasing inside it would invalidate the iteration.
  if (stale) std::erase_if(steppers, [&](const Ref<Component>& it) { return !it || !it->Takes(step); });
}

// The scene hears of a pause before the kept managers do, so what it stores is part of what they save.
void Scenes::NotifyPause(bool paused) {
  for (Component* component : FindAll<Component>()) {
    if (component->live_) LogFailure([&] { component->OnAppPause(paused); });
  }
}

void Scenes::NotifyQuit() {
  for (Component* component : FindAll<Component>()) {
    if (component->live_) LogFailure([&] { component->OnAppQuit(); });
  }
}

void Scenes::DestroyDoomed() {
  // Hooks that run during destruction may doom more, so this repeats until both lists stay empty.
  // Each list is swapped out before it is walked, and new entries go into a fresh one.
  while (!doomed_components_.empty() || !doomed_objects_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomed_components_, {})) {
      if (component) Remove(*component);
    }
    const std::vector<Ref<Object>> objects = std::exchange(doomed_objects_, {});
    Retire(objects);
    for (const Ref<Object>& object : objects) {
      // Dropping the result frees the object with all below it. A child doomed along with its
      // parent may be gone by now, hence the test.
      if (object) object->Detach();
    }
  }
}

void Scenes::DestroyChildrenOf(Object& root) {
  // A hook may add new objects under the root while the old ones go, so one pass is not enough.
  while (root.ChildCount() > 0) {
    for (Object* child : root.Children()) child->Destroy();
    DestroyDoomed();
  }
}

void Scenes::DestroyEverything() {
  // The scene goes first, so its components can still reach the kept objects in their last hooks.
  DestroyChildrenOf(*scene_);
  DestroyChildrenOf(*kept_);
}

void Scenes::Remove(Component& component) {
  // The component is still attached to its object while it retires, and is freed only when this
  // function returns.
  component.Retire();
  component.Expire();
  auto& siblings = component.object().components_;
  const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  const std::unique_ptr<Component> removed = std::move(*slot);
  siblings.erase(slot);
  StructureChanged();
}

// All are disabled before any is destroyed, and all hooks have run before anything is freed.
void Scenes::Retire(const std::vector<Ref<Object>>& objects) {
  std::vector<Component*> components;
  for (const Ref<Object>& object : objects) {
    if (!object) continue;
    // When an object and one of its descendants are both doomed, the lower components are listed
    // twice, so Disable and Retire must bear a second call.
    for (Component* component : object->GetAllBelow<Component>(Inactive::Include)) {
      components.push_back(component);
    }
  }
  for (Component* component : components) component->Disable();
  for (Component* component : components) component->Retire();
}

}  // namespace resonel
