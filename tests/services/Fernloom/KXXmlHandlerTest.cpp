/*
 * Checks the editing of XML files such as an Android manifest on real files in a temporary folder.
 * UpdateDocument is the single way in: it checks the path, loads the document, hands its root to a
 * function that edits the tree, and keeps the edits if that function returns true. The first half
 * covers the operations used inside such a function, namely finding, creating, updating and
 * deleting elements. The second half covers what must be refused, and that a refused file keeps
 * its content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "services/Fernloom/KXXmlHandler.h"
#include "tests/engine/storage/TempFolder.h"

namespace {

// Declares the android namespace but not tools, so a test can see the latter being added. The
// order of "a" before "b" matters to the tests on where a new element is placed.
constexpr const char* kManifest =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"com.example\">"
    "<application android:label=\"Game\">"
    "<activity android:name=\"Main\"/>"
    "<meta-data android:name=\"a\" android:value=\"1\"/>"
    "<meta-data android:name=\"b\" android:value=\"2\"/>"
    "</application></manifest>";

class KXXmlHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { Write("AndroidManifest.xml", kManifest); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the handler opens the file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
  std::string Read(const std::string& name) {
    std::ifstream in(folder / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Applies `updates` to the manifest and returns the saved text.
  std::string Update(const KXXmlHandler::Updates& updates) {
    // Expects success, so the function passed in has to return true. A test of refused updates
    // calls UpdateDocument directly.
    EXPECT_TRUE(KXXmlHandler::UpdateDocument("AndroidManifest.xml", updates, folder.path()));
    return Read("AndroidManifest.xml");
  }
  // Counts overlapping matches too, since the search resumes one character after the last hit.
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  tbtest::TempFolder folder;
};

// Despite its name this describes a meta-data child of the application element, not the
// application itself. With no attributes to compare, it matches the first such child.
const KXXmlElement kApplication{"/manifest/application", "meta-data", {}};

// Describes the meta-data element under the application whose android:name equals the given name;
// the tests use it both to search and to create.
KXXmlElement MetaData(const std::string& name) {
  return {"/manifest/application", "meta-data", {{"name", KXAttributeType::Android, "", name}}};
}

TEST_F(KXXmlHandlerTest, EachAttributeTypeIsWrittenInItsNamespace) {
  struct Case {
    KXAttributeType type;
    std::string name, value, expected;
  };
  const Case cases[] = {
      {KXAttributeType::None, "plain", "v", "plain=\"v\""},
      {KXAttributeType::Android, "exported", "true", "android:exported=\"true\""},
      {KXAttributeType::Tools, "replace", "android:label", "tools:replace=\"android:label\""},
      {KXAttributeType::Xmlns, "extra", "urn:extra", "xmlns:extra=\"urn:extra\""},
  };
  // All rows edit the same file, so attributes from earlier rows are still there in later ones.
  // The Xmlns row therefore reloads and saves a document that already declares tools.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = Update([&](xmlDocPtr, xmlNodePtr root) {
      KXXmlHandler::SetAttribute(KXXmlHandler::GetExistingNode(root, {"/manifest/application", "activity", {}}),
                                 {c.name, c.type, "", c.value});
      return true;
    });
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
  // The tools namespace was declared once, on the document's root element.
  EXPECT_EQ(Count(Read("AndroidManifest.xml"), "xmlns:tools=\"http://schemas.android.com/tools\""), 1);
}

TEST_F(KXXmlHandlerTest, CreatingTheSameElementTwiceLeavesOne) {
  const KXXmlElement wanted = MetaData("c");
  const std::string text = Update([&](xmlDocPtr doc, xmlNodePtr root) {
    EXPECT_TRUE(KXXmlHandler::CreateElement(doc, root, wanted, false));
    // Finding a match makes the call return null and add nothing, so running the same update again
    // does not pile up copies.
    EXPECT_FALSE(KXXmlHandler::CreateElement(doc, root, wanted, false));
    return true;
  });
  EXPECT_EQ(Count(text, "android:name=\"c\""), 1);
  // After the last meta-data, unless asked to go before the first.
  EXPECT_LT(text.find("android:name=\"b\""), text.find("android:name=\"c\""));
  // The callback's answer is whether the element was created, so a failed creation also fails the
  // check inside Update.
  const std::string before = Update([&](xmlDocPtr doc, xmlNodePtr root) {
    return KXXmlHandler::CreateElement(doc, root, MetaData("first"), true) != nullptr;
  });
  EXPECT_LT(before.find("android:name=\"first\""), before.find("android:name=\"a\""));
}

TEST_F(KXXmlHandlerTest, ValuesAreComparedNotParsedAsAQuery) {
  Update([&](xmlDocPtr, xmlNodePtr root) {
    // A value that would close and extend a query built from text.
    EXPECT_EQ(KXXmlHandler::GetExistingNode(root, MetaData("x' or '1'='1")), nullptr);
    // The same attempt with double quotes: in a query built from text, this value would end the
    // literal and add a second path that matches other elements.
    EXPECT_EQ(KXXmlHandler::GetExistingNode(root, MetaData("a\"] | //*[\"")), nullptr);
    EXPECT_NE(KXXmlHandler::GetExistingNode(root, MetaData("b")), nullptr);
    EXPECT_NE(KXXmlHandler::GetExistingNode(root, kApplication), nullptr);  // no attributes: the first one
    return true;
  });
  const std::string text = Update([&](xmlDocPtr doc, xmlNodePtr root) {
    // The first flag allows creating the element when it is absent. An apostrophe in the name
    // would end a single-quoted literal, so the element must be found and written by plain
    // comparison.
    KXXmlHandler::UpdateElement(doc, root, MetaData("it's"), {{"name", KXAttributeType::Android, "", "it's"}}, true,
                                false);
    return true;
  });
  EXPECT_NE(text.find("android:name=\"it's\""), std::string::npos);
}

TEST_F(KXXmlHandlerTest, UpdateChangesAnExistingElementAndDeleteRemovesIt) {
  const std::string text = Update([&](xmlDocPtr doc, xmlNodePtr root) {
    KXXmlHandler::UpdateElement(doc, root, MetaData("a"), {{"value", KXAttributeType::Android, "", "9"}}, false, false);
    // With the flag false an absent element is left absent, which is why the value "0" must not
    // turn up in the saved text.
    KXXmlHandler::UpdateElement(doc, root, MetaData("missing"), {{"value", KXAttributeType::Android, "", "0"}}, false,
                                false);
    KXXmlHandler::DeleteNode(root, MetaData("b"));
    return true;
  });
  EXPECT_NE(text.find("android:value=\"9\""), std::string::npos);
  EXPECT_EQ(text.find("android:value=\"0\""), std::string::npos);
  EXPECT_EQ(text.find("android:name=\"b\""), std::string::npos);
}

TEST_F(KXXmlHandlerTest, ARootPathWithoutSlashIsReportedAndChangesNothing) {
  tb::LogCapture log;
  const std::string text = Update([&](xmlDocPtr doc, xmlNodePtr root) {
    KXXmlElement e = MetaData("a");
    e.rootPath = "manifest/application";
    EXPECT_EQ(KXXmlHandler::GetExistingNode(root, e), nullptr);
    // An element named "a" exists already, so creating it would prove nothing. With a new name, a
    // wrongly created element would be visible in the saved text.
    e.attributes[0].value = "new";
    EXPECT_EQ(KXXmlHandler::CreateElement(doc, root, e, false), nullptr);
    return true;
  });
  EXPECT_TRUE(log.Has(tb::LogLevel::Error, "Root Path must start with a'/'"));
  EXPECT_EQ(text.find("\"new\""), std::string::npos);
}

TEST_F(KXXmlHandlerTest, PathsOutsideTheFolderAreRefused) {
  std::filesystem::create_directories(folder / "sub");
  Write("sub/AndroidManifest.xml", kManifest);
  struct Case {
    std::string path;
    bool accepted;
  };
  // The path is judged by where it ends up, not by its look: "sub/./" stays inside, while
  // "sub/../../x.xml" enters one folder and leaves two. "sub/.." leads back to the folder itself,
  // which is no document.
  const Case cases[] = {
      {"AndroidManifest.xml", true},
      {"sub/AndroidManifest.xml", true},
      {"sub/./AndroidManifest.xml", true},
      {"", false},
      {"/etc/hosts", false},
      {"../AndroidManifest.xml", false},
      {"sub/../../x.xml", false},
      {"sub/..", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    tb::LogCapture log;
    bool called = false;
    // The assignment both records the call and returns true, so an accepted path counts as a
    // successful update. For refused paths the flag must stay false, meaning the document was not
    // handed out.
    EXPECT_EQ(KXXmlHandler::UpdateDocument(
                  c.path, [&](xmlDocPtr, xmlNodePtr) { return called = true; }, folder.path()),
              c.accepted);
    EXPECT_EQ(called, c.accepted);
    EXPECT_EQ(log.Has(tb::LogLevel::Error), !c.accepted);
  }
}

TEST_F(KXXmlHandlerTest, ABrokenOrMissingFileIsReportedAndLeftAlone) {
  // Neither element is closed, so the text does not parse as XML.
  Write("broken.xml", "<manifest><application>");
  for (const char* name : {"broken.xml", "missing.xml"}) {
    SCOPED_TRACE(name);
    tb::LogCapture log;
    EXPECT_FALSE(KXXmlHandler::UpdateDocument(name, nullptr, folder.path()));
    EXPECT_TRUE(log.Has(tb::LogLevel::Error));
  }
  EXPECT_EQ(Read("broken.xml"), "<manifest><application>");
}

TEST_F(KXXmlHandlerTest, ExternalEntitiesAreNotExpanded) {
  Write("outside.txt", "SECRET-CONTENT");
  // The entity points at a file that does exist and can be read. If the parser replaced the
  // reference, that file's content would end up in the saved document.
  Write("entity.xml", "<?xml version=\"1.0\"?><!DOCTYPE m [<!ENTITY x SYSTEM \"" + (folder / "outside.txt").string() +
                          "\">]><m>&x;</m>");
  // A null function is accepted and the call succeeds, so the failures in the test above come from
  // the files themselves.
  ASSERT_TRUE(KXXmlHandler::UpdateDocument("entity.xml", nullptr, folder.path()));
  EXPECT_EQ(Read("entity.xml").find("SECRET-CONTENT"), std::string::npos);
}

// These paths contain no "..", so looking at their text would accept them all. The links have to
// be resolved first, for folders as well as for single files.
TEST_F(KXXmlHandlerTest, ALinkThatLeadsOutOfTheFolderIsRefused) {
  tbtest::TempFolder outside;
  std::ofstream(outside / "AndroidManifest.xml") << kManifest;
  std::filesystem::create_directory_symlink(outside.path(), folder / "linked");
  std::filesystem::create_symlink(outside / "AndroidManifest.xml", folder / "file-link.xml");
  std::filesystem::create_directories(folder / "sub");
  // Leads to a folder under the same root, which shows that links as such are not refused.
  std::filesystem::create_directory_symlink(folder / "sub", folder / "inner");
  Write("sub/AndroidManifest.xml", kManifest);
  struct Case {
    std::string path;
    bool accepted;
  };
  const Case cases[] = {
      {"linked/AndroidManifest.xml", false},
      {"file-link.xml", false},
      {"inner/AndroidManifest.xml", true},  // a link that stays inside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    tb::LogCapture log;
    EXPECT_EQ(KXXmlHandler::UpdateDocument(
                  c.path,
                  [&](xmlDocPtr doc, xmlNodePtr root) {
                    // Really changes the document, so following an outward link would leave a
                    // trace in the outside file that is compared at the end.
                    return KXXmlHandler::CreateElement(doc, root, MetaData("new"), false) != nullptr;
                  },
                  folder.path()),
              c.accepted);
    EXPECT_EQ(log.Has(tb::LogLevel::Error, "must stay inside its folder"), !c.accepted);
  }
  std::ifstream in(outside / "AndroidManifest.xml");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), kManifest) << "a file outside the folder was written";
}

// By the XML standard, an undeclared entity need not be an error when the document names an
// external DTD that is not read, so parsing alone may let it pass. Entities declared in the
// document itself and the predefined &amp; remain allowed.
TEST_F(KXXmlHandlerTest, AnEntityDeclaredOnlyInAnOutsideDtdIsRefused) {
  struct Case {
    std::string text;
    bool accepted;
  };
  const Case cases[] = {
      {"<!DOCTYPE m SYSTEM \"outside.dtd\"><m a=\"&ext;\"/>", false},
      {"<!DOCTYPE m SYSTEM \"outside.dtd\"><m>&ext;</m>", false},
      {"<!DOCTYPE m [<!ENTITY inner \"v\">]><m a=\"&inner;\"/>", true},
      {"<m a=\"&amp;\"/>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write("doc.xml", c.text);
    tb::LogCapture log;
    bool called = false;
    EXPECT_EQ(KXXmlHandler::UpdateDocument(
                  "doc.xml", [&](xmlDocPtr, xmlNodePtr) { return called = true; }, folder.path()),
              c.accepted);
    EXPECT_EQ(called, c.accepted);
    if (!c.accepted) {
      EXPECT_TRUE(log.Has(tb::LogLevel::Error, "refers to an entity it does not declare"));
      // Refusal must leave the file exactly as written, with the reference still in it.
      EXPECT_EQ(Read("doc.xml"), c.text);
    }
  }
}

TEST_F(KXXmlHandlerTest, ADocumentOverTheCapIsRefusedUnread) {
  const std::string head = "<m>";
  const std::string tail = "</m>";
  for (std::size_t size : {KXXmlHandler::kMaxDocumentBytes, KXXmlHandler::kMaxDocumentBytes + 1}) {
    SCOPED_TRACE(size);
    // The filler makes up for the tags, so the file has exactly the wanted size: 3 bytes of head,
    // size - 7 of filler and 4 of tail.
    Write("big.xml", head + std::string(size - head.size() - tail.size(), 'x') + tail);
    tb::LogCapture log;
    // The result is false for both sizes, at the cap because the function declines and above it
    // because the file is refused. The log is what tells the two apart.
    EXPECT_EQ(KXXmlHandler::UpdateDocument(
                  "big.xml", [](xmlDocPtr, xmlNodePtr) { return false; }, folder.path()),
              false);
    EXPECT_EQ(log.Has(tb::LogLevel::Error, "cannot read"), size > KXXmlHandler::kMaxDocumentBytes);
  }
}

TEST_F(KXXmlHandlerTest, UpdatesThatAnswerFalseLeaveTheFileAsItWas) {
  EXPECT_FALSE(KXXmlHandler::UpdateDocument(
      "AndroidManifest.xml",
      [](xmlDocPtr, xmlNodePtr root) {
        // The element is removed from the tree in memory; returning false discards that change,
        // and the file must still match the manifest byte for byte.
        KXXmlHandler::DeleteNode(root, MetaData("a"));
        return false;
      },
      folder.path()));
  EXPECT_EQ(Read("AndroidManifest.xml"), kManifest);
}

}  // namespace
