/*
 * Follows events from the journal to a scripted server that records each post and answers with a
 * chosen status. A test sets the status, reports events, lets the frames run and then takes the
 * sizes of the posted batches. Calling Start again stands for a restart of the app, since the
 * folder and its files outlive the journal. Taking the batches empties the server's record, so
 * anything needed from a post has to be copied before.
 */
#include "platform/analytics/analytics_courier.h"

#include "platform/analytics/analytics_journal.h"
#include "platform/files/disk_file_system.h"
#include "platform/http/http.h"
#include "platform/json/json.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace resonel::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers with `status`, or not at all when that is 0.
struct ScriptedServer : Http {
  // Records the request before deciding on the answer, so failed attempts count as posts too. The
  // task is already settled when it is returned.
  Task<HttpResponse> Send(HttpRequest request) override {
    posts.push_back(Json::Parse(request.body));
    const TaskSource<HttpResponse> response;
    status == 0 ? response.Fail("no route") : response.Complete({status});
    return response.task();
  }

  int status = 200;
  std::vector<Json> posts;
};

class AnalyticsDelivery : public EngineTest {
 protected:
  AnalyticsDelivery() { engine.Provide<Http>(server); }

  void Start(const std::string& url = "https://reports.example/batch", const std::string& key = "key") {
    // Destroys the previous journal before building the next one, so two journals never use the
    // folder at the same time.
    journal.emplace(folder.path());
    journal->SetServerUrl(url);
    journal->Initialize(key);
  }
  void Report(int count, const std::string& name = "Woosh") {
    for (int i = 0; i < count; ++i) journal->LogEvent({name, {{"state", "on"}}});
  }
  // 1200 frames with a step of 1 make twenty minutes if the step is in seconds, which leaves room
  // for several retries.
  void WaitLong() { Frames(1200, /*step=*/1); }
  // The sizes of the batches posted since the last call.
  std::vector<size_t> TakeBatches() {
    std::vector<size_t> sizes;
    for (const Json& post : std::exchange(server->posts, {}))
      sizes.push_back(post["entries"].AsArray().size());
    return sizes;
  }

  TemporaryFolder folder;
  std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
  std::optional<AnalyticsJournal> journal;
};

TEST_F(AnalyticsDelivery, NothingLeavesWithoutASafeAddressAndAKeyNotEvenLater) {
  for (const auto& [url, key] :
       {std::pair("", "key"), {"https://reports.example/batch", ""}, {"http://reports.example", "key"}}) {
    Start(url, key);
    Report(1);
    WaitLong();
  }
  Start();
  WaitLong();
  EXPECT_THAT(TakeBatches(), IsEmpty());
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("https://")));
}

TEST_F(AnalyticsDelivery, KeepsEventsOverOutagesAndRestartsAndPostsThemInBatches) {
  Start();
  Report(1, "First");
  // Together with "First" this is one event more than a batch holds, hence the later batches of
  // kLargestBatch and 1.
  Report(AnalyticsCourier::kLargestBatch);
  for (const int status : {0, 503, 429}) {
    server->status = status;
    WaitLong();
  }
  // Copied before TakeBatches clears the posts, to compare it with the first post after the
  // restart.
  const Json unanswered = server->posts.at(0);
  EXPECT_THAT(TakeBatches().size(), testing::AllOf(testing::Gt(10), testing::Lt(25)))
      << "retried, at growing pauses";

  server->status = 200;
  Start();
  WaitLong();
  EXPECT_EQ(server->posts.at(0), unanswered) << "the server can tell a repeat";
  EXPECT_EQ(unanswered["key"], "key");
  EXPECT_EQ(unanswered["entries"].AsArray().at(0)["name"], "First");
  EXPECT_THAT(TakeBatches(), ElementsAre(AnalyticsCourier::kLargestBatch, 1));

  Report(2);
  WaitLong();
  EXPECT_THAT(TakeBatches(), ElementsAre(2));
}

TEST_F(AnalyticsDelivery, AForgottenUserLeavesNoTraceOnTheDiskAndIsNeverPosted) {
  constexpr char kAddress[] = "ada@example.org";
  DiskFileSystem disk;
  disk.Write(folder.path() / "analytics.jsonl.old", kAddress);
  // Two keys in turn leave the address in whatever the journal stores under each, besides the old
  // file written above.
  for (const char* key : {"earlier", "key"}) {
    Start("https://reports.example/batch", key);
    journal->SetUserProperty("email", kAddress);
  }
  journal->ForgetUser();
  // Setting the address again after ForgetUser must not bring it back to the disk either.
  journal->SetUserProperty("email", kAddress);
  journal->SetUserId(kAddress);
  Report(1);
  WaitLong();
  EXPECT_THAT(TakeBatches(), ElementsAre(1));

  // The journal is closed first, so that the files are read in their final state.
  journal.reset();
  for (const auto& file : disk.List(folder.path())) {
    EXPECT_EQ(disk.Read(file)->find(kAddress), std::string::npos) << file;
  }
}

TEST_F(AnalyticsDelivery, NeitherARefusedBatchNorALongOutageClogsTheQueue) {
  Start();
  server->status = 400;
  Report(3);
  WaitLong();
  // A single batch in the whole wait: after status 400 the events are dropped, not retried as
  // after 503 or 429.
  EXPECT_THAT(TakeBatches(), ElementsAre(3));

  server->status = 200;
  Report(5, "Oldest");
  // Fills the queue on its own, so the five older events have to give way and the first one posted
  // is a "Woosh".
  Report(AnalyticsCourier::kMostWaiting);
  WaitLong();
  EXPECT_EQ(server->posts.at(0)["entries"].AsArray().at(0)["name"], "Woosh");
  EXPECT_EQ(TakeBatches().size(), AnalyticsCourier::kMostWaiting / AnalyticsCourier::kLargestBatch);
}

}  // namespace
}  // namespace resonel::platform
