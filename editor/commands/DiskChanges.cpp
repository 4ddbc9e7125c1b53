#include "editor/commands/DiskChanges.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "editor/commands/CountLine.h"
#include "editor/document/QuestionDocument.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"

DiskChanges::DiskChanges(QuestionDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this,
            [this] { platform::RunCommand([this] { Check(); }); });
    connect(&document_, &QuestionDocument::fileNameChanged, this, [this] { Remember(); });
    connect(&document_, &QuestionDocument::openChanged, this, [this](bool open) {
        if (!open && !watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    });
}

bool DiskChanges::Watched() const {
    return document_.isOpen() && !document_.isUntitled();
}

QString DiskChanges::Path() const {
    return QFileInfo(QDir::current(), document_.fileName()).absoluteFilePath();
}

DiskChanges::State DiskChanges::Read() const {
    State state;
    const QFileInfo info(Path());
    if (!info.isFile()) return state;
    state.exists = true;
    state.size = info.size();
    state.modified = info.lastModified();
    // Time and size can stay the same through a change (two saves within the file system's
    // time steps): the content tells.
    QFile file(Path());
    if (file.open(QIODevice::ReadOnly)) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(&file);
        state.hash = hash.result();
    }
    return state;
}

void DiskChanges::Remember() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!Watched()) return;
    loaded_ = seen_ = Read();
    // A save renames a new file over the old one: the watch is set anew each time.
    if (loaded_.exists) watcher_.addPath(Path());
}

void DiskChanges::Check() {
    if (!Watched() || asking_) return;
    const State now = Read();
    if (now.exists && !watcher_.files().contains(Path())) watcher_.addPath(Path());
    if (now == seen_) return;
    seen_ = now;
    asking_ = true;
    const QString name = QFileInfo(document_.fileName()).fileName();
    if (!now.exists) {
        platform::CaptionedMessage(
            tr("Die Datei „%1“ wurde gelöscht oder verschoben. Beim Speichern wird sie neu "
               "angelegt.")
                .arg(name),
            tr("Datei geändert"), platform::MsgType::Warning, platform::mbOK);
    } else if (now != loaded_) {
        const QString question =
            document_.isModified()
                ? tr("Die Datei „%1“ wurde außerhalb von Borvan geändert. Neu laden? Ihre "
                     "ungesicherten Änderungen gehen dabei verloren.")
                : tr("Die Datei „%1“ wurde außerhalb von Borvan geändert. Neu laden?");
        const platform::ModalResult answer = platform::CaptionedMessage(
            question.arg(name), tr("Datei geändert"), platform::MsgType::Confirmation,
            platform::mbYes | platform::mbNo);
        asking_ = false;
        if (answer == platform::ModalResult::Yes) CountLine::Load(document_, document_.fileName());
        return;
    }
    asking_ = false;
}

bool DiskChanges::ConfirmSave() {
    if (!Watched()) return true;
    const State now = Read();
    if (!now.exists || now == loaded_) return true;
    const QString name = QFileInfo(document_.fileName()).fileName();
    return platform::MessageDlg(tr("Die Datei „%1“ wurde seit dem Laden außerhalb geändert. "
                                   "Trotzdem speichern?")
                                    .arg(name),
                                platform::MsgType::Warning,
                                platform::mbYes | platform::mbNo) == platform::ModalResult::Yes;
}
