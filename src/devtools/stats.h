/*
 * Holds the limits, colour names and running figures of the overlay, which OnCreate sets up and
 * OnFrame then keeps current.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace resonel {

class BarGraph;
namespace ui {
class Label;
}

// Fills the grid on its object with the overlay's figures, and renews them every ten frames.
class Stats final : public Component {
 public:
  // The highest rates that still count as bad and as a warning, so 30 itself is red and 50 itself
  // yellow.
  static constexpr float BadFps = 30, WarningFps = 50;
  // The lowest use that counts as bad and as a warning.
  static constexpr int64_t BadMemory = 500, WarningMemory = 400;  // megabytes
  static constexpr int64_t BytesInMb = 1000000;
  static constexpr char TextFile[] = "GitId";
  static constexpr char AndroidBuildNumfilename[] = "BuildAndroidId";
  static constexpr char iOSBuildNumfilename[] = "BuildiOSId", WebGLBuildNumfilename[] = "BuildWebGLId";
  static constexpr char Green[] = "green", Yellow[] = "yellow", Red[] = "red";

  // Optional: while it is empty, only the texts are renewed.
  Ref<BarGraph> _barGraphs;

 private:
  void OnCreate() override;
  void OnFrame() override;
  ui::Label& AddField(const std::string& text);
  ui::Label& AddPair(const std::string& caption);
  void UpdateTexts(float fps);

  // Set in OnCreate; UpdateTexts uses them without a check.
  Ref<ui::Label> _framerateText, _memoryText, _exceptionText, _sceneText;
  // The rates since the last renewal, emptied once ten are in.
  std::vector<float> _averageFps;
  float _frameRate = 0;
  int64_t _usedMemory = 0, _systemMemory = 0;  // megabytes
  uint32_t _exceptionCount = 0;
  std::string _buildVersion, _id;
  std::string _activeScene;
};

}  // namespace resonel
