#include "engine/audio/speaker.h"

#include <SDL.h>

#include "engine/async/mailbox.h"
#include "engine/audio/mixer.h"
#include "engine/audio/renderer.h"
#include "engine/base/log.h"

namespace resonel::audio {
namespace {

// 21 ms: a gem's ring still falls together with its spark, and the processor wakes rarely.
constexpr int kBufferFrames = 1024;
// For the renderer's fade to pass through the device's buffers.
constexpr std::chrono::milliseconds kDrainTime(160);

}  // namespace

class Speaker::Device {
 public:
  explicit Device(std::atomic<Renderer*>& renderer) : initialized_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = &Fill,
                               .userdata = &renderer};
    // SDL converts to whatever the device wants.
    if (initialized_) id_ = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, 0);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    if (id_) SDL_CloseAudioDevice(id_);
    if (initialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  explicit operator bool() const { return id_ != 0; }
  void SetRunning(bool running) { SDL_PauseAudioDevice(id_, !running); }

 private:
  static void Fill(void* context, Uint8* bytes, int size) {
    const std::span frames(reinterpret_cast<float*>(bytes), size / sizeof(float));
    Renderer* renderer = *static_cast<std::atomic<Renderer*>*>(context);
    renderer ? renderer->Render(frames) : std::fill(frames.begin(), frames.end(), 0.f);
  }

  bool initialized_;
  SDL_AudioDeviceID id_ = 0;
};

Speaker::~Speaker() {
  if (renderer_) renderer_->SetSuspended(true);
  Ask(Wish::Close);
  if (keeper_.joinable()) keeper_.join();
}

void Speaker::OnInput() {
  if (!std::exchange(first_frame_over_, true)) return;
  if (!keeper_.joinable()) {
    keeper_ = std::thread([this, mailbox = Engine::Current().mailbox()] {
      KeepDevice(*mailbox);
      SDL_TLSCleanup();  // SDL does this only for threads of its own
    });
  }
  if (renderer_ || !device_open_) return;
  renderer_ = Engine::Current().Use<Mixer>().Listen();
  playing_ = renderer_.get();
}

void Speaker::OnAppPause(bool paused) { Ask(paused ? Wish::Rest : Wish::Play); }

void Speaker::Ask(Wish wish) {
  const std::lock_guard lock(mutex_);
  wish_ = wish;
  wish_changed_.notify_one();
}

void Speaker::KeepDevice(Mailbox& mailbox) {
  Device device(playing_);
  if (!device) {
    return mailbox.Post([reason = std::string(SDL_GetError())] {
      Log::Warning("There is no audio device, so the app is silent: {}", reason);
    });
  }
  device_open_ = true;

  const auto wanted = [this] { return wish_ == Wish::Play; };
  std::unique_lock lock(mutex_);
  while (wish_ != Wish::Close) {
    if (wanted()) {
      device.SetRunning(true);
      wish_changed_.wait(lock, std::not_fn(wanted));
      if (!wish_changed_.wait_for(lock, kDrainTime, wanted)) device.SetRunning(false);
    } else {
      wish_changed_.wait(lock);
    }
  }
}

}  // namespace resonel::audio
