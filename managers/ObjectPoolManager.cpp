/*
 * Does the type-independent half of pooling for the templates in the header. A pop peeks with
 * _FrontIdle, takes the object out with _HandOut and then runs its hook through _Popuped; a return
 * ends in _Park. The lists in _pools give the order of reuse, while _idle answers whether an
 * object is already parked, so parking and handing out must update both.
 */
#include "managers/ObjectPoolManager.h"

#include <string>

#include "foundation/MyDebug.h"

REGISTER_COMPONENT(ObjectPoolManager);

using Kind = ResourceLoader::PrefabKind;

ObjectPoolManager::PrefabKind ObjectPoolManager::BlockBuilderKindOf(QZBlockType type) {
  switch (type) {
    case QZBlockType::Shark:
      return Kind::QZPfBlockBuilderShark;
    case QZBlockType::Singer:
      return Kind::QZPfBlockBuilderSinger;
    case QZBlockType::CatAndDog:
      return Kind::QZPfBlockBuilderCatAndDog;
    case QZBlockType::Bee:
      return Kind::QZPfBlockBuilderBee;
    case QZBlockType::Boat:
      return Kind::QZPfBlockBuilderBoat;
    case QZBlockType::Bear:
      return Kind::QZPfBlockBuilderBear;
    case QZBlockType::Dog:
      return Kind::QZPfBlockBuilderDog;
    case QZBlockType::Soldier:
      return Kind::QZPfBlockBuilderSoldier;
    case QZBlockType::Kangaroo:
      return Kind::QZPfBlockBuilderKangaroo;
    case QZBlockType::CatAndMouse:
      return Kind::QZPfBlockBuilderCatAndMouse;
    case QZBlockType::Racing:
      return Kind::QZPfBlockBuilderRacing;
    case QZBlockType::MoneyPrinter:
      return Kind::QZPfBlockBuilderMoneyPrinter;
    case QZBlockType::GunShooting:
      return Kind::QZPfBlockBuilderGunShooting;
    default:
      // Doubles as the "no figure" answer, which makes CreateBlockBuilder return null.
      return kNoKind;
  }
}

ObjectPoolManager::PrefabKind ObjectPoolManager::_BlockPieceKindOf(QZBlockPieceType t) {
  const auto level = static_cast<std::int32_t>(t);
  if (level < 1 || level > 12) return kNoKind;
  // Relies on the twelve piece kinds being consecutive: level 1 gives 1101, level 12 gives 1112.
  return static_cast<Kind>(static_cast<std::int32_t>(Kind::QZPfBlockPiece1) + level - 1);
}

// Index in the high half, generation in the low: index 3, generation 2 gives 3 * 2^32 + 2. A
// reused index with a new generation is thus a different key.
std::uint64_t ObjectPoolManager::_KeyOf(const tb::SceneObject* o) {
  return static_cast<std::uint64_t>(o->handle_index()) << 32 | o->handle_generation();
}

int ObjectPoolManager::IdleCount(PrefabKind kind) const {
  auto it = _pools.find(kind);
  return it == _pools.end() ? 0 : static_cast<int>(it->second.size());
}

// Leaves the live object in the list, so that _Popup can check its component first and a failed
// check takes nothing out.
tb::SceneObject* ObjectPoolManager::_FrontIdle(PrefabKind kind) {
  auto it = _pools.find(kind);
  if (it == _pools.end()) return nullptr;
  auto& list = it->second;
  while (!list.empty()) {
    if (tb::SceneObject* o = list.front().Get()) return o;
    list.pop_front();  // destroyed while idle; its key can never match again
  }
  return nullptr;
}

// Call only right after _FrontIdle gave an object for this kind: the front entry is used
// unchecked.
void ObjectPoolManager::_HandOut(PrefabKind kind, tb::Transform* parent) {
  auto& list = _pools[kind];
  tb::SceneObject* o = list.front().Get();
  list.pop_front();
  // Erased before activation, so that an object returning itself while it is being enabled is not
  // refused as already idle.
  _idle.erase(_KeyOf(o));
  o->SetActive(true);
  o->SetParent(parent ? parent->object() : nullptr, true);
  o->transform()->set_position(tb::Vec3(0.0f));
}

void ObjectPoolManager::_Popuped(IObjectPool* hooks) {
  if (hooks) hooks->ObjectPopuped();
}

void ObjectPoolManager::_Park(tb::Component* o, IObjectPool* hooks, PrefabKind kind) {
  // The pool itself is going away (the run ends): nothing to park under.
  if (!alive() || object()->destroyQueued()) return;
  tb::SceneObject* target = o->object();
  // Already idle: a second return would hand one object to two users later.
  if (_idle.contains(_KeyOf(target))) return;
  // Asked before ObjectReturned, so a refused object stays out, untouched by the return hook.
  if (hooks && hooks->IsObjectUsing()) return;
  if (hooks) hooks->ObjectReturned();
  // The hook destroyed it, or it goes with its scene (a routine cancelled on the way returns it).
  if (!target->alive() || target->destroyQueued()) return;
  target->SetActive(false);
  target->SetParent(object(), true);
  // The kind comes from the caller and decides which pops can receive the object, so it must be
  // the kind it was popped with.
  _pools[kind].push_back(target);
  _idle.insert(_KeyOf(target));
}

void ObjectPoolManager::_ReportOnce(PrefabKind kind, std::string_view what) {
  // One set serves every reason: after a kind's first warning, a different problem with that kind
  // is not logged either.
  if (!_reported.insert(kind).second) return;
  MyDebug::LogWarning("object pool: kind " + std::to_string(static_cast<std::int32_t>(kind)) + " (" +
                      ResourceLoader::_PathOf(kind) + ") " + std::string(what) + "; its pops give none");
}
