/*
 * Keeps a tree of objects in which each parent owns its children. The local position, rotation and
 * scale are what is stored; the world matrix and world rotation are caches, which a setter marks
 * stale down the subtree and the next read rebuilds from the ancestors. World setters convert into
 * the parent's space and then go through the local ones. New components and activations are handed
 * to the scene, which runs the hooks.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"

namespace ondrevo {
namespace {

Vec3 WorldScale(const Object& object) {
  const Mat4& m = object.WorldMatrix();
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

bool Unrotated(const Object* object) { return !object || object->Rotation() == Quat(1, 0, 0, 0); }

}  // namespace

// On an inactive object the action is dropped, not postponed. Activity is tested only here: once
// started, the action still runs when due if the object has been switched off since, as long as
// the component exists.
void Component::After(float seconds, std::function<void()> action) {
  if (_object->ActiveInHierarchy()) Scheduler::Get().Start(*this, seconds, std::move(action));
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Vec3 localEuler) {
  Object& child = *_children.emplace_back(std::make_unique<Object>(std::move(childName), this));
  child.layer = layer;
  child._activeInHierarchy = _activeInHierarchy;
  return child.SetLocalPosition(localPosition).SetLocalEuler(localEuler);
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    // For "A/B" this compares with "A" and searches the child for "B"; without a slash the whole
    // path is compared. Among siblings of the same name, the next is tried when the first has no
    // match below it.
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// Needs a parent. The caller receives ownership, so dropping the result destroys the object and
// its subtree. `_parent` still names the old parent afterwards.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::SetParent(Object* parent) {
  if (!parent) parent = &Scene::Get().Root();
  if (parent == _parent) return;
  // The world pose must be read before the move, while the old parent still defines it.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  // Keeps the size per axis: from a parent of world scale 2 to one of scale 4, the local scale is
  // multiplied by 0.5. The lower bound prevents a division by zero under a flattened parent.
  const Vec3 rescale = WorldScale(*_parent) / glm::max(WorldScale(*parent), 1e-6F);
  parent->_children.push_back(Detach());
  _parent = parent;
  MarkStale();
  SetPosition(position).SetRotation(rotation).SetLocalScale(_scale * rescale);
  // Leaves the object's own flag as it was, but works out its activity under the new parent and
  // tells the scene if the move switched it on.
  SetActive(_activeSelf);
}

void Object::Destroy() { Scene::Get().DestroyLater(*this); }

void Object::SetActive(bool active) {
  _activeSelf = active;
  const bool wasActive = _activeInHierarchy;
  RefreshActivity();
  if (_activeInHierarchy && !wasActive) Scene::Get().Activated(*this);
}

void Object::RefreshActivity() {
  const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
  // Children depend on this object only through `_activeInHierarchy`, so if that stays the same
  // the whole subtree does too.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& child : _children) child->RefreshActivity();
}

Vec3 Object::LocalEuler() const {
  if (_eulerStale) _euler = ToEuler(_rotation);
  _eulerStale = false;
  return _euler;
}

Object& Object::SetLocalPosition(Vec3 position) {
  _position = position;
  MarkStale();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  _rotation = glm::normalize(rotation);
  _eulerStale = true;
  MarkStale();
  return *this;
}

Object& Object::SetLocalEuler(Vec3 degrees) {
  _euler = {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
  _eulerStale = false;
  _rotation = FromEuler(_euler);
  MarkStale();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  _scale = scale;
  MarkStale();
  return *this;
}

Quat Object::Rotation() const {
  if (_stale) RefreshWorldPose();
  return _worldRotation;
}

Vec3 Object::Euler() const { return Unrotated(_parent) ? LocalEuler() : ToEuler(Rotation()); }

Object& Object::SetPosition(Vec3 position) { return SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Object& Object::SetEuler(Vec3 degrees) {
  return Unrotated(_parent) ? SetLocalEuler(degrees) : SetRotation(FromEuler(degrees));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const { return glm::inverse(WorldMatrix()) * Vec4(worldPoint, 1); }

void Object::MarkStale() {
  if (_stale) return;  // Then so is everything below.
  _stale = true;
  for (const auto& child : _children) child->MarkStale();
}

void Object::RefreshWorldPose() const {
  _world = Compose(_position, _rotation, _scale);
  _worldRotation = _rotation;
  if (_parent) {
    // `WorldMatrix` refreshes the parent first, which is why its `_worldRotation` can be read
    // directly on the next line. It also means that an object is never fresh below a stale one,
    // the rule on which the early return in `MarkStale` rests.
    _world = _parent->WorldMatrix() * _world;
    _worldRotation = _parent->_worldRotation * _rotation;
  }
  _stale = false;
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
  component->_object = this;
  Component& adopted = *_components.emplace_back(std::move(component));
  Scene::Get().Register(adopted);
  return adopted;
}

void Object::VisitComponents(const std::function<void(Component&)>& visit) {
  // By index, because a visitor may add components or children.
  for (size_t i = 0; i < _components.size(); ++i) visit(*_components[i]);
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->VisitComponents(visit);
}

}  // namespace ondrevo
