#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace platform {

// The application's title, used as the error box's caption; empty until the application
// sets it.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// How an exception's message reads in the error box. Without one the message is the
// exception's own text (UTF-8); the editor installs one that speaks its language.
// nullptr restores the default.
using MessageTranslator = QString (*)(const std::exception& e);
void SetMessageTranslator(MessageTranslator translator);

// The default error handler: shows the message in the error box (application title as
// caption, error icon, OK). A '.' is added when the last character sorts after '.'.
// Goes through the dialog provider, so tests see it as a message of type Error with
// button OK.
void ShowException(const std::exception& e);
QString ExceptionMessageText(const QString& message);  // the text as shown, '.' rule applied

// The same box for something thrown that is no std::exception.
void ShowUnknownException();

// Every command handler runs inside this: an exception ends the command and is shown;
// none crosses the event loop.
template <class F>
void RunCommand(F&& command) {
    try {
        std::forward<F>(command)();
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowUnknownException();
    }
}

}  // namespace platform
