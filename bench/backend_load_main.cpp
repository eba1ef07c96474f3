// resonel-backend-load: puts a private PostgreSQL and two instances of the backend under a short load on the
// loopback interface, and holds what it measures against the targets in docs/hosting.md.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <thread>

#include "backend/bounds.h"
#include "platform/backend/auth.h"
#include "platform/backend/database.h"
#include "platform/backend/protocol.h"
#include "platform/system/process.h"
#include "server/server.h"
#include "support/private_postgres.h"
#include "support/raw_client.h"
#include "support/server_process.h"
#include "support/sleeper.h"
#include "support/test_issuer.h"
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
constexpr double kMostBystanderMs = 20;      // for a read or a write, 99 times in 100
constexpr double kLongestBystanderMs = 500;  // for any
constexpr double kMostHealthMs = 1000;       // for GET /health beside a flood of connections
constexpr double kMostPeakMegabytes = 300;   // of the service, beside connections that come and go
constexpr double kMostKeptMegabytes = 150;   // a few seconds after they have gone
constexpr auto kRecovery =
    std::chrono::seconds(1);  // after a flood, before the bystander is held to its bounds
// As large as a user may write, and at most 3.9 MB.
constexpr size_t kBigValue = std::min<size_t>(3'900'000, backend::Limits().largest_value - 2);

// The statement that the backend makes of SessionWrite. {user} is a node of each client's own, and {record} a
// new history record in it.
constexpr const char* kPgbenchScript = R"(
\set n random(1, 1000000000000)
\set slot :n % 32
CALL write_as_user(ARRAY[{record}, {user} || '/hi/TS', {user} || '/TS'],
  ARRAY['users', {user}, {user} || '/hi', {user} || '/hi/HR'],
  ARRAY[{record} || '/TS', {record} || '/L', {record} || '/T', {user} || '/hi/TS', {user} || '/TS'],
  ARRAY['1777885200000', '600', '0', '', ''], concat_ws(chr(10), {record}, {user} || '/hi/TS', {user} || '/TS'),
  0, 'pgbench' || :client_id, :slot, :n, 4194304);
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

// ---- Neighbours: one account that does its worst, beside a bystander who only reads and writes a little.

// The milliseconds of each of the bystander's reads and writes, sorted.
struct Latencies {
  std::vector<double> reads, writes;
};

double Percentile(const std::vector<double>& sorted, int percent) {
  return sorted.empty() ? 0 : sorted.at(sorted.size() * percent / 100);
}

// Signed in, with a session written.
struct Bystander : WireDevice {
  explicit Bystander(const ServerProcess& server) : WireDevice(server.url()) {
    SignInAnonymously();
    SessionWrite(*this);
  }
};

// A read of a small node and the write of a session, in turn, for the span.
Latencies Bystand(WireDevice& device, Seconds span) {
  Latencies latencies;
  const auto milliseconds_of = [](const auto& step) {
    const int64_t start = NowUs();
    step();
    return (NowUs() - start) / 1e3;
  };
  for (const auto end = Clock::now() + span; Clock::now() < end;) {
    latencies.reads.push_back(milliseconds_of([&] {
      if (device.Read(device.node + "/hi/TS").Find("error")) {
        throw std::runtime_error("The bystander's read failed.");
      }
    }));
    latencies.writes.push_back(milliseconds_of([&] { SessionWrite(device); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::ranges::sort(latencies.reads);
  std::ranges::sort(latencies.writes);
  return latencies;
}

bool ReportBystander(const std::string& store, const std::string& neighbour, const Latencies& latencies) {
  const double read = Percentile(latencies.reads, 99), write = Percentile(latencies.writes, 99);
  return Report(
      read <= kMostBystanderMs && write <= kMostBystanderMs &&
          std::max(latencies.reads.back(), latencies.writes.back()) <= kLongestBystanderMs,
      fmt::format("{}, {}: a bystander reads in {:.1f} ms and writes in {:.1f} ms (99th percentile; "
                  "medians {:.1f} and {:.1f}, worst {:.0f} and {:.0f})",
                  store, neighbour, read, write, Percentile(latencies.reads, 50),
                  Percentile(latencies.writes, 50), latencies.reads.back(), latencies.writes.back()));
}

// Writes values of kBigValue into the device's own node, up to that many bytes or as far as the service lets
// it, and says how many.
int WriteBigValues(WireDevice& device, double megabytes) {
  int written = 0;
  while (
      written * kBigValue < megabytes * 1e6 &&
      !device
           .Write(Json::Object{{fmt::format("{}/big{}", device.node, written), std::string(kBigValue, 'x')}})
           .Find("error")) {
    ++written;
  }
  return written;
}

double HistoryWriteMs(WireDevice& device, int records) {
  Json::Object changes;
  for (int i = 0; i < records; ++i)
    changes.Set(fmt::format("{}/hi/HR/r{}-{}", device.node, NowUs(), i), HistoryRecord());
  const int64_t start = NowUs();
  if (device.Write(std::move(changes)).Find("error")) throw std::runtime_error("The history write failed.");
  return (NowUs() - start) / 1e3;
}

void PrintHistoryWrites(const std::string& setting, WireDevice& device) {
  const double one = HistoryWriteMs(device, 1), some = HistoryWriteMs(device, 300),
               many = HistoryWriteMs(device, 5000);
  fmt::print("       {}: a history write of 1 record takes {:.1f} ms, of 300 {:.1f} ms, of 5,000 {:.1f} ms\n",
             setting, one, some, many);
}

double MegabytesOf(const ServerProcess& server, const char* measure) {
  std::ifstream status(fmt::format("/proc/{}/status", server.id()));
  return NumberAfter(measure, std::string(std::istreambuf_iterator<char>(status), {})) / 1024;
}

// An issuer that lets connections in and never says a word.
class SilentIssuer {
 public:
  SilentIssuer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket_, 128) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("The silent issuer cannot listen.");
    }
    url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  }
  SilentIssuer(const SilentIssuer&) = delete;
  ~SilentIssuer() { close(socket_); }

  const std::string& url() const { return url_; }

 private:
  int socket_;
  std::string url_;
};

// How many cores the service of the neighbours' cases runs on, as on a small host; 0 for all.
int service_cores = 3;

cpu_set_t CoresFrom(int first, int end) {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  for (int core = first; core < end; ++core) CPU_SET(core, &cores);
  return cores;
}

// Keeps the load program off the service's cores, so that it measures the service and not its own load.
void LeaveTheServiceItsCores() {
  const int all = static_cast<int>(std::thread::hardware_concurrency());
  if (service_cores == 0 || all <= service_cores) return;
  const cpu_set_t others = CoresFrom(service_cores, all);
  sched_setaffinity(0, sizeof others, &others);
}

// `resonel-backend serve`, with all its threads on the first few cores.
struct Service : ServerProcess {
  explicit Service(const std::string& store, const std::string& issuer = "https://issuer.invalid")
      : ServerProcess(store, issuer) {
    if (service_cores == 0) return;
    const cpu_set_t cores = CoresFrom(0, service_cores);
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", id()))) {
      sched_setaffinity(std::stoi(task.path().filename()), sizeof cores, &cores);
    }
  }
};

// Runs `work` on threads of its own until it is destroyed. `work` returns once `done` is set, or throws when
// the service has ended its connection, as it may.
class Crowd {
 public:
  void Add(std::function<void(const std::atomic<bool>& done)> work) {
    threads_.emplace_back([this, work = std::move(work)] {
      try {
        work(done_);
      } catch (const std::exception&) {
      }
    });
  }
  ~Crowd() {
    done_ = true;
    threads_.clear();
  }

 private:
  std::atomic<bool> done_ = false;
  std::vector<std::jthread> threads_;
};

void SleepUnless(const std::atomic<bool>& done, Seconds span) {
  for (const auto end = Clock::now() + span; !done && Clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Ten accounts that fill their nodes with the largest values, empty them and start over.
class BigWriters {
 public:
  explicit BigWriters(const ServerProcess& server) : neighbours_(SignedInDevices(server, 10)) {
    for (WireDevice& neighbour : neighbours_) {
      crowd_.Add([&](const std::atomic<bool>& done) {
        while (!done) {
          values_ += WriteBigValues(neighbour, 11.7);
          neighbour.Write(Json::Object{{neighbour.node, nullptr}});
        }
      });
    }
  }

  std::string What() const {
    return fmt::format("while ten accounts write values of {:.2f} MB ({} so far)", kBigValue / 1e6,
                       values_.load());
  }

 private:
  std::deque<WireDevice> neighbours_;
  std::atomic<int> values_ = 0;
  Crowd crowd_;  // last, so that it stops first
};

// 80 connections of one account, each of which asks three times for its full node, never reads, hangs up
// after two seconds and starts over.
class ReconnectingReaders {
 public:
  static constexpr int kConnections = 80;

  explicit ReconnectingReaders(const ServerProcess& server) : owner_(server.url()) {
    owner_.SignInAnonymously();
    megabytes_ = WriteBigValues(owner_, 15.6) * kBigValue / 1e6;
    crowd_.Add([&](const std::atomic<bool>& done) {
      const Json read =
          Json::Object{{"id", 1}, {"op", "read"}, {"token", owner_.token}, {"path", owner_.node}};
      while (!done) {
        std::deque<Sleeper> sleepers;
        for (int i = 0; i < kConnections; ++i) {
          Sleeper& sleeper = sleepers.emplace_back(server.authority(), read);
          sleeper.Ask(read);
          sleeper.Ask(read);
        }
        ++rounds_;
        SleepUnless(done, Seconds(2));
      }
    });
  }

  std::string What() const {
    return fmt::format(
        "{} connections that ask three times for a node of {:.1f} MB, never read and come "
        "again every 2 s ({} rounds)",
        kConnections, megabytes_, rounds_.load());
  }

 private:
  WireDevice owner_;
  double megabytes_ = 0;
  std::atomic<int> rounds_ = 0;
  Crowd crowd_;
};

// Connections of one account that read its full node in a loop.
class LoopReaders {
 public:
  LoopReaders(const ServerProcess& server, int connections)
      : owner_(server.url()), connections_(connections) {
    owner_.SignInAnonymously();
    megabytes_ = WriteBigValues(owner_, 11.7) * kBigValue / 1e6;
    for (int i = 0; i < connections; ++i) {
      crowd_.Add([&](const std::atomic<bool>& done) {
        WireDevice reader(server.url());
        reader.token = owner_.token;
        while (!done) reader.Read(owner_.node);
      });
    }
  }

  std::string What() const {
    return fmt::format("{} connections of one account that read its {:.1f} MB in a loop", connections_,
                       megabytes_);
  }

 private:
  WireDevice owner_;
  int connections_;
  double megabytes_ = 0;
  Crowd crowd_;
};

// Ten accounts whose full nodes each have 3 connections of 32 listeners, and a device of each that writes a
// little, ten times a second.
class ListenerFlood {
 public:
  static constexpr int kAccounts = 10, kConnections = 3;

  explicit ListenerFlood(const ServerProcess& server) : writers_(SignedInDevices(server, kAccounts)) {
    std::vector<std::jthread> setting_up;
    std::mutex mutex;
    for (WireDevice& writer : writers_) {
      setting_up.emplace_back([&] {
        const int values = WriteBigValues(writer, 4.2);
        try {
          for (int i = 0; i < kConnections; ++i) {
            std::unique_lock lock(mutex);
            WireDevice& listener = listeners_.emplace_back(server.url());
            lock.unlock();
            listener.token = writer.token;
            listener.keep_events = false;
            for (int number = 1; number <= static_cast<int>(backend::kMostListeners); ++number) {
              listener.Listen(writer.node, number);
            }
          }
        } catch (const std::exception&) {  // the service has ended a connection
        }
        const std::lock_guard lock(mutex);
        megabytes_ = std::max(megabytes_, values * kBigValue / 1e6);
      });
    }
    setting_up.clear();
    for (WireDevice& writer : writers_) {
      crowd_.Add([&](const std::atomic<bool>& done) {
        while (!done) {
          if (!writer.Write(Json::Object{{writer.node + "/TS", platform::ServerTimestamp()}}).Find("error")) {
            ++writes_;
          }
          SleepUnless(done, Seconds(0.1));
        }
      });
    }
  }

  std::string What() const {
    int64_t events = 0;
    for (const WireDevice& listener : listeners_) events += listener.events_heard;
    return fmt::format("{} accounts with {} connections of {} listeners on {:.1f} MB ({} writes, {} events)",
                       kAccounts, kConnections, backend::kMostListeners, megabytes_, writes_.load(), events);
  }

 private:
  std::deque<WireDevice> writers_, listeners_;
  double megabytes_ = 0;
  std::atomic<int> writes_ = 0;
  Crowd crowd_;
};

// The bystander beside the flood, and again from a moment after it has stopped.
template <typename Flood>
bool BesideFlood(const std::string& store, Bystander& bystander, std::optional<Flood>& flood, Seconds span) {
  const Latencies beside = Bystand(bystander, span);
  const std::string what = flood->What();
  flood.reset();
  std::this_thread::sleep_for(kRecovery);
  const bool met = ReportBystander(store, what, beside);
  return ReportBystander(store, "a second after those", Bystand(bystander, span)) && met;
}

bool ReportMemory(const std::string& store, const ServerProcess& server, Seconds after) {
  const double peak = MegabytesOf(server, "VmHWM:");
  std::this_thread::sleep_for(after);
  const double kept = MegabytesOf(server, "VmRSS:");
  return Report(peak <= kMostPeakMegabytes && kept <= kMostKeptMegabytes,
                fmt::format("{}, the service took {:.0f} MB at most and holds {:.0f} MB {:.0f} s later",
                            store, peak, kept, after.count()));
}

bool BesideReconnectingReaders(const std::string& store, const ServerProcess& server, Seconds span) {
  Bystander bystander(server);
  std::optional<ReconnectingReaders> flood(std::in_place, server);
  bool met = BesideFlood(store, bystander, flood, std::max(span, Seconds(15)));
  return ReportMemory(store, server, Seconds(5)) && met;
}

bool BesideListeners(const std::string& store, const ServerProcess& server, Seconds span) {
  Bystander bystander(server);
  std::optional<ListenerFlood> flood(std::in_place, server);
  bool met = BesideFlood(store, bystander, flood, span);
  fmt::print("       {}, beside the listeners the service took {:.0f} MB at most\n", store,
             MegabytesOf(server, "VmHWM:"));
  return met;
}

// Each of the floods above at once.
class AllFloods {
 public:
  explicit AllFloods(const ServerProcess& server)
      : writers_(server), readers_(server), loop_readers_(server, 64), listeners_(server) {}
  std::string What() const { return "all of those at once"; }

 private:
  BigWriters writers_;
  ReconnectingReaders readers_;
  LoopReaders loop_readers_;
  ListenerFlood listeners_;
};

bool BesideAllFloods(const std::string& store, const ServerProcess& server, Seconds span) {
  Bystander bystander(server);
  std::optional<AllFloods> flood(std::in_place, server);
  bool met = BesideFlood(store, bystander, flood, std::max(span, Seconds(15)));
  return ReportMemory(store, server, Seconds(5)) && met;
}

// Each case has a new store of its own.
using NewStore = std::function<std::string()>;

bool MeasureNeighbours(const std::string& name, const NewStore& new_store, Seconds span) {
  bool met = true;
  {
    const Service server(new_store());
    Bystander bystander(server);
    met &= ReportBystander(name, "alone", Bystand(bystander, span));
    WireDevice device(server.url());
    device.SignInAnonymously();
    PrintHistoryWrites(name + ", alone", device);
  }
  {
    const Service server(new_store());
    Bystander bystander(server);
    std::optional<BigWriters> writers(std::in_place, server);
    met &= BesideFlood(name, bystander, writers, span);
    WireDevice device(server.url());
    device.SignInAnonymously();
    PrintHistoryWrites(name + ", beside the big values", device);
  }
  {
    constexpr int kSleepers = 80;
    const Service server(new_store());
    Bystander bystander(server);
    WireDevice neighbour(server.url());
    neighbour.SignInAnonymously();
    const int values = WriteBigValues(neighbour, 15.6);
    std::deque<Sleeper> sleepers;
    for (int i = 0; i < kSleepers; ++i) {
      sleepers.emplace_back(
          server.authority(),
          Json::Object{{"id", 1}, {"op", "read"}, {"token", neighbour.token}, {"path", neighbour.node}});
    }
    const Latencies latencies =
        Bystand(bystander, std::max(span, Seconds(10)));  // until all have been answered
    const double megabytes = MegabytesOf(server, "VmHWM:");
    met &= ReportBystander(name,
                           fmt::format("{} connections that never read a node of {:.1f} MB", kSleepers,
                                       values * kBigValue / 1e6),
                           latencies);
    met &= Report(megabytes <= kMostMegabytes,
                  fmt::format("{}, beside them the service takes {:.0f} MB at most", name, megabytes));
  }
  for (const int readers : {16, 64}) {
    const Service server(new_store());
    Bystander bystander(server);
    const LoopReaders flood(server, readers);
    met &= ReportBystander(name, flood.What(), Bystand(bystander, span));
  }
  {
    constexpr int kSignIns = 20;
    const SilentIssuer issuer;
    const Service server(new_store(), issuer.url());
    Bystander bystander(server);
    std::vector<std::string> tokens;
    for (int i = 0; i < kSignIns; ++i) {
      const Json claims =
          Json::Object{{"iss", issuer.url()}, {"aud", ServerProcess::kClientId}, {"sub", "nobody"}};
      tokens.push_back(SigningKey(fmt::format("unknown-{}", i)).Sign(claims));
    }
    std::mutex mutex;
    std::vector<double> waits;  // of the sign-ins, in seconds
    std::vector<std::jthread> threads;
    for (const std::string& token : tokens) {
      threads.emplace_back([&] {
        WireDevice device(server.url());
        const auto start = Clock::now();
        device.Ask(Json::Object{{"op", "sign_in"},
                                {"credential", platform::ToJson(platform::Credential::Google(token))}});
        const std::lock_guard lock(mutex);
        waits.push_back(Seconds(Clock::now() - start).count());
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // until they wait for the issuer
    const Latencies latencies = Bystand(bystander, std::max(span, Seconds(6)));
    threads.clear();
    met &= ReportBystander(name, fmt::format("{} sign-ins with unknown keys of a silent issuer", kSignIns),
                           latencies);
    std::ranges::sort(waits);
    fmt::print("       {}, the sign-ins were refused after {:.1f} s (median), {:.1f} s (the last)\n", name,
               waits.at(waits.size() / 2), waits.back());
  }
  return met;
}

// ---- Crowds: many connections of a few accounts that make the service read their large nodes.

bool MeasureCrowds(const std::string& name, const NewStore& new_store, Seconds span) {
  bool met = true;
  {
    const Service server(new_store());
    Bystander bystander(server);
    met &= ReportBystander(name, "alone", Bystand(bystander, span));
  }
  for (const auto& beside : {BesideReconnectingReaders, BesideListeners, BesideAllFloods}) {
    met &= beside(name, Service(new_store()), span);
  }
  return met;
}

// ---- Floods: one client, or a few, that take all that the service lets them.

// Anonymous sign-ins from one address, as fast as the service answers them.
bool MeasureSignUpFlood(const std::string& name, const NewStore& new_store, Seconds span) {
  constexpr int kFlooders = 8;
  const backend::AddressBounds::Settings bounds;
  const ServerProcess server(new_store(), "https://issuer.invalid", "127.0.0.1:0", {});
  Bystander bystander(server);
  std::atomic<int> asked = 0, taken = 0;
  std::atomic<bool> done = false;
  const auto start = Clock::now();
  std::vector<std::jthread> threads;
  for (int i = 0; i < kFlooders; ++i) {
    threads.emplace_back([&] {
      WireDevice flooder(server.url());
      for (; !done; ++asked) taken += flooder.Ask(Json::Object{{"op", "sign_in"}}).Find("result") != nullptr;
    });
  }
  const Latencies latencies = Bystand(bystander, span);
  done = true;
  threads.clear();
  const double seconds = Seconds(Clock::now() - start).count();
  // A burst of the bound, and what came back over the run.
  const double most = static_cast<double>(bounds.sign_ins) * (1 + seconds / 60);
  bool met =
      Report(taken <= most, fmt::format("{}, one address asks for {:.0f} sign-ups a second: {:.1f} a second "
                                        "are taken, {} in {:.1f} s (at most {:.0f})",
                                        name, asked / seconds, taken / seconds, taken.load(), seconds, most));
  return ReportBystander(name, "beside a flood of sign-ups from one address", latencies) && met;
}

size_t DescriptorsOf(const ServerProcess& server) {
  return std::distance(std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", server.id())), {});
}

// Connections that ask for a WebSocket and then say nothing, from each of `addresses`, while a bystander
// works and GET /health is asked every 50 ms. Then they wait for the service to end them.
bool MeasureConnectionFlood(const std::string& name, const NewStore& new_store, Seconds span,
                            const std::vector<std::string>& addresses, int attempts_each,
                            const std::vector<std::string>& options, size_t most_of_all,
                            int descriptors = 0) {
  constexpr int kSignInWithin = 5;
  std::vector<std::string> settings = options;
  settings.insert(settings.end(), {"--sign-in-within", std::to_string(kSignInWithin)});
  const ServerProcess server(new_store(), "https://issuer.invalid", "127.0.0.1:0", settings, descriptors);
  Bystander bystander(server);
  const size_t quiet_descriptors = DescriptorsOf(server);

  std::mutex mutex;
  std::deque<RawClient> held;
  std::map<std::string, size_t> let_in;
  std::atomic<bool> done = false;
  std::atomic<int> health_asked = 0, health_answered = 0;
  std::atomic<int64_t> slowest_health_us = 0;
  std::jthread health([&] {
    for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
      const int64_t start = NowUs();
      RawClient client(server.authority());
      ++health_asked;
      if (client.Send(RawClient::Get("/health")) &&
          client.Head(std::chrono::seconds(5)).starts_with("HTTP/1.1 200"))
        ++health_answered;
      slowest_health_us = std::max<int64_t>(slowest_health_us, NowUs() - start);
    }
  });
  {
    std::vector<std::jthread> floods;
    for (const std::string& from : addresses) {
      floods.emplace_back([&, from] {
        for (int i = 0; i < attempts_each; ++i) {
          try {
            RawClient client(server.authority(), from);
            if (client.Send(RawClient::Upgrade()) &&
                client.Head(std::chrono::seconds(5)).starts_with("HTTP/1.1 101")) {
              const std::lock_guard lock(mutex);
              held.push_back(std::move(client));
              ++let_in[from];
            }
          } catch (const std::runtime_error&) {  // out of ports or descriptors here
          }
        }
      });
    }
  }
  const size_t peak_descriptors = DescriptorsOf(server);
  const Latencies latencies = Bystand(bystander, span);
  constexpr int kLater = kSignInWithin + 3;  // and the farewell's two seconds
  std::this_thread::sleep_for(std::chrono::seconds(kLater) - span);
  const size_t later_descriptors = DescriptorsOf(server);
  done = true;
  health.join();

  size_t most_of_one = 0;
  for (const auto& [from, count] : let_in) most_of_one = std::max(most_of_one, count);
  const size_t bound = backend::AddressBounds::Settings().connections;
  const std::string what =
      fmt::format("{} connections that say nothing from {} address{}{}", attempts_each * addresses.size(),
                  addresses.size(), addresses.size() == 1 ? "" : "es",
                  descriptors == 0 ? "" : fmt::format(" to a service of {} descriptors", descriptors));
  bool met = Report(most_of_one <= bound && held.size() <= most_of_all,
                    fmt::format("{}, {}: {} are let in, at most {} of one address (bounds {} and {})", name,
                                what, held.size(), most_of_one, bound, most_of_all));
  met &= Report(health_answered == health_asked && slowest_health_us / 1e3 <= kMostHealthMs,
                fmt::format("{}, beside them /health answers {} of {} times, in {:.0f} ms at most", name,
                            health_answered.load(), health_asked.load(), slowest_health_us / 1e3));
  met &=
      Report(later_descriptors <= quiet_descriptors + 16,
             fmt::format("{}, the service holds {} descriptors before them, {} among them, and {} once they "
                         "have had {} s to sign in and {} more",
                         name, quiet_descriptors, peak_descriptors, later_descriptors, kSignInWithin,
                         kLater - kSignInWithin));
  return ReportBystander(name, what, latencies) && met;
}

bool MeasureFloods(const std::string& name, const NewStore& new_store, Seconds span) {
  constexpr size_t kMostOfAll = 1000;  // set below what the addresses would take, to meet the bound of all
  std::vector<std::string> crowd;
  for (int i = 0; i < 40; ++i) crowd.push_back(fmt::format("127.0.1.{}", i + 1));
  bool met = MeasureSignUpFlood(name, new_store, span);
  met &= MeasureConnectionFlood(name, new_store, span, {"127.0.0.2", "127.0.0.3"}, 9'000, {},
                                backend::Admission().connections);
  met &= MeasureConnectionFlood(name, new_store, span, crowd, 100,
                                {"--connections", std::to_string(kMostOfAll)}, kMostOfAll);
  // As on a small host, where the descriptors give out before the bound of all connections: the service keeps
  // 192 of them for /health, the store and itself.
  constexpr int kFewDescriptors = 2048;
  return MeasureConnectionFlood(name, new_store, span, crowd, 100, {}, kFewDescriptors - 192,
                                kFewDescriptors) &&
         met;
}

// The measure on SQLite, then on PostgreSQL.
bool OnEitherStore(const std::function<bool(const std::string& name, const NewStore&)>& measure) {
  const TemporaryFolder folder;
  int count = 0;
  bool met = measure("SQLite", [&] { return folder.path() / fmt::format("store{}.sqlite", ++count); });
  // Without flushes, so that it measures the service and not the disk.
  const PrivatePostgres postgres;
  return measure("PostgreSQL",
                 [&] {
                   const std::string database = fmt::format("case{}", ++count);
                   platform::RunProcess({PrivatePostgres::Program("psql"), "--command",
                                         "CREATE DATABASE " + database, postgres.address()});
                   std::string address = postgres.address();
                   return address.replace(address.find("/postgres?"), 10, "/" + database + "?");
                 }) &&
         met;
}

}  // namespace
}  // namespace resonel

int main(int argc, char** argv) {
  int devices = 1000, seconds = 5;
  std::string part = "all";
  CLI::App parser("Measures the hosted backend.", "resonel-backend-load");
  parser.add_option("--devices", devices, "How many connect")
      ->check(CLI::Range(1, 3000))
      ->capture_default_str();
  parser.add_option("--seconds", seconds, "The length of each run")
      ->check(CLI::Range(1, 60))
      ->capture_default_str();
  parser
      .add_option("--service-cores", resonel::service_cores,
                  "How many cores the service has beside its neighbours, as on a small host; 0 for all")
      ->check(CLI::Range(0, 64))
      ->capture_default_str();
  parser
      .add_option("--part", part,
                  "speed: the service alone; neighbours: beside one heavy account; floods: beside a flood of "
                  "sign-ups or connections; crowds: beside readers that come again and listeners of large "
                  "nodes")
      ->check(CLI::IsMember({"all", "speed", "neighbours", "floods", "crowds"}))
      ->capture_default_str();
  CLI11_PARSE(parser, argc, argv);

  resonel::platform::AllowManyDescriptors();
  resonel::LeaveTheServiceItsCores();
  try {
    const std::chrono::seconds span(seconds);
    const auto measure = [&](const auto& on_a_store) {
      return resonel::OnEitherStore([&](const std::string& name, const resonel::NewStore& new_store) {
        return on_a_store(name, new_store, span);
      });
    };
    bool met = (part != "all" && part != "speed") || resonel::Measure(devices, span);
    if (part == "all" || part == "neighbours") met &= measure(resonel::MeasureNeighbours);
    if (part == "all" || part == "floods") met &= measure(resonel::MeasureFloods);
    if (part == "all" || part == "crowds") met &= measure(resonel::MeasureCrowds);
    return met ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "resonel-backend-load: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
