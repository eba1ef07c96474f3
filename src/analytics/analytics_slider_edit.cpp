/*
 * Reports the slider's value as a percentage under analyticsParameterName when the press ends, so
 * a drag gives one report instead of a stream.
 */
#include "analytics/analytics_slider_edit.h"

#include "analytics/report_event.h"
#include "analytics/slider_percent.h"
#include "engine/scene/object.h"
#include "engine/ui/slider.h"

namespace resonel {

void AnalyticsSliderEdit::OnPointerUp(const ui::Pointer&) {
  const Ref<ui::Slider> slider = object().Get<ui::Slider>();
  ReportEvent::UserEvents::SliderEdit(analyticsParameterName, SliderPercent(slider->value()));
}

}  // namespace resonel
