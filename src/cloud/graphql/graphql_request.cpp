/*
 * Finds a stored operation by name and kind, wraps its text and variables in a JSON body and sends
 * that through the HTTP service.
 */
#include "cloud/graphql/graphql_request.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"

namespace resonel::GraphqlRequest {
namespace {

using platform::Json;

const std::string& TextOf(const GraphqlApi& api, const std::string& name, GraphqlApi::OperationKind kind) {
  // Name and kind must both match, so a query asked for as a mutation ends in the throw below. The
  // returned reference points into `api`.
  for (const GraphqlApi::Operation& operation : api.operations) {
    if (operation.name == name && operation.kind == kind) return operation.text;
  }
  throw std::invalid_argument(fmt::format("The API has no {} named '{}'.", EnumName(kind), name));
}

platform::HttpRequest RequestFor(const GraphqlApi& api, const std::string& text, const Json& args) {
  Json body = Json::Object{{"query", text}};
  // Null leaves the key out altogether, while {"day": 3} gives {"query": "...", "variables":
  // {"day": 3}}.
  if (!args.IsNull()) body.Set("variables", args.AsObject());
  return {.method = "POST",
          .url = api.endpoint,
          .headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}},
          .body = body.Dump(),
          .timeout = api.timeout};
}

}  // namespace

// The parameters are taken by value because the coroutine's frame then owns them: `text` points
// into the API, which `apiReference` keeps alive even if the caller lets go of it.
Task<platform::HttpResponse> Post(std::shared_ptr<const GraphqlApi> apiReference, std::string queryName,
                                  GraphqlApi::OperationKind queryType, Json args) {
  if (!apiReference) throw std::invalid_argument("A GraphQL call needs an API.");
  const std::string& text = TextOf(*apiReference, queryName, queryType);
  Log::Info(">> Posting query {}", text);
  const auto answer = Service<platform::Http>().Send(RequestFor(*apiReference, text, args));
  co_return co_await answer;
}

}  // namespace resonel::GraphqlRequest
