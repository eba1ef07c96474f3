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
    Run({parameters, std::move(onRequestSuccess), std::move(onRequestFailure)});
  }

 private:
  struct Request {
    GraphqlCallParameters _parameters;
    OnSuccess _onRequestSuccess;
    OnFailure _onRequestFailure;

    void Answer(const Task<platform::HttpResponse>& post) const {
      if (!post.Completed()) return _onRequestFailure(ApiError(post.ErrorMessage()));
      const platform::HttpResponse answer = post.Result();
      if (const std::optional<TResponse> _response = Decode(answer)) return _onRequestSuccess(*_response);
      _onRequestFailure(*ApiError::Of(answer));
    }
  };

  void Run(const Request& request) {
    const auto& [api, name, type, arguments] = request._parameters;
    GraphqlRequest::Post(api, name, type, arguments).Then(*this, std::bind_front(&Request::Answer, request));
  }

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
