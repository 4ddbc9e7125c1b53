#pragma once

#include "editor/language/Language.h"

// Makes the editor speak the language: its texts and Qt's, the help pages and the
// application's title. Every window follows once the event loop delivers the change.
void UseLanguage(Language language);
