#pragma once
// Draws one chart of a plot into a Qt chart: its axes with their titles, a
// line series per unbroken piece of each curve, its marks, and the legend when
// there is more than one thing to tell apart.

#include "PlotData.h"

class QChart;

namespace quorbel {

// Replaces whatever the chart showed.
void DrawChart(QChart& chart, const TPlotChart& data);

} // namespace quorbel
