/*
 * Loads a question file through the document's load, passing a callback that decides how many
 * questions to take when the file holds more than its count line announces. The callback asks the
 * user and returns true for loading all. After the load, a file that ends short is reported from
 * the counts the load returns.
 */
#include "editor/commands/CountLine.h"

#include <QFileInfo>

#include "editor/document/QuestionDocument.h"
#include "platform/Dialogs.h"

void CountLine::Load(QuestionDocument& document, const QString& name) {
    const QString shown = QFileInfo(name).fileName();
    // The callback's result goes back to the load. For example, 10 announced plus 3 beyond gives
    // the buttons "Alle 13 laden" and "Nur 10 laden".
    const QuestionCounts counts = document.load(name, [&shown](const QuestionCounts& read) {
        const QString announced = QString::number(read.announced);
        const QString all = QString::number(read.announced + read.beyond);
        // Esc keeps to the file's own rule, as the game reads it.
        return platform::LabelledMessage(
                   tr("„%1“ kündigt %2 Fragen an, enthält aber %3.").arg(shown, announced, all),
                   QString(), platform::MsgType::Confirmation, platform::mbYes | platform::mbNo,
                   {{platform::mbYes, tr("Alle %1 laden").arg(all)},
                    {platform::mbNo, tr("Nur %1 laden").arg(announced)}}) ==
               platform::ModalResult::Yes;
    });
    // A file with extra questions was already asked about, so the warning comes only for a
    // shortfall. For example, 10 announced and 4 missing reads as ending after 6 of the 10.
    if (counts.beyond == 0 && counts.missing != 0) {
        platform::MessageDlg(tr("„%1“ endet nach %2 der %3 angekündigten Fragen; die übrigen "
                                "sind leer angelegt.")
                                 .arg(shown, QString::number(counts.announced - counts.missing),
                                      QString::number(counts.announced)),
                             platform::MsgType::Warning, platform::mbOK);
    }
}
