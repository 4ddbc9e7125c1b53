#pragma once

#include "platform/Help.h"

// Borvan's help: the pages built into the program (help/), the page of each context
// number and topic the program asks for, and the name of its help file.
namespace BorvanHelp {

inline constexpr char kHelpFileName[] = "Borvan.hlp";

platform::HelpBook Book();

// Makes the help commands name Borvan's help file and show its pages.
void Install();

}  // namespace BorvanHelp
