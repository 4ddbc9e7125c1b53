#include "platform/ErrorHandler.h"

#include "platform/Dialogs.h"

namespace platform {

namespace {
QString g_title;  // the application's, set when it starts
}

void SetApplicationTitle(const QString& title) {
    g_title = title;
}

QString ApplicationTitle() {
    return g_title;
}

QString ExceptionMessageText(const QString& message) {
    // Compared as a character code: letters, digits and '?' get a full stop; '.', '!', ')',
    // ',', '-', a space and the other marks below '.' leave the message as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ShowException(const std::exception& e) {
    CaptionedMessage(ExceptionMessageText(QString::fromUtf8(e.what())), ApplicationTitle(),
                     MsgType::Error, mbOK);
}

void ShowUnknownException() {
    CaptionedMessage(ExceptionMessageText(QStringLiteral("Unbekannter Fehler")), ApplicationTitle(),
                     MsgType::Error, mbOK);
}

}  // namespace platform
