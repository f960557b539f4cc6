/*
 * Turns a prefab kind into a resource path and loads the template behind it, at most once while
 * the cached handle stays live. One constant table supplies folder and name for both loading and
 * unloading, so a template is released under the same path it was loaded from. The cache belongs
 * to the loader, which is itself state of the running engine, so Instance() needs a current
 * engine.
 */
#include "managers/ResourceLoader.h"

#include <array>

#include "engine/core/Engine.h"

namespace {

using Kind = ResourceLoader::PrefabKind;

struct KindEntry {
  Kind kind;
  std::string_view folder;
  std::string_view name;
};

// The enumerator's spelling becomes the asset name, so renaming an enumerator also changes the
// path that is looked up. The folder must end in a slash, because _PathOf joins the parts without
// adding one.
#define TB_KIND(folder, member) \
  KindEntry { Kind::member, folder, #member }

// The array's size follows from its rows. An enumerator without a row here still compiles, but its
// load gives null and its name is empty.
constexpr std::array kKinds = {
    TB_KIND("Element/", QZPfFinishScoreStep),
    TB_KIND("Element/", QZPfCoin),
    TB_KIND("Element/", QZPf3DIn2D),
    TB_KIND("Element/", QZPfBlockPartMoneyPrinterPaperPiece),
    TB_KIND("Element/", QZPfBulletShell),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece1),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece2),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece3),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece4),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece5),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece6),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece7),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece8),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece9),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece10),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece11),
    TB_KIND("Element/BlockPiece/", QZPfBlockPiece12),
    TB_KIND("Element/", QZPfBullet1),
    TB_KIND("UI/", QZPfUIShowOfflineEarning),
    TB_KIND("UI/", QZPfUIPopupMiddleBonus),
    TB_KIND("UI/", QZPfUIConfirmMinigame),
    TB_KIND("UI/", QZPfUINewWorker),
    TB_KIND("UI/", QZPfUIMenuLevelComplete),
    TB_KIND("UI/", QZPfUIActionTextTitle),
    TB_KIND("UI/", QZPfUIImageGuide),
    TB_KIND("UI/", QZPfUIWindowShop),
    TB_KIND("UI/", QZPfUIWindowBoosterShop),
    TB_KIND("Effect/", QZPfUIEffectSceneTransition),
    TB_KIND("Effect/", PfEffectLevelSucceeded),
    TB_KIND("Effect/", QZPfUIEffectToastMessage),
    TB_KIND("Effect/", QZPfUIEffectGainMoney),
    TB_KIND("Effect/", QZPfEffectToastMessage),
    TB_KIND("Effect/", QZPfUIEffectCoinCollected),
    TB_KIND("Effect/", QZPfUIEffectCoinCollectedSmall),
    TB_KIND("Effect/", QZPfUIEffectLevelSucceeded),
    TB_KIND("Effect/", QZPfEffectLevelSucceeded1),
    TB_KIND("Effect/", QZPfUIEffectSuccessEmoji),
    TB_KIND("Effect/", QZPfEffectLevelFailed1),
    TB_KIND("Effect/", QZPfEffectMoney3D),
    TB_KIND("Effect/", QZPfEffectCharacterLevelUpgraded),
    TB_KIND("Effect/", QZPfEffectSuccessConfettiBlast),
    TB_KIND("Effect/", QZPfEffectSuccessConfettiDirectional),
    TB_KIND("Effect/", QZPfEffectBlockPartAdded),
    TB_KIND("Effect/", QZPfEffectBlockPartCreated),
    TB_KIND("Effect/", QZPfEffectShootCar),
    TB_KIND("Effect/", QZPfEffectBlockPieceMerged),
    TB_KIND("Effect/", QZPfEffectBulletFired),
    TB_KIND("Effect/", QZPfUIEffectAutoClick),
    TB_KIND("Effect/", QZPfUIEffectDoubleIncome),
    TB_KIND("Effect/", QZPfUIEffectImageMoney),
    TB_KIND("Effect/", QZPfEffectCloudExplosion),
    TB_KIND("Effect/", QZPfEffectCloudExplosionOnce),
    TB_KIND("Effect/", QZPfEffectBulletDestroy),
    TB_KIND("Effect/", QZPfUIEffectCollectIcon),
    TB_KIND("Avata/", QZPfAvata1),
    TB_KIND("Costume/", QZPfAvata1Costume1),
    TB_KIND("Block/", QZPfBlockBuilderCatAndDog),
    TB_KIND("Block/", QZPfBlockBuilderShark),
    TB_KIND("Block/", QZPfBlockBuilderSinger),
    TB_KIND("Block/", QZPfBlockBuilderBee),
    TB_KIND("Block/", QZPfBlockBuilderBoat),
    TB_KIND("Block/", QZPfBlockBuilderBear),
    TB_KIND("Block/", QZPfBlockBuilderDog),
    TB_KIND("Block/", QZPfBlockBuilderSoldier),
    TB_KIND("Block/", QZPfBlockBuilderKangaroo),
    TB_KIND("Block/", QZPfBlockBuilderCatAndMouse),
    TB_KIND("Block/", QZPfBlockBuilderRacing),
    TB_KIND("Block/", QZPfBlockBuilderMoneyPrinter),
    TB_KIND("Block/", QZPfBlockBuilderGunShooting),
    TB_KIND("Tutorial/", QZPfUITutorialTapFast),
    TB_KIND("Tutorial/", QZPfUITutorialDragAndDropBlock),
    TB_KIND("Tutorial/", QZPfUITutorialRotateBlock),
    TB_KIND("Tutorial/", QZPfUITutorialReverseMask),
    TB_KIND("Tutorial/", QZPfUITutorialFullSetAnswer),
    TB_KIND("Element/", QZPfRewardADGiftBox),
};

#undef TB_KIND

// Scans from the top, so the first row would win if a kind were listed twice. The pointer refers
// to constant static data and stays valid.
const KindEntry* Find(Kind kind) {
  for (const KindEntry& e : kKinds)
    if (e.kind == kind) return &e;
  return nullptr;
}

}  // namespace

// The running engine's.
ResourceLoader& ResourceLoader::Instance() { return tb::Engine::Current().state<ResourceLoader>(); }

// QZPfBlockPiece3 gives "Prefabs/" + "Element/BlockPiece/" + "QZPfBlockPiece3". An unlisted kind
// gives the bare "Prefabs/", which is why _LoadPrefab checks the table before it asks for a path.
std::string ResourceLoader::_PathOf(PrefabKind kind) {
  std::string path = "Prefabs/";
  if (const KindEntry* e = Find(kind)) {
    path += e->folder;
    path += e->name;
  }
  return path;
}

std::string_view ResourceLoader::NameOf(PrefabKind kind) {
  const KindEntry* e = Find(kind);
  return e ? e->name : std::string_view();
}

// Looks in the cache first, then in the engine's resources. Null means an unlisted kind, no
// running engine, a path that doesn't exist or a failed load.
const tb::SceneObject* ResourceLoader::_LoadPrefab(PrefabKind kind) {
  auto cached = _loadedPrefabs.find(kind);
  if (cached != _loadedPrefabs.end()) {
    // A live handle answers without touching the resources. A dead one is dropped, and the code
    // below loads the template afresh.
    if (tb::SceneObject* t = cached->second.Get()) return t;
    _loadedPrefabs.erase(cached);  // its engine's resources are gone
  }
  if (!Find(kind) || !tb::Engine::HasCurrent()) return nullptr;
  tb::Resources& resources = tb::Engine::Current().resources();
  const std::string path = _PathOf(kind);
  // Probe first: a kind whose template has not been made is an answer, not an error.
  if (!resources.Exists(path)) return nullptr;
  tb::SceneObject* loaded = resources.Load(path);
  if (!loaded) return nullptr;
  // Only a successful load is stored, so a kind that gave null is tried again on the next call.
  _loadedPrefabs[kind] = loaded;
  return loaded;
}

// Entries whose handle has died are skipped, since there is no template left to release. Without
// an engine the releases are left out and only the cache is emptied.
void ResourceLoader::UnloadAllPrefabs() {
  if (tb::Engine::HasCurrent())
    for (const auto& [kind, prefab] : _loadedPrefabs)
      if (prefab) tb::Engine::Current().resources().Release(_PathOf(kind));
  // Clearing comes last because the loop rebuilds each path from the cached keys; the next request
  // for a kind then loads it again.
  _loadedPrefabs.clear();
}
