#pragma once

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;

// The files opened last, as numbered items "&1 name" to "&4 name" of a menu above a given
// item, and "Liste leeren" below them; remembered in the settings. Choosing an item opens
// its file; a file that is gone is taken off the list with a message.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int Size = 4;

    // menu: where the items go, above before. open: opens a file, true when it was opened.
    RecentFiles(QMenu& menu, QAction* before, std::function<bool(const QString&)> open,
                QObject* parent = nullptr);

    // The list remembered in the settings.
    void Restore();
    // A file was opened or saved under a new name: it goes first.
    void Add(const QString& path);
    void Clear();
    QStringList Files() const { return files_; }
    // The numbered items, then "Liste leeren".
    QList<QAction*> Items() const;
    QAction* ClearItem() const { return clear_; }

    // Texts in the editor's language.
    void Retranslate();

private:
    void Choose(int index);
    void Show();

    QList<QAction*> items_;
    QAction* separator_;
    QAction* clear_;
    std::function<bool(const QString&)> open_;
    QStringList files_;
};
