#include "editor/commands/EditCommands.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <utility>

#include "editor/widgets/RecordForm.h"
#include "platform/ErrorHandler.h"

namespace {

bool IsKey(const QEvent* event, QKeyCombination key) {
    return static_cast<const QKeyEvent*>(event)->keyCombination() == key;
}
bool IsDeleteKey(const QEvent* event) {
    return IsKey(event, QKeyCombination(Qt::ControlModifier, Qt::Key_D));
}
bool IsUndoKey(const QEvent* event) {
    return IsKey(event, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
}
bool IsRedoKey(const QEvent* event) {
    const QList<QKeySequence> keys = EditCommands::RedoKeys();
    return std::any_of(keys.begin(), keys.end(),
                       [event](const QKeySequence& key) { return IsKey(event, key[0]); });
}

}  // namespace

QList<QKeySequence> EditCommands::RedoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

EditCommands::EditCommands(QWidget& window, RecordForm& form, QMenu& popup)
    : QObject(&window), window_(window), form_(form) {
    for (QLineEdit* e : form_.Edits()) {
        // Typing replaces the selection, and a text set by a command drops it.
        connect(e, &QLineEdit::textChanged, this,
                [this, e] { platform::RunCommand([&] { SelectionOf(e); }); });
        // Cut and Copy follow a selection made with the keyboard as well as with the mouse;
        // what the edit drops as it loses the focus to the menu bar is kept below.
        connect(e, &QLineEdit::selectionChanged, this, [this, e] {
            if (e->hasFocus()) platform::RunCommand([&] { SelectionOf(e); });
        });
        e->installEventFilter(this);
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QWidget::customContextMenuRequested, this,
                [this, &popup, e](const QPoint& pos) {
                    emit contextMenuOpening(e, pos);
                    popup.exec(e->mapToGlobal(pos));
                    emit contextMenuClosed();
                });
    }
    // The context menu opens on the press, so the release that would report a selection
    // made with the keyboard never reaches the edit: Cut and Copy follow the edit as the
    // menu comes up.
    connect(&popup, &QMenu::aboutToShow, this, [this] {
        if (const QLineEdit* edit = FocusedEdit()) ShowSelection(edit->selectedText());
    });
}

bool EditCommands::IsRecordEdit(const QObject* object) const {
    const QList<QLineEdit*> edits = form_.Edits();
    return std::any_of(edits.begin(), edits.end(),
                       [object](const QLineEdit* e) { return e == object; });
}

QLineEdit* EditCommands::FocusedEdit() const {
    QWidget* focused = window_.focusWidget();
    return IsRecordEdit(focused) ? static_cast<QLineEdit*>(focused) : nullptr;
}

void EditCommands::Cut() {
    if (QLineEdit* edit = FocusedEdit()) edit->cut();
}

void EditCommands::Copy() {
    if (QLineEdit* edit = FocusedEdit()) edit->copy();
}

void EditCommands::Paste() {
    if (QLineEdit* edit = FocusedEdit()) edit->paste();
}

void EditCommands::Delete() {
    QLineEdit* edit = FocusedEdit();
    if (edit && edit->hasSelectedText()) edit->del();
}

void EditCommands::SelectionOf(const QLineEdit* edit) {
    ShowSelection(edit->selectedText());
}

void EditCommands::Left() {
    ShowSelection(QString());
}

void EditCommands::ShowSelection(const QString& text) {
    selection_ = text;
    emit selectionChanged(text);
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Ctrl+D is the context menu's Delete in every edit, also with the menu closed;
        // the edit's own binding would delete the character after the cursor instead.
        if (IsDeleteKey(event)) {
            event->accept();
            return true;
        }
        // The edit's own typing is undone and redone first; when it has nothing left,
        // the keys reach the file's undo and redo.
        if ((IsUndoKey(event) && !edit->isUndoAvailable()) ||
            (IsRedoKey(event) && !edit->isRedoAvailable())) {
            event->ignore();
            return true;
        }
        if (IsRedoKey(event)) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // A key with Alt that no enabled command took (the shortcut of a disabled one) is
        // not typed: Alt+V on the first record must not put a "v" into the text.
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !key->text().isEmpty())
            return true;
    }
    if (event->type() == QEvent::KeyPress && IsDeleteKey(event)) {
        platform::RunCommand([&] { Delete(); });
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsRedoKey(event) && edit->isRedoAvailable()) {
        edit->redo();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        platform::RunCommand([&] { SelectionOf(edit); });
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
            platform::RunCommand([&] { Left(); });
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
    return QObject::eventFilter(watched, event);
}
