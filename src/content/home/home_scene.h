#pragma once

namespace resonel {
class Object;
}

namespace resonel::content {

// Four pages above a bar of tabs: deep sleep, the virtues, the chakras and the affirmation.
void BuildHomeScene(Object& root);

}  // namespace resonel::content
