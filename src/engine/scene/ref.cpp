/*
 * Keeps every living link on one doubly linked list, which constructors join at the head and the
 * destructor leaves. `Unset` walks that list to report links without a target, and `AbortUnset`
 * logs the same description before it ends the program.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>
#include <cstdlib>

#include "engine/platform/log.h"

namespace ondrevo {
namespace {

LinkBase* firstLink = nullptr;

}  // namespace

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with `malloc`, hence `free` as the deleter. It gives null
  // on failure, and the raw name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  const std::string name = full ? full.get() : type.name();
  // Searching backwards from the first '<' leaves template arguments alone: "a::B<c::D>" becomes
  // "B<c::D>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

LinkBase::LinkBase(const std::type_info& pointerType, std::source_location where)
    : _pointerType(&pointerType), _where(where), _next(firstLink) {
  if (_next) _next->_previous = this;
  firstLink = this;
}

// Delegates so that the copy gets its own place on the list; copying the neighbour pointers would
// corrupt it.
LinkBase::LinkBase(const LinkBase& other) : LinkBase(*other._pointerType, other._where) { _target = other._target; }

LinkBase& LinkBase::operator=(const LinkBase& other) {
  if (this != &other) _target = other._target;
  return *this;
}

LinkBase::~LinkBase() {
  (_previous ? _previous->_next : firstLink) = _next;
  if (_next) _next->_previous = _previous;
}

std::string LinkBase::Describe() const {
  return fmt::format("{} of the class at {}:{}", TypeName(*_pointerType), _where.file_name(), _where.line());
}

std::vector<std::string> LinkBase::Unset() {
  std::vector<std::string> lines;
  for (const LinkBase* link = firstLink; link; link = link->_next) {
    if (!link->_target) lines.push_back(link->Describe());
  }
  return lines;
}

void LinkBase::AbortUnset() const {
  log::Error("The scene left a link unset: {}", Describe());
  std::abort();
}

}  // namespace ondrevo
