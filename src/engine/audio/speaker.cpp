#include "engine/audio/speaker.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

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
// How soon a lost device is noticed, and how often one is looked for while there is none.
constexpr std::chrono::milliseconds kCheckInterval(500);
constexpr std::chrono::seconds kRetryInterval(2);

// ALSA's library writes its complaints straight to the terminal, and again at each try; SDL's error, which is
// logged, says enough.
void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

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
  // SDL stops a device whose server or hardware went away, and never starts it again.
  bool Lost() const { return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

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
  ListenToNewDevice();
}

void Speaker::ListenToNewDevice() {
  const std::lock_guard lock(mutex_);
  if (renderer_device_ == devices_opened_) return;
  renderer_device_ = devices_opened_;
  // The device that heard the earlier renderer is closed, and the new one hears none until now.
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
  snd_lib_error_set_handler(IgnoreAlsa);
  bool silent = false;  // since the last device, or since the start
  std::unique_lock lock(mutex_);
  while (wish_ != Wish::Close) {
    lock.unlock();
    auto device = std::make_unique<Device>(playing_);
    const std::string reason = *device ? "" : SDL_GetError();
    if (!*device) device.reset();
    lock.lock();

    if (!device) {
      if (!std::exchange(silent, true)) {
        mailbox.Post(
            [reason] { Log::Warning("There is no audio device, so the app is silent: {}", reason); });
      }
      wish_changed_.wait_for(lock, kRetryInterval, [this] { return wish_ == Wish::Close; });
      continue;
    }
    if (std::exchange(silent, false)) {
      mailbox.Post([] { Log::Info("An audio device is open, and the app is heard again."); });
    }
    ++devices_opened_;
    if (!Play(*device, lock)) break;

    silent = true;
    mailbox.Post([] { Log::Warning("The audio device is lost, so the app is silent until it is back."); });
    playing_ = nullptr;
    lock.unlock();
    device.reset();
    lock.lock();
    // A sound server that restarts takes a moment, and meanwhile SDL might settle for a device behind its
    // back.
    wish_changed_.wait_for(lock, kRetryInterval, [this] { return wish_ == Wish::Close; });
  }
}

bool Speaker::Play(Device& device, std::unique_lock<std::mutex>& lock) {
  const auto wanted = [this] { return wish_ == Wish::Play; };
  bool running = false;
  while (wish_ != Wish::Close) {
    if (device.Lost()) return true;
    if (wanted() != running) {
      // A short rest lets the fade out pass, and keeps the device running in case the app comes back at once.
      if (running && wish_changed_.wait_for(lock, kDrainTime, wanted)) continue;
      running = !running;
      device.SetRunning(running);
    }
    wish_changed_.wait_for(lock, kCheckInterval);
  }
  return false;
}

}  // namespace resonel::audio
