#include "editor/BorvanFrm.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QToolTip>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "about/About.h"
#include "about/WebPage.h"
#include "editor/DosText.h"
#include "editor/Icons.h"
#include "platform/Ansi.h"
#include "platform/ErrorHandler.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/Shell.h"
#include "questions/Codepage.h"
#include "ui_BorvanFrm.h"

namespace {

const QString ApplicationName = QStringLiteral("Borvan für Mirelo");
const QString Untitled = QStringLiteral("Unbenannt");

using dostext::Shown;
using dostext::Stored;

// The extension as the window checks it: from the last '.' after the last path separator,
// in lower case (letters a to z only), at most four characters.
QString CheckedExtension(const QString& name) {
    QString ext = QString::fromStdString(FileExtension(QFile::encodeName(name).toStdString()));
    for (QChar& c : ext) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    }
    return ext.left(4);
}

bool ClipboardHasText() {
    return !QGuiApplication::clipboard()->text().isEmpty();
}

// A record number as typed into Go to: optional leading blanks, an optional sign, then
// decimal digits, or hexadecimal digits after '$'; nothing may follow.
std::optional<std::int32_t> WholeNumber(const QString& text) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    int base = 10;
    if (i < n && text[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    }
    if (i >= n) return std::nullopt;
    long long value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            digit = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            digit = c - u'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * base + digit;
        if (value > 0x80000000LL) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

namespace {
// A caption that would run past the edge of its panel with this system's font is set a
// little tighter (spaces first, then letters) so that it shows whole.
void FitCaption(QLabel* label) {
    const int room = label->parentWidget()->width() - 2 - label->x();
    QFont font = label->font();
    for (int step = 1; label->sizeHint().width() > room && step <= 6; ++step) {
        if (step <= 2)
            font.setWordSpacing(-step);
        else
            font.setLetterSpacing(QFont::AbsoluteSpacing, -0.25 * (step - 2));
        label->setFont(font);
    }
    label->resize(std::min(room, std::max(label->width(), label->sizeHint().width())),
                  label->height());
}
}  // namespace

TBorvanFrm::TBorvanFrm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TBorvanFrm>()) {
    ui->setupUi(this);
    // Single border, system menu and minimise box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetFonts();
    SetIcons();

    // The labels show their underlined letter but select nothing: a label that is its own
    // buddy takes the shortcut and, having no focus, does nothing with it.
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Label3}) {
        label->setBuddy(label);
        FitCaption(label);
    }

    EditPopup1 = new QMenu(this);
    EditPopup1->setObjectName(QStringLiteral("EditPopup1"));
    EditPopup1->addActions({ui->Ausschneiden2, ui->Kopieren2, ui->Einfgen2, ui->N9, ui->Lschen1});

    // Items that exist but are never shown.
    ui->SpracheLanguage1->menuAction()->setVisible(false);
    auto* languages = new QActionGroup(this);
    for (QAction* a : {ui->Deutsch1, ui->English1, ui->Franais1}) languages->addAction(a);
    ui->WeitereInfosundUpdates1->setStatusTip(QStringLiteral("Borvan-Webseite: ") +
                                              QString::fromLatin1(BorvanWebPageAddress));
    ui->WeitereInfosundUpdates1->setToolTip(ui->WeitereInfosundUpdates1->statusTip());

    ConnectCommands();
    SetUpFileDialogs();
    SetSelection(QString());

    platform::RunCommand([&] { FormCreate(arguments); });

    setFixedSize(sizeHint());
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

TBorvanFrm::~TBorvanFrm() = default;

void TBorvanFrm::SetFonts() {
    // The form's small sans-serif face and the edits' fixed-pitch face, both 11 pixels high.
    setFont(platform::FormFont(11));

    const QFont fixed = platform::FixedPitchFont(11);
    const QList<QWidget*> fixedPitch = {ui->Question1,   ui->Question2,  ui->Question3,
                                        ui->CommentEdit, ui->AnswerEdit, ui->Answers};
    for (QWidget* w : fixedPitch) {
        w->setFont(fixed);
        QPalette p = w->palette();
        p.setColor(QPalette::Text, Qt::black);
        w->setPalette(p);
    }
}

void TBorvanFrm::SetIcons() {
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        const QString name = b->property("iconName").toString();
        if (!name.isEmpty()) b->setIcon(BorvanIcons::Icon(name));
    }
    for (QAction* a : findChildren<QAction*>()) {
        const QString name = a->property("iconName").toString();
        if (!name.isEmpty()) a->setIcon(BorvanIcons::Icon(name));
    }
}

void TBorvanFrm::ConnectCommands() {
    auto command = [this](auto* sender, auto signal, auto handler) {
        connect(sender, signal, this, handler);
    };

    // Record commands: seven buttons and seven menu items, one handler.
    for (QToolButton* b : {ui->FirstButton, ui->PreviousButton, ui->NextButton, ui->LastButton,
                           ui->AddButton, ui->DeleteButton, ui->PostButton})
        command(b, &QToolButton::clicked, [this, b] { DataControlClick(b); });
    for (QAction* a : {ui->Erster1, ui->Voriger1, ui->Nchster1, ui->Letzter1, ui->Hinzufgen1,
                       ui->Entfernen1, ui->bernehmen1})
        command(a, &QAction::triggered, [this, a] { DataControlClick(a); });
    command(ui->Gehezu1, &QAction::triggered, [this] { Gehezu1Click(); });

    // Clipboard commands from the menu, the context menu and the tool bar.
    for (QAction* a : {ui->Ausschneiden1, ui->Ausschneiden2})
        command(a, &QAction::triggered, [this] { Ausschneiden1Click(); });
    for (QAction* a : {ui->Kopieren1, ui->Kopieren2})
        command(a, &QAction::triggered, [this] { Kopieren1Click(); });
    for (QAction* a : {ui->Einfgen1, ui->Einfgen2})
        command(a, &QAction::triggered, [this] { Einfgen1Click(); });
    command(ui->Lschen1, &QAction::triggered, [this] { Lschen1Click(); });
    command(ui->CutButton, &QToolButton::clicked, [this] { Ausschneiden1Click(); });
    command(ui->CopyButton, &QToolButton::clicked, [this] { Kopieren1Click(); });
    command(ui->PasteButton, &QToolButton::clicked, [this] { Einfgen1Click(); });

    // File commands, new file and file information.
    command(ui->Neu1, &QAction::triggered, [this] { Neu1Click(); });
    command(ui->NewButton, &QToolButton::clicked, [this] { Neu1Click(); });
    command(ui->ffnen1, &QAction::triggered, [this] { ffnen1Click(); });
    command(ui->OpenButton, &QToolButton::clicked, [this] { ffnen1Click(); });
    command(ui->Speichern1, &QAction::triggered, [this] { Speichern1Click(); });
    command(ui->SaveButton, &QToolButton::clicked, [this] { Speichern1Click(); });
    command(ui->Speichernunter1, &QAction::triggered, [this] { Speichernunter1Click(); });
    command(ui->Exportieren1, &QAction::triggered, [this] { Exportieren1Click(); });
    command(ui->Schlieen1, &QAction::triggered, [this] { Schlieen1Click(); });
    command(ui->Dateiinformationen1, &QAction::triggered, [this] { Dateiinformationen1Click(); });
    command(ui->FilePropButton, &QToolButton::clicked, [this] { Dateiinformationen1Click(); });

    // Help, web page, About box, quit.
    command(ui->Hilfethemen1, &QAction::triggered, [this] { Hilfethemen1Click(); });
    command(ui->HelpButton, &QToolButton::clicked, [this] { Hilfethemen1Click(); });
    command(ui->InderHilfesuchen1, &QAction::triggered, [this] { InderHilfesuchen1Click(); });
    command(ui->HelpIndexButton, &QToolButton::clicked, [this] { InderHilfesuchen1Click(); });
    command(ui->WeitereInfosundUpdates1, &QAction::triggered,
            [this] { WeitereInfosundUpdates1Click(); });
    command(ui->Infober1, &QAction::triggered, [this] { Infober1Click(); });
    command(ui->Beenden1, &QAction::triggered, [this] { Beenden1Click(); });
    command(ui->Symbolleiste1, &QAction::triggered, [this] { Symbolleiste1Click(); });
    command(ui->Statusleiste1, &QAction::triggered, [this] { Statusleiste1Click(); });

    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("HelpContextShortcut"));
    connect(helpKey, &QShortcut::activated, this,
            [] { platform::RunCommand([] { platform::HelpContext(1); }); });

    // The four text edits of the record, and the answer edit.
    for (QLineEdit* e : {ui->Question1, ui->Question2, ui->Question3, ui->CommentEdit})
        command(e, &QLineEdit::textChanged, [this, e] { CommentEditChange(e); });
    command(ui->AnswerEdit, &QLineEdit::textChanged, [this] { AnswerEditChange(); });
    for (QLineEdit* e :
         {ui->Question1, ui->Question2, ui->Question3, ui->CommentEdit, ui->AnswerEdit}) {
        e->installEventFilter(this);
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        command(e, &QWidget::customContextMenuRequested,
                [this, e](const QPoint& pos) { EditPopup1->exec(e->mapToGlobal(pos)); });
    }

    // Level and right answer: every change by the user is a change of the record.
    for (QRadioButton* b : {ui->LevelItem0, ui->LevelItem1, ui->LevelItem2, ui->LevelItem3})
        command(b, &QRadioButton::toggled, [this](bool on) {
            if (on) platform::RunCommand([this] { UserChanged(); });
        });
    for (QRadioButton* b : RightAnswerButtons())
        command(b, &QRadioButton::toggled, [this](bool on) {
            if (on) platform::RunCommand([this] { UserChanged(); });
        });

    // Answers.
    command(ui->AddAnswerButton, &QPushButton::clicked, [this] { AddAnswerButtonClick(); });
    command(ui->DeleteAnswerButton, &QPushButton::clicked, [this] { DeleteAnswerButtonClick(); });
    command(ui->Answers, &TAnswerListBox::keyDown, [this](int key) { AnswersKeyDown(key); });
    command(ui->Answers, &QListWidget::itemSelectionChanged, [this] { AnswersClick(); });
    command(ui->Answers, &TAnswerListBox::doubleClicked, [this] { AnswersDblClick(); });
    ui->Answers->dragOverHandler = [this](QObject* source) { return AnswersDragOver(source); };
    ui->Answers->dragDropHandler = [this](QObject* source, const QPoint& pos) {
        AnswersDragDrop(source, pos);
    };
}

// ---------------------------------------------------------------------------------------
// Start-up and window events

void TBorvanFrm::FormCreate(const QStringList& arguments) {
    ui->Deutsch1->setProperty("tag", 1031);
    ui->English1->setProperty("tag", 1033);
    ui->Franais1->setProperty("tag", 1036);
    ui->Deutsch1->setChecked(true);

    setWindowTitle(QStringLiteral("Borvan für Mirelo (v 10.2 - drumpel xiii/mmv )"));

    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, Qt::white);
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    SetFileOpen(false);
    SetModified(false);
    ConvertRequested = false;
    HiddenMode = false;
    FileName = Untitled;

    for (const QString& parameter : arguments) {
        const QString p = parameter.toLower();
        if (p == QLatin1String("-h") || p == QLatin1String("-?")) {
            platform::HelpCommand(platform::HELP_CONTENTS);
        } else if (p == QLatin1String("-k")) {
            ConvertRequested = true;
        } else if (p == QLatin1String("-blip")) {
            HiddenMode = true;
        } else if (QFileInfo(parameter).isFile()) {
            LoadFile(parameter);
            break;
        } else {
            platform::MessageDlg(
                QStringLiteral("Ungültiger Kommandozeilenparameter\r"
                               "Gültige Syntax:   BORVAN   [Optionen]   [DateiName]\r\r"
                               "[ Dateiname ] : Öffnet die Datei\r"
                               "-h :    ruft die Hilfe zu Borvan auf\r"
                               "-k :    konvertiert Datei von .DAT -> .RAF"),
                platform::MsgType::Error, platform::mbCancel);
        }
    }
}

void TBorvanFrm::FormActivate() {
    platform::RunCommand([&] { ui->PasteButton->setEnabled(ClipboardHasText()); });
}

void TBorvanFrm::DisplayHint(const QString& hint) {
    ui->HintPanel->setText(hint);
}

bool TBorvanFrm::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::StatusTip: {
            // A control without a hint of its own shows the window's hint.
            const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
            DisplayHint(tip.isEmpty() ? windowHint_ : tip);
            return true;
        }
        case QEvent::WindowActivate:
            FormActivate();
            break;
        default:
            break;
    }
    return QMainWindow::event(event);
}

namespace {
bool IsDeleteKey(const QEvent* event) {
    return static_cast<const QKeyEvent*>(event)->keyCombination() ==
           QKeyCombination(Qt::ControlModifier, Qt::Key_D);
}
}  // namespace

bool TBorvanFrm::eventFilter(QObject* watched, QEvent* event) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
        // Ctrl+D is the context menu's Delete in every edit, also with the menu closed; the
        // edit's own binding would delete the character after the cursor instead.
        if (event->type() == QEvent::ShortcutOverride && IsDeleteKey(event)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && IsDeleteKey(event)) {
            Lschen1Click();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            Question1MouseUp(edit);
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::MenuBarFocusReason) {
                // A menu opened from the keyboard does not leave the edit. The edit drops
                // its selection when it sees this event (the filter comes first), so it is
                // kept here for the menu's commands.
                menuBarSelection_ = {};
                if (edit->hasSelectedText())
                    menuBarSelection_ = {edit, static_cast<int>(edit->selectionStart()),
                                         static_cast<int>(edit->selectionEnd()),
                                         static_cast<int>(edit->cursorPosition())};
            } else if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                // Opening the context menu or switching windows does not leave the edit
                // either.
                menuBarSelection_ = {};
                AnswerEditExit();
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Back from the menu bar, before the chosen command runs: the selection returns,
            // with the cursor at the end it was at.
            const KeptSelection kept = std::exchange(menuBarSelection_, {});
            if (kept.edit == edit &&
                static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason &&
                kept.end <= edit->text().size()) {
                if (kept.cursor == kept.start)
                    edit->setSelection(kept.end, kept.start - kept.end);
                else
                    edit->setSelection(kept.start, kept.end - kept.start);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Loading and the transfer between record and controls

bool TBorvanFrm::LoadFile(const QString& name) {
    const QString ext = CheckedExtension(name);
    if (ext == QLatin1String(".raf")) {
        if (!HiddenMode) {
            platform::MessageDlg(QStringLiteral("RAF-Daten können momentan nicht gelesen werden!"),
                                 platform::MsgType::Error, platform::mbCancel);
            return false;
        }
    } else if (ext == QLatin1String(".txt")) {
        platform::MessageDlg(QStringLiteral("Dies ist aber kein Texteditor, gell?!"),
                             platform::MsgType::Warning, platform::mbYes);
        return false;
    } else if (ext != QLatin1String(".dat") && ext != QLatin1String(".qfd")) {
        const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(name));
        platform::MessageDlg(QStringLiteral("Unbekanntes Dateiformat.\rKann Datei \"") + path +
                                 QStringLiteral("\" nicht öffnen."),
                             platform::MsgType::Error, platform::mbCancel);
        return false;
    }

    auto file = std::make_unique<TMireloFile>();
    try {
        file->Open(QFile::encodeName(name).toStdString());
    } catch (const std::exception& e) {
        // The window keeps its file, name, caption and appearance.
        platform::ShowException(e);
        return false;
    }

    QuestionFile = std::move(file);
    FileName = name;
    FileIsRaf = ReadsAsRaf(name);
    SetFileOpen(true);
    // A file just read holds nothing the user changed.
    SetModified(false);
    UpdateStatus();
    ShowRecord();
    ShowFileCaption();
    return true;
}

void TBorvanFrm::ShowFileCaption() {
    setWindowTitle(ApplicationName + QStringLiteral(" - [") + FileName + QStringLiteral("]"));
}

QList<QRadioButton*> TBorvanFrm::RightAnswerButtons() const {
    return {ui->ARadioButton,
            ui->BRadioButton,
            ui->CRadioButton,
            ui->DRadioButton,
            ui->ERadioButton,
            ui->SchwarzerPeterRadioButton,
            ui->AllesRichtigRadioButton,
            ui->AllesFalschRadioButton};
}

namespace {
// Codes of the right-answer buttons, in the order of RightAnswerButtons().
constexpr char RightAnswerCodes[] = {'a', 'b', 'c', 'd', 'e', 'x', 'r', 'f'};
}  // namespace

int TBorvanFrm::LevelIndex() const {
    const QRadioButton* items[] = {ui->LevelItem0, ui->LevelItem1, ui->LevelItem2, ui->LevelItem3};
    for (int i = 0; i < 4; ++i)
        if (items[i]->isChecked()) return i;
    return -1;
}

void TBorvanFrm::SetLevelIndex(int index) {
    QRadioButton* items[] = {ui->LevelItem0, ui->LevelItem1, ui->LevelItem2, ui->LevelItem3};
    if (index >= 0 && index < 4) items[index]->setChecked(true);
}

void TBorvanFrm::ShowRecord() {
    if (!QuestionFile) return;
    const QScopedValueRollback<bool> showing(showing_, true);
    const TQuestionRecord& r = QuestionFile->WorkRecord;

    ui->Question1->setText(Shown(r.Line1));
    ui->Question2->setText(Shown(r.Line2));
    ui->Question3->setText(Shown(r.Line3));
    ui->CommentEdit->setText(Shown(r.Comment));

    ui->Answers->clear();
    for (const auto* answer : {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE})
        if (!answer->empty()) ui->Answers->addItem(Shown(*answer));

    // Radio buttons exclude each other; to show a code that matches none, all must be
    // able to go off at once.
    const QList<QRadioButton*> buttons = RightAnswerButtons();
    for (QRadioButton* b : buttons) b->setAutoExclusive(false);
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(RightAnswerCodes[i] == r.RightAnswer);
    for (QRadioButton* b : buttons) b->setAutoExclusive(true);
    // Tab enters the group at its checked button (at the first when none is checked).
    QRadioButton* tabStop = buttons.first();
    for (QRadioButton* b : buttons)
        if (b->isChecked()) tabStop = b;
    for (QRadioButton* b : buttons)
        b->setFocusPolicy(b == tabStop ? Qt::StrongFocus : Qt::ClickFocus);

    const char level = r.Level;
    if (level >= 'A' && level <= 'D')
        SetLevelIndex(level - 'A');
    else if (level >= 'a' && level <= 'd')
        SetLevelIndex(level - 'a');

    UpdateAnswerButtons();
}

void TBorvanFrm::StoreRecord() {
    if (!QuestionFile) return;
    TQuestionRecord& r = QuestionFile->WorkRecord;

    r.Line1 = Stored(ui->Question1->text());
    r.Line2 = Stored(ui->Question2->text());
    r.Line3 = Stored(ui->Question3->text());
    r.Comment = Stored(ui->CommentEdit->text());

    ShortString<34>* answers[] = {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE};
    for (int k = 0; k < 5; ++k) {
        *answers[k] =
            k < ui->Answers->count() ? Stored(ui->Answers->item(k)->text()) : std::string();
    }

    const QList<QRadioButton*> buttons = RightAnswerButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked()) {
            r.RightAnswer = RightAnswerCodes[i];
            break;
        }
    }

    const int level = LevelIndex();
    if (level >= 0) r.Level = static_cast<char>('A' + level);
}

// ---------------------------------------------------------------------------------------
// Enabling and showing

void TBorvanFrm::UpdateStatus() {
    if (!QuestionFile) return;
    const int n = QuestionFile->Count();
    const int c = QuestionFile->Current;
    for (QAction* a : {ui->Erster1, ui->Voriger1}) a->setEnabled(c > 0);
    for (QWidget* b : {ui->FirstButton, ui->PreviousButton}) b->setEnabled(c > 0);
    for (QAction* a : {ui->Nchster1, ui->Letzter1}) a->setEnabled(c < n - 1);
    for (QWidget* b : {ui->NextButton, ui->LastButton}) b->setEnabled(c < n - 1);
    ui->Entfernen1->setEnabled(n > 0);
    ui->DeleteButton->setEnabled(n > 0);
    ui->bernehmen1->setEnabled(Modified);
    ui->PostButton->setEnabled(Modified);
    ui->NumberOfPanel->setText(QStringLiteral("Datensätze: ") + QString::number(n));
    ui->IndexPanel->setText(QStringLiteral("Datensatz Nr. ") + QString::number(c + 1));
}

void TBorvanFrm::UpdateAnswerButtons() {
    const int k = ui->Answers->count();
    ui->ARadioButton->setEnabled(k > 0);
    ui->BRadioButton->setEnabled(k > 1);
    ui->CRadioButton->setEnabled(k > 2);
    ui->DRadioButton->setEnabled(k > 3);
    ui->ERadioButton->setEnabled(k > 4);
    ui->SchwarzerPeterRadioButton->setEnabled(k > 0);
    ui->AllesRichtigRadioButton->setEnabled(k > 0);
    ui->AllesFalschRadioButton->setEnabled(k > 0);
}

void TBorvanFrm::SetFileOpen(bool open) {
    ui->Bearbeiten1->menuAction()->setVisible(open);
    ui->Datensatz1->menuAction()->setVisible(open);
    for (QAction* a :
         {ui->Speichern1, ui->Speichernunter1, ui->N10, ui->Exportieren1, ui->N2, ui->Schlieen1})
        a->setVisible(open);
    const QList<QWidget*> fileWidgets = {
        ui->SaveButton,   ui->CutButton,      ui->CopyButton, ui->PasteButton,   ui->FilePropButton,
        ui->FirstButton,  ui->PreviousButton, ui->NextButton, ui->LastButton,    ui->AddButton,
        ui->DeleteButton, ui->PostButton,     ui->MainPanel,  ui->NumberOfPanel, ui->IndexPanel};
    for (QWidget* w : fileWidgets) w->setVisible(open);
    // Adding a record is possible whenever a file is open, like its menu item.
    ui->AddButton->setEnabled(open);

    const QRect hint = ui->HintPanel->geometry();
    ui->HintPanel->setGeometry(0, hint.y(), open ? 300 : ui->Panel2->width(), hint.height());
    windowHint_ = open ? QString()
                       : QStringLiteral(
                             "Klicken Sie auf \"Neu\" oder \"Öffnen\", um eine "
                             "Mirelo-Datei zu bearbeiten...");
    ui->ClientArea->setStatusTip(windowHint_);
}

void TBorvanFrm::SetModified(bool modified) {
    Modified = modified;
    for (QAction* a : {ui->Speichern1, ui->Speichernunter1, ui->bernehmen1})
        a->setEnabled(modified);
    for (QWidget* b : {ui->SaveButton, ui->PostButton}) b->setEnabled(modified);
}

void TBorvanFrm::SetSelection(const QString& text) {
    selection_ = text;
    const bool any = !text.isEmpty();
    for (QAction* a : {ui->Ausschneiden1, ui->Ausschneiden2, ui->Kopieren1, ui->Kopieren2})
        a->setEnabled(any);
    ui->CutButton->setEnabled(any);
    ui->CopyButton->setEnabled(any);
}

void TBorvanFrm::UserChanged() {
    if (!showing_) SetModified(true);
}

// ---------------------------------------------------------------------------------------
// Record commands

void TBorvanFrm::DataControlClick(QObject* sender) {
    platform::RunCommand([&] {
        // The record menu's shortcuts reach here also while no file is open.
        if (!QuestionFile) return;
        StoreRecord();
        const int before = QuestionFile->Count();
        switch (sender ? sender->property("tag").toInt() : 0) {
            case 1:
                QuestionFile->First();
                break;
            case 2:
                QuestionFile->Prior();
                break;
            case 3:
                QuestionFile->Next();
                break;
            case 4:
                QuestionFile->Last();
                break;
            case 5:
                QuestionFile->Append();
                break;
            case 6:
                QuestionFile->DeleteCurrent();
                break;
            case 7:
                QuestionFile->Commit();
                break;
            default:
                break;
        }
        // A record added or removed is a change that a save writes.
        if (QuestionFile->Count() != before) SetModified(true);
        UpdateStatus();
        ShowRecord();
    });
}

void TBorvanFrm::Gehezu1Click() {
    platform::RunCommand([&] {
        if (!QuestionFile) return;
        const std::int32_t current = QuestionFile->Current;
        const QString answer =
            platform::InputBox(QStringLiteral("Zu Datensatz springen"),
                               QStringLiteral("Geben Sie bitte den Index des Datensatzes an,\r"
                                              "zu dem Sie springen wollen."),
                               QString::number(current + 1));
        const std::optional<std::int32_t> number = WholeNumber(answer);
        if (!number) return;
        StoreRecord();
        // Beyond either end the first or the last record; keep the delta inside 32 bits.
        const long long delta = static_cast<long long>(*number) - current - 1;
        const long long limit = QuestionFile->Count();
        QuestionFile->MoveBy(static_cast<std::int32_t>(std::clamp(delta, -limit, limit)));
        ShowRecord();
        UpdateStatus();
    });
}

// ---------------------------------------------------------------------------------------
// Answers

namespace {
int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}
}  // namespace

void TBorvanFrm::RemoveAnswer(int row) {
    delete ui->Answers->takeItem(row);
    ui->Answers->setCurrentItem(nullptr);
    ui->Answers->clearSelection();
    UpdateAnswerButtons();
    UserChanged();
}

void TBorvanFrm::AddAnswerButtonClick() {
    platform::RunCommand([&] {
        if (ui->Answers->count() >= 5) {
            platform::MessageDlg(QStringLiteral("Die maximal zulässige Antwortzahl ist erreicht.\r"
                                                "Sie müsser zuerst eine Antwort, um wieder Platz\r"
                                                "zu schaffen."),
                                 platform::MsgType::Information, platform::mbOK);
            return;
        }
        ui->Answers->addItem(ui->AnswerEdit->text());
        ui->AnswerEdit->clear();
        UpdateAnswerButtons();
        UserChanged();
    });
}

void TBorvanFrm::DeleteAnswerButtonClick() {
    platform::RunCommand([&] {
        const int row = SelectedRow(ui->Answers);
        if (row >= 0) RemoveAnswer(row);
        UpdateAnswerButtons();
        ui->DeleteAnswerButton->setEnabled(false);
    });
}

void TBorvanFrm::AnswersKeyDown(int key) {
    platform::RunCommand([&] {
        // A key that then moves the selection enables the button again.
        ui->DeleteAnswerButton->setEnabled(false);
        if (key == Qt::Key_Delete) {
            const int row = SelectedRow(ui->Answers);
            if (row >= 0) RemoveAnswer(row);
        }
    });
}

void TBorvanFrm::AnswersClick() {
    platform::RunCommand(
        [&] { ui->DeleteAnswerButton->setEnabled(SelectedRow(ui->Answers) >= 0); });
}

void TBorvanFrm::AnswersDblClick() {
    platform::RunCommand([&] {
        const int row = SelectedRow(ui->Answers);
        if (row < 0) return;
        // The answer goes back into the edit, to be changed and added again.
        ui->AnswerEdit->setText(ui->Answers->item(row)->text());
        RemoveAnswer(row);
    });
}

bool TBorvanFrm::AnswersDragOver(QObject* source) const {
    return qobject_cast<QListWidget*>(source) != nullptr;
}

void TBorvanFrm::AnswersDragDrop(QObject* source, const QPoint& pos) {
    if (!AnswersDragOver(source)) return;
    // A failed move leaves the list as it was; no message.
    try {
        if (MoveAnswer(SelectedRow(ui->Answers), ui->Answers->RowAt(pos))) UserChanged();
    } catch (...) {
    }
}

bool TBorvanFrm::MoveAnswer(int from, int to) {
    const int n = ui->Answers->count();
    if (from < 0 || from >= n) return false;
    if (to < 0 || to >= n) to = n - 1;
    if (to == from) return false;
    QListWidgetItem* item = ui->Answers->takeItem(from);
    ui->Answers->insertItem(to, item);
    ui->Answers->setCurrentItem(item);
    return true;
}

// ---------------------------------------------------------------------------------------
// The five edits

void TBorvanFrm::CommentEditChange(QLineEdit* edit) {
    platform::RunCommand([&] {
        UserChanged();
        SetSelection(edit->selectedText());
        ui->PasteButton->setEnabled(ClipboardHasText());
    });
}

void TBorvanFrm::AnswerEditChange() {
    platform::RunCommand([&] {
        ui->AddAnswerButton->setEnabled(!ui->AnswerEdit->text().isEmpty());
        SetSelection(ui->AnswerEdit->selectedText());
    });
}

void TBorvanFrm::Question1MouseUp(QLineEdit* edit) {
    platform::RunCommand([&] { SetSelection(edit->selectedText()); });
}

void TBorvanFrm::AnswerEditExit() {
    platform::RunCommand([&] { SetSelection(QString()); });
}

bool TBorvanFrm::IsRecordEdit(const QObject* object) const {
    return object == ui->Question1 || object == ui->Question2 || object == ui->Question3 ||
           object == ui->CommentEdit || object == ui->AnswerEdit;
}

QLineEdit* TBorvanFrm::FocusedEdit() const {
    QWidget* focused = focusWidget();
    return IsRecordEdit(focused) ? static_cast<QLineEdit*>(focused) : nullptr;
}

void TBorvanFrm::Ausschneiden1Click() {
    platform::RunCommand([&] {
        if (QLineEdit* edit = FocusedEdit()) edit->cut();
    });
}

void TBorvanFrm::Kopieren1Click() {
    platform::RunCommand([&] {
        if (QLineEdit* edit = FocusedEdit()) edit->copy();
    });
}

void TBorvanFrm::Einfgen1Click() {
    platform::RunCommand([&] {
        if (QLineEdit* edit = FocusedEdit()) edit->paste();
    });
}

void TBorvanFrm::Lschen1Click() {
    platform::RunCommand([&] {
        QLineEdit* edit = FocusedEdit();
        if (edit && edit->hasSelectedText()) edit->del();
    });
}

// ---------------------------------------------------------------------------------------
// Help, web page, About box, quit

void TBorvanFrm::Hilfethemen1Click() {
    platform::RunCommand([] { platform::HelpCommand(platform::HELP_CONTENTS); });
}

void TBorvanFrm::InderHilfesuchen1Click() {
    platform::RunCommand([] { platform::HelpCommand(platform::HELP_KEY, QString()); });
}

void TBorvanFrm::WeitereInfosundUpdates1Click() {
    platform::RunCommand([&] {
        const platform::ModalResult answer = platform::MessageDlg(
            QStringLiteral("Möchten Sie sich jetzt über Ihren lokalen Provider\r"
                           "mit der Borvan-Webseite verbinden?"),
            platform::MsgType::Confirmation, platform::mbYes | platform::mbNo);
        if (answer == platform::ModalResult::Yes)
            platform::ShellOpen(this, QString::fromLatin1(BorvanWebPageAddress));
    });
}

void TBorvanFrm::Infober1Click() {
    platform::RunCommand([] {
        if (AboutBox) platform::ShowModal(*AboutBox);
    });
}

void TBorvanFrm::Beenden1Click() {
    platform::RunCommand([&] { close(); });
}

// ---------------------------------------------------------------------------------------
// View menu

void TBorvanFrm::Symbolleiste1Click() {
    platform::RunCommand([&] { ArrangeBars(); });
}

void TBorvanFrm::Statusleiste1Click() {
    platform::RunCommand([&] { ArrangeBars(); });
}

void TBorvanFrm::ArrangeBars() {
    // The record form keeps its size; the window grows and shrinks by the bars around it.
    const bool toolBar = ui->Symbolleiste1->isChecked();
    const bool statusBar = ui->Statusleiste1->isChecked();
    ui->Panel1->setVisible(toolBar);
    ui->Panel2->setVisible(statusBar);
    int y = toolBar ? ui->Panel1->height() : 0;
    ui->MainPanel->move(0, y);
    y += ui->MainPanel->height();
    ui->Panel2->move(0, y);
    if (statusBar) y += ui->Panel2->height();
    ui->ClientArea->setFixedSize(ui->ClientArea->width(), y);
    setFixedSize(sizeHint());
}
