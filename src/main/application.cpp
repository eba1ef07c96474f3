#include "main/application.h"

#include "content/scenes.h"
#include "platform/analytics/analytics_journal.h"

namespace resonel {

void ProvideServices(Engine& engine, const Configuration& configuration,
                     std::shared_ptr<platform::Device> device) {
  device->app_version = RESONEL_VERSION;
  device->data_folder = configuration.data_folder;
  device->settings = configuration.app;
  engine.Provide(device);
  engine.Provide<platform::AnalyticsClient>(std::make_shared<platform::AnalyticsJournal>(device->data_folder));
}

void StartApp(Engine& engine, const std::string& first_scene) {
  content::RegisterScenes(engine.scenes());
  engine.scenes().Load(first_scene);
}

}  // namespace resonel
