/*
 * Picks the starting folder and proposed file name for the file dialogs that have a folder of
 * their own, and stores the folder of the file the user finally chose.
 */
#include "editor/DialogFolders.h"

#include <QDir>
#include <QFileInfo>

namespace dialogfolders {

void Propose(platform::FileDialogState& state, Settings::OwnFolder dialog,
             const QString& openFile) {
    const QFileInfo open(openFile);
    const QString candidates[] = {Settings::OwnDialogFolder(dialog),
                                  openFile.isEmpty() ? QString() : open.absolutePath(),
                                  Settings::FileDialogFolder()};
    // Cleared first, so if none of the candidates exists as a folder the dialog gets no folder at
    // all.
    state.folder.clear();
    for (const QString& folder : candidates) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            state.folder = folder;
            break;
        }
    }
    // A name of the last use would take the dialog to its folder instead.
    state.fileName.clear();
    if (openFile.isEmpty()) return;
    QString name = open.completeBaseName();
    const QString extension = platform::FilterExtension(state.filter, state.filterIndex);
    if (!extension.isEmpty()) name += QLatin1Char('.') + extension;
    // For example, open file "/q/quiz.v2.qst" with filter extension "pdf" gives "quiz.v2.pdf",
    // placed in the chosen folder when there is one.
    state.fileName = state.folder.isEmpty() ? name : QDir(state.folder).filePath(name);
}

void Remember(Settings::OwnFolder dialog, const QString& chosen) {
    Settings::SetOwnDialogFolder(dialog, QFileInfo(chosen).absolutePath());
}

}  // namespace dialogfolders
