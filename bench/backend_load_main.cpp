// resonel-backend-load: puts a private PostgreSQL and two instances of the backend under a short load on the
// loopback interface, and holds what it measures against the targets in docs/hosting.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <deque>
#include <fstream>
#include <thread>

#include "platform/backend/database.h"
#include "platform/system/process.h"
#include "support/private_postgres.h"
#include "support/server_process.h"
#include "support/wire_device.h"

namespace resonel {
namespace {

using platform::Json;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kWriters = 16;  // as many as an instance has connections to the database
constexpr int kLongHistory = 20'000;
constexpr double kMostMegabytes = 200;
constexpr double kLeastShareOfPgbench = 0.5;
constexpr double kMostDelayMs = 50;

// The statement that the backend makes of SessionWrite. {user} is a node of each client's own, and {record} a
// new history record in it.
constexpr const char* kPgbenchScript = R"(
\set n random(1, 1000000000000)
\set slot :n % 32
CALL write_as_user(ARRAY[{record}, {user} || '/hi/TS', {user} || '/TS'],
  ARRAY['users', {user}, {user} || '/hi', {user} || '/hi/HR'],
  ARRAY[{record} || '/TS', {record} || '/L', {record} || '/T', {user} || '/hi/TS', {user} || '/TS'],
  ARRAY['1777885200000', '600', '0', '', ''], concat_ws(chr(10), {record}, {user} || '/hi/TS', {user} || '/TS'),
  0, 'pgbench' || :client_id, :slot, :n);
)";
constexpr const char* kPgbenchAccounts = R"(
  INSERT INTO accounts SELECT 'pgbench' || c, 'pgbench', c, '', '', 0, 0 FROM generate_series(0, 99) AS c;
  INSERT INTO tokens SELECT id, id FROM accounts WHERE issuer = 'pgbench';
)";

Json HistoryRecord() { return Json::Object{{"TS", 1777885200000}, {"L", 600}, {"T", 0}}; }

int64_t NowUs() { return Clock::now().time_since_epoch() / std::chrono::microseconds(1); }

// What the end of a session writes. `root_stamp` lets a listener tell when it was sent.
void SessionWrite(WireDevice& device, Json root_stamp = platform::ServerTimestamp()) {
  const Json answer =
      device.Write(Json::Object{{fmt::format("{}/hi/HR/{}", device.node, NowUs()), HistoryRecord()},
                                {device.node + "/hi/TS", platform::ServerTimestamp()},
                                {device.node + "/TS", std::move(root_stamp)}});
  if (answer.Find("error")) throw std::runtime_error(answer.Dump());
}

std::deque<WireDevice> SignedInDevices(const ServerProcess& server, int count) {
  std::deque<WireDevice> devices;
  while (std::ssize(devices) < count) devices.emplace_back(server.url()).SignInAnonymously();
  return devices;
}

double NumberAfter(std::string_view marker, const std::string& text) {
  const size_t start = text.find(marker);
  if (start == text.npos) throw std::runtime_error(fmt::format("No \"{}\" in: {}", marker, text));
  return std::stod(text.substr(start + marker.size()));
}

// With that many devices connected, each with the app's six listeners.
double PeakMegabytes(const ServerProcess& server, int count) {
  std::deque<WireDevice> devices = SignedInDevices(server, count);
  for (WireDevice& device : devices) {
    for (int number = 0; const char* path : {"/TS", "/hi/TS", "/ps/TS", "/me/TS", "/ps/RS", "/ps/RT"}) {
      device.Listen(device.node + path, ++number);
    }
    SessionWrite(device);
  }
  std::ifstream status(fmt::format("/proc/{}/status", server.id()));
  return NumberAfter("VmHWM:", std::string(std::istreambuf_iterator<char>(status), {})) / 1024;
}

double WritesPerSecond(std::deque<WireDevice>& devices, Seconds span) {
  std::atomic<int> writes = 0;
  const auto start = Clock::now();
  {
    std::vector<std::jthread> threads;
    for (WireDevice& device : devices) {
      threads.emplace_back([&] {
        for (; Clock::now() < start + span; ++writes) SessionWrite(device);
      });
    }
  }
  return writes / Seconds(Clock::now() - start).count();
}

double PgbenchPerSecond(const PrivatePostgres& postgres, Seconds span) {
  const TemporaryFolder folder;
  std::ofstream(folder.path() / "script")
      << fmt::format(kPgbenchScript, fmt::arg("user", "'users/pgbench' || :client_id"),
                     fmt::arg("record", "'users/pgbench' || :client_id || '/hi/HR/' || :n"));
  const platform::ProcessResult result = platform::RunProcess(
      {PrivatePostgres::Program("pgbench"), "--no-vacuum", "--protocol=prepared", "--jobs=4",
       fmt::format("--client={}", kWriters), fmt::format("--time={:.0f}", span.count()), "--file",
       folder.path() / "script",
       postgres.address() + "&options=-c%20enable_seqscan%3Doff%20-c%20enable_bitmapscan%3Doff"
                            "%20-c%20plan_cache_mode%3Dforce_generic_plan"});
  return NumberAfter("tps = ", result.output + result.errors);
}

// From just before a write on one instance to its event on the other, while all write at `rate` together. A
// listener may skip values, so each write is measured to the first event that includes it.
std::vector<double> DelaysMs(std::deque<WireDevice>& writers, const ServerProcess& other, double rate,
                             Seconds span) {
  std::mutex mutex;
  std::vector<double> delays;
  const auto measure = [&](WireDevice& writer, Seconds offset) {
    WireDevice listener(other.url());
    listener.token = writer.token;
    listener.Listen(writer.node + "/TS");
    std::vector<std::pair<int64_t, int64_t>> heard;  // the value, and when it came
    std::jthread hearing([&] {
      for (int64_t value; (value = listener.NextEvent()["value"].AsInt()) != 0;)
        heard.emplace_back(value, NowUs());
    });

    std::vector<int64_t> sent;
    const auto start = Clock::now();
    for (Seconds due = offset; due < span; due += Seconds(writers.size() / rate)) {
      std::this_thread::sleep_until(start + due);
      SessionWrite(writer, sent.emplace_back(NowUs()));
    }
    SessionWrite(writer, 0);
    hearing.join();
    heard.emplace_back(INT64_MAX, NowUs());

    const std::lock_guard lock(mutex);
    for (const int64_t time : sent) {
      delays.push_back(
          (std::ranges::lower_bound(heard, std::pair<int64_t, int64_t>(time, 0))->second - time) / 1e3);
    }
  };
  {
    std::vector<std::jthread> threads;
    for (WireDevice& writer : writers)
      threads.emplace_back(measure, std::ref(writer), Seconds(threads.size() / rate));
  }
  std::ranges::sort(delays);
  return delays;
}

// The median time of a write for a user with a long history, over that for a new one.
double CostOfALongHistory(const ServerProcess& server) {
  constexpr int kWrites = 200;
  std::deque<WireDevice> devices = SignedInDevices(server, 2);
  devices[0].Write(Json::Object{{devices[0].node + "/hi/HR", Json::Array(kLongHistory, HistoryRecord())}});
  std::vector<int64_t> times[2];
  for (int i = 0; i < 2 * kWrites; ++i) {
    const int64_t start = NowUs();
    SessionWrite(devices[i % 2]);
    times[i % 2].push_back(NowUs() - start);
  }
  for (auto& series : times) std::ranges::sort(series);
  return static_cast<double>(times[0][kWrites / 2]) / times[1][kWrites / 2];
}

bool Report(bool met, const std::string& line) {
  fmt::print("{} {}\n", met ? "ok    " : "MISSED", line);
  return met;
}

bool Measure(int device_count, Seconds span) {
  const PrivatePostgres postgres(PrivatePostgres::Disk::Flushed);
  const ServerProcess first(postgres.address()), second(postgres.address());
  platform::RunProcess({PrivatePostgres::Program("psql"), "--command", kPgbenchAccounts, postgres.address()});

  const double megabytes = PeakMegabytes(first, device_count);
  bool met =
      Report(megabytes <= kMostMegabytes, fmt::format("{} devices take {:.0f} MB", device_count, megabytes));

  std::deque<WireDevice> writers = SignedInDevices(first, kWriters);
  const double rate = WritesPerSecond(writers, span), reference = PgbenchPerSecond(postgres, span);
  met &= Report(rate >= kLeastShareOfPgbench * reference,
                fmt::format("{:.0f} writes a second, {:.0f} % of pgbench's {:.0f}", rate,
                            100 * rate / reference, reference));

  const std::vector<double> delays = DelaysMs(writers, second, rate / 2, span);
  const double slow = delays.at(delays.size() * 99 / 100);
  met &= Report(slow <= kMostDelayMs,
                fmt::format("at half that rate a change reaches the other instance in {:.1f} ms "
                            "(median), {:.1f} ms (99th percentile)",
                            delays[delays.size() / 2], slow));

  const double cost = CostOfALongHistory(first);
  return Report(cost < 2,
                fmt::format("a write takes {:.2f} times as long after {} sessions", cost, kLongHistory)) &&
         met;
}

}  // namespace
}  // namespace resonel

int main(int argc, char** argv) {
  int devices = 1000, seconds = 5;
  CLI::App parser("Measures the hosted backend.", "resonel-backend-load");
  parser.add_option("--devices", devices, "How many connect")
      ->check(CLI::Range(1, 3000))
      ->capture_default_str();
  parser.add_option("--seconds", seconds, "The length of each run")
      ->check(CLI::Range(1, 60))
      ->capture_default_str();
  CLI11_PARSE(parser, argc, argv);

  resonel::platform::AllowManyDescriptors();
  try {
    return resonel::Measure(devices, std::chrono::seconds(seconds)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "resonel-backend-load: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
