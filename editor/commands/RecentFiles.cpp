/*
 * Keeps the list of recently opened files, at most Size entries, both in a menu and in the
 * settings. The constructor inserts the numbered slots, a clear item and a separator once, before
 * the given item. After every change to files_ (Restore, Add, Clear, or Choose on a missing file),
 * Show fills in or hides the slots. Every change except Restore also writes the list back to
 * Settings.
 */
#include "editor/commands/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "editor/Settings.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"

RecentFiles::RecentFiles(QMenu& menu, QAction* before, std::function<bool(const QString&)> open,
                         QObject* parent)
    : QObject(parent), open_(std::move(open)) {
    // The slots are created once and later only hidden or relabelled, so the menu's layout does
    // not shift.
    for (int i = 0; i < Size; ++i) {
        auto* item = new QAction(this);
        item->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        connect(item, &QAction::triggered, this,
                [this, i] { platform::RunCommand([this, i] { Choose(i); }); });
        menu.insertAction(before, item);
        // items_ holds the slots in position order, which Show relies on.
        items_ << item;
    }
    clear_ = new QAction(this);
    clear_->setObjectName(QStringLiteral("RecentFilesClear"));
    connect(clear_, &QAction::triggered, this, [this] { Clear(); });
    menu.insertAction(before, clear_);
    separator_ = new QAction(this);
    separator_->setObjectName(QStringLiteral("N16"));
    separator_->setSeparator(true);
    menu.insertAction(before, separator_);
    Retranslate();
    Show();
}

QList<QAction*> RecentFiles::Items() const {
    return items_ + QList<QAction*>{clear_};
}

void RecentFiles::Restore() {
    files_.clear();
    for (const QString& file : Settings::RecentFiles())
        if (!file.isEmpty() && !files_.contains(file) && files_.size() < Size) files_ << file;
    Show();
}

void RecentFiles::Add(const QString& path) {
    if (path.isEmpty()) return;
    // Paths are made absolute and cleaned, so one file reached by two routes stays one entry.
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    files_.removeAll(file);
    files_.prepend(file);
    while (files_.size() > Size) files_.removeLast();
    Settings::SetRecentFiles(files_);
    Show();
}

void RecentFiles::Clear() {
    files_.clear();
    Settings::SetRecentFiles(files_);
    Show();
}

void RecentFiles::Choose(int index) {
    // An index past the list's end does nothing.
    if (index >= files_.size()) return;
    const QString file = files_.at(index);
    // A file gone from disk is removed and written back before the message appears, so the menu
    // already shows the shorter list.
    if (!QFileInfo(file).isFile()) {
        files_.removeAt(index);
        Settings::SetRecentFiles(files_);
        Show();
        platform::MessageDlg(
            tr("Die Datei \"%1\" ist nicht mehr vorhanden.\rSie wurde aus der Liste entfernt.")
                .arg(QDir::toNativeSeparators(file)),
            platform::MsgType::Warning, platform::mbOK);
        return;
    }
    open_(file);
}

void RecentFiles::Retranslate() {
    clear_->setText(tr("Liste &leeren"));
    clear_->setStatusTip(tr("Entfernt die zuletzt geöffneten Dateien aus dem Menü"));
    clear_->setToolTip(clear_->statusTip());
    Show();
}

void RecentFiles::Show() {
    for (int i = 0; i < Size; ++i) {
        QAction* item = items_.at(i);
        const bool shown = i < files_.size();
        item->setVisible(shown);
        if (!shown) continue;
        const QString file = files_.at(i);
        // An ampersand in a name is shown, not taken for a mnemonic.
        QString name = QFileInfo(file).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The slot number becomes the mnemonic; the second slot with a.raf reads "&2 a.raf".
        item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setStatusTip(tr("Öffnet %1").arg(QDir::toNativeSeparators(file)));
        item->setToolTip(item->statusTip());
    }
    clear_->setVisible(!files_.isEmpty());
    separator_->setVisible(!files_.isEmpty());
}
