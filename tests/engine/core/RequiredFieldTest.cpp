// Required fields: a template that leaves one unset logs one error naming the
// file, the object path and the field, once, and still loads.
#include <filesystem>
#include <fstream>

#include "CoreFixture.h"

namespace tb::testing {
namespace {

// The three required fields cover the ways to be unset: a handle that is null, a string that is
// empty, and a list that is empty or holds a null entry. `optional` is left out of each template
// below and must not be reported for this class.
class Finisher : public Component {
 public:
  Handle<SceneObject> root;
  std::string text;
  std::vector<Handle<SceneObject>> steps;
  Handle<SceneObject> optional;
  // Required() without a name applies to the field added just before it, so each one has to follow
  // its own Add().
  static void Describe(Fields<Finisher>& f) {
    f.Add("root", &Finisher::root)
        .Required()
        .Add("text", &Finisher::text)
        .Required()
        .Add("steps", &Finisher::steps)
        .Required()
        .Add("optional", &Finisher::optional);
  }
};
REGISTER_COMPONENT(Finisher);

// Inherits the fields, and requires one its base leaves optional.
class StrictFinisher : public Finisher {
 public:
  // The field comes in through Inherit(), not through an Add() here, so the requirement has to
  // name it.
  static void Describe(Fields<StrictFinisher>& f) { f.Inherit<Finisher>().Required("optional"); }
};
REGISTER_COMPONENT(StrictFinisher);

// A fragment without outer braces, spliced in after the component's "type" key. Its references
// resolve only in a template whose root is named Fig and has a child Part.
constexpr const char* kFull = R"("root": {"ref": "Fig"}, "text": "hi", "steps": [{"ref": "Fig/Part"}])";

TEST_F(CoreTest, ARequiredFieldLeftUnsetIsOneErrorNamingFilePathAndField) {
  struct Case {
    const char* fields;
    const char* missing;  // null: no error
  };
  // A key left out and an explicit null count alike. One null entry makes a list count as unset,
  // even next to a valid one.
  const Case cases[] = {
      {kFull, nullptr},
      {R"("text": "hi", "steps": [{"ref": "Fig/Part"}])", "Finisher.root"},
      {R"("root": null, "text": "hi", "steps": [{"ref": "Fig/Part"}])", "Finisher.root"},
      {R"("root": {"ref": "Fig"}, "text": "", "steps": [{"ref": "Fig/Part"}])", "Finisher.text"},
      {R"("root": {"ref": "Fig"}, "text": "hi", "steps": [])", "Finisher.steps"},
      {R"("root": {"ref": "Fig"}, "text": "hi", "steps": [{"ref": "Fig/Part"}, null])", "Finisher.steps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    LogCapture log;
    std::string error;
    // The component sits on the child End instead of the root, so the expected "Fig/End" shows
    // that the message carries the whole object path.
    auto o = engine.resources().Parse(std::string(R"({"name": "Fig", "children": [{"name": "Part"}, {"name": "End",
        "components": [{"type": "Finisher", )") +
                                          c.fields + "}]}]}",
                                      "Prefabs/Fig.json", error);
    ASSERT_TRUE(o) << error;  // still loads
    if (!c.missing) {
      EXPECT_EQ(log.Count(LogLevel::Error), 0);
      continue;
    }
    // Asserted, because the next line reads the first entry and needs it to exist.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].text, std::string("Prefabs/Fig.json: Fig/End: ") + c.missing + " is required but unset");
  }
}

TEST_F(CoreTest, AnInheritedFieldCanBeMadeRequired) {
  const FieldTable& fields = TypeOf<StrictFinisher>().fields;
  ASSERT_NE(fields.Find("optional"), nullptr);
  EXPECT_TRUE(fields.Find("optional")->required);
  EXPECT_TRUE(fields.Find("root")->required);
  // The subclass's requirement must not leak into the base's own table.
  EXPECT_FALSE(TypeOf<Finisher>().fields.Find("optional")->required);
  LogCapture log;
  std::string error;
  // kFull sets everything but `optional`, which leaves exactly one error.
  auto o = engine.resources().Parse(std::string(R"({"name": "Fig", "children": [{"name": "Part"}],
      "components": [{"type": "StrictFinisher", )") +
                                        kFull + "}]}",
                                    "f.json", error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Has(LogLevel::Error, "f.json: Fig: ")) << log.Entries()[0].text;
  EXPECT_TRUE(log.Has(LogLevel::Error, "StrictFinisher.optional is required but unset"));
}

TEST_F(CoreTest, AFieldThatCannotBeUnsetCannotBeRequired) {
  struct Counted : Component {
    int n = 0;
    static void Describe(Fields<Counted>& f) { f.Add("n", &Counted::n).Required().Required("none"); }
  };
  // The capture has to be in place before TypeOf<Counted>() builds the table, since that is when
  // both errors are logged.
  LogCapture log;
  EXPECT_FALSE(TypeOf<Counted>().fields.Find("n")->required);
  EXPECT_TRUE(log.Has(LogLevel::Error, "field \"n\"") && log.Has(LogLevel::Error, "cannot be required"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "requires \"none\", which it does not declare"));
}

// A template checks its own components once, when it first loads; those of a
// template it instances were checked by that template's own load.
TEST_F(CoreTest, RequiredFieldsAreCheckedOnceAtTheTemplatesFirstLoad) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "required_fields";
  std::filesystem::create_directories(dir / "Prefabs");
  std::ofstream(dir / "Prefabs" / "Inner.json") << R"({"name": "Inner", "components": [{"type": "Finisher"}]})";
  std::ofstream(dir / "Prefabs" / "Outer.json") << R"({"name": "Outer", "children": [{"instance": "Prefabs/Inner"}]})";
  engine.resources().SetRoot(dir);
  LogCapture log;
  // Inner is first loaded through Outer and ends up instantiated three times. Checking per
  // instance would log nine errors instead of three.
  ASSERT_TRUE(engine.Instantiate("Prefabs/Outer"));
  ASSERT_TRUE(engine.Instantiate("Prefabs/Outer"));
  ASSERT_TRUE(engine.Instantiate("Prefabs/Inner"));
  EXPECT_EQ(log.Count(LogLevel::Error), 3);  // root, text and steps, each once
  // The prefix is Inner's own file and path, even though Outer's load triggered the check.
  EXPECT_EQ(log.Count(LogLevel::Error, (dir / "Prefabs" / "Inner.json").string() + ": Inner: "), 3);
  EXPECT_EQ(log.Count(LogLevel::Error, "Outer"), 0);
}

}  // namespace
}  // namespace tb::testing
