#pragma once

namespace resonel {
class Object;
}

namespace resonel::content {

// Adds the card that charts the minutes meditated each day. Put it in a column: it takes the column's width,
// and whatever height is spare.
Object& AddChartCard(Object& parent);

}  // namespace resonel::content
