// The registries, on the game's own hub template: colours in turn, the
// figure icons, the skybox and the endless pulses of the hint materials.
#include "engine/tween/Tweens.h"
#include "tests/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

using BlockType = DescriptorElement::QZBlockType;

// Unlike ManagersTest, this fixture starts its engine on the game's own content, so the tests also
// check that content and can fail after a change to it. The data folder is declared before the
// engine so that it exists first and outlives it.
class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() {
    tb::SceneObject* o = engine.Instantiate("Prefabs/Managers");
    // A template that fails to load leaves hub null here, and the first test reports it; the other
    // tests use hub without a check.
    hub = o ? o->GetComponent<Managers>() : nullptr;
  }
  void Step(int frames) { engine.StepFrames(frames, kFrame64); }

  archivetest::ArchiveEnvironment data;
  tb::testing::CheckedEngine engine;  // on the game's content
  Managers* hub = nullptr;
};

// The managers are checked through their common interface, so each has to be present on the
// template and to have reached Started.
TEST_F(RegistryTest, TheHubTemplateCarriesEveryManager) {
  ASSERT_NE(hub, nullptr);
  for (IGameManager* m : std::initializer_list<IGameManager*>{
           hub->Level(), hub->Archive(), hub->Materials(), hub->Sprites(), hub->Colors(), hub->Prefabs(),
           hub->AnimCurves(), hub->Audio(), hub->Haptic(), hub->ObjectPool(), hub->VirtualCamera()}) {
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->status(), ManagerStatus::Started);
  }
  ASSERT_NE(hub->AD(), nullptr);
  EXPECT_EQ(hub->AD()->status(), ManagerStatus::Started) << "the headless ad variant starts beside its dispatcher";
  EXPECT_EQ(hub->Prefabs()->MAX_COIN_COUNT, 200);
  EXPECT_FALSE(hub->Colors()->IsInitialized());
}

// Eight calls have been made when the reset comes, so without it the next colour would be first[2]
// and not first[0].
TEST_F(RegistryTest, ColoursComeInTurn) {
  ColorManager* colors = hub->Colors();
  std::vector<tb::Color> first;
  for (int i = 0; i < 6; ++i) first.push_back(colors->GetNextColor());
  EXPECT_NE(first[0], first[1]);
  EXPECT_EQ(colors->GetNextColor(), first[0]) << "six colours, then the first again";
  EXPECT_EQ(colors->GetNextColor(), first[1]);
  colors->ResetColorFromStart();
  EXPECT_EQ(colors->GetNextColor(), first[0]);

  // A manager added by code has no colours from a template. It still answers, with white, instead
  // of indexing an empty list.
  ColorManager* empty = tb::SceneObject::Create("Empty")->AddComponent<ColorManager>();
  EXPECT_EQ(empty->GetNextColor(), tb::Color::white);
  EXPECT_EQ(empty->ColorType.size(), 10u);
}

// Comparing the sprite's name and not just its presence catches two icons swapped in the template.
// A None type gives null in each of the three overloads.
TEST_F(RegistryTest, FigureIconsAndTheSkybox) {
  const std::pair<BlockType, const char*> icons[] = {{BlockType::Shark, "IconBlockShark"},
                                                     {BlockType::Singer, "IconBlockSinger"},
                                                     {BlockType::CatAndDog, "IconBlockCatAndDog"},
                                                     {BlockType::Bee, "IconBlockBee"},
                                                     {BlockType::Boat, "IconBlockBoat"},
                                                     {BlockType::Bear, "IconBlockBear"},
                                                     {BlockType::Dog, "IconBlockDog"},
                                                     {BlockType::Soldier, "IconBlockSoldier"},
                                                     {BlockType::Kangaroo, "IconBlockKangaroo"},
                                                     {BlockType::CatAndMouse, "IconBlockCatAndMouse"},
                                                     {BlockType::Racing, "IconBlockRacing"},
                                                     {BlockType::MoneyPrinter, "IconBlockMoneyPrinter"},
                                                     {BlockType::GunShooting, "IconBlockGunShooting"}};
  SpriteManager* sprites = hub->Sprites();
  for (const auto& [type, name] : icons) {
    auto icon = sprites->SpriteIconOf(type);
    ASSERT_NE(icon, nullptr) << name;
    EXPECT_EQ(icon->name, name);
  }
  EXPECT_EQ(sprites->SpriteIconOf(BlockType::None), nullptr);
  EXPECT_EQ(sprites->SpriteIconOf(DescriptorElement::QZSelectorType::None), nullptr);
  EXPECT_EQ(sprites->SpriteIconOf(DescriptorElement::QZMultiplierItemType::None), nullptr);
  ASSERT_NE(sprites->SpriteCommongSoon, nullptr);

  MaterialManager* materials = hub->Materials();
  EXPECT_NE(materials->MaterialSkyboxOf(DescriptorElement::QZMapType::Map1), nullptr);
  EXPECT_EQ(materials->MaterialSkyboxOf(DescriptorElement::QZMapType::None), nullptr);
  // The hub's content holds no material for this colour, so callers have to expect null for a real
  // colour too, not only for None.
  EXPECT_EQ(materials->MaterialOf(DescriptorElement::QZColorType::Color1), nullptr);
  EXPECT_EQ(materials->BlockHighlight2.size(), 2u);
}

// Sixteen frames of 1/64 s are exactly 0.25 s, with no rounding, so the colours can be compared
// for equality. The subset pulse takes 0.25 s each way: red at 0.25 s, white at 0.5 s. The full
// pulse takes 0.75 s each way and is red at frame 48.
TEST_F(RegistryTest, HintMaterialsPulseOncePerFamilyOnTheSharedMaterial) {
  MaterialManager* materials = hub->Materials();
  auto subset = materials->BlockHintSubSet1[0];
  auto full = materials->BlockHintFullSet1[0];
  EXPECT_EQ(materials->BlockHintSubSet2[0], subset) << "one shared material, listed three times";
  EXPECT_EQ(subset->color(), tb::Color::white) << "the from-colour at once";
  Step(16);  // 0.25 s
  EXPECT_EQ(subset->color(), tb::Color::red);
  Step(16);
  EXPECT_EQ(subset->color(), tb::Color::white) << "back again: yoyo";
  Step(16);
  EXPECT_EQ(full->color(), tb::Color::red) << "0.75 s in and out";
  Step(640);  // 10 s later they still run
  // Kill gives the number of tweens it ended on the target. One means that the pulse is still
  // running after all those frames and that listing the material several times did not start it
  // several times.
  EXPECT_EQ(tb::Kill(subset), 1) << "one endless pulse per material";
  EXPECT_EQ(tb::Kill(full), 1);
}

// The material stands in four slots, three of the subset family and one of the full family.
// Repeats within a family count once, so two pulses start and not four, and the null entry must be
// skipped.
TEST_F(RegistryTest, AMaterialInBothFamiliesGetsBothPulses) {
  auto shared = std::make_shared<tb::Material>("Shared");
  MaterialManager* m = tb::SceneObject::Create("Registry")->AddComponent<MaterialManager>();
  m->BlockHintSubSet1 = {shared, shared, nullptr};
  m->BlockHintSubSet2 = {shared};
  m->BlockHintFullSet2 = {shared};
  // Called by hand because this registry has no hub to start it, and only after the lists are
  // filled, since the pulses are made from them.
  m->Initialize();
  EXPECT_EQ(tb::Kill(shared), 2);
}

}  // namespace
}  // namespace managerstest
