// Base component of most of the game's scene components (builder, parts,
// pieces, goals, bullets, some buttons): overridable pose access and a show or
// hide that may wait. Buttons override ShowObject/IsVisible to add effects.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/VectorTypes.h"

class GameComponentBase : public tb::Component {
 public:
  virtual tb::Vec3 Position() const;
  virtual void SetPosition(const tb::Vec3& value);
  virtual tb::Vec3 LocalPosition() const;
  virtual void SetLocalPosition(const tb::Vec3& value);
  virtual tb::Quat Rotation() const;
  virtual void SetRotation(const tb::Quat& value);
  virtual tb::Quat LocalRotation() const;
  virtual void SetLocalRotation(const tb::Quat& value);
  virtual tb::Vec3 LocalScale() const;
  virtual void SetLocalScale(const tb::Vec3& value);

  // Sets the object's own active flag to bShow when it differs; the base
  // ignores withEffect. An override hides the delayed form: add
  // `using GameComponentBase::ShowObject;` to keep it.
  virtual void ShowObject(bool bShow, bool withEffect);
  // The object's own active flag, whatever its parents are.
  virtual bool IsVisible() const;

  // Calls ShowObject(bShow, withEffect) after `dealy` scaled seconds, or at
  // once for a delay of 0 or less (also on a hidden object). A pending call
  // dies with the object's deactivation or destruction; several may wait.
  void ShowObject(float dealy, bool bShow, bool withEffect);
  // A float with one flag would silently pick the (bool, bool) form.
  void ShowObject(float, bool) = delete;

  tb::Routine _DelayShowObject(float delay, bool bShow, bool withEffect);
};
