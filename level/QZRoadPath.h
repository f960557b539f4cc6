// Joins several Bezier paths of a runner course into one sampled path.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/VertexPath.h"
#include "engine/render/PathCreator.h"

class QZRoadPath {
 public:
  // Through every sampled point of the paths in order (a later path's first
  // point repeats the previous one's last and is dropped), relative to
  // `transformOfPath`. False, and nothing changed, for no paths or fewer
  // than two points in all.
  bool BuildPath(const std::vector<tb::PathCreator*>& paths, const tb::Transform* transformOfPath);
  void Clear() {
    _path.reset();
    _anchorCount = 0;
  }
  const tb::VertexPath* Path() const { return _path ? &*_path : nullptr; }
  int AnchorCount() const { return _anchorCount; }

 private:
  std::optional<tb::VertexPath> _path;
  int _anchorCount = 0;
};
