#include "RefractionCurves.h"

#include "PlotText.h"
#include "RefractionSheet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>

namespace quorbel {

double CriticalAngle(double n)
{
    return ArcSinChecked(1 / n).angle;
}

TReflectanceCurves ReflectanceCurves(double n, int steps)
{
    constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();
    steps = std::max(steps, 1);
    std::vector<double> angles;
    for (int i = 0; i <= steps; ++i)
        angles.push_back(std::numbers::pi / 2 * i / steps);
    const double critical = CriticalAngle(n);
    const auto at = std::lower_bound(angles.begin(), angles.end(), critical);
    if (at != angles.end() && *at != critical)
        angles.insert(at, critical);

    TReflectanceCurves curves;
    const long double fromGlass = 1 / static_cast<long double>(n);
    for (const double angle : angles) {
        const TReflectance vacuum = FresnelReflectance(n, angle);
        const TReflectance glass = FresnelReflectance(fromGlass, angle);
        curves.angle.push_back(angle);
        curves.vacuumP.push_back(vacuum.p);
        curves.vacuumS.push_back(vacuum.s);
        curves.glassP.push_back(glass.totalReflection ? NoValue : glass.p);
        curves.glassS.push_back(glass.totalReflection ? NoValue : glass.s);
    }
    return curves;
}

TPlotData RefractionPlot(const TRefractionSheet& sheet)
{
    using S = TRefractionSheet;
    const TValueWithUnit& angleField = sheet.Field(S::AngleOfIncidence);
    const TValueWithUnit& reflectionField = sheet.Field(S::ReflectionP);
    const double angleFactor = angleField.Factor(), fractionFactor = reflectionField.Factor();
    const std::string angleUnit = angleField.UnitName();

    TPlotChart chart;
    chart.title =
        "reflectance from the vacuum and from the glass side, n = " + FieldAmount(sheet.Field(S::RefractiveIndex));
    chart.x.title = AxisTitle("angle of incidence", angleUnit);
    chart.x.lower = 0;
    chart.x.upper = std::numbers::pi / 2 / angleFactor;
    chart.y.title = AxisTitle("reflectance", reflectionField.UnitName());
    chart.y.lower = 0;
    chart.y.upper = 1 / fractionFactor;

    const TReflectanceCurves curves = ReflectanceCurves(sheet.n);
    const auto addCurve = [&](const char* name, const std::vector<double>& values) {
        TPlotCurve curve {name, {}};
        for (std::size_t i = 0; i < curves.angle.size(); ++i)
            curve.points.push_back({curves.angle[i] / angleFactor, values[i] / fractionFactor});
        chart.curves.push_back(std::move(curve));
    };
    addCurve("p (vacuum)", curves.vacuumP);
    addCurve("s (vacuum)", curves.vacuumS);
    addCurve("p (glass)", curves.glassP);
    addCurve("s (glass)", curves.glassS);

    const double critical = CriticalAngle(sheet.n);
    chart.marks.push_back(
        MarkVertical(BrewsterAngleOf(sheet.n) / angleFactor, "Brewster " + FieldAmount(sheet.Field(S::BrewsterAngle))));
    chart.marks.push_back(MarkVertical(
        critical / angleFactor, "critical " + AmountText(critical / angleFactor, angleUnit, angleField.Precision())));
    chart.marks.push_back(MarkVertical(sheet.alpha / angleFactor, "α " + FieldAmount(angleField)));
    TPlotData plot;
    plot.charts.push_back(std::move(chart));
    return plot;
}

} // namespace quorbel
