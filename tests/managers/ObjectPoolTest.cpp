// Template kinds and paths, template loading and the object pools.
#include "engine/base/Log.h"
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

using Kind = ResourceLoader::PrefabKind;
using PieceType = DescriptorElement::QZBlockPieceType;
using AvataType = DescriptorElement::QZAvataType;
using BlockType = DescriptorElement::QZBlockType;

// The folder of a kind, by its value range.
std::string FolderOf(int v) {
  // The narrow range has to be tested first, because 1101 to 1112 lies inside 1001 to 1201: 1105
  // gives "Element/BlockPiece/", while with the two lines swapped it would give "Element/".
  if (v >= 1101 && v <= 1112) return "Element/BlockPiece/";
  if ((v >= 1001 && v <= 1201) || v == 71001) return "Element/";
  if (v >= 2001 && v <= 2009) return "UI/";
  if (v >= 10112 && v <= 12005) return "Effect/";
  if (v == 20001) return "Avata/";
  if (v == 24101) return "Costume/";
  if (v >= 25101 && v <= 25114) return "Block/";
  if (v >= 30001 && v <= 30101) return "Tutorial/";
  // A named kind outside these ranges gets a path that cannot match, so a new kind fails the sweep
  // below until its folder is entered here.
  return "?";
}

// The sweep casts each integer from 0 to 71002 to a kind and lets NameOf decide whether it is a
// member. The bound is one past 71001, the highest value FolderOf knows; a kind above it would be
// neither checked nor counted.
TEST(ResourceLoaderTest, EveryKindHasItsPathAndOtherValuesHaveNone) {
  int members = 0;
  for (int v = 0; v <= 71002; ++v) {
    const auto kind = static_cast<Kind>(v);
    const std::string name(ResourceLoader::NameOf(kind));
    // An empty name marks a value that is no usable kind. Its path is the bare prefix, and it
    // stays out of the member count.
    if (name.empty()) {
      EXPECT_EQ(ResourceLoader::_PathOf(kind), "Prefabs/") << v;
      continue;
    }
    ++members;
    EXPECT_EQ(ResourceLoader::_PathOf(kind), "Prefabs/" + FolderOf(v) + name) << v;
    EXPECT_TRUE(name.starts_with("QZPf") || name == "PfEffectLevelSucceeded") << name;
  }
  // The total catches a kind that lost its name, which the loop alone would take for a gap. Adding
  // or removing a kind means changing this number too.
  EXPECT_EQ(members, 75);
  // These paths are written out by hand, so they do not depend on FolderOf. 10225 and 25105 fall
  // inside the Effect and Block ranges but name no kind, which shows that a value in range is not
  // enough to get a folder.
  const std::pair<Kind, const char*> rows[] = {
      {Kind::PfStart, "Prefabs/"},
      {Kind::PfEnd, "Prefabs/"},
      {static_cast<Kind>(10225), "Prefabs/"},
      {static_cast<Kind>(25105), "Prefabs/"},
      {Kind::QZPfCoin, "Prefabs/Element/QZPfCoin"},
      {Kind::QZPfBlockPiece12, "Prefabs/Element/BlockPiece/QZPfBlockPiece12"},
      {Kind::QZPfBullet1, "Prefabs/Element/QZPfBullet1"},
      {Kind::QZPfUIWindowBoosterShop, "Prefabs/UI/QZPfUIWindowBoosterShop"},
      {Kind::PfEffectLevelSucceeded, "Prefabs/Effect/PfEffectLevelSucceeded"},
      {Kind::QZPfUIEffectCoinCollectedSmall, "Prefabs/Effect/QZPfUIEffectCoinCollectedSmall"},
      {Kind::QZPfAvata1, "Prefabs/Avata/QZPfAvata1"},
      {Kind::QZPfAvata1Costume1, "Prefabs/Costume/QZPfAvata1Costume1"},
      {Kind::QZPfBlockBuilderGunShooting, "Prefabs/Block/QZPfBlockBuilderGunShooting"},
      {Kind::QZPfUITutorialFullSetAnswer, "Prefabs/Tutorial/QZPfUITutorialFullSetAnswer"},
      {Kind::QZPfRewardADGiftBox, "Prefabs/Element/QZPfRewardADGiftBox"},
  };
  for (const auto& [kind, path] : rows) EXPECT_EQ(ResourceLoader::_PathOf(kind), path);
}

// The constructor writes the templates before MakeHub, because MakeHub starts the engine on the
// content folder. Kinds that get no file here, such as QZPfBullet1 or the shark figure, serve as
// the missing templates of the tests.
class ObjectPoolTest : public ManagersTest {
 protected:
  ObjectPoolTest() {
    // The coin has a position and a rotation other than the defaults, so the pose test can tell a
    // kept pose from a reset one.
    content.Write("Prefabs/Element/QZPfCoin", R"({"name": "Coin",
      "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]}, "components": [{"type": "FakePooled"}]})");
    // This template loads but carries no component, so asking it for a FakePooled has to fail
    // after the object was made.
    content.Write("Prefabs/Element/QZPf3DIn2D", R"({"name": "Bare"})");
    content.Write("Prefabs/Element/BlockPiece/QZPfBlockPiece3",
                  R"({"name": "Piece3", "components": [{"type": "FakeBlockPiece", "pieceType": 3}]})");
    content.Write("Prefabs/Avata/QZPfAvata1", R"({"name": "Avata", "components": [{"type": "FakeAvata"}]})");
    content.Write("Prefabs/Block/QZPfBlockBuilderBoat", R"({"name": "Boat", "components": [{"type": "FakePooled"}]})");
    content.Write("Prefabs/Tutorial/QZPfUITutorialReverseMask",
                  R"({"name": "Mask", "components": [{"type": "FakePooled"}]})");
    hub = MakeHub();
    pool = hub->ObjectPool();
  }

  FakePooled* PopCoin(tb::Transform* parent = nullptr) { return pool->PopupCoin<FakePooled>(parent); }
  // Comparing this count before and after a call reveals an instance left behind at the top level
  // of the scene.
  int Roots() const { return static_cast<int>(engine->roots().size()); }

  Managers* hub = nullptr;
  ObjectPoolManager* pool = nullptr;
};

// The equal pointer shows that a loaded template is kept and handed out again. A missing one gives
// null on each request, and the loader stays silent about it; the warning comes from the pool, as
// the tests of the pops show.
TEST_F(ObjectPoolTest, LoadsATemplateOnceAndRetriesAMissingOne) {
  const tb::SceneObject* first = ResourceLoader::Instance().LoadPrefab(Kind::QZPfCoin);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ResourceLoader::Instance().LoadPrefab(Kind::QZPfCoin), first);
  tb::LogCapture log;
  EXPECT_EQ(ResourceLoader::Instance().LoadPrefab(Kind::QZPfBullet1), nullptr);
  EXPECT_EQ(ResourceLoader::Instance().LoadPrefab(Kind::QZPfBullet1), nullptr);
  EXPECT_EQ(ResourceLoader::Instance().LoadPrefab(Kind::PfEnd), nullptr);
  EXPECT_TRUE(log.Entries().empty()) << "a template not made yet is not an error";
}

// No frame is stepped between the two counts, so the instance without the component must already
// be gone from the roots when the call returns. The same holds for a pop through the pool.
TEST_F(ObjectPoolTest, CreatePrefabLeavesNoStrayObjectWhenTheComponentIsMissing) {
  const int before = Roots();
  EXPECT_EQ(PrefabCreator::CreatePrefab<FakePooled>(Kind::QZPf3DIn2D, nullptr), nullptr);
  EXPECT_EQ(Roots(), before);
  tb::LogCapture log;
  EXPECT_EQ(pool->Popup3DIn2D<FakePooled>(nullptr), nullptr);
  EXPECT_EQ(pool->Popup3DIn2D<FakePooled>(nullptr), nullptr);
  EXPECT_EQ(Roots(), before);
  EXPECT_EQ(log.Count(tb::LogLevel::Warning, "1003"), 1) << "logged once per kind";
}

// Three failed pops leave two warnings, one for each path: the second bullet pop adds none, and
// the bullet's warning does not silence the shop window's.
TEST_F(ObjectPoolTest, APopOfAKindWithoutTemplateGivesNoneAndLogsOnce) {
  tb::LogCapture log;
  EXPECT_EQ(pool->PopupBullet<FakePooled>(nullptr), nullptr);
  EXPECT_EQ(pool->PopupBullet<FakePooled>(nullptr), nullptr);
  EXPECT_EQ(pool->PopupUIWindowShop<FakePooled>(nullptr), nullptr);
  EXPECT_EQ(log.Count(tb::LogLevel::Warning, "Prefabs/Element/QZPfBullet1"), 1);
  EXPECT_EQ(log.Count(tb::LogLevel::Warning, "Prefabs/UI/QZPfUIWindowShop"), 1);
}

// The hand-out hook runs for a new object as well as for a reused one, so a counts 1 after its
// first pop and 2 after it comes back. Returning a, b, c and popping a, b, c rules out a stack,
// which would give c first.
TEST_F(ObjectPoolTest, IdleObjectsComeBackFirstInFirstOut) {
  FakePooled* a = PopCoin();
  FakePooled* b = PopCoin();
  FakePooled* c = PopCoin();
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->popuped, 1) << "a new object is handed out once";
  for (FakePooled* o : {a, b, c}) pool->ReturnCoin(o);
  EXPECT_EQ(pool->IdleCount(Kind::QZPfCoin), 3);
  for (FakePooled* o : {a, b, c}) {
    EXPECT_FALSE(o->object()->activeSelf());
    EXPECT_EQ(o->object()->parent(), hub->object()) << "idle under the hub";
    EXPECT_EQ(o->returned, 1);
  }
  EXPECT_EQ(PopCoin(), a);
  EXPECT_EQ(PopCoin(), b);
  EXPECT_EQ(PopCoin(), c);
  EXPECT_EQ(a->popuped, 2);
  EXPECT_TRUE(a->object()->activeInHierarchy());
}

// The template's position is local to the parent on the first pop: parent (10, 0, 0) plus (1, 2,
// 3) gives (11, 2, 3). On reuse the world position becomes (0, 0, 0) although the parent stands at
// x = 10. A caller that needs another place must set it after the pop.
TEST_F(ObjectPoolTest, ANewObjectKeepsTheTemplatePoseAndAReusedOneGoesToTheWorldOrigin) {
  tb::Transform* parent = tb::SceneObject::Create("Parent")->transform();
  parent->set_position({10, 0, 0});
  FakePooled* fresh = PopCoin(parent);
  EXPECT_EQ(fresh->object()->parent(), parent->object());
  EXPECT_EQ(fresh->transform()->position(), tb::Vec3(11, 2, 3));
  fresh->transform()->set_localScale(tb::Vec3(2));
  const tb::Quat turned = fresh->transform()->rotation();
  pool->ReturnCoin(fresh);
  FakePooled* reused = PopCoin(parent);
  ASSERT_EQ(reused, fresh);
  EXPECT_EQ(reused->object()->parent(), parent->object());
  EXPECT_EQ(reused->transform()->position(), tb::Vec3(0));
  // The dot product of two equal unit quaternions is 1, and the tolerance absorbs the rounding
  // from changing parents.
  EXPECT_NEAR(glm::dot(reused->transform()->rotation(), turned), 1.0f, 1e-5f) << "rotation stays";
  EXPECT_EQ(reused->transform()->localScale(), tb::Vec3(2)) << "scale stays";
  pool->ReturnCoin(reused);
  EXPECT_EQ(PopCoin()->object()->parent(), nullptr) << "no parent: a root object";
}

// Were the second return queued, the idle list would be a, a, b: the count would be 3 and the
// second pop would give a again, to a second user.
TEST_F(ObjectPoolTest, ASecondReturnOfAnIdleObjectIsIgnored) {
  FakePooled* a = PopCoin();
  FakePooled* b = PopCoin();
  pool->ReturnCoin(a);
  pool->ReturnCoin(a);
  pool->ReturnCoin(b);
  EXPECT_EQ(a->returned, 1);
  EXPECT_EQ(pool->IdleCount(Kind::QZPfCoin), 2);
  FakePooled* first = PopCoin();
  FakePooled* second = PopCoin();
  // Both idle objects are out by now, so this pop has to make a new one.
  FakePooled* third = PopCoin();
  EXPECT_EQ(first, a);
  EXPECT_EQ(second, b);
  EXPECT_NE(third, a) << "one object never has two users";
  EXPECT_NE(third, b);
}

// The object a is destroyed while it waits in the idle list, and the next pop must pass over it
// and give b. Reading c after its destruction relies on no frame being stepped before the last
// check.
TEST_F(ObjectPoolTest, DestroyedObjectsAreNeverHandedOutOrTakenBack) {
  FakePooled* a = PopCoin();
  FakePooled* b = PopCoin();
  pool->ReturnCoin(a);
  pool->ReturnCoin(b);
  tb::DestroyImmediate(a->object());  // something kept a stale reference
  EXPECT_EQ(PopCoin(), b);
  EXPECT_EQ(pool->IdleCount(Kind::QZPfCoin), 0) << "the destroyed entry was dropped";

  FakePooled* c = PopCoin();
  tb::DestroyImmediate(c->object());
  pool->ReturnCoin(c);  // the memory lives until the frame ends; the object is gone
  EXPECT_EQ(pool->IdleCount(Kind::QZPfCoin), 0);
  EXPECT_EQ(c->returned, 0);
  // A null return does nothing. The type has to be spelled out because nullptr gives the template
  // nothing to deduce from.
  pool->ReturnCoin<FakePooled>(nullptr);
}

// The refusal must come before the pool changes anything: the hook has not run, and the object is
// still active and under its old parent.
TEST_F(ObjectPoolTest, AnObjectInUseIsRefusedAndLeftAsItIs) {
  tb::Transform* parent = tb::SceneObject::Create("Parent")->transform();
  FakePooled* a = PopCoin(parent);
  a->inUse = true;
  pool->ReturnCoin(a);
  EXPECT_EQ(a->returned, 0);
  EXPECT_TRUE(a->object()->activeSelf());
  EXPECT_EQ(a->object()->parent(), parent->object());
  EXPECT_EQ(pool->IdleCount(Kind::QZPfCoin), 0);
}

// The idle coin hangs under the hub and lives on with it, while the other hangs under an object of
// the old scene. Handles are used because a raw pointer could not be tested once its object is
// gone.
TEST_F(ObjectPoolTest, IdleObjectsSurviveASceneLoadAndOutObjectsGoWithTheirScene) {
  content.Write("Scenes/next", R"({"objects": [{"name": "Other"}]})");
  FakePooled* idle = PopCoin();
  tb::Handle<FakePooled> out = PopCoin(tb::SceneObject::Create("SceneParent")->transform());
  pool->ReturnCoin(idle);
  tb::Handle<FakePooled> idleHandle = idle;
  engine->LoadScene("next");
  Step();
  EXPECT_FALSE(out);
  EXPECT_TRUE(idleHandle);
  EXPECT_EQ(PopCoin(), idle);
}

// An effect whose routine the scene's end cancels returns itself while it is destroyed.
class ReturnsOnDestroy : public FakePooled {
 public:
  // Instances come from a template, so the test cannot pass them the pool directly. It must be set
  // before an instance is destroyed, as OnDestroy uses it unchecked.
  static inline ObjectPoolManager* pool = nullptr;
  void OnDestroy() override { pool->ReturnCoin(this); }
};
// The registration lets the template JSON below name this component by its type.
REGISTER_COMPONENT(ReturnsOnDestroy);

// The coin template of the fixture is overwritten before the first coin pop; later would be too
// late, since a loaded template is kept. The return then arrives from OnDestroy, and the pool must
// neither queue the object nor log an error.
TEST_F(ObjectPoolTest, AnObjectReturnedWhileItsSceneGoesIsLeftToGo) {
  content.Write("Prefabs/Element/QZPfCoin", R"({"name": "Coin", "components": [{"type": "ReturnsOnDestroy"}]})");
  content.Write("Scenes/next", R"({"objects": [{"name": "Other"}]})");
  ReturnsOnDestroy::pool = pool;
  ASSERT_NE(pool->PopupCoin<ReturnsOnDestroy>(nullptr), nullptr);
  tb::LogCapture log;
  engine->LoadScene("next");
  Step();
  EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  EXPECT_EQ(pool->IdleCount(Kind::QZPfCoin), 0);
}

// A pop takes its kind from the argument, but a return takes it from the component's own type, so
// the test changes that field to steer the return. None and 13, one past the last piece, lead to
// no kind: the pop gives null and the return leaves the piece active.
TEST_F(ObjectPoolTest, KeyedPopsAndReturns) {
  tb::LogCapture log;
  EXPECT_EQ(pool->PopupBlockPiece<FakeBlockPiece>(PieceType::None, nullptr), nullptr);
  EXPECT_EQ(pool->PopupBlockPiece<FakeBlockPiece>(static_cast<PieceType>(13), nullptr), nullptr);
  FakeBlockPiece* piece = pool->PopupBlockPiece<FakeBlockPiece>(PieceType::Level3, nullptr);
  ASSERT_NE(piece, nullptr);
  // The name comes from the template file, so it proves that Level3 led to QZPfBlockPiece3.
  EXPECT_EQ(piece->object()->name(), "Piece3(Clone)");
  piece->type = static_cast<PieceType>(13);
  pool->ReturnBlockPiece(piece);
  EXPECT_TRUE(piece->object()->activeSelf()) << "a piece of type 13 is ignored";
  piece->type = PieceType::Level3;
  pool->ReturnBlockPiece(piece);
  EXPECT_EQ(pool->IdleCount(Kind::QZPfBlockPiece3), 1);
  EXPECT_EQ(pool->PopupBlockPiece<FakeBlockPiece>(PieceType::Level3, nullptr), piece);

  EXPECT_EQ(pool->PopupAvata<FakeAvata>(AvataType::AvataLast, nullptr), nullptr);
  EXPECT_EQ(pool->PopupAvata<FakeAvata>(AvataType::None, nullptr), nullptr);
  FakeAvata* body = pool->PopupAvata<FakeAvata>(AvataType::Avata1, nullptr);
  ASSERT_NE(body, nullptr);
  // With type None the body belongs to no pool and is not queued; restoring the type makes the
  // same object returnable.
  body->type = AvataType::None;
  pool->ReturnAvata(body);
  EXPECT_EQ(pool->IdleCount(Kind::QZPfAvata1), 0);
  body->type = AvataType::Avata1;
  pool->ReturnAvata(body);
  EXPECT_EQ(pool->IdleCount(Kind::QZPfAvata1), 1);
}

// Each figure type has a fixed kind. The numbers do not follow a plain count, as 25105 belongs to
// no figure, and None maps to 0, for which nothing is created.
TEST_F(ObjectPoolTest, UnpooledCreations) {
  const std::pair<BlockType, int> figures[] = {
      {BlockType::Shark, 25102},       {BlockType::Singer, 25103},  {BlockType::CatAndDog, 25101},
      {BlockType::Bee, 25104},         {BlockType::Boat, 25106},    {BlockType::Bear, 25107},
      {BlockType::Dog, 25108},         {BlockType::Soldier, 25109}, {BlockType::Kangaroo, 25110},
      {BlockType::CatAndMouse, 25111}, {BlockType::Racing, 25112},  {BlockType::MoneyPrinter, 25113},
      {BlockType::GunShooting, 25114}, {BlockType::None, 0},
  };
  for (const auto& [type, kind] : figures)
    EXPECT_EQ(static_cast<int>(ObjectPoolManager::BlockBuilderKindOf(type)), kind) << static_cast<int>(type);

  FakePooled* boat = pool->CreateBlockBuilder<FakePooled>(BlockType::Boat, nullptr);
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->object()->name(), "Boat(Clone)");
  EXPECT_NE(pool->CreateBlockBuilder<FakePooled>(BlockType::Boat, nullptr), boat) << "a new figure each time";
  EXPECT_EQ(boat->popuped, 0) << "not a pool hand-out";
  EXPECT_EQ(pool->CreateBlockBuilder<FakePooled>(BlockType::None, nullptr), nullptr);
  EXPECT_EQ(pool->CreateBlockBuilder<FakePooled>(static_cast<BlockType>(401), nullptr), nullptr);
  tb::LogCapture log;
  // The shark differs from None: it has a kind, 25102, but this fixture wrote no template for it.
  // Both end in null.
  EXPECT_EQ(pool->CreateBlockBuilder<FakePooled>(BlockType::Shark, nullptr), nullptr) << "no template yet";
  EXPECT_NE(pool->CreateUITutorialReverseMask<FakePooled>(nullptr), nullptr);
}

// With a cap of 3 the fourth coin pushes out made[0], which goes back to the pool. Lowering the
// cap trims nothing by itself; the next AddCoin does.
TEST_F(ObjectPoolTest, TheCoinListReturnsItsOldestCoinsPastTheCap) {
  PrefabManager* coins = hub->Prefabs();
  coins->MAX_COIN_COUNT = 3;
  std::vector<FakePooled*> made;
  for (int i = 0; i < 4; ++i) made.push_back(PopCoin());
  made[1]->inUse = true;  // the pool refuses it; the list lets it go all the same
  for (FakePooled* c : made) coins->AddCoin(c);
  EXPECT_EQ(coins->CoinCount(), 3);
  EXPECT_EQ(made[0]->returned, 1);
  coins->MAX_COIN_COUNT = 2;
  // This pop reuses made[0], the only idle coin. The list is then made[1], made[2], made[3],
  // made[0], and the cap of 2 drops the first two. The pool refuses made[1] and takes made[2], so
  // one coin is idle.
  coins->AddCoin(PopCoin());
  EXPECT_EQ(coins->CoinCount(), 2);
  EXPECT_EQ(made[1]->returned, 0);
  EXPECT_EQ(pool->IdleCount(Kind::QZPfCoin), 1);
  coins->CleanupCoin();
  EXPECT_EQ(coins->CoinCount(), 0);
  EXPECT_EQ(made[2]->returned, 1);
  // Idle are made[2] from the trimming and made[3] and made[0] from the cleanup; made[1] is still
  // in use outside the list and the pool.
  EXPECT_EQ(pool->IdleCount(Kind::QZPfCoin), 3);
}

}  // namespace
}  // namespace managerstest
