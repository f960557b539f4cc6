// What the play-scene controller needs of the settings panel, which the
// interface implements (QZPfUISetting): the action its exit button raises.
// The controller shows the panel by activating its object.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

class QZPfUISettingBase : public tb::Component {
 public:
  tb::Callback<> OnSettingExit;
};
