// Delete, save, undo and save again on an X server with a real keyboard and mouse, driven by
// xdotool as a person would: Go to by its shortcut and dialog, the tool bar's delete button,
// Ctrl+S and Ctrl+Z wherever the focus happens to be. The file must come back byte for byte.
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "editor/BorvanFrm.h"
#include "editor/document/QuestionDocument.h"

using editortest::Bytes;
using editortest::Find;
using editortest::RunXdotool;
using editortest::ScreenCenter;

class TestUndoOnX : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(NoModalDriverLeft()); }

    void initTestCase() {
        QVERIFY(dir_.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    }

    void deleteSaveUndoSave_data() {
        QTest::addColumn<QString>("focus");  // where the user clicked before starting
        QTest::newRow("nowhere") << "";
        QTest::newRow("in a question line") << "Question2";
        QTest::newRow("in the answer list") << "Answers";
    }

    void deleteSaveUndoSave() {
        QFETCH(QString, focus);
        const QString path = CopySample(QStringLiteral("beispiel-%1.qfd").arg(focus));
        QVERIFY(!path.isEmpty());
        const QByteArray original = Bytes(path);

        TBorvanFrm w({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Without a window manager nothing gives the new window the focus.
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
        const int count = w.Document().count();
        QVERIFY(count >= 6);
        if (!focus.isEmpty()) {
            RunXdotool(QStringList{"mousemove"} << ScreenCenter(Find<QWidget>(&w, focus)) << "click"
                                                << "1");
            QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(&w, focus));
        }
        QWidget* const focused = QApplication::focusWidget();

        // Gehe zu (Alt+0): the dialog must take the keys itself, as nothing but the program
        // gives it the focus here. Its number replaced by 5, Enter.
        bool dialogHadFocus = false;
        WhenModal<QInputDialog>([&](QInputDialog& dialog) {
            QTRY_VERIFY(dialog.isActiveWindow());
            dialogHadFocus = qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
                             QApplication::focusWidget()->window() == &dialog;
            RunXdotool({"key", "ctrl+a"});
            RunXdotool({"type", "5"});
            RunXdotool({"key", "Return"});
            // A key that got lost fails the test below instead of leaving the dialog open.
            if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000)) dialog.reject();
        });
        RunXdotool({"key", "alt+0"});
        QVERIFY(dialogHadFocus);
        QTRY_COMPARE(w.Document().current(), 4);
        // A window manager hands the focus back to the dialog's parent when the dialog goes;
        // without one, X gives it to nobody.
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), focused);
        const QString fifth = Find<QLineEdit>(&w, QStringLiteral("Question1"))->text();

        // The tool bar's delete button, then Ctrl+S, Ctrl+Z and Ctrl+S from the keyboard.
        RunXdotool(QStringList{"mousemove"}
                   << ScreenCenter(Find<QToolButton>(&w, QStringLiteral("DeleteButton"))) << "click"
                   << "1");
        QTRY_COMPARE(w.Document().count(), count - 1);
        QVERIFY(Find<QLineEdit>(&w, QStringLiteral("Question1"))->text() != fifth);
        RunXdotool({"key", "ctrl+s"});
        QTRY_VERIFY(!w.Document().isModified());
        QVERIFY(Bytes(path) != original);
        RunXdotool({"key", "ctrl+z"});
        QTRY_COMPARE(w.Document().count(), count);
        QCOMPARE(w.Document().current(), 4);
        QCOMPARE(Find<QLineEdit>(&w, QStringLiteral("Question1"))->text(), fifth);
        QVERIFY(w.Document().isModified());
        RunXdotool({"key", "ctrl+s"});
        QTRY_VERIFY(!w.Document().isModified());
        QCOMPARE(Bytes(path), original);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestUndoOnX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_undo_realx.moc"
