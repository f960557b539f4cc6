// Shared helpers of the interface tests: the game's content and hub (its ad
// facade replaced by a scripted one), an overlay canvas with an event system
// to hold the menu templates, taps through the pointer at a widget's screen
// position, and frame stepping by time.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/storage/Json.h"
#include "engine/ui/EventSystem.h"
#include "foundation/ArchiveManager.h"
#include "managers/ADManagerBase.h"
#include "tests/effects/EffectsTestSupport.h"

namespace uitest {

using effectstest::kFrame60;
using effectstest::kFrame64;

// An ad facade whose rewarded video is loaded on demand and whose completion
// the test fires (several times, or late, as a broken SDK might).
class ScriptedAD : public ADManagerBase {
 public:
  void Initialize() override { _status = ManagerStatus::Started; }
  bool ShowInterstitial() override {
    ++interstitials;
    return true;
  }
  bool IsRewardLoaded() override { return rewardLoaded; }
  bool ShowRewardVideo(const std::string& placeName, QZRewardMainType main, QZRewardSubType sub, float value,
                       RewardCallback onComplete) override {
    placements.push_back(placeName);
    pending = onComplete;
    pendingMain = main;
    pendingSub = sub;
    pendingValue = value;
    return true;
  }
  void Complete(bool success, bool complete) { pending(success, complete, pendingMain, pendingSub, pendingValue); }

  bool rewardLoaded = false;
  int interstitials = 0;
  std::vector<std::string> placements;
  RewardCallback pending;
  QZRewardMainType pendingMain = QZRewardMainType::None;
  QZRewardSubType pendingSub = QZRewardSubType::None;
  float pendingValue = 0.0f;
};

class UITest : public effectstest::EffectsTest {
 protected:
  UITest() {
    // The game's hub with a scripted ad facade in place of its own.
    tb::DestroyImmediate(hub->object());
    tb::Json hubTemplate = tb::Json::parse(std::ifstream(std::string(TB_CONTENT_DIR) + "/Prefabs/Managers.json"));
    for (tb::Json& component : hubTemplate["components"])
      if (component["type"] == "ADManagerStandIn") component = {{"type", "ScriptedAD"}};
    tb::SceneObject* o = Spawn(hubTemplate.dump());
    hub = o ? o->GetComponent<Managers>() : nullptr;
    pool = hub ? hub->ObjectPool() : nullptr;
    ad = hub ? dynamic_cast<ScriptedAD*>(hub->AD()) : nullptr;
    tb::SceneObject::Create("EventSystem")->AddComponent<tb::EventSystem>();
    canvas = Spawn(R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                      {"type": "CanvasScaler", "scaleMode": 1, "referenceResolution": [1080, 1920]}]})");
  }

  // A menu template of the game under the canvas.
  template <class T>
  T* Menu(const std::string& name, bool active = true) {
    tb::SceneObject* o = engine->Instantiate("Prefabs/UI/" + name, canvas);
    if (!o) return nullptr;
    if (!active) o->SetActive(false);
    return o->GetComponent<T>();
  }
  // Live objects of a kind of pooled effect that are out of their pool.
  template <class T>
  int Shown() const {
    return static_cast<int>(engine->FindObjectsOfType<T>().size());
  }

  ArchiveManager& Archive() { return *hub->Archive(); }
  ArchiveItems& Items() { return Archive().Items(); }
  // A tap of the pointer at the component's screen position (its world
  // position on the overlay canvas), over the next two frames.
  void TapAt(const tb::Component* c, double dt = kFrame64) {
    const tb::Vec3 p = c->transform()->position();
    engine->System<tb::InputSystem>().Tap(tb::Vec2(p.x, p.y));
    engine->StepFrames(2, dt);
  }

  ScriptedAD* ad = nullptr;
  tb::SceneObject* canvas = nullptr;
};

}  // namespace uitest
