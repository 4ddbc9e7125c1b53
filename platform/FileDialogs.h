#pragma once

// The parts of the real open and save dialogs, apart so each can be checked without
// showing a dialog.

#include <QString>
#include <memory>

#include "platform/Dialogs.h"

class QFileDialog;
class QMessageBox;

namespace platform {

// Title, open or save, the filter entries with the last one chosen, the default extension
// and the last name.
void SetUpFileDialog(QFileDialog& dialog, const FileDialogState& state, bool save);

struct FileDialogChoice {
    QString fileName;     // empty when none
    int filterIndex = 1;  // 1-based entry of the filter
};
// The name and filter entry the dialog holds now.
FileDialogChoice TakeFileDialogChoice(const QFileDialog& dialog, const QString& filter);

// Saving under name asks first: only a save dialog told to, and only for a file that exists.
bool NeedsOverwriteQuestion(const FileDialogState& state, bool save, const QString& name);
std::unique_ptr<QMessageBox> CreateOverwriteQuestion(const QString& name, const QString& title,
                                                     QWidget* parent = nullptr);

}  // namespace platform
