// What stands along a runner course: the one-shot trigger, the obstacles'
// contact filter, the static block's size and value, the gates' operators,
// labels and looks, and the gate pairs.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "foundation/RandomGenerator.h"
#include "level/IObstacleCollisionImpl.h"
#include "level/QZPfCollisionTrigger.h"
#include "level/QZPfObstacleItemTypeSet.h"
#include "level/QZPfObstacleMultiplierSet.h"
#include "level/QZPfObstacleStatic.h"
#include "managers/ObjectPoolManager.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using Op = QZPfObstacleMultiplier::QZMultiplierOperator;

// Builds runner obstacles from inline JSON or from the content's templates and hands them contacts
// by calling OnTriggerEnter directly, so the results don't depend on bodies meeting in a physics
// step. MakeCollider supplies the other side of a contact, and a Handler added to that collider's
// object counts what the obstacle lets through. Frames are stepped where time matters: for the
// pause between two contacts, and for looks that are set before the first frame.
class RunnerObstacleTest : public LevelTest {
 protected:
  // The collider sits on a separate object, so a test can put a Handler beside it; the obstacle
  // reaches the handler through the collider it is given.
  static tb::Collider* MakeCollider(const std::string& tag) {
    tb::SceneObject* o = tb::SceneObject::Create("Other");
    o->set_tag(tag);
    return o->AddComponent<tb::BoxCollider>();
  }
  // A block whose kind counts its contacts through an object that handles obstacles itself.
  QZPfObstacleBase* MakeObstacle(const tb::Json& fields) {
    // The caller's fields are laid over the type entry, so an empty object leaves the obstacle at
    // its default settings.
    tb::Json own = {{"type", "QZPfObstacleBase"}};
    own.update(fields);
    // The tree holds four colliders on three objects: one on O, two on A and one on B below A,
    // while C has none. A correct search therefore goes down more than one level, takes one
    // collider per object and passes over C, which gives 3.
    return Spawn({{"name", "O"},
                  {"components", {own, {{"type", "BoxCollider"}}}},
                  {"children",
                   {{{"name", "A"},
                     {"components", {{{"type", "BoxCollider"}}, {{"type", "SphereCollider"}}}},
                     {"children", {{{"name", "B"}, {"components", {{{"type", "BoxCollider"}}}}}}}},
                    {{"name", "C"}}}}})
        ->GetComponent<QZPfObstacleBase>();
  }
  // Uses the template instead of inline JSON, because the labels, panel materials and gate places
  // under test are defined there.
  QZPfObstacleMultiplierSet* MakeGatePair() {
    return engine->Instantiate("Prefabs/Runner/QZPfObstacleMultiplierSet")->GetComponent<QZPfObstacleMultiplierSet>();
  }
};

// Records the contacts an obstacle hands over.
class Handler : public tb::Component, public IObstacleCollisionImpl {
 public:
  // Both arguments are ignored; how often a contact passed the filter is the whole result.
  void HandleObstacleCollision(QZPfObstacleBase*, tb::Collider*) override { ++count; }
  int count = 0;
};

TEST_F(RunnerObstacleTest, AOnceOnlyObstacleSwitchesOffEveryColliderItHoldsAtItsFirstContact) {
  // No field is set, so this also shows that triggering once is the default; the pause test has to
  // turn it off.
  QZPfObstacleBase* o = MakeObstacle(tb::Json::object());
  ASSERT_EQ(o->AllColliders().size(), 3u);  // one per object: O, A (its first), B
  EXPECT_TRUE(o->IsCollidable());
  tb::Collider* player = MakeCollider("Player");
  Handler* handler = player->object()->AddComponent<Handler>();
  o->OnTriggerEnter(*player);
  for (const auto& c : o->AllColliders()) EXPECT_FALSE(c->enabled());
  EXPECT_EQ(handler->count, 1);
  // The count is raised by hand because Handler records the contact without adding to the
  // obstacle's own count. Once it is raised, a once-only obstacle is no longer collidable.
  o->AddCollisionCount(1);
  EXPECT_FALSE(o->IsCollidable());
}

TEST_F(RunnerObstacleTest, AfterAHandledContactTheNextCountsOnlyOnceThePauseIsOver) {
  QZPfObstacleBase* o = MakeObstacle({{"_isTriggerOnce", false}});
  tb::Collider* player = MakeCollider("Player");
  Handler* handler = player->object()->AddComponent<Handler>();
  o->OnTriggerEnter(*player);
  ASSERT_EQ(handler->count, 1);
  // Frames of 1/64 s add up exactly in binary, so 96 of them are 1.5 s without rounding and the
  // second case sits on the boundary itself: a contact at the very end of the pause is handled.
  const struct {
    int frames;  // of 1/64 s since the last handled contact
    int handled;
  } cases[] = {{90, 1}, {96, 2}};  // 1.40625 s: ignored; 1.5 s: handled
  int stepped = 0;
  for (const auto& c : cases) {
    // The frame numbers count from the first contact, so the steps are 90 and then 6. The ignored
    // contact at 90 must not restart the pause, or the one at 96 would come just 6 frames into a
    // new pause and be ignored too.
    Step(c.frames - stepped);
    stepped = c.frames;
    o->OnTriggerEnter(*player);
    EXPECT_EQ(handler->count, c.handled) << c.frames << " frames";
  }
  // An obstacle that may trigger again keeps its colliders on; the pause alone holds contacts
  // back.
  EXPECT_TRUE(o->AllColliders()[0]->enabled());
}

// A contact counts if one of three settings admits it: the player switch, which is on by default,
// the tag list, or accepting all collisions. The settings don't veto each other: with the switch
// off, "Player" in the list still counts.
TEST_F(RunnerObstacleTest, WhichTagsCount) {
  const struct {
    tb::Json fields;
    std::string tag;
    bool counted;
  } cases[] = {
      {tb::Json::object(), "Player", true},
      {{{"_acceptTagPlayer", false}}, "Player", false},
      {{{"_acceptTagPlayer", false}, {"_acceptableTags", {"Player"}}}, "Player", true},
      {{{"_acceptableTags", {"Enemy"}}}, "Enemy", true},
      {tb::Json::object(), "Enemy", false},
      {{{"_acceptAllCollision", true}, {"_acceptTagPlayer", false}}, "Anything", true},
  };
  for (const auto& c : cases) {
    // A fresh obstacle for each case, because the previous one may have switched off its colliders
    // after an accepted contact.
    QZPfObstacleBase* o = MakeObstacle(c.fields);
    tb::Collider* other = MakeCollider(c.tag);
    Handler* handler = other->object()->AddComponent<Handler>();
    o->OnTriggerEnter(*other);
    EXPECT_EQ(handler->count == 1, c.counted) << c.fields.dump() << " " << c.tag;
  }
}

// The multiplier applies to the value, 1 x 2 = 2, and to each axis of the pivot, (1, 0.5, 3) x 2 =
// (2, 1, 6). Three different scales would reveal a skipped or swapped axis.
TEST_F(RunnerObstacleTest, AStaticBlockGrowsItsValueAndItsPivotByItsMultiplier) {
  auto* block = Spawn({{"name", "S"},
                       {"components",
                        {{{"type", "QZPfObstacleStatic"},
                          {"_pivot", {{"ref", "S/Pivot"}}},
                          {"_obstacleValue", 1},
                          {"_obstacleMultiplier", 2}}}},
                       {"children", {{{"name", "Pivot"}, {"transform", {{"scale", {1, 0.5, 3}}}}}}}})
                    ->GetComponent<QZPfObstacleStatic>();
  EXPECT_FLOAT_EQ(block->ObstacleValue(), 2.0f);
  EXPECT_EQ(block->transform()->Find("Pivot")->localScale(), tb::Vec3(2, 1, 6));
  // The scale from before the growth stays readable and is not overwritten by the enlarged one.
  EXPECT_EQ(block->OriginalPivotScale(), tb::Vec3(1, 0.5f, 3));
  EXPECT_EQ(block->obstacleType(), DescriptorElement::QZObstacleType::Static);
}

// Each gate is applied to the value 10. Dividing by 0 and having no operator both leave it at 10,
// so neither an infinity nor a zero reaches the runner. Labels drop the decimals of whole
// operands, giving "X 2" but "/ 1.5".
TEST_F(RunnerObstacleTest, GateOperatorsResultsAndLabels) {
  const struct {
    Op op;
    float operand, result;
    const char* label;
    bool good;
  } cases[] = {
      {Op::Divide, 0, 10, "/ 0", false},
      {Op::Multiply, 2, 20, "X 2", true},
      {Op::Minus, 3, 7, "- 3", false},
      {Op::Plue, 5, 15, "+ 5", true},
      {Op::Divide, 1.5f, 10 / 1.5f, "/ 1.5", false},
      {Op::None, 4, 10, "", false},
      {Op::Multiply, 0.1f, 1, "X 0.1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    auto* gate = Spawn({{"name", "G"},
                        {"components",
                         {{{"type", "QZPfObstacleMultiplier"},
                           {"_multiplierOperator", static_cast<int>(c.op)},
                           {"_multiplierOperand", c.operand}}}}})
                     ->GetComponent<QZPfObstacleMultiplier>();
    EXPECT_FLOAT_EQ(gate->CalculateMultiplierResult(10), c.result);
    // The spawned gate has no Label child, so the text is asked of the static function instead.
    EXPECT_EQ(QZPfObstacleMultiplier::LabelOf(c.op, c.operand), c.label);
    // Good or bad follows from the operator and not from the effect: multiplying by 0.1 shrinks 10
    // to 1 and is still good, while no operator is not good.
    EXPECT_EQ(gate->IsOperatorGood(), c.good);
  }
}

TEST_F(RunnerObstacleTest, AGatePairShowsItsLabelsAndLooksAndReportsItsFirstGateOnly) {
  // The pair may place its gates at random. The seed makes a run repeatable, and the position
  // checks below accept either outcome.
  RandomGenerator::Instance().Seed(1);
  QZPfObstacleMultiplierSet* pair = MakeGatePair();
  Step(1);  // looks are set before the first frame
  QZPfObstacleMultiplier* good = pair->MultiplierGood();
  QZPfObstacleMultiplier* bad = pair->MultiplierBad();
  EXPECT_EQ(good->transform()->Find("Label")->object()->GetComponent<tb::Label3D>()->text, "X 2");
  EXPECT_EQ(bad->transform()->Find("Label")->object()->GetComponent<tb::Label3D>()->text, "/ 2");
  EXPECT_TRUE(good->IsGood());
  EXPECT_FALSE(bad->IsGood());
  auto panel = [](QZPfObstacleMultiplier* g) {
    return g->transform()->Find("Panel")->object()->GetComponent<tb::MeshRenderer>()->sharedMaterial()->name;
  };
  EXPECT_EQ(panel(good), "ToyLightBlue");
  EXPECT_EQ(panel(bad), "ToyPink");
  // Either kept or swapped: the two template places, one each.
  EXPECT_EQ(pair->LocalPosGood(), tb::Vec3(-2, 0, 0));
  const float gx = good->transform()->localPosition().x, bx = bad->transform()->localPosition().x;
  // A sum of 0 with a distance of 2 leaves two possibilities, -2 and 2 or 2 and -2, so the gates
  // can't share a side.
  EXPECT_EQ(gx + bx, 0.0f);
  EXPECT_EQ(std::abs(gx), 2.0f);

  std::vector<QZPfObstacleMultiplier*> reported;
  pair->OnMultiplierSetTriggered = [&](QZPfObstacleMultiplierSet*, QZPfObstacleMultiplier* g, QZPfAvataBase*) {
    reported.push_back(g);
  };
  QZPfAvataBase* body = hub->ObjectPool()->PopupAvata(DescriptorElement::QZAvataType::Avata1, nullptr);
  tb::Collider* bodyCollider = body->GetComponent<tb::Collider>();
  // The bad gate is touched first, so the report shows that the order of contact decides and not
  // which gate is better. The good gate's contact then finds the pair already triggered and adds
  // nothing.
  bad->OnTriggerEnter(*bodyCollider);
  good->OnTriggerEnter(*bodyCollider);
  EXPECT_EQ(reported, std::vector<QZPfObstacleMultiplier*>{bad});
  EXPECT_TRUE(pair->MultiplierTriggered());
}

// With random placement off and no side asked for, the gates trade places: Good goes from x = -2
// to 2 and Bad from 2 to -2.
TEST_F(RunnerObstacleTest, PairsPlacedNeitherRandomlyNorGoodOnLeftSwapAndAPairMissingAGateDoesNothing) {
  auto pairJson = [](const std::string& type, const std::string& gate, bool withBad) {
    tb::Json children = {
        {{"name", "Good"}, {"transform", {{"position", {-2, 0, 0}}}}, {"components", {{{"type", gate}}}}}};
    tb::Json pair = {{"type", type}, {"_placeRandomly", false}};
    // The two kinds of pair differ here just in the prefix of their reference fields, so one
    // builder serves both.
    const std::string prefix = type == "QZPfObstacleMultiplierSet" ? "_multiplier" : "_itemType";
    pair[prefix + "Good"] = {{"ref", "P/Good"}};
    // Without the bad gate both the child and the reference to it are left out, so the field stays
    // unset.
    if (withBad) {
      children.push_back(
          {{"name", "Bad"}, {"transform", {{"position", {2, 0, 0}}}}, {"components", {{{"type", gate}}}}});
      pair[prefix + "Bad"] = {{"ref", "P/Bad"}};
    }
    return tb::Json{{"name", "P"}, {"components", {pair}}, {"children", children}};
  };
  for (const auto& [type, gate] : {std::pair{"QZPfObstacleMultiplierSet", "QZPfObstacleMultiplier"},
                                   std::pair{"QZPfObstacleItemTypeSet", "QZPfObstacleItemType"}}) {
    SCOPED_TRACE(type);
    tb::SceneObject* both = Spawn(pairJson(type, gate, true));
    EXPECT_EQ(both->Find("Good")->transform()->localPosition(), tb::Vec3(2, 0, 0));
    EXPECT_EQ(both->Find("Bad")->transform()->localPosition(), tb::Vec3(-2, 0, 0));
    // There is nothing to trade places with, so the remaining gate must stay at -2 and not move on
    // its own.
    tb::SceneObject* alone = Spawn(pairJson(type, gate, false));
    EXPECT_EQ(alone->Find("Good")->transform()->localPosition(), tb::Vec3(-2, 0, 0));
  }
  auto* items = engine->Instantiate("Prefabs/Runner/QZPfObstacleItemTypeSet")->GetComponent<QZPfObstacleItemTypeSet>();
  Step(1);
  EXPECT_EQ(items->ItemTypeGood()->TextTitle(), "");
  items->ItemTypeGood()->set_TextTitle("Laser");
  EXPECT_EQ(items->ItemTypeGood()->TextTitle(), "Laser");
  // Setting a title gives the icon no picture.
  EXPECT_EQ(items->ItemTypeGood()->transform()->Find("Icon")->object()->GetComponent<tb::SpriteRenderer>()->sprite,
            nullptr);
}

TEST_F(RunnerObstacleTest, ATriggerWithoutACallbackStaysArmedAndFiresOnceForItsTag) {
  auto* trigger =
      Spawn({{"name", "T"}, {"components", {{{"type", "QZPfCollisionTrigger"}}, {{"type", "BoxCollider"}}}}})
          ->GetComponent<QZPfCollisionTrigger>();
  // The JSON doesn't ask for a trigger collider; the component makes its collider one itself.
  EXPECT_TRUE(trigger->GetComponent<tb::Collider>()->isTrigger);
  tb::Collider* player = MakeCollider("Player");
  // With no callback set, the contact must not use up the single shot, or a listener attached
  // later would wait in vain.
  trigger->OnTriggerEnter(*player);
  EXPECT_FALSE(trigger->IsTriggered());
  int fired = 0;
  trigger->OnTriggered = [&](tb::Collider*) { ++fired; };
  // A wrong tag doesn't fire, and it doesn't spend the shot either: the player's contact after it
  // still counts.
  trigger->OnTriggerEnter(*MakeCollider("Enemy"));
  EXPECT_EQ(fired, 0);
  trigger->OnTriggerEnter(*player);
  // The second contact finds the shot spent, so the count stays at 1.
  trigger->OnTriggerEnter(*player);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace leveltest
