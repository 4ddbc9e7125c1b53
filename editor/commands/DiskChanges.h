#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <future>

class QuestionDocument;

// The open file as it is on disk: whether someone else changed, moved or deleted it since
// it was loaded or saved here. Watched by the file system and looked at again whenever the
// window gets the focus back; a save over a file changed elsewhere asks first.
class DiskChanges : public QObject {
    Q_OBJECT

public:
    DiskChanges(QuestionDocument& document, QObject* parent);

    // The file on disk is the document's now (it was loaded or saved).
    void Remember();
    // Looks at the file on disk and asks what to do when it changed since it was last seen:
    // load it again, or go on; a file that is gone is said so.
    void Check();
    // Before a save under the document's name: true when it may go ahead (the file is as it
    // was loaded or saved, is gone, or the user wants to write over the other change).
    bool ConfirmSave();

private:
    struct State {
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        QByteArray hash;
        bool operator==(const State&) const = default;
    };
    // The file as it is now; with the hash of its content when hashed.
    State Read(bool hashed = true) const;
    static QByteArray Hash(const QString& path);
    // The hash of the file as loaded or saved is made on another thread, so that a large file
    // shows without waiting for it; what compares with it waits for it here.
    void Settle();
    QString Path() const;
    bool Watched() const;

    QuestionDocument& document_;
    QFileSystemWatcher watcher_;
    State loaded_;  // as loaded or saved here
    State seen_;    // as last noticed (the user may have chosen not to load it again)
    bool asking_ = false;
    std::future<QByteArray> hashing_;  // loaded_'s hash while it is made
};
