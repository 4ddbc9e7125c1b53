#pragma once

#include <string_view>

namespace print {

struct PrintJob;

// Writes the job as a PDF file on A4 with its fonts embedded. The pages go to the file as
// they are painted, through the same sink as every save: the old file stays whole until the
// new one is complete. A failed write throws the save's EInOutError.
void WritePdf(std::string_view fileName, const PrintJob& job);

}  // namespace print
