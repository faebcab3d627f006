#include "SvgIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>
#include <tuple>

namespace quorbel {

namespace {

class TSvgIconEngine : public QIconEngine {
public:
    explicit TSvgIconEngine(QString path) : path_(std::move(path)) { }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return FittedSize(size); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const auto key = std::make_tuple(size.width(), size.height(), int(mode), int(state));
        if (const auto kept = pixmaps_.find(key); kept != pixmaps_.end())
            return kept->second;
        QPixmap drawn = Draw(size, mode);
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

    QIconEngine* clone() const override { return new TSvgIconEngine(path_); }

private:
    QSvgRenderer& Renderer()
    {
        if (!renderer_)
            renderer_ = std::make_unique<QSvgRenderer>(path_);
        return *renderer_;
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

    QPixmap Draw(const QSize& size, QIcon::Mode mode)
    {
        const QSize fitted = FittedSize(size);
        if (!fitted.isValid())
            return {};
        QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        Renderer().render(&painter);
        painter.end();
        QPixmap drawn = QPixmap::fromImage(image);
        // The file holds the normal look; the style makes the others from it.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
            if (!styled.isNull())
                drawn = styled;
        }
        return drawn;
    }

    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;
    std::map<std::tuple<int, int, int, int>, QPixmap> pixmaps_;
};

} // namespace

QIcon SvgIcon(const QString& path)
{
    return QIcon(new TSvgIconEngine(path));
}

} // namespace quorbel
