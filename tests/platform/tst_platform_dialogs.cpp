// Message boxes, the input box and the file dialogs of the platform layer: the real Qt
// dialogs they show and what they give back.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "ModalDriver.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/Placement.h"

using platform::ModalResult;
using platform::MsgType;
using namespace platform;

// The two enum types must be declared as metatypes so that QTest::addColumn and QFETCH can carry
// them in data rows.
Q_DECLARE_METATYPE(platform::MsgType)
Q_DECLARE_METATYPE(platform::ModalResult)

namespace {

// The texts are sorted so that comparisons do not depend on the order in which the box lays out
// its buttons. Texts keep their "&" mnemonic marker.
QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (QAbstractButton* button : box.buttons()) texts << button->text();
    texts.sort();
    return texts;
}

// This returns the first button whose text matches exactly, "&" included, or nullptr when no
// button does.
QAbstractButton* ButtonWithText(const QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text) return button;
    return nullptr;
}

}  // namespace

// QTEST_MAIN runs each private slot as a test function, with the matching _data slot supplying its
// rows. The cleanup slot runs after every test function.
class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    // No dialog driver is left running or allocated after a test.
    void cleanup() { QTRY_VERIFY(NoModalDriverLeft()); }

    void boxByKind_data();
    void boxByKind();
    void buttons_data();
    void buttons();
    void labelledButtons();
    void placeBeside_data();
    void placeBeside();
    void escapeAndCloseBox_data();
    void escapeAndCloseBox();
    void captionOverridesTitle();
    void messageDlgShowsRealBox();

    void inputBoxGivesTextOrDefault();

    void nameFilters_data();
    void nameFilters();
    void saveDialogKeepsFilterAndAddsExtension();
    void filterExtension_data();
    void filterExtension();
    void saveDialogExtensionFollowsEntry();
    void openDialogCancelKeepsState();
    void saveDialogAsksBeforeOverwriting();
};

// Each message kind is paired with its German window title and the QMessageBox icon. The icon is
// stored as an int and compared as one.
void TestDialogs::boxByKind_data() {
    QTest::addColumn<MsgType>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::newRow("warning") << MsgType::Warning << "Warnung" << int(QMessageBox::Warning);
    QTest::newRow("error") << MsgType::Error << "Fehler" << int(QMessageBox::Critical);
    QTest::newRow("information") << MsgType::Information << "Informationen"
                                 << int(QMessageBox::Information);
    QTest::newRow("confirmation") << MsgType::Confirmation << "Bestätigung"
                                  << int(QMessageBox::Question);
}

void TestDialogs::boxByKind() {
    QFETCH(MsgType, type);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QCOMPARE(MsgTypeTitle(type), title);
    // The text uses '\r' as its line break and contains a tag, so both the conversion to '\n' and
    // plain-text display are checked.
    const auto box =
        CreateMessageBox(QStringLiteral("Erste Zeile\rZweite <b>Zeile</b>\r\rEnde"), type, mbOK);
    QCOMPARE(box->windowTitle(), title);
    QCOMPARE(int(box->icon()), icon);
    // '\r' breaks lines; the text is shown as written, never as markup.
    QCOMPARE(box->text(), QStringLiteral("Erste Zeile\nZweite <b>Zeile</b>\n\nEnde"));
    QCOMPARE(box->textFormat(), Qt::PlainText);
}

// Buttons are combined flags held as an int. The rows show that Ja takes Enter when present, then
// OK, and Abbrechen only when it stands alone.
void TestDialogs::buttons_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("texts");      // sorted
    QTest::addColumn<QString>("defaultButton");  // Enter
    QTest::newRow("OK") << int(mbOK) << QStringList{"OK"} << "OK";
    QTest::newRow("Yes") << int(mbYes) << QStringList{"&Ja"} << "&Ja";
    QTest::newRow("Cancel") << int(mbCancel) << QStringList{"Abbrechen"} << "Abbrechen";
    QTest::newRow("Yes No") << int(mbYes | mbNo) << QStringList{"&Ja", "&Nein"} << "&Ja";
    QTest::newRow("Yes No Cancel")
        << int(mbYes | mbNo | mbCancel) << QStringList{"&Ja", "&Nein", "Abbrechen"} << "&Ja";
    QTest::newRow("OK Cancel") << int(mbOK | mbCancel) << QStringList{"Abbrechen", "OK"} << "OK";
}

void TestDialogs::buttons() {
    QFETCH(int, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, defaultButton);
    const auto box = CreateMessageBox(QStringLiteral("Text"), MsgType::Confirmation, buttons);
    QCOMPARE(ButtonTexts(*box), texts);
    QVERIFY(box->defaultButton());
    QCOMPARE(box->defaultButton()->text(), defaultButton);

    // Each button gives its own result.
    const QMap<QString, ModalResult> results = {{"&Ja", ModalResult::Yes},
                                                {"&Nein", ModalResult::No},
                                                {"OK", ModalResult::OK},
                                                {"Abbrechen", ModalResult::Cancel}};
    // A fresh box is opened for each button, because clicking closes a box and fixes its result.
    // open() shows the box without blocking, so the click can follow straight away.
    for (const QString& text : texts) {
        const auto shown = CreateMessageBox(QStringLiteral("Text"), MsgType::Warning, buttons);
        shown->open();
        QTest::mouseClick(ButtonWithText(*shown, text), Qt::LeftButton);
        QCOMPARE(MessageBoxResult(*shown), results.value(text));
    }
}

// Own texts replace the standard ones of the buttons they name; the results, the default
// and the escape button stay those of the standard buttons.
void TestDialogs::labelledButtons() {
    // These labels replace only the texts of the Yes and No buttons. The numbers in them are plain
    // text.
    const ButtonLabels labels = {{mbYes, QStringLiteral("Alle 12 laden")},
                                 {mbNo, QStringLiteral("Nur 3 laden")}};
    const auto box = CreateMessageBox(QStringLiteral("Text"), MsgType::Confirmation, mbYes | mbNo,
                                      QStringLiteral("Titel"), nullptr, labels);
    QCOMPARE(ButtonTexts(*box), (QStringList{"Alle 12 laden", "Nur 3 laden"}));
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("Alle 12 laden"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Titel"));
    for (const auto& [text, result] : {std::pair{QStringLiteral("Alle 12 laden"), ModalResult::Yes},
                                       std::pair{QStringLiteral("Nur 3 laden"), ModalResult::No}}) {
        const auto shown = CreateMessageBox(QStringLiteral("Text"), MsgType::Confirmation,
                                            mbYes | mbNo, {}, nullptr, labels);
        shown->open();
        QTest::mouseClick(ButtonWithText(*shown, text), Qt::LeftButton);
        QCOMPARE(MessageBoxResult(*shown), result);
    }
    // Escape on the relabelled Yes/No box gives No, the same result as an unlabelled Yes/No box in
    // escapeAndCloseBox.
    const auto escaped = CreateMessageBox(QStringLiteral("Text"), MsgType::Confirmation,
                                          mbYes | mbNo, {}, nullptr, labels);
    escaped->open();
    QTest::keyClick(escaped.get(), Qt::Key_Escape);
    QCOMPARE(MessageBoxResult(*escaped), ModalResult::No);
}

// A tool window goes right of its owner, else below, left or above, and is never placed
// outside the screen's room, even where it must cover part of the owner.
void TestDialogs::placeBeside_data() {
    // Right: the owner ends at x=800, and 800+400 fits in 1920, so the window goes to (800,50).
    // Below: 1800+400=2200 is too wide, so it goes under the owner at y=50+500=550. Left: right
    // fails and below would reach 1000+300=1300, so x=1100−400=700. Above: right, below (1200) and
    // left (−400) all fail, so y=500−300=200.
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("clear");
    QTest::addColumn<QPoint>("expected");
    const QRect room(0, 0, 1920, 1080);
    const QRect none;
    QTest::newRow("right") << QRect(100, 50, 700, 500) << QSize(400, 300) << none
                           << QPoint(800, 50);
    QTest::newRow("below") << QRect(1100, 50, 700, 500) << QSize(400, 300) << none
                           << QPoint(1100, 550);
    QTest::newRow("left") << QRect(1100, 500, 700, 500) << QSize(400, 300) << none
                          << QPoint(700, 500);
    QTest::newRow("above") << QRect(0, 500, 1800, 400) << QSize(400, 300) << none << QPoint(0, 200);
    // With the owner filling the room, no side is free, so the window goes inside at
    // x=1920−400=1520. The clear rectangle is an area to keep uncovered. The window sits right of
    // it at (520,60), or below it at y=60+330=390 when 1700+400 would pass 1920. A window larger
    // than the room goes to its top left.
    QTest::newRow("maximised: inside, at the right edge")
        << room << QSize(400, 300) << none << QPoint(1520, 0);
    QTest::newRow("maximised: beside the form at its top left")
        << room << QSize(400, 300) << QRect(0, 60, 520, 330) << QPoint(520, 60);
    QTest::newRow("maximised: below a form too wide to pass")
        << room << QSize(400, 300) << QRect(0, 60, 1700, 330) << QPoint(0, 390);
    QTest::newRow("larger than the room") << room << QSize(2500, 1500) << none << QPoint(0, 0);
}

void TestDialogs::placeBeside() {
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QRect, clear);
    QFETCH(QPoint, expected);
    const QRect room(0, 0, 1920, 1080);
    const QPoint place = PlaceBeside(owner, size, room, clear);
    QCOMPARE(place, expected);
    // Containment is checked only when the size fits the room at all.
    if (size.width() <= room.width() && size.height() <= room.height())
        QVERIFY(room.contains(QRect(place, size)));
}

// Escape and closing the window give Cancel when that button exists, else No, else the single
// button the box has.
void TestDialogs::escapeAndCloseBox_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<ModalResult>("expected");
    QTest::newRow("with Cancel") << int(mbYes | mbNo | mbCancel) << ModalResult::Cancel;
    QTest::newRow("No without Cancel") << int(mbYes | mbNo) << ModalResult::No;
    QTest::newRow("only Yes") << int(mbYes) << ModalResult::Yes;
    QTest::newRow("only OK") << int(mbOK) << ModalResult::OK;
    QTest::newRow("only Cancel") << int(mbCancel) << ModalResult::Cancel;
}

void TestDialogs::escapeAndCloseBox() {
    QFETCH(int, buttons);
    QFETCH(ModalResult, expected);
    QCOMPARE(EscapeResult(buttons), expected);
    {
        const auto box = CreateMessageBox(QStringLiteral("Esc"), MsgType::Error, buttons);
        box->open();
        // The test waits until the box is active so that the Escape key event reaches it.
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        QTest::keyClick(box.get(), Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(MessageBoxResult(*box), expected);
    }
    {
        const auto box = CreateMessageBox(QStringLiteral("Schließen"), MsgType::Error, buttons);
        box->open();
        // Exposure is enough here because close() is called directly and needs no keyboard focus.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->close();
        QCOMPARE(MessageBoxResult(*box), expected);
    }
}

// The caption replaces the title of the message kind, but the icon still follows the kind.
void TestDialogs::captionOverridesTitle() {
    const auto box = CreateMessageBox(QStringLiteral("x"), MsgType::Error, mbOK,
                                      QStringLiteral("Borvan für Mirelo"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Borvan für Mirelo"));
    QCOMPARE(box->icon(), QMessageBox::Critical);
}

// MessageDlg blocks in its own event loop until the box closes, so the driver must be set up
// before the call. It clicks "&Nein" from inside that loop, and the result is read once MessageDlg
// returns.
void TestDialogs::messageDlgShowsRealBox() {
    QString seenTitle, seenText;
    QStringList seenButtons;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        seenTitle = box.windowTitle();
        seenText = box.text();
        seenButtons = ButtonTexts(box);
        ButtonWithText(box, QStringLiteral("&Nein"))->click();
    });
    const ModalResult result =
        MessageDlg(QStringLiteral("Die Datei \"a.qfd\" wurde geändert.\rÄnderungen speichern?"),
                   MsgType::Confirmation, mbYes | mbNo | mbCancel, 0);
    QCOMPARE(result, ModalResult::No);
    QCOMPARE(seenTitle, QStringLiteral("Bestätigung"));
    QCOMPARE(seenText,
             QStringLiteral("Die Datei \"a.qfd\" wurde geändert.\nÄnderungen speichern?"));
    QCOMPARE(seenButtons, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
}

// The driver records what the real input dialog shows, including its '\r' prompt turned into '\n'
// and the default text, and then accepts with new text. InputBox returns the new text.
void TestDialogs::inputBoxGivesTextOrDefault() {
    QString seenTitle, seenLabel, seenText, seenOk, seenCancel;
    WhenModal<QInputDialog>([&](QInputDialog& dialog) {
        seenTitle = dialog.windowTitle();
        seenLabel = dialog.labelText();
        seenText = dialog.textValue();
        seenOk = dialog.okButtonText();
        seenCancel = dialog.cancelButtonText();
        dialog.setTextValue(QStringLiteral("17"));
        static_cast<QDialog&>(dialog).accept();
    });
    QCOMPARE(InputBox(QStringLiteral("Zu Datensatz springen"),
                      QStringLiteral("Geben Sie bitte den Index an,\rzu dem Sie springen wollen."),
                      QStringLiteral("3")),
             QStringLiteral("17"));
    QCOMPARE(seenTitle, QStringLiteral("Zu Datensatz springen"));
    QCOMPARE(seenLabel,
             QStringLiteral("Geben Sie bitte den Index an,\nzu dem Sie springen wollen."));
    QCOMPARE(seenText, QStringLiteral("3"));
    QCOMPARE(seenOk, QStringLiteral("OK"));
    QCOMPARE(seenCancel, QStringLiteral("Abbrechen"));

    // Cancel gives the default text, whatever was typed.
    WhenModal<QInputDialog>([](QInputDialog& dialog) {
        dialog.setTextValue(QStringLiteral("99"));
        dialog.reject();
    });
    QCOMPARE(InputBox(QStringLiteral("T"), QStringLiteral("P"), QStringLiteral("5")),
             QStringLiteral("5"));
}

// Each "description|patterns" pair becomes a Qt filter "description (patterns)". Semicolons turn
// into spaces and the spaces around patterns are trimmed. A description that already shows
// patterns in parentheses is kept as it is. An empty pattern list becomes "*", and an empty
// description is replaced by the patterns. A description with no '|' after it yields no entry.
void TestDialogs::nameFilters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two entries, two patterns")
        << "Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*"
        << QStringList{"Mirelo Fragetexte (*.qfd) (*.qfd *.dat)", "Alle Dateien (*.*) (*.*)"};
    QTest::newRow("one entry") << "Mirelo Fragedatei (*.qfd)|*.qfd"
                               << QStringList{"Mirelo Fragedatei (*.qfd) (*.qfd)"};
    QTest::newRow("same pattern twice")
        << "Mirelo Classic DOS-RAF (*.raf)|*.raf|Mirelo 2 Windows-RAF (*.raf)|*.raf"
        << QStringList{"Mirelo Classic DOS-RAF (*.raf) (*.raf)",
                       "Mirelo 2 Windows-RAF (*.raf) (*.raf)"};
    QTest::newRow("spaces around patterns")
        << "Texte| *.txt ; *.dat " << QStringList{"Texte (*.txt *.dat)"};
    QTest::newRow("entry without patterns keeps its place")
        << "Leer||Alle|*" << QStringList{"Leer (*)", "Alle (*)"};
    QTest::newRow("description missing") << "|*.qfd" << QStringList{"*.qfd (*.qfd)"};
    QTest::newRow("no filter") << "" << QStringList{};
    QTest::newRow("dangling description") << "Nur Text" << QStringList{};
}

void TestDialogs::nameFilters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(QtNameFilters(filter), expected);
}

// The default extension "*.RAF" becomes the suffix "RAF": the "*." is dropped and the case is
// kept. filterIndex counts from 1, so 2 selects the second entry even though both entries have the
// same pattern text. TakeFileDialogChoice reports the entry and the file name the dialog holds.
void TestDialogs::saveDialogKeepsFilterAndAddsExtension() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FileDialogState state;
    state.title = QStringLiteral("Fragedatei exportieren...");
    state.filter =
        QStringLiteral("Mirelo Classic DOS-RAF (*.raf)|*.raf|Mirelo 2 Windows-RAF (*.raf)|*.raf");
    state.defaultExt = QStringLiteral("*.RAF");
    state.filterIndex = 2;
    state.fileName = dir.filePath(QStringLiteral("alt.raf"));

    QFileDialog dialog;
    SetUpFileDialog(dialog, state, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fragedatei exportieren..."));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.fileMode(), QFileDialog::AnyFile);
    QCOMPARE(dialog.nameFilters(), QtNameFilters(state.filter));
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("RAF"));
    QVERIFY(dialog.testOption(QFileDialog::DontConfirmOverwrite));  // asked by us, if at all
    // The entry and the name chosen last time.
    QCOMPARE(TakeFileDialogChoice(dialog, state.filter).filterIndex, 2);
    QCOMPARE(TakeFileDialogChoice(dialog, state.filter).fileName,
             dir.filePath(QStringLiteral("alt.raf")));

    // The other entry and a name without extension: the default extension is added.
    dialog.selectNameFilter(dialog.nameFilters().at(0));
    // The name is given without an extension so that the default suffix has to be added.
    dialog.selectFile(dir.filePath(QStringLiteral("mir-neu")));
    const FileDialogChoice choice = TakeFileDialogChoice(dialog, state.filter);
    QCOMPARE(choice.filterIndex, 1);
    QCOMPARE(choice.fileName, dir.filePath(QStringLiteral("mir-neu.RAF")));
}

// Entries count from 1. The extension is the first pattern of the entry with spaces trimmed, so "
// *.csv ;*.tsv" gives "csv". "*.*", an entry without patterns, entry 0, an entry past the end, a
// full file name and a wildcard inside the extension all give an empty result.
void TestDialogs::filterExtension_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("expected");
    const QString exchange = QStringLiteral("CSV (*.csv)| *.csv ;*.tsv|Alle (*.*)|*.*|Ohne|");
    QTest::newRow("first pattern of several") << exchange << 1 << "csv";
    QTest::newRow("any extension") << exchange << 2 << "";
    QTest::newRow("no pattern") << exchange << 3 << "";
    QTest::newRow("entry past the end") << exchange << 4 << "";
    QTest::newRow("entry 0") << exchange << 0 << "";
    QTest::newRow("a name, not an extension") << "Liste|liste.txt" << 1 << "";
    QTest::newRow("wildcard in it") << "Teile|*.r??" << 1 << "";
    QTest::newRow("no filter") << "" << 1 << "";
}

void TestDialogs::filterExtension() {
    QFETCH(QString, filter);
    QFETCH(int, entry);
    QFETCH(QString, expected);
    QCOMPARE(FilterExtension(filter, entry), expected);
}

// A save dialog whose extension comes from its entries: the one it opens with, then the one
// the user picks, is added to a bare name.
void TestDialogs::saveDialogExtensionFollowsEntry() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FileDialogState state;
    state.filter = QStringLiteral("CSV (*.csv)|*.csv|JSON (*.json)|*.json|Alle (*.*)|*.*");
    state.filterIndex = 2;
    state.extensionFromFilter = true;
    QFileDialog dialog;
    SetUpFileDialog(dialog, state, true);
    // filterIndex 2 is the JSON entry, so the dialog opens with the suffix "json".
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("json"));
    // The entry list is found by its object name inside the file dialog's widgets. QVERIFY stops
    // the test if it is not there.
    auto* entries = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(entries);
    // Picked with the keys, as a user does: selectNameFilter does not tell the dialog's
    // listeners.
    QTest::keyClick(entries, Qt::Key_Home);
    QCOMPARE(entries->currentIndex(), 0);
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("csv"));
    dialog.selectFile(dir.filePath(QStringLiteral("fragen")));
    const FileDialogChoice choice = TakeFileDialogChoice(dialog, state.filter);
    QCOMPARE(choice.filterIndex, 1);
    // The bare name "fragen" receives the extension of the entry that is now selected.
    QCOMPARE(choice.fileName, dir.filePath(QStringLiteral("fragen.csv")));
    // An entry without an extension of its own keeps the last one.
    QTest::keyClick(entries, Qt::Key_End);
    // The third entry, "*.*", has no extension of its own, so the suffix stays "csv".
    QCOMPARE(entries->currentIndex(), 2);
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("csv"));
}

// Before cancelling, the driver changes the dialog's file and entry. ExecuteOpenDialog returns
// false, and the state's file name and entry index must be unchanged. The file path need not
// exist.
void TestDialogs::openDialogCancelKeepsState() {
    FileDialogState state;
    state.title = QStringLiteral("Mirelo-Datei öffnen...");
    state.filter = QStringLiteral("Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*");
    state.filterIndex = 2;
    state.fileName = QStringLiteral("/nirgends/alt.qfd");
    const FileDialogState before = state;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    QString title;
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        mode = dialog.acceptMode();
        title = dialog.windowTitle();
        dialog.selectFile(QStringLiteral("/tmp/anders.qfd"));
        dialog.selectNameFilter(dialog.nameFilters().at(0));
        dialog.reject();
    });
    QVERIFY(!ExecuteOpenDialog(nullptr, state));
    QCOMPARE(mode, QFileDialog::AcceptOpen);
    QCOMPARE(title, QStringLiteral("Mirelo-Datei öffnen..."));
    QCOMPARE(state.fileName, before.fileName);
    QCOMPARE(state.filterIndex, before.filterIndex);
}

void TestDialogs::saveDialogAsksBeforeOverwriting() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("da.qfd"));
    {
        // The file is created empty and closed at the end of the block, before the checks look for
        // it.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString fresh = dir.filePath(QStringLiteral("neu.qfd"));
    FileDialogState state;
    state.overwritePrompt = true;
    // A question is needed only when the prompt is enabled, the dialog saves, and the file already
    // exists.
    QVERIFY(NeedsOverwriteQuestion(state, true, existing));
    QVERIFY(!NeedsOverwriteQuestion(state, true, fresh));
    QVERIFY(!NeedsOverwriteQuestion(state, false, existing));  // open dialogs never ask
    state.overwritePrompt = false;
    QVERIFY(!NeedsOverwriteQuestion(state, true, existing));

    // The question names only the file, not its directory, and uses the dialog's title as its
    // caption.
    const auto box = CreateOverwriteQuestion(existing, QStringLiteral("Fragedatei speichern..."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Fragedatei speichern..."));
    QCOMPARE(box->text(), QStringLiteral("da.qfd ist bereits vorhanden.\nMöchten Sie die Datei "
                                         "ersetzen?"));
    QCOMPARE(ButtonTexts(*box), (QStringList{"&Ja", "&Nein"}));
    // Esc keeps the file.
    QCOMPARE(EscapeResult(mbYes | mbNo), ModalResult::No);
}

QTEST_MAIN(TestDialogs)
#include "tst_platform_dialogs.moc"
