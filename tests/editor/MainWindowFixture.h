#pragma once

// The fixture of the main window's tests: a temporary folder for their question files, a
// writable copy of the sample file, the window shown and active, its components by name and
// the records it holds. A test class derives from QObject and from this.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "EditorTestSupport.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/EditCommands.h"
#include "editor/commands/FileChecks.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/RecordCommands.h"
#include "editor/commands/SearchCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/RecordForm.h"
#include "platform/ErrorHandler.h"
#include "questions/Mircls.h"

namespace editortest {

// A file of the source tree: the sample, the core's fixtures, the icons.
inline QString SourceFile(const QString& relative) {
    return QStringLiteral(BORVAN_SOURCE_DIR "/") + relative;
}

// The question file as the core reads it back.
inline std::unique_ptr<TMireloFile> ReadBack(const QString& path) {
    auto file = std::make_unique<TMireloFile>();
    file->Open(QFile::encodeName(path).toStdString());
    return file;
}

class MainWindowFixture {
protected:
    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A question file written byte by byte into the folder; its path.
    QString Write(const QString& name, const std::vector<RecordText>& records,
                  const std::string& title = "Testfragen") const {
        WriteQuestionFile(Path(name), records, title);
        return Path(name);
    }

    // A writable copy of the sample file in the folder; its path, or none when the copy
    // failed.
    QString CopySample(const QString& name = QStringLiteral("beispiel.qfd")) const {
        const QString path = Path(name);
        if (!QFile::copy(SourceFile(QStringLiteral("samples/beispiel.qfd")), path)) return {};
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // The window's (or a dialog's) component of that name.
    template <class T = QWidget>
    static T* W(const QObject& root, const char* name) {
        return Find<T>(&root, QString::fromLatin1(name));
    }
    static QAction* A(const TBorvanFrm& w, const char* name) { return W<QAction>(w, name); }
    static QLineEdit* Edit(const TBorvanFrm& w, const char* name) { return W<QLineEdit>(w, name); }
    static QListWidget* Answers(const TBorvanFrm& w) { return W<QListWidget>(w, "Answers"); }
    static bool Checked(const TBorvanFrm& w, const char* name) {
        return W<QRadioButton>(w, name)->isChecked();
    }
    // The text of a status bar panel.
    static QString Shown(const TBorvanFrm& w, const char* panel) {
        return W<QLabel>(w, panel)->text();
    }
    // The record of the open file as the document holds it.
    static const TQuestionRecord& Record(const TBorvanFrm& w, int index) {
        return w.Document().file()->Records[index];
    }

    // Shown and the active window, as the user sees it: keys and shortcuts reach it.
    static void ShowActive(TBorvanFrm& w) {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
};

}  // namespace editortest
