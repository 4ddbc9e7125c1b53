// The workbook format of borvan-cli: loads the module that holds it at the first workbook.

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "interchange/Xlsx.h"
#include "tools/Installed.h"
#include "tools/WorkbookModule.h"

namespace {

const WorkbookFunctions& Load() {
    const std::filesystem::path module = Installed(BORVAN_WORKBOOK_MODULE);
    // Loaded once and kept to the end of the process.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    using Get = const WorkbookFunctions* (*)();
    const auto get =
        handle ? reinterpret_cast<Get>(::dlsym(handle, kWorkbookFunctionsName)) : nullptr;
    if (!get) {
        // The loader's own words tell what is missing, for whoever mends the installation.
        const char* reason = ::dlerror();
        throw std::runtime_error(module.string() +
                                 ": Modul für Excel-Arbeitsmappen kann nicht geladen werden "
                                 "(borvan neu installieren)" +
                                 (reason ? std::string("\n  ") + reason : std::string()));
    }
    return *get();
}

const WorkbookFunctions& Workbook() {
    static const WorkbookFunctions& functions = Load();  // tried again after a failure
    return functions;
}

}  // namespace

std::string BuildXlsx(std::span<const TQuestionRecord> records) {
    return Workbook().build(records);
}

ImportResult ParseXlsx(std::string_view bytes) {
    return Workbook().parse(bytes);
}
