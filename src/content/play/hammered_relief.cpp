/*
 * Paints the relief of a hammered vessel into a bitmap, blow by blow. Smith first measures the
 * length along the profile, Hammer then scatters blows over it in rows, and Finish blends them
 * with the incised rings and the worn lip. Bitmap rows run along the profile and columns around
 * the axis. Hammer has to come before Finish, or only the rings would show. Smith keeps just a
 * span, so the profile must outlive it.
 */
#include "content/play/hammered_relief.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "engine/render/bitmap.h"

namespace resonel::content {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr glm::ivec2 kSize{1024, 512};

// Lengths are along the surface, in the profile's units.
constexpr float kBlowSpacing = 0.105f;
// Longer than the spacing, so that neighbouring blows overlap and can meet in a ridge.
constexpr float kBlowReach = 1.25f * kBlowSpacing;
constexpr float kRowSpacing = 0.82f * kBlowSpacing;
constexpr float kUnsteadiness = 0.33f;  // of the smith's hand, in spacings
constexpr float kBlowCurvature = 3.4f;
constexpr float kStrongestTarnish = 0.16f;

// From the top of the lip; the outside is negative.
constexpr float kSmoothFrom = -0.20f, kSmoothTo = 0.10f, kSmoothEdge = 0.05f;
constexpr float kRings[] = {-0.135f, -0.185f};
constexpr float kRingWidth = 0.011f;
constexpr float kRingTarnish = 0.55f, kRingSlope = 0.5f;

class Smith {
 public:
  explicit Smith(std::span<const Vec2> profile) : profile_(profile) {
    for (size_t i = 1; i < profile.size(); ++i) {
      lengths_.push_back(lengths_.back() + glm::distance(profile[i - 1], profile[i]));
    }
  }

  void Hammer() {
    for (float row = 0; row < length() + kRowSpacing; row += kRowSpacing) {
      // As many blows as fit around: at radius 0.5 that is 3.14 / 0.105, so 29. On the axis the
      // radius is 0, and one blow remains.
      const int blows = std::max(1, static_cast<int>(kTurn * RadiusAt(row) / kBlowSpacing));
      // A random start keeps the blows of successive rows from lining up. The added 1 keeps
      // `around` positive, at least 1 - 0.5 - 0.33 = 0.17.
      const float start = Spread(0.5f) + 1;
      for (int blow = 0; blow < blows; ++blow) {
        const float around = (blow + Spread(kUnsteadiness)) / blows + start;
        Strike(around, row + Spread(kUnsteadiness) * kRowSpacing);
      }
    }
  }

  render::Bitmap Finish() const {
    // The highest point of the profile counts as the lip, and the first of several equally high
    // ones.
    const float lip =
        lengths_[std::ranges::max_element(profile_, {}, [](Vec2 it) { return it.y; }) - profile_.begin()];
    render::Bitmap bitmap(kSize);
    for (int y = 0; y < kSize.y; ++y) {
      const float from_lip = AlongOf(y) - lip;
      // Between kSmoothFrom and kSmoothTo the blows keep only a fifth of their strength; over
      // kSmoothEdge on either side they return to full.
      const float hammered = 1 - 0.8f * glm::smoothstep(kSmoothFrom - kSmoothEdge, kSmoothFrom, from_lip) *
                                     glm::smoothstep(kSmoothTo + kSmoothEdge, kSmoothTo, from_lip);
      const Vec3 incised = Rings(from_lip);
      const std::vector<Vec4> dents = DentsOfRow(y);
      for (int x = 0; x < kSize.x; ++x) {
        // Dividing by the summed weight gives the weighted mean of the blows. The sum starts at
        // 1e-24, not 0, so a spot that no blow reaches comes out flat.
        const Vec3 marks = Vec3(dents[x]) * (hammered / dents[x].w) + incised;
        // Slopes are stored around a middle of 0.5, and tarnish is taken off 1, so an unmarked
        // spot becomes 128, 128, 255. Slopes beyond 0.5 either way are clipped.
        const Vec3 bytes =
            glm::clamp(Vec3(0.5f + marks.x, 0.5f + marks.y, 1 - marks.z), 0.f, 1.f) * 255.f + 0.5f;
        bitmap.data()[y * kSize.x + x] = {uint8_t(bytes.x), uint8_t(bytes.y), uint8_t(bytes.z), 255};
      }
    }
    return bitmap;
  }

 private:
  struct Blow {
    float around, along, radius;
    float curvature;
    Vec2 slant;
    float tarnish, force;
  };

  float length() const { return lengths_.back(); }
  float AlongOf(int y) const { return (y + 0.5f) / kSize.y * length(); }
  // Every call advances the dice, so one more draw anywhere changes all the blows that follow.
  float Spread(float by) { return (2.f * dice_() / dice_.max() - 1) * by; }

  // Gives 0 before the start and from the end on, which happens because Hammer shifts blows past
  // both. The upper bound picks a segment with a length above zero, so repeated profile points
  // cause no division by zero.
  float RadiusAt(float along) const {
    const size_t next = std::ranges::upper_bound(lengths_, along) - lengths_.begin();
    if (next == 0 || next == lengths_.size()) return 0;
    const float share = (along - lengths_[next - 1]) / (lengths_[next] - lengths_[next - 1]);
    return Lerp(profile_[next - 1].x, profile_[next].x, share);
  }

  void Strike(float around, float along) {
    blows_.push_back({.around = around,
                      .along = along,
                      .radius = RadiusAt(along),
                      .curvature = kBlowCurvature * (1 + Spread(0.4f)),
                      .slant = {Spread(0.05f), Spread(0.05f)},
                      .tarnish = kStrongestTarnish * (0.5f + Spread(0.5f)),
                      .force = 1 + Spread(0.7f)});
  }

  // The slope along u and v, and the tarnish, each times the weight in w. Each spot belongs almost wholly to
  // the nearest blow, so soft ridges remain between them.
  std::vector<Vec4> DentsOfRow(int y) const {
    std::vector<Vec4> dents(kSize.x, Vec4(0, 0, 0, 1e-24f));
    const float along = AlongOf(y), radius = RadiusAt(along);
    for (const Blow& blow : blows_) {
      if (std::abs(along - blow.along) >= kBlowReach) continue;
      // Takes the geometric mean of the two radii as the local one. The floor of 0.01 keeps the
      // width above zero near the axis, where the cap below then limits a blow to half a turn each
      // way.
      const float column_width = kTurn * std::max(std::sqrt(blow.radius * radius), 0.01f) / kSize.x;
      const int columns = std::min<int>(kBlowReach / column_width, kSize.x / 2);
      const float centre = blow.around * kSize.x;
      for (int x = centre - columns; x <= centre + columns; ++x) {
        const Vec2 offset{(x - centre) * column_width, along - blow.along};
        float weight = 1 - glm::dot(offset, offset) / (kBlowReach * kBlowReach);
        if (weight < 0.05f) continue;
        // Raises the weight to the 16th power: 0.9 becomes 0.19, but 0.5 only 0.000015. Even the
        // least weight let through, 0.05, ends near 1.5e-21, still well above the starting 1e-24.
        for (int i = 0; i < 4; ++i) weight *= weight;
        // Wraps around the seam. A centre is at least 0.17 of the width and the reach at most
        // half, so x stays above -kSize.x and one added width is enough.
        dents[(x + kSize.x) % kSize.x] +=
            Vec4(blow.slant - offset * blow.curvature, blow.tarnish, 1) * weight * blow.force;
      }
    }
    return dents;
  }

  static Vec3 Rings(float from_lip) {
    Vec3 marks(0);
    for (const float ring : kRings) {
      const float across = (from_lip - ring) / kRingWidth;
      // The slope is 0 in the middle of a ring and opposite on its two sides, as in a groove; the
      // tarnish peaks in the middle and falls to 37% one ring width away.
      marks += Vec3(0, -across * kRingSlope, kRingTarnish) * std::exp(-across * across);
    }
    return marks;
  }

  std::span<const Vec2> profile_;
  // lengths_[i] is the distance along the profile to profile_[i]. The leading 0 belongs to the
  // first point, and gives the constructor's running sum its start.
  std::vector<float> lengths_{0};
  std::vector<Blow> blows_;
  std::minstd_rand dice_;  // with its fixed seed: it is the same bowl every evening
};

}  // namespace

render::Sprite HammeredRelief(std::span<const Vec2> profile) {
  Smith smith(profile);
  smith.Hammer();
  return render::Sprite::Pixels(smith.Finish());
}

}  // namespace resonel::content
