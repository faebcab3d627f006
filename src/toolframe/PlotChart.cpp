#include "PlotChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorbel {

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

struct TRange {
    double lower = std::numeric_limits<double>::infinity();
    double upper = -std::numeric_limits<double>::infinity();
    void Add(double v, bool logarithmic)
    {
        if (!std::isfinite(v) || (logarithmic && v <= 0))
            return;
        lower = std::min(lower, v);
        upper = std::max(upper, v);
    }
    bool Empty() const { return lower > upper; }
};

// The axis range: fixed, or the data's with a little room on a linear axis.
TRange AxisRange(const TPlotAxis& axis, TRange data, bool padded)
{
    if (axis.Fixed())
        return {axis.lower, axis.upper};
    if (data.Empty())
        return axis.logarithmic ? TRange{1, 10} : TRange{0, 1};
    if (axis.logarithmic) {
        if (data.lower == data.upper)
            return {data.lower / 10, data.upper * 10};
        return data;
    }
    double span = data.upper - data.lower;
    if (span == 0)
        span = data.lower == 0 ? 1 : std::abs(data.lower);
    const double room = padded ? span * 0.05 : 0;
    return {data.lower - room, data.upper + room};
}

// A round step between ticks: 1, 2 or 5 times a power of ten, giving about
// five ticks over the span.
double TickStep(double span)
{
    if (!(span > 0) || !std::isfinite(span))
        return 1;
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double fraction = rough / power;
    return (fraction <= 1.5 ? 1 : fraction <= 3.5 ? 2 : fraction <= 7.5 ? 5 : 10) * power;
}

// Sets what changed only: every change of an axis lays the chart out and
// moves every series again.
void SetAxis(QAbstractAxis& axis, const TPlotAxis& wanted, TRange range)
{
    const QString title = Text(wanted.title);
    if (axis.titleText() != title)
        axis.setTitleText(title);
    if (auto* linear = qobject_cast<QValueAxis*>(&axis)) {
        const double step = TickStep(range.upper - range.lower);
        if (linear->tickInterval() != step)
            linear->setTickInterval(step);
        if (linear->min() != range.lower || linear->max() != range.upper)
            linear->setRange(range.lower, range.upper);
    } else if (auto* log = qobject_cast<QLogValueAxis*>(&axis)) {
        if (log->min() != range.lower || log->max() != range.upper)
            log->setRange(range.lower, range.upper);
    }
}

QAbstractAxis* MakeAxis(const TPlotAxis& axis, TRange range)
{
    QAbstractAxis* made = nullptr;
    if (axis.logarithmic) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%g"));
        log->setMinorTickCount(8);
        made = log;
    } else {
        auto* linear = new QValueAxis;
        // Ticks at round values, wherever the range ends.
        linear->setTickType(QValueAxis::TicksDynamic);
        linear->setTickAnchor(0);
        linear->setLabelFormat(QStringLiteral("%g"));
        made = linear;
    }
    SetAxis(*made, axis, range);
    return made;
}

// What a series shows: a line, a dot or a band; its place in the plot (the
// piece of a curve or the mark it draws) decides its look and whether the
// legend lists it.
struct TSeriesSpec {
    enum class TKind { Line, Dot, Band };
    TKind kind = TKind::Line;
    QString role; // "curve 0 piece 1", "mark 2"
    QString name;
    QList<QPointF> points; // a band's upper edge
    QList<QPointF> lower;  // a band's lower edge
};

constexpr const char* RoleProperty = "plotRole";

QList<QPointF> Points(const std::vector<TPlotPoint>& piece)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(piece.size()));
    for (const TPlotPoint& point : piece)
        points.append(QPointF(point.x, point.y));
    return points;
}

void Attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y)
{
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QLineSeries* Line(const QList<QPointF>& points)
{
    auto* series = new QLineSeries;
    series->replace(points);
    return series;
}

void HideFromLegend(QChart& chart, QAbstractSeries* series)
{
    for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(false);
}

} // namespace

void DrawChart(QChart& chart, const TPlotChart& data)
{
    const bool logX = data.x.logarithmic, logY = data.y.logarithmic;
    TRange xData, yData;
    std::vector<std::vector<std::vector<TPlotPoint>>> pieces;
    for (const TPlotCurve& curve : data.curves) {
        pieces.push_back(CurvePieces(curve, logX, logY));
        for (const auto& piece : pieces.back())
            for (const TPlotPoint& point : piece) {
                xData.Add(point.x, logX);
                yData.Add(point.y, logY);
            }
    }
    using K = TPlotMark::TKind;
    for (const TPlotMark& mark : data.marks) {
        if (mark.kind == K::Vertical || mark.kind == K::Point || mark.kind == K::Segment)
            xData.Add(mark.x, logX);
        if (mark.kind == K::Segment)
            xData.Add(mark.x2, logX);
        if (mark.kind == K::Horizontal || mark.kind == K::Point || mark.kind == K::Segment)
            yData.Add(mark.y, logY);
        if (mark.kind == K::Segment)
            yData.Add(mark.y2, logY);
    }
    const TRange xRange = AxisRange(data.x, xData, false);
    const TRange yRange = AxisRange(data.y, yData, true);

    // The axes: kept when they are of the same kind, so that a chart drawn
    // again after an entry only moves its points.
    QAbstractAxis* xAxis = chart.axes(Qt::Horizontal).value(0);
    QAbstractAxis* yAxis = chart.axes(Qt::Vertical).value(0);
    const auto kindFits = [](QAbstractAxis* axis, const TPlotAxis& wanted) {
        return axis && (axis->type() == QAbstractAxis::AxisTypeLogValue) == wanted.logarithmic;
    };
    const bool axesKept = kindFits(xAxis, data.x) && kindFits(yAxis, data.y);
    if (axesKept) {
        SetAxis(*xAxis, data.x, xRange);
        SetAxis(*yAxis, data.y, yRange);
    } else {
        chart.removeAllSeries();
        for (QAbstractAxis* axis : chart.axes()) {
            chart.removeAxis(axis);
            delete axis;
        }
        xAxis = MakeAxis(data.x, xRange);
        yAxis = MakeAxis(data.y, yRange);
        chart.addAxis(xAxis, Qt::AlignBottom);
        chart.addAxis(yAxis, Qt::AlignLeft);
    }
    if (chart.title() != Text(data.title))
        chart.setTitle(Text(data.title));
    const TRange xSpan = xRange, ySpan = yRange;

    std::vector<TSeriesSpec> specs;
    for (std::size_t c = 0; c < data.curves.size(); ++c)
        for (std::size_t p = 0; p < pieces[c].size(); ++p)
            specs.push_back({TSeriesSpec::TKind::Line, QStringLiteral("curve %1 piece %2").arg(c).arg(p),
                             Text(data.curves[c].name), Points(pieces[c][p]), {}});
    for (std::size_t m = 0; m < data.marks.size(); ++m) {
        const TPlotMark& mark = data.marks[m];
        TSeriesSpec spec{TSeriesSpec::TKind::Line, QStringLiteral("mark %1").arg(m), Text(mark.label), {}, {}};
        switch (mark.kind) {
        case K::Vertical: spec.points = {QPointF(mark.x, ySpan.lower), QPointF(mark.x, ySpan.upper)}; break;
        case K::Horizontal: spec.points = {QPointF(xSpan.lower, mark.y), QPointF(xSpan.upper, mark.y)}; break;
        case K::Segment: spec.points = {QPointF(mark.x, mark.y), QPointF(mark.x2, mark.y2)}; break;
        case K::Point:
            spec.kind = TSeriesSpec::TKind::Dot;
            spec.points = {QPointF(mark.x, mark.y)};
            break;
        case K::Band:
            spec.kind = TSeriesSpec::TKind::Band;
            spec.points = {QPointF(mark.x, ySpan.upper), QPointF(mark.x2, ySpan.upper)};
            spec.lower = {QPointF(mark.x, ySpan.lower), QPointF(mark.x2, ySpan.lower)};
            break;
        }
        specs.push_back(std::move(spec));
    }

    // The same series as before: only their points and names change.
    const QList<QAbstractSeries*> present = chart.series();
    bool same = axesKept && present.size() == static_cast<qsizetype>(specs.size());
    for (std::size_t i = 0; same && i < specs.size(); ++i)
        same = present[static_cast<qsizetype>(i)]->property(RoleProperty).toString() == specs[i].role;
    if (same) {
        for (std::size_t i = 0; i < specs.size(); ++i) {
            QAbstractSeries* series = present[static_cast<qsizetype>(i)];
            if (series->name() != specs[i].name)
                series->setName(specs[i].name);
            if (auto* band = qobject_cast<QAreaSeries*>(series)) {
                band->upperSeries()->replace(specs[i].points);
                band->lowerSeries()->replace(specs[i].lower);
            } else {
                static_cast<QXYSeries*>(series)->replace(specs[i].points);
            }
        }
        return;
    }

    chart.removeAllSeries();
    int shown = 0;
    QLineSeries* firstPiece = nullptr;
    QString curve;
    for (const TSeriesSpec& spec : specs) {
        QAbstractSeries* series = nullptr;
        switch (spec.kind) {
        case TSeriesSpec::TKind::Line: series = Line(spec.points); break;
        case TSeriesSpec::TKind::Dot: {
            auto* dot = new QScatterSeries;
            dot->replace(spec.points);
            dot->setMarkerSize(9);
            series = dot;
            break;
        }
        case TSeriesSpec::TKind::Band: {
            auto* upper = Line(spec.points);
            auto* lower = Line(spec.lower);
            auto* band = new QAreaSeries(upper, lower);
            // The band keeps its edges (it does not own them by itself).
            upper->setParent(band);
            lower->setParent(band);
            series = band;
            break;
        }
        }
        series->setName(spec.name);
        series->setProperty(RoleProperty, spec.role);
        Attach(chart, series, xAxis, yAxis);
        const bool isCurve = spec.role.startsWith(QLatin1String("curve"));
        if (isCurve) {
            auto* line = static_cast<QLineSeries*>(series);
            const QString owner = spec.role.section(QLatin1Char(' '), 0, 1);
            if (owner != curve) {
                // A curve's first piece: a bold line in the legend.
                curve = owner;
                firstPiece = line;
                QPen pen = line->pen();
                pen.setWidthF(2);
                line->setPen(pen);
                ++shown;
            } else {
                line->setPen(firstPiece->pen());
                HideFromLegend(chart, line);
            }
            continue;
        }
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            QPen pen = line->pen();
            pen.setStyle(Qt::DashLine);
            pen.setWidthF(1.5);
            line->setPen(pen);
        } else if (auto* band = qobject_cast<QAreaSeries*>(series)) {
            QColor fill = band->brush().color();
            fill.setAlpha(60);
            band->setBrush(fill);
            band->setPen(Qt::NoPen);
        }
        ++shown;
    }
    chart.legend()->setVisible(shown > 1);
}

} // namespace quorbel
