/*
 * Assembles the running app: first the services go into the engine, then the scenes are registered
 * and the first one is asked for. The device comes before the rest because later steps read its
 * data folder and the backend hooks into it.
 */
#include "main/application.h"

#include "cloud/cloud_bootstrap.h"
#include "content/scenes.h"
#include "platform/analytics/analytics_journal.h"
#include "platform/calendar/time_zone.h"
#include "platform/files/disk_file_system.h"
#include "platform/http/threaded_http.h"
#include "platform/settings/settings.h"
#include "platform/system/online_services.h"
#include "platform/system/store_review.h"
#include "platform/system/system_bars.h"
#include "platform/system/text_resources.h"

namespace resonel {

void ProvideServices(Engine& engine, const Configuration& configuration,
                     std::shared_ptr<platform::Device> device, const TransportWrapper& wrap_transport) {
  // These fields must be set before the lines below run: the settings file and the analytics
  // journal take their place from `data_folder`.
  device->app_version = RESONEL_VERSION;
  device->data_folder = configuration.data_folder;
  device->settings = configuration.app;
  engine.Provide(device);
  engine.Provide(platform::TimeZone::OfSystem());
  // One file system serves both the engine and the settings, and is declared as the interface so
  // that it is provided under that type.
  const std::shared_ptr<platform::FileSystem> files = std::make_shared<platform::DiskFileSystem>();
  engine.Provide(files);
  engine.Provide(std::make_shared<platform::Settings>(files, device->data_folder / "settings.json"));
  engine.Provide<platform::StoreReview>(std::make_shared<platform::DesktopStoreReview>());
  engine.Provide<platform::Http>(std::make_shared<platform::ThreadedHttp>());
  // Takes the device by reference, since it sets the device's reachability check.
  ProvideBackend(engine, configuration, *device, wrap_transport);
  engine.Provide(std::make_shared<platform::OnlineServices>());
  engine.Provide(std::make_shared<platform::SystemBars>());
  engine.Provide(std::make_shared<platform::TextResources>(platform::TextResources::OfThisProgram()));
  engine.Provide<platform::AnalyticsClient>(
      std::make_shared<platform::AnalyticsJournal>(device->data_folder));
}

void StartApp(Engine& engine, const std::string& first_scene) {
  CloudBootstrap::InitializeCloud();
  content::RegisterScenes(engine.scenes());
  // The scene is asked for by name, so the names have to be registered first.
  engine.scenes().Load(first_scene);
}

}  // namespace resonel
