// Editor hint: show a field only while the enumeration field
// ConditionalSourceField holds one of the given values (kept as their names).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct KxEnumShowAttribute {
  std::string ConditionalSourceField;
  std::vector<std::string> ShowWhenEqualToValues;
  bool IsReadOnly = false;

  KxEnumShowAttribute(std::string conditionalSourceField, std::vector<std::string> enumValues)
      : ConditionalSourceField(std::move(conditionalSourceField)), ShowWhenEqualToValues(std::move(enumValues)) {}
  KxEnumShowAttribute(std::string conditionalSourceField, bool isReadOnly, std::vector<std::string> enumValues)
      : ConditionalSourceField(std::move(conditionalSourceField)),
        ShowWhenEqualToValues(std::move(enumValues)),
        IsReadOnly(isReadOnly) {}
};
