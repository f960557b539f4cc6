// The running game: scene roots, the frame loop, lifecycle dispatch,
// routines, delayed calls, destroys, scene loads and engine systems.
//
// One Step, in order: pending scene load -> input -> Start of new components
// -> fixed steps (FixedUpdate, physics and contacts; at most 8 per frame, a
// longer frame drops the backlog) -> Update -> main-thread queue -> routines
// waiting for a frame or seconds, then delayed calls -> tweens -> LateUpdate
// -> present -> routines waiting for the end of the frame -> deferred
// destroys.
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
//
// Tree edits inside lifecycle callbacks: every walk (activation,
// deactivation, destruction) checks each object's state again right before
// each callback, so an OnDisable may re-parent or re-activate objects of the
// walk (a pool taking its object back) and a component never updates after
// its OnDisable without a new OnEnable. An object being destroyed is
// destroyed whole: re-parenting it, or into it, is refused with an error, and
// setting it active has no effect.
// An object or component queued for destroy (Destroy inside its own Awake,
// say), and everything below it, gets no further Awake or OnEnable, and so
// no Start; what was already enabled keeps running (Start, Update) until the
// destroy takes effect at the end of the frame. Validate() checks these
// invariants; the test fixtures call it after every frame step.
//
// Delayed calls (Invoke) run in scaled seconds unless unscaled, never in the
// frame they were made in. A call bound to a component or object lives like
// a routine on it: it is dropped when that object is deactivated or destroyed
// before it is due, and refused (a warning) when the object is inactive.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/core/Callback.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace tb {

// Engine systems run in this fixed order within each frame phase, whatever
// order they were first asked for in. Each system names its place as
// `static constexpr SystemOrder kOrder`.
enum class SystemOrder : int {
  Input = 0,        // InputSystem: samples the pointer (input phase)
  Physics = 10,     // PhysicsWorld: bodies and contacts (fixed steps)
  Tweens = 20,      // TweenSystem (tween phase)
  Animators = 30,   // Animators, after tweens: an animated property wins (tween phase)
  CameraRigs = 40,  // FreeLookRigs: cameras follow their targets (present phase)
  Particles = 50,   // ParticleSystems (present phase)
  Audio = 60,       // AudioRecorder (present phase)
  Devices = 90,     // Haptics, Screen: device stand-ins that only record, no frame hooks
  Caches = 100,     // asset caches: no frame hooks
};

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
  // Set: while the engine lives, the platform clock reads this UTC time plus
  // the frame loop's unscaled time (fixed-step runs); unset: the system clock.
  std::optional<Ticks> clock_start = std::nullopt;
  // Does every frame the work that is otherwise skipped while nothing it
  // depends on changed (the event system's ray cast without a press, release
  // or drag; the start pass with nothing newly enabled; a canvas's refresh
  // with nothing it reads changed; the physics tests of pairs that did not
  // move, and bodies falling asleep): a check that the skipping changes nothing.
  bool full_work = false;
};

// Where a call came from. The compiler builtins instead of std::source_location,
// which clang 14 (the fuzzing build) cannot use with libstdc++ 12.
struct CallSite {
  const char* function = __builtin_FUNCTION();
  const char* file = __builtin_FILE();
  unsigned line = __builtin_LINE();
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine. Without one this is a fatal error naming the caller.
  static Engine& Current(CallSite caller = {}) {
    if (!current_) [[unlikely]]
      NoCurrent(caller);
    return *current_;
  }
  static bool HasCurrent() { return current_ != nullptr; }
  // Makes this engine the running one (several may live at once, as in tests)
  // and returns the one that ran. Engines are destroyed in the reverse order of
  // their making; one destroyed while another runs leaves that one running.
  Engine* MakeCurrent();

  // The run state of one kind (a layer's values, a manager's place, an event
  // table), made on first use and owned by this engine. States go after the
  // scene objects, so OnDisable and OnDestroy still reach them, newest first,
  // while this engine is still the running one.
  template <class T>
  T& state() {
    static const std::size_t id = StateId(typeid(T));
    if (id < states_.size() && states_[id].value) [[likely]]
      return *static_cast<T*>(states_[id].value);
    return *static_cast<T*>(AddState(id, new T(), [](void* v) { delete static_cast<T*>(v); }));
  }

  static constexpr int kMaxFixedSteps = 8;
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

  // App notifications, to the awoken components of active objects.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void Quit();  // quit callbacks; the objects are destroyed with the engine
  // The same, for a game that cannot go on: the executable exits with `exitCode`.
  void Quit(int exitCode);
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exit_code_; }

  template <class S>
  S& System() {
    // Looked up every frame by the systems' users: an index, not a hash.
    static const std::size_t id = StateId(typeid(S));
    if (id < systems_by_id_.size() && systems_by_id_[id]) [[likely]]
      return *static_cast<S*>(systems_by_id_[id]);
    static_assert(std::is_same_v<decltype(S::kOrder), const SystemOrder>, "a system names its SystemOrder kOrder");
    auto s = std::make_unique<S>();
    S* raw = s.get();
    if (systems_by_id_.size() <= id) systems_by_id_.resize(id + 1);
    systems_by_id_[id] = raw;
    AddSystem(std::move(s), S::kOrder);
    return *raw;
  }

  // The broken invariants of objects, components, handles and routines, one
  // line each; empty when all hold. For tests and debug tools, between frames.
  std::vector<std::string> Validate() const;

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
    Handle<SceneObject> host;              // the owner's object, for bound calls
    std::uint32_t host_deactivations = 0;  // the host's count when the call was made
  };
  struct OrderedSystem {
    SystemOrder order;
    std::unique_ptr<EngineSystem> system;
  };

  // Pre-order list of a subtree.
  static void Collect(SceneObject* root, std::vector<SceneObject*>& out);
  static bool ByPriority(const Component* a, const Component* b);
  static bool QueuedForDestroy(const SceneObject* o);
  void AddSystem(std::unique_ptr<EngineSystem> system, SystemOrder order);
  // Over the systems as the phase began: one made by a hook joins in the
  // next phase, wherever its order puts it.
  template <class Hook>
  void ForEachSystem(Hook hook) {
    phase_systems_.clear();
    for (const OrderedSystem& s : systems_) phase_systems_.push_back(s.system.get());
    for (EngineSystem* s : phase_systems_) (s->*hook)();
  }

  // Frame (EngineFrame.cpp).
  void RunFixedSteps();
  template <void (Component::*kHook)()>
  void RunUpdaters(std::vector<Component*>& list, const char* name);
  void RunPosted();
  void MergePending();
  void RunStarts();
  void RunDelayedCalls();

  // Lifecycle walks (EngineLifecycle.cpp).
  void Activate(SceneObject* object);
  void Deactivate(SceneObject* object);
  void RunAwakeAndEnable(std::vector<Component*>& components);
  void Enable(Component* c);
  void Disable(Component* c);
  static void Refresh(Component* c);
  void CallHook(Component* c, void (Component::*hook)(), const char* name);

  // Destroys (EngineDestroy.cpp).
  void RunDeferredDestroys();
  void FreeGraveyard();
  void DestroyObjectNow(SceneObject* object);
  void DestroyComponentNow(Component* c);
  // OnDestroy, then the component's subscriptions are dropped.
  void Destroyed(Component* c);

  // Objects and scenes (EngineScene.cpp).
  SceneObject* InstantiateTrees(const std::vector<const SceneObject*>& sources, SceneObject* parent,
                                bool world_position_stays, bool clone_suffix);
  void ForEachLive(const char* hook, const std::function<void(Component*)>& fn);

  struct State {
    void* value = nullptr;
    void (*destroy)(void*) = nullptr;
  };
  // One id per state or system type for the whole process, whichever library asks.
  static std::size_t StateId(const std::type_info& type);
  void* AddState(std::size_t id, void* value, void (*destroy)(void*));
  void DestroyStates();
  [[noreturn]] static void NoCurrent(const CallSite& caller);

  static Engine* current_;
  Engine* previous_ = nullptr;  // an engine made while another runs replaces it until destroyed
  Scheduler* previous_scheduler_ = nullptr;
  EngineConfig config_;
  TimeState time_;
  Scheduler scheduler_{time_};
  Resources resources_;
  bool internet_reachable_ = true;
  bool quit_ = false;
  int exit_code_ = 0;
  double fixed_accumulator_ = 0;
  std::uint64_t next_order_ = 1;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Component*> updaters_, late_updaters_, fixed_updaters_;
  std::vector<Component*> pending_updaters_;
  std::vector<Component*> pending_start_;
  // A component was queued or enabled since the last start pass: waiting
  // ones can only start after an OnEnable, so other frames skip the pass.
  bool starts_due_ = false;
  std::vector<Handle<Object>> destroy_queue_;
  std::vector<DelayedCall> delayed_;
  std::vector<std::unique_ptr<SceneObject>> dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;
  bool graveyard_dirty_ = false;

  std::string scene_name_, pending_scene_;

  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;

  std::vector<OrderedSystem> systems_;
  std::vector<EngineSystem*> phase_systems_;
  std::vector<EngineSystem*> systems_by_id_;  // by type id (StateId), null where none

  std::vector<State> states_;             // by state id
  std::vector<std::size_t> state_order_;  // ids in the order they were made
};

// Shorthands on the current engine.
inline SceneObject* Instantiate(const SceneObject& source, SceneObject* parent = nullptr) {
  return Engine::Current().Instantiate(source, parent);
}
inline void Destroy(Object* object, double delay = 0) { Engine::Current().Destroy(object, delay); }
inline void DestroyImmediate(Object* object) { Engine::Current().DestroyImmediate(object); }

}  // namespace tb
