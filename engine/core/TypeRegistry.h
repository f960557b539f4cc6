// Component types by name: factory, execution priority, which per-frame
// callbacks the type overrides, and its serialized fields. Types register
// with REGISTER_COMPONENT(T) in their own source file (tests/content checks
// that every one of them made it into the link); unregistered types still get
// an entry (named after the C++ type) when first used, so tests may add
// ad-hoc components. A type without a Describe of its own has the fields of
// its nearest base that has one; a field name declared twice, or named
// "type" or "enabled", is refused with an error.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace tb {

class Component;

struct ComponentType {
  std::string name;
  int priority = 0;  // lower runs first: kit managers -20..-10, game 0
  bool update = false, late_update = false, fixed_update = false;
  bool is_transform = false;                           // Transform or a subclass: replaces an object's transform
  std::function<std::unique_ptr<Component>()> create;  // null for abstract types
  FieldTable fields;
  void* (*self)(Component*) = nullptr;  // Component* -> T* as void*, for the field table
  const void* (*const_self)(const Component*) = nullptr;
};

class TypeRegistry {
 public:
  static const ComponentType* Find(std::string_view name);
  static void Register(ComponentType& type);
  static std::vector<const ComponentType*> All();
};

// Logs and drops fields a component may not declare: the template keys
// "type" and "enabled" belong to the component entry itself.
void DropReservedFields(ComponentType& type);

template <class T>
ComponentType& TypeOf() {
  static ComponentType type = [] {
    ComponentType t;
    t.name = Demangle(typeid(T).name());
    if constexpr (requires { T::kExecutionOrder; }) t.priority = T::kExecutionOrder;
    if constexpr (requires { T::kIsTransform; }) t.is_transform = T::kIsTransform;
    t.update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    t.late_update = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    t.fixed_update = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      t.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    t.self = [](Component* c) -> void* { return static_cast<T*>(c); };
    t.const_self = [](const Component* c) -> const void* { return static_cast<const T*>(c); };
    DescribeInto<T>(t.fields);
    DropReservedFields(t);
    return t;
  }();
  return type;
}

template <class T>
struct TypeRegistrar {
  explicit TypeRegistrar(const char* name) {
    ComponentType& t = TypeOf<T>();
    t.name = name;
    TypeRegistry::Register(t);
  }
};

#define TB_CONCAT_INNER(a, b) a##b
#define TB_CONCAT(a, b) TB_CONCAT_INNER(a, b)
// Registers T under its own (unqualified) name for templates.
#define REGISTER_COMPONENT(T) static const ::tb::TypeRegistrar<T> TB_CONCAT(tb_registrar_, __COUNTER__)(#T)
#define REGISTER_COMPONENT_AS(T, NAME) static const ::tb::TypeRegistrar<T> TB_CONCAT(tb_registrar_, __COUNTER__)(NAME)

}  // namespace tb
