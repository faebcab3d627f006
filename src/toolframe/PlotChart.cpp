#include "PlotChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPen>
#include <QPointer>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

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
    if (!axis.numbered) {
        linear->setLabelsVisible(false);
        linear->setGridLineVisible(false);
    }
    return linear;
}

// Ten colours told apart easily, given in turn to the curves and then the
// marks: the chart theme's own five repeat too soon for a chart with four
// curves and three marks.
QColor NextColor(int& drawn)
{
    static constexpr QRgb Colors[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                      0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};
    return QColor::fromRgb(Colors[drawn++ % std::size(Colors)]);
}

const QString BandLabelsName = QStringLiteral("BandLabels");

// The names of row bands, written inside them: across a band wide enough,
// upright in a narrower one, left out where even that does not fit. Placed
// anew whenever the plot area moves; one set per drawing, and deleting it
// takes its labels off the chart.
class TBandLabels : public QObject {
public:
    explicit TBandLabels(QChart& chart) : QObject(&chart), chart_(chart)
    {
        setObjectName(BandLabelsName);
        connect(&chart, &QChart::plotAreaChanged, this, [this] { Place(); });
    }
    ~TBandLabels() override
    {
        // The chart deletes its items itself when it goes first.
        for (const TLabel& label : labels_)
            delete label.item.data();
    }
    TBandLabels(const TBandLabels&) = delete;
    TBandLabels& operator=(const TBandLabels&) = delete;

    void Add(const TPlotMark& band, QAbstractSeries* series)
    {
        auto* item = new QGraphicsTextItem(Text(band.label), &chart_);
        item->setObjectName(QStringLiteral("BandLabel"));
        item->setZValue(10);
        labels_.push_back({item, series, QPointF(band.x, band.y), QPointF(band.x2, band.y2)});
    }

    void Place()
    {
        constexpr qreal Margin = 2;
        for (const TLabel& label : labels_) {
            if (!label.item)
                continue;
            const QRectF area = QRectF(chart_.mapToPosition(label.from, label.series),
                                       chart_.mapToPosition(label.to, label.series))
                                    .normalized();
            const QRectF text = label.item->boundingRect();
            const bool across = text.width() + Margin <= area.width() && text.height() <= area.height();
            const bool upright = text.height() <= area.width() + Margin && text.width() <= area.height();
            label.item->setVisible(across || upright);
            label.item->setRotation(across ? 0 : -90);
            // Rotated about its top left corner, the text then runs upwards
            // from there.
            const QPointF centre = area.center();
            if (across)
                label.item->setPos(centre.x() - text.width() / 2, centre.y() - text.height() / 2);
            else
                label.item->setPos(centre.x() - text.height() / 2, centre.y() + text.width() / 2);
        }
    }

private:
    struct TLabel {
        QPointer<QGraphicsTextItem> item;
        QAbstractSeries* series;
        QPointF from, to;
    };
    QChart& chart_;
    std::vector<TLabel> labels_;
};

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
    // By name: the labels are a plain QObject to the meta-object system.
    delete chart.findChild<QObject*>(BandLabelsName, Qt::FindDirectChildrenOnly);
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
        if (mark.kind == K::Band && mark.y < mark.y2) {
            yData.Add(mark.y, logY);
            yData.Add(mark.y2, logY);
        }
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

    int shown = 0, drawn = 0;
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
                pen.setColor(NextColor(drawn));
                pen.setWidthF(2);
                series->setPen(pen);
                ++shown;
            } else {
                series->setPen(first->pen());
                HideFromLegend(chart, series);
            }
        }
    }

    TBandLabels* labels = nullptr;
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
            dot->setColor(NextColor(drawn));
            series = dot;
            break;
        }
        case K::Band: {
            const TRange across = mark.y < mark.y2 ? TRange{mark.y, mark.y2} : ySpan;
            auto* lower = Line({QPointF(mark.x, across.lower), QPointF(mark.x2, across.lower)});
            auto* upper = Line({QPointF(mark.x, across.upper), QPointF(mark.x2, across.upper)});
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
            pen.setColor(NextColor(drawn));
            pen.setStyle(Qt::DashLine);
            pen.setWidthF(1.5);
            line->setPen(pen);
        } else if (auto* band = qobject_cast<QAreaSeries*>(series)) {
            QColor fill = NextColor(drawn);
            fill.setAlpha(60);
            band->setBrush(fill);
            band->setPen(Qt::NoPen);
            if (mark.y < mark.y2) {
                if (!labels)
                    labels = new TBandLabels(chart);
                labels->Add(mark, band);
                HideFromLegend(chart, band);
                continue;
            }
        }
        ++shown;
    }
    chart.legend()->setVisible(shown > 1);
    if (labels)
        labels->Place();
}

} // namespace quorbel
