#pragma once

#include <QString>

#include "editor/Settings.h"
#include "platform/Dialogs.h"

// Where the file dialogs with a folder of their own open (Importieren, Exportieren als, Als
// PDF exportieren): in the folder of the last file they took or wrote, also after a restart;
// before that, for what is written from the open file, in that file's folder; else in the
// folder the other file dialogs share. A folder that is gone gives way to the next.
namespace dialogfolders {

// Readies the dialog's state before it shows. openFile: the file written from, or none; a
// save dialog proposes its base name with the extension of the dialog's filter entry.
void Propose(platform::FileDialogState& state, Settings::OwnFolder dialog,
             const QString& openFile = {});

// Keeps the folder of the file chosen in the dialog, for its next use.
void Remember(Settings::OwnFolder dialog, const QString& chosen);

}  // namespace dialogfolders
