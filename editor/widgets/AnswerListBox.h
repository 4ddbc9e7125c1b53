#pragma once

#include <QListWidget>
#include <functional>
#include <vector>

#include "spelling/LineSpelling.h"

// The answer list of the record form. Answers are reordered by dragging one onto
// another; the list leaves the move itself to its owner (dragDropHandler), so that one
// function does every reorder. The drag is started and ended here: Qt's own item drag
// removes the source row once the drop reports a move, which under X11 deletes the answer
// that was just moved.
class TAnswerListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TAnswerListBox(QWidget* parent = nullptr);

    // Height of every row, in pixels.
    static constexpr int RowHeight = 14;

    // Whether a drag coming from source may be dropped here.
    std::function<bool(QObject* source)> dragOverHandler;
    // A drag from source was dropped at pos (viewport coordinates).
    std::function<void(QObject* source, const QPoint& pos)> dragDropHandler;

    // The row under pos (viewport coordinates), or -1 below the last entry.
    int RowAt(const QPoint& pos) const;

    // The misspelt words of an answer, underlined as its row is painted; none without.
    std::function<std::vector<ShownRange>(const QString& answer)> misspelt;
    // What the row's underline shows.
    std::vector<ShownRange> Underlined(int row) const;
    // The position in the row's text at pos (viewport coordinates), as the row shows it;
    // -1 off the rows.
    int TextPositionAt(const QPoint& pos) const;

signals:
    // A key went down while the list has the focus, before the list handles it.
    void keyDown(int key);
    // A double click anywhere in the list.
    void doubleClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool Accepts(QObject* source) const;
    bool leftButtonDrag_ = false;
};
