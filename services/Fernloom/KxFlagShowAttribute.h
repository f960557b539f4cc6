// Editor hint: show a field only while the flags field ConditionalSourceField
// holds one of the given values (kept as their integers).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct KxFlagShowAttribute {
  std::string ConditionalSourceField;
  std::vector<int> ShowWhenEqualToValues;
  bool IsReadOnly = false;

  KxFlagShowAttribute(std::string conditionalSourceField, std::vector<int> enumValues)
      : ConditionalSourceField(std::move(conditionalSourceField)), ShowWhenEqualToValues(std::move(enumValues)) {}
  KxFlagShowAttribute(std::string conditionalSourceField, bool isReadOnly, std::vector<int> enumValues)
      : ConditionalSourceField(std::move(conditionalSourceField)),
        ShowWhenEqualToValues(std::move(enumValues)),
        IsReadOnly(isReadOnly) {}
};
