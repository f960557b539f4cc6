// Editor hint: show a field only while the named predicate holds.
#pragma once

#include <string>
#include <utility>

struct KxPredicateShowAttribute {
  std::string Predicate;
  bool IsReadOnly = false;

  KxPredicateShowAttribute(std::string predicate, bool isReadOnly)
      : Predicate(std::move(predicate)), IsReadOnly(isReadOnly) {}
};
