#include "PulstrainsCurves.h"
#include "SheetTest.h"

#include <algorithm>
#include <cmath>

namespace quorbel {
namespace {

using TPulstrains = TPlain<TPulstrainsSheet>;
using S = TPulstrainsSheet;

// The curve's value at x, linear between its points.
double At(const TCurvePoints& curve, double x)
{
    const auto after =
        std::lower_bound(curve.begin(), curve.end(), x, [](const TPlotPoint& p, double t) { return p.x < t; });
    if (after == curve.begin())
        return after->y;
    const TPlotPoint& a = *(after - 1);
    const TPlotPoint& b = *after;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

bool Increasing(const TCurvePoints& curve)
{
    return std::is_sorted(curve.begin(), curve.end(),
                          [](const TPlotPoint& a, const TPlotPoint& b) { return a.x < b.x; });
}

// One time column serves every pulse of the chart.
bool SameTimes(const TCurvePoints& a, const TCurvePoints& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TPlotPoint& p, const TPlotPoint& q) { return p.x == q.x; });
}

using PulstrainsCurvesTest = SheetTest;

TEST_F(PulstrainsCurvesTest, ThreePulsesCrossAtTheLevelOfTheStatusText)
{
    struct Case {
        std::string duty; // % at 80 MHz
        TPulseShape shape;
        std::string percent; // as the status text gives it
    };
    const Case cases[] = {
        {"45", TPulseShape::Gaussian, "3.3"},     {"45", TPulseShape::Sech2, "7.7"},
        {"90", TPulseShape::Gaussian, "42.5"},    {"30", TPulseShape::Sech2, "1.1"},
        {"0.0008", TPulseShape::Gaussian, "0.0"}, // the start: needles 100 fs wide, 12.5 ns apart
    };
    for (const Case& c : cases) {
        TPulstrains sheet;
        sheet.ComboBox1Change(static_cast<int>(c.shape));
        sheet.Type(S::DutyCycle, c.duty);
        const std::string label = c.duty + " % " + std::to_string(static_cast<int>(c.shape));
        const TPulseTrainCurves curves = PulseTrainCurves(sheet);
        const double T = curves.period;
        EXPECT_EQ(sheet.Text(S::Period), FieldText(T / sheet.Field(S::Period).Factor(), 4)) << label;
        if (c.percent != "0.0") {
            EXPECT_NE(sheet.StatusText().find("at " + c.percent + "% level"), std::string::npos) << label;
        }
        EXPECT_EQ(CrossingPercentText(curves.crossingLevel / 100), c.percent) << label;

        for (int k = -1; k <= 1; ++k) {
            const TCurvePoints& pulse = curves.pulses[static_cast<std::size_t>(k + 1)];
            ASSERT_TRUE(Increasing(pulse)) << label;
            EXPECT_TRUE(SameTimes(pulse, curves.pulses[0])) << label;
            EXPECT_EQ(pulse.front().x, -1.5 * T) << label;
            EXPECT_EQ(pulse.back().x, 1.5 * T) << label;
            EXPECT_NEAR(At(pulse, k * T), 100, 1e-9) << label << " pulse " << k;
            // half maximum a duration apart: the shown FWHM duration
            EXPECT_NEAR(At(pulse, k * T - sheet.tau / 2), 50, 1e-6) << label << " pulse " << k;
            EXPECT_NEAR(At(pulse, k * T + sheet.tau / 2), 50, 1e-6) << label << " pulse " << k;
            EXPECT_TRUE(std::all_of(pulse.begin(), pulse.end(), [](const TPlotPoint& p) {
                return std::isfinite(p.y) && p.y >= 0;
            })) << label;
        }
        // Neighbours meet at the marked level, half a period from each centre.
        for (double x : {-T / 2, T / 2}) {
            const double left = At(curves.pulses[x < 0 ? 0 : 1], x);
            const double right = At(curves.pulses[x < 0 ? 1 : 2], x);
            EXPECT_NEAR(left, curves.crossingLevel, 0.05) << label;
            EXPECT_NEAR(right, curves.crossingLevel, 0.05) << label;
        }
    }
}

TEST_F(PulstrainsCurvesTest, RectangularPulsesHaveUprightEdges)
{
    TPulstrains sheet;
    sheet.ComboBox1Change(static_cast<int>(TPulseShape::Rectangular));
    sheet.Type(S::DutyCycle, "45");
    const TPulseTrainCurves curves = PulseTrainCurves(sheet);
    EXPECT_EQ(curves.crossingLevel, 0);
    const double T = curves.period;
    for (int k = -1; k <= 1; ++k) {
        const TCurvePoints& pulse = curves.pulses[static_cast<std::size_t>(k + 1)];
        // Each edge is a step between 0 and 100 from one point to the next,
        // with no time between them to speak of.
        std::vector<double> steps;
        for (std::size_t i = 1; i < pulse.size(); ++i) {
            if (std::fabs(pulse[i].y - pulse[i - 1].y) == 100) {
                EXPECT_LT(pulse[i].x - pulse[i - 1].x, 1e-12 * T) << k;
                steps.push_back(pulse[i].x);
            }
        }
        ASSERT_EQ(steps.size(), 2u) << k;
        EXPECT_NEAR(steps[0], k * T - sheet.tau / 2, 1e-12 * T) << k;
        EXPECT_NEAR(steps[1], k * T + sheet.tau / 2, 1e-12 * T) << k;
        EXPECT_EQ(At(pulse, k * T), 100) << k;
    }
}

TEST_F(PulstrainsCurvesTest, ThePlotIsDrawnInThePeriodsUnitWithTheCrossingMarked)
{
    TPulstrains sheet;
    sheet.ComboBox1Change(static_cast<int>(TPulseShape::Sech2));
    sheet.Type(S::DutyCycle, "45");
    sheet.UnitChange(S::Period, UnitIndex(TrainDurationUnits, "ps"));
    const TPlotData plot = PulstrainsPlot(sheet);
    ASSERT_EQ(plot.charts.size(), 1u);
    const TPlotChart& chart = plot.charts[0];
    EXPECT_EQ(chart.title, "three consecutive sech^2 pulses of 5.625e6 fs, 1.25e4 ps apart");
    EXPECT_EQ(chart.x.title, "time (ps)");
    ASSERT_EQ(chart.curves.size(), 3u);
    EXPECT_EQ(chart.curves[1].name, "pulse");
    EXPECT_NEAR(chart.curves[2].points.front().x, -18750, 1e-6);
    EXPECT_NEAR(chart.curves[2].points.back().x, 18750, 1e-6);
    EXPECT_NEAR(At(chart.curves[2].points, 12500), 100, 1e-9);
    ASSERT_EQ(chart.marks.size(), 1u);
    EXPECT_EQ(chart.marks[0].label, "pulses crossing at 7.7% level");
    EXPECT_NEAR(chart.marks[0].y, 7.7, 0.05);
}

} // namespace
} // namespace quorbel
