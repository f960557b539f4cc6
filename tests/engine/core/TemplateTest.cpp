/*
 * Parses JSON templates into object trees and checks the fields, references, clones and error
 * messages that result. One field table per type serves loading, dumping and cloning, so Linker
 * declares a mix of field kinds and its subclasses show how the table is inherited. Parse() hands
 * back an owned prototype, or null with `error` filled in, and Instantiate() makes separate copies
 * from a prototype or a live object.
 */
#include "CoreFixture.h"
#include "engine/storage/Json.h"

namespace tb::testing {
namespace {

// A plain struct, not a component. Having its own Describe lets it nest as a JSON object inside a
// component's fields.
struct Stats {
  int hp = 0;
  std::vector<float> weights;
  static void Describe(Fields<Stats>& f) { f.Add("hp", &Stats::hp).Add("weights", &Stats::weights); }
};

class Linker : public Component {
 public:
  // The gap between the values matters: the template's 7 must be taken as the enum's value, not as
  // a position in the list.
  enum class Mode : int { Off = 0, On = 7 };
  float speed = 1;
  Mode mode = Mode::Off;
  Vec3 offset{0};
  Stats stats;
  // All three handle kinds are written as an object path. For a component handle, the component is
  // looked up on the object the path names.
  Handle<SceneObject> target;
  Handle<Transform> pivot;
  Handle<Linker> peer;
  std::vector<Handle<SceneObject>> list;
  static void Describe(Fields<Linker>& f) {
    f.Add("speed", &Linker::speed)
        .Add("mode", &Linker::mode)
        .Add("offset", &Linker::offset)
        .Add("stats", &Linker::stats)
        .Add("target", &Linker::target)
        .Add("pivot", &Linker::pivot)
        .Add("peer", &Linker::peer)
        .Add("list", &Linker::list);
  }
};
REGISTER_COMPONENT(Linker);

class FastLinker : public Linker {
 public:
  int boost = 0;
  // This Describe hides Linker's, so the base fields have to be pulled in with Inherit().
  static void Describe(Fields<FastLinker>& f) { f.Inherit<Linker>().Add("boost", &FastLinker::boost); }
};
REGISTER_COMPONENT(FastLinker);

// A failed parse is recorded but still returns null, so callers that go on to use the result
// should assert on it first.
std::unique_ptr<SceneObject> ParseOk(Engine& e, const std::string& text) {
  std::string error;
  auto o = e.resources().Parse(text, "test.json", error);
  EXPECT_TRUE(o) << error;
  return o;
}

TEST_F(CoreTest, TemplateLoadsFieldsAndResolvesPaths) {
  auto proto = ParseOk(engine, R"({
    "name": "Root", "tag": "Player", "layer": 5,
    "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
    "components": [{"type": "FastLinker", "speed": 2.5, "mode": 7, "offset": [1, 0, 0], "boost": 3,
                    "stats": {"hp": 9, "weights": [0.5, 1.5]},
                    "target": {"ref": "Root/Arm/Hand"}, "pivot": {"ref": "Root/Arm"},
                    "peer": {"ref": "Root/Arm/Hand"}, "list": [{"ref": "Root"}, null]}],
    "children": [{"name": "Arm", "active": false, "children": [
        {"name": "Hand", "components": [{"type": "Linker", "enabled": false}]}]}]
  })");
  ASSERT_TRUE(proto);
  auto* l = proto->GetComponent<FastLinker>();
  ASSERT_TRUE(l);
  EXPECT_EQ(proto->tag(), "Player");
  EXPECT_EQ(proto->layer(), 5);
  EXPECT_FLOAT_EQ(l->speed, 2.5f);
  EXPECT_EQ(l->mode, Linker::Mode::On);
  EXPECT_EQ(l->boost, 3);
  EXPECT_EQ(l->stats.weights, (std::vector<float>{0.5f, 1.5f}));
  // Find() takes a path below the object it is called on, while a "ref" in a template starts with
  // the root's own name.
  SceneObject* hand = proto->Find("Arm/Hand");
  EXPECT_EQ(l->target.Get(), hand);
  EXPECT_EQ(l->pivot.Get(), proto->Find("Arm")->transform());
  EXPECT_EQ(l->peer.Get(), hand->GetComponent<Linker>());
  EXPECT_FALSE(hand->GetComponent<Linker>()->enabled());
  EXPECT_EQ(l->list[0].Get(), proto.get());
  // A null entry keeps its place in the list as an empty handle.
  EXPECT_FALSE(l->list[1]);
  EXPECT_NEAR(proto->transform()->localEulerAngles().y, 90, 1e-3);
  // The dump goes through the same field table.
  Json dump = proto->Dump();
  EXPECT_EQ(dump["components"][1]["boost"], 3);
  EXPECT_EQ(dump["components"][1]["target"]["ref"], "Root/Arm/Hand");
}

TEST_F(CoreTest, CloneRemapsInnerReferencesAndLeavesOuterOnes) {
  SceneObject* outside = SceneObject::Create("outside");
  auto proto = ParseOk(engine, R"({"name": "Root", "components": [{"type": "Linker", "speed": 4,
      "target": {"ref": "Root/Child"}, "peer": {"ref": "Root/Child"}}],
      "children": [{"name": "Child", "components": [{"type": "Linker"}]}]})");
  auto* src = proto->GetComponent<Linker>();
  // Set in code because `outside` is not part of the template's tree and no "ref" path could name
  // it. The list mixes one outer and one inner object to show that entries are remapped one by
  // one.
  src->list = {outside, proto->Find("Child")};
  src->pivot = outside->transform();

  SceneObject* clone = engine.Instantiate(*proto);
  auto* l = clone->GetComponent<Linker>();
  SceneObject* child = clone->Find("Child");
  ASSERT_TRUE(child);
  EXPECT_FLOAT_EQ(l->speed, 4);
  // A handle into the source tree must point to its counterpart in the copy; one that points
  // outside the tree stays as it was.
  EXPECT_EQ(l->target.Get(), child);
  EXPECT_EQ(l->peer.Get(), child->GetComponent<Linker>());
  EXPECT_EQ(l->list[0].Get(), outside);
  EXPECT_EQ(l->list[1].Get(), child);
  EXPECT_EQ(l->pivot.Get(), outside->transform());

  // Cloning a live object works the same way.
  SceneObject* again = engine.Instantiate(*clone);
  // The target must be the new copy's own child, not the child of `clone` it was copied from.
  EXPECT_EQ(again->GetComponent<Linker>()->target.Get(), again->Find("Child"));
}

TEST_F(CoreTest, InstantiateKeepsSourceLocalPoseUnderParent) {
  auto proto = ParseOk(engine, R"({"name": "P", "transform": {"position": [1, 0, 0]}})");
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform()->set_position({10, 0, 0});
  SceneObject* c = engine.Instantiate(*proto, parent);
  EXPECT_EQ(c->parent(), parent);
  // The local x of 1 is kept under a parent at 10, giving 11 in the world. Keeping the world pose
  // instead would give 1.
  EXPECT_NEAR(c->transform()->position().x, 11, 1e-5);
}

TEST_F(CoreTest, BrokenTemplatesAreClearErrors) {
  struct Case {
    const char* text;
    // Matched as a substring. Syntax errors give line and column counted from 1: the first text is
    // 9 characters long, so 1:10 is just past its end, and 2:14 is the second comma. Other errors
    // give the JSON path of the faulty value.
    const char* error_part;
  };
  // The numeric cases sit where a careless conversion would go unnoticed. 4294967303 is 2^32 + 7
  // and would wrap to 7, a valid Mode; 18446744073709551615 would wrap to -1; -2147483649 is one
  // below the smallest 32-bit int. 1e39 and -3.5e38 lie beyond the float range of about 3.4e38 and
  // would become infinite.
  const Case cases[] = {
      {"{\"name\": ", "test.json:1:10: not valid JSON (syntax error while parsing value - unexpected end of input"},
      {"{\"name\": \"a\",\n  \"layer\": 1,,\n}",
       "test.json:2:14: not valid JSON (syntax error while parsing object key - unexpected ','"},
      {R"({"components": [{"type": "Nope"}]})", "/components/0: unknown component type \"Nope\""},
      {R"({"components": [{"type": "Linker", "sped": 1}]})", "/components/0/sped: unknown field"},
      {R"({"components": [{"type": "Linker", "speed": "fast"}]})", "/components/0/speed: expected a number"},
      {R"({"components": [{"type": "Linker", "mode": 1.5}]})", "/components/0/mode: expected an integer"},
      {R"({"components": [{"type": "Linker", "offset": [1, 2]}]})", "offset: expected an array of 3"},
      {R"({"name": "R", "components": [{"type": "Linker", "target": {"ref": "R/Missing"}}]})",
       "/components/0/target: dangling reference \"R/Missing\""},
      {R"({"name": "R", "components": [{"type": "Linker", "peer": {"ref": "R/C"}}], "children": [{"name": "C"}]})",
       "no component"},
      {R"({"children": [{"instance": "Prefabs/DoesNotExist"}]})", "/children/0/instance: template"},
      {R"({"colour": 1})", "unknown key \"colour\""},
      {R"({"layer": 40})", "layer must be 0..31"},
      {R"([1, 2])", "must be a JSON object"},
      // Numbers that do not fit their field are errors, never wrapped or infinite.
      {R"({"components": [{"type": "Linker", "stats": {"hp": 18446744073709551615}}]})",
       "/components/0/stats/hp: integer out of range"},
      {R"({"components": [{"type": "Linker", "stats": {"hp": -2147483649}}]})", "stats/hp: integer out of range"},
      {R"({"components": [{"type": "Linker", "mode": 4294967303}]})", "/components/0/mode: integer out of range"},
      {R"({"components": [{"type": "Linker", "speed": 1e39}]})", "/components/0/speed: number out of range"},
      {R"({"components": [{"type": "Linker", "stats": {"weights": [1, -3.5e38]}}]})",
       "stats/weights/1: number out of range"},
      {R"({"transform": {"position": [0, 1e39, 0]}})", "/transform/position/1: number out of range"},
      {R"({"transform": {"rotation": [0, 0, -1e300]}})", "/transform/rotation/2: number out of range"},
  };
  LogCapture capture;
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(engine.resources().Parse(c.text, "test.json", error)) << c.text;
    EXPECT_NE(error.find(c.error_part), std::string::npos) << c.text << " gave: " << error;
  }
}

TEST_F(CoreTest, DeeplyNestedTemplatesAreRefusedNotAStackOverflow) {
  // Wraps an empty object in `depth` others, so the text holds depth + 1 levels. nested(kMaxDepth
  // - 1) thus sits exactly on the limit and loads, and nested(kMaxDepth) is the first to be
  // refused.
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
  };
  std::string error;
  EXPECT_TRUE(engine.resources().Parse(nested(Resources::kMaxDepth - 1), "deep.json", error)) << error;
  LogCapture capture;
  // One level too many checks the limit itself; 30000 checks that parsing gives up with an error
  // instead of recursing all the way down.
  for (int depth : {Resources::kMaxDepth, 30000}) {
    error.clear();
    EXPECT_FALSE(engine.resources().Parse(nested(depth), "deep.json", error));
    // rfind() from position 0 is a prefix test. The message repeats a path step per level, so only
    // its first 80 characters are printed on failure.
    EXPECT_EQ(error.rfind("deep.json:/children/0/children/0/", 0), 0u) << error.substr(0, 80);
    EXPECT_NE(error.find(": objects nest deeper than 256 levels"), std::string::npos) << depth;
  }
}

TEST_F(CoreTest, MissingResourcesAndUnsafePaths) {
  LogCapture capture;
  EXPECT_FALSE(engine.resources().Exists("Prefabs/DoesNotExist"));
  EXPECT_EQ(engine.resources().Load("Prefabs/DoesNotExist"), nullptr);
  EXPECT_FALSE(engine.resources().Exists("../CMakeLists"));
  // This file exists on Unix systems, so a false result there comes from the path being refused,
  // not from a missing file.
  EXPECT_FALSE(engine.resources().Exists("/etc/passwd"));
  EXPECT_EQ(engine.Instantiate("Prefabs/DoesNotExist"), nullptr);
}

}  // namespace
}  // namespace tb::testing

namespace tb::testing {
namespace {

// No Describe of its own: it takes Linker's, so nothing it inherits is lost.
class PlainLinker : public Linker {};
REGISTER_COMPONENT(PlainLinker);
struct PlainStats : Stats {};

TEST_F(CoreTest, ASubclassWithoutItsOwnDescribeKeepsItsBaseFields) {
  auto* l = SceneObject::Create("src")->AddComponent<PlainLinker>();
  l->speed = 5;
  l->stats.hp = 7;
  // Cloning and parsing both go through the field table, so a lost base field would show up here
  // as a default value, 1 for `speed` or 0 for `hp`.
  auto* clone = engine.Instantiate(*l->object())->GetComponent<PlainLinker>();
  EXPECT_FLOAT_EQ(clone->speed, 5);
  EXPECT_EQ(clone->stats.hp, 7);
  auto proto = ParseOk(engine, R"({"components": [{"type": "PlainLinker", "speed": 3}]})");
  EXPECT_FLOAT_EQ(proto->GetComponent<PlainLinker>()->speed, 3);
  EXPECT_NE(FieldTableOf<PlainStats>().Find("hp"), nullptr) << "plain structs too";
}

TEST_F(CoreTest, DuplicateAndReservedFieldNamesAreRefusedAtRegistration) {
  struct Twice : Component {
    int a = 0, b = 0;
    bool on = false;
    // The first "a" wins and the second is dropped. "enabled" is refused because templates already
    // use that key on a component to switch it on or off.
    static void Describe(Fields<Twice>& f) { f.Add("a", &Twice::a).Add("a", &Twice::b).Add("enabled", &Twice::on); }
  };
  // Has to exist before TypeOf<Twice>() below, since the errors are logged while the table is
  // built.
  LogCapture log;
  const FieldTable& fields = TypeOf<Twice>().fields;
  ASSERT_EQ(fields.fields.size(), 1u);
  EXPECT_EQ(fields.fields[0].name, "a");
  EXPECT_TRUE(log.Has(LogLevel::Error, "field \"a\" of tb::testing::(anonymous namespace)::") &&
              log.Has(LogLevel::Error, "declared twice"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "field \"enabled\"") && log.Has(LogLevel::Error, "reserved template key"));
}

}  // namespace
}  // namespace tb::testing
