#pragma once

#include <string>
#include <vector>

// borvan-cli pdf: drawing needs Qt's fonts and painting, whose libraries take longer to load
// than the other commands take to run. So the drawing is a program of its own, installed
// beside borvan-cli, and this process becomes that program. Gives kWrongUsage for a wrong
// call and otherwise does not return; throws when the program cannot be started.
int StartPdfProgram(const std::vector<std::string>& args);
