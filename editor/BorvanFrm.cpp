#include "editor/BorvanFrm.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "about/WebPage.h"
#include "editor/Settings.h"
#include "editor/commands/CommandLine.h"
#include "editor/commands/DiskChanges.h"
#include "editor/commands/EditCommands.h"
#include "editor/commands/ExchangeCommands.h"
#include "editor/commands/FileChecks.h"
#include "editor/commands/FileCommands.h"
#include "editor/commands/HelpCommands.h"
#include "editor/commands/ListCommands.h"
#include "editor/commands/PrintCommands.h"
#include "editor/commands/RecentFiles.h"
#include "editor/commands/RecordCommands.h"
#include "editor/commands/RecoveryCommands.h"
#include "editor/commands/SearchCommands.h"
#include "editor/commands/Spelling.h"
#include "editor/commands/SpellingCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/LanguageChoice.h"
#include "editor/language/Names.h"
#include "editor/widgets/AnswerListBox.h"
#include "editor/widgets/Icons.h"
#include "editor/widgets/QuestionList.h"
#include "editor/widgets/RecordForm.h"
#include "editor/widgets/SearchDialog.h"
#include "platform/ErrorHandler.h"
#include "platform/Fonts.h"
#include "ui_BorvanFrm.h"

namespace {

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
      document_(new QuestionDocument(this)) {
    std::optional<StartRequest> request;
    if (!arguments.isEmpty()) {
        request = ParseCommandLine(arguments);
        // A large file is read while the window is made.
        document_->readAhead(FileCommands::ReadAhead(*request));
    }
    ui->setupUi(this);
    // System menu, minimise and maximise box; the window takes its size from the form
    // alone while the question list is hidden.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    SetFonts();
    SetIcons();
    Form().FitCaptions();
    FitStatusPanels();
    ui->HintPanel->setWordWrap(true);

    EditPopup1 = new QMenu(this);
    EditPopup1->setObjectName(QStringLiteral("EditPopup1"));
    EditPopup1->addActions({ui->Ausschneiden2, ui->Kopieren2, ui->Einfgen2, ui->N9, ui->Lschen1});

    // The commands, each given what it works on.
    records_ = new RecordCommands(*document_, Form());
    edits_ = std::make_unique<EditCommands>(*this, Form(), *EditPopup1);
    spelling_ = new Spelling(this);
    connect(spelling_, &Spelling::hint, this, [this](const QString& h) { DisplayHint(h); });
    spellingCommands_ = new SpellingCommands(*spelling_, Form(), *edits_, *EditPopup1, *this);
    checks_ = new FileChecks(*document_, Form(), *records_, *this,
                             [this] { return spelling_->CheckForFile(); });
    search_ = new SearchCommands(*document_, Form(), *records_, *this,
                                 [this](const QString& hint) { DisplayHint(hint); });
    recovery_ = new RecoveryCommands(*document_, *records_, this);
    connect(recovery_, &RecoveryCommands::hint, this, [this](const QString& h) { DisplayHint(h); });
    disk_ = new DiskChanges(*document_, this);
    files_ = std::make_unique<FileCommands>(*document_, *checks_, this, recovery_, disk_);
    MakeListArea();
    listCommands_ = new ListCommands(*document_, *records_, *list_);
    prints_ = new PrintCommands(
        *document_, *records_, [this] { return list_->selectedRecords(); }, *this);

    auto* printSeparator = new QAction(this);
    printSeparator->setObjectName(QStringLiteral("N15"));
    printSeparator->setSeparator(true);
    ui->Datei1->insertActions(ui->N2, {printSeparator, prints_->PrintAction(),
                                       prints_->PreviewAction(), prints_->PdfAction()});
    exchange_ = new ExchangeCommands(*document_, *records_, *checks_, *list_, *this,
                                     [this](const QString& hint) { DisplayHint(hint); });
    ui->Datei1->insertAction(ui->Speichern1, exchange_->ImportAction());
    ui->Datei1->insertAction(printSeparator, exchange_->ExportAction());
    recent_ = new RecentFiles(
        *ui->Datei1, ui->Beenden1, [this](const QString& name) { return files_->OpenFile(name); },
        this);

    // Strg+Q as on other desktop programs, besides the designed Alt+X.
    ui->Beenden1->setShortcuts({ui->Beenden1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    setAcceptDrops(true);

    ui->Wiederherstellen1->setShortcuts(EditCommands::RedoKeys());
    // F3 and Umschalt+F3 step on while the search window has the keyboard, too.
    search_->Dialog().addActions({ui->Weitersuchen1, ui->Rckwrtssuchen1});
    ui->Bearbeiten1->addSeparator()->setObjectName(QStringLiteral("N17"));
    ui->Bearbeiten1->addMenu(spellingCommands_->Menu());
    ui->Datensatz1->addSeparator()->setObjectName(QStringLiteral("N14"));
    ui->Datensatz1->addAction(checks_->Action());
    // The shortcut works wherever the focus is in the window, like the menu's others.
    addAction(checks_->Action());

    auto* languages = new QActionGroup(this);
    for (QAction* a : {ui->Deutsch1, ui->English1, ui->Franais1}) languages->addAction(a);
    ShowWebPageHint();
    ShowSubmenuHints();

    ConnectCommands();
    ConnectDocument();
    menuBar()->installEventFilter(this);
    // A menu's letter pressed in an open menu that has no item with it moves on to the
    // next menu with that letter.
    for (QAction* a : menuBar()->actions())
        if (a->menu()) a->menu()->installEventFilter(this);

    platform::RunCommand([&] { FormCreate(request ? &*request : nullptr); });

    ArrangeBars();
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
    // Each menu item with what else offers the same command (a tool button, an item of the
    // edits' context menu), and the command. What else offers it is enabled with the item
    // and triggers it.
    struct Row {
        QAction* item;
        std::vector<QObject*> alsoFrom;
        std::function<void()> command;
    };
    const auto step = [this](QAction* item) {
        return [this, item] { records_->Step(item->property("tag").toInt()); };
    };
    const auto level = [this](char code) {
        return [this, code] { listCommands_->SetLevel(code); };
    };
    const auto language = [](QAction* item) {
        return [item] {
            const Language chosen = LanguageOfTag(item->property("tag").toInt());
            UseLanguage(chosen);
            Settings::SetInterfaceLanguage(chosen);
        };
    };
    const auto spelling = [this](std::optional<SpellingLanguage> language) {
        return [this, language] {
            spellingCommands_->Choose(language);
            Settings::SetQuestionLanguage(language);
        };
    };
    using enum SpellingLanguage;
    const Row table[] = {
        // Datei
        {ui->Neu1, {ui->NewButton}, [this] { files_->New(); }},
        {ui->ffnen1, {ui->OpenButton}, [this] { files_->Open(); }},
        {ui->Speichern1, {ui->SaveButton}, [this] { files_->Save(); }},
        {ui->Speichernunter1, {}, [this] { files_->SaveAs(); }},
        {ui->Exportieren1, {}, [this] { files_->Export(); }},
        {exchange_->ImportAction(), {}, [this] { exchange_->Import(); }},
        {exchange_->ExportAction(), {}, [this] { exchange_->ExportAs(); }},
        {ui->Schlieen1, {}, [this] { files_->Close(); }},
        {prints_->PrintAction(), {}, [this] { prints_->Print(); }},
        {prints_->PreviewAction(), {}, [this] { prints_->Preview(); }},
        {prints_->PdfAction(), {}, [this] { prints_->ExportPdf(); }},
        {ui->Dateiinformationen1, {ui->FilePropButton}, [this] { files_->FileInformation(); }},
        {ui->Beenden1, {}, [this] { close(); }},
        // Bearbeiten, and the edits' context menu
        {ui->Rckgngig1, {}, [this] { records_->Undo(); }},
        {ui->Wiederherstellen1, {}, [this] { records_->Redo(); }},
        {ui->Ausschneiden1, {ui->Ausschneiden2, ui->CutButton}, [this] { edits_->Cut(); }},
        {ui->Kopieren1, {ui->Kopieren2, ui->CopyButton}, [this] { edits_->Copy(); }},
        // The Paste button follows the clipboard, not the item: it is connected below.
        {ui->Einfgen1,
         {ui->Einfgen2},
         [this] {
             // In the question list, as Strg+V there: the clipboard's rows as questions.
             if (list_->tableHasFocus())
                 exchange_->PasteRows();
             else
                 edits_->Paste();
         }},
        {ui->Lschen1, {}, [this] { edits_->Delete(); }},
        {spellingCommands_->LanguageAction(German), {}, spelling(German)},
        {spellingCommands_->LanguageAction(English), {}, spelling(English)},
        {spellingCommands_->LanguageAction(French), {}, spelling(French)},
        {spellingCommands_->LanguageAction(std::nullopt), {}, spelling(std::nullopt)},
        // Ansicht: each item shows or hides its bar, as it is checked.
        {ui->Symbolleiste1,
         {},
         [this] {
             ArrangeBars();
             Settings::SetToolBarShown(ui->Symbolleiste1->isChecked());
         }},
        {ui->Statusleiste1,
         {},
         [this] {
             ArrangeBars();
             Settings::SetStatusBarShown(ui->Statusleiste1->isChecked());
         }},
        {ui->Fragenliste1,
         {},
         [this] {
             ArrangeBars();
             Settings::SetQuestionListShown(ui->Fragenliste1->isChecked());
         }},
        {ui->Listefiltern1, {}, [this] { FilterList(); }},
        // Datensatz
        {ui->Erster1, {ui->FirstButton}, step(ui->Erster1)},
        {ui->Voriger1, {ui->PreviousButton}, step(ui->Voriger1)},
        {ui->Nchster1, {ui->NextButton}, step(ui->Nchster1)},
        {ui->Letzter1, {ui->LastButton}, step(ui->Letzter1)},
        {ui->Gehezu1, {}, [this] { records_->GoToDialog(); }},
        {ui->Hinzufgen1, {ui->AddButton}, step(ui->Hinzufgen1)},
        {ui->Entfernen1, {ui->DeleteButton}, step(ui->Entfernen1)},
        {ui->bernehmen1, {ui->PostButton}, step(ui->bernehmen1)},
        {ui->Ausgewhltelschen1, {}, [this] { listCommands_->DeleteSelected(); }},
        {ui->StufeA1, {}, level('A')},
        {ui->StufeB1, {}, level('B')},
        {ui->StufeC1, {}, level('C')},
        {ui->StufeD1, {}, level('D')},
        {ui->Duplizieren1, {}, [this] { listCommands_->Duplicate(); }},
        {ui->Nachoben1, {}, [this] { listCommands_->MoveUp(); }},
        {ui->Nachunten1, {}, [this] { listCommands_->MoveDown(); }},
        {ui->nachStufe1, {}, [this] { listCommands_->SortFile(SortKey::Level); }},
        {ui->nachFrage1, {}, [this] { listCommands_->SortFile(SortKey::Question); }},
        {ui->nachRichtigerAntwort1, {}, [this] { listCommands_->SortFile(SortKey::RightAnswer); }},
        {ui->Suchen1, {ui->SearchButton}, [this] { search_->Find(); }},
        {ui->Weitersuchen1, {}, [this] { search_->FindNext(SearchDirection::Forward); }},
        {ui->Rckwrtssuchen1, {}, [this] { search_->FindNext(SearchDirection::Backward); }},
        {ui->Ersetzen1, {}, [this] { search_->Replace(); }},
        {checks_->Action(), {}, [this] { checks_->Check(); }},
        // ?
        {ui->Hilfethemen1, {ui->HelpButton}, [] { HelpCommands::Contents(); }},
        {ui->InderHilfesuchen1, {ui->HelpIndexButton}, [] { HelpCommands::Search(); }},
        {ui->WeitereInfosundUpdates1, {}, [this] { HelpCommands::OfferWebPage(this); }},
        {ui->Infober1, {}, [] { HelpCommands::About(); }},
        {ui->Deutsch1, {}, language(ui->Deutsch1)},
        {ui->English1, {}, language(ui->English1)},
        {ui->Franais1, {}, language(ui->Franais1)},
    };
    for (const Row& row : table) {
        QAction* item = row.item;
        connect(item, &QAction::triggered, this,
                [command = row.command] { platform::RunCommand(command); });
        for (QObject* other : row.alsoFrom) {
            if (auto* button = qobject_cast<QAbstractButton*>(other)) {
                button->setEnabled(item->isEnabled());
                connect(item, &QAction::enabledChanged, button, &QWidget::setEnabled);
                connect(button, &QAbstractButton::clicked, item, [item] { item->trigger(); });
            } else if (auto* action = qobject_cast<QAction*>(other)) {
                action->setEnabled(item->isEnabled());
                connect(item, &QAction::enabledChanged, action, &QAction::setEnabled);
                connect(action, &QAction::triggered, item, [item] { item->trigger(); });
            }
        }
    }
    connect(ui->PasteButton, &QToolButton::clicked, this,
            [this] { platform::RunCommand([this] { edits_->Paste(); }); });

    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("HelpContextShortcut"));
    connect(helpKey, &QShortcut::activated, this,
            [] { platform::RunCommand([] { HelpCommands::Context(); }); });
}

void TBorvanFrm::ConnectDocument() {
    // The record commands have shown the record and stored edits by the time these run:
    // they were connected first.
    QuestionDocument& doc = *document_;
    connect(&doc, &QuestionDocument::openChanged, this, [this](bool open) { SetFileOpen(open); });
    connect(&doc, &QuestionDocument::fileNameChanged, this, [this] {
        ShowFileCaption();
        if (!document_->isUntitled()) recent_->Add(document_->fileName());
    });
    const auto update = [this] { UpdateActions(); };
    for (auto signal : {&QuestionDocument::statusChanged, &QuestionDocument::recordChanged})
        connect(&doc, signal, this, update);
    for (auto signal : {&QuestionDocument::openChanged, &QuestionDocument::modifiedChanged})
        connect(&doc, signal, this, update);
    QUndoStack* stack = doc.undoStack();
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(stack, signal, this, update);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(stack, signal, this, update);
    // The Paste button looks at the clipboard whenever the record on screen changes.
    connect(records_, &RecordCommands::edited, this, [this] {
        UpdateActions();
        ShowClipboard();
    });
    connect(&doc, &QuestionDocument::recordChanged, this, [this] { ShowClipboard(); });
    connect(edits_.get(), &EditCommands::selectionChanged, this, [this] { ShowSelection(); });
}

// ---------------------------------------------------------------------------------------
// Start-up and window events

void TBorvanFrm::FormCreate(const StartRequest* request) {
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
    UpdateActions();
    ShowSelection();
    ConvertRequested = false;
    document_->setHiddenMode(false);

    if (request) ApplyCommandLine(*request);
}

void TBorvanFrm::ApplyCommandLine(const StartRequest& request) {
    platform::RunCommand([&] {
        ConvertRequested = request.convertRequested;
        document_->setHiddenMode(request.hiddenMode);
        HelpCommands::ShowStartSteps(request);
        if (!request.file.isEmpty())
            files_->LoadFile(request.file);
        else if (!document_->isOpen())
            recovery_->OfferUnnamed();
    });
}

void TBorvanFrm::RestoreSettings() {
    if (const std::optional<Language> language = Settings::InterfaceLanguage()) {
        UseLanguage(*language);
        // The menu follows at once, not only when the change arrives.
        const int tag = LanguageTag(*language);
        for (QAction* a : {ui->Deutsch1, ui->English1, ui->Franais1})
            if (a->property("tag").toInt() == tag) a->setChecked(true);
    }
    ui->Symbolleiste1->setChecked(Settings::ToolBarShown());
    ui->Statusleiste1->setChecked(Settings::StatusBarShown());
    ui->Fragenliste1->setChecked(Settings::QuestionListShown());
    list_->setColumnWidths(Settings::QuestionListColumns());
    listState_ = Settings::QuestionListSplitter();
    listWindowSize_ = Settings::QuestionListWindowSize();
    ArrangeBars();
    const QByteArray geometry = Settings::WindowGeometry();
    // restoreGeometry keeps the window on a screen that is there now.
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    if (const std::optional<SearchOptions> options = Settings::Search())
        search_->Dialog().SetOptions(*options);
    files_->SetDialogFolder(Settings::FileDialogFolder());
    recent_->Restore();
    spellingCommands_->Choose(Settings::QuestionLanguage());
}

void TBorvanFrm::FormActivate() {
    platform::RunCommand([&] { ShowClipboard(); });
    // The open file may have changed elsewhere meanwhile; asked once the activation is done.
    QTimer::singleShot(0, disk_, [this] { platform::RunCommand([this] { disk_->Check(); }); });
}

void TBorvanFrm::CheckLanguage() {
    const int tag = LanguageTag(CurrentLanguage());
    for (QAction* a : {ui->Deutsch1, ui->English1, ui->Franais1})
        if (a->property("tag").toInt() == tag) a->setChecked(true);
}

void TBorvanFrm::ShowSubmenuHints() {
    // A submenu's item in its menu shows the submenu's hint like every other item.
    for (QMenu* menu : {ui->Stufesetzen1, ui->Dateisortieren1}) {
        menu->menuAction()->setStatusTip(menu->statusTip());
        menu->menuAction()->setToolTip(menu->toolTip());
    }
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
    if (!files_) return;  // still being made: it is made in the new language
    const QString hint = ui->HintPanel->text();
    const bool showsWindowHint = hint == windowHint_;
    ui->retranslateUi(this);
    ShowWebPageHint();
    ShowSubmenuHints();
    ShowCaption();
    FitStatusPanels();
    FitHintPanel();
    ShowWindowHint();
    if (showsWindowHint) DisplayHint(windowHint_);
    search_->Retranslate(hint);
    document_->retranslateSteps();
    UpdateActions();
    CheckLanguage();
    checks_->Retranslate();
    spellingCommands_->Retranslate();
    prints_->Retranslate();
    exchange_->Retranslate();
    recent_->Retranslate();
}

void TBorvanFrm::DisplayHint(const QString& hint) {
    ui->HintPanel->setText(hint);
    FitHintPanel();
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
        if (shortcut->isAmbiguous()) {
            // A fresh press opens the first menu with the letter (Qt would take turns across
            // presses, even after Esc); while one of them is open, the next one.
            QAction* open = menuBar()->activeAction();
            const bool menuOpen = open && open->menu() && open->menu()->isVisible();
            const qsizetype at = menuOpen ? shown.indexOf(open) : -1;
            menuBar()->setActiveAction(shown.at((at + 1) % shown.size()));
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched != menuBar()) {
        auto* menu = qobject_cast<QMenu*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (menu && text.size() == 1 &&
            !(key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier))) {
            const QKeySequence letter(QKeySequence::mnemonic(QLatin1Char('&') + text));
            const auto has = [&](QAction* a) {
                return a->isVisible() && QKeySequence::mnemonic(a->text()) == letter;
            };
            const QList<QAction*> items = menu->actions();
            if (std::none_of(items.begin(), items.end(),
                             [&](QAction* a) { return a->isEnabled() && has(a); })) {
                QList<QAction*> shown;
                for (QAction* a : menuBar()->actions())
                    if (has(a)) shown << a;
                const qsizetype at = shown.indexOf(menu->menuAction());
                if (at >= 0 && shown.size() > 1) {
                    menuBar()->setActiveAction(shown.at((at + 1) % shown.size()));
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TBorvanFrm::closeEvent(QCloseEvent* event) {
    bool canClose = false;
    platform::RunCommand([&] { canClose = files_->QuerySave(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // A normal end: the changes were saved or given up.
    recovery_->Discard();
    event->accept();
    Settings::SetWindowGeometry(saveGeometry());
    Settings::SetQuestionListColumns(list_->columnWidths());
    if (listShown_) {
        listState_ = listSplitter_->saveState();
        if (!isMaximized() && !isFullScreen()) listWindowSize_ = size();
    }
    if (listWindowSize_.isValid()) Settings::SetQuestionListWindowSize(listWindowSize_);
    if (!listState_.isEmpty()) Settings::SetQuestionListSplitter(listState_);
    emit Closed();
}

namespace {

// The local file a drop carries: its first URL when that names a local file.
QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void TBorvanFrm::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TBorvanFrm::dropEvent(QDropEvent* event) {
    const QString name = DroppedFile(event->mimeData());
    if (name.isEmpty()) return;
    event->acceptProposedAction();
    // Opened once the drop is over: the questions it asks must not run inside the drag.
    QMetaObject::invokeMethod(
        this, [this, name] { platform::RunCommand([&] { files_->OpenFile(name); }); },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------
// The caption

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

// ---------------------------------------------------------------------------------------
// Enabling and showing

void TBorvanFrm::UpdateActions() {
    const bool open = document_->isOpen();
    const bool modified = document_->isModified();
    const int n = document_->count();
    const int c = document_->current();
    const auto enable = [](std::initializer_list<QAction*> items, bool on) {
        for (QAction* a : items) a->setEnabled(on);
    };
    enable({ui->Speichern1, ui->Speichernunter1, ui->bernehmen1}, modified);
    enable({ui->Erster1, ui->Voriger1}, open && c > 0);
    enable({ui->Nchster1, ui->Letzter1}, open && c < n - 1);
    enable({ui->Entfernen1}, open && n > 0);
    enable({ui->Hinzufgen1,
            ui->Gehezu1,
            ui->Suchen1,
            ui->Weitersuchen1,
            ui->Rckwrtssuchen1,
            ui->Ersetzen1,
            checks_->Action(),
            ui->Listefiltern1,
            ui->StufeA1,
            ui->StufeB1,
            ui->StufeC1,
            ui->StufeD1,
            ui->Stufesetzen1->menuAction(),
            ui->Duplizieren1,
            ui->Nachoben1,
            ui->Nachunten1,
            ui->Dateisortieren1->menuAction(),
            ui->nachStufe1,
            ui->nachFrage1,
            ui->nachRichtigerAntwort1,
            prints_->PrintAction(),
            prints_->PreviewAction(),
            prints_->PdfAction(),
            exchange_->ExportAction()},
           open);
    // A file keeps one record.
    enable({ui->Ausgewhltelschen1}, open && n > 1);
    // The languages whose dictionary is installed.
    spellingCommands_->EnableLanguages();

    const RecordCommands::UndoState state = records_->Undoable();
    ui->Rckgngig1->setEnabled(state.canUndo);
    ui->Rckgngig1->setText(state.canUndo ? tr("&Rückgängig: %1").arg(state.undoStep)
                                         : tr("&Rückgängig"));
    ui->Wiederherstellen1->setEnabled(state.canRedo);
    ui->Wiederherstellen1->setText(state.canRedo ? tr("&Wiederherstellen: %1").arg(state.redoStep)
                                                 : tr("&Wiederherstellen"));

    if (!open) return;
    ui->NumberOfPanel->setText(CountText(n));
    ui->IndexPanel->setText(IndexText(c + 1));
}

void TBorvanFrm::ShowSelection() {
    const bool any = !edits_->Selection().isEmpty();
    for (QAction* a : {ui->Ausschneiden1, ui->Kopieren1}) a->setEnabled(any);
}

void TBorvanFrm::ShowClipboard() {
    ui->PasteButton->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
}

void TBorvanFrm::SetFileOpen(bool open) {
    fileShown_ = open;
    ui->Bearbeiten1->menuAction()->setVisible(open);
    ui->Datensatz1->menuAction()->setVisible(open);
    for (QAction* a : {ui->Speichern1, ui->Speichernunter1, ui->N10, ui->Exportieren1,
                       exchange_->ExportAction(), ui->N2, ui->Schlieen1})
        a->setVisible(open);
    const QList<QWidget*> fileWidgets = {
        ui->SaveButton,     ui->CutButton,     ui->CopyButton,     ui->PasteButton,
        ui->FilePropButton, ui->FirstButton,   ui->PreviousButton, ui->NextButton,
        ui->LastButton,     ui->AddButton,     ui->DeleteButton,   ui->PostButton,
        ui->MainPanel,      ui->NumberOfPanel, ui->IndexPanel,     ui->SearchButton};
    for (QWidget* w : fileWidgets) w->setVisible(open);
    FitHintPanel();
    ShowWindowHint();
    if (listSplitter_) ArrangeBars();
}

void TBorvanFrm::FitHintPanel() {
    const QRect hint = ui->HintPanel->geometry();
    const int width = fileShown_ ? ui->NumberOfPanel->x() : ui->Panel2->width();
    // One line as designed; a longer text (a search that went round in French) wraps, and
    // the bar grows for it instead of cutting it off.
    const int height = std::max(ui->NumberOfPanel->height(), ui->HintPanel->heightForWidth(width));
    ui->HintPanel->setGeometry(0, hint.y(), width, height);
    const int bar = hint.y() + height;
    if (bar == ui->Panel2->height()) return;
    ui->Panel2->setFixedSize(ui->Panel2->width(), bar);
    if (listSplitter_) ArrangeBars();
}

void TBorvanFrm::ShowWindowHint() {
    windowHint_ = fileShown_ ? QString()
                             : tr("Klicken Sie auf \"Neu\" oder \"Öffnen\", um eine "
                                  "Mirelo-Datei zu bearbeiten...");
    ui->ClientArea->setStatusTip(windowHint_);
}

// ---------------------------------------------------------------------------------------
// View menu

void TBorvanFrm::MakeListArea() {
    // The form keeps its size at the top of the splitter; it may be pushed up under the
    // list's pane, never stretched.
    auto* formArea = new QWidget;
    formArea->setObjectName(QStringLiteral("FormArea"));
    ui->MainPanel->setParent(formArea);
    ui->MainPanel->move(0, 0);
    ui->MainPanel->show();
    formArea->setMinimumWidth(ui->MainPanel->width());
    formArea->setMaximumHeight(ui->MainPanel->height());
    list_ = new QuestionList;
    listSplitter_ = new QSplitter(Qt::Vertical);
    listSplitter_->setObjectName(QStringLiteral("ListSplitter"));
    listSplitter_->setChildrenCollapsible(false);
    listSplitter_->addWidget(formArea);
    listSplitter_->addWidget(list_);
    listSplitter_->setStretchFactor(0, 0);
    listSplitter_->setStretchFactor(1, 1);
    // The bars keep their size at the left, as the form does.
    ui->Panel1->setFixedSize(ui->Panel1->size());
    ui->Panel2->setFixedSize(ui->Panel2->size());
    auto* layout = new QVBoxLayout(ui->ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ui->Panel1, 0, Qt::AlignLeft);
    layout->addWidget(listSplitter_, 1);
    layout->addWidget(ui->Panel2, 0, Qt::AlignLeft);
}

void TBorvanFrm::ArrangeBars() {
    const bool toolBar = ui->Symbolleiste1->isChecked();
    const bool statusBar = ui->Statusleiste1->isChecked();
    const bool list = fileShown_ && ui->Fragenliste1->isChecked();
    ui->Panel1->setVisible(toolBar);
    ui->Panel2->setVisible(statusBar);
    list_->setVisible(list);
    const int formHeight = ui->MainPanel->height();
    const int fixedHeight =
        (toolBar ? ui->Panel1->height() : 0) + formHeight + (statusBar ? ui->Panel2->height() : 0);
    const int width = ui->MainPanel->width();
    if (!list) {
        // The splitter and the size as the user left them, for when the list comes back.
        if (listShown_) {
            listState_ = listSplitter_->saveState();
            if (!isMaximized() && !isFullScreen()) listWindowSize_ = size();
        }
        // The form and the bars alone, as the window has always been: a fixed size.
        if (isMaximized()) showNormal();
        ui->ClientArea->setFixedSize(width, fixedHeight);
        setFixedSize(sizeHint());
        listShown_ = false;
        return;
    }
    // Room for a few rows of the list at least; the list takes what the window has more.
    constexpr int MinListHeight = 120;
    ui->ClientArea->setMinimumSize(width, fixedHeight + MinListHeight);
    ui->ClientArea->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(minimumSizeHint());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!listShown_) {
        listShown_ = true;
        listSplitter_->setSizes({formHeight, 280});
        if (!isMaximized()) {
            // As large as when the list was last shown, or room for some 15 rows.
            QSize size = listWindowSize_.isValid()
                             ? listWindowSize_
                             : QSize(std::max(this->width(), 800),
                                     std::max(this->height(),
                                              minimumSizeHint().height() - MinListHeight + 280));
            if (const QScreen* screen = this->screen()) {
                // On the screen, the frame included, however small it is.
                const QRect area = screen->availableGeometry();
                const QSize frame = frameGeometry().size() - this->size();
                size = size.boundedTo(area.size() - frame).expandedTo(minimumSize());
                resize(size);
                const QRect g = frameGeometry();
                move(
                    std::clamp(g.x(), area.left(), std::max(area.left(), area.right() - g.width())),
                    std::clamp(g.y(), area.top(),
                               std::max(area.top(), area.bottom() - g.height())));
            } else {
                resize(size);
            }
        }
        // The splitter as the user left it, once the window has its size: a later resize
        // would hand the difference to the list.
        if (!listState_.isEmpty()) {
            if (QLayout* outer = layout()) outer->activate();
            ui->ClientArea->layout()->activate();
            listSplitter_->restoreState(listState_);
        }
    }
}

void TBorvanFrm::FilterList() {
    if (!ui->Fragenliste1->isChecked()) {
        ui->Fragenliste1->setChecked(true);
        ArrangeBars();
    }
    listCommands_->FocusFilter();
}
