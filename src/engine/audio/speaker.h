#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/scene/engine.h"

namespace resonel::audio {

class Renderer;

// Plays the mix on the default audio device; provide it to the engine of the real program. Opening a device
// can take a while, so that happens after the first frame and on a thread of its own. Without a device it
// logs one warning and the app runs on in silence.
class Speaker final : public System {
 public:
  // Lets the sound fade out before it closes the device.
  ~Speaker() override;

  void OnInput() override;
  void OnAppPause(bool paused) override;

 private:
  enum class Wish { Play, Rest, Close };
  class Device;

  void Ask(Wish wish);
  void KeepDevice(Mailbox& mailbox);

  std::mutex mutex_;
  std::condition_variable wish_changed_;
  Wish wish_ = Wish::Play;
  std::atomic<bool> device_open_ = false;

  std::shared_ptr<Renderer> renderer_;
  std::atomic<Renderer*> playing_ = nullptr;  // the audio thread's view of renderer_
  bool first_frame_over_ = false;
  std::thread keeper_;
};

}  // namespace resonel::audio
