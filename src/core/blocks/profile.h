/*
 * Keeps a connection status and a speed as two plain public fields, beside fixed message texts.
 * Nothing here measures the network or ties the fields together, so code that writes one has to
 * see to the other.
 */
#pragma once

#include <cstdint>

namespace resonel {

// The state of the network, and the texts with which the screens speak of it.
class Profile {
 public:
  enum class eStatus { UNKNOWN, OFFLINE, ONLINE };
  // A larger number means a slower network: FAST (90) is less than SLOW (600), and DISCONNECTED,
  // the largest int32_t, ranks behind every real speed.
  enum class eSpeed : int32_t {
    DISCONNECTED = INT32_MAX,
    VERY_SLOW = 1000,
    SLOW = 600,
    AVERAGE = 150,
    FAST = 90,
    VERY_FAST = 40,
  };

  // Holds a rich-text colour tag, so it needs a label that interprets such tags.
  static constexpr char NO_NETWORK_MESSAGE_WELCOME[] =
      "\nResonel is designed to work offline.\n\nBut at this point we need internet to initialize the "
      "app!\n\n"
      "<color=#A3C97A>Ensure internet is ON or try later.";
  static constexpr char NO_NETWORK[] = "No network";
  static constexpr char PLEASE_FIX_THE_NETWORK_OR_TRY_LATER[] = "Plese fix the network or try later.";
  static constexpr char NETWORK_IS_FIXED[] = "Network is fixed";
  static constexpr char CONTINUING[] = "Continuing";
  static constexpr char FIX_NETWORK_OR_PROCEED_OFFLINE[] = "Fix network or proceed offline";
  static constexpr char FIX_NETWORK_TO_PROCEED[] = "Fix network to proceed";
  static constexpr char YOU_CAN_SIGN_IN_NOW[] = "You can sign in now";
  static constexpr char SIGN_IN_OR_CONTINUE[] = "Sign in or continue";

  // Before anything is written, the status is unknown while the speed already reads as
  // disconnected.
  eStatus _mState = eStatus::UNKNOWN;
  eSpeed _mSpeed = eSpeed::DISCONNECTED;

  eStatus GetStatus() const { return _mState; }
  eSpeed GetSpeed() const { return _mSpeed; }
};

}  // namespace resonel
