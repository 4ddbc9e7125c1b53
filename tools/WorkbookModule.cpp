// The workbook module of borvan-cli: the workbook format with its libraries, loaded only when
// a workbook is read or written. The module takes everything else it calls from borvan-cli.

#include "tools/WorkbookModule.h"

#include "interchange/Xlsx.h"

extern "C" __attribute__((visibility("default"))) const WorkbookFunctions*
BorvanWorkbookFunctions() {
    static constexpr WorkbookFunctions functions{&BuildXlsx, &ParseXlsx};
    return &functions;
}
