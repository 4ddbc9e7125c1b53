/*
 * Recolours a label while the mouse is over it and emits clicked for a left press and release
 * inside it. Entering and leaving set the palette's text colour to AColor or NColor, update
 * MouseInPos, then call the matching callback if set, otherwise repaint. The left press only arms
 * pressed_; the release checks it.
 */
#include "about/VeloraHotLabel.h"

#include <QMouseEvent>

// Read from the palette now, so a palette set later leaves NColor as it was.
TVeloraHotLabel::TVeloraHotLabel(QWidget* parent) : QLabel(parent) {
    NColor = FontColor();
    AColor = palette().color(QPalette::HighlightedText);
}

QColor TVeloraHotLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TVeloraHotLabel::setFontColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

void TVeloraHotLabel::CMMouseEnter() {
    setFontColor(AColor);
    MouseInPos = true;
    if (OnMouseEnter)
        OnMouseEnter(this);
    else
        repaint();
}

void TVeloraHotLabel::CMMouseLeave() {
    setFontColor(NColor);
    MouseInPos = false;
    if (OnMouseExit)
        OnMouseExit(this);
    else
        repaint();
}

// Neither notification goes on to the base label.
void TVeloraHotLabel::enterEvent(QEnterEvent*) {
    CMMouseEnter();
}

void TVeloraHotLabel::leaveEvent(QEvent*) {
    CMMouseLeave();
}

void TVeloraHotLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TVeloraHotLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // A release dragged outside the label still disarms the press but emits nothing.
        if (rect().contains(event->position().toPoint())) emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}
