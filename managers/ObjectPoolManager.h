// The hub's object pools: hands out every object spawned at run time and
// takes it back, one first-in first-out list of idle objects per template
// kind. Subsystems 3 to 6 pop and return; pooled objects often return
// themselves. Idle objects are inactive children of the hub, so they survive
// scene loads; objects that are out are not tracked.
//
// The pooled classes live in the layers above. Each pop names its class as
// the default T, which a caller that includes the class's header gets; a
// caller in a lower layer names an interface the class implements instead.
// Pooled classes implement IObjectPool (hooks called on hand-out and return).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "foundation/DescriptorElement.h"
#include "foundation/IGameManager.h"
#include "managers/IObjectPool.h"
#include "managers/PrefabCreator.h"
#include "managers/ResourceLoader.h"

class PfEffectBase;
class QZPf3DIn2D;
class QZPfAvataBase;
class QZPfBlockBuilderBase;
class QZPfBlockPartMoneyPrinterPaperPiece;
class QZPfBlockPiece;
class QZPfBulletBase;
class QZPfBulletShell;
class QZPfCoin;
class QZPfEffectBlockPartAdded;
class QZPfEffectBlockPartCreated;
class QZPfEffectBlockPieceMerged;
class QZPfEffectBulletDestroy;
class QZPfEffectBulletFired;
class QZPfEffectCharacterLevelUpgraded;
class QZPfEffectCloudExplosion;
class QZPfEffectCloudExplosionOnce;
class QZPfEffectLevelFailed1;
class QZPfEffectLevelSucceeded1;
class QZPfEffectMoney3D;
class QZPfEffectShootCar;
class QZPfEffectSuccessConfettiBlast;
class QZPfEffectSuccessConfettiDirectional;
class QZPfEffectToastMessage;
class QZPfEnvironmentBase;
class QZPfFinishScoreStep;
class QZPfUIActionTextTitle;
class QZPfUIConfirmMinigame;
class QZPfUIEffectAutoClick;
class QZPfUIEffectCoinCollected;
class QZPfUIEffectCoinCollectedSmall;
class QZPfUIEffectCollectIcon;
class QZPfUIEffectDoubleIncome;
class QZPfUIEffectGainMoney;
class QZPfUIEffectImageMoney;
class QZPfUIEffectLevelSucceeded;
class QZPfUIEffectSceneTransition;
class QZPfUIEffectSuccessEmoji;
class QZPfUIEffectToastMessage;
class QZPfUIImageGuide;
class QZPfUIMenuLevelComplete;
class QZPfUINewWorker;
class QZPfUIPopupMiddleBonus;
class QZPfUIShowOfflineEarning;
class QZPfUITutorialDragAndDrop;
class QZPfUITutorialReverseMask;
class QZPfUITutorialSwipe;
class QZPfUITutorialTap;
class QZPfUIWindowBoosterShop;
class QZPfUIWindowShop;

class ObjectPoolManager : public tb::Component, public IGameManager {
 public:
  using PrefabKind = ResourceLoader::PrefabKind;
  using QZBlockType = DescriptorElement::QZBlockType;
  using QZBlockPieceType = DescriptorElement::QZBlockPieceType;
  using QZAvataType = DescriptorElement::QZAvataType;

  ManagerStatus status() const override { return _status; }
  void Initialize() override { _status = ManagerStatus::Started; }
  void Initialize(tb::Transform* /*t*/) {}

  // Pop: the idle object returned longest ago (activated, moved under
  // `parent` keeping its world pose, then put at world position 0), or else a
  // new one from the kind's template under `parent` (keeping the template's
  // pose); its ObjectPopuped() runs either way. Null when the kind has no
  // template or it lacks a T (logged once per kind); callers check.
  // Return: nothing for a null or destroyed object, one that is already idle
  // or one whose IsObjectUsing() is true; otherwise ObjectReturned(), then it
  // is deactivated, moved under the pool keeping its world pose and queued.
  template <class T = QZPfFinishScoreStep>
  T* PopupFinishScoreStep(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfFinishScoreStep, parent);
  }
  template <class T>
  void ReturnFinishScoreStep(T* o) {
    _Return(o, PrefabKind::QZPfFinishScoreStep);
  }
  template <class T = QZPfCoin>
  T* PopupCoin(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfCoin, parent);
  }
  template <class T>
  void ReturnCoin(T* o) {
    _Return(o, PrefabKind::QZPfCoin);
  }
  template <class T = QZPf3DIn2D>
  T* Popup3DIn2D(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPf3DIn2D, parent);
  }
  template <class T>
  void Return3DIn2D(T* o) {
    _Return(o, PrefabKind::QZPf3DIn2D);
  }
  template <class T = QZPfBlockPartMoneyPrinterPaperPiece>
  T* PopupBlockPartMoneyPrinterPaperPiece(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfBlockPartMoneyPrinterPaperPiece, parent);
  }
  template <class T>
  void ReturnBlockPartMoneyPrinterPaperPiece(T* o) {
    _Return(o, PrefabKind::QZPfBlockPartMoneyPrinterPaperPiece);
  }
  template <class T = QZPfBulletBase>
  T* PopupBullet(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfBullet1, parent);
  }
  template <class T>
  void ReturnBullet(T* o) {
    _Return(o, PrefabKind::QZPfBullet1);
  }
  template <class T = QZPfBulletShell>
  T* PopupBulletShell(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfBulletShell, parent);
  }
  template <class T>
  void ReturnBlockBulletShell(T* o) {
    _Return(o, PrefabKind::QZPfBulletShell);
  }
  // The block pieces and the avatar bodies: see the keyed pops below.
  template <class T = QZPfUIShowOfflineEarning>
  T* PopupUIShowOfflineEarning(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIShowOfflineEarning, parent);
  }
  template <class T>
  void ReturnUIShowOfflineEarning(T* o) {
    _Return(o, PrefabKind::QZPfUIShowOfflineEarning);
  }
  template <class T = QZPfUIPopupMiddleBonus>
  T* PopupUIPopupMiddleBonus(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIPopupMiddleBonus, parent);
  }
  template <class T>
  void ReturnUIPopupMiddleBonus(T* o) {
    _Return(o, PrefabKind::QZPfUIPopupMiddleBonus);
  }
  template <class T = QZPfUIConfirmMinigame>
  T* PopupUIConfirmMinigame(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIConfirmMinigame, parent);
  }
  template <class T>
  void ReturnUIConfirmMinigame(T* o) {
    _Return(o, PrefabKind::QZPfUIConfirmMinigame);
  }
  template <class T = QZPfUINewWorker>
  T* PopupUINewWorker(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUINewWorker, parent);
  }
  template <class T>
  void ReturnUINewWorker(T* o) {
    _Return(o, PrefabKind::QZPfUINewWorker);
  }
  template <class T = QZPfUIMenuLevelComplete>
  T* PopupUIMenuLevelComplete(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIMenuLevelComplete, parent);
  }
  template <class T>
  void ReturnUIMenuLevelComplete(T* o) {
    _Return(o, PrefabKind::QZPfUIMenuLevelComplete);
  }
  template <class T = QZPfUIActionTextTitle>
  T* PopupUIActionTextTitle(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIActionTextTitle, parent);
  }
  template <class T>
  void ReturnUIActionTextTitle(T* o) {
    _Return(o, PrefabKind::QZPfUIActionTextTitle);
  }
  template <class T = QZPfUIImageGuide>
  T* PopupUIImageGuide(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIImageGuide, parent);
  }
  template <class T>
  void ReturnUIImageGuide(T* o) {
    _Return(o, PrefabKind::QZPfUIImageGuide);
  }
  template <class T = QZPfUIWindowShop>
  T* PopupUIWindowShop(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIWindowShop, parent);
  }
  template <class T>
  void ReturnUIWindowShop(T* o) {
    _Return(o, PrefabKind::QZPfUIWindowShop);
  }
  template <class T = QZPfUIWindowBoosterShop>
  T* PopupUIWindowBoosterShop(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIWindowBoosterShop, parent);
  }
  template <class T>
  void ReturnUIWindowBoosterShop(T* o) {
    _Return(o, PrefabKind::QZPfUIWindowBoosterShop);
  }
  template <class T = QZPfUIEffectSceneTransition>
  T* PopupUIEffectSceneTransition(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectSceneTransition, parent);
  }
  template <class T>
  void ReturnUIEffectSceneTransition(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectSceneTransition);
  }
  template <class T = QZPfUIEffectToastMessage>
  T* PopupUIEffectToastMessage(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectToastMessage, parent);
  }
  template <class T>
  void ReturnUIEffectToastMessage(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectToastMessage);
  }
  template <class T = QZPfUIEffectGainMoney>
  T* PopupUIEffectGainMoney(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectGainMoney, parent);
  }
  template <class T>
  void ReturnUIEffectGainMoney(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectGainMoney);
  }
  template <class T = QZPfEffectToastMessage>
  T* PopupEffectToastMessage(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectToastMessage, parent);
  }
  template <class T>
  void ReturnEffectToastMessage(T* o) {
    _Return(o, PrefabKind::QZPfEffectToastMessage);
  }
  template <class T = QZPfUIEffectCoinCollected>
  T* PopupUIEffectCoinCollected(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectCoinCollected, parent);
  }
  template <class T>
  void ReturnUIEffectCoinCollected(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectCoinCollected);
  }
  template <class T = QZPfUIEffectCoinCollectedSmall>
  T* PopupUIEffectCoinCollected2(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectCoinCollectedSmall, parent);
  }
  template <class T>
  void ReturnUIEffectCoinCollected2(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectCoinCollectedSmall);
  }
  template <class T = QZPfUIEffectLevelSucceeded>
  T* PopupUIEffectLevelSucceeded(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectLevelSucceeded, parent);
  }
  template <class T>
  void ReturnUIEffectLevelSucceeded(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectLevelSucceeded);
  }
  template <class T = QZPfEffectLevelSucceeded1>
  T* PopupEffectLevelSucceeded1(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectLevelSucceeded1, parent);
  }
  template <class T>
  void ReturnEffectLevelSucceeded1(T* o) {
    _Return(o, PrefabKind::QZPfEffectLevelSucceeded1);
  }
  template <class T = QZPfUIEffectSuccessEmoji>
  T* PopupUIEffectSuccessEmoji(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectSuccessEmoji, parent);
  }
  template <class T>
  void ReturnUIEffectSuccessEmoji(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectSuccessEmoji);
  }
  template <class T = QZPfEffectLevelFailed1>
  T* PopupEffectLevelFailed1(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectLevelFailed1, parent);
  }
  template <class T>
  void ReturnEffectLevelFailed(T* o) {
    _Return(o, PrefabKind::QZPfEffectLevelFailed1);
  }
  template <class T = QZPfEffectMoney3D>
  T* PopupEffectMoney3D(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectMoney3D, parent);
  }
  template <class T>
  void ReturnEffectMoney3D(T* o) {
    _Return(o, PrefabKind::QZPfEffectMoney3D);
  }
  template <class T = QZPfEffectCharacterLevelUpgraded>
  T* PopupEffectCharacterLevelUpgraded(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectCharacterLevelUpgraded, parent);
  }
  template <class T>
  void ReturnEffectCharacterLevelUpgraded(T* o) {
    _Return(o, PrefabKind::QZPfEffectCharacterLevelUpgraded);
  }
  template <class T = QZPfEffectSuccessConfettiBlast>
  T* PopupEffectSuccessConfettiBlast(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectSuccessConfettiBlast, parent);
  }
  template <class T>
  void ReturnEffectSuccessConfettiBlast(T* o) {
    _Return(o, PrefabKind::QZPfEffectSuccessConfettiBlast);
  }
  template <class T = QZPfEffectSuccessConfettiDirectional>
  T* PopupEffectSuccessConfettiDirectional(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectSuccessConfettiDirectional, parent);
  }
  template <class T>
  void ReturnEffectSuccessConfettiDirectional(T* o) {
    _Return(o, PrefabKind::QZPfEffectSuccessConfettiDirectional);
  }
  template <class T = QZPfEffectBlockPartAdded>
  T* PopupEffectBlockPartAdded(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectBlockPartAdded, parent);
  }
  template <class T>
  void ReturnEffectBlockPartAdded(T* o) {
    _Return(o, PrefabKind::QZPfEffectBlockPartAdded);
  }
  template <class T = QZPfEffectBlockPartCreated>
  T* PopupEffectBlockPartCreated(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectBlockPartCreated, parent);
  }
  template <class T>
  void ReturnEffectBlockPartCreated(T* o) {
    _Return(o, PrefabKind::QZPfEffectBlockPartCreated);
  }
  template <class T = QZPfEffectShootCar>
  T* PopupEffectShootCar(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectShootCar, parent);
  }
  template <class T>
  void ReturnEffectShootCar(T* o) {
    _Return(o, PrefabKind::QZPfEffectShootCar);
  }
  template <class T = QZPfEffectBlockPieceMerged>
  T* PopupEffectBlockPieceMerged(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectBlockPieceMerged, parent);
  }
  template <class T>
  void ReturnEffectBlockPieceMerged(T* o) {
    _Return(o, PrefabKind::QZPfEffectBlockPieceMerged);
  }
  template <class T = QZPfEffectBulletFired>
  T* PopupEffectBulletFired(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectBulletFired, parent);
  }
  template <class T>
  void ReturnEffectBulletFired(T* o) {
    _Return(o, PrefabKind::QZPfEffectBulletFired);
  }
  template <class T = QZPfEffectCloudExplosion>
  T* PopupEffectCloudExplosion(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectCloudExplosion, parent);
  }
  template <class T>
  void ReturnEffectCloudExplosion(T* o) {
    _Return(o, PrefabKind::QZPfEffectCloudExplosion);
  }
  template <class T = QZPfEffectCloudExplosionOnce>
  T* PopupEffectCloudExplosionOnce(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectCloudExplosionOnce, parent);
  }
  template <class T>
  void ReturnEffectCloudExplosionOnce(T* o) {
    _Return(o, PrefabKind::QZPfEffectCloudExplosionOnce);
  }
  template <class T = QZPfEffectBulletDestroy>
  T* PopupEffectBulletDestroy(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfEffectBulletDestroy, parent);
  }
  template <class T>
  void ReturnEffectBulletDestroy(T* o) {
    _Return(o, PrefabKind::QZPfEffectBulletDestroy);
  }
  template <class T = QZPfUIEffectCollectIcon>
  T* PopupUIEffectCollectIcon(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectCollectIcon, parent);
  }
  template <class T>
  void ReturnUIEffectCollectIcon(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectCollectIcon);
  }
  template <class T = QZPfUIEffectAutoClick>
  T* PopupUIEffectAutoClick(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectAutoClick, parent);
  }
  template <class T>
  void ReturnUIEffectAutoClick(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectAutoClick);
  }
  template <class T = QZPfUIEffectDoubleIncome>
  T* PopupUIEffectDoubleIncome(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectDoubleIncome, parent);
  }
  template <class T>
  void ReturnUIEffectDoubleIncome(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectDoubleIncome);
  }
  template <class T = QZPfUIEffectImageMoney>
  T* PopupUIEffectImageMoney(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUIEffectImageMoney, parent);
  }
  template <class T>
  void ReturnUIEffectImageMoney(T* o) {
    _Return(o, PrefabKind::QZPfUIEffectImageMoney);
  }
  // Base effects have no template and are never popped; their list takes the
  // kind that no template has.
  template <class T>
  void ReturnEffectBase(T* o) {
    _Return(o, kEffectBaseList);
  }
  template <class T = QZPfUITutorialTap>
  T* PopupUITutorialFullSetAnswer(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUITutorialFullSetAnswer, parent);
  }
  template <class T>
  void ReturnUITutorialFullSetAnswer(T* o) {
    _Return(o, PrefabKind::QZPfUITutorialFullSetAnswer);
  }
  template <class T = QZPfUITutorialTap>
  T* PopupUITutorialTapFast(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUITutorialTapFast, parent);
  }
  template <class T>
  void ReturnUITutorialTapFast(T* o) {
    _Return(o, PrefabKind::QZPfUITutorialTapFast);
  }
  template <class T = QZPfUITutorialSwipe>
  T* PopupUITutorialRotateBlock(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUITutorialRotateBlock, parent);
  }
  template <class T>
  void ReturnUITutorialRotateBlock(T* o) {
    _Return(o, PrefabKind::QZPfUITutorialRotateBlock);
  }
  template <class T = QZPfUITutorialDragAndDrop>
  T* PopupUITutorialDragAndDropBlock(tb::Transform* parent) {
    return _Popup<T>(PrefabKind::QZPfUITutorialDragAndDropBlock, parent);
  }
  template <class T>
  void ReturnUITutorialDragAndDropBlock(T* o) {
    _Return(o, PrefabKind::QZPfUITutorialDragAndDropBlock);
  }

  // Keyed pops: Level1..Level12 use kinds 1101..1112, Avata1 kind 20001; any
  // other key gives null, and a return of any other type is ignored.
  template <class T = QZPfBlockPiece>
  T* PopupBlockPiece(QZBlockPieceType t, tb::Transform* parent) {
    const PrefabKind kind = _BlockPieceKindOf(t);
    return kind == kNoKind ? nullptr : _PopupBlockPiece<T>(kind, parent);
  }
  template <class T>
  void ReturnBlockPiece(T* o) {
    if (!_IsLive(o)) return;
    const PrefabKind kind = _BlockPieceKindOf(o->BlockPieceType());
    if (kind != kNoKind) _ReturnBlockPiece(o, kind);
  }
  template <class T = QZPfAvataBase>
  T* PopupAvata(QZAvataType t, tb::Transform* parent) {
    return t == QZAvataType::Avata1 ? _PopupAvata<T>(PrefabKind::QZPfAvata1, parent) : nullptr;
  }
  template <class T>
  void ReturnAvata(T* o) {
    if (_IsLive(o) && o->AvataType() == QZAvataType::Avata1) _ReturnAvata(o, PrefabKind::QZPfAvata1);
  }

  // The shared steps behind the keyed operations, and the same for play
  // fields with a caller-given kind (the pool keeps no play-field kind).
  template <class T>
  T* _PopupBlockPiece(PrefabKind prefabKind, tb::Transform* parent) {
    return _Popup<T>(prefabKind, parent);
  }
  template <class T>
  void _ReturnBlockPiece(T* o, PrefabKind prefabKind) {
    _Return(o, prefabKind);
  }
  template <class T>
  T* _PopupAvata(PrefabKind prefabKind, tb::Transform* parent) {
    return _Popup<T>(prefabKind, parent);
  }
  template <class T>
  void _ReturnAvata(T* o, PrefabKind prefabKind) {
    _Return(o, prefabKind);
  }
  template <class T = QZPfEnvironmentBase>
  T* _PopupMap(PrefabKind prefabKind, tb::Transform* parent) {
    return _Popup<T>(prefabKind, parent);
  }
  template <class T>
  void _ReturnMap(T* o, PrefabKind prefabKind) {
    _Return(o, prefabKind);
  }

  // Unpooled creations, owned by the caller: a new figure of the block type
  // (null for a type without a figure) and a new tutorial reverse mask.
  template <class T = QZPfBlockBuilderBase>
  T* CreateBlockBuilder(QZBlockType type, tb::Transform* parent) {
    const PrefabKind kind = BlockBuilderKindOf(type);
    return kind == kNoKind ? nullptr : _CreateObject<T>(kind, parent);
  }
  template <class T = QZPfUITutorialReverseMask>
  T* CreateUITutorialReverseMask(tb::Transform* parent) {
    return _CreateObject<T>(PrefabKind::QZPfUITutorialReverseMask, parent);
  }
  // The figure kind of a block type; PfStart for a type without one.
  static PrefabKind BlockBuilderKindOf(QZBlockType type);

  template <class T>
  T* CreatePrefab(const tb::SceneObject* prefab, tb::Transform* parent) {
    return PrefabCreator::CreatePrefab<T>(prefab, parent);
  }
  // A new object of the kind's template under `parent`; null (logged once
  // per kind) when the kind has no template or its template lacks a T.
  template <class T>
  T* _CreateObject(PrefabKind type, tb::Transform* parent) {
    const tb::SceneObject* prefab = ResourceLoader::Instance().LoadPrefab(type);
    if (!prefab) {
      _ReportOnce(type, "has no template");
      return nullptr;
    }
    T* created = PrefabCreator::CreatePrefab<T>(prefab, parent);
    if (!created) _ReportOnce(type, "has a template without the component asked for");
    return created;
  }

  // Idle objects listed for a kind (destroyed ones included until a pop drops them).
  int IdleCount(PrefabKind kind) const;

  // The generic pop and return that every named operation above uses.
  template <class T>
  T* _Popup(PrefabKind kind, tb::Transform* parent) {
    if (tb::SceneObject* idle = _FrontIdle(kind)) {
      T* o = idle->GetComponent<T>();
      if (!o) {
        _ReportOnce(kind, "has an idle object without the component asked for");
        return nullptr;
      }
      _HandOut(kind, parent);
      if (!_IsLive(o)) return nullptr;  // its OnEnable destroyed it
      _Popuped(_HooksOf(o));
      return o;
    }
    T* created = _CreateObject<T>(kind, parent);
    if (created) _Popuped(_HooksOf(created));
    return created;
  }
  template <class T>
  void _Return(T* o, PrefabKind kind) {
    if (_IsLive(o)) _Park(_AsComponent(o), _HooksOf(o), kind);
  }

 private:
  static constexpr PrefabKind kNoKind = PrefabKind::PfStart;
  static constexpr PrefabKind kEffectBaseList = PrefabKind::PfStart;

  template <class T>
  static tb::Component* _AsComponent(T* o) {
    if constexpr (std::is_convertible_v<T*, tb::Component*>)
      return o;
    else
      return dynamic_cast<tb::Component*>(o);
  }
  template <class T>
  static IObjectPool* _HooksOf(T* o) {
    if constexpr (std::is_convertible_v<T*, IObjectPool*>)
      return o;
    else
      return dynamic_cast<IObjectPool*>(o);
  }
  template <class T>
  static bool _IsLive(T* o) {
    tb::Component* c = o ? _AsComponent(o) : nullptr;
    return c && c->alive() && c->object() && c->object()->alive();
  }
  static PrefabKind _BlockPieceKindOf(QZBlockPieceType t);
  static std::uint64_t _KeyOf(const tb::SceneObject* o);

  // The oldest idle object of the kind still alive; destroyed entries are dropped.
  tb::SceneObject* _FrontIdle(PrefabKind kind);
  // Takes the front idle object out of the list and hands it out under `parent`.
  void _HandOut(PrefabKind kind, tb::Transform* parent);
  void _Popuped(IObjectPool* hooks);
  void _Park(tb::Component* o, IObjectPool* hooks, PrefabKind kind);
  void _ReportOnce(PrefabKind kind, std::string_view what);

  ManagerStatus _status = ManagerStatus::Shutdown;
  std::map<PrefabKind, std::deque<tb::Handle<tb::SceneObject>>> _pools;
  // Every idle object of every list, so that a second return is refused.
  std::unordered_set<std::uint64_t> _idle;
  std::set<PrefabKind> _reported;
};
