/*
 * Turns the player's sessions into one point per local day, and keeps the month, the axis and the
 * buttons in step with the view. Data flows from ReadRecords through AddZeroRecords and
 * TotalsByDay into the chart; InitializeData runs that chain on the first frame and again when
 * OnInitializeCloud is raised. The filled `records` are kept, because the axis is fitted from them
 * and not from the chart's points. A button starts a tween and updates the rest at its end, while
 * a drag updates it at every step.
 */
#include "screens/charts/graph_chart_meditation_log.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "cloud/cloud_manager.h"
#include "core/helpers/math_extensions.h"
#include "core/state/game_state.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/charts/line_chart.h"

namespace resonel {
namespace {

using std::chrono::days;

constexpr char kSignInHint[] = "<link='signUp'><u>Sign in\nto keep your history</u></link>";
constexpr float kPageSeconds = 0.5f;
constexpr float kAxisSeconds = 0.4f;
// How many seconds before the view's left edge a session still counts for the axis.
constexpr double kAxisLookBack = 7200;
constexpr int kSecondsPerMinute = 60;
constexpr int kLowestAxisTop = 6;

struct DayTotal {
  DateTime day;
  int64_t seconds;
};

// `records` are in the order of time.
std::vector<DayTotal> TotalsByDay(std::span<const HistoryRecord> records) {
  // Compares neighbours only, so the records of one day must stand together; either direction of
  // time will do. A record of no length still opens a day, which is how empty days become points
  // at zero.
  std::vector<DayTotal> totals;
  for (const HistoryRecord& record : records) {
    const DateTime day = record.TimeStamp().Date();
    if (totals.empty() || totals.back().day != day) totals.push_back({day, 0});
    totals.back().seconds += record.LenghtInSeconds;
  }
  return totals;
}

int AxisTopFor(int minutes) {
  if (minutes < kLowestAxisTop) return kLowestAxisTop;
  // Leads to tops such as 45, 90 or 180, which Chart::GridStep divides into three equal parts of
  // 15, 30 or 60.
  const int step = minutes < 60 ? 15 : minutes <= 120 ? 30 : 60;
  return MathExtensions::RoundToNext(minutes, step);
}

}  // namespace

void GraphChartMeditationLog::OnCreate() { chart->SetDateFormat("dd"); }

void GraphChartMeditationLog::OnEnable() {
  if (!CloudManager::Instance) return;
  CloudManager::Instance->OnInitializeCloud.Add(*this, &GraphChartMeditationLog::OnInitializeData);
}

void GraphChartMeditationLog::OnDisable() {
  if (CloudManager::Instance) CloudManager::Instance->OnInitializeCloud.Remove(*this);
}

void GraphChartMeditationLog::OnFirstFrame() {
  Initialize();
  InitializeData();
}

void GraphChartMeditationLog::Initialize() {
  if (_prevButton) _prevButton->clicked.Add(*this, &GraphChartMeditationLog::ButtonPrevClicked);
  if (_nextButton) _nextButton->clicked.Add(*this, &GraphChartMeditationLog::ButtonNextClicked);
}

void GraphChartMeditationLog::InitializeData() {
  // A page still turning would go on moving the scroll away from the value set below.
  paging_.Stop();
  chart->StartBatch();
  // AddPoint appends, so without this a second run would double the points.
  chart->ClearCategory(kCategory);
  chart->SetHorizontalViewSize(Chart::TimeSpanToValue(days(_daysOnX)));
  chart->SetHorizontalScroll(Chart::DateToValue(DateTime::Today() - days(_daysOnX - 1)));

  ReadRecords();
  UpdateInfoText();
  AddZeroRecords();
  for (const auto& [day, seconds] : TotalsByDay(records)) {
    chart->AddPoint(kCategory, Chart::DateToValue(day), static_cast<double>(seconds) / kSecondsPerMinute);
  }
  chart->EndBatch();

  UpdateMonth();
  UpdateNavButtons();
  SetVerticalAxixResolution();
}

void GraphChartMeditationLog::ReadRecords() {
  records.clear();
  if (!GameState::Instance || !GameState::Instance->PlayerData) return;

  // Each stamp is turned into local time once, not at every comparison.
  const std::shared_ptr<PlayerData> copy = PlayerData::Clone(*GameState::Instance->PlayerData);
  // A multimap keeps sessions with equal stamps. Its pointers lead into `copy`, which has to live
  // until the last loop is done.
  std::multimap<DateTime, const HistoryRecord*, std::greater<>> newest_first;
  for (const auto& [key, record] : copy->history.HistoryRecords)
    newest_first.emplace(record.TimeStamp(), &record);
  for (const auto& [time, record] : newest_first) records.push_back(*record);
}

void GraphChartMeditationLog::UpdateInfoText() {
  const PlayerData* record = GameState::Instance ? GameState::Instance->PlayerData.get() : nullptr;
  const bool signed_in = record && record->playerStats.IsSignedWithMail();
  _infoText->object().SetActive(!signed_in);
  if (!signed_in) _infoText->SetText(kSignInHint);
}

// The line starts from zero on the day before the first session, and returns to it after a single day.
void GraphChartMeditationLog::AddZeroRecords() {
  if (records.empty()) return;
  const DateTime first = records.back().TimeStamp().Date(), last = records.front().TimeStamp().Date();

  std::vector<HistoryRecord> filled;
  // `unfilled` is the newest day that may still need a record. Sessions on the 3rd and the 6th
  // give 6, 5, 4, 3, 2, where 5, 4 and 2 are fillers; a single session on the 5th gives 6, 5, 4.
  DateTime unfilled = first == last ? last + days(1) : last;
  const auto fill_down_to = [&](const DateTime& day) {
    for (; unfilled > day; unfilled += -days(1)) filled.emplace_back(0, eHistoryType::Meditation, unfilled);
  };
  for (HistoryRecord& record : records) {
    const DateTime day = record.TimeStamp().Date();
    fill_down_to(day);
    filled.push_back(std::move(record));
    unfilled = day - days(1);
  }
  fill_down_to(first - days(2));
  records = std::move(filled);
}

void GraphChartMeditationLog::SetVerticalAxixResolution() {
  // The view is measured on the wall clock, so the sessions must be too: far from Greenwich, their UTC times
  // would leave out whole evenings or mornings that are in view.
  const auto value_of = [](const HistoryRecord& record) { return Chart::DateToValue(record.TimeStamp()); };
  const double left = chart->horizontal_scroll(), right = left + _daysOnX * LineChart::kDay;
  // The records run from new to old, so the comparison is reversed. This finds the first session
  // before the right edge, and the next search the first one at or before the look-back limit.
  const auto newest = std::ranges::upper_bound(records, right, std::greater(), value_of);
  const auto too_old =
      std::ranges::lower_bound(newest, records.end(), left - kAxisLookBack, std::greater(), value_of);
  // std::ranges::max needs at least one element. With nothing in view the axis stays as it is.
  if (newest == too_old) return;

  const int64_t most = std::ranges::max(TotalsByDay({newest, too_old}), {}, &DayTotal::seconds).seconds;
  // Counts whole minutes: 359 seconds are 5 minutes and get the lowest top, 6.
  const int top = AxisTopFor(most / kSecondsPerMinute);
  // A drag comes here at every step, and must not restart a tween that already runs to the same
  // top.
  if (std::exchange(scaling_to_, top) == top && scaling_.Running()) return;
  scaling_.Stop();
  scaling_ =
      Tween::To(*chart, &LineChart::vertical_view_size, &LineChart::SetVerticalViewSize, top, kAxisSeconds);
}

void GraphChartMeditationLog::OnMousePanSimulateWithButton(bool prev) {
  // A page that starts before the last has finished still ends on a whole day.
  const double page = (_daysOnX - 1) * LineChart::kDay;
  // With three days in view a page is two days long: the 10th to the 12th is followed by the 12th
  // to the 14th.
  const double target = LineChart::NearestDay(chart->horizontal_scroll()) + (prev ? -page : page);
  panValPrev = target;

  paging_.Stop();
  // Moves the view through SetHorizontalScroll, which does not raise `panned`; otherwise
  // OnMousePan would stop the tween at its first step.
  paging_ =
      Tween::To(*chart, &LineChart::horizontal_scroll, &LineChart::SetHorizontalScroll, target, kPageSeconds);
  paging_.With(Easing::InOutSine).Then(*this, [this, target] {
    UpdateNavButtons();
    UpdateMonth(target);
    SetVerticalAxixResolution();
  });
}

void GraphChartMeditationLog::OnMousePan() {
  paging_.Stop();
  UpdateNavButtons();
  UpdateMonth(chart->horizontal_scroll());
  SetVerticalAxixResolution();
  panValPrev = chart->horizontal_scroll();
}

// The month of the last day in view, before and after the first page alike.
void GraphChartMeditationLog::UpdateMonth(std::optional<double> scroll) {
  // A view from 30 January to 1 February shows February.
  const DateTime left_edge = Chart::ValueToDate(scroll.value_or(chart->horizontal_scroll()));
  _textMonth->SetText((left_edge + days(_daysOnX - 1)).Format("MMMM"));
}

void GraphChartMeditationLog::UpdateNavButtons() {
  if (!_nextButton) return;
  const DateTime left_edge = Chart::ValueToDate(chart->horizontal_scroll()).Date();
  _nextButton->object().SetActive(left_edge < DateTime::Today() + days(_daysOnX + 1));
}

}  // namespace resonel
