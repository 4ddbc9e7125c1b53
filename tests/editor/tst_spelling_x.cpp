// Spelling with a real keyboard and mouse on an X server (xvfb-run, xdotool), over a small
// dictionary the test writes: a misspelt word typed into a question line is underlined in
// red on the screen (a screenshot of the whole screen, kept as tst_spelling_x.png in the
// test's folder), and its first suggestion, chosen from the context menu with the mouse,
// replaces it as one step of the line's undo.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/Spelling.h"
#include "editor/widgets/SpellingMarks.h"

using editortest::RunXdotool;

namespace {

QStringList Global(const QWidget& widget, QPoint pos) {
    const QPoint p = widget.mapToGlobal(pos);
    return {QString::number(p.x()), QString::number(p.y())};
}

}  // namespace

class TestSpellingX : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    QTemporaryDir data_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QVERIFY(data_.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        // The test's dictionary only.
        QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/hunspell"))
            .removeRecursively();
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data_.path()));
        const QString folder = data_.filePath(QStringLiteral("hunspell"));
        QVERIFY(QDir().mkpath(folder));
        QFile aff(folder + QStringLiteral("/de_DE.aff"));
        QVERIFY(aff.open(QIODevice::WriteOnly));
        aff.write("SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ\n");
        aff.close();
        QFile dic(folder + QStringLiteral("/de_DE.dic"));
        QVERIFY(dic.open(QIODevice::WriteOnly));
        dic.write("4\ndie\nHauptstadt\nvon\nFrankreich\n");
    }

    void typeRightClickAndChoose() {
        TBorvanFrm w({Write(QStringLiteral("x.qfd"), {{'a', 'A', "", "", "", "", {"A", "B"}}})});
        QVERIFY(w.Spellcheck().CheckForFile());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return w.isActiveWindow(); }, 5000));
        QLineEdit* edit = Edit(w, "Question1");

        RunXdotool(QStringList{"mousemove"} << Global(*edit, edit->rect().center()) << "click"
                                            << "1");
        QTRY_VERIFY(edit->hasFocus());
        RunXdotool({"type", "--delay", "30", "Die Hauptstat von "});
        QTRY_COMPARE(edit->text(), QStringLiteral("Die Hauptstat von "));
        QTRY_COMPARE(spellingmarks::Underlined(*edit), (std::vector<ShownRange>{{4, 9}}));

        // The screen as a person sees it: red under the word, nowhere else in the line.
        QTest::qWait(300);
        const QString shot = QDir::current().filePath(QStringLiteral("tst_spelling_x.png"));
        QFile::remove(shot);
        QProcess import;
        import.start(QStringLiteral("import"), {"-window", "root", shot});
        if (import.waitForStarted(5000)) {
            QVERIFY(import.waitForFinished(20000));
            const QImage screen(shot);
            QVERIFY(!screen.isNull());
            const QRect area(edit->mapToGlobal(QPoint(0, 0)), edit->size());
            QList<int> red;
            for (int x = area.left(); x <= area.right(); ++x)
                for (int y = area.top(); y <= area.bottom(); ++y) {
                    const QColor c = screen.pixelColor(x, y);
                    if (c.red() > 150 && c.green() < 120 && c.blue() < 120) {
                        red << x - area.left();
                        break;
                    }
                }
            QVERIFY(!red.isEmpty());
            for (const int x : red) {
                const int at = edit->cursorPositionAt(QPoint(x, edit->height() / 2));
                QVERIFY2(at >= 4 && at <= 13, qPrintable(QString::number(at)));
            }
        } else {
            qWarning("ImageMagick's import is missing: no screenshot");
        }

        // Right click on the word, then the first suggestion with the mouse.
        QPoint word;
        for (int x = 0; x < edit->width() && word.isNull(); ++x)
            if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == 7)
                word = QPoint(x, edit->height() / 2);
        // The menu runs its own loop until an item is chosen: the item is clicked from
        // within it, once it is up.
        QString firstName, firstText;
        QMenu* shown = nullptr;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (shown || !menu || menu->actions().isEmpty() || !menu->isVisible()) return;
            shown = menu;
            QAction* first = menu->actions().first();
            firstName = first->objectName();
            firstText = first->text();
            QProcess::startDetached(
                qEnvironmentVariable("BORVAN_XDOTOOL", QStringLiteral("xdotool")),
                QStringList{"mousemove"} << Global(*menu, menu->actionGeometry(first).center())
                                         << "click"
                                         << "1");
        });
        poll.start(200);
        RunXdotool(QStringList{"mousemove"} << Global(*edit, word) << "click"
                                            << "3");
        QTRY_VERIFY(shown);
        QCOMPARE(firstName, QStringLiteral("Vorschlag1"));
        QCOMPARE(firstText, QStringLiteral("Hauptstadt"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(edit->text(), QStringLiteral("Die Hauptstadt von "));
        QTRY_COMPARE(spellingmarks::Underlined(*edit), std::vector<ShownRange>{});
        // The menu's items are gone again.
        QTRY_VERIFY(!shown->actions().value(0) ||
                    shown->actions().value(0)->objectName() != QStringLiteral("Vorschlag1"));

        RunXdotool({"key", "ctrl+z"});
        QTRY_COMPARE(edit->text(), QStringLiteral("Die Hauptstat von "));
        QCOMPARE(w.Document().count(), 1);
    }
};

QTEST_MAIN(TestSpellingX)
#include "tst_spelling_x.moc"
