// An app-events SDK's scene object, with no behaviour of its own: the first
// one lives for the run, a later copy destroys its own object.
#pragma once

#include "engine/core/Component.h"

class QZPfFB : public tb::Component {
 public:
  // The registered instance, found in the loaded scenes when none is yet.
  static QZPfFB* Instance();

  void Awake() override;
};
