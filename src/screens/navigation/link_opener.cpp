/*
 * A click is resolved to a link id by LinkUnder and logged. An id that contains _linkClickId
 * raises onLinkClick; another one is opened as an address. The report goes out before either step.
 */
#include "screens/navigation/link_opener.h"

#include <algorithm>

#include "analytics/report_event.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"
#include "platform/system/device.h"
#include "screens/navigation/text_link.h"

namespace resonel {
namespace {

// A partner's site is reported by its keyword, whichever of its pages was opened.
std::string ReportedName(const std::string& url) {
  for (const std::string& keyword : Service<platform::Device>().settings.partner_keywords) {
    // Case is ignored and the first matching keyword wins. An empty keyword would be found in
    // every address, so it is skipped.
    if (!keyword.empty() && Lowered(url).find(Lowered(keyword)) != url.npos) return keyword;
  }
  return url;
}

void LogLink(const std::string& id, ui::Label& label) {
  const std::vector<text::Layout::Link> links = label.Lines().Links();
  const auto link = std::ranges::find(links, id, &text::Layout::Link::id);
  // An id that is not in the list gives an index equal to the number of links.
  Log::Info("LinkOpener linkIndex [{}]", link - links.begin());
  Log::Info("LinkOpener linkInfo [one of {} links]", links.size());
  Log::Info("LinkOpener linkId [{}]", id);
}

}  // namespace

void LinkOpener::OnClick(const ui::Pointer& pointer) {
  Log::Info("LinkOpener/OnPointerClick");
  const std::optional<std::string> link = LinkUnder(pointer, object());
  if (!link) return;
  // LinkUnder returns an id only when the object has a label, so the label can be dereferenced
  // here.
  LogLink(*link, *object().Get<ui::Label>());
  if (link->empty()) return;

  if (NamesAction(*link, _linkClickId)) {
    Log::Info("LinkOpener onLinkClick.Invoke()");
    ReportEvent::MarketingEvents::SendUrlOpenEvent(_linkClickId);
    return onLinkClick.Raise();
  }
  ReportEvent::MarketingEvents::SendUrlOpenEvent(ReportedName(*link));
  Service<platform::Device>().OpenAddress(*link);
}

}  // namespace resonel
