#pragma once

#include <memory>
#include <source_location>
#include <string>
#include <typeinfo>
#include <vector>

namespace ondrevo {

/// Something that a `Ref` can watch.
class Referent {
 public:
  Referent() = default;
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

  std::weak_ptr<void> Life() const {
    if (!_life) _life = std::make_shared<char>();
    return _life;
  }

 protected:
  ~Referent() = default;

 private:
  mutable std::shared_ptr<void> _life;
};

/// A pointer to an object or component that may be destroyed first; it then tests empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : _target(target), _life(target ? target->Life() : std::weak_ptr<void>()) {}

  T* Get() const { return _life.expired() ? nullptr : _target; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<void> _life;
};

/// The untyped part of `Link`: every living link is on one list, so that a test can find those left unset.
class LinkBase {
 public:
  /// One line for each living link that points at nothing: its target's type and the class that declares it.
  static std::vector<std::string> Unset();

 protected:
  LinkBase(const std::type_info& pointerType, std::source_location where);
  LinkBase(const LinkBase& other);
  LinkBase& operator=(const LinkBase& other);
  ~LinkBase();

  void* Checked() const {
    if (!_target) AbortUnset();
    return _target;
  }

  void* _target = nullptr;

 private:
  [[noreturn]] void AbortUnset() const;
  std::string Describe() const;

  const std::type_info* _pointerType;
  std::source_location _where;
  LinkBase* _previous = nullptr;
  LinkBase* _next = nullptr;
};

/// A reference that the scene must set, to something that lives as long as the scene. (A reference that may stay
/// empty is a plain pointer.)
template <class T>
class Link : public LinkBase {
 public:
  Link(std::source_location where = std::source_location::current()) : LinkBase(typeid(T*), where) {}
  Link(T* target, std::source_location where = std::source_location::current()) : Link(where) { _target = target; }

  Link& operator=(T* target) {
    _target = target;
    return *this;
  }
  Link& operator=(T& target) { return *this = &target; }

  operator T*() const { return static_cast<T*>(_target); }
  T* operator->() const { return static_cast<T*>(Checked()); }
  T& operator*() const { return *operator->(); }
};

/// A type's name without its namespaces, such as "Camera".
std::string TypeName(const std::type_info& type);

}  // namespace ondrevo
