/*
 * Hands a source's requests to the current engine's mixer with the source itself as the key, so no
 * record of what is playing is kept here.
 */
#include "engine/audio/source.h"

#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace resonel::audio {
namespace {

Mixer& TheMixer() { return Engine::Current().Use<Mixer>(); }

}  // namespace

void Source::Play() {
  // Comes before the checks in PlayOneShot, so a refused Play still ends the earlier sounds.
  Stop();
  PlayOneShot(clip);
}

void Source::PlayOneShot(const Clip& one_shot) {
  if (!one_shot) return Log::Error("The audio source of [{}] was given no clip to play.", object().name);
  if (!enabled() || !object().ActiveInHierarchy()) {
    return Log::Warning("The audio source of [{}] cannot play while it is switched off.", object().name);
  }
  TheMixer().Play(*this, one_shot);
}

void Source::Stop() { TheMixer().Stop(*this); }

bool Source::Playing() const { return TheMixer().Playing(*this); }

void Source::OnEnable() {
  if (autoplay && clip) Play();
}

}  // namespace resonel::audio
