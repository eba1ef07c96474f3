/*
 * Keeps analytics entries in an SQLite queue and posts them in numbered batches. Add stores an
 * entry and wakes DeliverAll if it has ended; DeliverAll takes batches from NextBatch and deletes
 * their rows only once the server has taken or finally refused them. What is still queued at exit
 * is sent after the next start with the same address and key.
 */
#include "platform/analytics/analytics_courier.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"
#include "platform/files/disk_file_system.h"
#include "platform/http/http.h"
#include "platform/http/url.h"
#include "platform/json/json.h"

namespace resonel::platform {
namespace {

constexpr size_t kIdBytes = 16;
constexpr char kQueuePrefix[] = "analytics-";
constexpr char kQueueSuffix[] = ".sqlite";

// AUTOINCREMENT never hands out a number twice, even after the table has been emptied. Entries
// added during a post therefore lie above the batch's last number, and deleting up to that number
// spares them.
constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS device (id TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS entries (number INTEGER PRIMARY KEY AUTOINCREMENT, json TEXT NOT NULL);
)";

// One file for each server and project, so that what was gathered for one never goes to another.
std::filesystem::path QueueFile(const std::filesystem::path& folder, const std::string& url,
                                const std::string& key) {
  if (!IsConfidentialHttp(url)) throw std::invalid_argument("analytics.url must begin with https://");
  auto file = folder / (kQueuePrefix + ToHex(Sha256(url + ' ' + key).substr(0, kIdBytes)) + kQueueSuffix);
  Sqlite::SetAsideIfDamaged(file);
  return file;
}

// The server will never take this batch, and it must not hold up the later ones.
bool IsHopeless(int status) { return status == 400 || status == 413 || status == 422; }

}  // namespace

AnalyticsCourier::AnalyticsCourier(const std::filesystem::path& folder, std::string url,
                                   std::string project_key)
    : url_(std::move(url)),
      project_key_(std::move(project_key)),
      queue_(QueueFile(folder, url_, project_key_), kSchema) {
  queue_.Run("PRAGMA synchronous = NORMAL");  // no frame waits for the disk over a report
  // The id is made only when the table is empty, so it stays the same over restarts for as long as
  // the file exists.
  queue_.Run("INSERT INTO device SELECT ? WHERE NOT EXISTS (SELECT * FROM device)",
             {ToHex(RandomBytes(kIdBytes))});
  queue_.Run("SELECT id FROM device", {}, [this](const Sqlite::Row& row) { device_id_ = row.Text(0); });
  delivery_ = DeliverAll();
}

void AnalyticsCourier::EraseQueues(const std::filesystem::path& folder) {
  DiskFileSystem disk;
  for (const std::filesystem::path& file : disk.List(folder)) {
    // A database's journal and its damaged forerunner have names that go on after the suffix.
    const std::string name = file.filename();
    // The prefix ends in a hyphen, so the journal's own analytics.jsonl is not matched.
    if (name.starts_with(kQueuePrefix) && name.find(kQueueSuffix) != name.npos) disk.Remove(file);
  }
}

void AnalyticsCourier::Add(const std::string& entry) {
  LogFailure([&] {
    queue_.Run("INSERT INTO entries (json) VALUES (?)", {entry});
    // Trims by number, without counting rows: storing entry 10001 deletes number 1 and leaves at
    // most 10000.
    queue_.Run("DELETE FROM entries WHERE number <= last_insert_rowid() - ?", {kMostWaiting});
  });
  if (delivery_.Finished()) delivery_ = DeliverAll();
}

Task<> AnalyticsCourier::DeliverAll() {
  // Waiting before each batch lets entries gather. Failures in a row stretch the pause from 2
  // seconds to 4, 8 and so on up to 256, then 300.
  for (std::chrono::seconds pause = kGathering;;) {
    const Task<> waiting = Delay(pause);
    co_await waiting;
    const Batch batch = NextBatch();
    if (batch.last_number == 0) co_return;

    const Task<HttpResponse> post = Service<Http>().Send({.method = "POST",
                                                          .url = url_,
                                                          .headers = {{"Content-Type", "application/json"}},
                                                          .body = batch.body});
    const TaskEnd end = post.Settled();
    // Waits for the post to end either way, since Result is read only if it completed.
    co_await end;

    const HttpResponse response = post.Completed() ? post.Result() : HttpResponse();
    if (!response.Ok()) {
      Log::Warning("AnalyticsCourier: a batch was not taken, status [{}] [{}]", response.status,
                   post.ErrorMessage());
    }
    // A hopeless batch is dropped like a delivered one. After a 503, say, the rows stay and go out
    // again with the same numbers.
    if (response.Ok() || IsHopeless(response.status)) {
      queue_.Run("DELETE FROM entries WHERE number <= ?", {batch.last_number});
      pause = kGathering;
    } else {
      pause = std::min(2 * pause, kLongestPause);
    }
  }
}

AnalyticsCourier::Batch AnalyticsCourier::NextBatch() {
  Batch batch;
  Json::Array entries;
  queue_.Run("SELECT number, json FROM entries ORDER BY number LIMIT ?", {kLargestBatch},
             [&](const Sqlite::Row& row) {
               // Rows come in ascending order, so the last one leaves the highest number.
               // Numbering starts at 1, which frees 0 to mean an empty queue.
               batch.last_number = row.Integer(0);
               entries.emplace_back(Json::Parse(row.Text(1))).Set("number", batch.last_number);
             });
  batch.body =
      Json(Json::Object{{"key", project_key_}, {"device", device_id_}, {"entries", std::move(entries)}})
          .Dump();
  return batch;
}

}  // namespace resonel::platform
