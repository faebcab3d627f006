#include "PlotData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quorbel {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The x values of each piece, to compare pieces at a glance.
std::vector<std::vector<double>> PieceXs(const TPlotCurve& curve, bool logX, bool logY)
{
    std::vector<std::vector<double>> xs;
    for (const auto& piece : CurvePieces(curve, logX, logY)) {
        xs.emplace_back();
        for (const TPlotPoint& point : piece)
            xs.back().push_back(point.x);
    }
    return xs;
}

TEST(PlotDataTest, CurvesBreakWhereTheyHaveNoDrawableValue)
{
    struct Case {
        const char* what;
        std::vector<TPlotPoint> points;
        bool logX, logY;
        std::vector<std::vector<double>> pieces;
    };
    const Case cases[] = {
        {"all finite", {{1, 1}, {2, 4}, {3, 9}}, false, false, {{1, 2, 3}}},
        {"a pole in the middle", {{1, 1}, {2, Inf}, {3, 9}, {4, 16}}, false, false, {{1}, {3, 4}}},
        {"no value over a stretch", {{1, 1}, {2, NaN}, {3, NaN}, {4, -Inf}, {5, 2}}, false, false, {{1}, {5}}},
        {"bad ends", {{NaN, 1}, {2, 4}, {3, NaN}}, false, false, {{2}}},
        {"nothing drawable", {{1, NaN}, {2, Inf}}, false, false, {}},
        {"empty", {}, false, false, {}},
        {"zero and negative values on a log y axis",
         {{1, 1}, {2, 0}, {3, 2}, {4, -1}, {5, 3}},
         false,
         true,
         {{1}, {3}, {5}}},
        {"the same on a linear axis", {{1, 1}, {2, 0}, {3, 2}, {4, -1}}, false, false, {{1, 2, 3, 4}}},
        {"x at or below 0 on a log x axis", {{-1, 1}, {0, 1}, {1e-9, 1}, {1, 1}}, true, false, {{1e-9, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PieceXs({"curve", c.points}, c.logX, c.logY), c.pieces) << c.what;
}

TEST(PlotDataTest, DataTextSharesTheXColumnOfCurvesSampledAlike)
{
    TPlotChart chart;
    chart.x.title = "angle (deg)";
    chart.y.title = "reflectance";
    chart.curves = {{"p", {{0, 0.04}, {45, NaN}, {90, 1}}}, {"s", {{0, 0.04}, {45, 0.09}, {90, 1}}}};
    EXPECT_EQ(PlotDataText({{chart}}),
              "angle (deg)\tp\ts\n"
              "0\t0.04\t0.04\n"
              "45\t\t0.09\n"
              "90\t1\t1\n");
}

TEST(PlotDataTest, DataTextGivesEachDifferentlySampledCurveItsOwnColumns)
{
    // A nameless curve is headed by the y axis title; the shorter curve
    // leaves its cells empty; charts are parted by an empty line.
    TPlotChart first;
    first.x.title = "t (fs)";
    first.y.title = "intensity";
    first.curves = {{"", {{-1.5, 0.25}, {0, 1}, {1.5, 0.25}}}, {"chirped", {{-3, 0.5}, {3, 0.5}}}};
    TPlotChart second;
    second.x.title = "x";
    second.curves = {{"y", {{1e-7, 123456.789012345}}}};
    EXPECT_EQ(PlotDataText({{first, second}}),
              "t (fs)\tintensity\tt (fs)\tchirped\n"
              "-1.5\t0.25\t-3\t0.5\n"
              "0\t1\t3\t0.5\n"
              "1.5\t0.25\t\t\n"
              "\n"
              "x\ty\n"
              "1E-7\t123456.789\n");
}

} // namespace
} // namespace quorbel
