/*
 * Checks how the one remembered instance of a component type is found, kept and cleared. Get()
 * searches active objects and remembers its find, Claim() takes the place from Awake, and
 * Release() or destruction frees it.
 */
#include "CoreFixture.h"
#include "engine/core/SceneSingleton.h"

namespace tb::testing {
namespace {

struct Manager : Component {};
struct Lonely : Component {
  void Awake() override {
    if (!SceneSingleton<Lonely>::Claim(this)) Destroy(object());
  }
};

TEST_F(CoreTest, SceneSingletonFindsTheActiveInstanceAndRemembersIt) {
  EXPECT_EQ(SceneSingleton<Manager>::Get(), nullptr);
  SceneObject* hidden = SceneObject::Create("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<Manager>();
  EXPECT_EQ(SceneSingleton<Manager>::Get(), nullptr) << "active objects only";

  auto* first = SceneObject::Create("first")->AddComponent<Manager>();
  EXPECT_EQ(SceneSingleton<Manager>::Get(), first);
  first->object()->SetActive(false);
  EXPECT_EQ(SceneSingleton<Manager>::Get(), first) << "remembered while it lives";
  DestroyImmediate(first->object());
  hidden->SetActive(true);
  EXPECT_EQ(SceneSingleton<Manager>::Get(), hidden->GetComponent<Manager>()) << "looked for again";
  // The manager is still active here, so a null Held() shows that Held() does not search as Get()
  // does.
  SceneSingleton<Manager>::Release(hidden->GetComponent<Manager>());
  EXPECT_EQ(SceneSingleton<Manager>::Held(), nullptr);
}

TEST_F(CoreTest, SceneSingletonClaimKeepsTheFirstAndLetsLaterCopiesGo) {
  auto* first = SceneObject::Create("a")->AddComponent<Lonely>();
  Handle<SceneObject> second(SceneObject::Create("b"));
  second->AddComponent<Lonely>();
  // The rejected copy destroys its object from Awake; the handle is checked only after a frame has
  // let that take effect.
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(SceneSingleton<Lonely>::Held(), first);
  DestroyImmediate(first->object());
  EXPECT_EQ(SceneSingleton<Lonely>::Held(), nullptr);
  auto* third = SceneObject::Create("c")->AddComponent<Lonely>();
  EXPECT_EQ(SceneSingleton<Lonely>::Held(), third);
}

}  // namespace
}  // namespace tb::testing
