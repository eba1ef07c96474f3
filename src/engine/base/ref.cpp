/*
 * Raises the std::logic_error that answers the following of a missing Ref.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace resonel {

void ThrowMissingReference() { throw std::logic_error("A missing reference was followed."); }

}  // namespace resonel
