// The running game: scene roots, the frame loop, lifecycle dispatch,
// routines, delayed calls, destroys, scene loads and engine systems.
//
// One Step, in order: pending scene load -> input -> Start of new components
// -> fixed steps (FixedUpdate, physics and contacts) -> Update -> main-thread
// queue -> routines waiting for a frame or seconds, then delayed calls ->
// tweens -> LateUpdate -> present -> routines waiting for the end of the
// frame -> deferred destroys.
//
// Lifecycle: Awake runs inside Instantiate/AddComponent for active objects
// (priority order, then tree order), each followed by OnEnable when the
// component is enabled; inactive objects wait for their first activation.
// Start runs in the next frame's Start phase, before the first Update.
// OnEnable/OnDisable follow every real change of (enabled && active in
// hierarchy). Deactivating or destroying an object stops its routines.
// Destroy is deferred to the end of the frame; handles read null once an
// object is destroyed; memory is freed only between frames, so raw pointers
// held during one call stay valid for that call.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace tb {

// A service that takes part in the frame (physics, input, tweens, ...).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void Input() {}
  virtual void FixedStep() {}  // after FixedUpdate, once per fixed step
  virtual void Tweens() {}
  virtual void Present() {}
  virtual void EndOfFrame() {}  // after deferred destroys
};

struct EngineConfig {
  std::filesystem::path content_dir;  // empty: the built-in content folder
  int screen_width = 1080;
  int screen_height = 1920;
  std::uint64_t seed = 0;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  void Step(double unscaled_delta);
  void StepFrames(int count, double unscaled_delta) {
    for (int i = 0; i < count; ++i) Step(unscaled_delta);
  }

  TimeState& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Resources& resources() { return resources_; }
  const EngineConfig& config() const { return config_; }

  // Screen and device state.
  int screenWidth() const { return config_.screen_width; }
  int screenHeight() const { return config_.screen_height; }
  void SetScreenSize(int width, int height);
  bool internetReachable() const { return internet_reachable_; }
  void SetInternetReachable(bool reachable) { internet_reachable_ = reachable; }
  std::uint64_t seed() const { return config_.seed; }
  int targetFrameRate = -1;
  int qualityLevel = 0;

  // Objects.
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  SceneObject* Instantiate(const SceneObject& source, SceneObject* parent = nullptr, bool world_position_stays = false);
  SceneObject* Instantiate(std::string_view template_path, SceneObject* parent = nullptr);
  void Destroy(Object* object, double delay = 0);
  void DestroyImmediate(Object* object);
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const {
    for (const auto& r : roots_)
      if (T* t = r->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> out;
    for (const auto& r : roots_)
      for (T* t : r->GetComponentsInChildren<T>(include_inactive)) out.push_back(t);
    return out;
  }
  SceneObject* FindWithTag(std::string_view tag) const;
  SceneObject* Find(std::string_view path) const;  // "Root/Child", active objects only

  // Scenes: single mode, takes effect at the next frame boundary.
  void LoadScene(std::string name) { pending_scene_ = std::move(name); }
  const std::string& sceneName() const { return scene_name_; }
  // Loads now (for boot and tests). False when the scene file is missing or broken.
  bool LoadSceneNow(const std::string& name);

  // Delayed calls, in scaled seconds unless `unscaled`; a delay <= 0 runs next frame.
  void Invoke(double delay, Callback<> fn, bool unscaled = false);
  // Thread-safe: runs on the main thread in the next Update phase.
  void Post(std::function<void()> fn);

  // App notifications.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void Quit();  // quit callbacks, then every object is destroyed
  bool quitRequested() const { return quit_; }

  template <class S>
  S& System() {
    auto it = systems_by_type_.find(typeid(S));
    if (it != systems_by_type_.end()) return *static_cast<S*>(it->second);
    auto s = std::make_unique<S>();
    S* raw = s.get();
    systems_by_type_[typeid(S)] = raw;
    systems_.push_back(std::move(s));
    return *raw;
  }

  // Internal: called by SceneObject and Component.
  void OnAttached(Component* c);
  void OnActiveChanged(SceneObject* object);
  void OnEnabledChanged(Component* c);
  void AddRoot(std::unique_ptr<SceneObject> root);
  std::unique_ptr<SceneObject> TakeRoot(SceneObject* root);

 private:
  struct DelayedCall {
    double due;
    std::uint64_t since_frame;
    bool unscaled;
    Callback<> fn;
  };

  SceneObject* InstantiateTrees(const std::vector<const SceneObject*>& sources, SceneObject* parent,
                                bool world_position_stays, bool clone_suffix, std::vector<SceneObject*>* out);
  void Activate(SceneObject* object);
  void Deactivate(SceneObject* object);
  void RunAwakeAndEnable(std::vector<Component*>& components);
  static void Refresh(Component* c);
  void CallHook(Component* c, void (Component::*hook)(), const char* name);
  void RunUpdaters(std::vector<Component*>& list, void (Component::*hook)(), const char* name);
  void MergePending();
  void RunStarts();
  void RunDelayedCalls();
  void RunDeferredDestroys();
  void FreeGraveyard();
  void DestroyObjectNow(SceneObject* object);
  void DestroyComponentNow(Component* c);
  void ForEachLive(const char* hook, const std::function<void(Component*)>& fn);

  Engine* previous_ = nullptr;  // an engine made while another runs replaces it until destroyed
  Scheduler* previous_scheduler_ = nullptr;
  EngineConfig config_;
  TimeState time_;
  Scheduler scheduler_{time_};
  Resources resources_;
  bool internet_reachable_ = true;
  bool quit_ = false;
  double fixed_accumulator_ = 0;
  std::uint64_t next_order_ = 1;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Component*> updaters_, late_updaters_, fixed_updaters_;
  std::vector<Component*> pending_updaters_;
  std::vector<Component*> pending_start_;
  std::vector<Handle<Object>> destroy_queue_;
  std::vector<DelayedCall> delayed_;
  std::vector<std::unique_ptr<SceneObject>> dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;
  bool graveyard_dirty_ = false;

  std::string scene_name_, pending_scene_;

  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systems_by_type_;
};

// Shorthands on the current engine.
inline SceneObject* Instantiate(const SceneObject& source, SceneObject* parent = nullptr) {
  return Engine::Current().Instantiate(source, parent);
}
inline void Destroy(Object* object, double delay = 0) { Engine::Current().Destroy(object, delay); }
inline void DestroyImmediate(Object* object) { Engine::Current().DestroyImmediate(object); }

}  // namespace tb
