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

    std::unique_ptr<QProcess> editor_;

private slots:
    void cleanup() {
        if (editor_ && editor_->state() != QProcess::NotRunning) {
            editor_->kill();
            editor_->waitForFinished(10000);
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
};

QTEST_MAIN(TestRecoveryAfterKill)
#include "tst_recovery_kill.moc"
