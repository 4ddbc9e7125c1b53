#include "editor/widgets/AnswerListBox.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "editor/widgets/SpellingMarks.h"

namespace {

// Where a row's text starts, as the style lays it out.
QRect TextRect(const QStyleOptionViewItem& option) {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
    // The style draws the text this far inside its rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return rect.adjusted(margin, 0, -margin, 0);
}

class FixedRowDelegate : public QStyledItemDelegate {
public:
    explicit FixedRowDelegate(TAnswerListBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TAnswerListBox::RowHeight);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!list_->misspelt) return;
        const QString text = index.data(Qt::DisplayRole).toString();
        const std::vector<ShownRange> ranges = list_->misspelt(text);
        if (ranges.empty()) return;
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        const QRect rect = TextRect(shown);
        const QFontMetricsF metrics(shown.font);
        // The text is centred in the row; the line goes just below its baseline.
        const qreal baseline =
            rect.top() + (rect.height() - metrics.height()) / 2 + metrics.ascent() + 1.5;
        painter->save();
        painter->setClipRect(rect);
        for (const ShownRange& r : ranges) {
            const qreal x = rect.left() + metrics.horizontalAdvance(text.left(r.start));
            const qreal width = metrics.horizontalAdvance(text.mid(r.start, r.length));
            spellingmarks::PaintWave(*painter, {x, baseline}, width);
        }
        painter->restore();
    }

    // The position in the row's text nearest to x (viewport coordinates); option: as the
    // view paints the row.
    int PositionAt(QStyleOptionViewItem option, const QModelIndex& index, int x) const {
        initStyleOption(&option, index);
        const QRect rect = TextRect(option);
        const QString text = index.data(Qt::DisplayRole).toString();
        const QFontMetricsF metrics(option.font);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qreal mid = rect.left() + metrics.horizontalAdvance(text.left(i)) +
                              metrics.horizontalAdvance(text.at(i)) / 2;
            if (x < mid) return static_cast<int>(i);
        }
        return static_cast<int>(text.size());
    }

private:
    TAnswerListBox* list_;
};

}  // namespace

TAnswerListBox::TAnswerListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setUniformItemSizes(true);
    setItemDelegate(new FixedRowDelegate(this));
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    // A drop lands on an entry, not between two: the indicator frames the entry.
    setDragDropOverwriteMode(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

int TAnswerListBox::RowAt(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

std::vector<ShownRange> TAnswerListBox::Underlined(int row) const {
    if (!misspelt || row < 0 || row >= count()) return {};
    return misspelt(item(row)->text());
}

int TAnswerListBox::TextPositionAt(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) return -1;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return static_cast<const FixedRowDelegate*>(itemDelegate())->PositionAt(option, index, pos.x());
}

void TAnswerListBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key());
    // The list has no text to copy: Ctrl+C here copies nothing (the view would copy the
    // current entry).
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TAnswerListBox::mousePressEvent(QMouseEvent* event) {
    // Only the left button on an existing entry may start a drag.
    leftButtonDrag_ = event->button() == Qt::LeftButton && RowAt(event->position().toPoint()) >= 0;
    QListWidget::mousePressEvent(event);
}

void TAnswerListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void TAnswerListBox::startDrag(Qt::DropActions) {
    if (!leftButtonDrag_) return;
    leftButtonDrag_ = false;
    const QModelIndexList rows = selectedIndexes();
    if (rows.isEmpty()) return;

    auto* drag = new QDrag(this);
    // The item model's own data type, so that the view shows where the entry would land.
    drag->setMimeData(model()->mimeData(rows));
    const QRect rect = visualRect(rows.first());
    drag->setPixmap(viewport()->grab(rect));
    drag->setHotSpot(mapFromGlobal(QCursor::pos()) - viewport()->mapToParent(rect.topLeft()));
    // The drop has moved the entry already; whatever action the drag reports, nothing is
    // removed here.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

bool TAnswerListBox::Accepts(QObject* source) const {
    return dragOverHandler ? dragOverHandler(source) : false;
}

void TAnswerListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (!Accepts(event->source())) {
        event->ignore();
        return;
    }
    QListWidget::dragEnterEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TAnswerListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!Accepts(event->source())) {
        event->ignore();
        return;
    }
    // The base class places the drop indicator; the decision to accept is ours.
    QListWidget::dragMoveEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TAnswerListBox::dropEvent(QDropEvent* event) {
    setState(QAbstractItemView::NoState);
    stopAutoScroll();
    viewport()->update();
    if (!Accepts(event->source())) {
        event->ignore();
        return;
    }
    if (dragDropHandler) dragDropHandler(event->source(), event->position().toPoint());
    event->setDropAction(Qt::MoveAction);
    event->accept();
}
