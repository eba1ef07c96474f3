#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace resonel {

// An endpoint and the operations that may be posted to it.
struct GraphqlApi {
  enum class OperationKind { Query, Mutation, Subscription };

  struct Operation {
    std::string name;
    OperationKind kind = OperationKind::Query;
    // In full, with its variables declared: "query Quote($day: Int!) { quote(day: $day) { text } }".
    std::string text;
  };

  std::string endpoint;
  std::vector<Operation> operations;
  std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

}  // namespace resonel
