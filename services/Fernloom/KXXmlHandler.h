// Finds, creates, updates and deletes elements of an XML document on disk,
// for the kit's build steps (patching the Android manifest); the running game
// never calls it. Elements are matched by comparing names and attribute
// values in code, so no query is ever built from a value. Documents are read
// without network access or entity expansion, and a file path must stay
// inside the folder it is given against.
#pragma once

#include <libxml/tree.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Fernloom/KXXmlElement.h"

class KXXmlHandler {
 public:
  static constexpr std::string_view kAndroidNamespace = "http://schemas.android.com/apk/res/android";
  static constexpr std::string_view kToolsNamespace = "http://schemas.android.com/tools";

  // A phone manifest is a few kilobytes; a bigger file is refused unread.
  static constexpr std::size_t kMaxDocumentBytes = 4u << 20;

  // False when the document is not to be saved.
  using Updates = std::function<bool(xmlDocPtr document, xmlNodePtr root)>;

  // Loads `filePath` under `folder` (the app's data folder when empty), runs
  // `updates` on it and saves it back atomically. False, logged, for an
  // absolute path, a path with "..", a path whose real location (links
  // followed) leaves the folder, a missing, malformed or too large file, a
  // reference to an entity the document does not declare itself (one from an
  // outside DTD, which would be lost), updates that answer false, or a failed
  // write; the file is then unchanged.
  static bool UpdateDocument(std::string_view filePath, const Updates& updates, std::filesystem::path folder = {});
  // Whether `filePath` is a relative path that stays below its folder.
  static bool IsSafeRelativePath(std::string_view filePath);

  // The root for an empty rootPath; the first node a "/..." path selects;
  // null (and logged) for any other path or no match.
  static xmlNodePtr GetElementRoot(xmlNodePtr root, const KXXmlElement& element);
  // The first child of the element root named elementName whose attributes
  // include every given attribute (by local name and value); null for none.
  static xmlNodePtr GetExistingNode(xmlNodePtr root, const KXXmlElement& element);
  // Adds the element unless it exists: beside the element root's first (or
  // last, unless insertBefore) descendant of that name, else as its last child.
  static xmlNodePtr CreateElement(xmlDocPtr document, xmlNodePtr root, const KXXmlElement& element, bool insertBefore);
  // Sets `newAttributes` on the element; creates it with them when missing and createIfNotFound.
  static void UpdateElement(xmlDocPtr document, xmlNodePtr root, const KXXmlElement& element,
                            const std::vector<KXXmlAttribute>& newAttributes, bool createIfNotFound, bool insertBefore);
  static void DeleteNode(xmlNodePtr root, const KXXmlElement& element);
  static void SetAttributes(xmlNodePtr element, const std::vector<KXXmlAttribute>& attributes);
  static void SetAttribute(xmlNodePtr element, const KXXmlAttribute& attribute);
};
