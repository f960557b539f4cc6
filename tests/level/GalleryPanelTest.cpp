// The play scene's figure gallery: hidden until the controller opens it; a
// tap on an owned figure's row broadcasts the map change with that figure
// and closes the panel, a locked row leaves it open, and Exit closes it.
#include <gtest/gtest.h>

#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "foundation/UmbGlobal.h"
#include "level/ControllerGame.h"
#include "tests/level/LevelTestSupport.h"
#include "ui/QZPfUIInventory.h"
#include "ui/QZPfUIInventoryItem.h"

namespace leveltest {
namespace {

using QZBlockType = DescriptorElement::QZBlockType;

// Keeps the broadcast figures in order, so a test can tell no broadcast, one and several apart.
struct MapChangeListener : tb::Component {
  std::vector<QZBlockType> changes;
  void OnMapChange(QZBlockType type) { changes.push_back(type); }
};

// SetUp brings the play scene to its running level, finds the hidden gallery panel and subscribes
// a listener to the map change; the test then clicks rows and compares what the listener received
// with whether the panel is still open.
class GalleryPanelTest : public LevelTest {
 protected:
  GalleryPanelTest() : LevelTest(ScriptedContent(), false) {}
  void SetUp() override {
    ASSERT_TRUE(engine->LoadSceneNow("scene_play"));
    controller = UmbGlobal::GetControllerGame();
    ASSERT_NE(controller, nullptr);
    Step(2);
    panel = engine->FindObjectOfType<QZPfUIInventory>(true);
    ASSERT_NE(panel, nullptr);
    listener = tb::SceneObject::Create("Listener")->AddComponent<MapChangeListener>();
    Messenger<QZBlockType>::AddListener(GameEvent::EVENT_FORCE_MAP_CHANGE, listener, &MapChangeListener::OnMapChange);
  }
  void TearDown() override {
    // TearDown also runs when an assertion ended SetUp early; the listener is then still null and
    // nothing was registered.
    if (listener)
      Messenger<QZBlockType>::RemoveListener(GameEvent::EVENT_FORCE_MAP_CHANGE, listener,
                                             &MapChangeListener::OnMapChange);
  }
  // Scrolls first and lets one frame pass, since only a row the list currently shows can be
  // returned; null if the index is not shown.
  QZPfUIInventoryItem* Row(int index) {
    panel->listView()->ScrollToItem(index);
    Step(1);
    tb::ListViewRow* row = panel->listView()->ShownRow(index);
    return row ? row->GetComponent<QZPfUIInventoryItem>() : nullptr;
  }

  ControllerGame* controller = nullptr;
  QZPfUIInventory* panel = nullptr;
  MapChangeListener* listener = nullptr;
};

TEST_F(GalleryPanelTest, AnOwnedPickBroadcastsTheMapChangeAndClosesThePanel) {
  EXPECT_FALSE(panel->IsVisible());
  // Given before the panel opens, so that row 2 is already owned when the list is shown.
  Managers::Instance()->Archive()->Items().AddBlock(QZBlockType::Kangaroo);
  controller->OnButtonInventoryFromPlay();
  Step(1);
  ASSERT_TRUE(panel->IsVisible());
  Row(0)->_OnButtonItemClicked();  // the locked Bear
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_TRUE(listener->changes.empty());
  Row(2)->_OnButtonItemClicked();
  // Exactly one entry: the earlier tap on the locked row added none.
  EXPECT_EQ(listener->changes, std::vector<QZBlockType>{QZBlockType::Kangaroo});
  EXPECT_FALSE(panel->IsVisible());
  // The pick closed the panel, so it is opened again to see Exit close it by itself.
  controller->OnButtonInventoryFromPlay();
  Step(1);
  panel->_OnButtonExit();
  EXPECT_FALSE(panel->IsVisible());
}

}  // namespace
}  // namespace leveltest
