// The main window driven through its components: start-up and command line, loading,
// the record form and its transfer, record commands, answers, clipboard, help calls.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <memory>

#include "EditorTestSupport.h"
#include "MainWindowFixture.h"
#include "about/About.h"
#include "about/WebPage.h"
#include "editor/BorvanFrm.h"
#include "editor/commands/FileCommands.h"
#include "editor/document/QuestionDocument.h"
#include "platform/ErrorHandler.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/testing/RecordingHelp.h"
#include "platform/testing/RecordingShell.h"
#include "platform/testing/ScriptedDialogs.h"

using editortest::AnswerTexts;
using editortest::Find;
using editortest::Records;
using editortest::RecordText;
using editortest::Title;
using editortest::WriteQuestionFile;
using platform::ModalResult;
using platform::MsgType;
using platform::testing::HelpRequest;
using platform::testing::RecordingHelp;
using platform::testing::RecordingShell;
using platform::testing::ScriptedDialogs;

namespace {

// The caption a window shows while no file is loaded. startAppearance, commandLine and loadFile
// compare the title with it, to prove that nothing was opened or that a refused file left the
// title as it was.
const QString StartCaption = QStringLiteral("Borvan für Mirelo (v 10.2 - drumpel xiii/mmv )");
// The error text expected for an unknown switch, and for a name on the command line that is no
// existing file. Its lines are split by bare CR characters, not LF. commandLine expects it once
// for each such argument, as an error box answered with Cancel.
const QString UsageMessage = QStringLiteral(
    "Ungültiger Kommandozeilenparameter\rGültige Syntax:   BORVAN   [Optionen]   [DateiName]\r\r"
    "[ Dateiname ] : Öffnet die Datei\r-h :    ruft die Hilfe zu Borvan auf\r"
    "-k :    konvertiert Datei von .DAT -> .RAF");
// Expected whenever a RAF file is loaded outside the hidden mode, as an error with a Cancel
// button. loadFile uses it for a .raf name, and commandLine uses it for the row where the switch
// comes after the file.
const QString RafRefused = QStringLiteral("RAF-Daten können momentan nicht gelesen werden!");

// Three records: DOS umlauts, a lower-case level, and codes outside the tables.
std::vector<RecordText> ThreeRecords() {
    // The first record mixes DOS code-page bytes into its texts. showRecord expects them on screen
    // as Größte, ä, München, Köln and Düsseldorf. storeRecordConvertsAndCuts expects the same
    // bytes back after storing.
    RecordText first;
    // 'b' names an answer that exists among the three, so showRecord finds BRadioButton checked. D
    // and E have no answer to name and are disabled.
    first.right = 'b';
    // Paired with the second record's lower-case 'b'. The first selects LevelItem0 and the second
    // LevelItem1, which shows that the level is read without regard to letter case.
    first.level = 'A';
    first.line1 = "Gr\x94\xe1te Stadt am Rhein?";  // Größte
    first.line2 = "zweite Zeile";
    first.comment = "Erdkunde \x84";
    first.answers = {"M\x81nchen", "K\x94ln", "D\x81sseldorf"};
    RecordText second;
    // 'x' is expected to check SchwarzerPeterRadioButton. It is also RecordText's default, so
    // every record made by Records(n) starts that way.
    second.right = 'x';
    // The lower-case level that showRecord expects as LevelItem1. Its two answers leave C to E
    // disabled on this record.
    second.level = 'b';
    second.line1 = "Zweite Frage";
    second.answers = {"eins", "zwei"};
    RecordText third;
    // 'q' and 'Z' match no right-answer button and no level item. showRecord expects no right
    // answer checked, the previous level item still selected, and 'q' kept in the record when it
    // is stored again.
    third.right = 'q';
    third.level = 'Z';
    third.line1 = "Dritte Frage";
    return {first, second, third};
}

}  // namespace

// Each slot builds its own TBorvanFrm, most of them from a question file written into the
// fixture's temporary folder, so the windows share nothing. The only shared state is the current
// folder, the application title, the help file and the AboutBox, all set once in initTestCase.
// GoTo moves the window's record commands to an index without any button.
class TestBorvanFrm : public QObject, public editortest::MainWindowFixture {
    Q_OBJECT

    static void GoTo(TBorvanFrm& w, int index) { w.Records().GoTo(index); }

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Layout and both appearances.
    void components_data();
    void components();
    void captionsFit();
    void namedFontOrFallback_data();
    void namedFontOrFallback();
    void toolButtons();
    void menus_data();
    void menus();
    void menuItems_data();
    void menuItems();
    void hiddenItemsDoNothing();
    void viewMenuShowsAndHidesTheBars_data();
    void viewMenuShowsAndHidesTheBars();
    void tabOrderAndGroupKeys();
    void startAppearance();
    void fileOpenAppearance();
    void statusPanelsFitTheLongestTexts();
    void hiddenMenuTakesNoMnemonic();
    void viewMenuLetterIsItsOwn();

    // Start-up and loading.
    void commandLine_data();
    void commandLine();
    void loadFile_data();
    void loadFile();
    void failedLoadKeepsWindow_data();
    void failedLoadKeepsWindow();

    // Transfer between record and controls.
    void showRecord();
    void storeRecordConvertsAndCuts();
    void disabledRightAnswerStaysChecked();
    void updateStatus_data();
    void updateStatus();

    // Record commands and Go to.
    void recordCommands_data();
    void recordCommands();
    void deleteKeepsOnlyRecord();
    void editsSurviveNavigationAndTakeOver();
    void recordCommandsWithoutFile();
    void undoAndRedo();
    void typingIsUndoneFirst();
    void deleteSaveUndoSaveGivesTheFileBack();
    void goTo_data();
    void goTo();

    // Answers.
    void addAnswers();
    void removeAnswer_data();
    void removeAnswer();
    void removeWithoutSelectionDoesNothing();
    void answerKeysAndDeleteButton_data();
    void answerKeysAndDeleteButton();
    void moveAnswer_data();
    void moveAnswer();
    void dropMovesSelectedAnswer();

    // Modified flag.
    void modifiedByUserChanges_data();
    void modifiedByUserChanges();
    void notModifiedByShowing();
    void saveAndRecordButtonsFollowFlags();

    // Edits and clipboard.
    void selectionEnablesCutAndCopy();
    void clipboardCommands_data();
    void clipboardCommands();
    void clipboardNeedsAnEdit();
    void ctrlDDeletesSelection_data();
    void ctrlDDeletesSelection();
    void keyboardMenuKeepsSelection_data();
    void keyboardMenuKeepsSelection();
    void pastedLineBreakStaysOneLine();
    void rightClickShowsContextMenu_data();
    void rightClickShowsContextMenu();
    void formActivateFollowsClipboard();
    void changeFollowsClipboard_data();
    void changeFollowsClipboard();
    void hints();

    // Help, web page, About, quit.
    void helpRequests_data();
    void helpRequests();
    void webPage_data();
    void webPage();
    void aboutBox();
    void quit();
};

// Runs once before every slot. Making the temporary folder current lets loadFile pass relative
// names. Every HelpRequest later compares against the help file name set here. The AboutBox global
// made here is the dialog that aboutBox expects the window to run.
void TestBorvanFrm::initTestCase() {
    QVERIFY(dir_.isValid());
    // The fixture's folder becomes the current one, so a relative name given to LoadFile resolves
    // to the files the tests write.
    QDir::setCurrent(dir_.path());
    platform::SetApplicationTitle(Title);
    platform::SetHelpFile(QStringLiteral("Borvan.hlp"));
    AboutBox = new TAboutBox;
}

// Deletes the About box made in initTestCase and clears the global, so nothing left after the run
// points at the deleted dialog.
void TestBorvanFrm::cleanupTestCase() {
    delete AboutBox;
    AboutBox = nullptr;
}

// ---------------------------------------------------------------------------------------
// Layout

void TestBorvanFrm::components_data() {
    // One row per component. It gives the object name, the object name of the parent widget, the
    // geometry relative to that parent, a group box's title (empty for other widgets), and the
    // text expected as both the tool tip and the status tip.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // The tool buttons differ only in name, x position and hint. Each one sits at y 4 in Panel1
    // with size 24 x 22, so a table keeps the rows short.
    struct Button {
        const char* name;
        int x;
        const char* hint;
    };
    // Within a group the x positions step by 24, the button width. Between groups the gap is
    // wider. For example, Save ends at 52 + 24 = 76 and Cut starts at 92, which leaves 16 pixels.
    // The widest gap, 44 pixels, lies between FilePropButton and FirstButton.
    const Button buttons[] = {
        {"NewButton", 4, "Erstellt eine neue Datei"},
        {"OpenButton", 28, "Öffnet eine vorhandene Datei"},
        {"SaveButton", 52, "Speichert die aktuelle Datei"},
        {"CutButton", 92, "Schneidet Text in die Zwischenablage aus"},
        {"CopyButton", 116, "Kopiert Text in die Zwischenablage"},
        {"PasteButton", 140, "Fügt Text aus der Zwischenablage ein"},
        {"FilePropButton", 180, "Die Dateiinformationen ändern..."},
        {"FirstButton", 248, "Springt zum ersten Datensatz"},
        {"PreviousButton", 272, "Springt zum vorigen Datensatz"},
        {"NextButton", 296, "Springt zum nächsten Datensatz"},
        {"LastButton", 320, "Springt zum letzten Datensatz"},
        {"AddButton", 344, "Fügt einen Datensatz hinzu"},
        {"DeleteButton", 368, "Löscht den aktuellen Datensatz"},
        {"PostButton", 392, "Übernimmt die Änderungen der Datenbank"},
        {"SearchButton", 428, "Sucht einen Text in allen Datensätzen"},
        {"HelpIndexButton", 468, "Sucht ein Stichwort in der Hilfe"},
        {"HelpButton", 492, "Zeigt die Hilfethemen an"},
    };
    // The hints contain umlauts, so they go through fromUtf8. The text column stays empty, because
    // a tool button is no group box and its title is never read.
    for (const Button& b : buttons)
        QTest::newRow(b.name) << b.name << "Panel1" << QRect(b.x, 4, 24, 22) << ""
                              << QString::fromUtf8(b.hint);

    // The tool bar spans the full 521-pixel client width and is 30 pixels high. The form below it
    // is 297 pixels high, so the status bar starts at 30 + 297 = 327. Its height of 25 makes the
    // client area 352 high.
    QTest::newRow("Panel1") << "Panel1"
                            << "ClientArea" << QRect(0, 0, 521, 30) << ""
                            << "";
    // The form's place in the window (0, 30) is checked with the question list.
    QTest::newRow("MainPanel") << "MainPanel"
                               << "FormArea" << QRect(0, 0, 521, 297) << ""
                               << "";
    // The status bar's y of 327 is the tool bar's 30 plus the form's 297.
    // viewMenuShowsAndHidesTheBars computes the same sum while the bars come and go.
    QTest::newRow("Panel2") << "Panel2"
                            << "ClientArea" << QRect(0, 327, 521, 25) << ""
                            << "";
    // Both groups share x 8 and width 129. The right-answer group starts at 112, which is 7 pixels
    // below the level group's bottom at 8 + 97 = 105.
    QTest::newRow("LevelGroup") << "LevelGroup"
                                << "MainPanel" << QRect(8, 8, 129, 97) << "&Schwierigkeit (Level)"
                                << "Gibt die Schwierigkeit der Frage an (A-D)";
    QTest::newRow("RightAnswerGroup")
        << "RightAnswerGroup"
        << "MainPanel" << QRect(8, 112, 129, 177) << "&Richtige Antwort:"
        << "Gibt an, welche Antwort richtig ist";
    // All three question lines share one hint. They are stacked 28 pixels apart, at y 24, 52 and
    // 80, each 355 wide.
    const QString questionHint = QStringLiteral("Hier den Text der Frage eingeben.");
    QTest::newRow("Question1") << "Question1"
                               << "MainPanel" << QRect(152, 24, 355, 21) << "" << questionHint;
    QTest::newRow("Question2") << "Question2"
                               << "MainPanel" << QRect(152, 52, 355, 21) << "" << questionHint;
    QTest::newRow("Question3") << "Question3"
                               << "MainPanel" << QRect(152, 80, 355, 21) << "" << questionHint;
    QTest::newRow("CommentEdit") << "CommentEdit"
                                 << "MainPanel" << QRect(176, 128, 300, 21) << ""
                                 << "Kommentar zur Frage (optional)";
    QTest::newRow("AnswerEdit") << "AnswerEdit"
                                << "MainPanel" << QRect(176, 176, 300, 21) << ""
                                << "Eingabefeld für neue Antwort";
    // The add button sits right of the answer edit, at 176 + 300 + 4 = 480. The delete button
    // shares that column beside the list, 4 pixels below the list's top.
    QTest::newRow("AddAnswerButton") << "AddAnswerButton"
                                     << "MainPanel" << QRect(480, 176, 25, 23) << ""
                                     << "Fügt die Antwort hinzu";
    QTest::newRow("Answers") << "Answers"
                             << "MainPanel" << QRect(176, 200, 300, 89) << ""
                             << "Liste der vorhandenen Antworten";
    QTest::newRow("DeleteAnswerButton") << "DeleteAnswerButton"
                                        << "MainPanel" << QRect(480, 204, 25, 23) << ""
                                        << "Entfernt die markierte Antwort aus der Liste";
}

// The window is built for each row and never shown, so the geometry compared is the one the window
// sets up itself. The hint must serve as both the tool tip and the status tip, and only a group
// box has its title compared.
void TestBorvanFrm::components() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    TBorvanFrm w;
    // Find throws std::runtime_error naming the component when no child of that name exists, so a
    // renamed widget shows up by name.
    QWidget* widget = Find<QWidget>(&w, name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), rect);
    QCOMPARE(widget->toolTip(), hint);
    QCOMPARE(widget->statusTip(), hint);
    // qobject_cast gives null for any widget that is no group box, so the text column is skipped
    // for those rows.
    if (auto* group = qobject_cast<QGroupBox*>(widget)) QCOMPARE(group->title(), text);
}

// Checks three things. Each caption label sits at its position with its exact text. Every label
// and radio button is at least as wide as its size hint, so no text is clipped in the font in use.
// No label reaches past MainPanel's right edge.
void TestBorvanFrm::captionsFit() {
    TBorvanFrm w;
    struct Label {
        const char* name;
        QPoint pos;
        const char* text;
    };
    // The labels' letters F, K and A are the ones that tabOrderAndGroupKeys expects to move the
    // focus nowhere. viewMenuLetterIsItsOwn expects Alt+A to open no menu.
    const Label labels[] = {
        {"Label1", {144, 8}, "&Frage (maximal 3 Zeilen zu je 50 Zeichen):"},
        {"Label2", {168, 112}, "&Kommentar (maximal 34 Zeichen):"},
        {"Label3", {168, 160}, "&Antwort(en) (bis zu fünf Antworten mit je maximal 34 Zeichen):"},
    };
    for (const Label& l : labels) {
        auto* label = W<QLabel>(w, l.name);
        QCOMPARE(label->pos(), l.pos);
        QCOMPARE(label->text(), QString::fromUtf8(l.text));
        QVERIFY2(
            label->sizeHint().width() <= label->width(),
            qPrintable(
                QStringLiteral("%1 needs %2 pixels").arg(l.name).arg(label->sizeHint().width())));
        // geometry().right() is the last pixel inside the label, left + width - 1. Being smaller
        // than MainPanel's width means the label ends inside the panel.
        QVERIFY2(label->geometry().right() < W<QWidget>(w, "MainPanel")->width(), l.name);
    }
    const QList<QRadioButton*> radios = W<QWidget>(w, "MainPanel")->findChildren<QRadioButton*>();
    // Twelve in all: the four level items, and the eight right-answer buttons A to E plus
    // SchwarzerPeter, AllesRichtig and AllesFalsch.
    QCOMPARE(radios.size(), 12);
    for (QRadioButton* r : radios)
        QVERIFY2(r->sizeHint().width() <= r->width(), qPrintable(r->objectName()));
    // The level texts keep their leading blank and the doubled blanks around the dash, and the
    // comparison is exact, so both must be kept.
    const QStringList levels = {" A  -  leicht", " B  -  mittel", " C  -  schwer",
                                " D  -  ultraschwer"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(W<QRadioButton>(w, qPrintable(QStringLiteral("LevelItem%1").arg(i)))->text(),
                 levels[i]);
    // A line of 50 characters fits its edit.
    auto* q = Edit(w, "Question1");
    // Fifty 'W' characters, a wide letter, must fit with 4 pixels to spare. The next lines require
    // a fixed-pitch face, where every character advances the same width, so any 50-character line
    // fits.
    QVERIFY(q->fontMetrics().horizontalAdvance(QString(50, QLatin1Char('W'))) < q->width() - 4);
    QCOMPARE(q->font().pixelSize(), 11);
    QVERIFY(QFontInfo(q->font()).fixedPitch());
    // The window's face, and the fixed-pitch face of the edits and the list.
    QCOMPARE(w.font().pixelSize(), 11);
    // families() is compared rather than family(), so the whole family list set by FormFont,
    // fallbacks included, must reach the window.
    QCOMPARE(w.font().families(), platform::FormFont().families());
    QCOMPARE(W(w, "Label3")->font().pixelSize(), 11);
    for (const char* name :
         {"Question1", "Question2", "Question3", "CommentEdit", "AnswerEdit", "Answers"}) {
        QCOMPARE(W(w, name)->font().pixelSize(), 11);
        QCOMPARE(W(w, name)->font().families(), platform::FixedPitchFont().families());
    }
}

// available is the list of installed families that NamedFont is given to search. family is the
// first family the resulting font must carry.
void TestBorvanFrm::namedFontOrFallback_data() {
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("family");  // the family the font must have
    const QStringList without = {"DejaVu Sans", "DejaVu Sans Mono"};
    QTest::newRow("installed") << QStringList{"DejaVu Sans", "Courier New"} << "Courier New";
    // The match ignores letter case, and the result takes the spelling found in the list ('courier
    // new'), not the requested 'Courier New'.
    QTest::newRow("installed, other letter case")
        << QStringList{"courier new", "DejaVu Sans"} << "courier new";
    QTest::newRow("missing") << without << "Fallback Mono";
    // Only a whole name counts. 'Courier New Bold' contains the requested name, yet it still leads
    // to the fallback.
    QTest::newRow("only a longer name") << QStringList{"Courier New Bold"} << "Fallback Mono";
}

// A form's font by family where the system has it; otherwise the fallback, at the same
// height.
void TestBorvanFrm::namedFontOrFallback() {
    QFETCH(QStringList, available);
    QFETCH(QString, family);
    // The fallback has 12 points and italic set. The expected pixel size of 11 shows that the size
    // passed to NamedFont replaces the fallback's. The expected italic, checked in every row
    // including the installed ones, shows that the fallback's other attributes are kept.
    QFont fallback(QStringLiteral("Fallback Mono"));
    fallback.setPointSize(12);
    fallback.setItalic(true);
    const QFont font = platform::NamedFont(QStringLiteral("Courier New"), 11, fallback, available);
    // value(0, family()) uses family() when families() is empty, so the check works however the
    // font recorded its family.
    QCOMPARE(font.families().value(0, font.family()), family);
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(font.italic());
}

// Every tool button must be flat until the pointer is over it (autoRaise), take no focus, and
// carry an icon. Taking no focus keeps the focus in the edit that a Cut, Copy or Paste button acts
// on, as clipboardCommands expects.
void TestBorvanFrm::toolButtons() {
    TBorvanFrm w;
    const QList<QToolButton*> buttons = W<QWidget>(w, "Panel1")->findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 17);  // sixteen and the search button
    for (QToolButton* b : buttons) {
        QVERIFY2(b->autoRaise(), qPrintable(b->objectName()));
        QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
    }
    // The four navigation buttons and Add, Delete and Post carry tags 1 to 7 in this order.
    // menuItems expects the same tags on Erster1 to bernehmen1, and recordCommands passes such a
    // tag to Records().Step.
    const char* tagged[] = {"FirstButton", "PreviousButton", "NextButton", "LastButton",
                            "AddButton",   "DeleteButton",   "PostButton"};
    for (int tag = 1; tag <= 7; ++tag)
        QCOMPARE(W(w, tagged[tag - 1])->property("tag").toInt(), tag);
}

// Each menu's entries are listed in order by object name. A submenu appears under its menu's name,
// and separators under their N names. N15 names a separator in both Datei1 and Datensatz1. menus
// compares names only within one menu, so both are accepted.
void TestBorvanFrm::menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("Datei1") << "Datei1"
                            << "&Datei" << QStringList{"Neu1",
                                                       "ffnen1",
                                                       "Importieren1",
                                                       "Speichern1",
                                                       "Speichernunter1",
                                                       "N10",
                                                       "Exportieren1",
                                                       "Exportierenals1",
                                                       "N15",
                                                       "Drucken1",
                                                       "Seitenansicht1",
                                                       "PdfExportieren1",
                                                       "N2",
                                                       "Schlieen1",
                                                       "N1",
                                                       "RecentFile1",
                                                       "RecentFile2",
                                                       "RecentFile3",
                                                       "RecentFile4",
                                                       "RecentFilesClear",
                                                       "N16",
                                                       "Beenden1"};
    QTest::newRow("Bearbeiten1") << "Bearbeiten1"
                                 << "&Bearbeiten" << QStringList{"Rckgngig1", "Wiederherstellen1",
                                                                 "N13",       "Ausschneiden1",
                                                                 "Kopieren1", "Einfgen1",
                                                                 "N11",       "Dateiinformationen1",
                                                                 "N17",       "Rechtschreibung1"};
    QTest::newRow("Datensatz1") << "Datensatz1"
                                << "&Datensatz"
                                << QStringList{"Erster1",
                                               "Voriger1",
                                               "Nchster1",
                                               "Letzter1",
                                               "Gehezu1",
                                               "N3",
                                               "Hinzufgen1",
                                               "Entfernen1",
                                               "N15",
                                               "Ausgewhltelschen1",
                                               "Stufesetzen1",
                                               "Duplizieren1",
                                               "Nachoben1",
                                               "Nachunten1",
                                               "Dateisortieren1",
                                               "N6",
                                               "bernehmen1",
                                               "N7",
                                               "Suchen1",
                                               "Weitersuchen1",
                                               "Rckwrtssuchen1",
                                               "Ersetzen1",
                                               "N14",
                                               "Dateiprfen1"};
    QTest::newRow("N4") << "N4"
                        << "&?"
                        << QStringList{"InderHilfesuchen1",
                                       "Hilfeverwenden1",
                                       "N8",
                                       "Hilfethemen1",
                                       "SpracheLanguage1",
                                       "N12",
                                       "WeitereInfosundUpdates1",
                                       "N5",
                                       "Infober1"};
    QTest::newRow("Rechtschreibung1")
        << "Rechtschreibung1"
        << "Re&chtschreibung"
        << QStringList{"RechtschreibungDeutsch1", "RechtschreibungEnglish1",
                       "RechtschreibungFrancais1", "RechtschreibungAus1"};
    QTest::newRow("SpracheLanguage1")
        << "SpracheLanguage1"
        << "&Sprache (Language)" << QStringList{"Deutsch1", "English1", "Franais1"};
    // The View menu holds the two bar toggles and the two question-list items.
    // viewMenuShowsAndHidesTheBars exercises the toggles and triggers Fragenliste1 to hide the
    // list.
    QTest::newRow("Ansicht1") << "Ansicht1"
                              << "Ans&icht"
                              << QStringList{"Symbolleiste1", "Statusleiste1", "Fragenliste1",
                                             "Listefiltern1"};
}

// For a submenu the entry is the submenu's menuAction, whose own object name is not the menu's.
// The menu's name is taken instead, so the lists above can name submenus directly.
void TestBorvanFrm::menus() {
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    TBorvanFrm w;
    auto* m = Find<QMenu>(&w, menu);
    QCOMPARE(m->title(), title);
    QStringList names;
    for (QAction* a : m->actions())
        names << (a->menu() ? a->menu()->objectName() : a->objectName());
    QCOMPARE(names, items);
    // Every entry whose name is in this list must be a separator, and every other entry must not
    // be, so an item cannot pass itself off as a separator or the other way round.
    const QStringList separators = {"N10", "N2",  "N1", "N13", "N11", "N3",  "N6", "N7",
                                    "N8",  "N12", "N5", "N14", "N15", "N16", "N17"};
    for (QAction* a : m->actions())
        QCOMPARE(a->isSeparator(), separators.contains(a->objectName()));

    // The menu bar in order; the View menu is never shown.
    QStringList bar;
    // Each entry of the menu bar is expected to carry a menu. actions() lists hidden menus too, so
    // Bearbeiten1 and Datensatz1 appear even though no file is open here.
    for (QAction* a : w.menuBar()->actions()) bar << a->menu()->objectName();
    QCOMPARE(bar, (QStringList{"Datei1", "Bearbeiten1", "Ansicht1", "Datensatz1", "N4"}));
}

// shortcut is text that menuItems parses with QKeySequence. An empty text gives an empty sequence,
// so items without a key are checked to have none. tag defaults to 0 for the items the record
// commands do not use.
void TestBorvanFrm::menuItems_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("tag");
    // The row helper takes UTF-8 literals, so German texts with umlauts can be written as they
    // appear. tag is the only column with a default.
    auto row = [](const char* name, const char* text, const char* shortcut, const char* hint,
                  int tag = 0) {
        QTest::newRow(name) << name << QString::fromUtf8(text) << shortcut
                            << QString::fromUtf8(hint) << tag;
    };
    row("Neu1", "&Neu", "", "Erstellt eine neue Mirelo-Fragedatei");
    row("ffnen1", "&Öffnen ...", "", "Öffnet eine vorhandene Datei");
    row("Speichern1", "&Speichern", "Ctrl+S", "Speichert die Datei unter dem aktuellen Namen");
    row("Speichernunter1", "Speichern &unter...", "", "Speichert die Datei unter anderem Namen");
    row("Exportieren1", "&Exportieren...", "", "Fragedatei ins Mirelo-Format exportieren...");
    row("Drucken1", "Fra&gen drucken...", "Ctrl+P", "Druckt die Fragen der Datei");
    row("Seitenansicht1", "Seitenansic&ht...", "", "Zeigt die Seiten so, wie sie gedruckt werden");
    row("PdfExportieren1", "Als &PDF exportieren...", "",
        "Schreibt die Fragen der Datei als PDF-Dokument");
    row("Schlieen1", "S&chließen", "", "Schließt die aktuelle Datei");
    row("Beenden1", "&Beenden", "Alt+X", "Beendet Borvan");
    row("Rckgngig1", "&Rückgängig", "Ctrl+Z", "Nimmt den letzten Schritt zurück");
    row("Wiederherstellen1", "&Wiederherstellen", "Ctrl+Y",
        "Führt den zuletzt zurückgenommenen Schritt wieder aus");
    row("Ausschneiden1", "&Ausschneiden", "Ctrl+X", "Schneidet Text in die Zwischenablage aus");
    row("Kopieren1", "&Kopieren", "Ctrl+C", "Kopiert Text in die Zwischenablage");
    row("Einfgen1", "&Einfügen", "Ctrl+V", "Fügt Text aus der Zwischenablage ein");
    row("Dateiinformationen1", "&Kartei-Informationen...", "", "Zeigt die Dateiinformationen an");
    row("Erster1", "&Erster", "Alt+1", "Springt zum ersten Datensatz", 1);
    row("Voriger1", "&Voriger", "Alt+V", "Springt zum vorigen Datensatz", 2);
    row("Nchster1", "&Nächster", "Alt+N", "Springt zum nächsten Datensatz", 3);
    row("Letzter1", "&Letzter", "Alt+L", "Springt zum letzten Datensatz", 4);
    row("Gehezu1", "&Gehe zu...", "Alt+0", "Springt zu einem bestimmten Datensatz");
    row("Hinzufgen1", "&Hinzufügen", "", "Fügt einen Datensatz hinzu", 5);
    row("Entfernen1", "&Entfernen", "", "Entfernt den aktuellen Datensatz", 6);
    row("bernehmen1", "&Übernehmen", "", "Übernimmt die Änderungen in die Datenbank", 7);
    row("InderHilfesuchen1", "&In der Hilfe suchen ...", "", "Ruft den Index der Hilfe auf...");
    row("Hilfeverwenden1", "Hilfe &verwenden...", "", "Ruft die Hilfe zur Hilfe auf...");
    row("Hilfethemen1", "&Hilfethemen", "Alt+H", "Ruft die Hilfethemen auf...");
    // The hint is built from the web page address constant, so the row follows the address without
    // repeating it. The temporary string lives until the end of the call, so c_str() stays valid
    // while the row copies it.
    row("WeitereInfosundUpdates1", "Infos und Updates ( im &WWW)...", "",
        (std::string("Borvan-Webseite: ") + BorvanWebPageAddress).c_str());
    // The text marks two letters. The first '&' applies, so Mnemonic in the support header gives
    // 'i' for this item.
    row("Infober1", "&Info &über ...", "Alt+Y",
        "Zeigt das Info-Fenster von Borvan für Mirelo an...");
    // These four are the edit context menu's entries. They carry no hint, but they repeat the main
    // items' keys, and Lschen1 alone has Ctrl+D.
    row("Ausschneiden2", "&Ausschneiden", "Ctrl+X", "");
    row("Kopieren2", "&Kopieren", "Ctrl+C", "");
    row("Einfgen2", "&Einfügen", "Ctrl+V", "");
    row("Lschen1", "&Löschen", "Ctrl+D", "");
}

// Besides the text, key, hint and tag, every listed item must carry an icon.
void TestBorvanFrm::menuItems() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(QString, hint);
    QFETCH(int, tag);
    TBorvanFrm w;
    auto* a = Find<QAction>(&w, name);
    QCOMPARE(a->text(), text);
    // Comparing QKeySequence objects rather than texts avoids differences in how the platform
    // spells the modifiers.
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
    QCOMPARE(a->statusTip(), hint);
    QCOMPARE(a->property("tag").toInt(), tag);
    QVERIFY2(!a->icon().isNull(), "menu items carry a picture");
}

// The scripted dialogs and the recording help exist before the window, so any message box or help
// call the window made would be counted. The end of the test expects none.
void TestBorvanFrm::hiddenItemsDoNothing() {
    ScriptedDialogs dialogs;
    RecordingHelp help;
    TBorvanFrm w;
    // The language menu is shown; choosing from it is tested with the translations.
    QVERIFY(W<QMenu>(w, "SpracheLanguage1")->menuAction()->isVisible());
    // The language items carry these tags as plain numbers. Only Deutsch1 starts checked.
    QCOMPARE(A(w, "Deutsch1")->property("tag").toInt(), 1031);
    QCOMPARE(A(w, "English1")->property("tag").toInt(), 1033);
    QCOMPARE(A(w, "Franais1")->property("tag").toInt(), 1036);
    QVERIFY(A(w, "Deutsch1")->isChecked());
    QVERIFY(!A(w, "English1")->isChecked());
    // N8 is the help menu's first separator. It is hidden while the rest of the help menu stays
    // visible.
    QVERIFY(!A(w, "N8")->isVisible());
    // The search items are shown, but with no file open they and their keys do nothing.
    for (const char* name : {"Suchen1", "Weitersuchen1", "Rckwrtssuchen1", "Ersetzen1"})
        QVERIFY2(A(w, name)->isVisible() && !A(w, name)->isEnabled(), name);
    QCOMPARE(A(w, "Suchen1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    QCOMPARE(A(w, "Weitersuchen1")->shortcut(), QKeySequence(QStringLiteral("F3")));
    QVERIFY(A(w, "Hilfeverwenden1")->isVisible());

    // The window is shown and active so that the key clicks reach its shortcuts. With no file
    // open, neither the search keys nor Ctrl+H may bring up the search dialog.
    ShowActive(w);
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F3);
    QTest::keyClick(&w, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!w.findChild<QWidget*>(QStringLiteral("SearchDialog"))->isVisible());
    // Hilfeverwenden1 is visible, yet triggering it must reach neither a dialog nor the help.
    A(w, "Hilfeverwenden1")->trigger();
    QCOMPARE(dialogs.requestCount(), 0u);
    QVERIFY(help.requests.empty());
    QVERIFY(!w.Document().isOpen());
}

void TestBorvanFrm::viewMenuShowsAndHidesTheBars_data() {
    QTest::addColumn<bool>("fileOpen");
    QTest::newRow("no file") << false;
    QTest::newRow("file open") << true;
}

// Each View item hides and shows its bar; the window shrinks and grows by exactly that bar,
// the record form keeps its size and sits right below the tool bar or at the top, the
// status bar right below it. Whatever was chosen, the next window starts with both bars.
// With a file open the question list is hidden here, so that the window fits the form
// (the list's own test shows the bars with it).
void TestBorvanFrm::viewMenuShowsAndHidesTheBars() {
    QFETCH(bool, fileOpen);
    ScriptedDialogs dialogs;
    {
        // The window lives in this block so that it is destroyed before the second window is
        // built. That second window proves that the bar choices were not stored anywhere.
        TBorvanFrm w(fileOpen ? QStringList{Write("drei.qfd", ThreeRecords())} : QStringList{});
        ShowActive(w);
        QVERIFY(W<QMenu>(w, "Ansicht1")->menuAction()->isVisible());
        QAction* toolBarItem = A(w, "Symbolleiste1");
        QAction* statusBarItem = A(w, "Statusleiste1");
        QVERIFY(toolBarItem->isChecked());
        QVERIFY(statusBarItem->isChecked());
        QCOMPARE(toolBarItem->statusTip(), QStringLiteral("Blendet die Symbolleiste ein oder aus"));
        QCOMPARE(statusBarItem->statusTip(),
                 QStringLiteral("Blendet die Statusleiste ein oder aus"));
        // Hiding the question list lets the window keep the form's fixed size, so the sizes below
        // can be computed from the two bars alone.
        if (fileOpen) A(w, "Fragenliste1")->trigger();

        QWidget* toolBar = W(w, "Panel1");
        QWidget* form = W(w, "MainPanel");
        QWidget* statusBar = W(w, "Panel2");
        // The full size, the form's size and the window's position are recorded with both bars
        // shown, and every step is measured against them.
        const QSize full = w.size();
        const QSize formSize = form->size();
        const QPoint topLeft = w.pos();
        QCOMPARE(form->isVisible(), fileOpen);

        // Each step triggers one item: tool bar off, status bar off, tool bar on, status on.
        const struct {
            QAction* item;
            bool toolBarShown, statusBarShown;
        } steps[] = {{toolBarItem, false, true},
                     {statusBarItem, false, false},
                     {toolBarItem, true, false},
                     {statusBarItem, true, true}};
        // The four steps pass through all four combinations of the two bars and end where they
        // began. That is why the size is compared with full after the loop.
        for (const auto& step : steps) {
            const QString at = QStringLiteral("tool bar %1, status bar %2")
                                   .arg(step.toolBarShown)
                                   .arg(step.statusBarShown);
            step.item->trigger();
            QCOMPARE(toolBarItem->isChecked(), step.toolBarShown);
            QCOMPARE(statusBarItem->isChecked(), step.statusBarShown);
            QVERIFY2(toolBar->isVisible() == step.toolBarShown, qPrintable(at));
            QVERIFY2(statusBar->isVisible() == step.statusBarShown, qPrintable(at));
            // For example, step two hides both bars. The window is then 30 + 25 = 55 pixels
            // shorter than full, and ClientArea is 0 + 297 + 0 = 297 high.
            const int toolBarHeight = step.toolBarShown ? 30 : 0;
            const int statusBarHeight = step.statusBarShown ? 25 : 0;
            QCOMPARE(w.size(), QSize(full.width(), full.height() - (30 - toolBarHeight) -
                                                       (25 - statusBarHeight)));
            // Minimum and maximum follow the size at every step, so the window stays fixed in size
            // while it grows and shrinks with the bars.
            QCOMPARE(w.minimumSize(), w.size());
            QCOMPARE(w.maximumSize(), w.size());
            QCOMPARE(W(w, "ClientArea")->height(), toolBarHeight + 297 + statusBarHeight);
            QCOMPARE(form->size(), formSize);
            const QWidget* client = W(w, "ClientArea");
            // The form's top within the client area equals the tool bar's height: 30 with the bar
            // and 0 without. The form moves up into the freed space.
            QCOMPARE(form->mapTo(client, QPoint(0, 0)).y(), toolBarHeight);
            QCOMPARE(form->isVisible(), fileOpen);
            // The status bar's y is compared only while the bar is shown. It then starts where the
            // form ends, for example 30 + 297 = 327 with both bars.
            if (step.statusBarShown)
                QCOMPARE(statusBar->y(), form->mapTo(client, QPoint(0, 0)).y() + form->height());
            // Resizing must not move the window's top-left corner.
            QCOMPARE(w.pos(), topLeft);
        }
        QCOMPARE(w.size(), full);
        QCOMPARE(dialogs.requestCount(), 0u);

        // Both bars are turned off just before this window is destroyed. If the next window shows
        // both bars, that cannot come from state left in this one.
        toolBarItem->trigger();
        statusBarItem->trigger();
    }
    // Nothing is stored: the next window has both bars again.
    TBorvanFrm next;
    // Showing is enough here. Visibility is read from the widgets, and no keys are sent, so the
    // window need not be active.
    next.show();
    QVERIFY(A(next, "Symbolleiste1")->isChecked());
    QVERIFY(A(next, "Statusleiste1")->isChecked());
    QVERIFY(W(next, "Panel1")->isVisible());
    QVERIFY(W(next, "Panel2")->isVisible());
    // 521 x 352 is the client size with both bars shown and no question list.
    QCOMPARE(W(next, "ClientArea")->size(), QSize(521, 352));
}

// The first record is checked at level A with right answer b. Its group buttons are therefore the
// ones Tab is expected to enter.
void TestBorvanFrm::tabOrderAndGroupKeys() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    Edit(w, "AnswerEdit")->setFocus();
    QStringList order;
    // Nine Tab presses from the answer edit. The focus widget is read again before each press
    // because Tab moves the focus.
    for (int i = 0; i < 9; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The groups are entered at their checked button; after the form the question list's
    // filter comes.
    QCOMPARE(order,
             (QStringList{"AnswerEdit", "Answers", "LevelItem0", "CommentEdit", "BRadioButton",
                          "Question1", "Question2", "Question3", "ListFilter"}));

    // Alt with a group's letter moves into the group; the labels' letters select nothing.
    QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
    // The level group's title '&Schwierigkeit (Level)' gives the letter s. Alt+S is expected to
    // land on a radio button whose parent is that group.
    QCOMPARE(QApplication::focusWidget()->parentWidget(), W(w, "LevelGroup"));
    QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->parentWidget(), W(w, "RightAnswerGroup"));
    // F, K and A are the three labels' letters. After each one the focus must stay in the
    // right-answer group where Alt+R put it.
    for (Qt::Key key : {Qt::Key_F, Qt::Key_K, Qt::Key_A}) {
        QTest::keyClick(&w, key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->parentWidget(), W(w, "RightAnswerGroup"));
    }
}

// A window without arguments: no file, the name 'Unbenannt', not modified, not in hidden mode, and
// no conversion requested.
void TestBorvanFrm::startAppearance() {
    TBorvanFrm w;
    QCOMPARE(w.windowTitle(), StartCaption);
    QCOMPARE(w.Document().fileName(), QStringLiteral("Unbenannt"));
    QVERIFY(!w.Document().isModified());
    QVERIFY(!w.Document().hiddenMode());
    QVERIFY(!w.ConvertRequested);
    QVERIFY(!w.Document().isOpen());

    // Fixed size around a client area of 521 x 352 while no file (and so no list) is open.
    QCOMPARE(W(w, "ClientArea")->size(), QSize(521, 352));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(w.minimumSize(), w.maximumSize());

    // Only New, Open and the two help buttons are shown and enabled. The rest of the tool bar, the
    // form and the two record panels are hidden.
    for (const char* name : {"NewButton", "OpenButton", "HelpIndexButton", "HelpButton"}) {
        QVERIFY2(!W(w, name)->isHidden(), name);
        QVERIFY2(W(w, name)->isEnabled(), name);
    }
    for (const char* name :
         {"SaveButton", "CutButton", "CopyButton", "PasteButton", "FilePropButton", "FirstButton",
          "PreviousButton", "NextButton", "LastButton", "AddButton", "DeleteButton", "PostButton",
          "MainPanel", "NumberOfPanel", "IndexPanel", "SearchButton"})
        QVERIFY2(W(w, name)->isHidden(), name);
    // Most hidden buttons are also disabled, but FilePropButton stays enabled while hidden.
    // fileOpenAppearance later checks that switching the look back leaves enabled states alone.
    for (const char* name : {"SaveButton", "CutButton", "CopyButton", "PasteButton", "FirstButton",
                             "DeleteButton", "PostButton", "SearchButton"})
        QVERIFY2(!W(w, name)->isEnabled(), name);
    QVERIFY(W(w, "FilePropButton")->isEnabled());

    QVERIFY(!W<QMenu>(w, "Bearbeiten1")->menuAction()->isVisible());
    QVERIFY(!W<QMenu>(w, "Datensatz1")->menuAction()->isVisible());
    for (const char* name :
         {"Speichern1", "Speichernunter1", "N10", "Exportieren1", "N2", "Schlieen1"})
        QVERIFY2(!A(w, name)->isVisible(), name);
    for (const char* name : {"Neu1", "ffnen1", "N1", "Beenden1"})
        QVERIFY2(A(w, name)->isVisible(), name);
    QVERIFY(!A(w, "Speichern1")->isEnabled());
    QVERIFY(!A(w, "Ausschneiden1")->isEnabled());

    // The hint line spans the status bar and shows the window's own hint.
    QCOMPARE(W(w, "HintPanel")->geometry().left(), 0);
    QCOMPARE(W(w, "HintPanel")->width(), W(w, "Panel2")->width());
    QCOMPARE(Shown(w, "HintPanel"), QString());
    // A status tip event with empty text is sent to ClientArea. The window is expected to answer
    // it with its own hint for the state without a file.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(W(w, "ClientArea"), &none);
    QCOMPARE(Shown(w, "HintPanel"),
             QStringLiteral("Klicken Sie auf \"Neu\" oder \"Öffnen\", um eine Mirelo-Datei zu "
                            "bearbeiten..."));

    // Record form at its start values.
    QVERIFY(W<QRadioButton>(w, "LevelItem0")->isChecked());
    // SchwarzerPeterRadioButton is the start value of the right answer. With no answers, every
    // right-answer button is disabled.
    QVERIFY(W<QRadioButton>(w, "SchwarzerPeterRadioButton")->isChecked());
    for (QRadioButton* r : W(w, "RightAnswerGroup")->findChildren<QRadioButton*>())
        QVERIFY(!r->isEnabled());
    QVERIFY(!W(w, "AddAnswerButton")->isEnabled());
    QVERIFY(!W(w, "DeleteAnswerButton")->isEnabled());
}

// Loading through the constructor's argument list. The title becomes the application title
// followed by the full path in brackets.
void TestBorvanFrm::fileOpenAppearance() {
    const QString file = Write("drei.qfd", ThreeRecords());
    TBorvanFrm w({file});
    QVERIFY(w.Document().isOpen());
    QCOMPARE(w.Document().fileName(), file);
    // The title shows the path as it was passed, followed by a closing bracket.
    QCOMPARE(w.windowTitle(), Title + " - [" + file + "]");
    for (const char* name :
         {"SaveButton", "CutButton", "CopyButton", "PasteButton", "FilePropButton", "FirstButton",
          "PreviousButton", "NextButton", "LastButton", "AddButton", "DeleteButton", "PostButton",
          "MainPanel", "NumberOfPanel", "IndexPanel"})
        QVERIFY2(!W(w, name)->isHidden(), name);
    QVERIFY(W<QMenu>(w, "Bearbeiten1")->menuAction()->isVisible());
    QVERIFY(W<QMenu>(w, "Datensatz1")->menuAction()->isVisible());
    for (const char* name :
         {"Speichern1", "Speichernunter1", "N10", "Exportieren1", "N2", "Schlieen1"})
        QVERIFY2(A(w, name)->isVisible(), name);
    // The hint line 300 pixels wide and the two panels 110, unless the panels' longest texts
    // need more in this font (statusPanelsFitTheLongestTexts); then the hint line gives way.
    const QRect hint = W(w, "HintPanel")->geometry();
    const QRect count = W(w, "NumberOfPanel")->geometry();
    const QRect index = W(w, "IndexPanel")->geometry();
    QCOMPARE(hint.topLeft(), QPoint(0, 1));
    QCOMPARE(hint.height(), 24);
    QVERIFY(hint.width() <= 300);
    QVERIFY(count.width() >= 110);
    QVERIFY(index.width() >= 110);
    // The hint line keeps its 300 pixels exactly when the two panels fit in their 220 together.
    QCOMPARE(hint.width() == 300, count.width() + index.width() <= 220);
    // The panels follow one another without gaps: each panel's left is the previous panel's right
    // + 1.
    QCOMPARE(count.left(), hint.right() + 1);
    QCOMPARE(index.left(), count.right() + 1);
    QVERIFY(index.right() < W(w, "Panel2")->width());
    // With a file open, ClientArea carries no status tip, so the window offers no hint of its own.
    // hints checks the same through an empty status tip event.
    QCOMPARE(W(w, "ClientArea")->statusTip(), QString());

    // Back to the look without a file; enabled states stay.
    const bool saveEnabled = W(w, "SaveButton")->isEnabled();
    w.SetFileOpen(false);
    QVERIFY(W(w, "MainPanel")->isHidden());
    QVERIFY(!W<QMenu>(w, "Datensatz1")->menuAction()->isVisible());
    // Without a file, the hint panel again takes the whole 521-pixel width of the status bar.
    QCOMPARE(W(w, "HintPanel")->width(), 521);
    QCOMPARE(W(w, "SaveButton")->isEnabled(), saveEnabled);
}

// The record count and number panels show their longest texts whole in the font they use.
void TestBorvanFrm::statusPanelsFitTheLongestTexts() {
    // MaxRecords default records make the largest file the format allows. The expected texts show
    // that this count prints as 9999, the widest number either panel has to show.
    std::vector<RecordText> records(MaxRecords);
    TBorvanFrm w({Write("voll.qfd", records)});
    // Going to the last record puts the same widest number into the index panel.
    W<QToolButton>(w, "LastButton")->click();
    for (const auto& [panel, text] : {std::pair{"NumberOfPanel", "Datensätze: 9999"},
                                      std::pair{"IndexPanel", "Datensatz Nr. 9999"}}) {
        auto* label = W<QLabel>(w, panel);
        QCOMPARE(label->text(), QString::fromUtf8(text));
        QVERIFY2(label->sizeHint().width() <= label->width(),
                 qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                .arg(panel)
                                .arg(label->sizeHint().width())
                                .arg(label->width())));
    }
    // right() is the last pixel inside the panel, so the index panel ends within the status bar.
    QVERIFY(W(w, "IndexPanel")->geometry().right() < W(w, "Panel2")->width());
}

// Closes an open menu and leaves the menu bar, so the next Alt+letter starts afresh.
static void LeaveMenus() {
    // At most two Escapes: one closes a submenu if one is open, the next closes the menu.
    for (int i = 0; i < 2 && QApplication::activePopupWidget(); ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    // Waits until no popup is left. If one stays, the test fails, and the caller returns early.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // After a menu closes, the menu bar can keep the focus for keyboard navigation. One more
    // Escape leaves it, so the next Alt+letter is handled from the window.
    if (QWidget* focus = QApplication::focusWidget())
        if (qobject_cast<QMenuBar*>(focus)) QTest::keyClick(focus, Qt::Key_Escape);
}

// A hidden menu takes no part in mnemonics: with no file open, Alt+D opens the file menu at
// every press, and the letters of the hidden menus open nothing.
void TestBorvanFrm::hiddenMenuTakesNoMnemonic() {
    // Datei1 '&Datei' and the hidden Datensatz1 '&Datensatz' share the letter d. Four presses in a
    // row would show a menu bar that moves on to the hidden menu at a later press.
    TBorvanFrm w;
    ShowActive(w);
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     static_cast<QWidget*>(W<QMenu>(w, "Datei1")));
        LeaveMenus();
    }
    // B is the letter of the edit menu '&Bearbeiten', which is hidden while no file is open.
    for (Qt::Key key : {Qt::Key_B}) {
        QTest::keyClick(&w, key, Qt::AltModifier);
        // A short wait gives a menu the chance to open before the check that none did.
        QTest::qWait(50);
        QVERIFY(!QApplication::activePopupWidget());
        LeaveMenus();
    }
}

// With a file open the View menu's letter is its own: the answers' caption keeps Alt+A,
// which opens no menu, and Alt+I opens the View menu at every press.
void TestBorvanFrm::viewMenuLetterIsItsOwn() {
    // Mnemonic gives 'i' for 'Ans&icht'. Opening the same menu at each of four presses shows that
    // no other entry shares the letter.
    TBorvanFrm w(QStringList{Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    for (int press = 0; press < 4; ++press) {
        // Each press must open the View menu itself. Without LeaveMenus the next press would be
        // handled inside the open menu.
        QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(),
                     static_cast<QWidget*>(W<QMenu>(w, "Ansicht1")));
        LeaveMenus();
    }
    // Label3 '&Antwort(en) ...' marks a. With a file open, four presses of Alt+A must open no menu
    // at all.
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(&w, Qt::Key_A, Qt::AltModifier);
        QTest::qWait(50);
        QVERIFY2(!QApplication::activePopupWidget(), qPrintable(QString::number(press)));
        LeaveMenus();
    }
}

// ---------------------------------------------------------------------------------------
// Start-up and loading

void TestBorvanFrm::commandLine_data() {
    // "%qfd" and "%qfd2" name existing question files, "%raf" an existing RAF file.
    QTest::addColumn<QStringList>("arguments");
    // The placeholder of the file expected open after start-up; empty when nothing may be open.
    QTest::addColumn<QString>("loaded");  // placeholder of the loaded file, or empty
    // The texts of the error boxes expected in order. The scripted dialogs answer each one with
    // Cancel.
    QTest::addColumn<QStringList>("messages");
    // How many requests for the help contents the switches must produce.
    QTest::addColumn<int>("helpContents");
    // The document's hidden mode after start-up. Only -blip before a RAF name turns it on.
    QTest::addColumn<bool>("hidden");
    // ConvertRequested after start-up. -k and -K set it, whatever follows them.
    QTest::addColumn<bool>("convert");

    QTest::newRow("nothing") << QStringList{} << "" << QStringList{} << 0 << false << false;
    QTest::newRow("file") << QStringList{"%qfd"} << "%qfd" << QStringList{} << 0 << false << false;
    // Only the first file name is loaded. The second is accepted without a message.
    QTest::newRow("two files load the first")
        << QStringList{"%qfd", "%qfd2"} << "%qfd" << QStringList{} << 0 << false << false;
    QTest::newRow("-blip then RAF")
        << QStringList{"-blip", "%raf"} << "%raf" << QStringList{} << 0 << true << false;
    QTest::newRow("-BLIP any case")
        << QStringList{"-BLIP", "%raf"} << "%raf" << QStringList{} << 0 << true << false;
    // -blip after the RAF name comes too late. The file is refused with RafRefused, and the mode
    // stays off.
    QTest::newRow("RAF then -blip")
        << QStringList{"%raf", "-blip"} << "" << QStringList{RafRefused} << 0 << false << false;
    // -k alone only sets ConvertRequested. Nothing is loaded and no message appears.
    QTest::newRow("-k converts nothing")
        << QStringList{"-k"} << "" << QStringList{} << 0 << false << true;
    QTest::newRow("-k then file") << QStringList{"-K", "%qfd"} << "%qfd" << QStringList{} << 0
                                  << false << true;
    QTest::newRow("-h") << QStringList{"-h"} << "" << QStringList{} << 1 << false << false;
    QTest::newRow("-H") << QStringList{"-H"} << "" << QStringList{} << 1 << false << false;
    QTest::newRow("-?") << QStringList{"-?"} << "" << QStringList{} << 1 << false << false;
    // Each -h asks for the contents again: two switches, two requests.
    QTest::newRow("-h twice") << QStringList{"-h", "-h"} << "" << QStringList{} << 2 << false
                              << false;
    QTest::newRow("unknown switch")
        << QStringList{"-x"} << "" << QStringList{UsageMessage} << 0 << false << false;
    // A missing name brings the usage message, and the next name is still tried and loaded.
    QTest::newRow("missing file then file") << QStringList{"fehlt.qfd", "%qfd"} << "%qfd"
                                            << QStringList{UsageMessage} << 0 << false << false;
    // Once a file is loaded, the arguments after it are not read: -x brings no usage message and
    // -h asks for no help.
    QTest::newRow("switches after the file are not read")
        << QStringList{"%qfd", "-x", "-h"} << "%qfd" << QStringList{} << 0 << false << false;
}

void TestBorvanFrm::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, loaded);
    QFETCH(QStringList, messages);
    QFETCH(int, helpContents);
    QFETCH(bool, hidden);
    QFETCH(bool, convert);

    // Every row writes fresh files into the shared folder. The second file ends in .dat to show
    // that question text is read under that extension too.
    const QString qfd = Write("eins.qfd", ThreeRecords());
    const QString qfd2 = Write("zwei.dat", Records(2));
    const QString raf = Path("mir-test.raf");
    {
        // The RAF file is written by the core's own writer in the RAF kind, with one record whose
        // first line the window must show. The block ends the writer's life before the window
        // opens the file.
        TMireloFile source;
        source.Append();
        source.WorkRecord.Line1 = "RAF-Frage";
        source.SaveAs(QFile::encodeName(raf).toStdString(), SaveDosRafKind);
    }
    // Maps the three placeholders to this row's paths and leaves every other argument as it is. It
    // is used both on the arguments and on the expected file name.
    auto resolve = [&](QString s) {
        return s == "%qfd" ? qfd : s == "%qfd2" ? qfd2 : s == "%raf" ? raf : s;
    };
    for (QString& a : arguments) a = resolve(a);

    ScriptedDialogs dialogs;
    // One Cancel is queued for each expected error box, so every box has its answer ready.
    for (int i = 0; i < messages.size(); ++i) dialogs.answers.push_back(ModalResult::Cancel);
    RecordingHelp help;
    // The window handles the command line during construction, so every check below reads what the
    // constructor did.
    TBorvanFrm w(arguments);

    QCOMPARE(static_cast<int>(dialogs.messages.size()), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        QCOMPARE(dialogs.messages[i].text, messages[i]);
        QCOMPARE(dialogs.messages[i].type, MsgType::Error);
        // Every command-line problem comes as an error box with a single Cancel button.
        QCOMPARE(dialogs.messages[i].buttons, platform::mbCancel);
    }
    QCOMPARE(static_cast<int>(help.requests.size()), helpContents);
    for (const HelpRequest& r : help.requests)
        QCOMPARE(r, HelpRequest::command("Borvan.hlp", platform::HELP_CONTENTS));
    QCOMPARE(w.Document().hiddenMode(), hidden);
    QCOMPARE(w.ConvertRequested, convert);
    if (loaded.isEmpty()) {
        QVERIFY(!w.Document().isOpen());
        QCOMPARE(w.windowTitle(), StartCaption);
        QVERIFY(W(w, "MainPanel")->isHidden());
    } else {
        QVERIFY(w.Document().isOpen());
        QCOMPARE(w.Document().fileName(), resolve(loaded));
        QCOMPARE(w.windowTitle(), Title + " - [" + resolve(loaded) + "]");
        QVERIFY(!W(w, "MainPanel")->isHidden());
        // A loaded file always shows its first record.
        QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. 1"));
    }
    // For the RAF file, the first record's text shows that the contents were read, not only the
    // name taken.
    if (loaded == "%raf") QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("RAF-Frage"));
}

void TestBorvanFrm::loadFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("message");  // %path: the name as a full path
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");

    // %path is replaced in loadFile by the absolute path, because the error box names the file
    // that way even though LoadFile gets a relative name.
    const QString unknown =
        QStringLiteral("Unbekanntes Dateiformat.\rKann Datei \"%path\" nicht öffnen.");
    QTest::newRow(".qfd") << "a.qfd" << true << "" << 0 << 0;
    QTest::newRow(".DAT") << "b.DAT" << true << "" << 0 << 0;
    QTest::newRow(".Qfd") << "c.Qfd" << true << "" << 0 << 0;
    // As the row's name states, a name ending in .qfdx loads as question text.
    QTest::newRow(".qfdx is read as question text") << "d.qfdx" << true << "" << 0 << 0;
    // Text files get their own warning with a Yes button. It is answered Yes, and the file is
    // still not loaded.
    QTest::newRow(".txt") << "e.txt" << false << "Dies ist aber kein Texteditor, gell?!"
                          << int(MsgType::Warning) << int(platform::mbYes);
    QTest::newRow(".TXT") << "f.TXT" << false << "Dies ist aber kein Texteditor, gell?!"
                          << int(MsgType::Warning) << int(platform::mbYes);
    QTest::newRow("no extension") << "ohne" << false << unknown << int(MsgType::Error)
                                  << int(platform::mbCancel);
    QTest::newRow(".doc") << "g.doc" << false << unknown << int(MsgType::Error)
                          << int(platform::mbCancel);
    // The folder name contains '.qfd', but the file name itself has no dot, so the format is
    // unknown. loadFile creates the folder before writing the file.
    QTest::newRow("dot only in a folder")
        << "ordner.qfd/datei" << false << unknown << int(MsgType::Error) << int(platform::mbCancel);
    // A RAF name is refused before the file is read, since loadFile writes question text under
    // this name too.
    QTest::newRow(".raf outside the hidden mode")
        << "h.raf" << false << RafRefused << int(MsgType::Error) << int(platform::mbCancel);
}

void TestBorvanFrm::loadFile() {
    QFETCH(QString, name);
    QFETCH(bool, loads);
    QFETCH(QString, message);
    QFETCH(int, type);
    QFETCH(int, buttons);

    // Creates the subfolder that the name needs. For a plain name, path() is '.', which already
    // exists.
    QDir(dir_.path()).mkpath(QFileInfo(name).path());
    WriteQuestionFile(Path(name), ThreeRecords());
    ScriptedDialogs dialogs;
    // The answer chosen follows the button the row expects: Yes for the text-file warning, Cancel
    // for the error boxes.
    if (!loads)
        dialogs.answers.push_back(buttons == platform::mbYes ? ModalResult::Yes
                                                             : ModalResult::Cancel);
    TBorvanFrm w;
    // Relative to the current folder, which is the test folder.
    QCOMPARE(w.Files().LoadFile(name), loads);
    QCOMPARE(w.Document().isOpen(), loads);
    if (loads) {
        QCOMPARE(dialogs.requestCount(), 0u);
        // fileName keeps the relative name as it was passed, while the error texts use the full
        // path.
        QCOMPARE(w.Document().fileName(), name);
        QCOMPARE(Edit(w, "Question2")->text(), QStringLiteral("zweite Zeile"));
    } else {
        QCOMPARE(dialogs.messages.size(), 1u);
        // QString(message) makes a copy, because replace() changes its string in place and the
        // fetched message is const.
        QCOMPARE(dialogs.messages[0].text, QString(message).replace("%path", Path(name)));
        QCOMPARE(int(dialogs.messages[0].type), type);
        QCOMPARE(dialogs.messages[0].buttons, buttons);
        // A refused file leaves the title and the name of the start state.
        QCOMPARE(w.windowTitle(), StartCaption);
        QCOMPARE(w.Document().fileName(), QStringLiteral("Unbenannt"));
    }
}

void TestBorvanFrm::failedLoadKeepsWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // Each row's file fails while it is read. The expected text is the error box's text, with the
    // application title as its caption and a single OK button.
    QTest::newRow("missing file") << "fehlt.qfd"
                                  << "Datei nicht gefunden.";
    // leer.qfd has the five header lines but zero records. The expected text names the largest
    // index, 0.
    QTest::newRow("no records") << "leer.qfd"
                                << "Listenindex überschreitet das Maximum (0)";
    // kaputt.dat holds only a title line and a count line whose value 'xy' is no number.
    QTest::newRow("count is no number") << "kaputt.dat"
                                        << "'xy' ist kein gültiger Integerwert.";
}

void TestBorvanFrm::failedLoadKeepsWindow() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Both broken files are written for every row, though each row loads only one of them.
    WriteQuestionFile(Path("leer.qfd"), {});
    {
        // Written raw rather than through WriteQuestionFile, so that the count line can hold text.
        QFile broken(Path("kaputt.dat"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("Titel\r\n:xy\r\n");
    }
    const QString good = Write("gut.qfd", ThreeRecords());
    TBorvanFrm w({good});
    // Moving to the second record before the failed load lets the end check that the shown record
    // stayed as well, not just the file.
    GoTo(w, 1);
    // The address of the file object is kept to prove afterwards that the document still holds the
    // same object, not a reloaded copy.
    const TMireloFile* before = w.Document().file();

    ScriptedDialogs dialogs;
    dialogs.answers.push_back(ModalResult::OK);
    QVERIFY(!w.Files().LoadFile(Path(name)));
    QCOMPARE(dialogs.messages.size(), 1u);
    QCOMPARE(dialogs.messages[0].text, message);
    QCOMPARE(dialogs.messages[0].caption, Title);
    QCOMPARE(dialogs.messages[0].type, MsgType::Error);
    QCOMPARE(dialogs.messages[0].buttons, platform::mbOK);
    // The failed load must leave the document's file pointer, name, title and shown record all
    // unchanged.
    QCOMPARE(w.Document().file(), before);
    QCOMPARE(w.Document().fileName(), good);
    QCOMPARE(w.windowTitle(), Title + " - [" + good + "]");
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Zweite Frage"));
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. 2"));
}

// ---------------------------------------------------------------------------------------
// Transfer

void TestBorvanFrm::showRecord() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    // DOS umlauts shown as themselves.
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Größte Stadt am Rhein?"));
    QCOMPARE(Edit(w, "Question2")->text(), QStringLiteral("zweite Zeile"));
    QCOMPARE(Edit(w, "Question3")->text(), QString());
    QCOMPARE(Edit(w, "CommentEdit")->text(), QStringLiteral("Erdkunde ä"));
    QCOMPARE(AnswerTexts(Answers(w)), (QStringList{"München", "Köln", "Düsseldorf"}));
    QVERIFY(W<QRadioButton>(w, "BRadioButton")->isChecked());
    QVERIFY(W<QRadioButton>(w, "LevelItem0")->isChecked());
    for (const char* b :
         {"ARadioButton", "BRadioButton", "CRadioButton", "SchwarzerPeterRadioButton",
          "AllesRichtigRadioButton", "AllesFalschRadioButton"})
        QVERIFY2(W(w, b)->isEnabled(), b);
    // With three answers, D and E have nothing to name and are disabled. The three special answers
    // stay enabled.
    QVERIFY(!W(w, "DRadioButton")->isEnabled());
    QVERIFY(!W(w, "ERadioButton")->isEnabled());

    // A level in lower case selects its item; Schwarzer Peter.
    W<QToolButton>(w, "NextButton")->click();
    // The second record's lower-case level selects LevelItem1, and with two answers C is disabled
    // too.
    QVERIFY(W<QRadioButton>(w, "LevelItem1")->isChecked());
    QVERIFY(W<QRadioButton>(w, "SchwarzerPeterRadioButton")->isChecked());
    QVERIFY(!W(w, "CRadioButton")->isEnabled());

    // Codes outside the tables: no right answer checked, level selection stays.
    QLineEdit* answerEdit = Edit(w, "AnswerEdit");
    // Text typed into the answer edit but not added belongs to no record. It must survive showing
    // another record.
    answerEdit->setText(QStringLiteral("bleibt"));
    W<QToolButton>(w, "NextButton")->click();
    for (QRadioButton* r : W(w, "RightAnswerGroup")->findChildren<QRadioButton*>()) {
        QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
        QVERIFY(!r->isEnabled());
    }
    QVERIFY(W<QRadioButton>(w, "LevelItem1")->isChecked());
    // The third record has no answers, so the list is empty.
    QCOMPARE(Answers(w)->count(), 0);
    QCOMPARE(answerEdit->text(), QStringLiteral("bleibt"));

    // Stored again unchanged: the unknown codes are kept.
    w.Records().StoreRecord();
    // With no right-answer button checked, storing leaves the record's 'q' as it was.
    QCOMPARE(w.Document().file()->WorkRecord.RightAnswer, 'q');
    // The level becomes 'B', the one that the still-checked LevelItem1 stands for. The record's
    // 'Z' is not kept.
    QCOMPARE(w.Document().file()->WorkRecord.Level, 'B');
}

void TestBorvanFrm::storeRecordConvertsAndCuts() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QLineEdit* q3 = Edit(w, "Question3");
    q3->setFocus();
    // Typed text with umlauts (key clicks carry ASCII only).
    q3->insert(QStringLiteral("Übermäßig"));
    // Typing stops at the limits; the stored text is cut the same way.
    QLineEdit* comment = Edit(w, "CommentEdit");
    comment->clear();
    // Forty clicks leave 35 characters, where the comment edit stops taking input. The stored
    // comment is expected with the same 35.
    QTest::keyClicks(comment, QString(40, QLatin1Char('k')));
    QCOMPARE(comment->text().size(), 35);
    // LevelItem3 is expected to store as 'D', and CRadioButton as 'c'.
    W<QRadioButton>(w, "LevelItem3")->click();
    W<QRadioButton>(w, "CRadioButton")->click();
    // Deleting the first answer moves the others up: AnswerA becomes the former second answer, and
    // AnswerC is left empty.
    Answers(w)->setCurrentRow(0);
    W<QPushButton>(w, "DeleteAnswerButton")->click();

    w.Records().StoreRecord();
    const TQuestionRecord& r = w.Document().file()->WorkRecord;
    // The stored text is back in the DOS code page. The literal is split after the first byte,
    // because otherwise the hex escape would swallow the following 'b' as one more hex digit.
    QCOMPARE(r.Line3.str(), std::string("\x9a"
                                        "berm\x84\xe1ig"));
    // Line1 was shown and stored unchanged, so its bytes must come back exactly as they were
    // written.
    QCOMPARE(r.Line1.str(), std::string("Gr\x94\xe1te Stadt am Rhein?"));
    QCOMPARE(r.Comment.str(), std::string(35, 'k'));
    QCOMPARE(r.AnswerA.str(), std::string("K\x94ln"));
    QCOMPARE(r.AnswerB.str(), std::string("D\x81sseldorf"));
    QCOMPARE(r.AnswerC.str(), std::string());
    QCOMPARE(r.Level, 'D');
    QCOMPARE(r.RightAnswer, 'c');

    // A character without a Windows-1252 code is stored as '?'.
    Edit(w, "Question2")->setText(QStringLiteral("Ω-Frage"));
    // Storing again after the change. The record updated is the same WorkRecord that r refers to.
    w.Records().StoreRecord();
    // r refers to WorkRecord, so it sees the result of the second StoreRecord. The rest of the
    // text is kept around the replaced character.
    QCOMPARE(r.Line2.str(), std::string("?-Frage"));
}

void TestBorvanFrm::disabledRightAnswerStaysChecked() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    // C is checked while three answers exist. Deleting two answers leaves one, which disables B
    // and C.
    W<QRadioButton>(w, "CRadioButton")->click();
    for (int i = 0; i < 2; ++i) {
        Answers(w)->setCurrentRow(0);
        W<QPushButton>(w, "DeleteAnswerButton")->click();
    }
    auto* c = W<QRadioButton>(w, "CRadioButton");
    QVERIFY(!c->isEnabled());
    // C stays checked while disabled, and storing keeps 'c': the choice outlives the answers it
    // named.
    QVERIFY(c->isChecked());
    QVERIFY(W(w, "ARadioButton")->isEnabled());
    QVERIFY(!W(w, "BRadioButton")->isEnabled());
    w.Records().StoreRecord();
    QCOMPARE(w.Document().file()->WorkRecord.RightAnswer, 'c');
}

void TestBorvanFrm::updateStatus_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("forward");
    QTest::newRow("first") << 0 << false << true;
    QTest::newRow("middle") << 1 << true << true;
    QTest::newRow("last") << 2 << true << false;
}

// The back button and item are enabled only when a record comes before, the forward ones only when
// one comes after. Delete is offered on every record.
void TestBorvanFrm::updateStatus() {
    QFETCH(int, index);
    QFETCH(bool, back);
    QFETCH(bool, forward);
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    GoTo(w, index);
    // Each tool button must agree with its menu item, checked against the same expected value.
    for (const char* name : {"FirstButton", "PreviousButton"})
        QCOMPARE(W(w, name)->isEnabled(), back);
    for (const char* name : {"Erster1", "Voriger1"}) QCOMPARE(A(w, name)->isEnabled(), back);
    for (const char* name : {"NextButton", "LastButton"})
        QCOMPARE(W(w, name)->isEnabled(), forward);
    for (const char* name : {"Nchster1", "Letzter1"}) QCOMPARE(A(w, name)->isEnabled(), forward);
    QVERIFY(W(w, "DeleteButton")->isEnabled());
    QVERIFY(A(w, "Entfernen1")->isEnabled());
    QCOMPARE(Shown(w, "NumberOfPanel"), QStringLiteral("Datensätze: 3"));
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. %1").arg(index + 1));
}

// ---------------------------------------------------------------------------------------
// Record commands

void TestBorvanFrm::recordCommands_data() {
    // trigger: a tool button, a menu item, or a shortcut ("key:...")
    QTest::addColumn<QString>("trigger");
    // The record shown before the command. index is the current record expected after it, and
    // count the record count expected after it.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("enabled");  // the command is offered on the start record
    // Records(5) gives records 0 to 4, so 4 is the last.
    QTest::newRow("FirstButton") << "FirstButton" << 3 << 0 << 5 << true;
    QTest::newRow("Erster1 Alt+1") << "key:Alt+1" << 2 << 0 << 5 << true;
    QTest::newRow("PreviousButton") << "PreviousButton" << 3 << 2 << 5 << true;
    QTest::newRow("Voriger1 on the first") << "Voriger1" << 0 << 0 << 5 << false;
    QTest::newRow("Voriger1 Alt+V") << "key:Alt+V" << 1 << 0 << 5 << true;
    QTest::newRow("NextButton") << "NextButton" << 0 << 1 << 5 << true;
    QTest::newRow("Nchster1 on the last") << "Nchster1" << 4 << 4 << 5 << false;
    QTest::newRow("Nchster1 Alt+N") << "key:Alt+N" << 2 << 3 << 5 << true;
    QTest::newRow("LastButton") << "LastButton" << 1 << 4 << 5 << true;
    QTest::newRow("Letzter1 Alt+L") << "key:Alt+L" << 0 << 4 << 5 << true;
    // Add appends after the last record whatever the start, so the new index is 5 and the count 6.
    QTest::newRow("AddButton") << "AddButton" << 1 << 5 << 6 << true;
    QTest::newRow("Hinzufgen1") << "Hinzufgen1" << 4 << 5 << 6 << true;
    // Deleting index 1 of five leaves four, and the window then shows index 3, the last of them.
    QTest::newRow("DeleteButton shows the last") << "DeleteButton" << 1 << 3 << 4 << true;
    // Deleting the last record, index 4, also shows index 3.
    QTest::newRow("Entfernen1") << "Entfernen1" << 4 << 3 << 4 << true;
    // Take-over stores the shown record and stays on it.
    QTest::newRow("PostButton") << "PostButton" << 2 << 2 << 5 << true;
    QTest::newRow("bernehmen1") << "bernehmen1" << 2 << 2 << 5 << true;
}

void TestBorvanFrm::recordCommands() {
    QFETCH(QString, trigger);
    QFETCH(int, start);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, enabled);
    TBorvanFrm w({Write("fuenf.qfd", Records(5))});
    ShowActive(w);
    GoTo(w, start);
    // A change on screen, so that the take-over commands are enabled too.
    Edit(w, "Question2")->setText(QStringLiteral("geändert"));
    // The bytes that the text typed above is expected to be stored as.
    const std::string changed = "ge\x84ndert";
    // A const reference to the document's file. Every check below reads the file through it.
    const TMireloFile& file = *w.Document().file();

    if (trigger.startsWith("key:")) {
        // A key sequence goes to the window, where the item's shortcut handles it. These rows do
        // not check the enabled state.
        QTest::keySequence(&w, QKeySequence(trigger.mid(4)));
    } else if (auto* button = w.findChild<QToolButton*>(trigger)) {
        QCOMPARE(button->isEnabled(), enabled);
        button->click();
    } else {
        QAction* action = A(w, qPrintable(trigger));
        QCOMPARE(action->isEnabled(), enabled);
        action->trigger();
        if (!enabled) {
            // Not offered: choosing it does nothing, not even storing the change.
            QCOMPARE(file.Current, start);
            QCOMPARE(file.Records[start].Line2.str(), std::string());
            QCOMPARE(Edit(w, "Question2")->text(), QStringLiteral("geändert"));
            // The handler itself still stores and shows the same record again.
            w.Records().Step(action->property("tag").toInt());
        }
    }
    // The position and the count are checked for every row, whichever way the command was given.
    QCOMPARE(file.Current, index);
    QCOMPARE(file.Count(), count);
    // The change on screen was stored before the command.
    if (count == 4) {
        // The stored record is the one deleted: undo brings it back with the change.
        for (const TQuestionRecord& r : file.Records) QVERIFY(r.Line2.str() != changed);
        // Undo restores the count of 5 and makes the restored record the current one again.
        w.Records().Undo();
        QCOMPARE(file.Count(), 5);
        QCOMPARE(file.Current, start);
    }
    // The start record holds the change in every row. Navigation, add, post, and even a refused
    // command followed by Step all store the shown record before acting.
    QCOMPARE(file.Records[start].Line2.str(), changed);
    // WorkRecord is the record on screen. Only when the command stayed on the start record does it
    // still hold the changed text.
    if (file.Current == start) QCOMPARE(file.WorkRecord.Line2.str(), changed);
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. %1").arg(file.Current + 1));
    QCOMPARE(Shown(w, "NumberOfPanel"), QStringLiteral("Datensätze: %1").arg(file.Count()));
    const TQuestionRecord& shown = file.WorkRecord;
    // Question1 shows WorkRecord's first line. Latin-1 decoding is enough here because the texts
    // made by Records(n) are plain ASCII.
    QCOMPARE(Edit(w, "Question1")->text(),
             QString::fromLatin1(shown.Line1.data(), int(shown.Line1.size())));
    if (count == 6) {
        // A new record: empty texts, Schwarzer Peter, level A.
        QCOMPARE(Edit(w, "Question1")->text(), QString());
        QVERIFY(W<QRadioButton>(w, "SchwarzerPeterRadioButton")->isChecked());
        QVERIFY(W<QRadioButton>(w, "LevelItem0")->isChecked());
        QCOMPARE(Answers(w)->count(), 0);
    }
}

void TestBorvanFrm::deleteKeepsOnlyRecord() {
    TBorvanFrm w({Write("eins.qfd", Records(1))});
    Edit(w, "Question1")->setText(QStringLiteral("neu"));
    // Deleting the only record leaves a single record. The typed text, stored first, is still
    // shown and held in Records[0].
    W<QToolButton>(w, "DeleteButton")->click();
    QCOMPARE(w.Document().file()->Count(), 1);
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("neu"));
    QCOMPARE(w.Document().file()->Records[0].Line1.str(), std::string("neu"));
    QCOMPARE(Shown(w, "NumberOfPanel"), QStringLiteral("Datensätze: 1"));
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. 1"));
}

void TestBorvanFrm::editsSurviveNavigationAndTakeOver() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QLineEdit* q1 = Edit(w, "Question1");
    q1->setFocus();
    // Selecting everything first makes the typed text replace the whole line.
    q1->selectAll();
    QTest::keyClicks(q1, QStringLiteral("Neue Frage"));
    Edit(w, "AnswerEdit")->setText(QStringLiteral("Bonn"));
    W<QPushButton>(w, "AddAnswerButton")->click();
    W<QRadioButton>(w, "AllesFalschRadioButton")->click();

    // Moving away stores the typed line, the added answer and the AllesFalsch choice into record
    // 0. Moving back shows them again.
    W<QToolButton>(w, "NextButton")->click();
    QCOMPARE(q1->text(), QStringLiteral("Zweite Frage"));
    W<QToolButton>(w, "PreviousButton")->click();
    QCOMPARE(q1->text(), QStringLiteral("Neue Frage"));
    QCOMPARE(AnswerTexts(Answers(w)), (QStringList{"München", "Köln", "Düsseldorf", "Bonn"}));
    QVERIFY(W<QRadioButton>(w, "AllesFalschRadioButton")->isChecked());
    // AllesFalsch is expected to store as 'f'.
    QCOMPARE(w.Document().file()->Records[0].RightAnswer, 'f');

    // Take over puts the typed line into the list without moving.
    QTest::keyClicks(q1, QStringLiteral("!"));
    // Typing '!' makes the screen differ from the stored record again, which enables PostButton.
    QVERIFY(W(w, "PostButton")->isEnabled());
    W<QToolButton>(w, "PostButton")->click();
    QCOMPARE(w.Document().file()->Current, 0);
    QCOMPARE(w.Document().file()->Records[0].Line1.str(), std::string("Neue Frage!"));
}

void TestBorvanFrm::recordCommandsWithoutFile() {
    ScriptedDialogs dialogs;
    TBorvanFrm w;
    ShowActive(w);
    // Every record item is triggered with no file open. The keys Alt+N and Alt+0 follow. None of
    // them may open a file, ask anything, or show the form.
    for (const char* name : {"Erster1", "Voriger1", "Nchster1", "Letzter1", "Hinzufgen1",
                             "Entfernen1", "bernehmen1", "Gehezu1"})
        A(w, name)->trigger();
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Alt+N")));
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Alt+0")));
    // The document stays closed and no dialog was requested.
    QVERIFY(!w.Document().isOpen());
    QCOMPARE(dialogs.requestCount(), 0u);
    QVERIFY(W(w, "MainPanel")->isHidden());
}

// Undo and redo from the menu and the keys: the items name the step, undo moves to the
// record it changes and shows it, and the modified flag follows the last save.
void TestBorvanFrm::undoAndRedo() {
    TBorvanFrm w({Write("fuenf.qfd", Records(5))});
    ShowActive(w);
    QAction* undo = A(w, "Rckgngig1");
    QAction* redo = A(w, "Wiederherstellen1");
    // Redo answers to both Ctrl+Y and Ctrl+Shift+Z, in this order.
    QCOMPARE(redo->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                  QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // With nothing to undo, the item shows its bare text. After a step, the step's name follows
    // after a colon.
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig"));

    GoTo(w, 1);
    // Deleting index 1 of five shows the last of the four left, number 4. The step is named after
    // record 2, counted from 1.
    W<QToolButton>(w, "DeleteButton")->click();
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. 4"));
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: Datensatz 2 löschen"));
    // Saving clears the modified flag, which disables Save. Undo must then set the flag again,
    // since the file now differs from the save.
    A(w, "Speichern1")->trigger();
    QVERIFY(!W(w, "SaveButton")->isEnabled());

    // Ctrl+Z with the focus in the answer list: the record is back and shown, and the file
    // differs from the saved one again.
    Answers(w)->setFocus();
    // Ctrl+Z goes to the answer list, which has no undo of its own, so the file's undo handles it.
    QTest::keyClick(Answers(w), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Shown(w, "NumberOfPanel"), QStringLiteral("Datensätze: 5"));
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. 2"));
    QCOMPARE(Edit(w, "Question1")->text(), QStringLiteral("Frage 2"));
    QVERIFY(w.Document().isModified());
    QVERIFY(W(w, "SaveButton")->isEnabled());
    // The delete was the only step, so after undoing it nothing is left to undo.
    QVERIFY(!undo->isEnabled());
    QCOMPARE(redo->text(), QStringLiteral("&Wiederherstellen: Datensatz 2 löschen"));

    // Redo by either key, from an edit with nothing of its own to redo: back at the save.
    for (const char* key : {"Ctrl+Y", "Ctrl+Shift+Z"}) {
        // The edit's own undo history is empty, so the redo keys reach the file's redo.
        Edit(w, "Question3")->setFocus();
        QTest::keySequence(Edit(w, "Question3"), QKeySequence(QString::fromLatin1(key)));
        QCOMPARE(Shown(w, "NumberOfPanel"), QStringLiteral("Datensätze: 4"));
        QVERIFY2(!w.Document().isModified(), key);
        QVERIFY(!W(w, "SaveButton")->isEnabled());
        // After Ctrl+Y, the step is undone again through the item, so that Ctrl+Shift+Z has
        // something to redo. After each redo the file is back at the save and unmodified.
        if (QByteArray(key) == "Ctrl+Y") undo->trigger();
    }

    // The edits of a record are one step, taken when the record is stored.
    GoTo(w, 0);
    // Typing in the comment and clicking a level are both named as one change of record 1 while
    // they are still only on screen.
    QTest::keyClicks(Edit(w, "CommentEdit"), QStringLiteral("neu"));
    W<QRadioButton>(w, "LevelItem2")->click();
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: Datensatz 1 ändern"));
    QVERIFY(!redo->isEnabled());
    W<QToolButton>(w, "NextButton")->click();
    // Moving on stores the record. The item names the same single step, not a second one.
    QCOMPARE(undo->text(), QStringLiteral("&Rückgängig: Datensatz 1 ändern"));
    // Undo goes back to record 1 and shows it without the comment and with LevelItem0, the item
    // for the 'a' that Records(n) writes.
    undo->trigger();
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. 1"));
    QCOMPARE(Edit(w, "CommentEdit")->text(), QString());
    QVERIFY(W<QRadioButton>(w, "LevelItem0")->isChecked());

    // Loading empties the history.
    QVERIFY(w.Files().LoadFile(Write("zwei.qfd", Records(2))));
    // Loading another file leaves nothing to undo or redo.
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
}

// Ctrl+Z in an edit takes back the edit's own typing first; once it has nothing left, the
// file's last step.
void TestBorvanFrm::typingIsUndoneFirst() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    // Three records plus the added one: the new record is number 4, index 3.
    W<QToolButton>(w, "AddButton")->click();
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. 4"));
    QLineEdit* q1 = Edit(w, "Question1");
    q1->setFocus();
    // Typing on the new record already names the step as a change of record 4.
    QTest::keyClicks(q1, QStringLiteral("Tippfehler"));
    QCOMPARE(A(w, "Rckgngig1")->text(), QStringLiteral("&Rückgängig: Datensatz 4 ändern"));

    // The first Ctrl+Z empties the edit through the edit's own undo. The file keeps four records,
    // and the undo item now names the add.
    QTest::keyClick(q1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(q1->text(), QString());
    QCOMPARE(Shown(w, "NumberOfPanel"), QStringLiteral("Datensätze: 4"));
    QCOMPARE(A(w, "Rckgngig1")->text(), QStringLiteral("&Rückgängig: Datensatz hinzufügen"));
    // The edit's redo comes back the same way.
    QTest::keyClick(q1, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(q1->text(), QStringLiteral("Tippfehler"));
    QTest::keyClick(q1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(q1->text(), QString());

    // With the edit's history used up, Ctrl+Z undoes the add. Three records remain, record 1 is
    // shown, and the file is back at its loaded state, so it is not modified.
    QTest::keyClick(q1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Shown(w, "NumberOfPanel"), QStringLiteral("Datensätze: 3"));
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. 1"));
    QCOMPARE(q1->text(), QStringLiteral("Größte Stadt am Rhein?"));
    QVERIFY(!w.Document().isModified());
    QVERIFY(!A(w, "Speichern1")->isEnabled());
}

void TestBorvanFrm::deleteSaveUndoSaveGivesTheFileBack() {
    // Records(10) is written first. Then the core reads the file and writes it again, as the block
    // explains.
    const QString path = Write("zehn.qfd", Records(10));
    {
        // Written by the program's own writer, so that saving it unchanged keeps its bytes.
        TMireloFile file;
        file.Open(QFile::encodeName(path).toStdString());
        // Saved in the question text kind, the same kind the window is expected to use when it
        // saves this file.
        file.SaveAs(QFile::encodeName(path).toStdString(), SaveQuestionTextKind);
    }
    // Reads the file afresh on each call. An unreadable file gives an empty array, which could not
    // equal the original bytes.
    const auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray original = bytes();
    TBorvanFrm w({path});
    ShowActive(w);
    // Record 5, index 4, is deleted and saved, so the bytes must change. After the undo, the next
    // save must give back exactly the original bytes, record order included.
    GoTo(w, 4);
    W<QToolButton>(w, "DeleteButton")->click();
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+S")));
    QVERIFY(bytes() != original);
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+Z")));
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Ctrl+S")));
    // Equal bytes show that undo restored the record at its old place with its old contents.
    QCOMPARE(bytes(), original);
    QVERIFY(!w.Document().isModified());
}

void TestBorvanFrm::goTo_data() {
    QTest::addColumn<QVariant>("answer");  // a text, or nothing for Cancel
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("stores");  // the shown record is stored first
    // The dialog's default text is '3', the shown record's number counted from 1. Accepting it
    // stays on index 2 but still stores the edit.
    QTest::newRow("default") << QVariant(QStringLiteral("3")) << 2 << true;
    // Cancel acts like accepting the default: the index stays 2 and the comment is stored.
    QTest::newRow("cancel gives the default") << QVariant() << 2 << true;
    QTest::newRow("first") << QVariant(QStringLiteral("1")) << 0 << true;
    QTest::newRow("five") << QVariant(QStringLiteral("5")) << 4 << true;
    // Numbers out of range are clamped: 0 and negatives go to the first record, numbers beyond 5
    // to the last.
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << 0 << true;
    QTest::newRow("negative") << QVariant(QStringLiteral("-7")) << 0 << true;
    QTest::newRow("beyond the end") << QVariant(QStringLiteral("99")) << 4 << true;
    // The int limits are clamped the same way: 2147483647 gives index 4, and -2147483648 gives 0.
    QTest::newRow("largest number") << QVariant(QStringLiteral("2147483647")) << 4 << true;
    QTest::newRow("smallest number") << QVariant(QStringLiteral("-2147483648")) << 0 << true;
    // Leading blanks and a plus sign are accepted, while trailing text or a trailing blank is not.
    QTest::newRow("leading blanks") << QVariant(QStringLiteral("  2")) << 1 << true;
    QTest::newRow("plus sign") << QVariant(QStringLiteral("+4")) << 3 << true;
    // A '$' prefix reads the number as hexadecimal: $4 is 4, which is index 3.
    QTest::newRow("hexadecimal") << QVariant(QStringLiteral("$4")) << 3 << true;
    // Text that is no 32-bit integer makes the command do nothing. It stays on index 2 and does
    // not even store the typed comment.
    QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << 2 << false;
    QTest::newRow("empty") << QVariant(QString()) << 2 << false;
    QTest::newRow("trailing text") << QVariant(QStringLiteral("2x")) << 2 << false;
    QTest::newRow("trailing blank") << QVariant(QStringLiteral("2 ")) << 2 << false;
    // 99999999999 is beyond 2147483647, so it is refused rather than clamped.
    QTest::newRow("beyond 32 bits") << QVariant(QStringLiteral("99999999999")) << 2 << false;
}

void TestBorvanFrm::goTo() {
    QFETCH(QVariant, answer);
    QFETCH(int, index);
    QFETCH(bool, stores);
    TBorvanFrm w({Write("fuenf.qfd", Records(5))});
    GoTo(w, 2);
    // The comment typed on the shown record shows whether the command stored it before jumping.
    Edit(w, "CommentEdit")->setText(QStringLiteral("gemerkt"));

    ScriptedDialogs dialogs;
    // An invalid QVariant queues nullopt, which the scripted dialogs return as a cancelled input.
    dialogs.inputAnswers.push_back(answer.isValid() ? std::optional<QString>(answer.toString())
                                                    : std::nullopt);
    A(w, "Gehezu1")->trigger();
    QCOMPARE(dialogs.inputs.size(), 1u);
    QCOMPARE(dialogs.inputs[0].caption, QStringLiteral("Zu Datensatz springen"));
    QCOMPARE(dialogs.inputs[0].prompt,
             QStringLiteral("Geben Sie bitte den Index des Datensatzes an,\rzu dem Sie springen "
                            "wollen."));
    QCOMPARE(dialogs.inputs[0].defaultText, QStringLiteral("3"));
    QCOMPARE(w.Document().file()->Current, index);
    QCOMPARE(Shown(w, "IndexPanel"), QStringLiteral("Datensatz Nr. %1").arg(index + 1));
    // The stored comment of record index 2 tells whether the command stored the screen first.
    QCOMPARE(w.Document().file()->Records[2].Comment.str(), stores ? std::string("gemerkt") : "");
    // The edit shows 'gemerkt' only while index 2 is current. For the refused rows the screen was
    // never reloaded, and for the default rows the stored comment is shown again.
    QCOMPARE(Edit(w, "CommentEdit")->text(), index == 2 ? QStringLiteral("gemerkt") : QString());
}

// ---------------------------------------------------------------------------------------
// Answers

void TestBorvanFrm::addAnswers() {
    ScriptedDialogs dialogs;
    TBorvanFrm w({Write("zwei.qfd", Records(2))});
    QLineEdit* edit = Edit(w, "AnswerEdit");
    auto* add = W<QPushButton>(w, "AddAnswerButton");
    // The add button is enabled only while the answer edit holds text.
    QVERIFY(!add->isEnabled());
    QTest::keyClicks(edit, QStringLiteral("C1"));
    QVERIFY(add->isEnabled());
    edit->clear();
    QVERIFY(!add->isEnabled());

    // The first record of Records(2) already has A1 and B1, so three more answers make five. Each
    // add empties the edit, which disables the button again.
    for (const QString& text : {QStringLiteral("C1"), QStringLiteral("D1"), QStringLiteral("E1")}) {
        QTest::keyClicks(edit, text);
        add->click();
        QCOMPARE(edit->text(), QString());
        QVERIFY(!add->isEnabled());
    }
    QCOMPARE(AnswerTexts(Answers(w)), (QStringList{"A1", "B1", "C1", "D1", "E1"}));
    // A fifth answer enables the E button.
    QVERIFY(W(w, "ERadioButton")->isEnabled());

    // A sixth answer is refused with a message; list and edit stay.
    QTest::keyClicks(edit, QStringLiteral("F1"));
    // OK answers the information box about the full list.
    dialogs.answers.push_back(ModalResult::OK);
    add->click();
    QCOMPARE(dialogs.messages.size(), 1u);
    QCOMPARE(dialogs.messages[0].text,
             QStringLiteral("Die maximal zulässige Antwortzahl ist erreicht.\rSie müsser zuerst "
                            "eine Antwort, um wieder Platz\rzu schaffen."));
    QCOMPARE(dialogs.messages[0].type, MsgType::Information);
    QCOMPARE(dialogs.messages[0].buttons, platform::mbOK);
    QCOMPARE(Answers(w)->count(), 5);
    QCOMPARE(edit->text(), QStringLiteral("F1"));

    // The answer edit takes 34 characters.
    edit->clear();
    QTest::keyClicks(edit, QString(40, QLatin1Char('z')));
    QCOMPARE(edit->text().size(), 34);
}

void TestBorvanFrm::removeAnswer_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("delete button") << "button";
    QTest::newRow("Del key") << "key";
    QTest::newRow("double click") << "double";
}

void TestBorvanFrm::removeAnswer() {
    QFETCH(QString, how);
    std::vector<RecordText> records = Records(1);
    // A single answer, so that removing it empties the list and disables the A button.
    records[0].answers = {"einzig"};
    TBorvanFrm w({Write("eins.qfd", records)});
    ShowActive(w);
    QListWidget* list = Answers(w);
    QVERIFY(W(w, "ARadioButton")->isEnabled());
    // The answer edit's text shows whether the answer is copied into it on removal. Only the
    // double click does that.
    Edit(w, "AnswerEdit")->setText(QStringLiteral("getippt"));

    const QRect row = list->visualItemRect(list->item(0));
    // A real click selects the row, which enables the delete button.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QVERIFY(list->item(0)->isSelected());
    QVERIFY(W(w, "DeleteAnswerButton")->isEnabled());

    if (how == "button") {
        W<QPushButton>(w, "DeleteAnswerButton")->click();
    } else if (how == "key") {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    }
    QCOMPARE(list->count(), 0);
    // Every way of removing updates the right-answer buttons at once.
    QVERIFY(!W(w, "ARadioButton")->isEnabled());
    QVERIFY(!W(w, "DeleteAnswerButton")->isEnabled());
    // After a double click the edit holds the removed answer, and AddAnswerButton is enabled for
    // putting it back.
    QCOMPARE(Edit(w, "AnswerEdit")->text(),
             how == "double" ? QStringLiteral("einzig") : QStringLiteral("getippt"));
    if (how == "double") QVERIFY(W(w, "AddAnswerButton")->isEnabled());
    QVERIFY(w.Document().isModified());
}

void TestBorvanFrm::removeWithoutSelectionDoesNothing() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QListWidget* list = Answers(w);
    list->setFocus();
    list->clearSelection();
    Edit(w, "AnswerEdit")->setText(QStringLiteral("bleibt"));
    // The handlers are called directly, so that no click selects an entry on the way.
    w.Form().AnswersKeyDown(Qt::Key_Delete);
    w.Form().AnswersDblClick();
    QCOMPARE(list->count(), 3);
    QCOMPARE(Edit(w, "AnswerEdit")->text(), QStringLiteral("bleibt"));
    QVERIFY(!w.Document().isModified());
    // Ctrl+C in the list copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    // Even with a current row, Ctrl+C in the list must leave the clipboard as it was.
    list->setCurrentRow(1);
    QTest::keySequence(list, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
}

void TestBorvanFrm::answerKeysAndDeleteButton_data() {
    QTest::addColumn<int>("startRow");  // selected with the mouse first
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");  // the key's text, for letters
    QTest::addColumn<int>("rowAfter");
    QTest::addColumn<bool>("enabledAfter");
    // Answers: München, Köln, Düsseldorf.
    QTest::newRow("Down moves") << 0 << int(Qt::Key_Down) << QString() << 1 << true;
    QTest::newRow("Up moves") << 2 << int(Qt::Key_Up) << QString() << 1 << true;
    QTest::newRow("End moves") << 0 << int(Qt::Key_End) << QString() << 2 << true;
    // K moves to Köln, the next entry starting with that letter, through the list's keyboard
    // search.
    QTest::newRow("letter of another answer") << 0 << int(Qt::Key_K) << "k" << 1 << true;
    QTest::newRow("Up on the first") << 0 << int(Qt::Key_Up) << QString() << 0 << false;
    QTest::newRow("Down on the last") << 2 << int(Qt::Key_Down) << QString() << 2 << false;
    // No answer starts with z, so the row stays. The button stays disabled, because the key
    // disabled it and nothing moved.
    QTest::newRow("letter of no answer") << 1 << int(Qt::Key_Z) << "z" << 1 << false;
    // A lone Shift moves nothing, so it too leaves the button disabled.
    QTest::newRow("Shift") << 1 << int(Qt::Key_Shift) << QString() << 1 << false;
}

// Every key in the answer list first disables the delete button; one that then moves the
// selection enables it again.
void TestBorvanFrm::answerKeysAndDeleteButton() {
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, rowAfter);
    QFETCH(bool, enabledAfter);
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QListWidget* list = Answers(w);
    QWidget* button = W(w, "DeleteAnswerButton");
    // A real click on the start row selects it and enables the delete button before the key is
    // sent.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(startRow)).center());
    QCOMPARE(list->currentRow(), startRow);
    QVERIFY(button->isEnabled());
    const bool modified = w.Document().isModified();

    // sendKeyEvent with an explicit text lets a letter key carry its character, which the list's
    // keyboard search needs.
    QTest::sendKeyEvent(QTest::Click, list, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(list->currentRow(), rowAfter);
    QVERIFY(list->item(rowAfter)->isSelected());
    QCOMPARE(button->isEnabled(), enabledAfter);
    // Moving through the list changes nothing of the record.
    QCOMPARE(list->count(), 3);
    // Moving through the list must leave the answers and the modified flag as they were.
    QCOMPARE(w.Document().isModified(), modified);
}

void TestBorvanFrm::moveAnswer_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");
    // to is the row dropped onto, and the moved answer takes that row's place. -1 means below the
    // last entry and, like 7, puts the answer at the end.
    QTest::newRow("onto the one before") << 1 << 0 << QStringList{"B", "A", "C"};
    QTest::newRow("onto the last") << 0 << 2 << QStringList{"B", "C", "A"};
    QTest::newRow("onto the next") << 0 << 1 << QStringList{"B", "A", "C"};
    QTest::newRow("last onto first") << 2 << 0 << QStringList{"C", "A", "B"};
    // For example, A dropped below the last entry goes to the end: B, C, A.
    QTest::newRow("below the last") << 0 << -1 << QStringList{"B", "C", "A"};
    QTest::newRow("past the end") << 1 << 7 << QStringList{"A", "C", "B"};
    QTest::newRow("onto itself") << 1 << 1 << QStringList{"A", "B", "C"};
    QTest::newRow("the last below the last") << 2 << -1 << QStringList{"A", "B", "C"};
    // from -1 means no answer is selected, and MoveAnswer then does nothing.
    QTest::newRow("nothing selected") << -1 << 0 << QStringList{"A", "B", "C"};
}

void TestBorvanFrm::moveAnswer() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);
    std::vector<RecordText> records = Records(1);
    records[0].answers = {"A", "B", "C"};
    TBorvanFrm w({Write("abc.qfd", records)});
    const QStringList before = {"A", "B", "C"};
    // MoveAnswer is expected to report true exactly when the order changed. It reports false for 1
    // onto 1 and for 2 below the last.
    const bool changed = order != before;
    QCOMPARE(w.Form().MoveAnswer(from, to), changed);
    QCOMPARE(AnswerTexts(Answers(w)), order);
    // The moved answer stays selected.
    if (changed) QCOMPARE(Answers(w)->currentItem()->text(), before[from]);
}

void TestBorvanFrm::dropMovesSelectedAnswer() {
    std::vector<RecordText> records = Records(1);
    records[0].answers = {"A", "B", "C"};
    records[0].right = 'b';
    TBorvanFrm w({Write("abc.qfd", records)});
    ShowActive(w);
    QListWidget* list = Answers(w);
    auto center = [&](int row) { return list->visualItemRect(list->item(row)).center(); };

    // Only a list may be dropped here.
    QVERIFY(w.Form().AnswersDragOver(list));
    // Only a drag from the answer list itself is accepted. The answer edit and a null source are
    // refused.
    QVERIFY(!w.Form().AnswersDragOver(Edit(w, "AnswerEdit")));
    QVERIFY(!w.Form().AnswersDragOver(nullptr));
    list->setCurrentRow(1);
    // A drop whose source is the answer edit moves nothing, even with row 1 selected.
    w.Form().AnswersDragDrop(Edit(w, "AnswerEdit"), center(0));
    QCOMPARE(AnswerTexts(list), (QStringList{"A", "B", "C"}));

    // Onto itself: nothing changes, nothing is modified.
    w.Form().AnswersDragDrop(list, center(1));
    // Dropping B onto its own row must neither reorder the list nor set the modified flag.
    QCOMPARE(AnswerTexts(list), (QStringList{"A", "B", "C"}));
    QVERIFY(!w.Document().isModified());

    // B onto A: the right answer still names position b.
    w.Form().AnswersDragDrop(list, center(0));
    QCOMPARE(AnswerTexts(list), (QStringList{"B", "A", "C"}));
    // The checked button does not follow the moved text. The right answer still points at the same
    // position, now held by A.
    QVERIFY(W<QRadioButton>(w, "BRadioButton")->isChecked());
    // A move that changes the order sets the modified flag.
    QVERIFY(w.Document().isModified());

    // Below the last entry: to the end.
    list->setCurrentRow(0);
    // A point 2 pixels above the viewport's bottom lies below the three rows, so the selected A
    // goes to the end.
    w.Form().AnswersDragDrop(list, QPoint(5, list->viewport()->height() - 2));
    QCOMPARE(AnswerTexts(list), (QStringList{"A", "C", "B"}));

    w.Records().StoreRecord();
    // Storing writes the list order: AnswerB is now C, and RightAnswer stays 'b'.
    QCOMPARE(w.Document().file()->WorkRecord.AnswerB.str(), std::string("C"));
    QCOMPARE(w.Document().file()->WorkRecord.RightAnswer, 'b');
}

// ---------------------------------------------------------------------------------------
// Modified flag

namespace {
// One value for each kind of user change that must set the modified flag. It travels through the
// data column as an int, since the enum is no registered meta type.
enum class Change {
    TypeQuestion,
    TypeComment,
    AddAnswer,
    DeleteAnswerButton,
    DeleteAnswerKey,
    DoubleClickAnswer,
    MoveAnswer,
    ClickLevel,
    ClickRightAnswer,
    AddRecord,
    DeleteRecord,
    CutText,
    PasteText,
    EraseText,
};
}  // namespace

// One row per Change value, named after what the user does.
void TestBorvanFrm::modifiedByUserChanges_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("typing a question") << int(Change::TypeQuestion);
    QTest::newRow("typing a comment") << int(Change::TypeComment);
    QTest::newRow("adding an answer") << int(Change::AddAnswer);
    QTest::newRow("delete button") << int(Change::DeleteAnswerButton);
    QTest::newRow("Del key") << int(Change::DeleteAnswerKey);
    QTest::newRow("double click") << int(Change::DoubleClickAnswer);
    QTest::newRow("reordering") << int(Change::MoveAnswer);
    QTest::newRow("level") << int(Change::ClickLevel);
    QTest::newRow("right answer") << int(Change::ClickRightAnswer);
    QTest::newRow("adding a record") << int(Change::AddRecord);
    QTest::newRow("deleting a record") << int(Change::DeleteRecord);
    QTest::newRow("cut") << int(Change::CutText);
    QTest::newRow("paste") << int(Change::PasteText);
    QTest::newRow("erase") << int(Change::EraseText);
}

// Every change starts from a freshly loaded, unmodified file, with text on the clipboard for the
// paste row.
void TestBorvanFrm::modifiedByUserChanges() {
    QFETCH(int, change);
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QVERIFY(!w.Document().isModified());
    QVERIFY(!A(w, "Speichern1")->isEnabled());
    QListWidget* list = Answers(w);
    QLineEdit* q1 = Edit(w, "Question1");
    // The centre of the first answer row, used for the double click and as the drop point of the
    // move.
    const QPoint row0 = list->visualItemRect(list->item(0)).center();
    QGuiApplication::clipboard()->setText(QStringLiteral("Ablage"));
    switch (Change(change)) {
        case Change::TypeQuestion:
            QTest::keyClicks(q1, QStringLiteral("x"));
            break;
        case Change::TypeComment:
            QTest::keyClicks(Edit(w, "CommentEdit"), QStringLiteral("x"));
            break;
        case Change::AddAnswer:
            Edit(w, "AnswerEdit")->setText(QStringLiteral("neu"));
            W<QPushButton>(w, "AddAnswerButton")->click();
            break;
        case Change::DeleteAnswerButton:
            list->setCurrentRow(0);
            W<QPushButton>(w, "DeleteAnswerButton")->click();
            break;
        case Change::DeleteAnswerKey:
            list->setFocus();
            list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Delete);
            break;
        case Change::DoubleClickAnswer:
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row0);
            break;
        case Change::MoveAnswer:
            list->setCurrentRow(2);
            w.Form().AnswersDragDrop(list, row0);
            break;
        case Change::ClickLevel:
            // Real mouse clicks at a point inside the button, so the flag is set through the mouse
            // path the user takes.
            QTest::mouseClick(W(w, "LevelItem2"), Qt::LeftButton, {}, QPoint(8, 8));
            break;
        case Change::ClickRightAnswer:
            QTest::mouseClick(W(w, "AllesRichtigRadioButton"), Qt::LeftButton, {}, QPoint(8, 8));
            break;
        case Change::AddRecord:
            W<QToolButton>(w, "AddButton")->click();
            break;
        case Change::DeleteRecord:
            W<QToolButton>(w, "DeleteButton")->click();
            break;
        case Change::CutText:
            q1->setFocus();
            q1->setSelection(0, 3);
            W<QToolButton>(w, "CutButton")->setEnabled(true);
            // The selection is set in code, then the cut runs through Edits() after the button is
            // enabled by hand.
            w.Edits().Cut();
            break;
        case Change::PasteText:
            q1->setFocus();
            w.Edits().Paste();
            break;
        case Change::EraseText:
            q1->setFocus();
            q1->setSelection(0, 3);
            w.Edits().Delete();
            break;
    }
    // Each change must set the flag and enable both saves, the take-over item and their buttons.
    QVERIFY(w.Document().isModified());
    QVERIFY(A(w, "Speichern1")->isEnabled());
    QVERIFY(A(w, "Speichernunter1")->isEnabled());
    QVERIFY(A(w, "bernehmen1")->isEnabled());
    QVERIFY(W(w, "SaveButton")->isEnabled());
    QVERIFY(W(w, "PostButton")->isEnabled());
}

void TestBorvanFrm::notModifiedByShowing() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    // Loading a file whose first record has texts is no change.
    QVERIFY(!w.Document().isModified());
    // Showing the first record at load must leave Save disabled.
    QVERIFY(!A(w, "Speichern1")->isEnabled());
    // NextButton appears twice so that the walk reaches the last record before going back to the
    // first.
    for (const char* name : {"NextButton", "NextButton", "FirstButton", "LastButton",
                             "PreviousButton", "PostButton"}) {
        // Only enabled buttons are clicked, so a button that the current record disables is
        // skipped.
        if (auto* b = W<QToolButton>(w, name); b->isEnabled()) b->click();
    }
    ScriptedDialogs dialogs;
    // Go to record 1 by number shows a record without changing anything.
    dialogs.inputAnswers.push_back(QStringLiteral("1"));
    A(w, "Gehezu1")->trigger();
    // Selecting an answer and typing a new one that is not added yet change nothing either.
    Answers(w)->setCurrentRow(1);
    // Text in the answer edit that has not been added is no change of the record.
    QTest::keyClicks(Edit(w, "AnswerEdit"), QStringLiteral("noch nicht"));
    QVERIFY(!w.Document().isModified());
    QVERIFY(!W(w, "SaveButton")->isEnabled());
    QVERIFY(!W(w, "PostButton")->isEnabled());

    // Loading another file clears a flag left from the file before.
    QTest::keyClicks(Edit(w, "Question1"), QStringLiteral("x"));
    // Typing in the question line sets the flag. LoadFile must clear it for the new file.
    QVERIFY(w.Document().isModified());
    QVERIFY(w.Files().LoadFile(Write("zwei.qfd", Records(2))));
    QVERIFY(!w.Document().isModified());
}

void TestBorvanFrm::saveAndRecordButtonsFollowFlags() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    // Adding a record is possible in a file that has not been changed...
    QVERIFY(W(w, "AddButton")->isEnabled());
    QVERIFY(A(w, "Hinzufgen1")->isEnabled());
    // Setting and clearing the flag gives the state after a save. Add must stay enabled, while
    // Save and take-over are disabled.
    w.Document().setModified(true);
    w.Document().setModified(false);
    // ... and after the flag was cleared (as a save does).
    QVERIFY(W(w, "AddButton")->isEnabled());
    QVERIFY(W(w, "DeleteButton")->isEnabled());
    QVERIFY(!W(w, "SaveButton")->isEnabled());
    QVERIFY(!A(w, "Speichern1")->isEnabled());
    QVERIFY(!A(w, "bernehmen1")->isEnabled());
    QVERIFY(A(w, "Exportieren1")->isEnabled());
    QVERIFY(A(w, "Gehezu1")->isEnabled());
}

// ---------------------------------------------------------------------------------------
// Edits and clipboard

void TestBorvanFrm::selectionEnablesCutAndCopy() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    const QStringList cutCopy = {"Ausschneiden1", "Ausschneiden2", "Kopieren1", "Kopieren2"};
    // True only when all four cut and copy items and both buttons agree with on.
    auto enabled = [&](bool on) {
        for (const QString& name : cutCopy)
            if (Find<QAction>(&w, name)->isEnabled() != on) return false;
        return W(w, "CutButton")->isEnabled() == on && W(w, "CopyButton")->isEnabled() == on;
    };
    QVERIFY(enabled(false));

    // A selection made with the keyboard counts...
    QLineEdit* q1 = Edit(w, "Question1");
    q1->setFocus();
    q1->setCursorPosition(0);
    // With the cursor at 0, Shift+End selects the whole line.
    QTest::keyClick(q1, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(q1->hasSelectedText());
    QVERIFY(enabled(true));
    // ... and so does one made with the mouse.
    QTest::mouseRelease(q1, Qt::LeftButton, {}, QPoint(5, 5));
    // The mouse release reports the selection, and Edits().Selection() then holds the selected
    // text.
    QCOMPARE(w.Edits().Selection(), q1->selectedText());
    QVERIFY(enabled(true));
    QVERIFY(A(w, "Einfgen1")->isEnabled());

    // Leaving the edit forgets the selection.
    Edit(w, "CommentEdit")->setFocus();
    // Moving the focus to another edit clears the remembered selection and disables cut and copy.
    QVERIFY(enabled(false));
    QCOMPARE(w.Edits().Selection(), QString());

    // A change reports the edit's selection: none after typing.
    QLineEdit* answer = Edit(w, "AnswerEdit");
    // The answer edit follows the same rule as the record's edits.
    answer->setFocus();
    answer->setText(QStringLiteral("abc"));
    answer->selectAll();
    QTest::mouseRelease(answer, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(enabled(true));
    // Typing replaces the selection, so the change leaves none and disables cut and copy.
    QTest::keyClicks(answer, QStringLiteral("d"));
    QVERIFY(enabled(false));
}

void TestBorvanFrm::clipboardCommands_data() {
    QTest::addColumn<QString>("command");  // a menu item or a tool button
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("textAfter");
    // Every row starts with "Hallo Welt" in the edit, "Welt" selected, and "Erde" on the
    // clipboard.
    QTest::newRow("Ausschneiden1") << "Ausschneiden1"
                                   << "Question1"
                                   << "Welt"
                                   << "Hallo ";
    QTest::newRow("Ausschneiden2") << "Ausschneiden2"
                                   << "CommentEdit"
                                   << "Welt"
                                   << "Hallo ";
    QTest::newRow("CutButton") << "CutButton"
                               << "AnswerEdit"
                               << "Welt"
                               << "Hallo ";
    QTest::newRow("Kopieren1") << "Kopieren1"
                               << "Question2"
                               << "Welt"
                               << "Hallo Welt";
    QTest::newRow("Kopieren2") << "Kopieren2"
                               << "Question3"
                               << "Welt"
                               << "Hallo Welt";
    QTest::newRow("CopyButton") << "CopyButton"
                                << "Question1"
                                << "Welt"
                                << "Hallo Welt";
    QTest::newRow("Einfgen1") << "Einfgen1"
                              << "Question1"
                              << "Erde"
                              << "Hallo Erde";
    QTest::newRow("Einfgen2") << "Einfgen2"
                              << "AnswerEdit"
                              << "Erde"
                              << "Hallo Erde";
    QTest::newRow("PasteButton") << "PasteButton"
                                 << "CommentEdit"
                                 << "Erde"
                                 << "Hallo Erde";
    // Lschen1 removes 'Welt' without touching the clipboard, which keeps 'Erde'.
    QTest::newRow("Lschen1") << "Lschen1"
                             << "Question3"
                             << "Erde"
                             << "Hallo ";
}

void TestBorvanFrm::clipboardCommands() {
    QFETCH(QString, command);
    QFETCH(QString, edit);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, textAfter);
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QLineEdit* e = Find<QLineEdit>(&w, edit);
    e->setFocus();
    e->setText(QStringLiteral("Hallo Welt"));
    e->setSelection(6, 4);
    // The mouse release makes the window take note of the selection that setSelection made.
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(5, 5));
    QGuiApplication::clipboard()->setText(QStringLiteral("Erde"));
    // FormActivate reads the clipboard again, so the paste commands are enabled for 'Erde'.
    w.FormActivate();

    if (auto* button = w.findChild<QToolButton*>(command)) {
        QVERIFY(button->isEnabled());
        // A tool button that takes no focus leaves the focus in the edit, so the command acts on
        // that edit.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QAction* a = Find<QAction>(&w, command);
        QVERIFY(a->isEnabled());
        a->trigger();
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(e->text(), textAfter);
    // Every command leaves the focus in the edit it acted on.
    QCOMPARE(QApplication::focusWidget(), e);
}

void TestBorvanFrm::keyboardMenuKeepsSelection_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("backwards");   // selected from right to left
    QTest::addColumn<bool>("mouse");       // the mouse was released over the edit
    QTest::addColumn<QList<int>>("keys");  // pressed in the menu opened with Alt+B
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QString>("textAfter");
    // Every row starts with "Hallo Welt" in the edit, "Welt" selected, and "Erde" on the
    // clipboard.
    const QList<int> esc = {Qt::Key_Escape, Qt::Key_Escape};
    // Mnemonic gives 'a' for '&Ausschneiden', so A runs Cut directly from the open menu.
    QTest::newRow("cut") << "Question1" << false << true << QList<int>{Qt::Key_A} << "Welt"
                         << "Hallo ";
    QTest::newRow("cut, selected backwards")
        << "CommentEdit" << true << true << QList<int>{Qt::Key_A} << "Welt"
        << "Hallo ";
    // "&Kopieren" shares its letter with "&Kartei-Informationen...": K only highlights it.
    QTest::newRow("copy") << "Question2" << false << true << QList<int>{Qt::Key_K, Qt::Key_Return}
                          << "Welt"
                          << "Hallo Welt";
    QTest::newRow("cut in the answer edit")
        << "AnswerEdit" << false << true << QList<int>{Qt::Key_A} << "Welt"
        << "Hallo ";
    // E runs Paste, which replaces the selected 'Welt' with 'Erde'.
    QTest::newRow("paste over the selection")
        << "Question3" << false << true << QList<int>{Qt::Key_E} << "Erde"
        << "Hallo Erde";
    QTest::newRow("menu left with Esc") << "Question1" << false << true << esc << "Erde"
                                        << "Hallo Welt";
    QTest::newRow("menu left with Esc, selected backwards")
        << "Question1" << true << true << esc << "Erde"
        << "Hallo Welt";
    // Selecting with the keyboard alone offers Cut too; the selection survives.
    QTest::newRow("keyboard selection, menu left with Esc")
        << "Question2" << false << false << esc << "Erde"
        << "Hallo Welt";
}

// Alt+B opens the edit menu from the keyboard: the edit's selection survives it, so Cut and
// Copy are offered and act on it, and leaving the menu gives the edit back its selection.
void TestBorvanFrm::keyboardMenuKeepsSelection() {
    QFETCH(QString, edit);
    QFETCH(bool, backwards);
    QFETCH(bool, mouse);
    QFETCH(QList<int>, keys);
    QFETCH(QString, clipboardAfter);
    QFETCH(QString, textAfter);
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QLineEdit* e = Find<QLineEdit>(&w, edit);
    e->setFocus();
    e->setText(QStringLiteral("Hallo Welt"));
    // setSelection(10, -4) selects 'Welt' with the cursor at 6, its start. The forward selection
    // leaves the cursor at 10.
    if (backwards)
        e->setSelection(10, -4);
    else
        e->setSelection(6, 4);
    // The cursor is read after the selection, so the end check can prove that the cursor stayed at
    // the same end.
    const int cursor = e->cursorPosition();
    // Without the release, the window learns of the selection only through the keyboard path.
    if (mouse) QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(5, 5));
    QGuiApplication::clipboard()->setText(QStringLiteral("Erde"));

    QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
    // Alt+B is expected to open Bearbeiten1 as the active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu, W<QMenu>(w, "Bearbeiten1"));
    // However the selection was made, Cut and Copy are offered.
    QVERIFY(A(w, "Ausschneiden1")->isEnabled());
    QVERIFY(A(w, "Kopieren1")->isEnabled());
    for (int key : keys) {
        // Keys go to the open popup. Once it has closed, they go to the focus widget, so the
        // second Escape reaches the menu bar.
        QWidget* target = QApplication::activePopupWidget();
        QTest::keyClick(target ? target : QApplication::focusWidget(), Qt::Key(key));
    }
    // Waits until every popup has closed before the results are read.
    QTRY_VERIFY(!QApplication::activePopupWidget());

    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(e->text(), textAfter);
    // The focus must be back in the edit, whichever key closed the menu.
    QCOMPARE(QApplication::focusWidget(), e);
    if (textAfter == QLatin1String("Hallo Welt")) {
        // Nothing taken away: the selection is as it was, the cursor at the same end.
        QCOMPARE(e->selectedText(), QStringLiteral("Welt"));
        QCOMPARE(e->cursorPosition(), cursor);
        // Cut and Copy still follow it, however it was made.
        QVERIFY(A(w, "Ausschneiden1")->isEnabled());
        QCOMPARE(w.Edits().Selection(), QStringLiteral("Welt"));
    }
}

void TestBorvanFrm::ctrlDDeletesSelection_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("start");   // selection start, or the cursor when length is 0
    QTest::addColumn<int>("length");  // negative: selected from right to left
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<bool>("modified");
    // Every row starts with "Hallo Welt" in an edit of a file just opened.
    QTest::newRow("selection") << "Question1" << 6 << 4 << "Hallo " << true;
    // Starting at 5 with length -5 selects 'Hallo' backwards and leaves ' Welt'.
    QTest::newRow("selection backwards") << "Question3" << 5 << -5 << " Welt" << true;
    QTest::newRow("selection in the comment") << "CommentEdit" << 0 << 6 << "Welt" << true;
    // Without a selection, Ctrl+D changes nothing and leaves the flag clear.
    QTest::newRow("no selection") << "Question1" << 5 << 0 << "Hallo Welt" << false;
    QTest::newRow("no selection, cursor at the start")
        << "Question2" << 0 << 0 << "Hallo Welt" << false;
    // The answer edit's changes are no change of the record.
    QTest::newRow("answer edit") << "AnswerEdit" << 2 << 3 << "Ha Welt" << false;
    // Without a selection, the answer edit also keeps its text.
    QTest::newRow("answer edit, no selection") << "AnswerEdit" << 2 << 0 << "Hallo Welt" << false;
}

// Ctrl+D in an edit runs the context menu's Delete without the menu: the selection goes,
// and without one nothing happens.
void TestBorvanFrm::ctrlDDeletesSelection() {
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, textAfter);
    QFETCH(bool, modified);
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QLineEdit* e = Find<QLineEdit>(&w, edit);
    e->setFocus();
    e->setText(QStringLiteral("Hallo Welt"));
    // The flag is cleared after setText, so only Ctrl+D can set it.
    w.Document().setModified(false);
    if (length == 0)
        e->setCursorPosition(start);
    else
        e->setSelection(start, length);
    // The context menu is closed, so Ctrl+D is shown to work without it.
    QVERIFY(!w.EditPopup1->isVisible());
    QGuiApplication::clipboard()->setText(QStringLiteral("Ablage"));

    // Ctrl+D is sent straight to the edit, as a key pressed while the edit has focus.
    QTest::keyClick(e, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(e->text(), textAfter);
    QCOMPARE(w.Document().isModified(), modified);
    // No selection remains afterwards, whether one existed or not.
    QVERIFY(!e->hasSelectedText());
    // Delete is no Cut.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ablage"));
}

void TestBorvanFrm::clipboardNeedsAnEdit() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QLineEdit* q1 = Edit(w, "Question1");
    const QString before = q1->text();
    QListWidget* list = Answers(w);
    // With the list focused, none of the four commands may change the clipboard, the list or the
    // edits.
    list->setFocus();
    list->setCurrentRow(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("Ablage"));
    w.Edits().Cut();
    w.Edits().Copy();
    w.Edits().Paste();
    w.Edits().Delete();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ablage"));
    QCOMPARE(AnswerTexts(list), (QStringList{"München", "Köln", "Düsseldorf"}));
    QCOMPARE(q1->text(), before);
    QVERIFY(!w.Document().isModified());

    // Paste stops at the edit's limit.
    q1->setFocus();
    // With the focus back in Question1, paste has an edit to act on.
    q1->clear();
    // Sixty characters pasted into Question1 leave 50, where the edit stops taking text.
    QGuiApplication::clipboard()->setText(QString(60, QLatin1Char('p')));
    w.Edits().Paste();
    QCOMPARE(q1->text(), QString(50, QLatin1Char('p')));
}

void TestBorvanFrm::pastedLineBreakStaysOneLine() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QLineEdit* q2 = Edit(w, "Question2");
    q2->setFocus();
    q2->clear();
    // The clipboard text holds CR LF and the 0x1A character. None of them may reach the stored
    // line, which must still begin with 'eins'.
    QGuiApplication::clipboard()->setText(QStringLiteral("eins\r\nzwei\x1a"));
    w.Edits().Paste();
    w.Records().StoreRecord();
    const std::string stored = w.Document().file()->WorkRecord.Line2.str();
    // find_first_of searches for any of the three characters, and npos means none was stored.
    QVERIFY2(stored.find_first_of("\r\n\x1a") == std::string::npos, stored.c_str());
    QVERIFY(stored.rfind("eins", 0) == 0);
}

void TestBorvanFrm::rightClickShowsContextMenu_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("selection");  // how "Welt" or everything was selected first
    QTest::addColumn<QString>("selected");
    QTest::newRow("Question1, selection") << "Question1"
                                          << "mouse"
                                          << "Welt";
    QTest::newRow("Question3, no selection") << "Question3"
                                             << ""
                                             << "";
    QTest::newRow("CommentEdit, selection") << "CommentEdit"
                                            << "mouse"
                                            << "Welt";
    QTest::newRow("AnswerEdit, selection") << "AnswerEdit"
                                           << "mouse"
                                           << "Welt";
    // The menu opens on the press; Cut and Copy follow a selection made with the keyboard
    // as the menu comes up.
    QTest::newRow("CommentEdit, Ctrl+A") << "CommentEdit"
                                         << "Ctrl+A"
                                         << "Hallo Welt";
    // Shift+End from position 0 selects the whole text.
    QTest::newRow("Question2, Shift+End") << "Question2"
                                          << "Shift+End"
                                          << "Hallo Welt";
}

// A right click on an edit, delivered as the window system delivers it, brings up the one
// context menu; the edit keeps the focus and its selection, and Cut follows that selection.
void TestBorvanFrm::rightClickShowsContextMenu() {
    QFETCH(QString, edit);
    QFETCH(QString, selection);
    QFETCH(QString, selected);
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    QStringList names;
    // The context menu holds exactly the two clipboard items, Paste, a separator and Delete.
    for (QAction* a : w.EditPopup1->actions()) names << a->objectName();
    QCOMPARE(names, (QStringList{"Ausschneiden2", "Kopieren2", "Einfgen2", "N9", "Lschen1"}));
    QLineEdit* e = Find<QLineEdit>(&w, edit);
    e->setFocus();
    e->setText(QStringLiteral("Hallo Welt"));
    // The mouse selection is reported by a release. The keyboard selections are made with the
    // cursor at 0 and must enable Cut at once.
    if (selection == QLatin1String("mouse")) {
        e->setSelection(6, 4);
        QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(5, 5));
    } else if (!selection.isEmpty()) {
        e->setCursorPosition(0);
        QTest::keySequence(e, QKeySequence(selection));
        QVERIFY(A(w, "Ausschneiden2")->isEnabled());
    }
    // Cut and Copy must be offered exactly when a selection exists.
    const bool any = !selected.isEmpty();

    // The state seen while the menu was open, checked after the click returns.
    struct Seen {
        QWidget* popup = nullptr;
        bool cutEnabled = false;
        bool copyEnabled = false;
        bool deleteEnabled = false;
        QWidget* focus = nullptr;
    } seen;
    // The menu runs its own event loop: look at it from inside, then close it. A menu that
    // never comes ends the wait after a few seconds.
    QTimer poll;
    // Counts the timer's ticks, so the wait gives up if no popup ever comes.
    int ticks = 0;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            seen.popup = popup;
            seen.cutEnabled = A(w, "Ausschneiden2")->isEnabled();
            seen.copyEnabled = A(w, "Kopieren2")->isEnabled();
            seen.deleteEnabled = A(w, "Lschen1")->isEnabled();
            seen.focus = w.focusWidget();
            popup->close();
        }
        // 500 ticks of 10 ms, about five seconds. Stopping the timer ends the wait below either
        // way.
        if (seen.popup || ++ticks > 500) poll.stop();
    });
    poll.start();
    // The point is 10 pixels into the edit at half its height. It is mapped to window coordinates
    // because the click goes to the QWindow, as the window system delivers it.
    const QPoint at = e->mapTo(&w, QPoint(10, e->height() / 2));
    QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, at);
    // The 6000 ms timeout is longer than the five seconds of polling, so the timer stops first.
    QTRY_VERIFY_WITH_TIMEOUT(!poll.isActive(), 6000);

    QCOMPARE(seen.popup, static_cast<QWidget*>(w.EditPopup1));
    QCOMPARE(seen.cutEnabled, any);
    QCOMPARE(seen.copyEnabled, any);
    // Delete is offered even when nothing is selected.
    QVERIFY(seen.deleteEnabled);
    QCOMPARE(seen.focus, e);
    // The menu was closed from inside its loop and must not be visible now.
    QVERIFY(!w.EditPopup1->isVisible());
    // Under offscreen no window is active after a popup closed: activate it again, and the
    // edit has kept the focus.
    w.activateWindow();
    // The edit takes the focus back without being set again.
    QTRY_COMPARE(QApplication::focusWidget(), e);
    // The edit and the window must both still hold the selection that existed before the click.
    QCOMPARE(e->selectedText(), selected);
    QCOMPARE(w.Edits().Selection(), selected);
}

void TestBorvanFrm::formActivateFollowsClipboard() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    // A WindowActivate event sent by hand runs the window's activation handling without the window
    // system.
    QEvent activate(QEvent::WindowActivate);
    QGuiApplication::clipboard()->setText(QStringLiteral("Text"));
    QApplication::sendEvent(&w, &activate);
    QVERIFY(W(w, "PasteButton")->isEnabled());
    // With the clipboard cleared, the next activation disables the paste button.
    QGuiApplication::clipboard()->clear();
    QApplication::sendEvent(&w, &activate);
    QVERIFY(!W(w, "PasteButton")->isEnabled());
    // Paste in the menu is always available.
    QVERIFY(A(w, "Einfgen1")->isEnabled());
}

void TestBorvanFrm::changeFollowsClipboard_data() {
    QTest::addColumn<QString>("edit");  // typed into; empty: the next record is shown
    QTest::addColumn<bool>("clipboardText");
    QTest::addColumn<bool>("follows");  // the change sets the paste button
    // Each edit row comes twice, once with text on the clipboard and once with an empty clipboard.
    for (const bool text : {true, false}) {
        const char* has = text ? "text on the clipboard" : "empty clipboard";
        for (const char* edit : {"Question1", "Question2", "Question3", "CommentEdit"})
            QTest::addRow("%s, %s", edit, has) << edit << text << true;
        // An empty edit name stands for showing the next record instead of typing.
        QTest::addRow("record shown, %s", has) << QString() << text << true;
        // The answer edit's change handler leaves the paste button alone.
        QTest::addRow("AnswerEdit, %s", has) << "AnswerEdit" << text << false;
    }
}

// A change in a text edit enables the paste button exactly when the clipboard holds text.
void TestBorvanFrm::changeFollowsClipboard() {
    QFETCH(QString, edit);
    QFETCH(bool, clipboardText);
    QFETCH(bool, follows);
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    if (clipboardText)
        QGuiApplication::clipboard()->setText(QStringLiteral("Ablage"));
    else
        QGuiApplication::clipboard()->clear();
    // The opposite state first, so that only the change can set it right.
    QWidget* paste = W(w, "PasteButton");
    paste->setEnabled(!clipboardText);

    // Showing the next record counts as a change of the edits' text too.
    if (edit.isEmpty()) {
        W<QToolButton>(w, "NextButton")->click();
        QCOMPARE(w.Document().file()->Current, 1);
    } else {
        QLineEdit* e = Find<QLineEdit>(&w, edit);
        e->setFocus();
        QTest::keyClick(e, Qt::Key_X);
    }
    // When follows is set, the button matches the clipboard. Otherwise it keeps the opposite state
    // set above.
    QCOMPARE(paste->isEnabled(), follows ? clipboardText : !clipboardText);
}

void TestBorvanFrm::hints() {
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    // Moving the mouse over a widget makes its status tip appear in the hint panel. QTRY allows
    // for delivery after the move.
    QTest::mouseMove(W(w, "NextButton"), QPoint(10, 10));
    QTRY_COMPARE(Shown(w, "HintPanel"), QStringLiteral("Springt zum nächsten Datensatz"));
    // The question line's hint replaces the button's.
    QTest::mouseMove(W(w, "Question2"), QPoint(10, 10));
    QTRY_COMPARE(Shown(w, "HintPanel"), QStringLiteral("Hier den Text der Frage eingeben."));
    // A highlighted menu item shows its hint too.
    A(w, "Gehezu1")->showStatusText(w.menuBar());
    // showStatusText sends the item's status tip, as a menu does when an item is highlighted.
    QCOMPARE(Shown(w, "HintPanel"), QStringLiteral("Springt zu einem bestimmten Datensatz"));
    // With a file open the window has no hint of its own.
    QStatusTipEvent none{QString()};
    // An empty status tip event clears the panel, because with a file open the window has no hint
    // of its own.
    QApplication::sendEvent(W(w, "MainPanel"), &none);
    QCOMPARE(Shown(w, "HintPanel"), QString());
    // The button keeps its tool tip, the same text as its hint.
    QCOMPARE(W(w, "NextButton")->toolTip(), QStringLiteral("Springt zum nächsten Datensatz"));
}

// ---------------------------------------------------------------------------------------
// Help, web page, About, quit

void TestBorvanFrm::helpRequests_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("kind");  // 0 contents, 1 keyword index, 2 context 1
    // F1 asks for help by context number 1, not for the contents.
    QTest::newRow("F1") << "key:F1" << 2;
    QTest::newRow("Hilfethemen1") << "Hilfethemen1" << 0;
    QTest::newRow("Alt+H") << "key:Alt+H" << 0;
    QTest::newRow("HelpButton") << "HelpButton" << 0;
    QTest::newRow("InderHilfesuchen1") << "InderHilfesuchen1" << 1;
    QTest::newRow("HelpIndexButton") << "HelpIndexButton" << 1;
}

void TestBorvanFrm::helpRequests() {
    QFETCH(QString, trigger);
    QFETCH(int, kind);
    RecordingHelp help;
    TBorvanFrm w({Write("drei.qfd", ThreeRecords())});
    ShowActive(w);
    // The focus is in an edit, so F1 is pressed from where the user types.
    Edit(w, "Question1")->setFocus();
    if (trigger.startsWith("key:"))
        QTest::keySequence(&w, QKeySequence(trigger.mid(4)));
    else if (auto* b = w.findChild<QToolButton*>(trigger))
        b->click();
    else
        A(w, qPrintable(trigger))->trigger();
    // The keyword request carries an empty keyword, so the help opens its index without a search
    // term.
    const HelpRequest expected[] = {
        HelpRequest::command("Borvan.hlp", platform::HELP_CONTENTS),
        HelpRequest::command("Borvan.hlp", platform::HELP_KEY, QString()),
        HelpRequest::context("Borvan.hlp", 1)};
    // Exactly one request per trigger: a button or key that asked twice would fail here.
    QCOMPARE(help.requests.size(), 1u);
    QCOMPARE(help.requests[0], expected[kind]);
}

void TestBorvanFrm::webPage_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("yes") << int(ModalResult::Yes) << true;
    QTest::newRow("no") << int(ModalResult::No) << false;
    // None means the box was closed without choosing a button. It counts as No.
    QTest::newRow("closed") << int(ModalResult::None) << false;
}

void TestBorvanFrm::webPage() {
    QFETCH(int, answer);
    QFETCH(bool, opens);
    ScriptedDialogs dialogs;
    RecordingShell shell;
    TBorvanFrm w;
    // The answer is queued after construction, since the window asks only when the item is
    // triggered.
    dialogs.answers.push_back(ModalResult(answer));
    A(w, "WeitereInfosundUpdates1")->trigger();
    QCOMPARE(dialogs.messages.size(), 1u);
    QCOMPARE(dialogs.messages[0].text,
             QStringLiteral("Möchten Sie sich jetzt über Ihren lokalen Provider\rmit der "
                            "Borvan-Webseite verbinden?"));
    QCOMPARE(dialogs.messages[0].type, MsgType::Confirmation);
    // A confirmation with Yes and No buttons.
    QCOMPARE(dialogs.messages[0].buttons, platform::mbYes | platform::mbNo);
    QCOMPARE(shell.opened.size(), opens ? 1u : 0u);
    if (opens) {
        // Only Yes opens the address, which must be the web page address constant, with the window
        // as owner.
        QCOMPARE(shell.opened[0].address, QString::fromLatin1(BorvanWebPageAddress));
        QCOMPARE(shell.opened[0].owner.data(), &w);
    }
}

void TestBorvanFrm::aboutBox() {
    ScriptedDialogs dialogs;
    TBorvanFrm w;
    QDialog* shown = nullptr;
    // The modal script receives the dialog that the window runs and returns Rejected as its
    // result.
    dialogs.modalScripts.push_back([&](QDialog& d) {
        shown = &d;
        return int(QDialog::Rejected);
    });
    A(w, "Infober1")->trigger();
    // The dialog run must be the global AboutBox made in initTestCase.
    QCOMPARE(shown, static_cast<QDialog*>(AboutBox));
    QCOMPARE(dialogs.modals.size(), 1u);
    // The About box is the only request the dialogs saw.
    QCOMPARE(dialogs.requestCount(), 1u);
}

void TestBorvanFrm::quit() {
    TBorvanFrm w;
    ShowActive(w);
    // Alt+X is the key of Beenden1.
    QTest::keySequence(&w, QKeySequence(QStringLiteral("Alt+X")));
    // Quitting hides the window. QTRY waits for that, since it can happen after the key event.
    QTRY_VERIFY(!w.isVisible());
}

// Widgets need a QApplication. qExec runs every private slot in the order declared, each once for
// every row of its data function.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestBorvanFrm test;
    // The exit code is the number of failed tests, which is 0 when all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_borvanfrm.moc"
