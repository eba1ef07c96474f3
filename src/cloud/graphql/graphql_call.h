#pragma once

#include <functional>
#include <optional>

#include "cloud/graphql/api_error.h"
#include "cloud/graphql/graphql_call_parameters.h"
#include "cloud/graphql/graphql_request.h"

namespace resonel {

template <typename TParameters, typename TResponse>
class IApiService {
 public:
  using OnSuccess = std::function<void(const TResponse&)>;
  using OnFailure = std::function<void(const ApiError&)>;

  virtual ~IApiService() = default;
  virtual void Call(const TParameters& parameters, OnSuccess onRequestSuccess,
                    OnFailure onRequestFailure) = 0;
};

// Posts an operation and decodes the whole body with `static TResponse FromJson(const platform::Json&)`,
// which throws where the body does not fit.
template <typename TResponse>
class GraphqlCall final : public IApiService<GraphqlCallParameters, TResponse>, public Trackable {
 public:
  using typename IApiService<GraphqlCallParameters, TResponse>::OnSuccess;
  using typename IApiService<GraphqlCallParameters, TResponse>::OnFailure;

  // Returns at once. Exactly one of the callbacks runs in a later frame, unless this object is gone by then.
  // Calls may overlap; each keeps its own callbacks.
  void Call(const GraphqlCallParameters& parameters, OnSuccess onRequestSuccess,
            OnFailure onRequestFailure) override {
    GraphqlRequest::Post(parameters.ApiReference, parameters.QueryName, parameters.QueryType,
                         parameters.Arguments)
        .Then(*this, [=](const Task<platform::HttpResponse>& post) {
          if (!post.Completed()) return onRequestFailure(ApiError(post.ErrorMessage()));
          const platform::HttpResponse answer = post.Result();
          const std::optional<TResponse> response = Decode(answer);
          response ? onRequestSuccess(*response) : onRequestFailure(*ApiError::Of(answer));
        });
  }

 private:
  static std::optional<TResponse> Decode(const platform::HttpResponse& answer) {
    constexpr int kOk = 200;
    if (answer.status != kOk) return std::nullopt;
    try {
      const platform::Json body = platform::Json::Parse(answer.body);
      if (body.IsNull()) return std::nullopt;
      return TResponse::FromJson(body);
    } catch (const std::exception&) {
      return std::nullopt;  // the failure callback hears what the body holds instead
    }
  }
};

}  // namespace resonel
