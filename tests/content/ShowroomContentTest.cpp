// The showroom scene on the game's own content: the carousel goes through
// every figure template to the coming-soon slot without an error, and the
// pooled coin burst answers to the interface the showroom pops it by.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "level/ControllerShowRoom.h"
#include "level/QZPfShowroomBlockItem.h"
#include "level/QZPfUISimpleButtonBase.h"
#include "managers/IUIEffectCoinCollected.h"
#include "managers/Managers.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace {

TEST(ShowroomContent, EveryFigureOnTheCarouselAndTheCoinBurst) {
  archivetest::ArchiveEnvironment data;
  tb::testing::CheckedEngine engine;
  tb::LogCapture log;
  ASSERT_TRUE(engine.LoadSceneNow("scene_showroom"));
  Managers* hub = Managers::Instance();
  ASSERT_TRUE(hub && hub->Archive() && hub->ObjectPool());
  hub->Archive()->Items().AddBlock(DescriptorElement::QZBlockType::Dog);
  engine.StepFrames(2, 1.0 / 60);
  auto* showroom = engine.FindObjectOfType<ControllerShowRoom>();
  ASSERT_NE(showroom, nullptr);
  auto* next = engine.Find("Canvas/MenuShowroom/ButtonNavNext")->GetComponent<QZPfUISimpleButtonBase>();

  for (const DescriptorElement::QZBlockType type : DescriptorElement::GetAllBlockTypes()) {
    const QZPfShowroomBlockItem* item = showroom->ItemCurrent();
    ASSERT_TRUE(item->Block()) << DescriptorElement::BlockNameOf(type);
    EXPECT_EQ(item->Block()->BlockType(), type);
    EXPECT_EQ(item->IsSilhouetteShowing(), type != DescriptorElement::QZBlockType::Dog);
    next->OnButtonClicked();
    engine.StepFrames(31, 1.0 / 60);
  }
  EXPECT_TRUE(showroom->ItemCommingSoon()->IsVisible());
  EXPECT_NE(hub->ObjectPool()->PopupUIEffectCoinCollected<IUIEffectCoinCollected>(nullptr), nullptr);
  EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Count(tb::LogLevel::Error) ? log.Entries()[0].text : "");
}

}  // namespace
