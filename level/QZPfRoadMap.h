// Lays a runner course's road: copies of one road piece in a row under a
// root, a piece length apart, replacing whatever the root held.
#pragma once

#include "engine/core/Component.h"

class QZPfRoadMap : public tb::Component {
 public:
  int RoadPieceCount() const { return _roadPieceCount; }
  float RoadPieceLength() const { return _roadPieceLength; }
  // The old pieces go at once; false without a piece, a root or a count, or
  // when a copy cannot be made.
  bool BuildRoad();

  static void Describe(tb::Fields<QZPfRoadMap>& f) {
    f.Add("_prefabRoad", &QZPfRoadMap::_prefabRoad)
        .Add("_rootRoad", &QZPfRoadMap::_rootRoad)
        .Add("_roadPieceCount", &QZPfRoadMap::_roadPieceCount)
        .Add("_roadPieceLength", &QZPfRoadMap::_roadPieceLength);
  }

 private:
  tb::Handle<tb::SceneObject> _prefabRoad;
  tb::Handle<tb::Transform> _rootRoad;
  int _roadPieceCount = 1;
  float _roadPieceLength = 8.0f;
};
