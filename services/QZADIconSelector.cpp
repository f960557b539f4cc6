/*
 * Picks the icon's sprite from the ticket count in the hub's archive, once on enabling and again
 * at each change event.
 */
#include "services/QZADIconSelector.h"

#include "foundation/GameEvent.h"
#include "foundation/Messenger.h"
#include "managers/Managers.h"

REGISTER_COMPONENT(QZADIconSelector);

void QZADIconSelector::Awake() { _iconAD = GetComponent<tb::Image>(); }

void QZADIconSelector::OnEnable() {
  Messenger<>::Subscribe(whileEnabled(), GameEvent::EVENT_VIDEOTICKET_CHANGED, this, &QZADIconSelector::_Refresh);
  // Changes made while the icon was disabled were not heard, so it catches up here.
  _Refresh();
}

void QZADIconSelector::_Refresh() {
  tb::Image* image = _iconAD.Get();
  Managers* hub = Managers::Instance();
  // Until the hub is ready the icon keeps its present sprite.
  if (!image || !hub || !hub->Archive() || !hub->Sprites()) return;
  const bool ticket = hub->Archive()->Items().VideoTicket() >= 1;
  image->set_sprite(ticket ? hub->Sprites()->IconVideoTicket : hub->Sprites()->IconAD);
}
