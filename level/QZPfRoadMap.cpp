/*
 * Rebuilds the road from scratch on each call, clearing the root before checking whether new
 * pieces can be laid.
 */
#include "level/QZPfRoadMap.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

REGISTER_COMPONENT(QZPfRoadMap);

bool QZPfRoadMap::BuildRoad() {
  tb::Transform* root = _rootRoad.Get();
  if (root) {
    // Collected first, because destroying a child at once would shift the indices of the loop
    // above.
    std::vector<tb::SceneObject*> old;
    for (int i = 0; i < root->childCount(); ++i) old.push_back(root->GetChild(i)->object());
    for (tb::SceneObject* o : old) tb::DestroyImmediate(o);
  }
  const tb::SceneObject* prefab = _prefabRoad.Get();
  if (!prefab || !root || _roadPieceCount <= 0) return false;
  for (int i = 0; i < _roadPieceCount; ++i) {
    tb::SceneObject* piece = tb::Instantiate(*prefab, root->object());
    if (!piece) return false;
    // With a length of 8, three pieces stand at z 0, 8 and 16, their names ending in [1], [2] and
    // [3].
    piece->transform()->set_localPosition(tb::Vec3(0.0f, 0.0f, _roadPieceLength * static_cast<float>(i)));
    piece->set_name(piece->name() + tb::Format("[{0}]", i + 1));
  }
  return true;
}
