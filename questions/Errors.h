#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Every failure of the core is one of these. The message is the German text the user
// sees, in UTF-8.
class EMireloError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed file step. ErrorCode is the operating-system code (2, 3, 4, 5, ...) or one
// of the run-time codes 100 (read past the end) and 101 (disk full).
class EInOutError : public EMireloError {
public:
    explicit EInOutError(int code);
    int ErrorCode;
};

// "Listenindex überschreitet das Maximum (%d)"
class EListError : public EMireloError {
public:
    explicit EListError(long long index);
    long long Index;
};

// "'%s' ist kein gültiger Integerwert"; text is UTF-8. Control bytes in it show as '?',
// in the message and in Text alike.
class EConvertError : public EMireloError {
public:
    explicit EConvertError(std::string_view text);
    std::string Text;
};

// "Zu wenig Arbeitsspeicher"
class EOutOfMemory : public EMireloError {
public:
    EOutOfMemory();
};

// A refused operation with a message of its own (too many records and the like).
class ELimitError : public EMireloError {
public:
    using EMireloError::EMireloError;
};

// The message for an input/output error code: 2 "Datei nicht gefunden", ...,
// any other code "E/A-Fehler %d".
std::string InOutErrorMessage(int code);
