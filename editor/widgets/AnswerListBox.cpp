#include "editor/widgets/AnswerListBox.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(TAnswerListBox::RowHeight);
        return size;
    }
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
