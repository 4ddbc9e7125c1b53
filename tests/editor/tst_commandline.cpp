// The editor's command line, read from the program's own arguments: one table of what each
// command line asks for, Qt's own options included (Qt never sees them).
#include <QTest>

#include "editor/commands/CommandLine.h"

using Step = StartRequest::Step;
// Registering StartRequest as a metatype lets the data table carry it in a column and lets QFETCH
// read it back.
Q_DECLARE_METATYPE(StartRequest)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void programArguments();
};

void TestCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartRequest>("expected");
    // Existing files: fragen.qfd, "meine fragen.qfd", spiel.raf, /abs/ä ö.qfd, zwei.dat.
    auto request = [](std::vector<Step> steps, QString file = {}, bool hidden = false,
                      bool convert = false) {
        // Each expected request starts from the defaults that most rows share: no steps beyond the
        // given ones, no file, not hidden and no conversion.
        StartRequest r;
        r.steps = std::move(steps);
        r.file = std::move(file);
        r.hiddenMode = hidden;
        r.convertRequested = convert;
        return r;
    };
    const Step help = Step::HelpContents, usage = Step::Usage;
    QTest::newRow("nothing") << QStringList{} << request({});
    QTest::newRow("a file") << QStringList{"fragen.qfd"} << request({}, "fragen.qfd");
    // Only the first file is taken, even though the second also exists.
    QTest::newRow("two files: the first")
        << QStringList{"fragen.qfd", "zwei.dat"} << request({}, "fragen.qfd");
    QTest::newRow("-h -? -H") << QStringList{"-h", "-?", "-H"} << request({help, help, help});
    // The uppercase -K turns on conversion, so switches are matched regardless of case, as -H and
    // -Blip also show.
    QTest::newRow("-k") << QStringList{"-K"} << request({}, {}, false, true);
    // -Blip before a RAF file sets hidden mode; placed after the file, as in the next row, it is
    // never read, because reading stops at the file.
    QTest::newRow("-blip then RAF")
        << QStringList{"-Blip", "spiel.raf"} << request({}, "spiel.raf", true);
    QTest::newRow("RAF then -blip is not read")
        << QStringList{"spiel.raf", "-blip"} << request({}, "spiel.raf");
    // An unknown switch adds a Usage step, but reading goes on and still finds the file.
    QTest::newRow("unknown switch, then the file")
        << QStringList{"-x", "fragen.qfd"} << request({usage}, "fragen.qfd");
    // A name the existence check rejects adds a Usage step and leaves the file empty.
    QTest::newRow("missing file") << QStringList{"fehlt.qfd"} << request({usage});
    QTest::newRow("steps in order")
        << QStringList{"-x", "-h", "-y"} << request({usage, help, usage});
    QTest::newRow("switches after the file are not read")
        << QStringList{"fragen.qfd", "-x", "-h"} << request({}, "fragen.qfd");
    // Qt's own options are unknown switches here; their values are arguments of their own.
    QTest::newRow("-reverse") << QStringList{"-reverse"} << request({usage});
    // The value of -style is read as an argument of its own, and since it names an existing file,
    // it becomes the file.
    QTest::newRow("-style name") << QStringList{"-style", "fragen.qfd"}
                                 << request({usage}, "fragen.qfd");
    QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << request({usage});
    // "offscreen" names no existing file, so it gives a second Usage step.
    QTest::newRow("-platform offscreen")
        << QStringList{"-platform", "offscreen"} << request({usage, usage});
    QTest::newRow("--display, -geometry, -qwindowtitle")
        << QStringList{"--display", ":1", "-geometry", "10x10", "-qwindowtitle", "x"}
        << request({usage, usage, usage, usage, usage, usage});
    QTest::newRow("-session, -widgetcount, -nograb")
        << QStringList{"-session", "s", "-widgetcount", "-nograb", "fragen.qfd"}
        << request({usage, usage, usage, usage}, "fragen.qfd");
    // What a desktop passes: a name with blanks whole, or a file URI.
    QTest::newRow("name with a blank")
        << QStringList{"meine fragen.qfd"} << request({}, "meine fragen.qfd");
    // The percent-encoded path is decoded to a local path, and that path must pass the existence
    // check.
    QTest::newRow("file URI, percent-encoded")
        << QStringList{"file:///abs/%C3%A4%20%C3%B6.qfd"} << request({}, "/abs/ä ö.qfd");
    QTest::newRow("file URI in capitals")
        << QStringList{"FILE:///abs/%C3%A4%20%C3%B6.qfd"} << request({}, "/abs/ä ö.qfd");
    QTest::newRow("file URI of a missing file")
        << QStringList{"file:///abs/fehlt.qfd"} << request({usage});
    QTest::newRow("other URI") << QStringList{"http://example.org/fragen.qfd"} << request({usage});
    // A file URI that names a host is rejected like a missing file.
    QTest::newRow("remote file URI")
        << QStringList{"file://rechner/abs/%C3%A4%20%C3%B6.qfd"} << request({usage});
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(StartRequest, expected);
    const QStringList existing = {"fragen.qfd", "meine fragen.qfd", "spiel.raf",
                                  QStringLiteral("/abs/ä ö.qfd"), "zwei.dat"};
    // The existence check is passed in, so only the names in existing count and the test never
    // touches the disk.
    const StartRequest got =
        ParseCommandLine(arguments, [&](const QString& name) { return existing.contains(name); });
    // Comparing field by field first gives a precise failure message; the final == also checks the
    // order of the steps.
    QCOMPARE(got.file, expected.file);
    QCOMPARE(got.hiddenMode, expected.hiddenMode);
    QCOMPARE(got.convertRequested, expected.convertRequested);
    QCOMPARE(got.steps.size(), expected.steps.size());
    QVERIFY(got == expected);
}

void TestCommandLine::programArguments() {
    // The literal is split because a \x escape takes every hex digit that follows it, so the "e"
    // would otherwise become part of the \x9f escape.
    const char* argv[] = {"borvan", "-reverse",
                          "Gr\xc3\xb6\xc3\x9f"
                          "e.qfd",
                          "a b"};
    // argv[0] is dropped, and the raw bytes come back as "Größe.qfd", which shows they are read as
    // UTF-8.
    QCOMPARE(ProgramArguments(4, argv),
             (QStringList{"-reverse", QStringLiteral("Größe.qfd"), "a b"}));
}

// The tests need no widgets, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
