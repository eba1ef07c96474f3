#pragma once

#include <memory>
#include <string>

#include "cloud/graphql/graphql_api.h"
#include "platform/http/http.h"
#include "platform/json/json.h"

namespace resonel::GraphqlRequest {

// Posts a stored operation. `args`, an object or null, travel as variables beside its text and never inside
// it. Fails for an operation that the API lacks, and when no answer comes.
Task<platform::HttpResponse> Post(std::shared_ptr<const GraphqlApi> apiReference, std::string queryName,
                                  GraphqlApi::OperationKind queryType, platform::Json args);

}  // namespace resonel::GraphqlRequest
