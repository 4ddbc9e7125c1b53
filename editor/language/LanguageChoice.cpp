#include "editor/language/LanguageChoice.h"

#include "editor/language/HelpTopics.h"
#include "editor/language/Names.h"
#include "platform/ErrorHandler.h"

void UseLanguage(Language language) {
    // The windows hear of the change from posted events, so all of this is in place before
    // any of them looks.
    ApplyLanguage(language);
    BorvanHelp::Install(language);
    platform::SetApplicationTitle(borvan::ApplicationTitleText());
}
