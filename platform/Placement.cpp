/*
 * Places a tool window beside its owner within the screen's available area. Around gives the first
 * of four spots around a rectangle where the whole window fits. PlaceBeside tries the owner's
 * frame, then the clear rectangle, then clamps. MoveBeside gathers the rectangles in global
 * coordinates and moves the window to PlaceBeside's point.
 */
#include "platform/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace platform {

namespace {

// Right of, below, left of and above the rectangle, in this order.
std::optional<QPoint> Around(const QRect& r, const QSize& size, const QRect& room) {
    // QRect::right() is left()+width()-1, so right()+1 is the first column past the rectangle, and
    // every spot touches it without overlapping.
    const QPoint places[] = {
        {r.right() + 1, r.top()},
        {r.left(), r.bottom() + 1},
        {r.left() - size.width(), r.top()},
        {r.left(), r.top() - size.height()},
    };
    for (const QPoint& place : places)
        if (room.contains(QRect(place, size))) return place;
    return std::nullopt;
}

}  // namespace

QPoint PlaceBeside(const QRect& owner, const QSize& size, const QRect& room, const QRect& clear) {
    if (const auto place = Around(owner, size, room)) return *place;
    if (!clear.isEmpty())
        if (const auto place = Around(clear, size, room)) return *place;
    // Pushed back into the room; a window larger than the room keeps its top left corner in.
    const int x =
        std::max(room.left(), std::min(owner.right() + 1, room.right() + 1 - size.width()));
    // As for x above: with room 0..1919 and owner right 1800, a width of 400 gives min(1801, 1520)
    // = 1520. A width of 2000 gives -80, which max raises to 0.
    const int y = std::max(room.top(), std::min(owner.top(), room.bottom() + 1 - size.height()));
    return {x, y};
}

void MoveBeside(QWidget& window, const QWidget& owner, const QWidget* keepInSight) {
    const QWidget& top = *owner.window();
    const QRect frame = top.frameGeometry();
    const QScreen* screen = top.screen() ? top.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : frame;
    const QSize size = window.frameGeometry().size().expandedTo(window.sizeHint());
    QRect clear;
    if (keepInSight && keepInSight->isVisible())
        clear = QRect(keepInSight->mapToGlobal(QPoint(0, 0)), keepInSight->size());
    window.move(PlaceBeside(frame, size, room, clear));
}

}  // namespace platform
