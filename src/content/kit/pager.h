#pragma once

#include <string>

#include "engine/scene/object.h"
#include "screens/layout/horizontal_scroll_snap.h"

namespace resonel::content::kit {

// Pages that turn sideways, starting on the first. Its scroll area is a ScrollRectEx, as a list on one of its
// pages must be too.
HorizontalScrollSnap& Pager(Object& parent, std::string name);
// One more page: an empty panel as large as the pager.
Object& AddPage(HorizontalScrollSnap& pager, std::string name);
// A dot for each page added so far, between the buttons "PreviousPage" and "NextPage". It is as wide as the
// content and one touch target high.
Object& PageIndicator(Object& parent, HorizontalScrollSnap& pager);

}  // namespace resonel::content::kit
