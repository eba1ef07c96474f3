/*
 * Names the object of a singleton made on demand, and logs that as well as requests made after
 * quitting. Both functions take the type as std::type_info and make its name readable first.
 */
#include "core/blocks/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace resonel::detail {
namespace {

std::string QualifiedName(const std::type_info& type) {
  // The demangler allocates with malloc, hence std::free. It returns null on failure, and the raw
  // name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace

void NameCreatedSingleton(Object& object, const std::type_info& type) {
  const std::string qualified = QualifiedName(type);
  // Searching back from the first "<" ignores colons in template arguments: "a::B<c::D>" becomes
  // "B<c::D>".
  const size_t scope_end = qualified.rfind(':', qualified.find('<'));
  object.name = "(singleton) " + qualified.substr(scope_end == qualified.npos ? 0 : scope_end + 1);
  Log::Info(
      "[Singleton] An instance of {} is needed in the scene, so '{}' was created with DontDestroyOnLoad.",
      qualified, object.name);
}

void WarnOfSingletonAfterQuit(const std::type_info& type) {
  Log::Warning(
      "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
      QualifiedName(type));
}

}  // namespace resonel::detail
