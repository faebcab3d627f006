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

QAbstractAxis* MakeAxis(const TPlotAxis& axis, TRange range)
{
    if (axis.logarithmic) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%g"));
        log->setMinorTickCount(8);
        log->setRange(range.lower, range.upper);
        log->setTitleText(Text(axis.title));
        return log;
    }
    auto* linear = new QValueAxis;
    linear->setRange(range.lower, range.upper);
    if (!axis.Fixed())
        linear->applyNiceNumbers();
    linear->setLabelFormat(QStringLiteral("%g"));
    linear->setTitleText(Text(axis.title));
    return linear;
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
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
    chart.setTitle(Text(data.title));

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
    for (const TPlotMark& mark : data.marks) {
        using K = TPlotMark::TKind;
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
    QAbstractAxis* xAxis = MakeAxis(data.x, xRange);
    QAbstractAxis* yAxis = MakeAxis(data.y, yRange);
    chart.addAxis(xAxis, Qt::AlignBottom);
    chart.addAxis(yAxis, Qt::AlignLeft);
    // The marks span the axes as drawn (nice numbers may have widened them).
    const auto span = [](QAbstractAxis* axis, TRange range) {
        if (auto* linear = qobject_cast<QValueAxis*>(axis))
            return TRange{linear->min(), linear->max()};
        return range;
    };
    const TRange xSpan = span(xAxis, xRange), ySpan = span(yAxis, yRange);

    int shown = 0;
    for (std::size_t c = 0; c < data.curves.size(); ++c) {
        QLineSeries* first = nullptr;
        for (const auto& piece : pieces[c]) {
            QList<QPointF> points;
            points.reserve(static_cast<qsizetype>(piece.size()));
            for (const TPlotPoint& point : piece)
                points.append(QPointF(point.x, point.y));
            QLineSeries* series = Line(points);
            Attach(chart, series, xAxis, yAxis);
            if (!first) {
                first = series;
                series->setName(Text(data.curves[c].name));
                QPen pen = series->pen();
                pen.setWidthF(2);
                series->setPen(pen);
                ++shown;
            } else {
                series->setPen(first->pen());
                HideFromLegend(chart, series);
            }
        }
    }

    for (const TPlotMark& mark : data.marks) {
        using K = TPlotMark::TKind;
        QAbstractSeries* series = nullptr;
        switch (mark.kind) {
        case K::Vertical:
            series = Line({QPointF(mark.x, ySpan.lower), QPointF(mark.x, ySpan.upper)});
            break;
        case K::Horizontal:
            series = Line({QPointF(xSpan.lower, mark.y), QPointF(xSpan.upper, mark.y)});
            break;
        case K::Segment:
            series = Line({QPointF(mark.x, mark.y), QPointF(mark.x2, mark.y2)});
            break;
        case K::Point: {
            auto* dot = new QScatterSeries;
            dot->append(mark.x, mark.y);
            dot->setMarkerSize(9);
            series = dot;
            break;
        }
        case K::Band: {
            auto* lower = Line({QPointF(mark.x, ySpan.lower), QPointF(mark.x2, ySpan.lower)});
            auto* upper = Line({QPointF(mark.x, ySpan.upper), QPointF(mark.x2, ySpan.upper)});
            auto* band = new QAreaSeries(upper, lower);
            // The band keeps its edges (it does not own them by itself).
            upper->setParent(band);
            lower->setParent(band);
            series = band;
            break;
        }
        }
        series->setName(Text(mark.label));
        Attach(chart, series, xAxis, yAxis);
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
