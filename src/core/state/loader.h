#pragma once

#include "engine/scene/object.h"

namespace resonel {

// Creates each of the long-lived managers that does not exist yet, so that the app can start in any scene.
// Its object comes first in the scene.
class Loader final : public Component {
 public:
  Template gameStateTemplate;
  Template soundManagerTemplate;
  Template analyticsTemplate;
  Template screenManagerTemplate;
  Template cloudManagerTemplate;

 private:
  void OnCreate() override;

  void InstantiateGameStateManager() { Instantiate(gameStateTemplate); }
  void InstantiateSoundManager() { Instantiate(soundManagerTemplate); }
  void InstantiateAnalyticsManager() { Instantiate(analyticsTemplate); }
  void InstantiateScreenManager() { Instantiate(screenManagerTemplate); }
  void InstantiateCloudManager() { Instantiate(cloudManagerTemplate); }
  void Instantiate(const Template& manager);
};

}  // namespace resonel
