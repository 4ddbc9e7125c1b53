// Searching the sample file on an X server with real keys, as a person does: Strg+F, the
// word, Enter, Esc, typing over the match, Strg+S. Only that record may change in the file.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/SearchCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/testing/ScriptedDialogs.h"
#include "questions/Mircls.h"

using editortest::Find;

// Drives the editor with key events that xdotool sends through the X server, so focus, shortcuts
// and dialog activation are the real ones and not Qt's simulated ones.
class TestSearchX : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // xdotool needs an X display, so on any other Qt platform the whole test is skipped rather
        // than failed.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    }

    void findTypeOverTheMatchAndSave() {
        const QString file = CopySample();
        QVERIFY(!file.isEmpty());
        // The copy is read before the editor touches it, so that afterwards each record can be
        // compared with its earlier state.
        TMireloFile before;
        before.Open(file.toStdString());

        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w({file});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Keys from xdotool go to whichever window has focus, so the main window must be active
        // before the first key is sent.
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());

        SearchDialog& dialog = w.Search().Dialog();
        editortest::RunXdotool({"key", "ctrl+f"});
        // Typing only starts once the dialog is visible and active; otherwise the letters would
        // land in the main window's fields.
        QTRY_VERIFY(dialog.isVisible() && dialog.isActiveWindow());
        editortest::RunXdotool({"type", "--delay", "40", "Holstentor"});
        editortest::RunXdotool({"key", "Return"});
        auto* index = Find<QLabel>(&w, QStringLiteral("IndexPanel"));
        // The index panel counts from 1, so "Nr. 4" is the record at index 3 that is checked
        // below.
        QTRY_COMPARE(index->text(), QStringLiteral("Datensatz Nr. 4"));
        editortest::RunXdotool({"key", "Escape"});
        QTRY_VERIFY(!dialog.isVisible() && w.isActiveWindow());
        // After Esc the match is still selected in the form, so the typed word replaces it.
        editortest::RunXdotool({"type", "--delay", "40", "Rathaus"});
        editortest::RunXdotool({"key", "ctrl+s"});
        QTRY_VERIFY(!w.Document().isModified());
        // Saving must ask nothing: the scripted dialogs saw no request.
        QCOMPARE(dialogs.requestCount(), 0u);

        TMireloFile after;
        after.Open(file.toStdString());
        QCOMPARE(after.Count(), before.Count());
        // Every record except index 3 must be unchanged, and in that record only Line2 differs;
        // the failure message gives the record number counted from 1.
        for (int i = 0; i < before.Count(); ++i) {
            TQuestionRecord expected = before.Records[i];
            if (i == 3) expected.Line2 = "Rathaus?";
            QVERIFY2(after.Records[i] == expected, qPrintable(QString::number(i + 1)));
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestSearchX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_search_x.moc"
