/*
 * Bundles what one GraphQL post needs, with the variables already turned into JSON, so that a call
 * can keep its own copy until the answer comes.
 */
#pragma once

#include <memory>
#include <string>

#include "cloud/graphql/graphql_api.h"
#include "platform/json/json.h"

namespace resonel {

class IArgument {
 public:
  virtual ~IArgument() = default;
  // An object with the operation's variables.
  virtual platform::Json GetArguments() const = 0;
};

// Which stored operation to post, and with what.
struct GraphqlCallParameters {
  // GraphqlCall::Run unpacks these members by position, so their order and number must match its
  // structured binding. Being const, they cannot be reassigned once built.
  const std::shared_ptr<const GraphqlApi> ApiReference;
  const std::string QueryName;
  const GraphqlApi::OperationKind QueryType;
  const platform::Json Arguments;  // null for none

  GraphqlCallParameters(std::shared_ptr<const GraphqlApi> apiReference, std::string queryName,
                        GraphqlApi::OperationKind queryType)
      : ApiReference(std::move(apiReference)), QueryName(std::move(queryName)), QueryType(queryType) {}
  // GetArguments runs here and its result is kept, so `arguments` need not outlive the
  // constructor.
  GraphqlCallParameters(std::shared_ptr<const GraphqlApi> apiReference, std::string queryName,
                        GraphqlApi::OperationKind queryType, const IArgument& arguments)
      : ApiReference(std::move(apiReference)),
        QueryName(std::move(queryName)),
        QueryType(queryType),
        Arguments(arguments.GetArguments()) {}
};

}  // namespace resonel
