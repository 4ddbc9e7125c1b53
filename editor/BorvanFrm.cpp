#include "editor/BorvanFrm.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QUndoStack>
#include <algorithm>

#include "about/WebPage.h"
#include "editor/AnswerListBox.h"
#include "editor/CommandLine.h"
#include "editor/EditCommands.h"
#include "editor/FileChecks.h"
#include "editor/FileCommands.h"
#include "editor/HelpCommands.h"
#include "editor/Icons.h"
#include "editor/LanguageChoice.h"
#include "editor/Names.h"
#include "editor/QuestionDocument.h"
#include "editor/RecordCommands.h"
#include "editor/RecordForm.h"
#include "editor/SearchCommands.h"
#include "platform/ErrorHandler.h"
#include "platform/Fonts.h"
#include "ui_BorvanFrm.h"

namespace {

bool ClipboardHasText() {
    return !QGuiApplication::clipboard()->text().isEmpty();
}

// The longest texts of the two status panels: a file holds at most MaxRecords records.
QString CountText(int count) {
    return TBorvanFrm::tr("Datensätze: %1").arg(count);
}
QString IndexText(int number) {
    return TBorvanFrm::tr("Datensatz Nr. %1").arg(number);
}

}  // namespace

TBorvanFrm::TBorvanFrm(const QStringList& arguments, QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TBorvanFrm>()),
      document_(new QuestionDocument(this)),
      files_(std::make_unique<FileCommands>(*document_, this)) {
    ui->setupUi(this);
    // Single border, system menu and minimise box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    records_ = std::make_unique<RecordCommands>(*document_, Form());
    SetFonts();
    SetIcons();
    Form().FitCaptions();
    FitStatusPanels();

    EditPopup1 = new QMenu(this);
    EditPopup1->setObjectName(QStringLiteral("EditPopup1"));
    EditPopup1->addActions({ui->Ausschneiden2, ui->Kopieren2, ui->Einfgen2, ui->N9, ui->Lschen1});
    edits_ = std::make_unique<EditCommands>(*this, Form(), *EditPopup1,
                                            [this](const QString& text) { SetSelection(text); });

    ui->Wiederherstellen1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    auto* languages = new QActionGroup(this);
    for (QAction* a : {ui->Deutsch1, ui->English1, ui->Franais1}) languages->addAction(a);
    ShowWebPageHint();

    search_ = new SearchCommands(*this);
    ConnectCommands();
    ConnectDocument();
    checks_ = new FileChecks(*this, ui->Datensatz1);
    files_->SetChecks(checks_);
    SetSelection(QString());
    menuBar()->installEventFilter(this);

    platform::RunCommand([&] { FormCreate(arguments); });

    setFixedSize(sizeHint());
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

TBorvanFrm::~TBorvanFrm() {
    // The document and its undo stack are children that die after this part of the window:
    // their last signals (the stack's clean and undo state) must not reach it any more.
    document_->undoStack()->disconnect(this);
    document_->disconnect(this);
}

RecordForm& TBorvanFrm::Form() const {
    return *ui->MainPanel;
}

void TBorvanFrm::SetFonts() {
    // The form's small sans-serif face, 11 pixels high; the record form sets its edits'
    // fixed-pitch face itself.
    setFont(platform::FormFont(11));
}

void TBorvanFrm::FitStatusPanels() {
    // The record count and number panels are 110 pixels wide, or as wide as their longest
    // text needs in the font they are shown in; the hint line gives up what they take more.
    auto needed = [](QLabel* panel, const QString& longest) {
        const QString text = panel->text();
        panel->setText(longest);
        const int width = panel->sizeHint().width();
        panel->setText(text);
        return std::max(110, width);
    };
    const int count = needed(ui->NumberOfPanel, CountText(MaxRecords));
    const int index = needed(ui->IndexPanel, IndexText(MaxRecords));
    const int bar = ui->Panel2->width();
    const int hint = std::min(300, bar - 1 - count - index);
    ui->NumberOfPanel->setGeometry(hint, ui->NumberOfPanel->y(), count,
                                   ui->NumberOfPanel->height());
    ui->IndexPanel->setGeometry(hint + count, ui->IndexPanel->y(), index, ui->IndexPanel->height());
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
    command(ui->Suchen1, &QAction::triggered, [this] { Suchen1Click(); });
    command(ui->SearchButton, &QToolButton::clicked, [this] { Suchen1Click(); });
    command(ui->Weitersuchen1, &QAction::triggered, [this] { Weitersuchen1Click(); });
    command(ui->Rckwrtssuchen1, &QAction::triggered, [this] { Rckwrtssuchen1Click(); });
    command(ui->Ersetzen1, &QAction::triggered, [this] { Ersetzen1Click(); });
    command(ui->Rckgngig1, &QAction::triggered, [this] { Rckgngig1Click(); });
    for (QAction* a : {ui->Deutsch1, ui->English1, ui->Franais1})
        command(a, &QAction::triggered, [a] {
            platform::RunCommand([a] { UseLanguage(LanguageOfTag(a->property("tag").toInt())); });
        });
    command(ui->Wiederherstellen1, &QAction::triggered, [this] { Wiederherstellen1Click(); });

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
            [] { platform::RunCommand([] { HelpCommands::Context(); }); });

    // The four text edits of the record, and the answer edit.
    RecordForm& form = Form();
    for (QLineEdit* e : form.TextEdits())
        command(e, &QLineEdit::textChanged, [this, e] { CommentEditChange(e); });
    command(form.AnswerEdit(), &QLineEdit::textChanged, [this] { AnswerEditChange(); });
    // Answers, level and right answer.
    command(&form, &RecordForm::changed, [this] { UserChanged(); });
}

void TBorvanFrm::ConnectDocument() {
    QuestionDocument& doc = *document_;
    connect(&doc, &QuestionDocument::storeRequested, this, [this] { StoreRecord(); });
    connect(&doc, &QuestionDocument::openChanged, this, [this](bool open) { SetFileOpen(open); });
    connect(&doc, &QuestionDocument::fileNameChanged, this, [this] { ShowFileCaption(); });
    connect(&doc, &QuestionDocument::modifiedChanged, this, [this](bool on) { ApplyModified(on); });
    connect(&doc, &QuestionDocument::statusChanged, this, [this] { UpdateStatus(); });
    connect(&doc, &QuestionDocument::recordChanged, this, [this] {
        ShowRecord();
        UpdateUndoActions();
    });
    QUndoStack* stack = doc.undoStack();
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(stack, signal, this, [this] { UpdateUndoActions(); });
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(stack, signal, this, [this] { UpdateUndoActions(); });
    UpdateUndoActions();
}

// ---------------------------------------------------------------------------------------
// Start-up and window events

void TBorvanFrm::FormCreate(const QStringList& arguments) {
    ui->Deutsch1->setProperty("tag", 1031);
    ui->English1->setProperty("tag", 1033);
    ui->Franais1->setProperty("tag", 1036);
    CheckLanguage();
    ShowCaption();

    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, Qt::white);
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    SetFileOpen(false);
    SetModified(false);
    ConvertRequested = false;
    document_->setHiddenMode(false);

    if (!arguments.isEmpty())
        ApplyCommandLine(ParseCommandLine(
            arguments, [](const QString& name) { return QFileInfo(name).isFile(); }));
}

void TBorvanFrm::ApplyCommandLine(const StartRequest& request) {
    platform::RunCommand([&] {
        ConvertRequested = request.convertRequested;
        document_->setHiddenMode(request.hiddenMode);
        HelpCommands::ShowStartSteps(request);
        if (!request.file.isEmpty()) LoadFile(request.file);
    });
}

void TBorvanFrm::FormActivate() {
    platform::RunCommand([&] { ui->PasteButton->setEnabled(ClipboardHasText()); });
}

void TBorvanFrm::CheckLanguage() {
    const int tag = LanguageTag(CurrentLanguage());
    for (QAction* a : {ui->Deutsch1, ui->English1, ui->Franais1})
        if (a->property("tag").toInt() == tag) a->setChecked(true);
}

void TBorvanFrm::ShowWebPageHint() {
    ui->WeitereInfosundUpdates1->setStatusTip(
        tr("Borvan-Webseite: %1").arg(QString::fromLatin1(BorvanWebPageAddress)));
    ui->WeitereInfosundUpdates1->setToolTip(ui->WeitereInfosundUpdates1->statusTip());
}

void TBorvanFrm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QMainWindow::changeEvent(event);
}

void TBorvanFrm::Retranslate() {
    // The form's texts come back as designed; what the window has set since follows from
    // its state, so nothing typed or chosen is touched. The form empties the hint line: the
    // window's own hint and a search result come back in the new language.
    const QString hint = ui->HintPanel->text();
    const bool showsWindowHint = hint == windowHint_;
    ui->retranslateUi(this);
    ShowWebPageHint();
    ShowCaption();
    FitStatusPanels();
    FitHintPanel();
    ShowWindowHint();
    if (showsWindowHint) DisplayHint(windowHint_);
    UpdateStatus();
    if (search_) search_->Retranslate(hint);
    document_->retranslateSteps();
    UpdateUndoActions();
    CheckLanguage();
    if (checks_) checks_->Retranslate();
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

bool TBorvanFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::Shortcut) {
        // A hidden menu takes no part in mnemonics: its letter goes to the shown menu that
        // shares it, or to none.
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        QList<QAction*> shown;
        for (QAction* a : menuBar()->actions())
            if (a->isVisible() && QKeySequence::mnemonic(a->text()) == shortcut->key()) shown << a;
        if (shown.isEmpty()) return true;
        if (shortcut->isAmbiguous() && shown.size() == 1) {
            menuBar()->setActiveAction(shown.first());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TBorvanFrm::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    platform::RunCommand([&] { FormCloseQuery(this, canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    emit Closed();
}

// ---------------------------------------------------------------------------------------
// Loading and the transfer between record and controls

bool TBorvanFrm::LoadFile(const QString& name) {
    return files_->LoadFile(name);
}

void TBorvanFrm::ShowFileCaption() {
    captionNamesFile_ = true;
    ShowCaption();
}

void TBorvanFrm::ShowCaption() {
    if (captionNamesFile_)
        setWindowTitle(borvan::ApplicationTitleText() + QStringLiteral(" - [") +
                       document_->shownName() + QStringLiteral("]"));
    else
        setWindowTitle(borvan::ApplicationTitleText() +
                       QStringLiteral(" (v 10.2 - drumpel xiii/mmv )"));
}

void TBorvanFrm::ShowRecord() {
    records_->ShowRecord();
}

void TBorvanFrm::StoreRecord() {
    records_->StoreRecord();
}

void TBorvanFrm::GoToRecord(int index) {
    platform::RunCommand([&] { records_->GoTo(index); });
}

// ---------------------------------------------------------------------------------------
// Enabling and showing

void TBorvanFrm::UpdateStatus() {
    if (!document_->isOpen()) return;
    const int n = document_->count();
    const int c = document_->current();
    for (QAction* a : {ui->Erster1, ui->Voriger1}) a->setEnabled(c > 0);
    for (QWidget* b : {ui->FirstButton, ui->PreviousButton}) b->setEnabled(c > 0);
    for (QAction* a : {ui->Nchster1, ui->Letzter1}) a->setEnabled(c < n - 1);
    for (QWidget* b : {ui->NextButton, ui->LastButton}) b->setEnabled(c < n - 1);
    ui->Entfernen1->setEnabled(n > 0);
    ui->DeleteButton->setEnabled(n > 0);
    const bool modified = document_->isModified();
    ui->bernehmen1->setEnabled(modified);
    ui->PostButton->setEnabled(modified);
    ui->NumberOfPanel->setText(CountText(n));
    ui->IndexPanel->setText(IndexText(c + 1));
}

void TBorvanFrm::UpdateAnswerButtons() {
    Form().UpdateAnswerButtons();
}

void TBorvanFrm::SetFileOpen(bool open) {
    fileShown_ = open;
    ui->Bearbeiten1->menuAction()->setVisible(open);
    ui->Datensatz1->menuAction()->setVisible(open);
    for (QAction* a :
         {ui->Speichern1, ui->Speichernunter1, ui->N10, ui->Exportieren1, ui->N2, ui->Schlieen1})
        a->setVisible(open);
    const QList<QWidget*> fileWidgets = {
        ui->SaveButton,     ui->CutButton,     ui->CopyButton,     ui->PasteButton,
        ui->FilePropButton, ui->FirstButton,   ui->PreviousButton, ui->NextButton,
        ui->LastButton,     ui->AddButton,     ui->DeleteButton,   ui->PostButton,
        ui->MainPanel,      ui->NumberOfPanel, ui->IndexPanel,     ui->SearchButton};
    for (QWidget* w : fileWidgets) w->setVisible(open);
    for (QAction* a : {ui->Suchen1, ui->Weitersuchen1, ui->Rckwrtssuchen1, ui->Ersetzen1})
        a->setEnabled(open);
    ui->SearchButton->setEnabled(open);
    // Adding a record is possible whenever a file is open, like its menu item.
    ui->AddButton->setEnabled(open);

    FitHintPanel();
    ShowWindowHint();
    UpdateUndoActions();
}

void TBorvanFrm::FitHintPanel() {
    const QRect hint = ui->HintPanel->geometry();
    ui->HintPanel->setGeometry(
        0, hint.y(), fileShown_ ? ui->NumberOfPanel->x() : ui->Panel2->width(), hint.height());
}

void TBorvanFrm::ShowWindowHint() {
    windowHint_ = fileShown_ ? QString()
                             : tr("Klicken Sie auf \"Neu\" oder \"Öffnen\", um eine "
                                  "Mirelo-Datei zu bearbeiten...");
    ui->ClientArea->setStatusTip(windowHint_);
}

void TBorvanFrm::SetModified(bool modified) {
    document_->setModified(modified);
    ApplyModified(document_->isModified());
}

void TBorvanFrm::ApplyModified(bool modified) {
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
    records_->UserChanged();
    UpdateUndoActions();
}

void TBorvanFrm::UpdateUndoActions() {
    const RecordCommands::UndoState state = records_->Undoable();
    ui->Rckgngig1->setEnabled(state.canUndo);
    ui->Rckgngig1->setText(state.canUndo ? tr("&Rückgängig: %1").arg(state.undoStep)
                                         : tr("&Rückgängig"));
    ui->Wiederherstellen1->setEnabled(state.canRedo);
    ui->Wiederherstellen1->setText(state.canRedo ? tr("&Wiederherstellen: %1").arg(state.redoStep)
                                                 : tr("&Wiederherstellen"));
}

// ---------------------------------------------------------------------------------------
// Record commands

void TBorvanFrm::DataControlClick(QObject* sender) {
    platform::RunCommand([&] {
        // The record menu's shortcuts reach here also while no file is open.
        if (!document_->isOpen()) return;
        if (records_->Step(sender ? sender->property("tag").toInt() : 0)) return;
        UpdateStatus();
        ShowRecord();
    });
}

void TBorvanFrm::Gehezu1Click() {
    platform::RunCommand([&] { records_->GoToDialog(); });
}

void TBorvanFrm::Rckgngig1Click() {
    platform::RunCommand([&] { records_->Undo(); });
}

void TBorvanFrm::Wiederherstellen1Click() {
    platform::RunCommand([&] { records_->Redo(); });
}

// ---------------------------------------------------------------------------------------
// Answers: the record form's commands

void TBorvanFrm::AddAnswerButtonClick() {
    Form().AddAnswerButtonClick();
}
void TBorvanFrm::DeleteAnswerButtonClick() {
    Form().DeleteAnswerButtonClick();
}
void TBorvanFrm::AnswersKeyDown(int key) {
    Form().AnswersKeyDown(key);
}
void TBorvanFrm::AnswersClick() {
    Form().AnswersClick();
}
void TBorvanFrm::AnswersDblClick() {
    Form().AnswersDblClick();
}
bool TBorvanFrm::AnswersDragOver(QObject* source) const {
    return Form().AnswersDragOver(source);
}
void TBorvanFrm::AnswersDragDrop(QObject* source, const QPoint& pos) {
    Form().AnswersDragDrop(source, pos);
}
bool TBorvanFrm::MoveAnswer(int from, int to) {
    return Form().MoveAnswer(from, to);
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
        Form().UpdateAddAnswerButton();
        SetSelection(Form().AnswerEdit()->selectedText());
    });
}

void TBorvanFrm::Question1MouseUp(QLineEdit* edit) {
    platform::RunCommand([&] { edits_->SelectionOf(edit); });
}

void TBorvanFrm::AnswerEditExit() {
    platform::RunCommand([&] { edits_->Left(); });
}

void TBorvanFrm::Ausschneiden1Click() {
    platform::RunCommand([&] { edits_->Cut(); });
}

void TBorvanFrm::Kopieren1Click() {
    platform::RunCommand([&] { edits_->Copy(); });
}

void TBorvanFrm::Einfgen1Click() {
    platform::RunCommand([&] { edits_->Paste(); });
}

void TBorvanFrm::Lschen1Click() {
    platform::RunCommand([&] { edits_->Delete(); });
}

// ---------------------------------------------------------------------------------------
// File commands: the flows live in FileCommands

void TBorvanFrm::Neu1Click() {
    platform::RunCommand([&] { files_->New(); });
}
void TBorvanFrm::ffnen1Click() {
    platform::RunCommand([&] { files_->Open(); });
}
void TBorvanFrm::Speichern1Click() {
    platform::RunCommand([&] { files_->Save(); });
}
void TBorvanFrm::Speichernunter1Click() {
    platform::RunCommand([&] { files_->SaveAs(); });
}
void TBorvanFrm::Exportieren1Click() {
    platform::RunCommand([&] { files_->Export(); });
}
void TBorvanFrm::Schlieen1Click() {
    platform::RunCommand([&] { files_->Close(); });
}
void TBorvanFrm::Dateiinformationen1Click() {
    platform::RunCommand([&] { files_->FileInformation(); });
}
bool TBorvanFrm::QuerySave(QObject* sender) {
    (void)sender;
    return files_->QuerySave();
}
void TBorvanFrm::FormCloseQuery(QObject* sender, bool& canClose) {
    canClose = QuerySave(sender);
}

// ---------------------------------------------------------------------------------------
// Help, web page, About box, quit

void TBorvanFrm::Hilfethemen1Click() {
    platform::RunCommand([] { HelpCommands::Contents(); });
}

void TBorvanFrm::InderHilfesuchen1Click() {
    platform::RunCommand([] { HelpCommands::Search(); });
}

void TBorvanFrm::WeitereInfosundUpdates1Click() {
    platform::RunCommand([&] { HelpCommands::OfferWebPage(this); });
}

void TBorvanFrm::Infober1Click() {
    platform::RunCommand([] { HelpCommands::About(); });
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
