#pragma once
// Draws one chart of a plot into a Qt chart: its axes with their titles, a
// line series per unbroken piece of each curve, and its marks; and tells what
// its legend lists.

#include "PlotData.h"
#include "PlotLegend.h"

#include <vector>

class QChart;

namespace quorbel {

// Replaces whatever the chart showed; returns the entries of its legend, which
// the chart leaves to a TPlotLegend: in the chart's own, every change of a
// name would lay the whole chart out again.
std::vector<TLegendEntry> DrawChart(QChart& chart, const TPlotChart& data);

} // namespace quorbel
