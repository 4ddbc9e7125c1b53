#include "editor/widgets/SpellingMarks.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTextCharFormat>
#include <QVariant>
#include <algorithm>

namespace spellingmarks {

namespace {

// Where the ranges last put on an edit are kept: pairs of start and length.
constexpr char kProperty[] = "misspeltRanges";

QTextCharFormat UnderlineFormat() {
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(kUnderlineColor);
    return format;
}

}  // namespace

void Underline(QLineEdit& edit, const std::vector<ShownRange>& ranges) {
    const std::vector<ShownRange> before = Underlined(edit);
    // Nothing to take away and nothing to add: no event, no new layout of the line.
    if (before.empty() && ranges.empty()) return;
    // A read-only edit takes no input method event.
    if (edit.isReadOnly()) return;
    QList<QInputMethodEvent::Attribute> attributes;
    attributes.reserve(static_cast<qsizetype>(ranges.size()));
    const QTextCharFormat format = UnderlineFormat();
    // The event's places count from the cursor.
    const int cursor = edit.cursorPosition();
    QVariantList kept;
    for (const ShownRange& r : ranges) {
        attributes.append({QInputMethodEvent::TextFormat, static_cast<int>(r.start) - cursor,
                           static_cast<int>(r.length), format});
        kept << static_cast<int>(r.start) << static_cast<int>(r.length);
    }
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(&edit, &event);
    edit.setProperty(kProperty, kept);
}

std::vector<ShownRange> Underlined(const QLineEdit& edit) {
    const QVariantList kept = edit.property(kProperty).toList();
    std::vector<ShownRange> ranges;
    for (qsizetype i = 0; i + 1 < kept.size(); i += 2)
        ranges.push_back({static_cast<std::size_t>(kept[i].toInt()),
                          static_cast<std::size_t>(kept[i + 1].toInt())});
    return ranges;
}

void PaintWave(QPainter& painter, const QPointF& from, qreal width) {
    // Half waves of 2 pixels up and down, 4 pixels long, as the edits draw theirs.
    constexpr qreal kHalf = 2.0;
    constexpr qreal kHeight = 1.5;
    QPainterPath path(from);
    bool up = true;
    for (qreal x = 0; x < width; x += kHalf) {
        const qreal step = std::min(kHalf, width - x);
        path.quadTo(from.x() + x + step / 2, from.y() + (up ? -kHeight : kHeight),
                    from.x() + x + step, from.y());
        up = !up;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kUnderlineColor, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

}  // namespace spellingmarks
