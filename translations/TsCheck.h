#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One fault in a translation file: the line it is on and what is wrong.
struct TsProblem {
    qint64 line = 0;
    QString what;
};

// The faults of a Qt translation file (.ts) that would let a text reach the user
// untranslated or broken: a message that is unfinished or has an empty translation, a
// placeholder (%1 to %99) that the translation drops or adds, a keyboard mnemonic ('&')
// that the translation loses, and a file that is not well-formed. Messages that lupdate
// has marked vanished or obsolete are not compiled, so they are not checked.
QList<TsProblem> CheckTranslationFile(const QByteArray& ts);
