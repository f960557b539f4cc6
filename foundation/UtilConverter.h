// Placeholder of the shared toolbox for conversions; it holds nothing yet.
#pragma once

class UtilConverter {
 public:
  UtilConverter() = default;
};
