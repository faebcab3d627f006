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

// Where a value lies on an axis: 0 at its lower end, 1 at its upper.
class TAxisScale {
public:
    explicit TAxisScale(const TAxisSpan& span)
        : logarithmic_(span.logarithmic), lower_(At(span.lower)), width_(At(span.upper) - lower_)
    {
    }
    bool Usable() const { return std::isfinite(lower_) && std::isfinite(width_) && width_ != 0; }
    double operator()(double v) const { return (At(v) - lower_) / width_; }

private:
    double At(double v) const { return logarithmic_ ? std::log10(v) : v; }
    bool logarithmic_;
    double lower_, width_;
};

// The distance of p from the segment from a to b.
double DistanceFromSegment(TPlotPoint p, TPlotPoint a, TPlotPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

std::vector<TPlotPoint> DrawnPoints(const std::vector<TPlotPoint>& piece, const TAxisSpan& x, const TAxisSpan& y,
                                    double tolerance)
{
    const TAxisScale scaleX(x), scaleY(y);
    if (piece.size() < 3 || !scaleX.Usable() || !scaleY.Usable() || !(tolerance > 0))
        return piece;
    std::vector<TPlotPoint> onAxes;
    onAxes.reserve(piece.size());
    for (const TPlotPoint& point : piece) {
        onAxes.push_back({scaleX(point.x), scaleY(point.y)});
        if (!std::isfinite(onAxes.back().x) || !std::isfinite(onAxes.back().y))
            return piece; // beyond what can be measured: drawn as it is
    }

    // Splits each stretch at its point farthest from the line across it, as
    // long as that point is farther than the tolerance.
    std::vector<bool> kept(piece.size(), false);
    kept.front() = kept.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> stretches = {{0, piece.size() - 1}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        double farthest = -1;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance = DistanceFromSegment(onAxes[i], onAxes[first], onAxes[last]);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest > tolerance) {
            kept[at] = true;
            stretches.push_back({first, at});
            stretches.push_back({at, last});
        }
    }
    std::vector<TPlotPoint> drawn;
    for (std::size_t i = 0; i < piece.size(); ++i)
        if (kept[i])
            drawn.push_back(piece[i]);
    return drawn;
}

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
