#include "screens/navigation/link_opener.h"

#include <algorithm>
#include <cctype>

#include "analytics/report_event.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/system/device.h"
#include "screens/navigation/text_link.h"

namespace resonel {
namespace {

// A partner's site is reported by its keyword, whichever of its pages was opened.
std::string ReportedName(const std::string& url) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  for (const std::string& keyword : Service<platform::Device>().settings.partner_keywords) {
    if (!std::ranges::search(url, keyword, {}, lower, lower).empty()) return keyword;
  }
  return url;
}

}  // namespace

void LinkOpener::OnClick(const ui::Pointer& pointer) {
  Log::Info("LinkOpener/OnPointerClick");
  const std::optional<std::string> link = LinkUnder(pointer, object());
  if (!link) return;
  Log::Info("LinkOpener linkId [{}]", *link);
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
