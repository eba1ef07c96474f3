/*
 * Answers time queries by reading the current Engine's fields at the moment of the call; nothing
 * is cached here, so a new scale shows at once in Scale.
 */
#include "engine/scene/time.h"

#include "engine/scene/engine.h"

namespace resonel {

std::chrono::nanoseconds SystemTime::Steady() const {
  return std::chrono::steady_clock::now().time_since_epoch();
}

UtcTime SystemTime::Utc() const {
  // Floor rounds towards the past on both sides of the epoch, whereas a cast would round towards
  // zero.
  return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

float Time::Step() { return Engine::Current().step_; }
float Time::UnscaledStep() { return Engine::Current().unscaled_step_; }
// A debt of 0.005 against the step of 0.02 gives 0.25.
float Time::PhysicsFraction() { return static_cast<float>(Engine::Current().physics_debt_ / kPhysicsStep); }
double Time::Scaled() { return Engine::Current().scaled_time_; }
UtcTime Time::Utc() { return Engine::Current().time_.Utc(); }
uint64_t Time::Frame() { return Engine::Current().frame_; }
float Time::Scale() { return Engine::Current().time_scale_; }
void Time::SetScale(float scale) { Engine::Current().time_scale_ = scale; }

double Time::Real() {
  const Engine& engine = Engine::Current();
  return std::chrono::duration<double>(engine.time_.Steady() - engine.started_).count();
}

}  // namespace resonel
