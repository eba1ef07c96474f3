#pragma once

#include <string>

#include "engine/async/task.h"

namespace resonel::platform {

// The store's review sheet, which opens inside the app.
class StoreReview {
 public:
  // Error codes. A store may report others of its own.
  static constexpr int kNoError = 0;
  static constexpr int kNoStore = -1;
  static constexpr int kNotPrepared = -2;

  // Good for one launch.
  struct Ticket {
    std::string id;
  };
  struct Answer {
    int error = kNoError;
    Ticket ticket;
  };

  virtual ~StoreReview() = default;

  virtual Task<Answer> Request() = 0;
  // Ends with an error code once the sheet has closed.
  virtual Task<int> Launch(Ticket ticket) = 0;
};

// A desktop has no store app: every launch fails, which sends the caller to the store's web page.
class DesktopStoreReview final : public StoreReview {
 public:
  Task<Answer> Request() override { co_return Answer(); }
  Task<int> Launch(Ticket) override { co_return kNoStore; }
};

}  // namespace resonel::platform
