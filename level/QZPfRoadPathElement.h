// Holds one Bezier path of a runner course, for the path joiner.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/PathCreator.h"

class QZPfRoadPathElement : public tb::Component {
 public:
  tb::PathCreator* RoadPath() const { return _roadPath.Get(); }

  static void Describe(tb::Fields<QZPfRoadPathElement>& f) { f.Add("_roadPath", &QZPfRoadPathElement::_roadPath); }

 private:
  tb::Handle<tb::PathCreator> _roadPath;
};
