/*
 * Runs the backend service inside the app's own process and plays the network around it. Send
 * opens a Connection at the first request and runs what that schedules before it returns, while
 * the answers wait until OnInput posts them in a later frame. A hang-up only sets a flag, which
 * OnInput turns into a stop, a notice and a later reconnect. The service outlives each connection,
 * so its store stays open.
 */
#include "backend/embedded_backend.h"

#include "backend/sqlite_store.h"
#include "engine/async/mailbox.h"
#include "engine/base/log.h"
#include "platform/backend/backend_error.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"
#include "platform/sign_in/local_sign_in.h"

namespace resonel::backend {
namespace {

constexpr double kRetrySeconds = 5;

// Only an Apple credential must carry the hash of its raw nonce. The email serves as the subject,
// so the same email through the same provider gives the same identity again.
Identity VerifyLocally(const platform::Credential& credential) {
  const auto token = platform::LocalIdToken::Parse(credential.id_token);
  const bool nonce_holds = token && (credential.provider != platform::Credential::kApple ||
                                     token->nonce == platform::ToHex(platform::Sha256(credential.raw_nonce)));
  if (!nonce_holds) {
    throw platform::BackendError(platform::BackendErrorCode::Unauthenticated,
                                 "The credential does not hold.");
  }
  return {.issuer = "local/" + credential.provider, .subject = token->email, .email = token->email};
}

}  // namespace

BackendService& EmbeddedBackend::service() {
  if (service_) return *service_;
  const std::filesystem::path file = folder_ / kStoreName;
  platform::Sqlite::SetAsideIfDamaged(file);
  BackendService::Surroundings surroundings{.now = now_ ? now_ : Time::Utc, .verify = VerifyLocally};
  // RepeatableSecret reads service_, so no secret may be asked for until emplace has finished.
  if (seed_) surroundings.secret = [this] { return RepeatableSecret(); };
  return service_.emplace(std::make_shared<SqliteStore>(file), std::move(surroundings));
}

void EmbeddedBackend::Start(Receiver& receiver) {
  receiver_ = receiver;
  Connect();
}

void EmbeddedBackend::Stop() {
  // Actions still in the mailbox carry the old number and do nothing when their turn comes.
  ++generation_;
  connected_ = hung_up_ = false;
  connect_at_.reset();
  connection_.reset();
  scheduled_.clear();
  answers_.clear();
}

void EmbeddedBackend::Send(std::string text) {
  if (!connected_ || hung_up_) return;
  try {
    if (!connection_) connection_.emplace(service(), static_cast<Peer&>(*this));
  } catch (const std::exception& failure) {
    Log::Error("Backend: cannot open the store in [{}]: [{}]", folder_.string(), failure.what());
    return HangUp();
  }
  connection_->Receive(text);
  RunScheduled();
}

void EmbeddedBackend::OnInput() {
  RunScheduled();
  while (!answers_.empty() && answers_.front().frame < Time::Frame()) {
    Post([this, text = std::move(answers_.front().text)] { receiver_->OnMessage(text); });
    answers_.pop_front();
  }
  if (hung_up_) {
    // Stop comes first: it raises the generation, which would void a notice posted before it, and
    // it clears connect_at_.
    Stop();
    Post([this] { receiver_->OnDisconnected(); });
    connect_at_ = Time::Real() + kRetrySeconds;
  }
  if (connect_at_ && *connect_at_ <= Time::Real()) Connect();
}

void EmbeddedBackend::Deliver(std::string text) { answers_.push_back({std::move(text), Time::Frame()}); }

void EmbeddedBackend::Connect() {
  connect_at_.reset();
  Post([this] {
    connected_ = true;
    receiver_->OnConnected();
  });
}

void EmbeddedBackend::RunScheduled() {
  while (!scheduled_.empty()) {
    // Taken off the queue before it runs, since an action may schedule another, which this loop
    // then runs too.
    const std::function<void()> action = std::move(scheduled_.front());
    scheduled_.pop_front();
    action();
  }
}

void EmbeddedBackend::Post(std::function<void()> action) {
  Engine::Current().mailbox()->Post(
      [this, self = lifetime(), generation = generation_, action = std::move(action)] {
        if (self.Alive() && generation == generation_ && receiver_) action();
      });
}

// The count lives in the store, so that two devices with one seed still get different ids.
std::string EmbeddedBackend::RepeatableSecret() {
  // With seed 7 and nothing stored, the first secret is the hash of "7 0" and the next that of "7
  // 1".
  constexpr const char* kCountPath = "secrets_made";
  const platform::Json stored = service_->Read(kCountPath);
  const int64_t count = stored.IsNull() ? 0 : stored.AsInt();
  service_->Publish(kCountPath, count + 1);
  return platform::Sha256(fmt::format("{} {}", *seed_, count));
}

}  // namespace resonel::backend
