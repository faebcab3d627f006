#include "SquareIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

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

    bool isNull() override { return picture_.isNull(); }

    QIconEngine* clone() const override { return new TSquareIconEngine(picture_); }

private:
    QIcon picture_;
};

} // namespace

QIcon SquareIcon(const QIcon& picture)
{
    return QIcon(new TSquareIconEngine(picture));
}

} // namespace quorbel
