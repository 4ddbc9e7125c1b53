#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "questions/Mircls.h"
#include "questions/Operations.h"
#include "questions/Search.h"

class QUndoStack;

// The name of an undo step, kept as its source text, so that the Edit menu shows it in the
// language of the moment, also after a change of language.
struct StepName {
    const char* context = nullptr;  // the translation context of source
    const char* source = nullptr;   // none: the step's usual name
    int number = 0;                 // the record number for the text's %1; none when 0

    bool isEmpty() const { return source == nullptr; }
    // In the current language.
    QString text() const;
};

// A file read on a thread of its own ahead of its load, so that reading a large file named
// on the command line overlaps with starting the program and making the window. Handed to
// the document, which takes what it read (or its failure) when it loads that name and the
// file is still as it was when read (a dialog may come between); otherwise the load reads
// the file anew. Its destruction waits for the thread.
class FileReadAhead {
public:
    FileReadAhead() = default;
    explicit FileReadAhead(const QString& name);
    // Whether the reading has ended (well or not).
    bool done() const {
        return read_.valid() &&
               read_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    friend class QuestionDocument;
    // What tells a file from itself after a change: size, modification time, and the time
    // of the last change of its entry, which a write or a file renamed over it always sets.
    struct Stamp {
        bool exists = false;
        qint64 size = 0;
        qint64 modified = 0, changed = 0;  // ms since the epoch
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const QString& name);
    struct Read {
        Stamp stamp;  // taken before the reading, when read ahead
        std::unique_ptr<TMireloFile> file;
        QuestionCounts counts;
        std::exception_ptr failure;
    };
    static Read ReadNow(const std::string& encodedName);

    QString name_;
    std::future<Read> read_;
};

// The open question file as the window edits it: the file itself, its name, whether it was
// read from a RAF file, the hidden mode that lets RAF files in, the modified state and the
// undo history. Every change of the records goes through here, so that each is one undo
// step and the modified flag follows the history: a save marks the history clean, and
// undoing or redoing back to that point clears the flag again.
//
// The record that the window shows is the file's working record. The window keeps edits
// of its own until it stores them (storeRecord); the document asks for that through
// storeRequested before it moves, changes or writes records.
class QuestionDocument : public QObject {
    Q_OBJECT

public:
    explicit QuestionDocument(QObject* parent = nullptr);
    ~QuestionDocument() override;

    bool isOpen() const { return file_ != nullptr; }
    // The open file (all records and the header), or nullptr.
    const TMireloFile* file() const { return file_.get(); }
    int count() const { return file_ ? file_->Count() : 0; }
    int current() const { return file_ ? file_->Current : 0; }
    // The record the window shows; needs an open file.
    const TQuestionRecord& shownRecord() const { return file_->WorkRecord; }

    // The name the file was loaded or last saved under; "Unbenannt" for a new file.
    QString fileName() const { return fileName_; }
    bool isUntitled() const;
    // The name as the window shows it: a new file's in the editor's language.
    QString shownName() const;
    // The file under fileName() is a RAF file: a plain save must not write question text
    // over the game's file, so it asks for a name.
    bool readAsRaf() const { return readAsRaf_; }
    bool hiddenMode() const { return hiddenMode_; }
    void setHiddenMode(bool on) { hiddenMode_ = on; }

    // Unsaved changes: the history is away from its clean point, or the window holds edits
    // it has not stored yet.
    bool isModified() const;
    // false: the present state is the saved one. true: there are changes, whatever the
    // history says (the window has edits of its own).
    void setModified(bool modified);
    // The window tells whether it shows edits that are not stored yet.
    void setEditsPending(bool pending);
    bool editsPending() const { return editsPending_; }

    QUndoStack* undoStack() const { return undoStack_; }

    // How a name is treated by load, by its extension.
    enum class NameKind { QuestionText, Raf, PlainText, Unknown };
    static NameKind KindOfName(const QString& name);

    // Whether all questions of a file that holds more than its count line announces are
    // loaded (true) or only the announced ones, as the game reads the file.
    using TakeAllQuestion = std::function<bool(const QuestionCounts&)>;
    // Reads a file; on failure (it throws) nothing changes. The history starts empty. Gives
    // what a question text file holds against its count line; takeAll, when given, is asked
    // before the file is put in place when it holds more.
    QuestionCounts load(const QString& name, const TakeAllQuestion& takeAll = {});
    // A file being read ahead, for load to take.
    void readAhead(FileReadAhead ahead) { readAhead_ = std::move(ahead); }
    // Puts question text recovered for the file of that name (empty: an unnamed file) in
    // place of it; on failure (it throws) nothing changes. It counts as changed until saved.
    void loadRecovered(const QString& name, const std::string& questionText);
    // The file's question text as a save would write it, with onScreen (when given) in place
    // of the shown record; nothing changes.
    std::string questionText(const TQuestionRecord* onScreen) const;
    // A new file with one default record and the three header texts (as the user typed
    // them); it counts as changed until saved.
    void newFile(const QString& title, const QString& author, const QString& copyright);
    void close();
    // Writes question text under fileName() made absolute; the state becomes the saved one.
    void save();
    // Writes question text under name, which becomes the file's name.
    void saveAs(const QString& name);
    // Writes a RAF file of the kind (SaveDosRafKind or SaveWinRafKind); the name, the flag
    // and the history stay.
    void exportTo(const QString& name, std::uint8_t kind);

    // The window's edits of the shown record: one undo step when the window had edits
    // pending and they change the record.
    // stepName names the step in the Edit menu (EditStepName when empty).
    void storeRecord(const TQuestionRecord& record, const StepName& stepName = {});

    // Record commands on the file; each shows the record it ends on (recordChanged).
    void first();
    void prior();
    void next();
    void last();
    void moveBy(std::int32_t delta);
    void moveTo(int index);
    void appendRecord();
    void deleteCurrentRecord();
    void commitRecord();

    // The header texts (as the user typed them); one undo step even when nothing differs,
    // so that confirming counts as a change.
    void setHeader(const QString& title, const QString& author, const QString& copyright);

    // Replaces the records at the given indexes as one undo step named undoText.
    void replaceRecords(const StepName& undoText,
                        std::vector<std::pair<int, TQuestionRecord>> changed);
    // Puts the texts into their records as one undo step named undoText; the step keeps only
    // the texts they replace.
    void replaceTexts(const StepName& undoText, std::vector<TextChange> changes);

    // Commands on many records at a time, as the question list gives them; rows are record
    // indexes from 0, in any order. Each stores the shown record first and is one undo step;
    // the shown record stays the same record where it stays in the file.
    void moveRecordsUp(const std::vector<std::int32_t>& rows);
    void moveRecordsDown(const std::vector<std::int32_t>& rows);
    // Moves them, in their order, before the record at destination (count(): to the end).
    void moveRecordsBefore(const std::vector<std::int32_t>& rows, std::int32_t destination);
    // Inserts copies after the last of them and gives the copies' rows; throws ELimitError
    // (nothing changes) when the file would hold more than MaxRecords.
    std::vector<std::int32_t> duplicateRecords(const std::vector<std::int32_t>& rows);
    void deleteRecords(const std::vector<std::int32_t>& rows);
    // level: 'A' to 'D'.
    void setLevels(const std::vector<std::int32_t>& rows, char level);
    // Reorders the file's records by the key, stably.
    void sortRecords(SortKey key);
    // Inserts the records before the record at row (count(): at the end) as one undo step,
    // named as an import or as pasted rows, and shows the first of them; gives their rows.
    // Throws ELimitError (nothing changes) when the file would hold more than MaxRecords.
    enum class Insertion { Import, Paste };
    std::vector<std::int32_t> insertRecords(std::int32_t row, std::vector<TQuestionRecord> records,
                                            Insertion kind);
    // Puts an imported file in place of none as a new, unnamed file; it counts as changed
    // until saved. Needs a file with at least one record.
    void openImported(std::unique_ptr<TMireloFile> file);

    void undo();
    void redo();

    // Names of the steps, as the Edit menu shows them.
    // "Datensatz 3 ändern"; "Antwort hinzufügen" and the like when only the answers changed.
    static StepName EditStepName(int index, const TQuestionRecord& before,
                                 const TQuestionRecord& after);
    static StepName TakeOverStepName(int index);  // "Datensatz 3 übernehmen"

    // Names every step of the history anew in the current language.
    void retranslateSteps();

signals:
    // The window must store the edits of the shown record now.
    void storeRequested();
    // A file was opened or created (true), or closed (false).
    void openChanged(bool open);
    // The file was named: loaded, created or saved under a name.
    void fileNameChanged(const QString& name);
    void modifiedChanged(bool modified);
    // The shown record must be shown again: the cursor moved or the record changed.
    void recordChanged();
    // The number of records or the cursor changed.
    void statusChanged();
    // Undo or redo changed the header texts.
    void headerChanged();
    // The records' changes, each told after it is made, so that a view of all records
    // updates only these rows. Rows ascend.
    // Another file (or none) is open: every row is new.
    void recordsReset();
    // Rows in the numbering after the insertion.
    void recordsInserted(const std::vector<std::int32_t>& rows);
    // Rows in the numbering before the removal.
    void recordsRemoved(const std::vector<std::int32_t>& rows);
    void recordsChanged(const std::vector<std::int32_t>& rows);
    void recordsMoved(const Reordering& reordering);

private:
    class Step;
    class EditStep;
    class AddStep;
    class DeleteStep;
    class HeaderStep;
    class ReplaceStep;
    class TextsStep;
    class ReorderStep;
    class InsertManyStep;
    class LevelsStep;

    void requestStore();
    void syncWorkRecord();
    void updateModified();
    // A move of the file's own, with the work record synced first and the views told.
    void step(const std::function<void(TMireloFile&)>& move);
    void showRecord(int index);
    void resetHistory();
    // Before a command on many records: the shown record stored and in the list.
    bool prepareMany();
    void reorder(const StepName& name, Reordering reordering);
    // Puts file in place of the open one under name; saved: it is as on disk.
    void replaceFile(std::unique_ptr<TMireloFile> file, const QString& name, bool readAsRaf,
                     bool saved);

    std::unique_ptr<TMireloFile> file_;
    QString fileName_;
    FileReadAhead readAhead_;
    bool readAsRaf_ = false;
    bool hiddenMode_ = false;
    bool editsPending_ = false;
    bool modified_ = false;
    QUndoStack* undoStack_;
};
