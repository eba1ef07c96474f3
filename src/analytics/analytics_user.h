#pragma once

#include <optional>
#include <string>

#include "core/record/record_enums.h"

namespace resonel {

// Who the reports are about. The two fields are taken from the cloud account when the object is made; the
// rest is read from the live record each time.
class AnalyticsUser {
 public:
  AnalyticsUser();

  std::string userCloudId;  // empty for an anonymous account, and without one
  std::optional<std::string> UserSignupDate;

  std::string experimentId() const;
  eUserSigningType EnumUserSignedType() const;
  bool IsOnboardingFinished() const;
  int MeditationMinutes() const;
  std::string email() const;
  std::string name() const;
};

}  // namespace resonel
