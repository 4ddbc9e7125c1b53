/*
 * Runs the command inside a try block, then flushes standard output and checks its state, so a
 * write that failed unnoticed still yields exit code 1.
 */
#include "tools/ToolMain.h"

#include <exception>
#include <iostream>

int RunTool(const std::function<int()>& command) {
    try {
        const int code = command();
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "Ausgabe fehlgeschlagen\n";
            return 1;
        }
        return code;
    } catch (const std::exception& e) {
        std::cerr << "borvan-cli: " << e.what() << "\n";
        return 1;
    }
}
