/*
 * Keeps the tree of objects: who owns whom, which of them are active, and where they stand in
 * space. Each object stores its own active flag and a derived one that also depends on its
 * ancestors; changes to either the flag or the parent go through UpdateActivity, which brings the
 * derived flags up to date and then tells the components. Destroy only marks and queues an object,
 * and Scenes frees it later.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/tween/tween.h"

namespace resonel {
namespace {

Scenes& AllScenes() { return Engine::Current().scenes(); }

template <typename T>
void SetVisibly(const Object& object, T& property, const T& value) {
  // Setting the same value again costs no redraw, and neither does a change to an inactive object.
  if (property == value) return;
  property = value;
  if (object.ActiveInHierarchy()) Engine::Current().RequestRedraw();
}

auto FindChild(std::vector<std::unique_ptr<Object>>& children, const Object* child) {
  return std::ranges::find(children, child, &std::unique_ptr<Object>::get);
}

}  // namespace

Object::Object(std::string object_name, Object* parent)
    : name(std::move(object_name)),
      parent_(parent),
      active_in_hierarchy_(!parent || parent->active_in_hierarchy_) {}

Object::~Object() {
  Expire();
  for (const auto& component : components_) component->Expire();
  // Without this the components would go first, as members are destroyed in reverse order of
  // declaration. Children are freed while their parent's components still exist.
  children_.clear();
}

Object& Object::AddChild(std::string child_name) {
  AllScenes().StructureChanged();
  return *children_.emplace_back(new Object(std::move(child_name), this));
}

// The nameless root above a scene's top objects is hidden from callers, so a top object reports no
// parent.
Object* Object::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

void Object::MoveToSiblingIndex(size_t index) {
  Object& holder = *parent_;
  std::unique_ptr<Object> self = Detach();
  // The index counts the siblings without this object: moving A to 1 in A, B, C first leaves B, C
  // and then gives B, A, C.
  holder.children_.insert(holder.children_.begin() + std::min(index, holder.children_.size()),
                          std::move(self));
}

std::vector<Object*> Object::Subtree(Inactive inactive) {
  std::vector<Object*> objects;
  Collect(inactive, objects);
  return objects;
}

Object* Object::Find(std::string_view wanted_name) {
  if (name == wanted_name) return this;
  for (const auto& child : children_) {
    if (Object* match = child->Find(wanted_name)) return match;
  }
  return nullptr;
}

void Object::SetActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  AllScenes().StructureChanged();
  UpdateActivity();
}

void Object::KeepAcrossScenes() {
  Object& kept = *AllScenes().kept_;
  if (parent_ == &kept) return;
  // Detach still needs the old parent_, so the new one is set afterwards. The local transform
  // stays as it is, and the world position changes if the old parent was moved.
  kept.children_.push_back(Detach());
  parent_ = &kept;
  UpdateActivity();
}

void Object::Destroy() {
  // The flag lets an object into the queue once, however often it is destroyed.
  if (!std::exchange(doomed_, true)) AllScenes().doomed_objects_.emplace_back(this);
}

void Object::DestroyAfter(float seconds) {
  Tween::Call(*this, [this] { Destroy(); }).After(seconds);
}

bool Object::Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }

void Object::SetPosition(Vec3 position) { SetVisibly(*this, position_, position); }
void Object::SetRotation(Quat rotation) { SetVisibly(*this, rotation_, rotation); }
void Object::SetScale(Vec3 scale) { SetVisibly(*this, scale_, scale); }

Mat4 Object::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(rotation_);
  // Scaling the columns of the rotation applies scale first, then rotation, and the translation
  // last.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale_[axis];
  matrix[3] = Vec4(position_, 1);
  return matrix;
}

Mat4 Object::WorldMatrix() const { return parent() ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

void Object::SetWorldPosition(Vec3 position) {
  // The parent's matrix must be invertible, so no object above may have a scale of zero. Under a
  // parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
  SetPosition(parent() ? Vec3(glm::inverse(parent_->WorldMatrix()) * Vec4(position, 1)) : position);
}

void Object::SetWorldRotation(Quat rotation) {
  SetRotation(parent() ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

Component& Object::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  // The owner is set before Create, so the component can reach its object from there.
  component.object_ = this;
  AllScenes().StructureChanged();
  component.Create();
  component.UpdateLiveness();
  return component;
}

// The caller takes ownership and either inserts the object again or frees it by dropping the
// result. parent_ is left pointing at the old parent.
std::unique_ptr<Object> Object::Detach() {
  const auto slot = FindChild(parent_->children_, this);
  std::unique_ptr<Object> self = std::move(*slot);
  parent_->children_.erase(slot);
  AllScenes().StructureChanged();
  return self;
}

// The flags are settled for the whole subtree before any hook runs, since a hook may change the tree again.
void Object::UpdateActivity() {
  std::vector<Ref<Component>> affected;
  PropagateActivity(affected);
  // Two passes, so that all affected components have been through Create before the first of them
  // changes its liveness.
  for (const Ref<Component>& component : affected) component->Create();
  for (const Ref<Component>& component : affected) component->UpdateLiveness();
}

void Object::PropagateActivity(std::vector<Ref<Component>>& affected) {
  const bool now_active = active_ && !under_construction_ && (!parent_ || parent_->active_in_hierarchy_);
  // Objects below depend on this flag alone, so an unchanged one ends the walk. Switching an
  // object under an inactive parent affects nothing.
  if (std::exchange(active_in_hierarchy_, now_active) == now_active) return;
  for (const auto& component : components_) affected.emplace_back(*component);
  for (const auto& child : children_) child->PropagateActivity(affected);
}

void Object::Collect(Inactive inactive, std::vector<Object*>& objects) {
  // Nothing below an inactive object can be active in the hierarchy, so the whole branch is
  // skipped.
  if (inactive == Inactive::Skip && !active_in_hierarchy_) return;
  if (parent_) objects.push_back(this);
  for (const auto& child : children_) child->Collect(inactive, objects);
}

}  // namespace resonel
