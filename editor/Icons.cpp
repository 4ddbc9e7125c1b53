/*
 * Turns icon names into QIcons whose pictures are painted by code rather than loaded from image
 * files. A static table maps each name to a drawing function, and Icon wraps the chosen function
 * in a PaintedIconEngine. The engine scales a painter from the 16 x 16 grid to the requested pixel
 * size and renders into a transparent image. It fades that image for the Disabled mode and caches
 * the result per size and mode. paint() goes through pixmap(), so both routes share one cache.
 * Every helper sets its own pen before drawing, so each drawing step starts from a known pen.
 */
#include "editor/Icons.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace BorvanIcons {
namespace {

// Every picture is drawn on a 16 x 16 grid; the engine scales it to the size asked for.
using Draw = void (*)(QPainter&);

// Shared palette; outlines are derived from these with darker(), so changing a fill colour also
// changes its outline.
const QColor Ink(40, 40, 48);
const QColor Paper(255, 255, 255);
const QColor Folder(232, 184, 64);
const QColor FolderDark(176, 128, 24);
const QColor Blue(40, 96, 184);
const QColor LightBlue(120, 168, 232);
const QColor Green(40, 150, 60);
const QColor Red(200, 48, 40);
const QColor Brown(150, 100, 50);

// Round joins and caps keep corners and line ends soft once the grid is scaled; the default is one
// grid unit wide, in Ink.
QPen InkPen(qreal width = 1.0, const QColor& color = Ink) {
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A sheet of paper with a folded corner.
void Page(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    // Outline with the top-right corner cut off by 3.5 units. For example, Page(p, 2.5, 1.5, 10,
    // 13) spans x 2.5 to 12.5 and starts the cut at x 9. Half-unit coordinates put a 1-wide line
    // exactly over one pixel row at 16 px.
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 3.5, y);
    path.lineTo(x + w, y + 3.5);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setPen(InkPen());
    p.setBrush(Paper);
    p.drawPath(path);
    // The fold's crease, drawn after the filled outline so that it stays visible.
    p.drawPolyline(QPolygonF({{x + w - 3.5, y}, {x + w - 3.5, y + 3.5}, {x + w, y + 3.5}}));
}

// Draws count grey lines two units apart, starting at y. For example, TextLines(p, 3.5, 6, 5, 3)
// draws lines at y 6, 8 and 10. The brush is left as it was.
void TextLines(QPainter& p, qreal x, qreal y, qreal w, int count) {
    p.setPen(InkPen(1.0, QColor(150, 150, 160)));
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(x, y + 2 * i), QPointF(x + w, y + 2 * i));
}

// The base is vertical at baseX from y 3.5 to 12.5, with the tip at (tipX, 8). A tip left of the
// base points left, as in Previous (tip 4, base 11.5).
void Triangle(QPainter& p, qreal tipX, qreal baseX, const QColor& color) {
    p.setPen(InkPen(1.0, color.darker(140)));
    p.setBrush(color);
    p.drawPolygon(QPolygonF({{baseX, 3.5}, {tipX, 8}, {baseX, 12.5}}));
}

// Two units wide and as tall as Triangle's base (3.5 to 12.5), with no outline, so bar and
// triangle line up.
void Bar(QPainter& p, qreal x, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color.darker(120));
    p.drawRect(QRectF(x, 3.5, 2, 9));
}

// Each arm reaches r units from the centre; the thick pen gives the sign its weight at 16 px.
void Plus(QPainter& p, qreal cx, qreal cy, qreal r, const QColor& color) {
    p.setPen(InkPen(2.6, color));
    p.drawLine(QPointF(cx - r, cy), QPointF(cx + r, cy));
    p.drawLine(QPointF(cx, cy - r), QPointF(cx, cy + r));
}

// The diagonals of a square whose half-side is r; width defaults to 2.4 units.
void Cross(QPainter& p, qreal cx, qreal cy, qreal r, const QColor& color, qreal width = 2.4) {
    p.setPen(InkPen(width, color));
    p.drawLine(QPointF(cx - r, cy - r), QPointF(cx + r, cy + r));
    p.drawLine(QPointF(cx - r, cy + r), QPointF(cx + r, cy - r));
}

void Circle(QPainter& p, qreal cx, qreal cy, qreal r, const QColor& fill) {
    p.setPen(InkPen(1.0, fill.darker(150)));
    p.setBrush(fill);
    p.drawEllipse(QPointF(cx, cy), r, r);
}

// Changes the painter's font for the rest of the drawing. The pixel size is in grid units, because
// the painter is already scaled: size 11 in a 32 px icon comes out about 22 px high.
void Letter(QPainter& p, const QRectF& box, const QString& text, const QColor& color, qreal size) {
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(qRound(size));
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

// Body with a cut top-right corner, a light rectangle at the top holding a dark slot, and a grey
// rectangle at the bottom. It is shared by Save and Save As.
void Floppy(QPainter& p) {
    p.setPen(InkPen(1.0, Blue.darker(160)));
    p.setBrush(Blue);
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawRect(QRectF(4, 2, 8, 5));
    p.setBrush(QColor(210, 210, 220));
    p.drawRect(QRectF(4, 9.5, 8, 5));
    p.setBrush(Blue.darker(130));
    p.drawRect(QRectF(9, 2.5, 2, 3.5));
}

// A page with an eight-stroke golden star centred at (12.5, 12), overlapping its lower-right
// corner.
void DrawNew(QPainter& p) {
    Page(p, 2.5, 1.5, 10, 13);
    p.setPen(InkPen(1.4, QColor(230, 170, 0)));
    p.drawLine(QPointF(12.5, 9), QPointF(12.5, 15));
    p.drawLine(QPointF(9.5, 12), QPointF(15.5, 12));
    p.drawLine(QPointF(10.5, 10), QPointF(14.5, 14));
    p.drawLine(QPointF(10.5, 14), QPointF(14.5, 10));
}

// The back of the folder is drawn first, then the lighter front flap as a slanted quadrilateral
// over it.
void DrawOpen(QPainter& p) {
    p.setPen(InkPen(1.0, FolderDark));
    p.setBrush(Folder.darker(110));
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(5.5, 3.5);
    back.lineTo(6.5, 5);
    back.lineTo(12.5, 5);
    back.lineTo(12.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(Folder);
    p.drawPolygon(QPolygonF({{1.5, 13.5}, {4, 7.5}, {15, 7.5}, {12.5, 13.5}}));
}

void DrawSave(QPainter& p) {
    Floppy(p);
}

// Differs from Save only by the golden diagonal stroke across the lower-right corner.
void DrawSaveAs(QPainter& p) {
    Floppy(p);
    p.setPen(InkPen(2.2, QColor(230, 170, 0)));
    p.drawLine(QPointF(8, 15), QPointF(15, 8));
}

// The green arrow starts inside the page at x 7.5 and points right past its edge.
void DrawExport(QPainter& p) {
    Page(p, 1.5, 1.5, 9, 13);
    TextLines(p, 3.5, 6, 5, 3);
    p.setPen(InkPen(2.0, Green));
    p.drawLine(QPointF(7.5, 10), QPointF(14.5, 10));
    p.drawPolyline(QPolygonF({{11.5, 7}, {14.5, 10}, {11.5, 13}}));
}

void DrawClose(QPainter& p) {
    Page(p, 2.5, 1.5, 10, 13);
    TextLines(p, 4.5, 5, 5, 2);
    Cross(p, 11, 11.5, 2.6, Red, 2.0);
}

// A brown door with a small paper-coloured knob at (8, 8.5), and a green arrow leaving to the
// right.
void DrawExit(QPainter& p) {
    p.setPen(InkPen(1.0, Brown.darker(140)));
    p.setBrush(Brown);
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    p.setBrush(Paper);
    p.drawEllipse(QPointF(8, 8.5), 0.7, 0.7);
    p.setPen(InkPen(2.0, Green));
    p.drawLine(QPointF(9, 8), QPointF(15, 8));
    p.drawPolyline(QPolygonF({{12.5, 5.5}, {15, 8}, {12.5, 10.5}}));
}

void DrawCut(QPainter& p) {
    p.setPen(InkPen(1.3));
    p.drawLine(QPointF(4.5, 1.5), QPointF(10.5, 10));
    p.drawLine(QPointF(11.5, 1.5), QPointF(5.5, 10));
    p.setPen(InkPen(1.4, Red));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12.2), 2.4, 2.4);
    p.drawEllipse(QPointF(11.5, 12.2), 2.4, 2.4);
}

// The second page is drawn later, so it covers the first; the text lines sit on the front page.
void DrawCopy(QPainter& p) {
    Page(p, 1.5, 1.5, 8.5, 10);
    Page(p, 6, 4.5, 8.5, 10);
    TextLines(p, 7.5, 9, 5, 3);
}

void DrawPaste(QPainter& p) {
    p.setPen(InkPen(1.0, Brown.darker(150)));
    p.setBrush(Brown);
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1.2, 1.2);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(4, 1.5, 5, 2.5));
    Page(p, 6.5, 6, 8, 8.5);
    TextLines(p, 8, 10, 4.5, 2);
}

// The pink eraser body is drawn first; its lower-left part is then painted over in Paper, above a
// grey baseline.
void DrawEraseText(QPainter& p) {
    p.setPen(InkPen(1.0, QColor(150, 150, 160)));
    p.drawLine(QPointF(1.5, 12.5), QPointF(14.5, 12.5));
    p.setPen(InkPen(1.0, Red.darker(140)));
    p.setBrush(QColor(240, 130, 130));
    p.drawPolygon(QPolygonF({{3, 10}, {9, 3}, {14, 7.5}, {9, 12.5}, {5.5, 12.5}}));
    p.setBrush(Paper);
    p.drawPolygon(QPolygonF({{3, 10}, {6.2, 6.3}, {10.5, 10.2}, {9, 12.5}, {5.5, 12.5}}));
}

void DrawFileInfo(QPainter& p) {
    Page(p, 1.5, 1.5, 10, 13);
    TextLines(p, 3.5, 5, 6, 2);
    Circle(p, 11, 11, 4, Blue);
    Letter(p, QRectF(7, 7, 8, 8), QStringLiteral("i"), Paper, 7);
}

// The bar spans x 3 to 5 and the triangle's tip at 5.5 meets it; Last mirrors this with its tip at
// 10.5 and the bar from 11.
void DrawFirst(QPainter& p) {
    Bar(p, 3, Blue);
    Triangle(p, 5.5, 12.5, Blue);
}
void DrawPrevious(QPainter& p) {
    Triangle(p, 4, 11.5, Blue);
}
void DrawNext(QPainter& p) {
    Triangle(p, 12, 4.5, Blue);
}
void DrawLast(QPainter& p) {
    Triangle(p, 10.5, 3.5, Blue);
    Bar(p, 11, Blue);
}

void DrawAdd(QPainter& p) {
    Plus(p, 8, 8, 5, Green);
}

void DrawRemove(QPainter& p) {
    p.setPen(InkPen(2.6, Red));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

void DrawPost(QPainter& p) {
    p.setPen(InkPen(2.4, Green));
    p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
}

void DrawGoTo(QPainter& p) {
    p.setPen(InkPen(1.6, Blue));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(2.5, 13);
    arc.cubicTo(2.5, 4, 9, 3, 12.5, 6.5);
    p.drawPath(arc);
    p.setBrush(Blue);
    p.drawPolygon(QPolygonF({{14.5, 3}, {14.5, 8.5}, {9, 8.5}}));
}

void DrawAnswerAdd(QPainter& p) {
    p.setPen(InkPen(2.2, Green));
    p.drawLine(QPointF(8, 2), QPointF(8, 12));
    p.drawPolyline(QPolygonF({{4, 8}, {8, 12.5}, {12, 8}}));
    p.drawLine(QPointF(3, 14.5), QPointF(13, 14.5));
}

void DrawAnswerDelete(QPainter& p) {
    Cross(p, 8, 8, 4.5, Red);
}

// The lens is filled with a half-transparent blue, so the page's text lines show through it.
void DrawHelpIndex(QPainter& p) {
    Page(p, 1.5, 1.5, 9, 12);
    TextLines(p, 3.5, 5, 5, 3);
    p.setPen(InkPen(1.4, Ink));
    p.setBrush(QColor(200, 225, 255, 200));
    p.drawEllipse(QPointF(10, 9.5), 3.2, 3.2);
    p.setPen(InkPen(2.2, Ink));
    p.drawLine(QPointF(12.4, 11.9), QPointF(15, 14.5));
}

void DrawHelp(QPainter& p) {
    Circle(p, 8, 8, 6.8, Blue);
    Letter(p, QRectF(1, 1, 14, 14), QStringLiteral("?"), Paper, 11);
}

void DrawHelpUse(QPainter& p) {
    Circle(p, 8, 8, 6.8, LightBlue);
    Letter(p, QRectF(1, 1, 14, 14), QStringLiteral("?"), Ink, 11);
}

void DrawAbout(QPainter& p) {
    Circle(p, 8, 8, 6.8, Blue);
    Letter(p, QRectF(1, 1, 14, 14), QStringLiteral("i"), Paper, 11);
}

void DrawWeb(QPainter& p) {
    Circle(p, 8, 8, 6.5, LightBlue);
    p.setPen(InkPen(0.9, Blue.darker(140)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 8), 3, 6.5);
    p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
    p.drawLine(QPointF(2.6, 4.5), QPointF(13.4, 4.5));
    p.drawLine(QPointF(2.6, 11.5), QPointF(13.4, 11.5));
}

void DrawApplication(QPainter& p) {
    p.setPen(InkPen(1.0, Blue.darker(160)));
    p.setBrush(Blue);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(11.5, 4.5), 2.6, 2.6);
    Letter(p, QRectF(0.5, 2, 13, 14), QStringLiteral("?"), Paper, 13);
}

// One engine per QIcon, holding a drawing function and its own pixmap cache.
class PaintedIconEngine : public QIconEngine {
public:
    explicit PaintedIconEngine(Draw draw) : draw_(draw) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Asks for device pixels: on a 2x screen a 16 x 16 rect needs a 32 x 32 pixmap, which
        // drawPixmap then fits back into the logical rect. Without a device the ratio falls back
        // to 1.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        painter->drawPixmap(rect, image);
    }

    // The state argument is unused, so On and Off share one picture and one cache entry. For
    // example, a 32 x 32 Normal pixmap has the key "32x32/0".
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // Drawn once per size and mode: buttons repaint often.
        const QString key =
            QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(int(mode));
        if (const auto it = cache_.constFind(key); it != cache_.constEnd()) return it.value();
        QPixmap drawn = Render(size, mode);
        cache_.insert(key, drawn);
        return drawn;
    }

    // Only the drawing function is copied, so a clone starts with an empty cache.
    QIconEngine* clone() const override { return new PaintedIconEngine(draw_); }

private:
    // Render is called only on a cache miss.
    QPixmap Render(const QSize& size, QIcon::Mode mode) const {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            // At 24 px each grid unit becomes 1.5 px. A size that is not square stretches the
            // picture, since both axes are scaled separately.
            p.scale(size.width() / 16.0, size.height() / 16.0);
            draw_(p);
        }
        // Only Disabled is faded; Active and Selected look the same as Normal.
        if (mode == QIcon::Disabled) Fade(image);
        return QPixmap::fromImage(image);
    }

    // Disabled pictures: grey and lighter, like the platform's own disabled glyphs.
    static void Fade(QImage& image) {
        // Converting to straight alpha means qGray reads the real colour, not one already scaled
        // by the pixel's alpha.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Maps grey into the range 110 to 237 and keeps two fifths of the alpha. White
                // becomes 237, black becomes 110, and an opaque pixel drops to alpha 102.
                const int gray = 110 + qGray(line[x]) / 2;
                line[x] = qRgba(gray, gray, gray, qAlpha(line[x]) * 2 / 5);
            }
        }
    }

    Draw draw_;
    QHash<QString, QPixmap> cache_;
};

// Built on the first call; a function-local static is initialised only once. Keys are lower case
// and lookups are case-sensitive.
const QHash<QString, Draw>& Drawings() {
    static const QHash<QString, Draw> drawings = {
        {QStringLiteral("new"), DrawNew},
        {QStringLiteral("open"), DrawOpen},
        {QStringLiteral("save"), DrawSave},
        {QStringLiteral("saveas"), DrawSaveAs},
        {QStringLiteral("export"), DrawExport},
        {QStringLiteral("close"), DrawClose},
        {QStringLiteral("exit"), DrawExit},
        {QStringLiteral("cut"), DrawCut},
        {QStringLiteral("copy"), DrawCopy},
        {QStringLiteral("paste"), DrawPaste},
        {QStringLiteral("erase"), DrawEraseText},
        {QStringLiteral("fileinfo"), DrawFileInfo},
        {QStringLiteral("first"), DrawFirst},
        {QStringLiteral("previous"), DrawPrevious},
        {QStringLiteral("next"), DrawNext},
        {QStringLiteral("last"), DrawLast},
        {QStringLiteral("add"), DrawAdd},
        {QStringLiteral("remove"), DrawRemove},
        {QStringLiteral("post"), DrawPost},
        {QStringLiteral("goto"), DrawGoTo},
        {QStringLiteral("answeradd"), DrawAnswerAdd},
        {QStringLiteral("answerdelete"), DrawAnswerDelete},
        {QStringLiteral("helpindex"), DrawHelpIndex},
        {QStringLiteral("help"), DrawHelp},
        {QStringLiteral("helpuse"), DrawHelpUse},
        {QStringLiteral("about"), DrawAbout},
        {QStringLiteral("web"), DrawWeb},
    };
    return drawings;
}

}  // namespace

// An unknown name gives a null QIcon; the QIcon takes ownership of the new engine.
QIcon Icon(const QString& name) {
    const auto it = Drawings().constFind(name);
    if (it == Drawings().constEnd()) return {};
    return QIcon(new PaintedIconEngine(it.value()));
}

// The application picture has no key in the table, so Icon cannot return it.
QIcon ApplicationIcon() {
    return QIcon(new PaintedIconEngine(DrawApplication));
}

}  // namespace BorvanIcons
