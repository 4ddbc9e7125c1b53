/*
 * Writes recovery copies of a modified document in the background and offers them back when a file
 * is opened. Changes from the form, the undo stack and the modified flag start a single-shot
 * timer. WriteNow then renders the document's text, unstored form edits included, and hands it to
 * a std::async task whose future is kept in writing_. Finish collects that result before any later
 * write, discard or query, so only one write runs at a time, and a failure is reported through
 * hint. Discard removes the last copy when the document is saved, closed or given another name.
 * Offer reads a copy and lets the user restore or delete it.
 */
#include "editor/commands/RecoveryCommands.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUndoStack>
#include <chrono>
#include <exception>

#include "editor/commands/RecordCommands.h"
#include "editor/document/QuestionDocument.h"
#include "editor/language/Names.h"
#include "platform/Dialogs.h"
#include "platform/ErrorHandler.h"
#include "questions/Recovery.h"

namespace {

// Paths reach the recovery functions as std::string in the file system's local 8-bit encoding;
// Decoded turns them back.
std::string Encoded(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

QString Decoded(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

QString AbsoluteName(const QString& name) {
    // Relative names are resolved against the current directory, so a relative and an absolute
    // name of the same file map to one copy path.
    return QFileInfo(QDir::current(), name).absoluteFilePath();
}

}  // namespace

RecoveryCommands::RecoveryCommands(QuestionDocument& document, RecordCommands& records,
                                   QObject* parent)
    : QObject(parent), document_(document), records_(records) {
    timer_.setSingleShot(true);
    timer_.setInterval(DelayMs);
    // Not restarted by later changes: while changes go on, a copy every DelayMs.
    connect(&timer_, &QTimer::timeout, this, [this] { WriteNow(); });
    connect(&records_, &RecordCommands::edited, this, [this] { Changed(); });
    // Undo and redo move the index, which can change the text without a new edit.
    connect(document_.undoStack(), &QUndoStack::indexChanged, this, [this] { Changed(); });
    connect(&document_, &QuestionDocument::modifiedChanged, this, [this](bool modified) {
        if (modified)
            Changed();
        else
            Discard();  // saved, or back to the saved state
    });
    // Another file, or none: what the last one had unsaved was saved or given up.
    connect(&document_, &QuestionDocument::fileNameChanged, this, [this] {
        Discard();
        adoptedUnnamed_.clear();
        // The untitled number is counted up, so CurrentCopyPath asks for a different unnamed copy
        // than the previous untitled document's.
        if (document_.isUntitled()) ++untitledNumber_;
        // A document that is already modified when it gets its new name is scheduled for a copy
        // under that name.
        Changed();
    });
    connect(&document_, &QuestionDocument::openChanged, this, [this](bool open) {
        if (!open) Discard();
    });
}

RecoveryCommands::~RecoveryCommands() {
    // The background task calls back into this object, so the destructor waits for it to end.
    if (writing_.valid()) writing_.wait();
}

QString RecoveryCommands::Written() {
    Finish();
    return written_;
}

void RecoveryCommands::Finish() {
    if (!writing_.valid()) return;
    // get() leaves the future invalid, so each result is collected and reported once.
    if (!writing_.get()) {
        written_.clear();
        TellWriteFailed();
    }
}

void RecoveryCommands::TellWriteFailed() {
    emit hint(tr("Die Wiederherstellungskopie konnte nicht geschrieben werden."));
}

QString RecoveryCommands::Folder() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // An unset or relative value falls back to ~/.local/state.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/borvan");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
#endif
}

QString RecoveryCommands::CopyPathOf(const QString& fileName) {
    return Decoded(RecoveryCopyPath(Encoded(Folder()), Encoded(AbsoluteName(fileName))));
}

QString RecoveryCommands::CurrentCopyPath() const {
    if (!document_.isUntitled()) return CopyPathOf(document_.fileName());
    if (!adoptedUnnamed_.isEmpty()) return adoptedUnnamed_;
    return Decoded(UnnamedRecoveryCopyPath(Encoded(Folder()), untitledNumber_));
}

void RecoveryCommands::Changed() {
    // Nothing is scheduled for a closed or unmodified document.
    if (document_.isOpen() && document_.isModified() && !timer_.isActive()) timer_.start();
}

void RecoveryCommands::WriteNow() {
    timer_.stop();
    // The document may have been saved or closed after the timer started.
    if (!document_.isOpen() || !document_.isModified()) return;
    try {
        // The record on screen as the form holds it; neither the form nor the history
        // learns of it.
        const TQuestionRecord onScreen = records_.OnScreen();
        // The form's record is passed only while edits are pending; otherwise the document's own
        // records are written.
        std::string text = document_.questionText(document_.editsPending() ? &onScreen : nullptr);
        const QString path = CurrentCopyPath();
        const std::string filePath =
            document_.isUntitled() ? std::string() : Encoded(AbsoluteName(document_.fileName()));
        // One write at a time, in order: the last copy written holds the last changes.
        Finish();
        written_ = path;
        // The text and paths are copied into the task, so the document can change while the file
        // is being written.
        writing_ = std::async(
            std::launch::async, [this, copy = Encoded(path), filePath, text = std::move(text),
                                 now = QDateTime::currentSecsSinceEpoch()] {
                bool written = true;
                try {
                    WriteRecoveryCopy(copy, filePath, text, now);
                } catch (...) {
                    written = false;
                }
                // Told on the main thread, unless an earlier wait there took the result already.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // Checking that the result is ready keeps Finish from blocking the main
                        // thread; if Finish already ran, the future is invalid and nothing
                        // happens.
                        if (writing_.valid() &&
                            writing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                            Finish();
                    },
                    Qt::QueuedConnection);
                return written;
            });
    } catch (const std::exception&) {
        TellWriteFailed();
    }
}

void RecoveryCommands::Discard() {
    timer_.stop();
    Finish();
    // An empty name means nothing was written, or the last write failed and cleared it.
    if (written_.isEmpty()) return;
    try {
        RemoveRecoveryCopy(Encoded(written_));
    } catch (const std::exception&) {
        // One left behind is offered at the next open; nothing is lost.
    }
    written_.clear();
}

bool RecoveryCommands::OfferFor(const QString& name) {
    const QString path = CopyPathOf(name);
    if (!QFileInfo::exists(path)) return false;
    return Offer(path, name);
}

void RecoveryCommands::OfferUnnamed() {
    for (const RecoveryCopy& copy : ListRecoveryCopies(Encoded(Folder()))) {
        // A running editor's copy is its own.
        if (!copy.damaged && (!copy.filePath.empty() || !copy.writerEnded)) continue;
        // The first copy the user restores ends the search; declining or discarding moves on to
        // the next.
        if (Offer(Decoded(copy.path), QString())) return;
    }
}

bool RecoveryCommands::Offer(const QString& copyPath, const QString& name) {
    RecoveryCopy copy;
    try {
        copy = ReadRecoveryCopy(Encoded(copyPath));
    } catch (const std::exception& e) {
        // Reported and kept; the file opens as it was saved.
        platform::ShowException(e);
        return false;
    }
    // An unnamed copy is shown under the untitled name.
    const QString shown = name.isEmpty() ? borvan::UntitledNameText() : QFileInfo(name).fileName();
    const QString when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(copy.writtenAt), QLocale::ShortFormat);
    const platform::ModalResult answer = platform::CaptionedMessage(
        tr("Für „%1“ gibt es ungesicherte Änderungen vom %2. Wiederherstellen?").arg(shown, when),
        tr("Wiederherstellung"), platform::MsgType::Confirmation,
        platform::mbYes | platform::mbNo | platform::mbDiscard);
    switch (answer) {
        case platform::ModalResult::Yes:
            document_.loadRecovered(name, copy.questionText);
            // An adopted unnamed copy becomes CurrentCopyPath, so later writes overwrite it
            // instead of starting a new one.
            if (name.isEmpty()) adoptedUnnamed_ = copyPath;
            // Marking it as written lets Discard remove it once the restored text is saved or
            // given up.
            written_ = copyPath;
            return true;
        case platform::ModalResult::Discard:
            // Only Discard deletes the copy; No keeps it for a later offer.
            RemoveRecoveryCopy(Encoded(copyPath));
            return false;
        default:
            return false;
    }
}
