#pragma once
// The curves of the pulse trains plot: three consecutive pulses of the chosen
// shape, and where neighbours cross. No Qt.

#include "PulseCurves.h"
#include "PulstrainsSheet.h"

#include <array>

namespace quorbel {

struct TPulseTrainCurves {
    // The pulses centred at -T, 0 and +T (T the period), over -1.5 T to
    // 1.5 T, at the same times; time in s, intensity in per cent of the peak.
    std::array<TCurvePoints, 3> pulses;
    double period = 0;        // s
    double crossingLevel = 0; // per cent of the peak, at -+T/2
};

TPulseTrainCurves PulseTrainCurves(const TPulstrainsSheet& sheet);

// The window's plot: the three pulses against time in the period field's
// unit, the level at which they cross marked as the status text gives it.
TPlotData PulstrainsPlot(const TPulstrainsSheet& sheet);

} // namespace quorbel
