// Reordering answers with a real mouse drag on an X server, driven by xdotool. A drag
// synthesised inside Qt never reaches the drop handler, and only a real drag shows whether
// the dragged answer survives the move.
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/FileCommands.h"
#include "editor/document/QuestionDocument.h"
#include "platform/testing/ScriptedDialogs.h"

using editortest::Find;
using editortest::RecordText;

class TestAnswerDrag : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    // Presses the left button at from, moves in small steps to to and releases there.
    static void Drag(const QPoint& from, const QPoint& to) {
        auto pos = [](const QPoint& p) {
            return QStringList{QString::number(p.x()), QString::number(p.y())};
        };
        QStringList args;
        args << "mousemove" << pos(from) << "sleep"
             << "0.3"
             << "mousedown"
             << "1"
             << "sleep"
             << "0.3";
        for (int step = 1; step <= 4; ++step) {
            const QPoint p = from + (to - from) * step / 4 + QPoint(0, step == 1 ? 6 : 0);
            args << "mousemove" << pos(p) << "sleep"
                 << "0.2";
        }
        args << "mousemove" << pos(to + QPoint(1, 0)) << "sleep"
             << "0.3"
             << "mouseup"
             << "1"
             << "sleep"
             << "0.3";
        editortest::RunXdotool(args);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    }

    void dragReorders_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");  // -1: below the last answer
        QTest::addColumn<QStringList>("order");
        QTest::newRow("B onto A") << 1 << 0 << QStringList{"B", "A", "C"};
        QTest::newRow("A onto C") << 0 << 2 << QStringList{"B", "C", "A"};
        QTest::newRow("A below the last") << 0 << -1 << QStringList{"B", "C", "A"};
    }

    void dragReorders() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        RecordText record;
        record.right = 'b';
        record.line1 = "Frage";
        record.answers = {"A", "B", "C"};
        const QString file = Write(QStringLiteral("abc.qfd"), {record});

        platform::testing::ScriptedDialogs dialogs;
        TBorvanFrm w({file});
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QTest::qWait(300);

        auto* list = Find<QListWidget>(&w, QStringLiteral("Answers"));
        auto center = [&](int row) {
            return list->viewport()->mapToGlobal(list->visualItemRect(list->item(row)).center());
        };
        const QPoint target =
            to >= 0 ? center(to)
                    : list->viewport()->mapToGlobal(QPoint(20, list->viewport()->height() - 6));
        Drag(center(from), target);

        // All three answers are still there, in the new order.
        QCOMPARE(editortest::AnswerTexts(list), order);
        QVERIFY(w.Document().isModified());
        QVERIFY(Find<QRadioButton>(&w, QStringLiteral("BRadioButton"))->isChecked());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestAnswerDrag test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_borvanfrm_drag.moc"
