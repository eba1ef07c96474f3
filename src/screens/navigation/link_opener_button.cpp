/*
 * A click on a link is tried against three action ids in order, and only a link that matches none
 * is opened as an address. A missing link and an empty one are both ignored.
 */
#include "screens/navigation/link_opener_button.h"

#include "analytics/report_event.h"
#include "engine/scene/engine.h"
#include "platform/system/device.h"
#include "screens/navigation/text_link.h"

namespace resonel {

void LinkOpenerButton::OnClick(const ui::Pointer& pointer) {
  const std::string link = LinkUnder(pointer, object()).value_or("");
  if (link.empty()) return;

  const std::pair<const std::string&, const Event<>&> actions[] = {
      {_linkClickId, onLinkClick}, {_linkClickId2, onLinkClick2}, {_linkClickId3, onLinkClick3}};
  // The first match ends the search: with ids "buy" and "buy_all", the link "buy_all" raises the
  // first event.
  for (const auto& [id, clicked] : actions) {
    if (!NamesAction(link, id)) continue;
    ReportEvent::MarketingEvents::SendUrlOpenEvent(id);
    return clicked.Raise();
  }
  Service<platform::Device>().OpenAddress(link);
}

}  // namespace resonel
