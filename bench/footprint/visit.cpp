/*
 * Each step is taken twice, first by the guide in the driver and then by the real program, whose
 * stretch is returned. Waits have to be matched on both sides, or the guide would report controls
 * that the program does not show yet.
 */
#include "visit.h"

#include <fmt/format.h>

namespace resonel {
namespace {

// In seconds. The margin lets the real program catch up with its guide.
constexpr double kMargin = 1;
constexpr double kTapLength = 0.1, kDragLength = 0.5, kAftermath = 1.5;
constexpr double kRestLength = 3;

}  // namespace

Stretch Visit::Wait(double seconds) {
  guide_.Wait(seconds);
  return program_.During([&] { Sleep(seconds); });
}

Stretch Visit::Drag(const std::string& control, Vec2 pixels) {
  WaitForControl(control);
  const Vec2 centre = guide_.CentreOf(control);
  // The guide counts y from the bottom and xdotool from the top: on a display 975 high, a centre
  // at 100 is pressed at 875.
  const Vec2 start(centre.x, guide_.engine().display().size.y - centre.y);
  const double seconds = pixels == Vec2(0) ? kTapLength : kDragLength;
  guide_.Drag(control, pixels, seconds);
  guide_.Wait(kAftermath);

  const std::string window = program_.Window();
  const auto move = [&](float share) {
    const Vec2 point = start + share * pixels;
    return fmt::format("mousemove --window {} -- {:.0f} {:.0f} sleep {} ", window, point.x, point.y,
                       kFrameSeconds);
  };
  std::string commands = move(0) + "mousedown 1 ";
  // For a tap every move lands on the same point, so the loop only holds the button down for
  // kTapLength.
  for (int step = 1; step <= FramesIn(seconds); ++step) commands += move(step * kFrameSeconds / seconds);
  return program_.During([&] {
    Xdotool(commands + "mouseup 1");
    Sleep(kAftermath);
  });
}

Stretch Visit::Rest() {
  // The guide is moved on by as long as the program took to settle.
  guide_.Wait(program_.During([&] { program_.AwaitRest(); }).seconds);
  return Wait(kRestLength);
}

void Visit::WaitForControl(const std::string& control) {
  const double before = Time::Real();
  guide_.WaitUntil([&] { return guide_.Reaches(control); });
  // If the guide needed 2 s to reach the control, the program gets 3 s; if it was there already,
  // nothing is slept.
  if (Time::Real() > before) Sleep(Time::Real() - before + kMargin);
}

}  // namespace resonel
