#pragma once

#include "editor/language/Language.h"
#include "platform/Help.h"

// Borvan's help: the pages built into the program (help/, in English and French under
// help/en/ and help/fr/ with the same names), the page of each context number and topic
// the program asks for, and the name of its help file.
namespace BorvanHelp {

inline constexpr char kHelpFileName[] = "Borvan.hlp";

platform::HelpBook Book(Language language = Language::German);

// Makes the help commands name Borvan's help file and show its pages in the language.
void Install(Language language = Language::German);

}  // namespace BorvanHelp
