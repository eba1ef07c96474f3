/*
 * Builds the overlay in a fixed order: the canvas, the tinted column on it, then the statistics
 * grid and the graph row inside that column. Later steps dereference what earlier ones stored, and
 * the last one hands its BarGraph to the Stats component made just before.
 */
#include "devtools/developer_tools.h"

#include "devtools/bar_graph.h"
#include "devtools/stats.h"
#include "devtools/tool_canvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"

namespace resonel {
namespace {

constexpr int kOrder = 1000;
constexpr Vec2 kPanelSize{300, 200};
constexpr float kPanelAlpha = 0.4f;
constexpr float kTopPadding = 10;
// Two columns of 150 match the panel's width of 300.
constexpr Vec2 kCell{150, 20};
constexpr float kTextInset = 6;
constexpr float kGraphHeight = 50;
constexpr float kBarGap = 3;

}  // namespace

void DeveloperTools::CreateObjects() {
  CreateCanvas();
  CreateParent();
  CreateStats();
  CreateGraph();
}

// Needs CreateObjects to have run, as the image is made there. The alpha stays the same, so the
// overlay remains see-through.
void DeveloperTools::OnLowMemory() { _toolsPanels->SetColor({1, 0, 0, kPanelAlpha}); }

void DeveloperTools::CreateCanvas() { _toolsCanvas = AddToolCanvas(object(), "DevToolsCanvas", kOrder); }

void DeveloperTools::CreateParent() {
  _devTools = ui::Column(*_toolsCanvas, "DevTools", 0, {.top = kTopPadding});
  ui::BoxOf(*_devTools).Pin(ui::kTopLeft, kPanelSize);
  _toolsPanels = _devTools->Add<ui::Image>();
  _toolsPanels->SetColor(kBlack.WithAlpha(kPanelAlpha));
}

void DeveloperTools::CreateStats() {
  Object& stats = ui::Panel(*_devTools, "Stats");
  stats.Add<ui::Canvas>();
  ui::Grid& grid = stats.Add<ui::Grid>();
  grid.columns = 2;
  grid.cell = kCell;
  grid.padding.left = kTextInset;
  // The grid is the part that may grow, while the graph asks for a fixed height.
  ui::HintOf(stats).grow = 1;
  _statScript = stats.Add<Stats>();
}

void DeveloperTools::CreateGraph() {
  Object& graph = ui::Row(*_devTools, "Graph", kBarGap);
  graph.Add<ui::Canvas>();
  ui::Stack& row = *graph.Get<ui::Stack>();
  // BarGraph sets the height of each bar itself, so the row must leave heights alone and only
  // share out the width.
  row.sets_heights = false;
  row.equal_shares = true;
  row.alignment = ui::kBottomLeft;
  ui::HintOf(graph).height = kGraphHeight;
  _statScript->_barGraphs = graph.Add<BarGraph>();
}

}  // namespace resonel
