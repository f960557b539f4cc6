// An element of an XML document as the kit's build tooling names it: under a
// root ("" for the document's root element, else an XPath from "/"), by its
// name and the values of some of its attributes.
#pragma once

#include <string>
#include <vector>

#include "services/Fernloom/KXXmlAttribute.h"

struct KXXmlElement {
  std::string rootPath;
  std::string elementName;
  std::vector<KXXmlAttribute> attributes;
};
