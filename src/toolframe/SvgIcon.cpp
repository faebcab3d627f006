#include "SvgIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace quorbel {

namespace {

class TSvgIconEngine : public QIconEngine {
public:
    TSvgIconEngine(QString path, TDrawnAhead drawnAhead)
        : path_(std::move(path)), drawnAhead_(std::move(drawnAhead)) { }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QPixmap ahead = DrawnAhead(size);
        return ahead.isNull() ? FittedSize(size) : ahead.size();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const auto key = std::make_tuple(size.width(), size.height(), int(mode), int(state));
        if (const auto kept = pixmaps_.find(key); kept != pixmaps_.end())
            return kept->second;
        QPixmap drawn = DrawnAhead(size);
        if (drawn.isNull())
            drawn = Draw(size);
        if (!drawn.isNull() && mode != QIcon::Normal)
            drawn = Styled(drawn, mode);
        if (!drawn.isNull())
            pixmaps_.emplace(key, drawn);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize pixels = rect.size();
        if (painter->device())
            pixels *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    // Asked before anything is drawn (buttons ask when they are made), so it
    // does not parse: a file that is there counts until it fails to parse.
    bool isNull() override { return renderer_ ? !renderer_->isValid() : !QFileInfo::exists(path_); }

    QIconEngine* clone() const override { return new TSvgIconEngine(path_, drawnAhead_); }

private:
    QSvgRenderer& Renderer()
    {
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(path_);
        return *renderer_;
    }

    // Looked up once per size.
    QPixmap DrawnAhead(const QSize& size)
    {
        if (!drawnAhead_)
            return {};
        const auto key = std::make_pair(size.width(), size.height());
        auto found = ahead_.find(key);
        if (found == ahead_.end())
            found = ahead_.emplace(key, drawnAhead_(size)).first;
        return found->second;
    }

    // The picture's own size scaled to fit, at its proportions; invalid when
    // nothing can be drawn.
    QSize FittedSize(const QSize& size)
    {
        if (!Renderer().isValid())
            return {};
        QSize fitted = Renderer().defaultSize();
        if (!fitted.isNull())
            fitted.scale(size, Qt::KeepAspectRatio);
        return fitted.isEmpty() ? QSize() : fitted;
    }

    QPixmap Draw(const QSize& size)
    {
        const QSize fitted = FittedSize(size);
        if (!fitted.isValid())
            return {};
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        Renderer().render(&painter);
        painter.end();
        return QPixmap::fromImage(image);
    }

    // The file holds the normal look; the style makes the others from it.
    static QPixmap Styled(const QPixmap& normal, QIcon::Mode mode)
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return normal;
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        return styled.isNull() ? normal : styled;
    }

    QString path_;
    TDrawnAhead drawnAhead_;
    std::unique_ptr<QSvgRenderer> renderer_;
    std::map<std::pair<int, int>, QPixmap> ahead_;
    std::map<std::tuple<int, int, int, int>, QPixmap> pixmaps_;
};

} // namespace

QIcon SvgIcon(const QString& path, TDrawnAhead drawnAhead)
{
    return QIcon(new TSvgIconEngine(path, std::move(drawnAhead)));
}

} // namespace quorbel
