// Turns a template kind into its path under "Prefabs/" and loads each
// template once for the run. The object pools are its only users; the cache
// survives scene loads (an entry reads empty again if the engine that owned
// the template goes away).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"

class ResourceLoader {
 public:
  enum class PrefabKind : std::int32_t {
    PfStart = 0,
    QZPfFinishScoreStep = 1001,
    QZPfCoin = 1002,
    QZPf3DIn2D = 1003,
    QZPfBlockPartMoneyPrinterPaperPiece = 1004,
    QZPfBulletShell = 1005,
    QZPfBlockPiece1 = 1101,
    QZPfBlockPiece2 = 1102,
    QZPfBlockPiece3 = 1103,
    QZPfBlockPiece4 = 1104,
    QZPfBlockPiece5 = 1105,
    QZPfBlockPiece6 = 1106,
    QZPfBlockPiece7 = 1107,
    QZPfBlockPiece8 = 1108,
    QZPfBlockPiece9 = 1109,
    QZPfBlockPiece10 = 1110,
    QZPfBlockPiece11 = 1111,
    QZPfBlockPiece12 = 1112,
    QZPfBullet1 = 1201,
    QZPfUIShowOfflineEarning = 2001,
    QZPfUIPopupMiddleBonus = 2002,
    QZPfUIConfirmMinigame = 2003,
    QZPfUINewWorker = 2004,
    QZPfUIMenuLevelComplete = 2005,
    QZPfUIActionTextTitle = 2006,
    QZPfUIImageGuide = 2007,
    QZPfUIWindowShop = 2008,
    QZPfUIWindowBoosterShop = 2009,
    QZPfUIEffectSceneTransition = 10112,
    PfEffectLevelSucceeded = 10113,
    QZPfUIEffectToastMessage = 10114,
    QZPfUIEffectGainMoney = 10115,
    QZPfEffectToastMessage = 10116,
    QZPfUIEffectCoinCollected = 10117,
    QZPfUIEffectCoinCollectedSmall = 10118,
    QZPfUIEffectLevelSucceeded = 10119,
    QZPfEffectLevelSucceeded1 = 10120,
    QZPfUIEffectSuccessEmoji = 10121,
    QZPfEffectLevelFailed1 = 10122,
    QZPfEffectMoney3D = 10221,
    QZPfEffectCharacterLevelUpgraded = 10222,
    QZPfEffectSuccessConfettiBlast = 10223,
    QZPfEffectSuccessConfettiDirectional = 10224,
    QZPfEffectBlockPartAdded = 10226,
    QZPfEffectBlockPartCreated = 10227,
    QZPfEffectShootCar = 10228,
    QZPfEffectBlockPieceMerged = 10229,
    QZPfEffectBulletFired = 10230,
    QZPfUIEffectAutoClick = 10301,
    QZPfUIEffectDoubleIncome = 10302,
    QZPfUIEffectImageMoney = 12001,
    QZPfEffectCloudExplosion = 12002,
    QZPfEffectCloudExplosionOnce = 12003,
    QZPfEffectBulletDestroy = 12004,
    QZPfUIEffectCollectIcon = 12005,
    QZPfAvata1 = 20001,
    QZPfAvata1Costume1 = 24101,
    QZPfBlockBuilderCatAndDog = 25101,
    QZPfBlockBuilderShark = 25102,
    QZPfBlockBuilderSinger = 25103,
    QZPfBlockBuilderBee = 25104,
    QZPfBlockBuilderBoat = 25106,
    QZPfBlockBuilderBear = 25107,
    QZPfBlockBuilderDog = 25108,
    QZPfBlockBuilderSoldier = 25109,
    QZPfBlockBuilderKangaroo = 25110,
    QZPfBlockBuilderCatAndMouse = 25111,
    QZPfBlockBuilderRacing = 25112,
    QZPfBlockBuilderMoneyPrinter = 25113,
    QZPfBlockBuilderGunShooting = 25114,
    QZPfUITutorialTapFast = 30001,
    QZPfUITutorialDragAndDropBlock = 30002,
    QZPfUITutorialRotateBlock = 30003,
    QZPfUITutorialReverseMask = 30004,
    QZPfUITutorialFullSetAnswer = 30101,
    QZPfRewardADGiftBox = 71001,
    PfEnd = 71002,
  };

  static ResourceLoader& Instance();

  // The template of `kind` (not live), or null when it has none; a miss is not
  // cached, so the next call asks the resource folder again.
  const tb::SceneObject* LoadPrefab(PrefabKind kind) { return _LoadPrefab(kind); }
  // "Prefabs/" + folder + member name; "Prefabs/" alone for the bounds and
  // any value that is no member.
  static std::string _PathOf(PrefabKind kind);
  // Name of a member ("QZPfCoin"); empty for any other value.
  static std::string_view NameOf(PrefabKind kind);
  void UnloadAllPrefabs();
  void _Initialize() {}

 private:
  const tb::SceneObject* _LoadPrefab(PrefabKind kind);

  std::map<PrefabKind, tb::Handle<tb::SceneObject>> _loadedPrefabs;
};
