// Editor hint on a configuration field: show it only while the bool field
// ConditionalSourceField equals ShowWhenEqualToValue, optionally read-only.
// Plain data: it changes how a field is shown, nothing at run time.
#pragma once

#include <string>
#include <utility>

struct KxBoolShowAttribute {
  std::string ConditionalSourceField;
  bool ShowWhenEqualToValue = false;
  bool IsReadOnly = false;

  KxBoolShowAttribute(std::string conditionalSourceField, bool showWhenEqualToValue)
      : ConditionalSourceField(std::move(conditionalSourceField)), ShowWhenEqualToValue(showWhenEqualToValue) {}
  KxBoolShowAttribute(std::string conditionalSourceField, bool isReadOnly, bool showWhenEqualToValue)
      : ConditionalSourceField(std::move(conditionalSourceField)),
        ShowWhenEqualToValue(showWhenEqualToValue),
        IsReadOnly(isReadOnly) {}
};
