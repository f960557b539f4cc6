/*
 * Edits an XML file in place through libxml2. UpdateDocument checks the path, parses the file,
 * hands the tree to the caller's callback and writes it back as UTF-8 if nothing failed on the
 * way. The element methods work on such a live tree: GetElementRoot finds the parent,
 * GetExistingNode matches among its children, and creating, updating and deleting start from that
 * match. The nodes they return belong to the document and must not be used once it is freed, which
 * UpdateDocument does on return.
 */
#include "services/Fernloom/KXXmlHandler.h"

#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <memory>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"

namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
// libxml2 reads up to a null byte, so the view must cover text that is followed by one, as a
// string literal is.
const xmlChar* X(std::string_view s) { return reinterpret_cast<const xmlChar*>(s.data()); }
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// One deleter for the libxml2 types used here; the overload chosen by pointer type calls the
// matching free function.
struct XmlFree {
  void operator()(xmlChar* p) const { xmlFree(p); }
  void operator()(xmlDoc* p) const { xmlFreeDoc(p); }
  void operator()(xmlParserCtxt* p) const { xmlFreeParserCtxt(p); }
  void operator()(xmlXPathContext* p) const { xmlXPathFreeContext(p); }
  void operator()(xmlXPathObject* p) const { xmlXPathFreeObject(p); }
};
template <class T>
using XmlPtr = std::unique_ptr<T, XmlFree>;

// Gives "prefix:name" as the document spells it, so element matching depends on the prefix and not
// on the namespace URI.
std::string QualifiedName(const xmlNode* node) {
  std::string name = S(node->name);
  if (node->ns && node->ns->prefix) return S(node->ns->prefix) + ":" + name;
  return name;
}

// Compares local name and value only: android:name="a" and name="a" both satisfy a wanted name of
// "name" with value "a".
bool HasAttribute(xmlNodePtr node, const KXXmlAttribute& wanted) {
  for (xmlAttrPtr a = node->properties; a; a = a->next) {
    if (S(a->name) != wanted.name) continue;
    // The call returns an allocated copy, hence the owner; a null one is read by S as empty text.
    XmlPtr<xmlChar> value(xmlNodeListGetString(node->doc, a->children, 1));
    if (S(value.get()) == wanted.value) return true;
  }
  return false;
}

// Each listed attribute must be present, while extra ones on the node are ignored; an empty list
// matches on the name alone.
bool Matches(xmlNodePtr node, const KXXmlElement& element) {
  if (node->type != XML_ELEMENT_NODE || QualifiedName(node) != element.elementName) return false;
  for (const KXXmlAttribute& a : element.attributes)
    if (!HasAttribute(node, a)) return false;
  return true;
}

// Walks depth first and adds a node before its descendants, so `out` is in document order: front
// is the first match and back the last. The parent itself is not tested.
void CollectNamed(xmlNodePtr parent, const std::string& name, std::vector<xmlNodePtr>& out) {
  for (xmlNodePtr c = parent->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    if (QualifiedName(c) == name) out.push_back(c);
    CollectNamed(c, name, out);
  }
}

// The namespace of `href` in scope at `node`, declared on the document's
// root element under `prefix` when nothing declares it yet.
xmlNsPtr NamespaceFor(xmlNodePtr node, std::string_view href, const char* prefix) {
  // Copied to get null-terminated text, which a view does not promise.
  const std::string uri(href);
  if (xmlNsPtr ns = xmlSearchNsByHref(node->doc, node, X(uri))) return ns;
  xmlNodePtr top = xmlDocGetRootElement(node->doc);
  if (xmlNsPtr ns = xmlNewNs(top ? top : node, X(uri), reinterpret_cast<const xmlChar*>(prefix))) return ns;
  // xmlNewNs returns null when the prefix is already declared on that element, so a root using it
  // for another URI leads to a declaration on the node itself.
  return xmlNewNs(node, X(uri), reinterpret_cast<const xmlChar*>(prefix));
}

// Notes the parser's report of an entity it has no declaration for: with an
// outside DTD named, libxml2 only warns and drops the reference from an
// attribute. The parser passes itself; its _private points at the flag.
template <class Error>
void NoteUndeclaredEntity(void* context, Error* error) {
  if (error && (error->code == XML_WAR_UNDECLARED_ENTITY || error->code == XML_ERR_UNDECLARED_ENTITY))
    *static_cast<bool*>(static_cast<xmlParserCtxt*>(context)->_private) = true;
}

// Whether `path`, every link followed, lies inside `folder` (links followed too).
bool StaysInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
  std::error_code ec;
  // This fails for a folder that does not exist, and the path is then refused. The weak form below
  // accepts a missing tail.
  const std::filesystem::path base = std::filesystem::canonical(folder, ec);
  if (ec) return false;
  const std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  auto b = base.begin(), r = real.begin();
  // Compares whole components: with the base /data/app, /data/app/a.xml passes but
  // /data/apple/a.xml does not, although the text begins the same.
  for (; b != base.end(); ++b, ++r)
    if (r == real.end() || *r != *b) return false;
  // Something must remain after the base, so the folder itself is refused.
  return r != real.end();
}

}  // namespace

bool KXXmlHandler::IsSafeRelativePath(std::string_view filePath) {
  const std::filesystem::path p(filePath);
  if (p.empty() || p.is_absolute() || p.has_root_path()) return false;
  // Refused wherever it stands, even in "a/../b", which would end up inside.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

bool KXXmlHandler::UpdateDocument(std::string_view filePath, const Updates& updates, std::filesystem::path folder) {
  if (folder.empty()) folder = tb::DataFolder::Path();
  const std::filesystem::path path = folder / std::filesystem::path(filePath);
  // A link inside the folder (to a file or a folder) may lead out of it.
  if (!IsSafeRelativePath(filePath) || !StaysInside(folder, path)) {
    tb::LogError("[KXXmlHandler] refused the path \"" + tb::Printable(filePath, 200) +
                 "\": it must stay inside its folder");
    return false;
  }
  const std::string shown = tb::Printable(path.string(), 200);
  tb::FileRead read = tb::ReadWholeFile(path, kMaxDocumentBytes);
  if (!read.ok()) {
    tb::LogError("[KXXmlHandler] cannot read " + shown + (read.error.empty() ? "" : ": " + read.error));
    return false;
  }
  // No network access and no entity expansion: the file is data, not instructions.
  XmlPtr<xmlParserCtxt> parser(xmlNewParserCtxt());
  if (!parser) return false;
  // Set on this parser's own handler table, so other uses of libxml2 keep their error handling.
  parser->sax->serror = &NoteUndeclaredEntity;
  bool undeclaredEntity = false;
  parser->_private = &undeclaredEntity;
  XmlPtr<xmlDoc> doc(xmlCtxtReadMemory(parser.get(), reinterpret_cast<const char*>(read.bytes.data()),
                                       static_cast<int>(read.bytes.size()), path.string().c_str(), nullptr,
                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  xmlNodePtr root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  if (!root) {
    tb::LogError("[KXXmlHandler] " + shown + " is not an XML document");
    return false;
  }
  // Checked before the callback, because the tree may already have lost the reference and saving
  // it would remove it from the file too.
  if (undeclaredEntity) {
    tb::LogError("[KXXmlHandler] " + shown +
                 " refers to an entity it does not declare (an outside DTD is never read); it is left unchanged");
    return false;
  }
  // A callback that returns false leaves the file untouched. With no callback the document is
  // still written out again.
  if (updates && !updates(doc.get(), root)) return false;
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemoryEnc(doc.get(), &text, &size, "utf-8");
  // libxml2 allocated the buffer, so it is released with xmlFree on both ways out.
  XmlPtr<xmlChar> owned(text);
  if (!text) {
    tb::LogError("[KXXmlHandler] cannot write " + shown);
    return false;
  }
  return tb::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(size)));
}

xmlNodePtr KXXmlHandler::GetElementRoot(xmlNodePtr root, const KXXmlElement& element) {
  if (!root) return nullptr;
  if (element.rootPath.empty()) return root;
  if (element.rootPath.front() != '/') {
    tb::LogError("Root Path must start with a'/'");
    return nullptr;
  }
  XmlPtr<xmlXPathContext> ctx(xmlXPathNewContext(root->doc));
  if (!ctx) return nullptr;
  // XPath resolves prefixes from this context and not from the document, so a rootPath using
  // "android:" or "tools:" needs them registered.
  xmlXPathRegisterNs(ctx.get(), X(std::string("android")), X(kAndroidNamespace));
  xmlXPathRegisterNs(ctx.get(), X(std::string("tools")), X(kToolsNamespace));
  XmlPtr<xmlXPathObject> found(xmlXPathEvalExpression(X(element.rootPath), ctx.get()));
  // An expression can also yield a number, text or boolean; that and an empty match both count as
  // no root.
  if (!found || found->type != XPATH_NODESET || xmlXPathNodeSetIsEmpty(found->nodesetval)) return nullptr;
  xmlNodePtr node = xmlXPathNodeSetItem(found->nodesetval, 0);
  // A path such as "/manifest/@package" selects an attribute, which cannot serve as a parent. With
  // several matches only the first is considered.
  return node && node->type == XML_ELEMENT_NODE ? node : nullptr;
}

xmlNodePtr KXXmlHandler::GetExistingNode(xmlNodePtr root, const KXXmlElement& element) {
  xmlNodePtr elementRoot = GetElementRoot(root, element);
  if (!elementRoot) return nullptr;
  // Looks at direct children only, and the first match in document order wins.
  for (xmlNodePtr c = elementRoot->children; c; c = c->next)
    if (Matches(c, element)) return c;
  return nullptr;
}

xmlNodePtr KXXmlHandler::CreateElement(xmlDocPtr document, xmlNodePtr root, const KXXmlElement& element,
                                       bool insertBefore) {
  // Null therefore means either that the element is already there or that it could not be made.
  if (GetExistingNode(root, element)) return nullptr;
  xmlNodePtr elementRoot = GetElementRoot(root, element);
  if (!elementRoot || element.elementName.empty()) return nullptr;
  std::vector<xmlNodePtr> named;
  // Elements of the same name below the root decide the position: with two found, the new one goes
  // before the first or after the last, and with none it becomes the last child.
  CollectNamed(elementRoot, element.elementName, named);
  // Created without a namespace, so a name such as "tools:x" is stored whole and QualifiedName
  // reads it back unchanged.
  xmlNodePtr created = xmlNewDocNode(document, nullptr, X(element.elementName), nullptr);
  if (!created) return nullptr;
  // Attach first, so that namespaced attributes find the declarations in scope.
  if (named.empty())
    xmlAddChild(elementRoot, created);
  else if (insertBefore)
    xmlAddPrevSibling(named.front(), created);
  else
    xmlAddNextSibling(named.back(), created);
  SetAttributes(created, element.attributes);
  return created;
}

void KXXmlHandler::UpdateElement(xmlDocPtr document, xmlNodePtr root, const KXXmlElement& element,
                                 const std::vector<KXXmlAttribute>& newAttributes, bool createIfNotFound,
                                 bool insertBefore) {
  if (xmlNodePtr existing = GetExistingNode(root, element)) {
    // Attributes not named in newAttributes keep their values.
    SetAttributes(existing, newAttributes);
    return;
  }
  if (!createIfNotFound) return;
  KXXmlElement wanted = element;
  // The attributes in `element` serve only the search; a created element carries newAttributes
  // alone, so identifying ones must be repeated there.
  wanted.attributes = newAttributes;
  CreateElement(document, root, wanted, insertBefore);
}

void KXXmlHandler::DeleteNode(xmlNodePtr root, const KXXmlElement& element) {
  if (xmlNodePtr node = GetExistingNode(root, element)) {
    // xmlFreeNode does not detach the node, so without this step its parent and siblings would
    // keep pointers to freed memory.
    xmlUnlinkNode(node);
    xmlFreeNode(node);
  }
}

void KXXmlHandler::SetAttributes(xmlNodePtr element, const std::vector<KXXmlAttribute>& attributes) {
  for (const KXXmlAttribute& a : attributes) SetAttribute(element, a);
}

void KXXmlHandler::SetAttribute(xmlNodePtr element, const KXXmlAttribute& attribute) {
  if (!element || attribute.name.empty()) return;
  switch (attribute.kxAttributeType) {
    case KXAttributeType::Tools:
      xmlSetNsProp(element, NamespaceFor(element, kToolsNamespace, "tools"), X(attribute.name), X(attribute.value));
      break;
    case KXAttributeType::Android:
      xmlSetNsProp(element, NamespaceFor(element, kAndroidNamespace, "android"), X(attribute.name), X(attribute.value));
      break;
    case KXAttributeType::Xmlns: {
      // nsDef lists only the declarations made on this element; a prefix inherited from an
      // ancestor is left alone and declared anew here.
      for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next) {
        if (S(ns->prefix) != attribute.name) continue;
        // The declaration owns its URI text, so the old one is freed and replaced with a copy of
        // its own.
        xmlFree(const_cast<xmlChar*>(ns->href));
        ns->href = xmlStrdup(X(attribute.value));
        return;
      }
      xmlNewNs(element, X(attribute.value), X(attribute.name));
      break;
    }
    case KXAttributeType::None:
      xmlSetProp(element, X(attribute.name), X(attribute.value));
      break;
  }
}
