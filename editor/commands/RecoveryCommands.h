#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <future>
#include <string>

class QuestionDocument;
class RecordCommands;

// Recovery copies of the open file: while it has unsaved changes, a copy of its question
// text with every change (the edits on screen included) goes into the user's state folder
// at most DelayMs after a change, so a crash loses no work. The copy goes when the changes
// are saved or given up; a file that is opened with a copy left behind offers it.
class RecoveryCommands : public QObject {
    Q_OBJECT

public:
    RecoveryCommands(QuestionDocument& document, RecordCommands& records, QObject* parent);
    // Waits for a copy still being written.
    ~RecoveryCommands() override;

    // The longest wait from a change to the copy that holds it.
    static constexpr int DelayMs = 10000;
    // Where the copies live: $XDG_STATE_HOME/borvan (~/.local/state/borvan) on Linux, a
    // folder below the application's local data elsewhere.
    static QString Folder();
    // Where the copy of the file of that name goes.
    static QString CopyPathOf(const QString& fileName);

    // A file of that name is about to be opened: offers its copy, if there is one. True when
    // the copy was loaded in place of the file (modified, under the file's name).
    bool OfferFor(const QString& name);
    // A start without a file: offers the copies of unnamed files whose editor has ended,
    // oldest first, until one is loaded.
    void OfferUnnamed();
    // Writes the copy of the open file when it has unsaved changes: the text is taken now,
    // the file is written by a thread of its own, so typing goes on meanwhile. Never shows a
    // message: a failure goes to the hint line.
    void WriteNow();
    // The changes were saved or given up: the copy this editor wrote goes.
    void Discard();
    // The copy this editor keeps for the open file, once a write under way has ended; empty
    // when none was written.
    QString Written();

signals:
    void hint(const QString& text);

private:
    void Changed();
    // Shows the question for a copy and does what the answer says; true when it was loaded.
    bool Offer(const QString& copyPath, const QString& name);
    QString CurrentCopyPath() const;
    // Waits for the write under way, if any, and tells when it failed.
    void Finish();
    // Never a message box: the hint line says it.
    void TellWriteFailed();

    QuestionDocument& document_;
    RecordCommands& records_;
    QTimer timer_;
    QString written_;
    std::future<bool> writing_;  // the copy being written: true when it was
    // The copy an unnamed file was recovered from: it goes on being written there.
    QString adoptedUnnamed_;
    unsigned untitledNumber_ = 0;
};
