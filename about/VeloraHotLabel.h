#pragma once

#include <QColor>
#include <QLabel>
#include <functional>

// Colours of the link label. The hot-light colour stands for the desktop's colour of
// links; purple is the label's colour under the mouse.
inline const QColor clHotLight{0, 102, 204};
inline const QColor clPurple{128, 0, 128};

// A label that shows its text in NColor and switches to AColor while the mouse is over it.
// The colour fields are plain: writing them changes nothing on screen until the mouse next
// enters or leaves.
class TVeloraHotLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor NColor MEMBER NColor)
    Q_PROPERTY(QColor AColor MEMBER AColor)
    Q_PROPERTY(bool MouseInPos MEMBER MouseInPos)
public:
    using NotifyEvent = std::function<void(QObject* sender)>;

    // NColor starts as the label's text colour at this moment, AColor as the colour of
    // highlighted text.
    explicit TVeloraHotLabel(QWidget* parent = nullptr);

    QColor NColor;
    QColor AColor;
    bool MouseInPos = false;
    NotifyEvent OnMouseEnter;  // called instead of repainting when the mouse enters
    NotifyEvent OnMouseExit;   // called instead of repainting when the mouse leaves

    // The text colour on screen.
    QColor FontColor() const;

    // What the label does when the mouse enters or leaves it.
    void CMMouseEnter();
    void CMMouseLeave();

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setFontColor(const QColor& color);
    bool pressed_ = false;
};
