#pragma once

#include "backend/bounds.h"
#include "backend/store.h"
#include "platform/json/json.h"

// Between JSON values and the leaves that a store keeps. What is out of bounds throws a BackendError.

namespace resonel::backend {

// A path has one spelling only: keys that are not empty, do not begin with a dot and hold no control
// characters, with single slashes between them.
void CheckPath(std::string_view path);

// `changes` is an object from paths to their new values. A user's writes are held to `limits`; the service's
// own only to kLargestNode.
TreeChange ChangeOf(const platform::Json& changes,
                    const Limits& limits = {kLargestNode, kLargestNode, kLargestNode});

// Null when there is nothing at `path`.
platform::Json ReadValue(Store& store, const std::string& path);

}  // namespace resonel::backend
