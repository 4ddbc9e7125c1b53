// A crash loses no work, on an X server with the real editor program: an edit typed into a
// question line, 12 seconds of waiting, kill -9; the editor started again on the same file
// offers the recovery copy, Enter takes it (Ja), Ctrl+S saves it, and the file holds the
// edit. Every key and click comes through xdotool; the state folder is the test's own.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "editor/BorvanFrm.h"
#include "questions/Recovery.h"

using editortest::Bytes;
using editortest::Find;

namespace {

// Runs xdotool; false when it failed. output: what it printed (a window id, for a search).
bool Xdotool(const QStringList& args, QString* output = nullptr) {
    QProcess process;
    process.start(qEnvironmentVariable("BORVAN_XDOTOOL", QStringLiteral("xdotool")), args);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    QTest::qWait(200);
    return true;
}

}  // namespace

class TestRecoveryAfterKill : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    QTemporaryDir xdg_;

    // The editor program on the file, with the test's own settings and state folders.
    std::unique_ptr<QProcess> Start(const QString& path) {
        auto editor = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
            env.insert(QString::fromLatin1(name),
                       xdg_.filePath(QString::fromLatin1(name).toLower()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        editor->setProcessEnvironment(env);
        editor->setProcessChannelMode(QProcess::ForwardedChannels);
        editor->start(QStringLiteral(BORVAN_EDITOR_PROGRAM), {path});
        return editor;
    }

    // The id of the first visible window whose title matches, once it is there.
    static QString WindowNamed(const QString& pattern) {
        QString ids;
        if (!Xdotool({"search", "--sync", "--onlyvisible", "--name", pattern}, &ids)) return {};
        return ids.split(QLatin1Char('\n')).value(0);
    }

    // The ids of the visible windows whose title matches, once there is one.
    static QStringList WindowsNamed(const QString& pattern) {
        QString ids;
        if (!Xdotool({"search", "--sync", "--onlyvisible", "--name", pattern}, &ids)) return {};
        return ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Where the first question line is in the editor's window: the same program lays it out
    // the same way here.
    QPoint QuestionLineIn(const QString& path) {
        TBorvanFrm layout({path});
        layout.show();
        if (!QTest::qWaitForWindowExposed(&layout)) return {};
        const QLineEdit* line = Find<QLineEdit>(&layout, QStringLiteral("Question1"));
        return line->mapTo(&layout, line->rect().center());
    }

    // Puts the window on top with the keyboard: there is no window manager to do it.
    static bool Raise(const QString& window) {
        return Xdotool({"windowraise", window}) && Xdotool({"windowfocus", "--sync", window});
    }

    // Types text over the first question line of the editor's window.
    static bool TypeQuestion(const QString& window, const QPoint& lineAt, const QString& text) {
        return Raise(window) &&
               Xdotool({"mousemove", "--window", window, QString::number(lineAt.x()),
                        QString::number(lineAt.y()), "click", "1"}) &&
               Xdotool({"key", "ctrl+a"}) && Xdotool({"type", "--delay", "20", text});
    }

    std::unique_ptr<QProcess> editor_;
    std::unique_ptr<QProcess> other_;

private slots:
    void cleanup() {
        for (QProcess* p : {editor_.get(), other_.get()}) {
            if (p && p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(10000);
            }
        }
    }

    void initTestCase() {
        QVERIFY(dir_.isValid() && xdg_.isValid());
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    }

    void editKillRecoverSave() {
        const QString path = CopySample(QStringLiteral("gerettet.qfd"));
        QVERIFY(!path.isEmpty());
        // Where the first question line is in the editor's window: the same program lays it
        // out the same way here.
        QPoint lineAt;
        {
            TBorvanFrm layout({path});
            layout.show();
            QVERIFY(QTest::qWaitForWindowExposed(&layout));
            const QLineEdit* line = Find<QLineEdit>(&layout, QStringLiteral("Question1"));
            lineAt = line->mapTo(&layout, line->rect().center());
        }

        editor_ = Start(path);
        QProcess* editor = editor_.get();
        QVERIFY(editor->waitForStarted(10000));
        const QString window = WindowNamed(QStringLiteral("gerettet\\.qfd"));
        QVERIFY2(!window.isEmpty(), "the editor's window did not appear");
        QVERIFY(Xdotool({"windowfocus", "--sync", window}));
        QVERIFY(Xdotool({"mousemove", "--window", window, QString::number(lineAt.x()),
                         QString::number(lineAt.y()), "click", "1"}));
        QVERIFY(Xdotool({"key", "ctrl+a"}));
        QVERIFY(Xdotool({"type", "--delay", "20", "Gerettete Frage"}));

        // The copy comes within 10 seconds of the edit.
        QTest::qWait(12000);
        const QString folder = xdg_.filePath(QStringLiteral("xdg_state_home/borvan"));
        const auto copies = ListRecoveryCopies(QFile::encodeName(folder).toStdString());
        QCOMPARE(copies.size(), std::size_t(1));
        editor->kill();  // SIGKILL: nothing is cleaned up
        QVERIFY(editor->waitForFinished(10000));
        QVERIFY(!Bytes(path).contains("Gerettete Frage"));

        editor_ = Start(path);
        editor = editor_.get();
        QVERIFY(editor->waitForStarted(10000));
        const QString question = WindowNamed(QStringLiteral("^Wiederherstellung$"));
        QVERIFY2(!question.isEmpty(), "no question about the recovery copy");
        QVERIFY(Xdotool({"windowfocus", "--sync", question}));
        QVERIFY(Xdotool({"key", "Return"}));  // Ja, the default
        const QString again = WindowNamed(QStringLiteral("gerettet\\.qfd"));
        QVERIFY(!again.isEmpty());
        QVERIFY(Xdotool({"windowfocus", "--sync", again}));
        QVERIFY(Xdotool({"key", "ctrl+s"}));
        QTRY_VERIFY_WITH_TIMEOUT(Bytes(path).contains("Gerettete Frage"), 10000);
        // Saved: the copy is gone.
        QTRY_VERIFY_WITH_TIMEOUT(
            ListRecoveryCopies(QFile::encodeName(folder).toStdString()).empty(), 5000);
        editor->kill();
        editor->waitForFinished(10000);
    }

    // Two editors on one file, each with a change: the first saves; the second is told that
    // the file changed (Esc keeps its own change), and its save asks before it writes over
    // the first one's work (Esc: not saved).
    void twoEditorsSecondSaveAsks() {
        const QString path = CopySample(QStringLiteral("geteilt.qfd"));
        QVERIFY(!path.isEmpty());
        const QPoint lineAt = QuestionLineIn(path);
        QVERIFY(!lineAt.isNull());

        editor_ = Start(path);
        QVERIFY(editor_->waitForStarted(10000));
        const QStringList firstOnly = WindowsNamed(QStringLiteral("geteilt\\.qfd"));
        QCOMPARE(firstOnly.size(), 1);
        const QString first = firstOnly.first();
        other_ = Start(path);
        QVERIFY(other_->waitForStarted(10000));
        QString second;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QString& id : WindowsNamed(QStringLiteral("geteilt\\.qfd")))
                    if (id != first) second = id;
                return !second.isEmpty();
            }(),
            20000);

        QVERIFY(TypeQuestion(first, lineAt, QStringLiteral("Erste Fassung")));
        QVERIFY(TypeQuestion(second, lineAt, QStringLiteral("Zweite Fassung")));
        QVERIFY(Raise(first));
        QVERIFY(Xdotool({"key", "ctrl+s"}));
        QTRY_VERIFY_WITH_TIMEOUT(Bytes(path).contains("Erste Fassung"), 10000);
        const QByteArray firstSaved = Bytes(path);

        // The second editor notices the change and asks whether to load it; Esc: no.
        const QString changed = WindowNamed(QStringLiteral("^Datei geändert$"));
        QVERIFY2(!changed.isEmpty(), "the second editor did not tell of the change");
        QVERIFY(Raise(changed));
        QVERIFY(Xdotool({"key", "Escape"}));
        QTRY_VERIFY_WITH_TIMEOUT(
            !Xdotool({"search", "--onlyvisible", "--name", "^Datei geändert$"}), 5000);

        QVERIFY(Raise(second));
        QVERIFY(Xdotool({"key", "ctrl+s"}));
        const QString asks = WindowNamed(QStringLiteral("^Warnung$"));
        QVERIFY2(!asks.isEmpty(), "the second save did not ask");
        QVERIFY(Raise(asks));
        QVERIFY(Xdotool({"key", "Escape"}));
        QTest::qWait(500);
        QCOMPARE(Bytes(path), firstSaved);
    }
};

QTEST_MAIN(TestRecoveryAfterKill)
#include "tst_recovery_kill.moc"
