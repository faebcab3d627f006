#include "PlotData.h"

#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorbel {

namespace {

TPlotMark Mark(TPlotMark::TKind kind, double x, double y, double x2, double y2, std::string label)
{
    TPlotMark mark;
    mark.kind = kind;
    mark.x = x;
    mark.y = y;
    mark.x2 = x2;
    mark.y2 = y2;
    mark.label = std::move(label);
    return mark;
}

bool Drawable(double v, bool logarithmic)
{
    return std::isfinite(v) && (!logarithmic || v > 0);
}

bool SameX(const std::vector<TPlotPoint>& a, const std::vector<TPlotPoint>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TPlotPoint& p, const TPlotPoint& q) { return p.x == q.x; });
}

std::string Cell(double v)
{
    // Ten digits keep what a curve resolves; fields show fewer.
    constexpr int CellDigits = 10;
    return std::isfinite(v) ? FormatGeneral(v, CellDigits) : std::string();
}

// One column of the table: the x or y values of a curve.
struct TColumn {
    const TPlotCurve* curve;
    bool x;
};

void AppendMarks(const TPlotChart& chart, std::string& text)
{
    text += "mark\t" + chart.x.title + "\tto\n";
    for (const TPlotMark& mark : chart.marks) {
        const bool band = mark.kind == TPlotMark::TKind::Band;
        text += mark.label + '\t' + Cell(mark.x) + '\t' + (band ? Cell(mark.x2) : std::string()) + '\n';
    }
}

void AppendChart(const TPlotChart& chart, std::string& text)
{
    if (chart.curves.empty()) {
        AppendMarks(chart, text);
        return;
    }
    std::vector<TColumn> columns;
    const TPlotCurve* lastX = nullptr;
    for (const TPlotCurve& curve : chart.curves) {
        if (!lastX || !SameX(lastX->points, curve.points)) {
            columns.push_back({&curve, true});
            lastX = &curve;
        }
        columns.push_back({&curve, false});
    }
    std::size_t rows = 0;
    for (const TPlotCurve& curve : chart.curves)
        rows = std::max(rows, curve.points.size());

    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0)
            text += '\t';
        text +=
            columns[c].x ? chart.x.title : (columns[c].curve->name.empty() ? chart.y.title : columns[c].curve->name);
    }
    text += '\n';
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                text += '\t';
            const auto& points = columns[c].curve->points;
            if (row < points.size())
                text += Cell(columns[c].x ? points[row].x : points[row].y);
        }
        text += '\n';
    }
}

} // namespace

TPlotMark MarkVertical(double x, std::string label)
{
    return Mark(TPlotMark::TKind::Vertical, x, 0, 0, 0, std::move(label));
}

TPlotMark MarkHorizontal(double y, std::string label)
{
    return Mark(TPlotMark::TKind::Horizontal, 0, y, 0, 0, std::move(label));
}

TPlotMark MarkPoint(double x, double y, std::string label)
{
    return Mark(TPlotMark::TKind::Point, x, y, 0, 0, std::move(label));
}

TPlotMark MarkSegment(double x, double y, double x2, double y2, std::string label)
{
    return Mark(TPlotMark::TKind::Segment, x, y, x2, y2, std::move(label));
}

TPlotMark MarkBand(double from, double to, std::string label)
{
    return Mark(TPlotMark::TKind::Band, from, 0, to, 0, std::move(label));
}

TPlotMark MarkRowBand(double from, double to, double bottom, double top, std::string label)
{
    return Mark(TPlotMark::TKind::Band, from, bottom, to, top, std::move(label));
}

std::vector<std::vector<TPlotPoint>> CurvePieces(const TPlotCurve& curve, bool logX, bool logY)
{
    std::vector<std::vector<TPlotPoint>> pieces;
    bool broken = true;
    for (const TPlotPoint& point : curve.points) {
        if (!Drawable(point.x, logX) || !Drawable(point.y, logY)) {
            broken = true;
            continue;
        }
        if (broken)
            pieces.emplace_back();
        broken = false;
        pieces.back().push_back(point);
    }
    return pieces;
}

std::string PlotDataText(const TPlotData& plot)
{
    std::string text;
    for (std::size_t i = 0; i < plot.charts.size(); ++i) {
        if (i > 0)
            text += '\n';
        AppendChart(plot.charts[i], text);
    }
    return text;
}

} // namespace quorbel
