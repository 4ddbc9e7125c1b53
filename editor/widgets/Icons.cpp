#include "editor/widgets/Icons.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

// Outside any namespace, as the resource's init function is global.
static void InitIconResource() {
    Q_INIT_RESOURCE(icons);
}

namespace BorvanIcons {
namespace {

// The pictures are the SVG files of icons/; the SVG icon engine draws them at any size.
// This engine only adds the disabled look: grey and lighter, like the platform's own
// disabled glyphs (the style's own disabled look is much darker), and draws every other
// mode as the plain picture.
class FadedWhenDisabledEngine : public QIconEngine {
public:
    explicit FadedWhenDisabledEngine(const QString& file) : file_(file), picture_(file) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Disabled) return picture_.pixmap(size, 1.0, QIcon::Normal, state);
        // Faded once per size: buttons repaint often.
        const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        if (const auto it = faded_.constFind(key); it != faded_.constEnd()) return it.value();
        QImage image = picture_.pixmap(size, 1.0, QIcon::Normal, state)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int gray = 110 + qGray(line[x]) / 2;
                line[x] = qRgba(gray, gray, gray, qAlpha(line[x]) * 2 / 5);
            }
        }
        const QPixmap faded = QPixmap::fromImage(image);
        faded_.insert(key, faded);
        return faded;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QIconEngine* clone() const override { return new FadedWhenDisabledEngine(file_); }

private:
    QString file_;
    QIcon picture_;
    QHash<QString, QPixmap> faded_;
};

QIcon FromFile(const QString& name) {
    InitIconResource();
    const QString file = QStringLiteral(":/icons/%1.svg").arg(name);
    if (!QFile::exists(file)) return {};
    return QIcon(new FadedWhenDisabledEngine(file));
}

}  // namespace

QIcon Icon(const QString& name) {
    return FromFile(name);
}

QIcon ApplicationIcon() {
    return FromFile(QStringLiteral("borvan"));
}

}  // namespace BorvanIcons
