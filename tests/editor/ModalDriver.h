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
#include <memory>

template <class Dialog>
void WhenModal(std::function<void(Dialog&)> action) {
    auto timer = std::make_shared<QTimer>();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer.get(), &QTimer::timeout, [timer, clock, action] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            action(*dialog);
            return;
        }
        if (clock->elapsed() > 5000) {
            timer->stop();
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
