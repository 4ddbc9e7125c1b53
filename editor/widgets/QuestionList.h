#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QTableView>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "questions/Mircls.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QuestionListModel;
class QuestionListProxy;

// A cell's text elided on the right to a width, as QFontMetrics::elidedText gives it, but
// measuring no more of the text than can matter: a question is often three times as wide
// as its column, and the list elides every visible cell each time it paints.
class RightElider {
public:
    QString operator()(const QString& text, const QFont& font, int width);

private:
    QFont font_;
    std::optional<QFontMetrics> metrics_;  // of font_
    std::array<qreal, 256> advances_{};    // of the characters a cell can hold
    qreal ellipsis_ = 0;
};

// The table of the question list: rows are chosen whole, and dragged rows move to where
// they are dropped. The keys that the window's menus also have (Strg+C, Strg+V, Strg+A,
// Entf) act on the list while it has the focus.
class QuestionTable : public QTableView {
    Q_OBJECT

public:
    explicit QuestionTable(QWidget* parent = nullptr);

signals:
    void deletePressed();
    void copyPressed();
    void pastePressed();
    // The selected rows were dropped before the view's row (rowCount(): after the last).
    void rowsDropped(int beforeViewRow);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The question list below the record form: a filter line (text, levels, only questions with
// problems, how many are shown) over a table of every question of the open file. Choosing a
// row asks to show its record (recordChosen); the window shows the record the form shows with
// showRecord. Rows are the records' indexes in the file, from 0.
class QuestionList : public QWidget {
    Q_OBJECT

public:
    explicit QuestionList(QWidget* parent = nullptr);

    QuestionListModel* model() const { return model_; }
    QuestionListProxy* proxy() const { return proxy_; }
    QuestionTable* table() const { return table_; }
    QLineEdit* filterEdit() const { return filterEdit_; }

    // The records of the selected rows, ascending; the current one when none is selected.
    std::vector<std::int32_t> selectedRecords() const;
    // Selects the record's row alone and scrolls to it, when the filter shows it; the row the
    // list is on already stays as it is with the selection around it. Asks nothing.
    void showRecord(std::int32_t record);
    // Selects these records' rows (the first one current) and scrolls to them.
    void selectRecords(const std::vector<std::int32_t>& records, std::int32_t current);
    // Puts the focus into the filter field with its text selected.
    void focusFilter();
    // The table of questions has the keyboard (not the filter): Einfügen means rows there.
    bool tableHasFocus() const;
    // The widths of the columns, for the next start; columns missing from widths keep theirs.
    QList<int> columnWidths() const;
    void setColumnWidths(const QList<int>& widths);
    // The records of the chosen rows as tab-separated lines onto the clipboard.
    void copySelection();
    // Where a drop before the view's row puts the selected records: the file row they go
    // before (the file's count: at the end).
    std::int32_t dropDestination(int beforeViewRow) const;

    // "%1 von %2 Fragen"
    QString countText() const;

signals:
    // The user chose a row: its record should be shown.
    void recordChosen(std::int32_t record);
    // Entf in the list.
    void deleteRequested();
    // Strg+V in the list: rows from the clipboard should come in after the shown record.
    void pasteRequested();
    // Rows were dragged before the file row destination.
    void moveRequested(const std::vector<std::int32_t>& records, std::int32_t destination);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
    void updateCount();
    void retranslate();
    void chooseFirst();
    void currentRowChanged(const QModelIndex& current);
    void choose(std::int32_t record);

    QuestionListModel* model_;
    QuestionListProxy* proxy_;
    QLineEdit* filterEdit_;
    QCheckBox* levelBoxes_[4];
    QCheckBox* problemsBox_;
    QLabel* countLabel_;
    QuestionTable* table_;
    bool following_ = false;  // the list follows the form: no row is chosen
    bool choosing_ = false;   // a row was chosen: the form's answer leaves the view alone
};

// The records as the list copies them: one line per record, tab-separated, in the columns of
// the table layout (Nr., Stufe, Frage 1-3, Kommentar, Antwort a-e, Richtige Antwort); numbers
// are the records' rows from 1. UTF-8.
std::string ListClipboardText(const TMireloFile& file, const std::vector<std::int32_t>& records);
