#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/object.h"

namespace resonel {

// A scene on its way in. It replaces the active one early in the first frame that finds it allowed.
struct SceneLoad {
  std::string name;
  bool activation_allowed = true;
};

// The active scene, the objects kept across scenes, and the life cycle of their components.
class Scenes {
 public:
  // Fills an empty scene through `root.AddChild`. No hook runs before it has returned.
  using Builder = std::function<void(Object& root)>;

  Scenes();
  ~Scenes();

  void Register(std::string name, Builder builder);
  // Replaces a load that is still waiting. Throws std::invalid_argument for an unknown name.
  std::shared_ptr<SceneLoad> Load(const std::string& name, bool activation_allowed = true);
  // Empty before the first load; objects can be made in that nameless scene too.
  const std::string& active_name() const { return active_name_; }
  // After the new scene's components were created and enabled, before their first frame.
  Event<const std::string&> loaded;

  // A new object at the top of the active scene.
  Object& Create(std::string name);
  // Builds the template, lets `prepare` place or adjust the copy, and only then wakes its components.
  Object& Instantiate(const Template& recipe, Object* parent = nullptr, const Builder& prepare = nullptr);

  // The active scene's objects, then the kept ones; parents first.
  std::vector<Object*> AllObjects(Inactive inactive = Inactive::Skip) const;
  Object* FindNamed(std::string_view name) const;
  std::vector<Object*> FindTagged(std::string_view tag) const;

  template <typename T>
  std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> matches = scene_->GetAllBelow<T>(inactive);
    for (T* match : kept_->GetAllBelow<T>(inactive)) matches.push_back(match);
    return matches;
  }

  template <typename T>
  T* Find(Inactive inactive = Inactive::Skip) const {
    T* match = scene_->GetBelow<T>(inactive);
    return match ? match : kept_->GetBelow<T>(inactive);
  }

  // Grows whenever an object or a component is added, removed, reordered, or switched on or off.
  uint64_t structure_version() const { return structure_version_; }

 private:
  friend class Component;
  friend class Engine;
  friend class Object;

  using Step = Component::Step;

  void StructureChanged();
  void BuildAsleep(Object& object, const Builder& build);
  void ActivatePendingScene();
  void RunFirstFrames();
  void RunPhysicsSteps() { RunStep(Step::Physics, &Component::OnPhysicsStep); }
  void RunFrames() { RunStep(Step::Frame, &Component::OnFrame); }
  void RunLateFrames() { RunStep(Step::LateFrame, &Component::OnLateFrame); }
  void RunGuiPass() { RunStep(Step::Gui, &Component::OnGui); }
  void RunStep(Step step, void (Component::*hook)());
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyDoomed();
  void DestroyChildrenOf(Object& root);
  void DestroyEverything();
  void Remove(Component& component);
  static void Retire(const std::vector<Ref<Object>>& objects);

  std::map<std::string, Builder> builders_;
  std::shared_ptr<SceneLoad> pending_;
  std::string active_name_;
  std::unique_ptr<Object> kept_;
  std::unique_ptr<Object> scene_;
  std::vector<Ref<Component>> starting_;
  std::array<std::vector<Ref<Component>>, static_cast<size_t>(Step::Count)> steppers_;
  std::vector<Ref<Object>> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
  uint64_t structure_version_ = 0;
};

}  // namespace resonel
