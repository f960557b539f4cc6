// Names for enumerators, so game enums print and parse by name. A game enum
// opts in by specialising EnumNames with a table; Format and ToString use it.
//
//   template <> struct tb::EnumNames<Fruit> {
//     static constexpr tb::EnumName<Fruit> table[] = {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}};
//   };
//
// A value missing from the table prints as its number.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace tb {

template <class E>
struct EnumName {
  E value;
  std::string_view name;
};

template <class E>
struct EnumNames;  // specialise with `static constexpr EnumName<E> table[]`

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  { EnumNames<E>::table[0] } -> std::convertible_to<const EnumName<E>&>;
};

// The name of `value`, or "" when the enum has no table or the value is not in it.
template <class E>
requires std::is_enum_v<E>
constexpr std::string_view EnumToName(E value) {
  if constexpr (NamedEnum<E>) {
    for (const EnumName<E>& entry : EnumNames<E>::table)
      if (entry.value == value) return entry.name;
  }
  return {};
}

// Exact, case-sensitive lookup; false (out untouched) when the name is unknown.
template <NamedEnum E>
constexpr bool EnumFromName(std::string_view name, E& out) {
  for (const EnumName<E>& entry : EnumNames<E>::table) {
    if (entry.name == name) {
      out = entry.value;
      return true;
    }
  }
  return false;
}

// The name, or the underlying number for a value without one.
template <class E>
requires std::is_enum_v<E> std::string ToString(E value) {
  const std::string_view name = EnumToName(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace tb
