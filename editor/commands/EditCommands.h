#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class QLineEdit;
class QMenu;
class QWidget;
class RecordForm;

// The five edits of the record form as the Edit commands see them: cut, copy, paste and
// delete on the focused edit, the context menu, Ctrl+D, Ctrl+Z and Ctrl+Y between an edit's
// own typing and the file's steps, and the selection an edit has, which the Cut and Copy
// items follow.
class EditCommands : public QObject {
    Q_OBJECT

public:
    // window: whose focused edit the commands act on. popup: the edits' context menu.
    EditCommands(QWidget& window, RecordForm& form, QMenu& popup);

    // The keys of the file's redo, which an edit's own redo answers first.
    static QList<QKeySequence> RedoKeys();

    // The text selected in the edit the user works in, as last seen.
    QString Selection() const { return selection_; }

    void Cut();
    void Copy();
    void Paste();
    // Deletes the selected text of the focused edit, and nothing without a selection.
    void Delete();

    // The edit's selection after a mouse release, and none once the focus left the edits.
    void SelectionOf(const QLineEdit* edit);
    void Left();

signals:
    void selectionChanged(const QString& text);
    // The context menu opens at pos (the edit's coordinates), and is closed again, its
    // chosen item done.
    void contextMenuOpening(QLineEdit* edit, const QPoint& pos);
    void contextMenuClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* FocusedEdit() const;
    bool IsRecordEdit(const QObject* object) const;

    QWidget& window_;
    RecordForm& form_;
    void ShowSelection(const QString& text);

    QString selection_;
    // The selection of the edit that gave the focus to the menu bar (Alt, Alt+letter), which
    // the edit itself drops then; it is given back when the focus returns.
    struct KeptSelection {
        QLineEdit* edit = nullptr;
        int start = 0;
        int end = 0;
        int cursor = 0;
    } menuBarSelection_;
};
