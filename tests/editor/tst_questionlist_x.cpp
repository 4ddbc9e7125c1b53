// The question list on an X server with a real keyboard and mouse, driven by xdotool as a
// person would, the focus wherever the window leaves it: filter for a word found in one
// question, Enter, change its comment, save: only that comment changed. Then into the list,
// select three rows with Shift, Entf, Ja: three questions fewer; Ctrl+Z and Ctrl+S give the
// file as saved before the delete byte for byte, once more the sample itself.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "ModalDriver.h"
#include "editor/BorvanFrm.h"
#include "editor/document/QuestionDocument.h"

using editortest::Bytes;
using editortest::Find;
using editortest::ReadBack;
using editortest::RunXdotool;
using editortest::ScreenCenter;

class TestQuestionListOnX : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(NoModalDriverLeft()); }

    void initTestCase() {
        QVERIFY(dir_.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    }

    void filterEditDeleteUndo() {
        const QString path = CopySample();
        QVERIFY(!path.isEmpty());
        const QByteArray original = Bytes(path);
        const auto before = ReadBack(path);

        TBorvanFrm w({path});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
        const int count = w.Document().count();
        auto* filter = Find<QLineEdit>(&w, QStringLiteral("ListFilter"));
        auto* table = Find<QTableView>(&w, QStringLiteral("ListTable"));
        auto* comment = Find<QLineEdit>(&w, QStringLiteral("CommentEdit"));

        // Ctrl+L, a word of one question only, Enter: the form shows it.
        RunXdotool({"key", "ctrl+l"});
        QTRY_COMPARE(QApplication::focusWidget(), filter);
        RunXdotool({"type", "Holstentor"});
        QTRY_COMPARE(table->model()->rowCount(), 1);
        RunXdotool({"key", "Return"});
        QTRY_COMPARE(w.Document().current(), 3);

        // A new comment typed into the form, Ctrl+S.
        RunXdotool(QStringList{"mousemove"} << ScreenCenter(comment) << "click"
                                            << "1");
        QTRY_COMPARE(QApplication::focusWidget(), comment);
        RunXdotool({"key", "ctrl+a"});
        RunXdotool({"type", "Backstein"});
        QTRY_COMPARE(comment->text(), QStringLiteral("Backstein"));
        RunXdotool({"key", "ctrl+s"});
        QTRY_VERIFY(!w.Document().isModified());
        const auto saved = ReadBack(path);
        QCOMPARE(saved->Count(), before->Count());
        for (int i = 0; i < before->Count(); ++i) {
            TQuestionRecord expected = before->Records[static_cast<std::size_t>(i)];
            if (i == 3) expected.Comment = "Backstein";
            QVERIFY2(saved->Records[static_cast<std::size_t>(i)] == expected,
                     qPrintable(QStringLiteral("record %1").arg(i + 1)));
        }
        const QByteArray edited = Bytes(path);
        QVERIFY(edited != original);

        // Back into the filter, Escape, Down into the list, two more rows with Shift, Entf, Ja.
        RunXdotool({"key", "ctrl+l"});
        QTRY_COMPARE(QApplication::focusWidget(), filter);
        RunXdotool({"key", "Escape"});
        QTRY_VERIFY(filter->text().isEmpty());
        QTRY_COMPARE(table->model()->rowCount(), count);
        RunXdotool({"key", "Down"});
        QTRY_COMPARE(QApplication::focusWidget(), table);
        RunXdotool({"key", "shift+Down"});
        RunXdotool({"key", "shift+Down"});
        QTRY_COMPARE(table->selectionModel()->selectedRows().size(), 3);
        QString asked;
        WhenModal<QMessageBox>([&](QMessageBox& box) {
            QTRY_VERIFY(box.isActiveWindow());
            asked = box.text();
            RunXdotool({"key", "alt+j"});
            if (!QTest::qWaitFor([&] { return !box.isVisible(); }, 5000)) box.reject();
        });
        RunXdotool({"key", "Delete"});
        QCOMPARE(asked, QStringLiteral("3 Fragen löschen?"));
        QTRY_COMPARE(w.Document().count(), count - 3);
        // The deleted ones are the shown question and the two after it.
        QCOMPARE(w.Document().file()->Records[3], before->Records[6]);

        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
        RunXdotool({"key", "ctrl+z"});
        QTRY_COMPARE(w.Document().count(), count);
        RunXdotool({"key", "ctrl+s"});
        QTRY_VERIFY(!w.Document().isModified());
        QCOMPARE(Bytes(path), edited);
        // The comment's step too.
        RunXdotool({"key", "ctrl+z"});
        QTRY_VERIFY(w.Document().isModified());
        RunXdotool({"key", "ctrl+s"});
        QTRY_VERIFY(!w.Document().isModified());
        QCOMPARE(Bytes(path), original);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestQuestionListOnX test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_questionlist_x.moc"
