#pragma once

#include <QColor>
#include <vector>

#include "spelling/LineSpelling.h"

class QLineEdit;
class QPainter;
class QPointF;
class QTextCharFormat;

// The red wavy line under misspelt words, in the record form's edits and answer list. The
// widgets only show the places they are given; which words are misspelt is the spelling's.
namespace spellingmarks {

inline const QColor kUnderlineColor = Qt::red;

// Underlines exactly ranges (positions in the edit's text), instead of what was underlined.
// A QLineEdit shows formats of its text only as an input method's: the underline goes in
// as an input method event that brings no text, so text, cursor, selection and the edit's
// undo steps stay as they are. Has to be given again after every change of the text: the
// edit keeps the formats where they were.
void Underline(QLineEdit& edit, const std::vector<ShownRange>& ranges);
// What Underline last put on the edit.
std::vector<ShownRange> Underlined(const QLineEdit& edit);

// Paints the wavy line from x to x + width along the baseline's y, for the list's rows.
void PaintWave(QPainter& painter, const QPointF& from, qreal width);

}  // namespace spellingmarks
