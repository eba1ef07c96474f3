/*
 * Builds the card that charts minutes of meditation by day: a header with the month between two
 * paging buttons, the line chart, and a line with a link for signing in. One
 * GraphChartMeditationLog sits on the card and receives each of these parts as it is made. The
 * code here sets looks, sizes and connections, but puts no data into the chart.
 */
#include "content/home/chart_card.h"

#include "content/kit/controls.h"
#include "screens/charts/graph_chart_meditation_log.h"
#include "screens/charts/line_chart.h"
#include "screens/navigation/link_opener.h"
#include "screens/welcome/welcome_manager.h"

namespace resonel::content {
namespace {

constexpr int kDaysInView = 7;
constexpr float kFirstAxisTop = 6;
constexpr float kChartHeight = 430, kLeastChartHeight = 320;
constexpr ui::Insets kPadding{theme::kGap, theme::kGap, 24, 24};
// Top and bottom together take 168 units, so the plot itself is 262 high in a chart of 430, and
// 152 in one of 320.
constexpr ui::Insets kPlotMargins{.left = 84, .right = 8, .top = 44, .bottom = 124};
constexpr text::Style kSmallNote = theme::Sized(theme::kNote, 36);

// The button keeps its room while it is hidden, so that the month stays in the middle.
ui::Button& AddPageButton(Object& header, std::string name, char32_t glyph) {
  Object& place = kit::Fix(ui::Panel(header, name + "Place"), Vec2(theme::kTouch));
  // The name is moved from here, so the line above, which still reads it, must stay first.
  ui::Button& button = kit::IconButton(place, std::move(name), glyph, kit::Face::None);
  kit::IconOf(button).SetColor(theme::kLavender);
  return button;
}

void AddHeader(Object& card, GraphChartMeditationLog& log) {
  Object& header = kit::FixHeight(ui::Row(card, "Header"), theme::kTouch);
  log._prevButton = AddPageButton(header, "ChartPrev", icons::kPrevious);
  Object& titles = kit::Grow(ui::Column(header, "Titles"));
  log._textMonth = kit::Label(titles, "Month", theme::kHeading);
  kit::Label(titles, "Unit", kSmallNote, "Minutes of meditation");
  log._nextButton = AddPageButton(header, "ChartNext", icons::kNext);
}

LineChart& AddChart(Object& card) {
  Object& object = kit::Grow(ui::Panel(card, "Chart"));
  // The chart asks for 430 units, may be squeezed to 320 where the page is low, and takes spare
  // height because it grows.
  ui::HintOf(object).height = kChartHeight;
  ui::HintOf(object).SetMinimum({0, kLeastChartHeight});

  LineChart& chart = object.Add<LineChart>();
  chart.look = {.margins = kPlotMargins,
                .label_gap = 20,
                .labels = kSmallNote,
                .grid = theme::kLavender.WithAlpha(0.13f),
                .grid_width = theme::kLine};
  chart.line_look = {.line = theme::kBrass,
                     .width = 6,
                     .fill = theme::kBrass.WithAlpha(0.5f),
                     .marker = theme::kBrassLight,
                     .marker_radius = 10,
                     .date = theme::kSoftWhite,
                     .today = theme::kBrass,
                     .weekday_format = "ddd"};
  // Gives the vertical axis a range at once, so that it has one before there is any data.
  chart.SetVerticalViewSize(kFirstAxisTop);

  chart.placeholder =
      kit::Label(object, "NoHistory", kSmallNote, "Your first session will appear here").object();
  // The same margins as the plot's, so the text lies over the plot and not over the room for the
  // labels.
  ui::BoxOf(*chart.placeholder).Fill(kPlotMargins);
  return chart;
}

ui::Label& AddSignInHint(Object& card) {
  // Made without text: the label is handed to the log as _infoText.
  ui::Label& hint = kit::Label(card, "SignInHint", theme::Colored(kSmallNote, theme::kBrassLight));
  kit::FixHeight(hint.object(), theme::kTouch);
  hint.link_reach = theme::kLinkReach;
  LinkOpener& opener = hint.object().Add<LinkOpener>();
  opener._linkClickId = "signUp";
  // There is no WelcomeManager at hand here, so the opener itself is passed as the listener.
  opener.onLinkClick.Add(opener, &WelcomeManager::OpenWithSignIn);
  return hint;
}

}  // namespace

Object& AddChartCard(Object& parent) {
  Object& card = kit::Grow(kit::Card(parent, "ChartCard", /*spacing=*/0));
  card.Get<ui::Stack>()->padding = kPadding;
  GraphChartMeditationLog& log = card.Add<GraphChartMeditationLog>();
  log._daysOnX = kDaysInView;
  AddHeader(card, log);
  log.chart = AddChart(card);
  // The chart is read back from the log, so it must have been assigned first. Drags go to the same
  // log that holds the two paging buttons.
  log.chart->panned.Add(log, &GraphChartMeditationLog::OnMousePan);
  log._infoText = AddSignInHint(card);
  return card;
}

}  // namespace resonel::content
