/*
 * Runs GraphqlCall against an HTTP server on the loopback interface and checks that a call ends in
 * one callback, with a quote or with an error. Answers arrive while frames run, so a test starts
 * its calls and then lets Finish run frames until enough answers are in. The api object is shared
 * by the calls of a test and needs its endpoint before Start.
 */
#include "cloud/graphql/graphql_call.h"

#include <typeindex>

#include "platform/http/threaded_http.h"
#include "support/engine_test.h"
#include "support/loopback_http.h"
#include "support/real_time_wait.h"

namespace resonel {
namespace {

using platform::Json;
using Kind = GraphqlApi::OperationKind;
using testing::ElementsAre;

constexpr char kQuery[] = "query Quote($by: String) { quote(by: $by) }";

struct Quote {
  std::string text;

  static Quote FromJson(const Json& body) { return {body["data"]["quote"].AsString()}; }
};

struct Author : IArgument {
  explicit Author(std::string name) : name(std::move(name)) {}
  Json GetArguments() const override { return Json::Object{{"by", name}}; }

  std::string name;
};

LoopbackHttp::Reply Reply(int status, std::string body) {
  return {.status = status, .body = std::move(body)};
}

class GraphqlCallTest : public EngineTest {
 protected:
  GraphqlCallTest() {
    engine.Provide<platform::Http>(std::make_shared<platform::ThreadedHttp>());
    // Two operations share a name and the mutation comes first, so a lookup that ignored the kind
    // would send the wrong text.
    api->operations = {{"Quote", Kind::Mutation, "mutation Quote { forget }"},
                       {"Quote", Kind::Query, kQuery}};
  }

  void Start(const GraphqlCallParameters& parameters) {
    // typeid on a reference gives the error's dynamic type, which tells the subclasses of ApiError
    // apart.
    call.Call(
        parameters, [this](const Quote& quote) { quotes.push_back(quote.text); },
        [this](const ApiError& error) { errors.emplace_back(typeid(error), error.ToString()); });
  }

  void Finish(size_t calls = 1) {
    // Counts the answers since the lists were last cleared, not since the last Finish.
    ASSERT_TRUE(RunFramesUntil([&] { return quotes.size() + errors.size() >= calls; }));
    // Two more frames give a second, unwanted answer time to show.
    Frames(2);
  }

  std::shared_ptr<GraphqlApi> api = std::make_shared<GraphqlApi>();
  GraphqlCall<Quote> call;
  std::vector<std::string> quotes;
  std::vector<std::pair<std::type_index, std::string>> errors;
};

TEST_F(GraphqlCallTest, SendsArgumentsAsVariablesAndAnswersEachCall) {
  const LoopbackHttp server([](const LoopbackHttp::Request& request) {
    const Json by = Json::Parse(request.body)["variables"]["by"];
    return Reply(200, R"({"data":{"quote":)" + (by.IsNull() ? "anybody" : by).Dump() + "}}");
  });
  api->endpoint = server.url();
  // Pasted into the query, this text would close a string and the argument list and change the
  // query; as a variable it must come back unaltered.
  const std::string sly = R"x(") { secret } #)x";

  Start({api, "Quote", Kind::Query, Author(sly)});
  Start({api, "Quote", Kind::Query});
  Finish(2);

  // The two calls are under way together, so their answers may come in either order.
  EXPECT_THAT(quotes, testing::UnorderedElementsAre(sly, "anybody"));
  for (const LoopbackHttp::Request& request : server.Requests()) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(Json::Parse(request.body)["query"], kQuery);
  }
  EXPECT_EQ(log.Count(std::string(">> Posting query ") + kQuery), 2);
  // The log gets the query's text but not its variables.
  EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(GraphqlCallTest, TurnsEveryOtherAnswerIntoOneError) {
  const std::string unexpected = "Unable to deserialize unexpected response: ";
  // Messages make an ApiError at 200 and 500 alike, joined by a bar; an empty list or one with a
  // null entry gives a GenericError without text. Data at status 201 is an error too. An empty
  // body is an EmptyResponseError at 204 but an unexpected response at 502.
  const struct {
    int status;
    std::string body;
    std::type_index type;
    std::string text;
  } cases[] = {
      {500, R"({"errors":[{"message":"x"},{"message":"y"}]})", typeid(ApiError), "x | y"},
      {200, R"({"data":null,"errors":[{"message":"x"}]})", typeid(ApiError), "x"},
      {400, R"({"errors":[]})", typeid(GenericError), ""},
      {400, R"({"errors":[null,{"message":"y"}]})", typeid(GenericError), ""},
      {201, R"({"data":{"quote":"only 200 counts"}})", typeid(GenericError), ""},
      {200, "null", typeid(UnexpectedResponseError), unexpected + "null"},
      {200, "<html>", typeid(UnexpectedResponseError), unexpected + "<html>"},
      {502, "", typeid(UnexpectedResponseError), unexpected},
      {204, "", typeid(EmptyResponseError), "Response body is empty"},
  };
  for (const auto& answer : cases) {
    SCOPED_TRACE(answer.body);
    const LoopbackHttp server([&](const auto&) { return Reply(answer.status, answer.body); });
    api->endpoint = server.url();
    // Lets Finish count from zero again for this case.
    errors.clear();
    Start({api, "Quote", Kind::Query});
    Finish();
    EXPECT_THAT(errors, ElementsAre(std::pair(answer.type, answer.text)));
  }
  EXPECT_THAT(quotes, testing::IsEmpty());
}

TEST_F(GraphqlCallTest, ReportsAPostThatFails) {
  const LoopbackHttp silent([](const auto&) { return Reply(0, ""); });
  api->endpoint = silent.url();
  // Keeps the wait for the failing post short.
  api->timeout = std::chrono::milliseconds(50);

  Start({api, "Quote", Kind::Subscription});
  // Even an error known without a post is not given inside Call but in a later frame.
  EXPECT_THAT(errors, testing::IsEmpty());
  Finish(1);
  Start({api, "Quote", Kind::Query});
  // The first error is still in the list, so two is the total.
  Finish(2);

  EXPECT_THAT(errors, ElementsAre(testing::Pair(std::type_index(typeid(ApiError)),
                                                "The API has no Subscription named 'Quote'."),
                                  testing::Pair(std::type_index(typeid(ApiError)), testing::Not(""))));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(GraphqlCallTest, DoesNotTakeAThrowingCallbackForAFailure) {
  const LoopbackHttp server([](const auto&) { return Reply(200, R"({"data":{"quote":"om"}})"); });
  api->endpoint = server.url();
  call.Call(
      {api, "Quote", Kind::Query}, [](const Quote&) { throw std::runtime_error("clumsy"); },
      [](const ApiError&) { ADD_FAILURE(); });
  // The exception ends up in the log, once, and the error callback stays uncalled.
  EXPECT_TRUE(RunFramesUntil([&] { return log.Count("clumsy") == 1; }));
}

}  // namespace
}  // namespace resonel
