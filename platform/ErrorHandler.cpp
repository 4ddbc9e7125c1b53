#include "platform/ErrorHandler.h"

#include <QCoreApplication>

#include "platform/Dialogs.h"

namespace platform {

namespace {
QString g_title;  // the application's, set when it starts
MessageTranslator g_translator = nullptr;

// The error box must come even when the translation itself fails.
QString ShownMessage(const std::exception& e) {
    if (g_translator) {
        try {
            return g_translator(e);
        } catch (...) {
        }
    }
    return QString::fromUtf8(e.what());
}
}  // namespace

void SetMessageTranslator(MessageTranslator translator) {
    g_translator = translator;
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
    CaptionedMessage(ExceptionMessageText(ShownMessage(e)), ApplicationTitle(), MsgType::Error,
                     mbOK);
}

void ShowUnknownException() {
    CaptionedMessage(
        ExceptionMessageText(QCoreApplication::translate("ErrorHandler", "Unbekannter Fehler")),
        ApplicationTitle(), MsgType::Error, mbOK);
}

}  // namespace platform
