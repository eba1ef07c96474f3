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
// can take a while, so that happens after the first frame and on a thread of its own. Without a device, or
// when the device is lost (its sound server ended, say), the app runs on in silence and looks for one every
// few seconds; each change is one line of the log.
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
  // Returns when the device is lost, true, or when the speaker closes.
  bool Play(Device& device, std::unique_lock<std::mutex>& lock);
  void ListenToNewDevice();

  // Guards the wish, and the hand-over of renderers between the two threads.
  std::mutex mutex_;
  std::condition_variable wish_changed_;
  Wish wish_ = Wish::Play;
  // Each device that opens wants a renderer of its own, which hears every sound at its present age.
  unsigned devices_opened_ = 0;
  unsigned renderer_device_ = 0;

  std::shared_ptr<Renderer> renderer_;
  std::atomic<Renderer*> playing_ = nullptr;  // the audio thread's view of renderer_
  bool first_frame_over_ = false;
  std::thread keeper_;
};

}  // namespace resonel::audio
