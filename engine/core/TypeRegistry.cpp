/*
 * Keeps the name-to-type map that registrars fill during static initialization and that lookups
 * read later. It stores pointers only, so a registered type must outlive its entry.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/base/Log.h"

namespace tb {
namespace {

// A function-local static, so it exists whenever the first registrar in another source file runs.
// std::less<> lets Find() search by string_view without building a string.
std::map<std::string, ComponentType*, std::less<>>& ByName() {
  static std::map<std::string, ComponentType*, std::less<>> types;
  return types;
}

}  // namespace

int NewTypeId() {
  static int next = 0;
  return next++;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the raw name when demangling fails; free() accepts the null result.
  std::string name = status == 0 && out ? out : mangled;
  std::free(out);
  return name;
}

void DropReservedFields(ComponentType& type) {
  std::erase_if(type.fields.fields, [&](const FieldOps& f) {
    const bool reserved = f.name == "type" || f.name == "enabled";
    if (reserved) LogError("field \"" + f.name + "\" of " + type.name + " is a reserved template key: it is ignored");
    return reserved;
  });
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
  auto it = ByName().find(name);
  return it == ByName().end() ? nullptr : it->second;
}

void TypeRegistry::Register(ComponentType& type) {
  auto [it, inserted] = ByName().emplace(type.name, &type);
  // The first type keeps the name; registering the same type again is silent.
  if (!inserted && it->second != &type) LogError("component type registered twice: " + type.name);
}

std::vector<const ComponentType*> TypeRegistry::All() {
  std::vector<const ComponentType*> all;
  for (auto& [name, type] : ByName()) all.push_back(type);
  return all;
}

}  // namespace tb
