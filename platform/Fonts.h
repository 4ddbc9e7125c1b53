#pragma once

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace platform {

// The forms name their fonts by family. Where the system has the family (any letter case),
// the font is that family; where it lacks it, the fallback's family. Either way at the
// given height in pixels and otherwise like the fallback.
inline QFont NamedFont(const QString& family, int pixelSize, const QFont& fallback,
                       const QStringList& available = QFontDatabase::families()) {
    QFont font = fallback;
    for (const QString& name : available) {
        if (name.compare(family, Qt::CaseInsensitive) == 0) {
            font.setFamilies({name});
            break;
        }
    }
    font.setPixelSize(pixelSize);
    return font;
}

// The forms' small sans-serif face; else the desktop's own.
inline QFont FormFont(int pixelSize = 11) {
    return NamedFont(QStringLiteral("MS Sans Serif"), pixelSize, QApplication::font());
}

// The fixed-pitch face of the edits; else the desktop's fixed-pitch font.
inline QFont FixedPitchFont(int pixelSize = 11) {
    return NamedFont(QStringLiteral("Courier New"), pixelSize,
                     QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

// The About box's text face; else the desktop's own.
inline QFont TextFont(int pixelSize) {
    return NamedFont(QStringLiteral("Arial"), pixelSize, QApplication::font());
}

}  // namespace platform
