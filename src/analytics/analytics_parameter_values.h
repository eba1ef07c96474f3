#pragma once

// Values that reach the analytics service as the member's name, less an underscore at its end.
namespace resonel::AnalyticsParameterValues {

enum class EnumState {
  panel_open,
  panel_open_auto,
  start,
  cancel,
  fail,
  success,
  error,
  pause,
  quit,
  finish,
  replay,
  unpause,
  background,
  foreground,
  app_update_start,
  app_update_cancel,
  app_update_quit,
  job,
};

// What opened a panel or changed a switch.
enum class EnumCallerNames { unknown, button, button_na, auto_, swipe, drag };

enum class EnumButtonNames {
  sleep,
  focuses,
  focuses_sub,
  chakras,
  chakras_sub,
  add_row,
  pick_time,
  edit_day
};

}  // namespace resonel::AnalyticsParameterValues
