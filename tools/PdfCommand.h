#pragma once

#include "tools/PdfArguments.h"

// Every question of the input as a PDF on A4, as the editor prints it, its labels in the
// language of the environment. Failures throw.
void WritePdfFile(const PdfArguments& args);
