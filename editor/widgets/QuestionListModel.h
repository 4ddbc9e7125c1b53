#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "questions/Mircls.h"
#include "questions/Operations.h"
#include "questions/QuestionList.h"

// The question list's rows: one per record of the open file, in the file's order, with the
// columns the list shows. It reads the records the document holds and is told of every
// change after it is made, row by row, so that it announces only the rows that changed.
class QuestionListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        NumberColumn,
        LevelColumn,
        QuestionColumn,
        RightAnswerColumn,
        AnswersColumn,
        CommentColumn,
        ProblemsColumn,
        ColumnCount
    };

    // More runs of inserted or removed rows than this are announced as a new list: row by
    // row, every view and proxy would go through the whole list once per run.
    static constexpr std::size_t MaxRunsAnnounced = 64;

    explicit QuestionListModel(QObject* parent = nullptr);
    ~QuestionListModel() override;

    // The file to show (nullptr: none); every row is new.
    void setFile(const TMireloFile* file);
    const TMireloFile* file() const { return file_; }

    // The record on a row of the model; nullptr for none. While a change is announced the
    // model's rows are not yet the file's.
    const TQuestionRecord* recordAt(int row) const;
    bool hasProblems(int row) const;

    // Orders two rows by a column as a click on its header sorts the list; rows alike keep the
    // file's order.
    bool lessThan(int column, int left, int right) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Dragging rows: the list itself moves them; the data only says they come from a list.
    static const QString RowsMimeType;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

    // The changes of the file, each told after it is made. Rows ascend.
    void recordsInserted(const std::vector<std::int32_t>& rows);  // rows after inserting
    void recordsRemoved(const std::vector<std::int32_t>& rows);   // rows before removing
    void recordsChanged(const std::vector<std::int32_t>& rows);
    void recordsMoved(const Reordering& reordering);
    // The header texts of the columns in the language of the moment.
    void retranslate();

private:
    // Finds the problems anew and gives back the ones before.
    RecordProblems takeProblems();
    // Forgets the problems found; they are found again as rows are asked for.
    void findProblemsAsAsked();
    // The problems, found at least up to the file's row.
    const RecordProblems& problemsUpTo(int row) const;
    // Tells of the rows whose problems changed; oldToNew: each old row's row now (-1: gone).
    void announceProblems(const RecordProblems& old, const std::vector<std::int32_t>& oldToNew);
    void resetRows();
    void clearSortKeys();
    const std::vector<std::string>& textKeys(int column) const;

    // The file's row of a row of the model; -1 for a row whose record is gone.
    int fileRow(int row) const;

    const TMireloFile* file_ = nullptr;
    int rows_ = 0;  // the rows announced so far
    // While a change is announced: the file's row of each row of the model (-1: none).
    std::vector<std::int32_t> rowsNow_;
    // A file just set, or records just changed, have their problems found only as far as
    // rows are asked for, so that a large file shows at once; finder_ finds the rest (none:
    // all are found). Insertions, removals and moves find them all anew, to announce only
    // the rows whose problems differ.
    mutable RecordProblems problems_;
    mutable std::unique_ptr<ProblemFinder> finder_;
    // Folded texts of the Frage, Kommentar and Probleme columns, made when a sort needs them.
    mutable std::vector<std::string> questionKeys_, commentKeys_, problemKeys_;
};

// Which rows the list shows and in which order: the filter line's text, levels and "only with
// problems", and the column whose header was clicked.
class QuestionListProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit QuestionListProxy(QuestionListModel* source, QObject* parent = nullptr);

    void setFilter(const ListFilter& filter);
    const ListFilter& filter() const { return filter_; }

    // By "Nr." upwards is the file's order: the rows then keep it without being sorted.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QuestionListModel* source_;
    ListFilter filter_;
    std::optional<RecordFilter> keep_;  // none: every row passes
};
