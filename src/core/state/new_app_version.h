#pragma once

namespace resonel {

enum class EnumAppVersionType { none, option, must };

// The remote configuration's notice of a newer version of the app.
struct NewAppVersion {
  bool active = false;
  int value = 0;  // that version's number
  EnumAppVersionType type = EnumAppVersionType::option;

  bool ForceUpdate() const { return active && type == EnumAppVersionType::must; }
  bool RecommendUpdate() const { return active && type == EnumAppVersionType::option; }
};

}  // namespace resonel
