#pragma once

// Drives a real modal dialog from inside its own event loop: the action runs once the
// expected kind of modal widget is up. A watchdog closes every modal window after a few
// seconds, so a dialog that never comes or never closes fails the test instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

// The name of the driver's timer, so a test can see that none is left behind.
inline const char kWhenModalTimer[] = "WhenModal";

// Whether every WhenModal has finished and freed its timer. The timer goes with the next
// turn of the event loop, so check with QTRY_VERIFY.
inline bool NoModalDriverLeft() {
    return !QCoreApplication::instance()->findChild<QTimer*>(QLatin1String(kWhenModalTimer),
                                                             Qt::FindDirectChildrenOnly);
}

template <class Dialog>
void WhenModal(std::function<void(Dialog&)> action) {
    // Owned by the application and deleted once done: a timer held by its own callback
    // would never be freed.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setObjectName(QLatin1String(kWhenModalTimer));
    timer->setInterval(10);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            action(*dialog);
            // Only now: the action may spin the event loop, and this callback still runs.
            timer->deleteLater();
            return;
        }
        if (clock.elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            qWarning("WhenModal: the expected dialog did not come up");
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible() || !widget->isModal()) continue;
                if (auto* dialog = qobject_cast<QDialog*>(widget))
                    dialog->reject();
                else
                    widget->close();
            }
        }
    });
    timer->start();
}
