// A free-look camera rig: a horizontal axis (orbit angle in degrees about
// world up), a vertical axis in [0, 1] choosing a point between three
// orbits (top, middle, bottom: height above and radius around the follow
// target), and follow / look-at targets. Camera presets write its values;
// FreeLookRigs places the camera of the highest-priority live rig once a
// frame in the present phase (after LateUpdate), so projections follow.
// Moves between rigs or values are instantaneous: blends are the presets' job.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace tb {

struct FreeLookAxis {
  float Value = 0.0f;
  float m_MinValue = -180.0f;
  float m_MaxValue = 180.0f;
  bool m_Wrap = true;  // wraps into [min, max) when true, else clamps

  float Normalized() const;
  static void Describe(Fields<FreeLookAxis>& f) {
    f.Add("value", &FreeLookAxis::Value)
        .Add("min", &FreeLookAxis::m_MinValue)
        .Add("max", &FreeLookAxis::m_MaxValue)
        .Add("wrap", &FreeLookAxis::m_Wrap);
  }
};

struct FreeLookOrbit {
  float m_Height = 0.0f;
  float m_Radius = 0.0f;
  static void Describe(Fields<FreeLookOrbit>& f) {
    f.Add("height", &FreeLookOrbit::m_Height).Add("radius", &FreeLookOrbit::m_Radius);
  }
};

// Index 0 top, 1 middle, 2 bottom.
struct FreeLookOrbits {
  FreeLookOrbit top{4.5f, 1.75f};
  FreeLookOrbit middle{2.5f, 3.0f};
  FreeLookOrbit bottom{0.4f, 1.3f};

  FreeLookOrbit& operator[](int i) { return i <= 0 ? top : i == 1 ? middle : bottom; }
  const FreeLookOrbit& operator[](int i) const { return i <= 0 ? top : i == 1 ? middle : bottom; }
  static void Describe(Fields<FreeLookOrbits>& f) {
    f.Add("top", &FreeLookOrbits::top).Add("middle", &FreeLookOrbits::middle).Add("bottom", &FreeLookOrbits::bottom);
  }
};

class FreeLookRig : public Component {
 public:
  int m_Priority = 10;
  FreeLookAxis m_XAxis;
  FreeLookAxis m_YAxis{0.5f, 0.0f, 1.0f, false};
  FreeLookOrbits m_Orbits;
  Handle<Transform> m_Follow;
  Handle<Transform> m_LookAt;
  Handle<Camera> camera;  // the camera it drives; the main camera when null

  Camera* drivenCamera() const;
  // Height and radius for the vertical axis: bottom -> middle over [0, 0.5],
  // middle -> top over [0.5, 1], linearly.
  FreeLookOrbit BlendedOrbit() const;
  // Where the camera goes for the current values; false without a target.
  bool CameraPose(Vec3& position, Quat& rotation) const;
  // Places the driven camera now; false when there is no target or camera.
  bool Solve();

  void OnEnable() override;

  static void Describe(Fields<FreeLookRig>& f) {
    f.Add("priority", &FreeLookRig::m_Priority)
        .Add("xAxis", &FreeLookRig::m_XAxis)
        .Add("yAxis", &FreeLookRig::m_YAxis)
        .Add("orbits", &FreeLookRig::m_Orbits)
        .Add("follow", &FreeLookRig::m_Follow)
        .Add("lookAt", &FreeLookRig::m_LookAt)
        .Add("camera", &FreeLookRig::camera);
  }

 private:
  friend class FreeLookRigs;
  std::uint64_t enabled_order_ = 0;
};

// Picks the live rig with the highest priority (the most recently enabled
// among equals) and solves it, once a frame.
class FreeLookRigs : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::CameraRigs;
  void Add(FreeLookRig* rig);
  FreeLookRig* Active();
  void Present() override;

 private:
  std::vector<Handle<FreeLookRig>> rigs_;
  std::uint64_t next_order_ = 1;
};

}  // namespace tb
