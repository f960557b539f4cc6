// One attribute of an element the kit's build tooling looks for or writes in
// an XML document (the Android manifest): its name, which namespace it lives
// in and its value.
#pragma once

#include <cstdint>
#include <string>

enum class KXAttributeType : std::int32_t {
  None = 0,     // a plain attribute
  Android = 1,  // in the Android resource namespace
  Xmlns = 2,    // a namespace declaration "xmlns:" + name, the value its URI
  Tools = 3,    // in the Android tools namespace
};

struct KXXmlAttribute {
  std::string name;
  KXAttributeType kxAttributeType = KXAttributeType::None;
  std::string kxAttributeTypeName;  // a type given by name; not consulted when writing
  std::string value;
};
