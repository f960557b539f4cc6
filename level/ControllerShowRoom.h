// The showroom scene's controller ("scene_showroom"): a carousel of every
// figure of the catalogue in the figure order, then a coming-soon slot, on
// three pedestals copied from a hidden template (owned figures in full, the
// others as silhouettes); taps speed the figures up, swipes turn the current
// one, previous and next slide the carousel over 0.5 s (navigation ignored
// meanwhile), back returns to the play scene. It also shows the money and
// the gallery income, refreshed once a second, and pays it out through the
// claim window. It works from engine callbacks, button actions and the
// gesture handlers beside it; it has no operations of its own.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Ease.h"
#include "engine/ui/Text.h"
#include "foundation/DescriptorElement.h"

class QZInputHandlerSwipeLeftRight;
class QZInputHandlerTap;
class QZPfShowroomBlockItem;
class QZPfUIMoneyBase;
class QZPfUIProgressBarExBase;
class QZPfUIShowOfflineEarningBase;
class QZPfUISimpleButtonBase;

class ControllerShowRoom : public tb::Component {
 public:
  using QZBlockType = DescriptorElement::QZBlockType;

  static constexpr float _moveDuration = 0.5f;
  static constexpr float _tapDuration = 0.5f;

  // Set-up, stopping (with an error) at the first missing reference: the
  // money counter, the gallery bar and button, the back button, the position
  // text and the navigation buttons, the pedestal parent, the scenery, the
  // coming-soon pedestal and the pedestal template (hidden here), the tap
  // and swipe handlers beside it. Without it the showroom stays still.
  void Awake() override;
  // The three pedestals, the figure finished last (else the first) in the
  // centre, the money and gallery income shown, the gestures on, and the
  // income's first refresh 1 s later.
  void Start() override;
  // The end of a tap's speed-up, and the gallery income once a second.
  void Update() override;
  void OnDestroy() override;

  // What the scene shows, for tests and tools.
  int CurrentBlockItem() const { return _currentBlockItem; }
  bool IsPendingMove() const { return _pendingMove; }
  QZPfShowroomBlockItem* ItemCurrent() const;
  QZPfShowroomBlockItem* ItemPrev() const;
  QZPfShowroomBlockItem* ItemNext() const;
  QZPfShowroomBlockItem* ItemCommingSoon() const;
  QZPfUIShowOfflineEarningBase* WindowGalleryIncomeClaim() const;
  QZPfUISimpleButtonBase* BackButton() const;

  static void Describe(tb::Fields<ControllerShowRoom>& f);

 private:
  void _OnTap(const tb::Vec3& position);
  void _OnSwipe(bool touched, float horizontalValue, float deltaTime);
  void _OnNavigationNext();
  void _OnNavigationPrevious();
  void _OnMoveComplete();
  void _OnButtonBack();
  void _OnButtonGalleryIncome();
  void _OnButtonGalleryIncomeClaim();

  tb::Routine _CoroutineGalleryIncome(float delay);
  bool _ShowTutorialIfPossible();
  void _ShowGalleryIncomeClaimUI();
  void _RefreshGalleryIncome();
  void _RefreshNavigation();
  // The figure at an index of the order; None outside it.
  QZBlockType _BlockTypeAt(int index) const;
  // Puts the figure at the index on the pedestal, as a silhouette unless owned.
  static void _LoadBlockAt(QZPfShowroomBlockItem* item, QZBlockType type);
  // Kills the carousel's moves and puts the pedestals back at slots -1, 0, 1.
  void _ResetItemPositions();
  void _MoveTo(tb::Transform* t, float slot, void (ControllerShowRoom::*onComplete)() = nullptr);
  tb::Vec3 _SlotPosition(float slot) const { return tb::Vec3(_widthShowroomItem * slot, 0.0f, 0.0f); }
  void _SetAnimationSpeedAll(float speed);
  // The ad request after a move, a claim and on leaving, unless interstitials come with the bonuses.
  static void _ShowInterstitialByRule();
  void _ForgetClaimWindow();

  tb::Handle<QZPfUIMoneyBase> _uiMoney;
  tb::Handle<QZPfUIProgressBarExBase> _galleryIncome;
  tb::Handle<QZPfUISimpleButtonBase> _buttonGalleryIncome;
  tb::Handle<QZPfUISimpleButtonBase> _btnBack;
  tb::Handle<tb::Text> _textBlockIndex;
  tb::Handle<QZPfUISimpleButtonBase> _btnNavPrev;
  tb::Handle<QZPfUISimpleButtonBase> _btnNavNext;
  tb::Handle<tb::Transform> _parentForBlock;
  tb::Handle<tb::Transform> _mapEnvironment;
  tb::Handle<QZPfShowroomBlockItem> _itemCommingSoon;
  tb::Handle<QZPfShowroomBlockItem> _prefabShowRoomItem;
  float _widthShowroomItem = 15.0f;
  tb::Ease _moveEase = tb::Ease::InOutSine;

  tb::Handle<QZPfShowroomBlockItem> _itemCurrent;
  tb::Handle<QZPfShowroomBlockItem> _itemPrev;
  tb::Handle<QZPfShowroomBlockItem> _itemNext;
  tb::Handle<QZInputHandlerTap> _inputHandlerTap;
  tb::Handle<QZInputHandlerSwipeLeftRight> _inputHandlerSwipe;
  std::vector<QZBlockType> _allBlockType;
  int _currentBlockItem = 0;
  bool _pendingMove = false;
  float _remainedTimeForTap = 0.0f;
  tb::Handle<QZPfUIShowOfflineEarningBase> _windowGalleryIncomeClaim;
  float _elapsedForGalleryIncome = 0.0f;
  bool _setUp = false;
};
