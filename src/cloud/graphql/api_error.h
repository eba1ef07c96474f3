#pragma once

#include <memory>
#include <string>
#include <vector>

namespace resonel {

namespace platform {
class Json;
struct HttpResponse;
}  // namespace platform

class IGraphqlResponse {
 public:
  virtual ~IGraphqlResponse() = default;
  virtual bool IsValidResponse() const = 0;
};

class GenericError;

// The error body of a GraphQL response.
class ApiError : public IGraphqlResponse {
 public:
  struct Error {
    std::string Message;

    const std::string& ToString() const { return Message; }
  };

  std::vector<Error> Errors;

  ApiError() = default;
  explicit ApiError(std::string message) : Errors{{std::move(message)}} {}

  // Throws platform::JsonError for a value of another shape.
  static ApiError FromJson(const platform::Json& json);
  // What an answer that is no success has to say: its own errors, or one of the classes below.
  static std::unique_ptr<ApiError> Of(const platform::HttpResponse& answer);
  static GenericError GetEmptyError();

  // The first error's, or empty.
  std::string Message() const { return Errors.empty() ? "" : Errors.front().Message; }
  bool IsValidResponse() const override { return !Message().empty(); }
  // All messages, with " | " between them.
  std::string ToString() const;
};

// The body is an error that says nothing.
class GenericError final : public ApiError {
 public:
  GenericError() : ApiError("") {}
};

class EmptyResponseError final : public ApiError {
 public:
  EmptyResponseError() : ApiError("Response body is empty") {}
};

class UnexpectedResponseError final : public ApiError {
 public:
  explicit UnexpectedResponseError(const std::string& response)
      : ApiError("Unable to deserialize unexpected response: " + response) {}
};

}  // namespace resonel
