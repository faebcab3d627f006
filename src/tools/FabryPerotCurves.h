#pragma once
// The Fabry-Perot window's plot: the Airy transmission of the plano
// interferometer with the window's mirror reflectivity and losses over -1.5 to
// +1.5 free spectral ranges, the offset in the unit of the plano FSR field and
// the transmission in that of the plano throughput field, with the FSR and the
// linewidth FSR/finesse marked.

#include "FabryPerotSheet.h"
#include "PlotData.h"

namespace quorbel {

TPlotData FabryPerotPlot(const TFabryPerotSheet& sheet);

} // namespace quorbel
