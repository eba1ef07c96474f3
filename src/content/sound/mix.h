#pragma once

#include "engine/audio/snapshot.h"
#include "engine/scene/object.h"

namespace resonel::content {

// The mixer's groups. All but the interface belong to the meditation and fade with it.
inline constexpr audio::Group kInterfaceGroup{0};
inline constexpr audio::Group kWeakGroup{1};
inline constexpr audio::Group kRegularGroup{2};
inline constexpr audio::Group kStrongGroup{3};
inline constexpr audio::Group kVoiceGroup{4};
inline constexpr audio::Group kWhooshGroup{5};

// The SoundManager with its sources, snapshots and interface sounds.
Template SoundManagerTemplate();

}  // namespace resonel::content
