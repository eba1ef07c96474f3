/*
 * Turns an HTTP answer into an ApiError: Of looks at the status first, then at what FromJson finds
 * in the body, and picks a subclass where neither gives a usable message.
 */
#include "cloud/graphql/api_error.h"

#include <utility>

#include "platform/http/http.h"
#include "platform/json/json.h"

namespace resonel {
namespace {

using platform::Json;

// Answers with these statuses have no body at all, as opposed to an empty one.
constexpr int kNoContent = 204;
constexpr int kNotModified = 304;

}  // namespace

ApiError ApiError::FromJson(const Json& json) {
  ApiError result;
  const Json* errors = json.AsObject().Find("errors");
  if (!errors || errors->IsNull()) return result;
  for (const Json& error : errors->AsArray()) {
    const Json& message = error["message"];
    result.Errors.push_back({message.IsNull() ? "" : message.AsString()});
  }
  return result;
}

std::unique_ptr<ApiError> ApiError::Of(const platform::HttpResponse& answer) {
  if (answer.status == kNoContent || answer.status == kNotModified)
    return std::make_unique<EmptyResponseError>();
  try {
    const ApiError error = FromJson(Json::Parse(answer.body));
    // IsValidResponse looks at the first message alone, so the messages "" and "x" end in a
    // GenericError.
    if (error.IsValidResponse()) return std::make_unique<ApiError>(error);
    return std::make_unique<GenericError>(GetEmptyError());
  } catch (const platform::JsonError&) {
    // Reached by text that is no JSON and also by JSON of another shape, such as `[]`, which is no
    // object.
    return std::make_unique<UnexpectedResponseError>(answer.body);
  }
}

GenericError ApiError::GetEmptyError() { return {}; }

std::string ApiError::ToString() const {
  std::string text;
  // The separator is empty in the first round and " | " afterwards, so "a" and "b" give "a | b".
  for (const char* separator = ""; const Error& error : Errors) {
    text += std::exchange(separator, " | ") + error.ToString();
  }
  return text;
}

}  // namespace resonel
