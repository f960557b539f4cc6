// The kit's build step that patches an XML document (the phone manifest):
// finds one element by name and attribute values under a root, then creates,
// updates or deletes it. Paths stay inside the folder given, links followed;
// the document is at most 4 MiB and declares every entity it uses itself;
// attributes are written "android:name=value", "tools:name=value",
// "xmlns:prefix=uri" or "name=value". Exit codes: 0 done (also a create that
// finds the element there, a delete that finds it gone), 1 the document could
// not be changed (the file is then untouched; a root that selects no element
// is one such case), 2 a bad flag.
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "engine/base/Printable.h"
#include "services/Fernloom/KXXmlHandler.h"

namespace {

// "android:exported=true" -> {exported, Android, true}; false for text without "=".
bool ParseAttribute(const std::string& text, KXXmlAttribute& out) {
  const std::size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) return false;
  std::string name = text.substr(0, eq);
  out.value = text.substr(eq + 1);
  out.kxAttributeType = KXAttributeType::None;
  const std::size_t colon = name.find(':');
  if (colon != std::string::npos) {
    const std::string prefix = name.substr(0, colon);
    if (prefix == "android")
      out.kxAttributeType = KXAttributeType::Android;
    else if (prefix == "tools")
      out.kxAttributeType = KXAttributeType::Tools;
    else if (prefix == "xmlns")
      out.kxAttributeType = KXAttributeType::Xmlns;
    else
      return false;
    name = name.substr(colon + 1);
  }
  out.name = name;
  return !out.name.empty();
}

bool ParseAttributes(const std::vector<std::string>& texts, std::vector<KXXmlAttribute>& out) {
  for (const std::string& t : texts) {
    KXXmlAttribute a;
    if (!ParseAttribute(t, a)) {
      std::cerr << "kxxml: bad attribute \"" << tb::Printable(t, 200)
                << "\" (expected [android:|tools:|xmlns:]name=value)\n";
      return false;
    }
    out.push_back(a);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Patches one element of an XML document for the kit's build (a document of at most " +
               std::to_string(KXXmlHandler::kMaxDocumentBytes >> 20) + " MiB)"};
  std::string folder, file, op;
  KXXmlElement element;
  std::vector<std::string> match, set;
  bool before = false;
  app.add_option("folder", folder, "folder the document path is relative to")->required();
  app.add_option("file", file, "the document, relative to the folder")->required();
  app.add_option("--op", op, "create, update (creating it when missing) or delete")
      ->required()
      ->check(CLI::IsMember({"create", "update", "delete"}));
  app.add_option("--root", element.rootPath, "path of the element's parent, from \"/\"; the root element if empty");
  app.add_option("--element", element.elementName, "the element's name")->required();
  app.add_option("--match", match, "an attribute the element has");
  app.add_option("--set", set, "an attribute to write");
  app.add_flag("--before", before, "a new element goes before the first of its name, not after the last");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  std::vector<KXXmlAttribute> newAttributes;
  if (!ParseAttributes(match, element.attributes) || !ParseAttributes(set, newAttributes)) return 2;
  const bool done = KXXmlHandler::UpdateDocument(
      file,
      [&](xmlDocPtr doc, xmlNodePtr root) {
        if (!KXXmlHandler::GetElementRoot(root, element)) {
          std::cerr << "kxxml: the root \"" << tb::Printable(element.rootPath, 200) << "\" selects no element\n";
          return false;
        }
        if (op == "delete") {
          KXXmlHandler::DeleteNode(root, element);  // an element already gone is no failure
          return true;
        }
        if (KXXmlHandler::GetExistingNode(root, element)) {
          if (op == "update") KXXmlHandler::UpdateElement(doc, root, element, newAttributes, false, before);
          return true;  // a create finds it already there
        }
        // A new element carries what it is found by as well as what is set.
        KXXmlElement created = element;
        created.attributes.insert(created.attributes.end(), newAttributes.begin(), newAttributes.end());
        return KXXmlHandler::CreateElement(doc, root, created, before) != nullptr;
      },
      folder);
  return done ? 0 : 1;
}
