#pragma once

#include <optional>
#include <vector>

#include "core/record/history.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace resonel {

class LineChart;
namespace ui {
class Button;
class Label;
}  // namespace ui

// Fills a line chart with the minutes meditated on each local day, and pages through it.
class GraphChartMeditationLog final : public Component {
 public:
  static constexpr char kCategory[] = "MeditationTime";

  // Set in the scene. The buttons are optional.
  Ref<LineChart> chart;
  Ref<ui::Label> _textMonth;
  Ref<ui::Button> _prevButton, _nextButton;
  Ref<ui::Label> _infoText;
  int _daysOnX = 3;

  // Attaches the buttons.
  void Initialize();
  // Rebuilds the chart from the record, with today as the last day in view.
  void InitializeData();
  void OnInitializeData(bool /*isInitialized*/) { InitializeData(); }
  void OnSignIn(bool /*success*/, bool /*dataerror*/) { InitializeData(); }

  void ButtonPrevClicked() { OnMousePanSimulateWithButton(/*prev=*/true); }
  void ButtonNextClicked() { OnMousePanSimulateWithButton(/*prev=*/false); }
  // Turns a page; two neighbouring pages share one day.
  void OnMousePanSimulateWithButton(bool prev);
  // For the chart's `panned`.
  void OnMousePan();
  void OPointHovered() {}

  void UpdateMonth(std::optional<double> scroll = std::nullopt);
  void UpdateNavButtons();
  // Fits the vertical axis to the days in view.
  void SetVerticalAxixResolution();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  void ReadRecords();
  void AddZeroRecords();
  void UpdateInfoText();

  // Newest first, with a record of no length on each empty day.
  std::vector<HistoryRecord> records;
  double panValPrev = 0;  // 0 until the first pan
  Tween paging_, scaling_;
  int scaling_to_ = 0;
};

}  // namespace resonel
