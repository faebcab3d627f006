#include "SquareIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <vector>

namespace quorbel {

namespace {

// Draws on demand, so that only the sizes a window system asks for are
// rendered.
class TSquareIconEngine : public QIconEngine {
public:
    explicit TSquareIconEngine(const QIcon& picture) : picture_(picture) { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = qMin(rect.width(), rect.height());
        const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side, side);
        picture_.paint(painter, square, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        for (const TReady& ready : ready_)
            if (ready.pixmap.size() == size && ready.mode == mode && ready.state == state)
                return ready.pixmap;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        if (!pixmap.isNull())
            ready_.push_back({pixmap, mode, state});
    }

    // In the order added: a window system may take them in this order.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        QList<QSize> sizes;
        for (const TReady& ready : ready_)
            if (ready.mode == mode && ready.state == state)
                sizes.append(ready.pixmap.size());
        return sizes;
    }

    bool isNull() override { return picture_.isNull(); }

    QIconEngine* clone() const override
    {
        auto* copy = new TSquareIconEngine(picture_);
        copy->ready_ = ready_;
        return copy;
    }

private:
    struct TReady {
        QPixmap pixmap;
        QIcon::Mode mode;
        QIcon::State state;
    };

    QIcon picture_;
    std::vector<TReady> ready_;
};

} // namespace

QIcon SquareIcon(const QIcon& picture)
{
    return QIcon(new TSquareIconEngine(picture));
}

} // namespace quorbel
