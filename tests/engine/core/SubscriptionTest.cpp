// A component's subscriptions die with its disable (whileEnabled) and its
// destroy (both sets); what OnEnable subscribes comes back at re-enable.
#include <memory>

#include "CoreFixture.h"

namespace tb::testing {
namespace {

// Holds callbacks that others set: the target of Subscriptions::Set.
class Hub : public Component {
 public:
  Callback<> onTap;
  Callback<> onExit;
};

// Subscribes to the hub: onTap while enabled, onExit while alive; counts live
// subscriptions in `live`.
class Listener : public Component {
 public:
  Hub* hub = nullptr;
  // Shared, so that a test can read it after the component's memory is gone.
  std::shared_ptr<int> live = std::make_shared<int>(0);
  int taps = 0, exits = 0;
  void Awake() override {
    ++*live;
    whileAlive().Add([live = live] { --*live; });
    whileAlive().Set(hub, hub->onExit, Callback<>(this, [this] { ++exits; }));
  }
  void OnEnable() override {
    ++*live;
    whileEnabled().Add([live = live] { --*live; });
    whileEnabled().Set(hub, hub->onTap, Callback<>(this, [this] { ++taps; }));
  }
};

class SubscriptionTest : public CoreTest {
 protected:
  Hub* hub = SceneObject::Create("hub")->AddComponent<Hub>();
  Listener* Make() {
    SceneObject* o = SceneObject::Create("listener");
    o->SetActive(false);
    Listener* l = o->AddComponent<Listener>();
    l->hub = hub;
    o->SetActive(true);
    return l;
  }
};

TEST_F(SubscriptionTest, DisableDropsWhatOnEnableSubscribedAndReEnableSubscribesAgain) {
  Listener* l = Make();
  EXPECT_EQ(*l->live, 2);
  EXPECT_EQ(l->whileEnabled().size(), 2u);
  hub->onTap();
  EXPECT_EQ(l->taps, 1);

  l->set_enabled(false);
  EXPECT_EQ(*l->live, 1) << "the enabled set went, the alive one stays";
  EXPECT_TRUE(l->whileEnabled().empty());
  EXPECT_FALSE(hub->onTap.Callable());
  EXPECT_TRUE(hub->onExit.Callable());

  l->set_enabled(true);
  EXPECT_EQ(*l->live, 2);
  hub->onTap();
  EXPECT_EQ(l->taps, 2);

  l->object()->SetActive(false);  // deactivating the object disables too
  EXPECT_EQ(*l->live, 1);
  EXPECT_FALSE(hub->onTap.Callable());
}

TEST_F(SubscriptionTest, DestroyDropsBothSets) {
  for (bool whole_object : {false, true}) {
    SCOPED_TRACE(whole_object ? "object destroyed" : "component destroyed");
    Listener* l = Make();
    const std::shared_ptr<int> live = l->live;
    Destroy(whole_object ? static_cast<Object*>(l->object()) : l);
    Step();
    EXPECT_EQ(*live, 0);
    EXPECT_FALSE(hub->onTap.Callable());
    EXPECT_FALSE(hub->onExit.Callable());
  }
}

TEST_F(SubscriptionTest, ACallbackSetBySomeoneElseMeanwhileStays) {
  Listener* l = Make();
  int other = 0;
  Hub* owner = SceneObject::Create("other")->AddComponent<Hub>();
  hub->onTap = Callback<>(owner, [&other] { ++other; });
  l->set_enabled(false);
  hub->onTap();
  EXPECT_EQ(other, 1);
}

TEST_F(SubscriptionTest, ASubscriptionOnAnObjectGoneFirstIsNotTouched) {
  Listener* l = Make();
  DestroyImmediate(hub->object());
  l->set_enabled(false);  // would write into the destroyed hub
  EXPECT_EQ(*l->live, 1);
  DestroyImmediate(l->object());
}

TEST_F(SubscriptionTest, DropRunsInReverseOrderOnce) {
  Subscriptions s;
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) s.Add([&order, i] { order.push_back(i); });
  s.Drop();
  s.Drop();
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
}

}  // namespace
}  // namespace tb::testing
