// The header dialog: layout, sample texts, the typing limit and its buttons.
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "ModalDriver.h"
#include "editor/language/HelpTopics.h"
#include "editor/widgets/Ndatdlg.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/HelpViewer.h"
#include "platform/testing/RecordingHelp.h"
#include "platform/testing/ScriptedDialogs.h"

using platform::testing::HelpRequest;
using platform::testing::RecordingHelp;

class TestNeueDatDlg : public QObject {
    Q_OBJECT
private slots:
    // No dialog driver is left running or allocated after a test.
    void cleanup() { QTRY_VERIFY(NoModalDriverLeft()); }

    // The help system is set up once for the whole run, before any dialog is built.
    void initTestCase() { BorvanHelp::Install(); }

    void layout_data();
    void layout();
    void samplesAndCaption();
    void statisticsGroupIsOutOfSight();
    void tabOrder();

    void typingLimit_data();
    void typingLimit();
    void programTextIsKeptWhole();

    void closingWays_data();
    void closingWays();
    void helpButtonAsksForTopicAndStaysOpen();
    void failingHelpIsShownAndDialogStays();
    void helpViewerStaysUsableBesideDialog();
};

void TestNeueDatDlg::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    // Labels fix only their position and a minimum width, because their width follows the font.
    // Every other widget must match its rectangle exactly.
    QTest::addColumn<bool>("autoSized");  // labels size themselves to their text
    // Each row gives a child's object name, its rectangle in dialog coordinates, and its starting
    // text.
    QTest::newRow("Label1") << "Label1" << QRect(16, 16, 126, 13)
                            << "&Titel (maximal 36 Zeichen):" << true;
    QTest::newRow("TitleEdit") << "TitleEdit" << QRect(32, 32, 249, 21)
                               << "Rumpelstilzchens fiese Fragen" << false;
    QTest::newRow("Label2") << "Label2" << QRect(16, 56, 61, 13) << "Autoren-Info:" << true;
    QTest::newRow("AutorInfoEdit")
        << "AutorInfoEdit" << QRect(32, 72, 249, 21) << "Rotkäppchen und der Wolf" << false;
    QTest::newRow("Label3") << "Label3" << QRect(16, 96, 63, 13) << "Kopierrechte:" << true;
    QTest::newRow("CopyrightInfoEdit") << "CopyrightInfoEdit" << QRect(32, 112, 249, 21)
                                       << "(c) 1855 by the Murkel-Brothers" << false;
    QTest::newRow("Button1") << "Button1" << QRect(304, 32, 71, 21) << "&OK" << false;
    QTest::newRow("Button2") << "Button2" << QRect(304, 56, 71, 21) << "&Abbrechen" << false;
    QTest::newRow("Button3") << "Button3" << QRect(304, 88, 71, 21) << "&Hilfe" << false;
}

// Looks up each child by object name and checks it sits directly on the dialog. It then checks the
// geometry and the text, using whichever of label, line edit or push button the widget turns out
// to be.
void TestNeueDatDlg::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(bool, autoSized);
    TNeueDatDlg dialog;
    QWidget* widget = dialog.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parentWidget(), &dialog);
    if (autoSized) {
        QCOMPARE(widget->pos(), rect.topLeft());
        QVERIFY(widget->width() >= rect.width());
        // If the label were narrower than its size hint, part of its text would be clipped.
        QVERIFY2(widget->width() >= widget->sizeHint().width(), "label text is cut");
    } else {
        QCOMPARE(widget->geometry(), rect);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) QCOMPARE(label->text(), text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) QCOMPARE(edit->text(), text);
    if (auto* button = qobject_cast<QPushButton*>(widget)) QCOMPARE(button->text(), text);
}

void TestNeueDatDlg::samplesAndCaption() {
    TNeueDatDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("NeueDatDlg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Neue Mirelo-Datei"));
    // Minimum and maximum equal the size, so the dialog cannot be resized.
    QCOMPARE(dialog.size(), QSize(388, 153));
    QCOMPARE(dialog.minimumSize(), QSize(388, 153));
    QCOMPARE(dialog.maximumSize(), QSize(388, 153));
    // The form's face, 11 pixels high, for the dialog and everything in it.
    QCOMPARE(dialog.font().pixelSize(), 11);
    QCOMPARE(dialog.font().families(), platform::FormFont().families());
    QCOMPARE(dialog.findChild<QLineEdit*>("TitleEdit")->font().pixelSize(), 11);
    QCOMPARE(dialog.findChild<QPushButton*>("Button3")->font().pixelSize(), 11);
    // The three texts go into their edits and come back as they are, longer ones whole.
    const QString longTitle(40, QLatin1Char('T'));
    dialog.setValues({longTitle, QStringLiteral("Autor"), QStringLiteral("(c) 2005")});
    QCOMPARE(dialog.findChild<QLineEdit*>("TitleEdit")->text(), longTitle);
    QCOMPARE(dialog.findChild<QLineEdit*>("AutorInfoEdit")->text(), QStringLiteral("Autor"));
    QCOMPARE(dialog.findChild<QLineEdit*>("CopyrightInfoEdit")->text(), QStringLiteral("(c) 2005"));
    // values() reads whatever the edits hold at the time, not what setValues put in.
    dialog.findChild<QLineEdit*>("AutorInfoEdit")->setText(QStringLiteral("Neu"));
    const HeaderTexts values = dialog.values();
    QCOMPARE(values.title, longTitle);
    QCOMPARE(values.author, QStringLiteral("Neu"));
    QCOMPARE(values.copyright, QStringLiteral("(c) 2005"));
    // Only the OK button is the default, which is why Enter in an edit accepts the dialog in
    // closingWays.
    QVERIFY(dialog.findChild<QPushButton*>("Button1")->isDefault());
    QVERIFY(!dialog.findChild<QPushButton*>("Button2")->isDefault());
    QVERIFY(!dialog.findChild<QPushButton*>("Button3")->isDefault());
}

// Checks that the statistics group exists with its zero-count texts but starts at y=160. The
// dialog is 153 high, so the group is never seen even while the dialog is shown.
void TestNeueDatDlg::statisticsGroupIsOutOfSight() {
    TNeueDatDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.findChild<QGroupBox*>("GroupBox1")->title(),
             QStringLiteral("Statistische Daten"));
    QCOMPARE(dialog.findChild<QGroupBox*>("GroupBox1")->y(), 160);
    QVERIFY(dialog.findChild<QGroupBox*>("GroupBox1")->y() >= dialog.height());
    QCOMPARE(dialog.findChild<QLabel*>("Label4")->text(), QStringLiteral("Anzahl Fragen: 0"));
    QCOMPARE(dialog.findChild<QLabel*>("Label5")->text(),
             QStringLiteral("Schwierigkeit:   leicht 0 (0%), mittel 0 (0%), schwer 0 (0%), "
                            "ultraschwer 0 (0%) "));
    QCOMPARE(dialog.findChild<QLabel*>("Label6")->text(),
             QStringLiteral("Anzahl Schwarze Peter: 0 (0%)"));
    // The three statistics labels belong to the group box, so they move with it and stay hidden
    // with it.
    for (QLabel* label : {dialog.findChild<QLabel*>("Label4"), dialog.findChild<QLabel*>("Label5"),
                          dialog.findChild<QLabel*>("Label6")})
        QCOMPARE(label->parentWidget(), dialog.findChild<QGroupBox*>("GroupBox1"));
    // Nothing of it reaches into the visible area.
    QVERIFY(!dialog.rect().intersects(dialog.findChild<QGroupBox*>("GroupBox1")->geometry()));
}

void TestNeueDatDlg::tabOrder() {
    TNeueDatDlg dialog;
    dialog.show();
    // The dialog must be the active window, or the keyboard focus and tab key presses below would
    // not reach it.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(dialog.findChild<QLineEdit*>("TitleEdit")));
    // Six Tab presses visit the other two edits, the three buttons, and then come back to the
    // title edit, so the order wraps around.
    const QList<QWidget*> order = {dialog.findChild<QLineEdit*>("AutorInfoEdit"),
                                   dialog.findChild<QLineEdit*>("CopyrightInfoEdit"),
                                   dialog.findChild<QPushButton*>("Button1"),
                                   dialog.findChild<QPushButton*>("Button2"),
                                   dialog.findChild<QPushButton*>("Button3"),
                                   dialog.findChild<QLineEdit*>("TitleEdit")};
    for (QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestNeueDatDlg::typingLimit_data() {
    QTest::addColumn<QString>("start");    // text put in by the program
    QTest::addColumn<int>("cursor");       // cursor before typing
    QTest::addColumn<int>("selectFrom");   // selection start, -1 for none
    // Number of characters selected from selectFrom.
    QTest::addColumn<int>("selectCount");  //
    QTest::addColumn<QString>("typed");    // typed with the keyboard
    QTest::addColumn<QString>("expected");

    // Forty distinct characters, so a wrong cut point shows up as a wrong character and not only a
    // wrong length.
    const QString forty = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");
    const QString full36 = forty.left(36);
    const QString fifty = QString(50, QLatin1Char('x'));
    QTest::newRow("40 typed into an empty edit keep 36")
        << QString() << 0 << -1 << 0 << forty << full36;
    QTest::newRow("36 typed are all kept") << QString() << 0 << -1 << 0 << full36 << full36;
    // 34 characters plus "abc" typed at position 10 leave room for just two more: "ab" goes in,
    // "c" is dropped, and the result is 10 dashes, "ab", then 24 dashes.
    QTest::newRow("typing in the middle stops at 36")
        << QString(34, QLatin1Char('-')) << 10 << -1 << 0 << QStringLiteral("abc")
        << QString(10, QLatin1Char('-')) + QStringLiteral("ab") + QString(24, QLatin1Char('-'));
    // Typing X over the three selected characters leaves 34, and Y makes 35, so both typed
    // characters fit. The result is "XY" followed by characters 3 to 35.
    QTest::newRow("typing over a selection at the limit replaces it")
        << full36 << 0 << 0 << 3 << QStringLiteral("XY") << QStringLiteral("XY") + full36.mid(3);
    // A 50-character text set by the program is already over the limit, so typing at its end adds
    // nothing, but backspacing still removes characters.
    QTest::newRow("a longer text takes no more characters")
        << fifty << 50 << -1 << 0 << QStringLiteral("zz") << fifty;
    QTest::newRow("a longer text can be shortened")
        << fifty << 50 << -1 << 0 << QStringLiteral("\b\b") << QString(48, QLatin1Char('x'));
}

// Runs the same typing on all three edits, so each one has the same limit.
void TestNeueDatDlg::typingLimit() {
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, selectFrom);
    QFETCH(int, selectCount);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    TNeueDatDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (QLineEdit* edit :
         {dialog.findChild<QLineEdit*>("TitleEdit"), dialog.findChild<QLineEdit*>("AutorInfoEdit"),
          dialog.findChild<QLineEdit*>("CopyrightInfoEdit")}) {
        edit->setFocus();
        edit->setText(start);
        edit->setCursorPosition(cursor);
        if (selectFrom >= 0) edit->setSelection(selectFrom, selectCount);
        // A backspace in the data is sent as the Backspace key, because keyClicks would type it as
        // a character.
        for (const QChar ch : typed) {
            if (ch == QLatin1Char('\b'))
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                QTest::keyClicks(edit, QString(ch));
        }
        QCOMPARE(edit->text(), expected);
    }
}

void TestNeueDatDlg::programTextIsKeptWhole() {
    TNeueDatDlg dialog;
    const QString longText =
        QStringLiteral("Eine Autoren-Info, die länger ist als sechsunddreißig");
    // Text set by the program is longer than the typing limit, and each edit must still keep it
    // whole.
    QVERIFY(longText.size() > TNeueDatDlg::TypingLimit);
    for (QLineEdit* edit :
         {dialog.findChild<QLineEdit*>("TitleEdit"), dialog.findChild<QLineEdit*>("AutorInfoEdit"),
          dialog.findChild<QLineEdit*>("CopyrightInfoEdit")}) {
        edit->setText(longText);
        QCOMPARE(edit->text(), longText);
    }

    // Pasting keeps only as much as still fits.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QApplication::clipboard()->setText(QStringLiteral("0123456789"));
    QLineEdit* edit = dialog.findChild<QLineEdit*>("TitleEdit");
    edit->setFocus();
    // Thirty characters leave room for six, so pasting "0123456789" keeps "012345" and leaves the
    // cursor at 36.
    edit->setText(QString(30, QLatin1Char('t')));
    edit->setCursorPosition(30);
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), QString(30, QLatin1Char('t')) + QStringLiteral("012345"));
    QCOMPARE(edit->cursorPosition(), 36);
}

// The way is the object name of the widget used to close the dialog: a button is clicked, and an
// edit gets Return or Escape.
void TestNeueDatDlg::closingWays_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("result");
    QTest::newRow("OK button") << "Button1" << int(QDialog::Accepted);
    QTest::newRow("Enter in an edit") << "AutorInfoEdit" << int(QDialog::Accepted);
    QTest::newRow("Abbrechen button") << "Button2" << int(QDialog::Rejected);
    QTest::newRow("Escape in an edit") << "TitleEdit" << int(QDialog::Rejected);
}

// Each way of closing gives its result, whatever the result was before.
void TestNeueDatDlg::closingWays() {
    QFETCH(QString, way);
    QFETCH(int, result);
    TNeueDatDlg dialog;
    dialog.open();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Sets the opposite result first, so the check below can only pass if the closing way set the
    // result itself.
    dialog.setResult(result == QDialog::Accepted ? QDialog::Rejected : QDialog::Accepted);
    QWidget* target = dialog.findChild<QWidget*>(way);
    QVERIFY(target);
    if (auto* button = qobject_cast<QPushButton*>(target)) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        target->setFocus();
        // Return in an edit accepts through the default button, and Escape rejects.
        QTest::keyClick(target, result == QDialog::Accepted ? Qt::Key_Return : Qt::Key_Escape);
    }
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

// Clicking Help must send one jump request, naming the help file and the topic, and must leave the
// dialog open with the typed and default texts unchanged.
void TestNeueDatDlg::helpButtonAsksForTopicAndStaysOpen() {
    // Records help requests for the whole test and answers none of them.
    RecordingHelp help;
    TNeueDatDlg dialog;
    dialog.open();
    dialog.findChild<QLineEdit*>("TitleEdit")->setText(QStringLiteral("Mein Titel"));
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    QCOMPARE(help.requests.size(), std::size_t(1));
    QCOMPARE(help.requests[0],
             HelpRequest::jump(QStringLiteral("Borvan.hlp"), QStringLiteral("NeueMireloDatei")));
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(dialog.findChild<QLineEdit*>("TitleEdit")->text(), QStringLiteral("Mein Titel"));
    QCOMPARE(dialog.findChild<QLineEdit*>("AutorInfoEdit")->text(),
             QStringLiteral("Rotkäppchen und der Wolf"));
}

namespace {
// A help system that fails every request.
class FailingHelp : public platform::HelpSystem {
public:
    // Installs itself as the help system while it exists and puts the previous one back when
    // destroyed, so its effect ends with the test that creates it.
    FailingHelp() : previous_(platform::SetHelpSystem(this)) {}
    ~FailingHelp() override { platform::SetHelpSystem(previous_); }
    void helpCommand(const QString&, int, const QString&) override { fail(); }
    void helpContext(const QString&, int) override { fail(); }
    void helpJump(const QString&, const QString&) override { fail(); }

private:
    // Each of the three help calls throws, so the help button's error handling runs whichever call
    // it uses.
    static void fail() { throw std::runtime_error("Hilfe nicht erreichbar"); }
    platform::HelpSystem* previous_;
};
}  // namespace

// The help button's failure ends in the error box, not in the event loop.
void TestNeueDatDlg::failingHelpIsShownAndDialogStays() {
    FailingHelp help;
    // The scripted message box is answered OK and keeps the message it was given for the checks
    // below.
    platform::testing::ScriptedDialogs dialogs;
    dialogs.answers.push_back(platform::ModalResult::OK);
    TNeueDatDlg dialog;
    dialog.open();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.findChild<QPushButton*>("Button3"), Qt::LeftButton);
    QCOMPARE(dialogs.messages.size(), std::size_t(1));
    // The message is the exception's text with a period added, shown as an error. The dialog stays
    // open and does not finish.
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Hilfe nicht erreichbar."));
    QCOMPARE(dialogs.messages[0].type, platform::MsgType::Error);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
}

namespace {
// A click that goes the way a real one does, through the window system, so that a window
// blocked by a modal one does not get it.
void ClickThroughWindow(QWidget* widget) {
    // The click point is the widget's center mapped into the top-level window, because the event
    // goes to that window's handle and not to the widget.
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(top, widget->rect().center()));
}
}  // namespace

// Shown by the program (owned by the main window, through ShowModal), the dialog blocks its
// owner but not the help viewer that its help button brings up.
void TestNeueDatDlg::helpViewerStaysUsableBesideDialog() {
    // A plain main window owns the dialog; its single button is how the test sees whether the
    // owner still takes clicks.
    QMainWindow owner;
    auto* ownerButton = new QPushButton(QStringLiteral("Knopf"), &owner);
    owner.setCentralWidget(ownerButton);
    owner.show();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QSignalSpy ownerClicks(ownerButton, &QPushButton::clicked);
    // Checks first that this way of clicking reaches an unblocked window. A zero count later then
    // means the owner was blocked, not that the click went nowhere.
    ClickThroughWindow(ownerButton);
    QCOMPARE(ownerClicks.count(), 1);  // the way of clicking reaches an unblocked window

    TNeueDatDlg dialog(&owner);
    // A dialog given an owner is modal to that window only.
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);

    // Results are collected into this struct and checked after ShowModal returns. A failed QVERIFY
    // inside the callback would only return from the lambda, before reject(), and the dialog would
    // stay open. ownerClicks starts at -1 so a callback that never reached that line fails the
    // check.
    struct Seen {
        bool ran = false;
        bool viewerVisible = false;
        bool viewerOnItsOwn = false;
        bool viewerActive = false;
        QString pageAfterClick;
        int ownerClicks = -1;
        bool dialogOpen = false;
    } seen;
    // The callback gets the dialog once it is shown modally, clicks Help, uses the viewer and the
    // owner, and ends with reject(), so ShowModal returns Rejected.
    WhenModal<TNeueDatDlg>([&](TNeueDatDlg& shown) {
        seen.ran = true;
        QTest::mouseClick(shown.findChild<QPushButton*>("Button3"), Qt::LeftButton);
        platform::HelpViewer* viewer = platform::CurrentHelpViewer();
        if (viewer) {
            seen.viewerVisible = viewer->isVisible();
            QWindow* handle = viewer->windowHandle();
            // The viewer counts as on its own only if it is a top-level window with no parent
            // widget, is not inside the dialog or the owner, and has no transient parent. Window
            // modality therefore does not block it.
            seen.viewerOnItsOwn = viewer->isWindow() && !viewer->parentWidget() &&
                                  !shown.isAncestorOf(viewer) && !owner.isAncestorOf(viewer) &&
                                  handle && handle->transientParent() == nullptr;
            seen.viewerActive = QTest::qWaitForWindowActive(viewer, 2000);
            auto* index = viewer->findChild<QPushButton*>(QStringLiteral("HelpIndexButton"));
            // Clicking the viewer's index button through the window system shows whether the
            // viewer still takes input while the dialog is modal, and the page must then be
            // index.html.
            if (index) ClickThroughWindow(index);
            seen.pageAfterClick = viewer->currentPage().fileName();
        }
        ClickThroughWindow(ownerButton);
        seen.ownerClicks = ownerClicks.count();
        seen.dialogOpen = shown.isVisible();
        shown.reject();
    });
    QCOMPARE(platform::ShowModal(dialog), int(QDialog::Rejected));

    QVERIFY(seen.ran);
    QVERIFY(seen.viewerVisible);
    QVERIFY(seen.viewerOnItsOwn);
    QVERIFY(seen.viewerActive);
    // The viewer takes clicks while the dialog is up; the owner does not.
    QCOMPARE(seen.pageAfterClick, QStringLiteral("index.html"));
    // The owner's count stays at 1 from the click before the dialog opened, so the second click
    // was blocked.
    QCOMPARE(seen.ownerClicks, 1);
    QVERIFY(seen.dialogOpen);
    // Still modal to its owner after it closed, for the next showing.
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    // The viewer is closed so it does not carry over into later tests.
    if (platform::HelpViewer* viewer = platform::CurrentHelpViewer()) viewer->close();
}

QTEST_MAIN(TestNeueDatDlg)
#include "tst_ndatdlg.moc"
