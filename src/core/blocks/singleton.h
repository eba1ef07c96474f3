#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/engine.h"

// Bases for a component T that has one shared instance, found on an active object or else made on demand. A T
// that overrides OnCreate or OnDestroy calls its base's too.

namespace resonel {

namespace detail {
void NameCreatedSingleton(Object& object, const std::type_info& type);
void WarnOfSingletonAfterQuit(const std::type_info& type);

// Leaves a live instance as it is. A new one gets an object that is kept across scenes. True when it made
// one.
template <typename T>
bool FindOrCreate(Ref<T>& instance, std::string object_name = {}) {
  Scenes& scenes = Engine::Current().scenes();
  if (instance || (instance = scenes.Find<T>())) return false;
  Object& object = scenes.Create(std::move(object_name));
  object.KeepAcrossScenes();
  instance = object.Add<T>();
  return true;
}
}  // namespace detail

// The instance outlives every scene.
template <typename T>
class Singleton : public Component {
 public:
  // Null once the app is quitting, so that nothing is made anew while everything goes.
  static T* Instance() {
    if (*_applicationIsQuitting) {
      detail::WarnOfSingletonAfterQuit(typeid(T));
      return nullptr;
    }
    Init();
    return _instance.get();
  }

  static void Init() {
    if (detail::FindOrCreate(_instance)) detail::NameCreatedSingleton(_instance->object(), typeid(T));
  }

 protected:
  void OnCreate() override {
    Init();
    _instance->object().KeepAcrossScenes();
  }
  void OnAppQuit() override { *_applicationIsQuitting = true; }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

 private:
  static inline Ref<T> _instance;
  static inline PerRun<bool> _applicationIsQuitting;
};

// An instance found in a scene goes with that scene; one made on demand has no name and stays.
template <typename T>
class SceneSingleton : public Component {
 public:
  static T* Instance() {
    detail::FindOrCreate(instance);
    return instance.get();
  }

 protected:
  static inline Ref<T> instance;
};

// The first one outlives every scene, and any other removes its own object.
template <typename T>
class PersistentSceneSingleton : public SceneSingleton<T> {
 protected:
  void OnCreate() override { ClaimInstance(this->instance, static_cast<T&>(*this)); }
};

}  // namespace resonel
