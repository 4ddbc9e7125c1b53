/*
 * Shows the question file as a sortable, filterable table and ties it to the record form.
 * QuestionTable is the view: it paints cells the fast way, turns copy, paste and delete into
 * signals, and runs drag and drop inside the table, reporting only where the rows were dropped.
 * QuestionList wraps the table with a filter bar and maps view rows of QuestionListProxy to record
 * numbers of QuestionListModel. It uses following_ to tell selection changes that it or the model
 * causes from the user's, so only the user's emit recordChosen. choosing_ stops showRecord from
 * moving the selection while the form answers a choice. ListClipboardText turns records into
 * tab-separated clipboard text.
 */
#include "editor/widgets/QuestionList.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "editor/language/DosText.h"
#include "editor/widgets/QuestionListModel.h"
#include "interchange/Csv.h"
#include "questions/FileCheck.h"

// ---------------------------------------------------------------------------------------
// The table

namespace {

// Draws a cell's single line of text the short way: the style's own way lays the text out
// four times a cell (its sizes for the check box, the icon and the text, then eliding),
// which made a long list slow to show. The cell's panel, selection and focus frame are the
// style's as before.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text is copied out of the option, then cleared, so the style draws only the panel,
    // selection and focus frame; the text is then drawn once here.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        // Without HasDisplay the style skips its own text layout entirely.
        cell.features &= ~QStyleOptionViewItem::HasDisplay;
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        // An empty cell needs nothing more than the style's panel.
        if (text.isEmpty()) return;

        // As the style places and colours the text of an item.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
        // A disabled cell uses the Disabled colour group even in an active window; only an enabled
        // cell in an inactive window takes Inactive.
        QPalette::ColorGroup group =
            cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        // The clip keeps glyphs that stick out from spilling into the next cell.
        painter->setClipRect(cell.rect);
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected
                                                      ? QPalette::HighlightedText
                                                      : QPalette::Text));
        // Right elision, the table's mode, goes through the cached elider; any other mode asks the
        // font metrics directly.
        painter->drawText(
            area, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine,
            cell.textElideMode == Qt::ElideRight
                ? elide_(text, cell.font, area.width())
                : cell.fontMetrics.elidedText(text, cell.textElideMode, area.width()));
        painter->restore();
    }

private:
    // mutable because paint is const but the elider caches its measurements for each font.
    mutable RightElider elide_;
};

}  // namespace

// Caches one font: the advance of every character index that advances_ holds, plus the ellipsis
// width. They are measured again only when the font changes, so repainting many cells in the same
// font measures nothing new.
QString RightElider::operator()(const QString& text, const QFont& font, int width) {
    if (!metrics_ || font_ != font) {
        font_ = font;
        metrics_.emplace(font);
        const QFontMetricsF metrics(font);
        for (std::size_t c = 0; c < advances_.size(); ++c)
            advances_[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
        ellipsis_ = metrics.horizontalAdvance(QChar(0x2026));
    }
    // The characters' widths, summed, tell where the text surely fits and how much of it can
    // matter; pairs of letters may sit closer or wider than their widths say, hence the
    // margins.
    const qreal sure = width - 2 - 0.02 * width;
    const qreal enough = width + 2 * ellipsis_ + 4 + 0.02 * width;
    qreal sum = 0;
    qsizetype used = 0;
    // Summing stops once the sum passes enough, so a long text costs only the characters that
    // could still show.
    for (; used < text.size() && sum <= enough; ++used) {
        const char16_t c = text[used].unicode();
        // Tabs and the like are laid out by rules of their own.
        if (c < 0x20 || c >= advances_.size())
            return metrics_->elidedText(text, Qt::ElideRight, width);
        sum += advances_[c];
    }
    // Whole text summed and within sure: it is returned as it is, without asking the metrics.
    if (used == text.size() && sum <= sure) return text;
    // Otherwise only the summed prefix goes to elidedText; thanks to the margins above, the
    // characters past enough lie beyond anything the elided result could show.
    return metrics_->elidedText(used == text.size() ? text : text.left(used), Qt::ElideRight,
                                width);
}

QuestionTable::QuestionTable(QWidget* parent) : QTableView(parent) {
    // The delegate is parented to the table, so it lives as long as the view.
    setItemDelegate(new CellDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setAlternatingRowColors(true);
    // Tab leaves the table instead of moving from cell to cell.
    setTabKeyNavigation(false);
    // Every row as high as a line of text: the view need not measure any row.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Font height plus 6 pixels; for example, a 16-pixel font gives 22-pixel rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsMovable(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(DragDrop);
    // Without overwrite mode the indicator shows above or below a row, which dropEvent reads to
    // find the insertion point.
    setDragDropOverwriteMode(false);
    setDefaultDropAction(Qt::MoveAction);
}

namespace {

// The same four keys that keyPressEvent handles; the two must be kept in step.
bool IsListKey(const QKeyEvent* key) {
    return key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
           key->matches(QKeySequence::SelectAll) ||
           (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier);
}

}  // namespace

bool QuestionTable::event(QEvent* event) {
    // These keys belong to the list while it has the focus, not to the menu items of the
    // record form's edits.
    if (event->type() == QEvent::ShortcutOverride && IsListKey(static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key to the table as a KeyPress instead of
        // firing a shortcut.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

// Each of these keys only sends a signal; the owner does the work.
void QuestionTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyPressed();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        emit pastePressed();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit deletePressed();
        return;
    }
    QTableView::keyPressEvent(event);
}

void QuestionTable::startDrag(Qt::DropActions) {
    // The list moves the records itself when they are dropped; the drag must not remove rows
    // whatever the drop reports, so it is not the item view's.
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData(rows));
    // The result of exec is not used, so no rows are removed here, however the drop ends.
    drag->exec(Qt::MoveAction);
}

void QuestionTable::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags from this same table that carry the model's row type are taken; anything else is
    // refused on entering, moving and dropping alike.
    if (event->source() != this || !event->mimeData()->hasFormat(QuestionListModel::RowsMimeType)) {
        event->ignore();
        return;
    }
    QTableView::dragEnterEvent(event);
}

void QuestionTable::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() != this || !event->mimeData()->hasFormat(QuestionListModel::RowsMimeType)) {
        event->ignore();
        return;
    }
    QTableView::dragMoveEvent(event);
}

void QuestionTable::dropEvent(QDropEvent* event) {
    if (event->source() != this || !event->mimeData()->hasFormat(QuestionListModel::RowsMimeType)) {
        event->ignore();
        return;
    }
    // before is a view row: for example, a drop below view row 3 gives 4, a drop above or onto it
    // gives 3, and a drop outside all rows gives the row count, meaning the end.
    const QModelIndex at = indexAt(event->position().toPoint());
    int before = model()->rowCount();
    if (at.isValid()) before = dropIndicatorPosition() == BelowItem ? at.row() + 1 : at.row();
    // Reported as a copy, so that nothing else removes the dragged rows.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The drop is handled here without the base class, so the view's drag state and indicator are
    // reset by hand.
    setState(NoState);
    viewport()->update();
    // The owner turns the view row into a record through dropDestination.
    emit rowsDropped(before);
}

// ---------------------------------------------------------------------------------------
// The list

QuestionList::QuestionList(QWidget* parent)
    : QWidget(parent),
      model_(new QuestionListModel(this)),
      proxy_(nullptr),
      filterEdit_(new QLineEdit(this)),
      problemsBox_(new QCheckBox(this)),
      countLabel_(new QLabel(this)),
      table_(new QuestionTable(this)) {
    setObjectName(QStringLiteral("QuestionList"));
    // While the rows change the view moves its current row by itself: that chooses nothing.
    // Held before the proxy and the view hear of a change, released after they did.
    const auto hold = [this] { following_ = true; };
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, hold);
    connect(model_, &QAbstractItemModel::rowsAboutToBeInserted, this, hold);
    connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this, hold);
    connect(model_, &QAbstractItemModel::rowsAboutToBeMoved, this, hold);
    connect(model_, &QAbstractItemModel::layoutAboutToBeChanged, this, hold);
    // Created after the hold connections, so those run before the proxy's own handlers of the same
    // model signals, since slots run in the order they were connected.
    proxy_ = new QuestionListProxy(model_, this);
    filterEdit_->setObjectName(QStringLiteral("ListFilter"));
    filterEdit_->setClearButtonEnabled(true);
    filterEdit_->installEventFilter(this);
    problemsBox_->setObjectName(QStringLiteral("ListProblemsOnly"));
    countLabel_->setObjectName(QStringLiteral("ListCount"));
    table_->setObjectName(QStringLiteral("ListTable"));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(filterEdit_, 1);
    // One box per level letter in LevelCodes; box i is bit i of the filter's levels.
    for (int i = 0; i < 4; ++i) {
        auto* box =
            new QCheckBox(QString(QLatin1Char(LevelCodes[static_cast<std::size_t>(i)])), this);
        box->setObjectName(QStringLiteral("ListLevel") + box->text());
        box->setChecked(true);
        levelBoxes_[i] = box;
        bar->addWidget(box);
        connect(box, &QCheckBox::toggled, this, &QuestionList::applyFilter);
    }
    bar->addWidget(problemsBox_);
    bar->addWidget(countLabel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(table_, 1);

    // The view creates its selection model in setModel, so this must come before the
    // selectionModel connection below.
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    // Starts in record order.
    table_->sortByColumn(QuestionListModel::NumberColumn, Qt::AscendingOrder);
    QHeaderView* header = table_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Only the question column stretches, which is why setColumnWidths leaves it alone.
    header->setSectionResizeMode(QuestionListModel::QuestionColumn, QHeaderView::Stretch);
    const QFontMetrics metrics = table_->fontMetrics();
    // Each fixed column gets the width of a sample text plus 16 pixels of padding.
    const auto width = [&metrics](const char* sample) {
        return metrics.horizontalAdvance(QLatin1String(sample)) + 16;
    };
    table_->setColumnWidth(QuestionListModel::NumberColumn, width("Nr. 9999"));
    table_->setColumnWidth(QuestionListModel::LevelColumn, width("Stufe"));
    table_->setColumnWidth(QuestionListModel::RightAnswerColumn, width("Schwarzer Peter"));
    table_->setColumnWidth(QuestionListModel::AnswersColumn, width("Antworten"));
    table_->setColumnWidth(QuestionListModel::CommentColumn, width("Kommentar mittlerer L"));
    table_->setColumnWidth(QuestionListModel::ProblemsColumn, width("Lücke vor (b)"));

    connect(filterEdit_, &QLineEdit::textChanged, this, &QuestionList::applyFilter);
    connect(problemsBox_, &QCheckBox::toggled, this, &QuestionList::applyFilter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { currentRowChanged(current); });
    connect(table_, &QuestionTable::copyPressed, this, &QuestionList::copySelection);
    connect(table_, &QuestionTable::deletePressed, this, &QuestionList::deleteRequested);
    connect(table_, &QuestionTable::pastePressed, this, &QuestionList::pasteRequested);
    // A drop moves the selected records (or the current one when none is selected) to just before
    // the record that dropDestination finds.
    connect(table_, &QuestionTable::rowsDropped, this, [this](int before) {
        const std::vector<std::int32_t> records = selectedRecords();
        if (!records.empty()) emit moveRequested(records, dropDestination(before));
    });
    // Connected after the proxy, so it runs once the proxy and the view have handled the change,
    // and then refreshes the count.
    const auto release = [this] {
        following_ = false;
        updateCount();
    };
    connect(model_, &QAbstractItemModel::modelReset, this, release);
    connect(model_, &QAbstractItemModel::rowsInserted, this, release);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, release);
    connect(model_, &QAbstractItemModel::rowsMoved, this, release);
    connect(model_, &QAbstractItemModel::layoutChanged, this, release);
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { updateCount(); });

    retranslate();
    updateCount();
}

void QuestionList::retranslate() {
    filterEdit_->setPlaceholderText(tr("Filter (Strg+L)"));
    filterEdit_->setToolTip(
        tr("Zeigt nur die Fragen, die den Text in einem ihrer Felder "
           "enthalten (Escape leert das Feld)"));
    filterEdit_->setStatusTip(filterEdit_->toolTip());
    for (QCheckBox* box : levelBoxes_) {
        box->setToolTip(tr("Zeigt die Fragen der Stufe %1").arg(box->text()));
        box->setStatusTip(box->toolTip());
    }
    problemsBox_->setText(tr("Nur mit Problemen"));
    problemsBox_->setToolTip(
        tr("Zeigt nur die Fragen, an denen die Prüfung der Datei etwas "
           "findet"));
    problemsBox_->setStatusTip(problemsBox_->toolTip());
    // The table has no tooltip of its own, only a status tip.
    table_->setToolTip({});
    table_->setStatusTip(
        tr("Alle Fragen der Datei; Klick auf eine Spaltenüberschrift sortiert "
           "die Liste, Ziehen verschiebt Fragen"));
    model_->retranslate();
    updateCount();
}

void QuestionList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

bool QuestionList::eventFilter(QObject* watched, QEvent* event) {
    if (watched != filterEdit_) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape is claimed as a shortcut override so that no Escape shortcut takes it; returning
        // false lets it arrive as the KeyPress handled below.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return false;
        }
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The keypad modifier is allowed so that keypad Enter and arrows count too.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    switch (key->key()) {
        case Qt::Key_Escape:
            // Clearing sends textChanged, which applies the filter again.
            filterEdit_->clear();
            return true;
        case Qt::Key_Down:
            // Into the list, on the row the list is on (the first when none).
            if (!table_->currentIndex().isValid() && proxy_->rowCount() > 0)
                table_->setCurrentIndex(proxy_->index(0, 0));
            table_->setFocus(Qt::TabFocusReason);
            return true;
        // Enter chooses the first row that passes the filter.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseFirst();
            return true;
        default:
            return false;
    }
}

void QuestionList::applyFilter() {
    ListFilter filter;
    filter.text = dostext::Stored(filterEdit_->text());
    filter.levels = 0;
    // Example: boxes 0 and 2 checked give levels 0b0101 = 5; with no box checked, levels stays 0.
    for (int i = 0; i < 4; ++i)
        if (levelBoxes_[i]->isChecked()) filter.levels |= static_cast<std::uint8_t>(1u << i);
    filter.onlyWithProblems = problemsBox_->isChecked();
    // Filtering again moves the view's current row; following_ keeps that from choosing a record.
    following_ = true;
    proxy_->setFilter(filter);
    following_ = false;
    updateCount();
}

QString QuestionList::countText() const {
    // Example: "12 von 300 Fragen" when the filter leaves 12 of 300 records.
    return tr("%1 von %2 Fragen").arg(proxy_->rowCount()).arg(model_->rowCount());
}

void QuestionList::updateCount() {
    countLabel_->setText(countText());
}

void QuestionList::chooseFirst() {
    if (proxy_->rowCount() == 0) return;
    const QModelIndex first = proxy_->index(0, 0);
    following_ = true;
    // The selection moves under following_, so currentRowChanged stays silent; choose is then
    // called once on purpose.
    table_->selectionModel()->setCurrentIndex(
        first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    following_ = false;
    table_->scrollTo(first);
    // View row 0 is mapped to its record, because sorting and filtering reorder the rows.
    choose(proxy_->mapToSource(first).row());
}

void QuestionList::choose(std::int32_t record) {
    // The form follows and tells the list, before the view has made its selection.
    choosing_ = true;
    emit recordChosen(record);
    choosing_ = false;
}

void QuestionList::currentRowChanged(const QModelIndex& current) {
    // Ignores changes made while following_ is set, and the invalid index the view reports when it
    // has no current row.
    if (following_ || !current.isValid()) return;
    choose(proxy_->mapToSource(current).row());
}

std::vector<std::int32_t> QuestionList::selectedRecords() const {
    std::vector<std::int32_t> records;
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        records.push_back(proxy_->mapToSource(row).row());
    // With nothing selected, the current row stands in.
    if (records.empty() && table_->currentIndex().isValid())
        records.push_back(proxy_->mapToSource(table_->currentIndex()).row());
    // Sorted into record order with duplicates removed, whatever order the selection gave.
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    return records;
}

void QuestionList::showRecord(std::int32_t record) {
    if (record < 0 || record >= model_->rowCount()) return;
    const QModelIndex at = proxy_->mapFromSource(model_->index(record, 0));
    // A record hidden by the filter has no view row and is not shown. While choose is emitting,
    // the view has not yet made its selection, so moving it here would work against the user's
    // click.
    if (!at.isValid() || choosing_) return;
    // The selection is replaced only when the row is not already current and selected, so a
    // selection of several rows around the current one stays.
    if (table_->currentIndex().row() != at.row() ||
        !table_->selectionModel()->isRowSelected(at.row(), {})) {
        following_ = true;
        table_->selectionModel()->setCurrentIndex(
            at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        following_ = false;
    }
    table_->scrollTo(at);
}

void QuestionList::selectRecords(const std::vector<std::int32_t>& records, std::int32_t current) {
    QItemSelection selection;
    for (const std::int32_t record : records) {
        if (record < 0 || record >= model_->rowCount()) continue;
        const QModelIndex at = proxy_->mapFromSource(model_->index(record, 0));
        // Records outside the model or hidden by the filter are skipped.
        if (at.isValid()) selection.select(at, at);
    }
    following_ = true;
    const QModelIndex currentAt = current >= 0 && current < model_->rowCount()
                                      ? proxy_->mapFromSource(model_->index(current, 0))
                                      : QModelIndex();
    if (currentAt.isValid())
        table_->selectionModel()->setCurrentIndex(currentAt, QItemSelectionModel::NoUpdate);
    table_->selectionModel()->select(
        selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    following_ = false;
    if (currentAt.isValid()) table_->scrollTo(currentAt);
}

bool QuestionList::tableHasFocus() const {
    return table_->hasFocus();
}

QList<int> QuestionList::columnWidths() const {
    QList<int> widths;
    // One width per model column, in column order, the question column included.
    for (int column = 0; column < QuestionListModel::ColumnCount; ++column)
        widths.append(table_->columnWidth(column));
    return widths;
}

void QuestionList::setColumnWidths(const QList<int>& widths) {
    // Extra entries are ignored, and missing ones leave their columns as they are.
    for (int column = 0; column < QuestionListModel::ColumnCount && column < widths.size();
         ++column) {
        // The question column takes the room the others leave.
        if (column != QuestionListModel::QuestionColumn)
            table_->setColumnWidth(column, widths.at(column));
    }
}

void QuestionList::focusFilter() {
    filterEdit_->setFocus(Qt::ShortcutFocusReason);
    // Everything is selected so that typing replaces the old filter text.
    filterEdit_->selectAll();
}

void QuestionList::copySelection() {
    const TMireloFile* file = model_->file();
    // No file loaded: there is nothing to copy.
    if (!file) return;
    const std::vector<std::int32_t> records = selectedRecords();
    if (records.empty()) return;
    // Replaces the clipboard's text with the rows of the chosen records.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(ListClipboardText(*file, records)));
}

std::int32_t QuestionList::dropDestination(int beforeViewRow) const {
    // Example: with 5 view rows, before 5 or -1 means the end (the model's row count); before 2
    // gives the record shown in view row 2, so the move lands just ahead of it.
    if (beforeViewRow < 0 || beforeViewRow >= proxy_->rowCount()) return model_->rowCount();
    return proxy_->mapToSource(proxy_->index(beforeViewRow, 0)).row();
}

// ---------------------------------------------------------------------------------------
// Copying

std::string ListClipboardText(const TMireloFile& file, const std::vector<std::int32_t>& records) {
    // The table layout's rows as the exchange formats write them, each numbered by its row.
    std::string out;
    // Records out of range are skipped. Each record goes through BuildTabSeparatedRows alone, as a
    // span of one, so its number stays its own row + 1 even when the chosen rows are not next to
    // each other; for example, row 0 is numbered 1.
    for (const std::int32_t row : records) {
        if (row < 0 || row >= file.Count()) continue;
        out += BuildTabSeparatedRows(std::span(&file.Records[static_cast<std::size_t>(row)], 1),
                                     false, row + 1);
    }
    return out;
}
