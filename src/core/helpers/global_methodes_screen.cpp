/*
 * Sorts the screen into a named shape by comparing the ratio of its sides with a table, and
 * answers yes-or-no questions from that one shape. Nothing is cached, so each call reads the
 * display's size anew.
 */
#include <algorithm>
#include <cmath>

#include "core/helpers/global_methodes.h"
#include "engine/scene/engine.h"

namespace resonel::GlobalMethodes {
namespace {

using GlobalEnums::eAspectRatio;
using enum eAspectRatio;

// Allowed on either side of a reference, so entries less than 0.1 apart overlap.
constexpr double kRatioTolerance = 0.05;

// Some ranges overlap, and the earlier one wins.
constexpr std::pair<double, eAspectRatio> kShapes[] = {
    {1.3333334f, _4to3},
    {1.7111111f, _15point4to9},
    {1.7777778f, _16to9},
    {1.6f, _16to10},
    {19.5 / 9, iPhoneX},
    {2.0f, _18to9},
    {2.0555556f, _18point5to9},
    {2.0777779f, _18point7to9},
    {1.4142f, _14to10},
    {1.4333334f, _iPad11Inch},
    {1.9444444f, _Pixel3Xl},
    {1.5833334f, _19to12},
    {2.1111112f, _UMIDIGI},
    {1.6666666f, _5to3},
    {1.5f, _3to2},
};

// Tests the single shape that GetAspectRatio settles on, not the ratio against each shape given
// here.
bool ShapeIsOneOf(std::initializer_list<eAspectRatio> shapes) {
  return std::ranges::count(shapes, GetAspectRatio()) > 0;
}

}  // namespace

float GetAspectRatioByValue() {
  const Vec2 size(Engine::Current().display().size);
  // Both orientations give the same number: 1920 by 1080 and 1080 by 1920 are both about 1.78.
  return std::max(size.x, size.y) / std::min(size.x, size.y);
}

eAspectRatio GetAspectRatio() {
  const float ratio = GetAspectRatioByValue();
  for (const auto& [reference, shape] : kShapes) {
    if (std::abs(ratio - reference) < kRatioTolerance) return shape;
  }
  return unknown;
}

eAspectRatio GetAspectRatio(float& ratio) {
  ratio = GetAspectRatioByValue();
  return GetAspectRatio();
}

bool Approx4to3() { return ShapeIsOneOf({_4to3}); }
bool Approx14To10() { return ShapeIsOneOf({_14to10}); }
// Both names are needed: a ratio of 1.4333 is within 0.05 of 1.4142, which comes earlier in the
// table, so it is reported as _14to10.
bool ApproxiPad11Inch() { return ShapeIsOneOf({_14to10, _iPad11Inch}); }
bool Approx16To10() { return ShapeIsOneOf({_16to10}); }
bool Approx3To2() { return ShapeIsOneOf({_3to2}); }
bool Approx16To9() { return ShapeIsOneOf({_5to3, _16to9}); }
bool Approx18to9() { return ShapeIsOneOf({_18to9, _18point5to9}); }
bool ApproxiPhoneX() { return ShapeIsOneOf({_UMIDIGI, iPhoneX}); }
bool IsTablet() { return ShapeIsOneOf({_4to3, _14to10, _iPad11Inch, _16to10}); }
// A shape that matches no entry counts as a phone too, such as 21 to 9 at about 2.33.
bool IsPhone() { return !IsTablet(); }

}  // namespace resonel::GlobalMethodes
