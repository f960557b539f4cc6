// An icon that tells whether the next rewarded action costs a video ticket
// or an ad: the hub's ticket sprite while the player holds a ticket, else the
// ad sprite, refreshed on "EVENT_VIDEOTICKET_CHANGED" while it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class QZADIconSelector : public tb::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  void _Refresh();
  tb::Handle<tb::Image> _iconAD;
};
