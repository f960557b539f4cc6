// The merge board's pointer handler, on the board's object. While enabled a
// press on a spot holding a piece takes that piece, which then follows the
// pointer (never below world height 0) while the spot under it lights up; a
// release over another spot reports (held spot, that spot) to the board,
// anywhere else the piece slides back. The board attaches its drop rule;
// the build task switches it through the board. Spots are found by a ray
// from the main camera against the layer "LayerTouchByDrag": the nearest
// hit that belongs to a spot counts.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/math/Euler.h"

class QZPfMergeSpotBase;

class QZMergeByDragAndDrop : public tb::Component {
 public:
  using DropCallback = tb::Callback<QZPfMergeSpotBase*, QZPfMergeSpotBase*>;

  // One frame of the primary pointer.
  struct PointerSample {
    bool down = false;  // went down this frame
    bool held = false;
    bool up = false;  // went up this frame
    tb::Vec2 position{0.0f};
  };

  DropCallback OnDropComplete;
  tb::Callback<> OnDragBegin;
  tb::Callback<> OnDragEnd;  // declared; never raised

  void Awake() override;
  void Update() override;

  // Ends a drag in progress (the piece slides back, the lit spot goes dark),
  // then stores the flag and restarts the elapsed time.
  void SetEnabled(bool bEnable);
  bool IsEnabled() const { return _enabled; }
  float GetElapsedTime() const { return _elapsedTime; }
  // Ends a drag in progress, as SetEnabled does.
  void Cleanup() { _Cleanup(); }
  void _Cleanup();

  // One frame with the pointer as the input system reports it.
  void _UpdateForDragAndDrop(float dt);
  // One frame with a given pointer. A press ends any earlier hold first; a
  // press and a release in one frame are handled as a press, then a release.
  void _UpdateForDragAndDrop(float dt, const PointerSample& pointer);

  QZPfMergeSpotBase* TouchedSpot() const;
  QZPfMergeSpotBase* SpotOnDrag() const;
  // The spot under a screen point; null without a camera.
  QZPfMergeSpotBase* _FindSpotUnderPointer(const tb::Vec2& screen) const;
  int LayerToCheck() const { return _layerToCheck; }

 private:
  void _OnPress(const tb::Vec2& screen);
  void _OnHold(const tb::Vec2& screen);
  void _OnRelease(const tb::Vec2& screen);
  void _LightSpot(QZPfMergeSpotBase* spot);
  void _MoveObjectOnTouch(const tb::Vec2& screen);

  tb::Handle<QZPfMergeSpotBase> _touchedSpot;
  tb::Vec3 _touchBeginPosition{0.0f};
  tb::Handle<QZPfMergeSpotBase> _spotOnDrag;
  int _layerToCheck = 0;
  bool _enabled = false;
  float _elapsedTime = 0.0f;
};
