// The pdf command of borvan-cli, which starts this program with the arguments it has checked.

#include <iostream>
#include <string>
#include <vector>

#include "tools/FindCommand.h"
#include "tools/PdfArguments.h"
#include "tools/PdfCommand.h"
#include "tools/ToolMain.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunTool([&] {
        const auto parsed = ParsePdfArguments(args);
        if (!parsed) {
            std::cerr << "Aufruf: " BORVAN_PDF_CALL "\n";
            return kWrongUsage;
        }
        WritePdfFile(*parsed);
        return 0;
    });
}
