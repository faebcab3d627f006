#pragma once
// The legend of one chart of a plot window, under the chart: a coloured square
// and the name of each curve and mark, in rows as wide as the window. It lives
// outside the chart and draws itself, so that a name that changes with every
// entry ("central wavelength 800 nm") costs a line of text instead of laying
// the whole chart out again.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace quorbel {

// A curve or a mark as its legend lists it, in the colour it is drawn.
struct TLegendEntry {
    QString name;
    QColor color;
    bool operator==(const TLegendEntry&) const = default;
};

class TPlotLegend : public QWidget {
public:
    explicit TPlotLegend(QWidget* parent = nullptr);

    // Lists the entries; a chart with a single entry needs no legend.
    void Show(const std::vector<TLegendEntry>& entries);
    QStringList Names() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The entries of each row at the given width, as index ranges.
    std::vector<std::pair<std::size_t, std::size_t>> Rows(int width) const;
    int RowWidth(std::size_t first, std::size_t last) const;
    void Measure();

    std::vector<TLegendEntry> entries_;
    std::vector<int> widths_; // of each entry: square, gap and name
};

} // namespace quorbel
