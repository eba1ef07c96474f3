/*
 * Start-up launches a coroutine that checks the backend's dependencies and then turns on disk
 * persistence, and publishes its task for others to await.
 */
#include "cloud/cloud_bootstrap.h"

#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "platform/backend/backend.h"
#include "platform/backend/database.h"

namespace resonel {
namespace {

Task<> EnablePersistenceIfPossible() {
  const Task<platform::DependencyStatus> check = Service<platform::Backend>().CheckDependencies();
  const platform::DependencyStatus status = co_await check;
  if (status != platform::DependencyStatus::Available) {
    Log::Error("CloudBootstrap/InitializeCloud could not resolve the backend's dependencies: [{}]",
               EnumName(status));
    // Ends the task normally, so its completion does not tell a waiter that persistence is on;
    // only an exception makes the task fail.
    co_return;
  }
  Service<platform::Database>().EnablePersistence();
  Log::Info("CloudBootstrap/InitializeCloud the backend is initialized, with disk persistence");
}

}  // namespace

// Does not wait for the check itself; whoever needs its outcome must await InitializationTask.
void CloudBootstrap::InitializeCloud() {
  Log::Info("CloudBootstrap/InitializeCloud the backend is initializing");
  *InitializationTask = EnablePersistenceIfPossible();
}

}  // namespace resonel
