#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where a tool window of the given frame size goes beside an owner's frame within the
// screen's room: right of it, else below, else left, else above; where none fits (a large
// window on a small screen), beside the part of the owner that must stay in sight (clear,
// when not empty) in the same order; else as near to the right of the owner as the room
// allows, never outside the room.
QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& room,
                   const QRect& clear = {});

// Moves window beside owner's window on owner's screen, keeping clear of the widget
// keepInSight when given.
void MoveBeside(QWidget& window, const QWidget& owner, const QWidget* keepInSight = nullptr);

}  // namespace platform
