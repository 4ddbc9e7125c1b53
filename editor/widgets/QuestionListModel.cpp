/*
 * Presents the open file's question records as a table model, with a sort and filter proxy over
 * it. The model reads records straight from the file and finds each record's problems lazily, only
 * as far as rows are asked for. It caches folded text keys for sorting until the next change. The
 * window reports each change of the file through recordsInserted, recordsRemoved, recordsChanged
 * or recordsMoved. These announce the change to views in runs, with rowsNow_ mapping view rows to
 * file rows while an announcement is under way, or else fall back to a reset or a layout change.
 * The proxy hides the rows its ListFilter rejects and sorts through the model's lessThan.
 */
#include "editor/widgets/QuestionListModel.h"

#include <QCoreApplication>
#include <QMimeData>
#include <algorithm>
#include <numeric>

#include "editor/language/CoreTexts.h"
#include "platform/Ansi.h"
#include "questions/Codepage.h"
#include "questions/FileCheck.h"
#include "questions/TextFold.h"

namespace {

// Looks text up in the CoreTexts context, where the QT_TRANSLATE_NOOP markers below register the
// strings for translation.
QString Translated(const char* text) {
    return QCoreApplication::translate("CoreTexts", text);
}

// DOS bytes as the form shows them.
QString Shown(std::string_view dos) {
    // Record texts are stored as DOS code page bytes; they pass through the ANSI code page on
    // their way into a QString.
    return platform::AnsiToQString(DosToAnsi(dos));
}

QString FromCore(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The right answer as the form names it, in the editor's language.
QString RightAnswerShown(char code) {
    // The codes r, f and x get names of the editor's own; any other code is named by the core's
    // RightAnswerText, without translation.
    switch (code) {
        case 'r':
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Alles richtig"));
        case 'f':
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Alles falsch"));
        case 'x':
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Schwarzer Peter"));
        default:
            return FromCore(RightAnswerText(code));
    }
}

// A problem as briefly as the column shows it (the core's short name, translated).
QString ProblemShortShown(const Problem& p) {
    // The letter of the first code, for the kinds that name one answer.
    const QString first = FromCore(ProblemLetter(p.codes[0]));
    switch (p.kind) {
        case ProblemKind::EmptyQuestion:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Frage leer"));
        case ProblemKind::TooFewAnswers:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "< 2 Antworten"));
        case ProblemKind::RightAnswerEmpty:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "%1 leer")).arg(first);
        case ProblemKind::AnswerGap:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Lücke vor %1")).arg(first);
        case ProblemKind::SameAnswers:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "%1 = %2"))
                .arg(first, FromCore(ProblemLetter(p.codes[1])));
        case ProblemKind::UnknownRightAnswer:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Antwort %1"))
                .arg(FromCore(ProblemCode(p.codes[0])));
        case ProblemKind::UnknownLevel:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Stufe %1"))
                .arg(FromCore(ProblemCode(p.codes[0])));
        case ProblemKind::Spelling:
            return Translated(QT_TRANSLATE_NOOP("CoreTexts", "Rechtschreibung: „%1“"))
                .arg(FromCore(Cp437ToUtf8(p.word)));
        // A duplicate leaves the switch and is named by p.other in the return below.
        case ProblemKind::DuplicateQuestion:
            break;
    }
    return Translated(QT_TRANSLATE_NOOP("CoreTexts", "wie Nr. %1")).arg(p.other);
}

// Joins the short names with commas; a record without problems gets an empty string.
QString ProblemsShown(std::span<const Problem> problems) {
    QStringList names;
    for (const Problem& p : problems) names << ProblemShortShown(p);
    return names.join(QStringLiteral(", "));
}

// The tooltip gives each problem's full text, one per line.
QString ProblemsToolTip(std::span<const Problem> problems) {
    QStringList texts;
    for (const Problem& p : problems) texts << ProblemTextShown(p);
    return texts.join(QLatin1Char('\n'));
}

// Known codes by their place, unknown ones after them by their byte.
int CodeRank(int index, char code) {
    // E.g. a known code at index 2 ranks 2, while an unknown 'z' (index below 0, byte 122) ranks
    // 378, after every known code whatever its byte.
    return index >= 0 ? index : 256 + static_cast<unsigned char>(code);
}

std::string Folded(std::string_view dos) {
    // Folds case and umlauts, so texts that differ only in these compare equal and then fall back
    // to file order.
    return FoldText(dos, {.caseFold = true, .umlauts = true});
}

// Two records' problems read the same in the list (their record numbers aside).
bool SameProblems(std::span<const Problem> a, std::span<const Problem> b) {
    // Lists of different lengths differ; kind, other and both codes are compared pairwise, and the
    // word is not compared.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Problem& x, const Problem& y) {
                          return x.kind == y.kind && x.other == y.other &&
                                 x.codes[0] == y.codes[0] && x.codes[1] == y.codes[1];
                      });
}

}  // namespace

const QString QuestionListModel::RowsMimeType = QStringLiteral("application/x-borvan-rows");

QuestionListModel::QuestionListModel(QObject* parent) : QAbstractTableModel(parent) {}

QuestionListModel::~QuestionListModel() = default;

// The sort keys and problems of the previous file are dropped before the reset, so views that ask
// for data during the reset see the new file.
void QuestionListModel::setFile(const TMireloFile* file) {
    file_ = file;
    clearSortKeys();
    findProblemsAsAsked();
    resetRows();
}

int QuestionListModel::fileRow(int row) const {
    // Outside an announcement rowsNow_ is empty and model rows are file rows; during one it maps
    // each view row to its file row, and a row outside it gives -1.
    if (rowsNow_.empty()) return row;
    return row >= 0 && row < static_cast<int>(rowsNow_.size())
               ? rowsNow_[static_cast<std::size_t>(row)]
               : -1;
}

const TQuestionRecord* QuestionListModel::recordAt(int row) const {
    const int at = fileRow(row);
    // Null when there is no file, for a removed row during an announcement (-1), or for a row past
    // the file's end.
    if (!file_ || at < 0 || at >= file_->Count()) return nullptr;
    return &file_->Records[static_cast<std::size_t>(at)];
}

bool QuestionListModel::hasProblems(int row) const {
    const int at = fileRow(row);
    // Finds problems up to the row first, so asking about row 500 checks records 0 to 500 if they
    // are not found yet.
    return problemsUpTo(at).Any(at);
}

int QuestionListModel::rowCount(const QModelIndex& parent) const {
    // rows_, not the file's count: during an announcement the two differ.
    return parent.isValid() ? 0 : rows_;
}

int QuestionListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QuestionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const TQuestionRecord* record = recordAt(index.row());
    if (!record) return {};
    const TQuestionRecord& r = *record;
    // The file row, by which record numbers and problems are kept.
    const int row = fileRow(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case NumberColumn:
                // Numbers count from 1: file row 0 shows as Nr. 1.
                return row + 1;
            case LevelColumn:
                return FromCore(LevelText(r.Level));
            case QuestionColumn:
                return Shown(QuestionLine(r));
            case RightAnswerColumn:
                return RightAnswerShown(r.RightAnswer);
            case AnswersColumn:
                return AnswerCount(r);
            case CommentColumn:
                return Shown(r.Comment.view());
            case ProblemsColumn:
                return ProblemsShown(problemsUpTo(row).Of(row));
            default:
                return {};
        }
    }
    // problemsUpTo has found this row's problems before problems_ is read directly.
    if (role == Qt::ToolTipRole && index.column() == ProblemsColumn && problemsUpTo(row).Any(row))
        return ProblemsToolTip(problems_.Of(row));
    if (role == Qt::TextAlignmentRole &&
        (index.column() == NumberColumn || index.column() == AnswersColumn))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant QuestionListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case NumberColumn:
            return tr("Nr.");
        case LevelColumn:
            return tr("Stufe");
        case QuestionColumn:
            return tr("Frage");
        case RightAnswerColumn:
            return tr("Richtige Antwort");
        case AnswersColumn:
            return tr("Antworten");
        case CommentColumn:
            return tr("Kommentar");
        case ProblemsColumn:
            return tr("Probleme");
        default:
            return {};
    }
}

Qt::ItemFlags QuestionListModel::flags(const QModelIndex& index) const {
    // Rows are dropped between rows, never onto one.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    // Cells are never editable.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

QStringList QuestionListModel::mimeTypes() const {
    return {RowsMimeType};
}

QMimeData* QuestionListModel::mimeData(const QModelIndexList&) const {
    // The payload is empty: the type alone marks the drag as rows of this list, and the rows moved
    // are the table's selection.
    auto* data = new QMimeData;
    data->setData(RowsMimeType, {});
    return data;
}

Qt::DropActions QuestionListModel::supportedDropActions() const {
    return Qt::MoveAction;
}

Qt::DropActions QuestionListModel::supportedDragActions() const {
    return Qt::MoveAction;
}

void QuestionListModel::retranslate() {
    // Header and cell texts come from translations, so all of them are announced again.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, ColumnCount - 1));
}

// ---------------------------------------------------------------------------------------
// Changes

namespace {

// For each row before a change, the row its record has after it; -1 for a removed one.
using RowMap = std::vector<std::int32_t>;

}  // namespace

void QuestionListModel::findProblemsAsAsked() {
    // Problems found so far are dropped; a finder over the file's count lets problemsUpTo find
    // them again record by record. A missing or empty file gets no finder, so nothing is found.
    problems_ = RecordProblems();
    finder_ =
        file_ && file_->Count() > 0 ? std::make_unique<ProblemFinder>(file_->Count()) : nullptr;
}

const RecordProblems& QuestionListModel::problemsUpTo(int row) const {
    // Checks records in order until the row is covered; e.g. with 3 found and row 5, records 3, 4
    // and 5 are checked. Once the last record is done the finder goes, which also ends the loop
    // for rows past the file.
    while (finder_ && problems_.Found() <= row) {
        problems_.FindNext(*finder_, file_->Records[static_cast<std::size_t>(problems_.Found())]);
        if (problems_.Found() == file_->Count()) finder_.reset();
    }
    return problems_;
}

RecordProblems QuestionListModel::takeProblems() {
    // Returns the problems as they stood, perhaps found only part-way, and finds the new ones for
    // every record at once, so that each row can be compared.
    RecordProblems old = std::move(problems_);
    finder_.reset();
    problems_ =
        file_ ? RecordProblems(FindProblems(file_->Records), file_->Count()) : RecordProblems();
    return old;
}

void QuestionListModel::announceProblems(const RecordProblems& old,
                                         const std::vector<std::int32_t>& oldToNew) {
    // Records whose problems read differently now: the column and the filter of "only with
    // problems" must look at them again.
    std::vector<std::int32_t> changed;
    for (std::size_t oldRow = 0; oldRow < oldToNew.size(); ++oldRow) {
        const std::int32_t row = oldToNew[oldRow];
        // Removed records (-1) have no row left to update.
        if (row < 0 || row >= rows_) continue;
        // A row not found before counts as changed: nothing was known of it.
        const auto before = static_cast<std::int32_t>(oldRow);
        if (before >= old.Found() || !SameProblems(old.Of(before), problems_.Of(row)))
            changed.push_back(row);
    }
    // Sorted so that adjacent rows join into runs.
    std::sort(changed.begin(), changed.end());
    const std::vector<RowRun> runs = Runs(changed);
    // Past MaxRunsAnnounced runs, a single change from the first to the last changed row stands
    // for all of them.
    if (runs.size() > MaxRunsAnnounced) {
        emit dataChanged(index(runs.front().first, ProblemsColumn),
                         index(runs.back().last, ProblemsColumn));
        return;
    }
    for (const RowRun& run : runs)
        emit dataChanged(index(run.first, ProblemsColumn), index(run.last, ProblemsColumn));
}

void QuestionListModel::resetRows() {
    beginResetModel();
    rows_ = file_ ? file_->Count() : 0;
    endResetModel();
}

void QuestionListModel::recordsInserted(const std::vector<std::int32_t>& rows) {
    if (!file_ || rows.empty()) return;
    // Cached keys are indexed by file row, and these rows have shifted.
    clearSortKeys();
    // The problems are the new ones while the rows are announced, so that the filter judges
    // the new rows by them.
    const RecordProblems old = takeProblems();
    const std::vector<RowRun> runs = Runs(rows);
    // Too many runs: one reset instead of many insert announcements.
    if (runs.size() > MaxRunsAnnounced) return resetRows();
    // Old rows shift down by the inserted rows before them.
    RowMap map;
    map.reserve(static_cast<std::size_t>(rows_));
    std::size_t k = 0;
    // rows are the inserted records' new file rows, which this loop needs ascending; every other
    // new row holds an old record, so map[old] = new. E.g. 5 records now, with {1, 3} inserted:
    // map = [0, 2, 4].
    for (std::int32_t row = 0; row < file_->Count(); ++row) {
        if (k < rows.size() && rows[k] == row)
            ++k;
        else
            map.push_back(row);
    }
    // Insertions are announced from the first run, each in the numbering after it; until
    // the last, the rows not yet announced are not there.
    rowsNow_ = map;
    // In the example rowsNow_ [0, 2, 4] becomes [0, 1, 2, 4] after run {1} and [0, 1, 2, 3, 4]
    // after run {3}, the identity, so it is cleared afterwards.
    for (const RowRun& run : runs) {
        beginInsertRows({}, run.first, run.last);
        RowMap added(static_cast<std::size_t>(run.last - run.first + 1));
        std::iota(added.begin(), added.end(), run.first);
        rowsNow_.insert(rowsNow_.begin() + run.first, added.begin(), added.end());
        rows_ += run.last - run.first + 1;
        endInsertRows();
    }
    rowsNow_.clear();
    announceProblems(old, map);
}

void QuestionListModel::recordsRemoved(const std::vector<std::int32_t>& rows) {
    if (!file_ || rows.empty()) return;
    clearSortKeys();
    const RecordProblems old = takeProblems();
    const std::vector<RowRun> runs = Runs(rows);
    if (runs.size() > MaxRunsAnnounced) return resetRows();
    // Old rows map to their new rows and removed ones to -1; e.g. 5 rows with {1, 3} removed gives
    // map = [0, -1, 1, -1, 2].
    RowMap map(static_cast<std::size_t>(rows_));
    std::size_t k = 0;
    std::int32_t next = 0;
    for (std::int32_t row = 0; row < rows_; ++row) {
        if (k < rows.size() && rows[k] == row) {
            map[static_cast<std::size_t>(row)] = -1;
            ++k;
        } else {
            map[static_cast<std::size_t>(row)] = next++;
        }
    }
    // Removals from the last run, so that the runs before keep their numbers; until the
    // first, the removed rows not yet announced are still there, without a record.
    rowsNow_ = map;
    // In the example, erasing index 3 and then index 1 leaves [0, 1, 2].
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        beginRemoveRows({}, run->first, run->last);
        rowsNow_.erase(rowsNow_.begin() + run->first, rowsNow_.begin() + run->last + 1);
        rows_ -= run->last - run->first + 1;
        endRemoveRows();
    }
    rowsNow_.clear();
    announceProblems(old, map);
}

void QuestionListModel::recordsChanged(const std::vector<std::int32_t>& rows) {
    if (!file_ || rows.empty()) return;
    clearSortKeys();
    // Found anew as far as rows are asked for, as after a load: a replace in every record
    // would otherwise check the whole file at once. Only rows from the first changed one on
    // can read differently now.
    findProblemsAsAsked();
    const std::vector<RowRun> runs = Runs(rows);
    if (runs.size() > MaxRunsAnnounced) {
        // All columns of the changed records, for their own texts.
        emit dataChanged(index(runs.front().first, 0), index(runs.back().last, ColumnCount - 1));
    } else {
        for (const RowRun& run : runs)
            emit dataChanged(index(run.first, 0), index(run.last, ColumnCount - 1));
    }
    // rows.front() is taken as the lowest changed row; a row at or past rows_ has nothing shown to
    // announce.
    if (rows.front() < rows_)
        emit dataChanged(index(rows.front(), ProblemsColumn), index(rows_ - 1, ProblemsColumn));
}

void QuestionListModel::recordsMoved(const Reordering& reordering) {
    if (!file_ || reordering.empty()) return;
    clearSortKeys();
    const RecordProblems old = takeProblems();
    // For each old row, the row its record has now.
    const std::vector<std::int32_t> map = NewRows(reordering, rows_);
    bool announced = false;
    const std::vector<BlockMove> blocks = AsBlockMoves(reordering);
    // No blocks, or more than MaxRunsAnnounced of them, goes straight to the layout change below.
    if (!blocks.empty() && blocks.size() <= MaxRunsAnnounced) {
        // Block by block; until the last, the rows stand where the blocks so far put them.
        announced = true;
        rowsNow_ = map;
        for (const BlockMove& move : blocks) {
            // beginMoveRows refuses moves that Qt holds invalid, such as a destination inside the
            // block; the layout change then announces the order instead.
            if (!beginMoveRows({}, move.first, move.last, {}, move.destination)) {
                announced = false;
                break;
            }
            const auto first = rowsNow_.begin() + move.first;
            const auto last = rowsNow_.begin() + move.last + 1;
            const auto to = rowsNow_.begin() + move.destination;
            // Upwards the block goes in front of destination; downwards the rows between the block
            // and destination come before it. E.g. [a, b, c, d] with block 0..0 and destination 3
            // becomes [b, c, a, d].
            if (move.destination < move.first)
                std::rotate(to, first, last);
            else
                std::rotate(first, last, to);
            endMoveRows();
        }
        rowsNow_.clear();
    }
    if (!announced) {
        // A new order of all rows: the selection and the current row go with their records.
        rowsNow_ = map;
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        // With rowsNow_ = map, fileRow of a persistent index's old row gives its record's new row.
        for (const QModelIndex& i : before) after << index(fileRow(i.row()), i.column());
        changePersistentIndexList(before, after);
        rowsNow_.clear();
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // Record numbers follow the order.
    if (rows_ > 0) emit dataChanged(index(0, NumberColumn), index(rows_ - 1, NumberColumn));
    // The problems column for records whose problems now read differently.
    announceProblems(old, map);
}

// ---------------------------------------------------------------------------------------
// Sorting the view

void QuestionListModel::clearSortKeys() {
    questionKeys_.clear();
    commentKeys_.clear();
    problemKeys_.clear();
}

const std::vector<std::string>& QuestionListModel::textKeys(int column) const {
    // Keys for every record are built together on first use, indexed by file row, and kept until
    // clearSortKeys.
    std::vector<std::string>& keys = column == QuestionColumn  ? questionKeys_
                                     : column == CommentColumn ? commentKeys_
                                                               : problemKeys_;
    if (keys.empty() && file_ && file_->Count() > 0) {
        keys.resize(static_cast<std::size_t>(file_->Count()));
        for (int row = 0; row < file_->Count(); ++row) {
            const TQuestionRecord& r = file_->Records[static_cast<std::size_t>(row)];
            std::string& key = keys[static_cast<std::size_t>(row)];
            // Problem keys are the shown text in lower case, and building them finds the problems
            // of every record.
            if (column == QuestionColumn)
                key = Folded(QuestionLine(r));
            else if (column == CommentColumn)
                key = Folded(r.Comment.view());
            else
                key = ProblemsShown(problemsUpTo(row).Of(row)).toLower().toStdString();
        }
    }
    return keys;
}

bool QuestionListModel::lessThan(int column, int left, int right) const {
    // The rows given are model rows; they are turned into file rows here.
    left = fileRow(left);
    right = fileRow(right);
    // Without a record to compare, file rows alone decide.
    if (!file_ || left < 0 || right < 0) return left < right;
    const TQuestionRecord& a = file_->Records[static_cast<std::size_t>(left)];
    const TQuestionRecord& b = file_->Records[static_cast<std::size_t>(right)];
    int order = 0;
    switch (column) {
        case LevelColumn:
            order = CodeRank(LevelIndex(a.Level), a.Level) - CodeRank(LevelIndex(b.Level), b.Level);
            break;
        case RightAnswerColumn:
            order = CodeRank(RightAnswerIndex(a.RightAnswer), a.RightAnswer) -
                    CodeRank(RightAnswerIndex(b.RightAnswer), b.RightAnswer);
            break;
        case AnswersColumn:
            order = AnswerCount(a) - AnswerCount(b);
            break;
        case QuestionColumn:
        case CommentColumn:
        case ProblemsColumn: {
            const std::vector<std::string>& keys = textKeys(column);
            order =
                keys[static_cast<std::size_t>(left)].compare(keys[static_cast<std::size_t>(right)]);
            break;
        }
        default:
            break;
    }
    // Equal keys, and columns without a key such as the number, fall back to file order, so ties
    // keep the file's order.
    return order != 0 ? order < 0 : left < right;
}

// ---------------------------------------------------------------------------------------
// The proxy

QuestionListProxy::QuestionListProxy(QuestionListModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), source_(source) {
    setSourceModel(source);
    // Rows the model announces are sorted and filtered as they arrive.
    setDynamicSortFilter(true);
}

void QuestionListProxy::setFilter(const ListFilter& filter) {
    // keep_ is built from the stored filter; a filter that keeps everything is dropped, so
    // filterAcceptsRow accepts rows without looking at records.
    filter_ = filter;
    keep_.emplace(filter_);
    if (keep_->KeepsAll()) keep_.reset();
    invalidateFilter();
}

void QuestionListProxy::sort(int column, Qt::SortOrder order) {
    // Ascending by number is the file's own order, which column -1 gives unsorted; descending
    // still sorts, with every key equal, by file row reversed.
    if (column == QuestionListModel::NumberColumn && order == Qt::AscendingOrder) column = -1;
    QSortFilterProxyModel::sort(column, order);
}

bool QuestionListProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    if (!keep_) return true;
    const TQuestionRecord* record = source_->recordAt(sourceRow);
    // A row without a record, as during a removal announcement, is hidden.
    return record && keep_->Keeps(*record, source_->hasProblems(sourceRow));
}

bool QuestionListProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // The indexes given here are source indexes, so their rows are model rows.
    return source_->lessThan(left.column(), left.row(), right.row());
}
