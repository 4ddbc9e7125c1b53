#pragma once

#include <QString>
#include <exception>

// An exception's message in the editor's language. The core's errors carry German texts
// that the tool and the files rely on; each kind and code gets its translation here, with
// the same code, index or text in it. Without a translation installed the result is the
// core's text exactly. Anything that is not one of the core's errors keeps its own text.
QString TranslatedErrorMessage(const std::exception& e);
