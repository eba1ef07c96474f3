#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace resonel {

// Whether a search also looks at objects that are not active in their hierarchy.
enum class Inactive { Skip, Include };

// A named node of a scene, with a transform, components and children. It owns both.
class Object final : public Trackable {
 public:
  ~Object();

  std::string name;
  std::string tag;
  int layer = 0;

  // ---- Hierarchy

  Object& AddChild(std::string child_name);
  Object* parent() const;  // null at the top of a scene

  size_t ChildCount() const { return children_.size(); }
  Object& Child(size_t index) const { return *children_.at(index); }
  std::vector<Object*> Children() const;
  void MoveToSiblingIndex(size_t index);  // clamped
  void MoveToLastSibling() { MoveToSiblingIndex(SIZE_MAX); }
  // This object and all below it, parents first and children in order.
  std::vector<Object*> Subtree(Inactive inactive = Inactive::Skip);
  // The first of the subtree with this name, active or not.
  Object* Find(std::string_view wanted_name);

  // ---- Life

  bool active() const { return active_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // Moves the object out of its scene, so that it outlives every scene load.
  void KeepAcrossScenes();
  // The object and all below it go at the end of the frame.
  void Destroy();
  void DestroyAfter(float seconds);
  bool Doomed() const;

  // ---- Components. T may also be a base class or an interface.

  template <std::derived_from<Component> T, typename... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
  }

  // On this object or the nearest one above it.
  template <typename T>
  T* GetAbove() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetAbove<T>();
  }

  // The first, or all, in the subtree.
  template <typename T>
  T* GetBelow(Inactive inactive = Inactive::Skip) {
    for (const Object* object : Subtree(inactive)) {
      if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetAllBelow(Inactive inactive = Inactive::Skip) {
    std::vector<T*> matches;
    for (const Object* object : Subtree(inactive)) {
      for (T* match : object->GetAll<T>()) matches.push_back(match);
    }
    return matches;
  }

  // ---- Transform, relative to the parent unless it says World

  Vec3 position() const { return position_; }
  Quat rotation() const { return rotation_; }
  Vec3 scale() const { return scale_; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetScale(Vec3 scale);

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const { return WorldMatrix()[3]; }
  Quat WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }
  void SetWorldPosition(Vec3 position);
  void SetWorldRotation(Quat rotation);

 private:
  friend class Component;
  friend class Scenes;

  Object(std::string object_name, Object* parent);

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void UpdateActivity();
  void PropagateActivity(std::vector<Ref<Component>>& affected);
  void Collect(Inactive inactive, std::vector<Object*>& objects);

  Object* parent_;  // null only for the root that holds a scene's top objects
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  bool active_ = true;
  bool under_construction_ = false;  // keeps a scene or template asleep until all its fields are set
  bool active_in_hierarchy_;
  bool doomed_ = false;
};

// The recipe of an object that can be made many times over (Scenes::Instantiate).
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return build != nullptr; }
};

}  // namespace resonel
