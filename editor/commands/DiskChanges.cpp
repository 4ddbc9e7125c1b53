#include "editor/commands/DiskChanges.h"

#include <xxhash.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <array>
#include <memory>
#include <new>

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

QByteArray DiskChanges::Hash(const QString& path) {
    // The hash only tells our own saves from others' (nobody gains by making two files
    // agree), so a fast non-cryptographic one of 128 bits does; it runs on every load and
    // every time the window gets the focus back.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> hash(XXH3_createState(),
                                                                        &XXH3_freeState);
    if (!hash || XXH3_128bits_reset(hash.get()) != XXH_OK) return {};
    std::array<char, 64 * 1024> block;
    for (;;) {
        const qint64 got = file.read(block.data(), block.size());
        if (got <= 0) break;
        XXH3_128bits_update(hash.get(), block.data(), static_cast<std::size_t>(got));
    }
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(hash.get()));
    return QByteArray(reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest);
}

DiskChanges::State DiskChanges::Read(bool hashed) const {
    State state;
    const QFileInfo info(Path());
    if (!info.isFile()) return state;
    state.exists = true;
    state.size = info.size();
    state.modified = info.lastModified();
    // Time and size can stay the same through a change (two saves within the file system's
    // time steps): the content tells.
    if (hashed) state.hash = Hash(Path());
    return state;
}

void DiskChanges::Settle() {
    if (!hashing_.valid()) return;
    loaded_.hash = seen_.hash = hashing_.get();
}

void DiskChanges::Remember() {
    Settle();
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!Watched()) return;
    loaded_ = seen_ = Read(false);
    if (!loaded_.exists) return;
    // On a pooled thread: a thread of its own would cost more to start and end than the
    // hash of a small file. When none is free (the dictionaries load there too), here and
    // now, rather than wait behind them later.
    auto hashed = std::make_shared<std::promise<QByteArray>>();
    hashing_ = hashed->get_future();
    const auto hash = [hashed, path = Path()] {
        try {
            hashed->set_value(Hash(path));
        } catch (const std::bad_alloc&) {
            hashed->set_value({});  // unknown: a later look takes the file as changed
        }
    };
    if (!QThreadPool::globalInstance()->tryStart(hash)) hash();
    // A save renames a new file over the old one: the watch is set anew each time.
    watcher_.addPath(Path());
}

void DiskChanges::Check() {
    if (!Watched() || asking_) return;
    Settle();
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
    Settle();
    const State now = Read();
    if (!now.exists || now == loaded_) return true;
    const QString name = QFileInfo(document_.fileName()).fileName();
    return platform::MessageDlg(tr("Die Datei „%1“ wurde seit dem Laden außerhalb geändert. "
                                   "Trotzdem speichern?")
                                    .arg(name),
                                platform::MsgType::Warning,
                                platform::mbYes | platform::mbNo) == platform::ModalResult::Yes;
}
