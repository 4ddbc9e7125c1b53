/*
 * Keeps the open question file together with a QUndoStack of the changes made to it. Each change
 * is first made on the file, and only then is a Step pushed that holds what its undo and redo
 * need. Signals then name the rows that were changed, inserted, removed or moved. Whether the file
 * counts as modified is worked out from two things: edits still pending in the controls, and
 * whether the stack stands at its clean point. Most operations first call requestStore and then
 * syncWorkRecord, so that what the user typed is in the list before anything else touches it. A
 * load may take a file that FileReadAhead read on another thread, but only if that file's stamp
 * has not changed since.
 */
#include "editor/document/QuestionDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <string_view>
#include <utility>

#include "editor/language/DosText.h"
#include "editor/language/Names.h"
#include "questions/AsciiText.h"
#include "questions/Errors.h"
#include "questions/Formats.h"

namespace {

// File names go to the question file in the system's encoding.
std::string Encoded(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// Sorts and drops duplicates, so each row is named once in a signal: {3, 1, 3} becomes {1, 3}.
std::vector<std::int32_t> SortedRows(std::vector<std::int32_t> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The records whose texts the changes replace.
std::vector<std::int32_t> TextRows(const std::vector<TextChange>& changes) {
    // Several text changes may fall in one record; SortedRows collapses them to one row.
    std::vector<std::int32_t> rows;
    rows.reserve(changes.size());
    for (const TextChange& c : changes) rows.push_back(c.record);
    return SortedRows(std::move(rows));
}

// A step on many records: named by their number, or as one question.
StepName CountName(const char* one, const char* many, std::size_t count) {
    // With a count of 1 the singular text is used and no number is passed; otherwise the count
    // fills %1, so 3 gives "3 Fragen löschen".
    if (count == 1) return {"QuestionDocument", one};
    return {"QuestionDocument", many, static_cast<int>(count)};
}

}  // namespace

// The translation is looked up at every call, so retranslate picks up a language switched later.
// Without a source the text is empty.
QString StepName::text() const {
    if (!source) return {};
    const QString text = QCoreApplication::translate(context, source);
    // %1 is filled only when the number is above zero: "Datensatz %1 löschen" with 4 gives
    // "Datensatz 4 löschen", while a number of 0 leaves the %1 as it is.
    return number > 0 ? text.arg(number) : text;
}

// Every step is done before it is pushed (so a failure pushes nothing); the stack's first
// call of redo() therefore does nothing. Undo and redo move to the record they change.
class QuestionDocument::Step : public QUndoCommand {
public:
    // The text is taken at construction; the StepName is kept so that retranslate can build it
    // again.
    Step(QuestionDocument& document, const StepName& name)
        : QUndoCommand(name.text()), document_(document), name_(name) {}

    void retranslate() { setText(name_.text()); }

    void undo() final { Undo(*document_.file_); }
    void redo() final {
        // done_ is true only until the first call, which comes from push; that call just clears
        // it. Every later redo runs Redo.
        if (std::exchange(done_, false)) return;
        Redo(*document_.file_);
    }

protected:
    virtual void Undo(TMireloFile& file) = 0;
    virtual void Redo(TMireloFile& file) = 0;
    // Sets the file's current record and loads it into the working record through showRecord; no
    // bounds are checked there.
    void Show(int index) { document_.showRecord(index); }
    QuestionDocument& document_;

private:
    StepName name_;
    // True because the change was already made before the push.
    bool done_ = true;
};

class QuestionDocument::EditStep : public Step {
public:
    EditStep(QuestionDocument& document, const StepName& name, int index,
             const TQuestionRecord& before, const TQuestionRecord& after)
        : Step(document, name), index_(index), before_(before), after_(after) {}

private:
    void Undo(TMireloFile& file) override { Put(file, before_); }
    void Redo(TMireloFile& file) override { Put(file, after_); }
    // Replaces the whole record at index_, then signals that row and shows it.
    void Put(TMireloFile& file, const TQuestionRecord& record) {
        file.Records[static_cast<std::size_t>(index_)] = record;
        emit document_.recordsChanged({index_});
        Show(index_);
    }
    int index_;
    TQuestionRecord before_, after_;
};

class QuestionDocument::AddStep : public Step {
public:
    AddStep(QuestionDocument& document, int from, const TQuestionRecord& added)
        : Step(document,
               {"QuestionDocument", QT_TRANSLATE_NOOP("QuestionDocument", "Datensatz hinzufügen")}),
          from_(from),
          added_(added) {}

private:
    // Relies on the added record still being the last one, which the stack's reverse order of undo
    // gives. After the pop, Count() equals the removed row: with 5 records, Count() is 4 after the
    // pop, and that was the added record's row.
    void Undo(TMireloFile& file) override {
        file.Records.pop_back();
        emit document_.recordsRemoved({file.Count()});
        Show(from_);
    }
    // The appended record is re-added at the end, so its row is Count() - 1 once it is in.
    void Redo(TMireloFile& file) override {
        file.Records.push_back(added_);
        emit document_.recordsInserted({file.Count() - 1});
        Show(file.Count() - 1);
    }
    int from_;  // the record shown before the add
    TQuestionRecord added_;
};

class QuestionDocument::DeleteStep : public Step {
public:
    DeleteStep(QuestionDocument& document, int index, const TQuestionRecord& deleted)
        : Step(document,
               {"QuestionDocument", QT_TRANSLATE_NOOP("QuestionDocument", "Datensatz %1 löschen"),
                index + 1}),
          index_(index),
          deleted_(deleted) {}

private:
    // Puts the deleted record back at its old row, so the rows after it shift down by one again.
    void Undo(TMireloFile& file) override {
        file.Records.insert(file.Records.begin() + index_, deleted_);
        emit document_.recordsInserted({index_});
        Show(index_);
    }
    void Redo(TMireloFile& file) override {
        file.Records.erase(file.Records.begin() + index_);
        emit document_.recordsRemoved({index_});
        // As the delete command itself: the last record becomes current.
        Show(file.Count() - 1);
    }
    int index_;
    TQuestionRecord deleted_;
};

class QuestionDocument::HeaderStep : public Step {
public:
    // The three header texts copied in the file's own string types, so that a step can put them
    // back unchanged.
    struct Header {
        ShortString<36> title;
        ShortString<255> author;
        ShortString<255> copyright;
    };
    HeaderStep(QuestionDocument& document, Header before, Header after)
        : Step(document, {"QuestionDocument",
                          QT_TRANSLATE_NOOP("QuestionDocument", "Dateiinformationen ändern")}),
          before_(std::move(before)),
          after_(std::move(after)) {}

    static Header Of(const TMireloFile& file) {
        return {file.Title, file.AuthorInfo, file.CopyrightInfo};
    }
    // Writes all three fields; it is used both by setHeader before the push and by undo and redo.
    static void Put(TMireloFile& file, const Header& header) {
        file.Title = header.title.view();
        file.AuthorInfo = header.author.view();
        file.CopyrightInfo = header.copyright.view();
    }

private:
    void Undo(TMireloFile& file) override { Set(file, before_); }
    void Redo(TMireloFile& file) override { Set(file, after_); }
    // Only the header changes here, so headerChanged is emitted and no record is shown.
    void Set(TMireloFile& file, const Header& header) {
        Put(file, header);
        emit document_.headerChanged();
    }
    Header before_, after_;
};

class QuestionDocument::ReplaceStep : public Step {
public:
    // One replaced record: its row, and the whole record before and after.
    struct Change {
        int index;
        TQuestionRecord before, after;
    };
    ReplaceStep(QuestionDocument& document, const StepName& name, std::vector<Change> changes)
        : Step(document, name), changes_(std::move(changes)) {}

private:
    // changes_ is never empty, because replaceRecords returns before pushing when nothing changed,
    // so front() is valid.
    void Undo(TMireloFile& file) override {
        for (const Change& c : changes_) file.Records[static_cast<std::size_t>(c.index)] = c.before;
        emit document_.recordsChanged(Rows());
        Show(changes_.front().index);
    }
    void Redo(TMireloFile& file) override {
        for (const Change& c : changes_) file.Records[static_cast<std::size_t>(c.index)] = c.after;
        emit document_.recordsChanged(Rows());
        Show(changes_.front().index);
    }
    // The row list for recordsChanged, sorted and with duplicates dropped.
    std::vector<std::int32_t> Rows() const {
        std::vector<std::int32_t> rows;
        for (const Change& c : changes_) rows.push_back(c.index);
        return SortedRows(std::move(rows));
    }
    std::vector<Change> changes_;
};

// Holds the texts that are not in the file: the old ones after a do or redo, the new ones after
// an undo. Each exchanges them with the file's.
class QuestionDocument::TextsStep : public Step {
public:
    TextsStep(QuestionDocument& document, const StepName& name, std::vector<TextChange> changes)
        : Step(document, name), changes_(std::move(changes)) {}

private:
    void Undo(TMireloFile& file) override { Exchange(file); }
    void Redo(TMireloFile& file) override { Exchange(file); }
    // Undo and redo are the same call because ExchangeTexts swaps the held texts with the file's.
    // Each run leaves changes_ holding the other side's texts.
    void Exchange(TMireloFile& file) {
        ExchangeTexts(file.Records, changes_);
        emit document_.recordsChanged(TextRows(changes_));
        Show(changes_.front().record);
    }
    std::vector<TextChange> changes_;
};

// A new order of the records; undoing puts each back. The shown record goes with its row.
class QuestionDocument::ReorderStep : public Step {
public:
    ReorderStep(QuestionDocument& document, const StepName& name, Reordering reordering)
        : Step(document, name), reordering_(std::move(reordering)) {}

private:
    // Undo applies the inverse reordering; Show then goes to whatever row Current holds once the
    // reordering is applied.
    void Undo(TMireloFile& file) override { Apply(file, Inverse(reordering_)); }
    void Redo(TMireloFile& file) override { Apply(file, reordering_); }
    void Apply(TMireloFile& file, const Reordering& reordering) {
        ApplyReordering(file, reordering);
        emit document_.recordsMoved(reordering);
        Show(file.Current);
    }
    Reordering reordering_;
};

// Records that the file holds on one side of the step only: after it (duplicating) or
// before it (deleting many).
class QuestionDocument::InsertManyStep : public Step {
public:
    InsertManyStep(QuestionDocument& document, const StepName& name, RecordRows records,
                   bool inserts)
        : Step(document, name), records_(std::move(records)), inserts_(inserts) {}

private:
    // With inserts_ true, redo inserts and undo removes; with false (many records deleted), the
    // roles are swapped.
    void Undo(TMireloFile& file) override { inserts_ ? Remove(file) : Insert(file); }
    void Redo(TMireloFile& file) override { inserts_ ? Insert(file) : Remove(file); }
    void Insert(TMireloFile& file) {
        InsertRecords(file, records_);
        emit document_.recordsInserted(records_.rows);
        // Shows the first inserted row, the same one that insertRecords shows.
        Show(records_.rows.front());
    }
    void Remove(TMireloFile& file) {
        DeleteRecords(file, records_.rows);
        emit document_.recordsRemoved(records_.rows);
        Show(file.Current);
    }
    RecordRows records_;
    bool inserts_;
};

// Holds the levels that are not in the file; each way exchanges them with the file's.
class QuestionDocument::LevelsStep : public Step {
public:
    LevelsStep(QuestionDocument& document, const StepName& name, LevelChange change)
        : Step(document, name), change_(std::move(change)) {}

private:
    void Undo(TMireloFile& file) override { Exchange(file); }
    void Redo(TMireloFile& file) override { Exchange(file); }
    // Like TextsStep: the same exchange serves both ways, and the rows named come from the change
    // itself.
    void Exchange(TMireloFile& file) {
        ExchangeLevels(file, change_);
        emit document_.recordsChanged(change_.rows);
        Show(change_.rows.front());
    }
    LevelChange change_;
};

// A cleanChanged signal from the stack updates the modified flag, so undoing back to the saved
// point clears it.
QuestionDocument::QuestionDocument(QObject* parent)
    : QObject(parent), fileName_(borvan::UntitledName), undoStack_(new QUndoStack(this)) {
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this] { updateModified(); });
}

QuestionDocument::~QuestionDocument() {
    // The steps refer to the file: they go first.
    undoStack_->clear();
}

// The untitled state is marked by a fixed name, which is compared as it stands.
bool QuestionDocument::isUntitled() const {
    return fileName_ == borvan::UntitledName;
}

QString QuestionDocument::shownName() const {
    return isUntitled() ? borvan::UntitledNameText() : fileName_;
}

bool QuestionDocument::isModified() const {
    return modified_;
}

// Modified when edits are pending in the controls or the stack is away from its clean point. The
// signal fires only when this result changes.
void QuestionDocument::updateModified() {
    const bool modified = editsPending_ || !undoStack_->isClean();
    if (modified == modified_) return;
    modified_ = modified;
    emit modifiedChanged(modified_);
}

// true marks pending edits only and leaves the stack alone; false clears the pending edits and
// makes the stack's present point the clean one.
void QuestionDocument::setModified(bool modified) {
    if (modified) {
        editsPending_ = true;
    } else {
        editsPending_ = false;
        undoStack_->setClean();
    }
    updateModified();
}

void QuestionDocument::setEditsPending(bool pending) {
    editsPending_ = pending;
    updateModified();
}

// Lets the listeners hand over what the controls hold, which happens only while a file is open.
void QuestionDocument::requestStore() {
    if (file_) emit storeRequested();
}

// Makes index the current record and loads it into the working record; the caller must pass a
// valid row.
void QuestionDocument::showRecord(int index) {
    file_->Current = index;
    file_->GetRecord(index);
    emit statusChanged();
    emit recordChanged();
}

// Does not update the modified flag; the callers do that afterwards.
void QuestionDocument::resetHistory() {
    undoStack_->clear();
    editsPending_ = false;
}

// ---------------------------------------------------------------------------------------
// The file's life

QuestionDocument::NameKind QuestionDocument::KindOfName(const QString& name) {
    // The extension as the old window checked it: at most four characters, any case.
    const std::string ext = LowerAscii(FileExtension(Encoded(name))).substr(0, 4);
    // The extension is lowered and cut to four characters, so "Q.RAFX" gives ".rafx", which is cut
    // to ".raf" and counts as Raf, and ".DAT" counts as question text.
    if (ext == ".raf") return NameKind::Raf;
    if (ext == ".dat" || ext == ".qfd") return NameKind::QuestionText;
    if (ext == ".txt") return NameKind::PlainText;
    return NameKind::Unknown;
}

// Starts the read on another thread; the name and its encoded form are captured by value, so the
// thread does not depend on the caller's strings.
FileReadAhead::FileReadAhead(const QString& name)
    : name_(name), read_(std::async(std::launch::async, [name, encoded = Encoded(name)] {
          // The stamp before the reading: a change while it reads shows at the load.
          const Stamp stamp = StampOf(name);
          Read read = ReadNow(encoded);
          read.stamp = stamp;
          return read;
      })) {}

// A missing file gives the default stamp. An existing one gives its size and its modification and
// metadata-change times in milliseconds, which load compares with the stamp taken now.
FileReadAhead::Stamp FileReadAhead::StampOf(const QString& name) {
    const QFileInfo info(name);
    if (!info.exists()) return {};
    return {true, info.size(), info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch(),
            info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch()};
}

// Any exception from the open is stored, not thrown, so that it can cross threads and be rethrown
// by load.
FileReadAhead::Read FileReadAhead::ReadNow(const std::string& encodedName) {
    Read read;
    try {
        read.file = std::make_unique<TMireloFile>();
        read.counts = read.file->Open(encodedName);
    } catch (...) {
        read.failure = std::current_exception();
    }
    return read;
}

QuestionCounts QuestionDocument::load(const QString& name, const TakeAllQuestion& takeAll) {
    const std::string encoded = Encoded(name);
    // Taken out first: whatever happens, a file read ahead is used once at most.
    FileReadAhead ahead = std::exchange(readAhead_, {});
    FileReadAhead::Read read;
    // The read ahead is used only if it was started and was for this same name; get() waits until
    // it is done.
    if (ahead.read_.valid() && ahead.name_ == name) read = ahead.read_.get();
    // A fresh read is made when nothing was read ahead, when the read ahead failed (it then has no
    // file), or when the file changed since its stamp.
    if (!read.file || read.stamp != FileReadAhead::StampOf(name))
        read = FileReadAhead::ReadNow(encoded);
    if (read.failure) std::rethrow_exception(read.failure);
    // Read once more only in the rare case of a file that holds more than it says.
    if (read.counts.beyond != 0 && takeAll && takeAll(read.counts)) {
        read.file = std::make_unique<TMireloFile>();
        read.file->Open(encoded, CountRule::All);
    }
    // The reader goes by the whole extension: ".rafx" is read as question text.
    replaceFile(std::move(read.file), name, UpperAscii(FileExtension(encoded)) == ".RAF", true);
    return read.counts;
}

// An empty name means the recovered text had no file; the file then becomes untitled. Either way
// it is marked unsaved.
void QuestionDocument::loadRecovered(const QString& name, const std::string& questionText) {
    auto file = std::make_unique<TMireloFile>();
    ParseQuestionText(*file, questionText);
    // The recovered changes are not on disk.
    if (name.isEmpty())
        replaceFile(std::move(file), borvan::UntitledName, false, false);
    else
        replaceFile(std::move(file), name, UpperAscii(FileExtension(Encoded(name))) == ".RAF",
                    false);
}

void QuestionDocument::replaceFile(std::unique_ptr<TMireloFile> file, const QString& name,
                                   bool readAsRaf, bool saved) {
    // Dropping the read ahead here covers every way a file is replaced, not only load.
    readAhead_ = {};  // a file read ahead and not loaded is no longer wanted
    resetHistory();
    // Taken before file_ is replaced, so openChanged fires only when the document goes from no
    // file to a file.
    const bool wasOpen = isOpen();
    file_ = std::move(file);
    fileName_ = name;
    readAsRaf_ = readAsRaf;
    // A loaded file is clean at an empty history; anything else stays modified until it is saved.
    if (saved)
        undoStack_->setClean();
    else
        undoStack_->resetClean();  // no point of the history is the saved state
    updateModified();
    emit recordsReset();
    if (!wasOpen) emit openChanged(true);
    emit fileNameChanged(fileName_);
    emit statusChanged();
    emit recordChanged();
}

// With no file the text is empty; without a record on screen the file is built as it stands.
std::string QuestionDocument::questionText(const TQuestionRecord* onScreen) const {
    if (!file_) return {};
    if (!onScreen) return BuildQuestionText(*file_);
    // The shown record takes its place for the build only: a copy of the whole file would
    // cost more than the build itself (a recovery copy is made while the user types).
    TQuestionRecord held = *onScreen;
    // Needs a valid Current. The on-screen copy is swapped in, and PutBack swaps it out again when
    // the scope ends, even if BuildQuestionText throws.
    TQuestionRecord& slot = file_->Records[static_cast<std::size_t>(file_->Current)];
    std::swap(slot, held);
    struct PutBack {
        TQuestionRecord& slot;
        TQuestionRecord& held;
        ~PutBack() { std::swap(slot, held); }
    } putBack{slot, held};
    return BuildQuestionText(*file_);
}

void QuestionDocument::newFile(const QString& title, const QString& author,
                               const QString& copyright) {
    // The new file is complete before it replaces the old one.
    auto file = std::make_unique<TMireloFile>();
    // Each header text goes through dostext::Stored before it goes into the file.
    file->Title = dostext::Stored(title);
    file->AuthorInfo = dostext::Stored(author);
    file->CopyrightInfo = dostext::Stored(copyright);
    // The new file starts with one record appended.
    file->Append();

    // Never saved.
    replaceFile(std::move(file), borvan::UntitledName, false, false);
}

// After setClean and with no pending edits, updateModified reports the document as unmodified;
// recordsReset tells the views that the list is gone.
void QuestionDocument::close() {
    if (!file_) return;
    resetHistory();
    undoStack_->setClean();
    file_.reset();
    updateModified();
    emit recordsReset();
    emit openChanged(false);
}

// requestStore goes first, so typed edits reach storeRecord and become a step before the save. The
// path is made absolute against the present directory. The modified state is cleared only after
// SaveAs has returned, so a throwing save leaves it modified.
void QuestionDocument::save() {
    if (!file_) return;
    requestStore();
    syncWorkRecord();
    const QString path = QFileInfo(QDir::current(), fileName_).absoluteFilePath();
    file_->SaveAs(Encoded(path), SaveQuestionTextKind);
    editsPending_ = false;
    undoStack_->setClean();
    updateModified();
}

// Unlike save, the given name is used as it is and becomes the document's name.
void QuestionDocument::saveAs(const QString& name) {
    if (!file_) return;
    requestStore();
    syncWorkRecord();
    file_->SaveAs(Encoded(name), SaveQuestionTextKind);
    fileName_ = name;
    // What is under the name now is question text, whatever its extension.
    readAsRaf_ = false;
    editsPending_ = false;
    undoStack_->setClean();
    updateModified();
    emit fileNameChanged(fileName_);
}

// Writes a copy in the given kind; the name, the history and the modified state are left alone.
void QuestionDocument::exportTo(const QString& name, std::uint8_t kind) {
    if (!file_) return;
    requestStore();
    syncWorkRecord();
    file_->SaveAs(Encoded(name), kind);
}

// ---------------------------------------------------------------------------------------
// Records

namespace {

// The answers that are not empty, in the order A to E.
std::vector<std::string_view> Answers(const TQuestionRecord& r) {
    std::vector<std::string_view> answers;
    for (const auto* a : {&r.AnswerA, &r.AnswerB, &r.AnswerC, &r.AnswerD, &r.AnswerE})
        if (!a->empty()) answers.push_back(a->view());
    return answers;
}

// a is a copy: its answers are overwritten with b's, so the comparison is true exactly when the
// two records differ in their answers at most.
bool SameExceptAnswers(TQuestionRecord a, const TQuestionRecord& b) {
    a.AnswerA = b.AnswerA.view();
    a.AnswerB = b.AnswerB.view();
    a.AnswerC = b.AnswerC.view();
    a.AnswerD = b.AnswerD.view();
    a.AnswerE = b.AnswerE.view();
    return a == b;
}

}  // namespace

StepName QuestionDocument::EditStepName(int index, const TQuestionRecord& before,
                                        const TQuestionRecord& after) {
    // A change of the answer list alone is named by what happened to it.
    if (SameExceptAnswers(before, after)) {
        std::vector<std::string_view> was = Answers(before), is = Answers(after);
        // One answer appended at the end with the others unchanged, for example [x, y] becoming
        // [x, y, z], counts as an add.
        if (is.size() == was.size() + 1 && std::equal(was.begin(), was.end(), is.begin()))
            return {"QuestionDocument",
                    QT_TRANSLATE_NOOP("QuestionDocument", "Antwort hinzufügen")};
        // One answer fewer, taken from anywhere in the list, counts as a remove.
        if (is.size() + 1 == was.size())
            return {"QuestionDocument", QT_TRANSLATE_NOOP("QuestionDocument", "Antwort entfernen")};
        // When both lists hold the same answers in a different order, once sorted they are equal,
        // and that counts as a reorder.
        std::sort(was.begin(), was.end());
        std::sort(is.begin(), is.end());
        if (is == was)
            return {"QuestionDocument",
                    QT_TRANSLATE_NOOP("QuestionDocument", "Antworten umordnen")};
    }
    return {"QuestionDocument", QT_TRANSLATE_NOOP("QuestionDocument", "Datensatz %1 ändern"),
            index + 1};
}

StepName QuestionDocument::TakeOverStepName(int index) {
    return {"QuestionDocument", QT_TRANSLATE_NOOP("QuestionDocument", "Datensatz %1 übernehmen"),
            index + 1};
}

void QuestionDocument::retranslateSteps() {
    // Every command on the stack is one of ours; the stack hands them out read-only only.
    for (int i = 0; i < undoStack_->count(); ++i)
        if (auto* step = dynamic_cast<Step*>(const_cast<QUndoCommand*>(undoStack_->command(i))))
            step->retranslate();
}

void QuestionDocument::storeRecord(const TQuestionRecord& record, const StepName& stepName) {
    if (!file_) return;
    // The working record always takes what the controls gave, even when nothing was edited.
    file_->WorkRecord = record;
    // A record the user did not touch may still come back from the controls a little
    // different (the level in upper case, a level the controls cannot show replaced): that
    // is no change, and the list keeps the record as it was read (see syncWorkRecord).
    if (!editsPending_) return;
    const int index = file_->Current;
    // A copy, because Commit writes over that row.
    const TQuestionRecord before = file_->Records[static_cast<std::size_t>(index)];
    // Committed at once, so that the list and the history agree.
    file_->Commit();
    editsPending_ = false;
    // A commit that equals the old record pushes no step and emits no change signal. Without a
    // given name, the name is derived from what changed.
    if (!(record == before)) {
        undoStack_->push(
            new EditStep(*this, stepName.isEmpty() ? EditStepName(index, before, record) : stepName,
                         index, before, record));
        emit recordsChanged({index});
    }
    updateModified();
}

void QuestionDocument::syncWorkRecord() {
    // Every change is in the list; what else the working record holds was no change.
    file_->GetRecord(file_->Current);
}

// Moving between records is not put on the undo stack; the working record is reloaded first, so
// leftovers from the controls are dropped.
void QuestionDocument::step(const std::function<void(TMireloFile&)>& move) {
    if (!file_) return;
    syncWorkRecord();
    move(*file_);
    emit statusChanged();
    emit recordChanged();
}

void QuestionDocument::first() {
    step(&TMireloFile::First);
}

void QuestionDocument::prior() {
    step(&TMireloFile::Prior);
}

void QuestionDocument::next() {
    step(&TMireloFile::Next);
}

void QuestionDocument::last() {
    step(&TMireloFile::Last);
}

void QuestionDocument::moveBy(std::int32_t delta) {
    step([delta](TMireloFile& file) { file.MoveBy(delta); });
}

// Turned into a relative move: with Current 2 and index 7, MoveBy gets 5.
void QuestionDocument::moveTo(int index) {
    if (!file_) return;
    moveBy(index - file_->Current);
}

void QuestionDocument::appendRecord() {
    if (!file_) return;
    // The shown row is taken before the append, so that undo can go back to it.
    const int from = file_->Current;
    syncWorkRecord();
    file_->Append();
    // After Append, WorkRecord holds the new record, and the step keeps a copy of it for redo.
    undoStack_->push(new AddStep(*this, from, file_->WorkRecord));
    emit recordsInserted({file_->Count() - 1});
    emit statusChanged();
    emit recordChanged();
}

void QuestionDocument::deleteCurrentRecord() {
    if (!file_) return;
    syncWorkRecord();
    const int index = file_->Current;
    // Only with two records or more does the delete push a step and signal a removal. With one
    // record, no step is pushed and no row is signalled as removed.
    const bool removes = file_->Count() >= 2;
    // Copied before DeleteCurrent, which changes the working record.
    const TQuestionRecord deleted = file_->WorkRecord;
    file_->DeleteCurrent();
    if (removes) {
        undoStack_->push(new DeleteStep(*this, index, deleted));
        emit recordsRemoved({index});
    }
    emit statusChanged();
    emit recordChanged();
}

void QuestionDocument::commitRecord() {
    if (!file_) return;
    syncWorkRecord();
    emit statusChanged();
    emit recordChanged();
}

void QuestionDocument::setHeader(const QString& title, const QString& author,
                                 const QString& copyright) {
    if (!file_) return;
    syncWorkRecord();
    const HeaderStep::Header before = HeaderStep::Of(*file_);
    HeaderStep::Header after;
    after.title = dostext::Stored(title);
    after.author = dostext::Stored(author);
    after.copyright = dostext::Stored(copyright);
    // The header is written and a step pushed even when the new texts equal the old ones.
    HeaderStep::Put(*file_, after);
    undoStack_->push(new HeaderStep(*this, before, after));
    updateModified();
}

void QuestionDocument::replaceRecords(const StepName& undoText,
                                      std::vector<std::pair<int, TQuestionRecord>> changed) {
    if (!file_) return;
    requestStore();
    syncWorkRecord();
    std::vector<ReplaceStep::Change> changes;
    changes.reserve(changed.size());
    for (auto& [index, record] : changed) {
        // Rows outside the file and records equal to what is already there are skipped, so the
        // step holds real changes only.
        if (index < 0 || index >= file_->Count()) continue;
        TQuestionRecord& slot = file_->Records[static_cast<std::size_t>(index)];
        if (slot == record) continue;
        // The old record is copied into the change before the new one is moved into the slot.
        changes.push_back({index, slot, record});
        slot = std::move(record);
    }
    if (changes.empty()) return;
    std::vector<std::int32_t> rows;
    for (const ReplaceStep::Change& c : changes) rows.push_back(c.index);
    undoStack_->push(new ReplaceStep(*this, undoText, std::move(changes)));
    emit recordsChanged(SortedRows(std::move(rows)));
    // The shown record may be one of them.
    file_->GetRecord(file_->Current);
    emit recordChanged();
}

void QuestionDocument::replaceTexts(const StepName& undoText, std::vector<TextChange> changes) {
    if (!file_) return;
    requestStore();
    syncWorkRecord();
    // Text changes for rows outside the file are dropped before anything is exchanged.
    std::erase_if(changes,
                  [this](const TextChange& c) { return c.record < 0 || c.record >= count(); });
    if (changes.empty()) return;
    // After the exchange, changes holds the old texts, which is what TextsStep expects on its
    // first undo.
    ExchangeTexts(file_->Records, changes);
    std::vector<std::int32_t> rows = TextRows(changes);
    undoStack_->push(new TextsStep(*this, undoText, std::move(changes)));
    emit recordsChanged(rows);
    // The shown record may be one of them.
    file_->GetRecord(file_->Current);
    emit recordChanged();
}

// ---------------------------------------------------------------------------------------
// Many records at a time

bool QuestionDocument::prepareMany() {
    if (!file_) return false;
    requestStore();
    syncWorkRecord();
    return true;
}

// Following the Step rule, the caller has already applied the reordering to the file. The copy
// keeps it for the signal once it is moved into the step.
void QuestionDocument::reorder(const StepName& name, Reordering reordering) {
    if (reordering.empty()) return;
    const Reordering told = reordering;
    undoStack_->push(new ReorderStep(*this, name, std::move(reordering)));
    emit recordsMoved(told);
    emit statusChanged();
    emit recordChanged();
}

void QuestionDocument::moveRecordsUp(const std::vector<std::int32_t>& rows) {
    if (!prepareMany()) return;
    // Counted before MoveUp changes the file, for the step's name.
    const std::size_t count = SelectedRows(*file_, rows).size();
    reorder(
        CountName(QT_TRANSLATE_NOOP("QuestionDocument", "Eine Frage nach oben verschieben"),
                  QT_TRANSLATE_NOOP("QuestionDocument", "%1 Fragen nach oben verschieben"), count),
        MoveUp(*file_, rows));
}

void QuestionDocument::moveRecordsDown(const std::vector<std::int32_t>& rows) {
    if (!prepareMany()) return;
    const std::size_t count = SelectedRows(*file_, rows).size();
    reorder(
        CountName(QT_TRANSLATE_NOOP("QuestionDocument", "Eine Frage nach unten verschieben"),
                  QT_TRANSLATE_NOOP("QuestionDocument", "%1 Fragen nach unten verschieben"), count),
        MoveDown(*file_, rows));
}

void QuestionDocument::moveRecordsBefore(const std::vector<std::int32_t>& rows,
                                         std::int32_t destination) {
    if (!prepareMany()) return;
    const std::size_t count = SelectedRows(*file_, rows).size();
    reorder(CountName(QT_TRANSLATE_NOOP("QuestionDocument", "Eine Frage verschieben"),
                      QT_TRANSLATE_NOOP("QuestionDocument", "%1 Fragen verschieben"), count),
            MoveBefore(*file_, rows, destination));
}

void QuestionDocument::sortRecords(SortKey key) {
    if (!prepareMany()) return;
    // Sorting by level is the name used unless the key is Question or RightAnswer.
    const char* name = QT_TRANSLATE_NOOP("QuestionDocument", "Datei nach Stufe sortieren");
    if (key == SortKey::Question)
        name = QT_TRANSLATE_NOOP("QuestionDocument", "Datei nach Frage sortieren");
    else if (key == SortKey::RightAnswer)
        name = QT_TRANSLATE_NOOP("QuestionDocument", "Datei nach richtiger Antwort sortieren");
    reorder({"QuestionDocument", name}, SortFile(*file_, key));
}

std::vector<std::int32_t> QuestionDocument::duplicateRecords(
    const std::vector<std::int32_t>& rows) {
    if (!prepareMany()) return {};
    RecordRows copies = Duplicate(*file_, rows);
    // When no row was duplicated, nothing is pushed and nothing is signalled.
    if (copies.rows.empty()) return {};
    std::vector<std::int32_t> added = copies.rows;
    undoStack_->push(new InsertManyStep(
        *this,
        CountName(QT_TRANSLATE_NOOP("QuestionDocument", "Eine Frage duplizieren"),
                  QT_TRANSLATE_NOOP("QuestionDocument", "%1 Fragen duplizieren"), added.size()),
        std::move(copies), true));
    emit recordsInserted(added);
    emit statusChanged();
    emit recordChanged();
    return added;
}

std::vector<std::int32_t> QuestionDocument::insertRecords(std::int32_t row,
                                                          std::vector<TQuestionRecord> records,
                                                          Insertion kind) {
    // row may equal count(), which appends at the end. Any other row outside the file throws
    // EListError after the pending edits have been stored.
    if (!prepareMany() || records.empty()) return {};
    if (row < 0 || row > count()) throw EListError(row);
    RecordRows inserted;
    inserted.rows.reserve(records.size());
    // The new rows follow one another from row: row 3 with 2 records gives rows 3 and 4.
    for (std::size_t k = 0; k < records.size(); ++k)
        inserted.rows.push_back(row + static_cast<std::int32_t>(k));
    inserted.records = std::move(records);
    InsertRecords(*file_, inserted);
    // The first new record is shown, as redo shows it.
    file_->Current = inserted.rows.front();
    file_->GetRecord(file_->Current);
    std::vector<std::int32_t> added = inserted.rows;
    const StepName name =
        kind == Insertion::Import
            ? CountName(QT_TRANSLATE_NOOP("QuestionDocument", "Eine Frage importieren"),
                        QT_TRANSLATE_NOOP("QuestionDocument", "%1 Fragen importieren"),
                        added.size())
            : CountName(QT_TRANSLATE_NOOP("QuestionDocument", "Eine Frage einfügen"),
                        QT_TRANSLATE_NOOP("QuestionDocument", "%1 Fragen einfügen"), added.size());
    undoStack_->push(new InsertManyStep(*this, name, std::move(inserted), true));
    emit recordsInserted(added);
    emit statusChanged();
    emit recordChanged();
    return added;
}

void QuestionDocument::openImported(std::unique_ptr<TMireloFile> file) {
    // A null or empty file is ignored. Otherwise the first record is shown, and the file opens
    // untitled and unsaved.
    if (!file || file->Count() == 0) return;
    file->Current = 0;
    file->GetRecord(0);
    replaceFile(std::move(file), borvan::UntitledName, false, false);
}

void QuestionDocument::deleteRecords(const std::vector<std::int32_t>& rows) {
    if (!prepareMany()) return;
    RecordRows deleted = DeleteRecords(*file_, rows);
    if (deleted.rows.empty()) return;
    const std::vector<std::int32_t> removed = deleted.rows;
    // The removed records are kept in the step with inserts_ false, so undo inserts them again at
    // their rows.
    undoStack_->push(new InsertManyStep(
        *this,
        CountName(QT_TRANSLATE_NOOP("QuestionDocument", "Eine Frage löschen"),
                  QT_TRANSLATE_NOOP("QuestionDocument", "%1 Fragen löschen"), removed.size()),
        std::move(deleted), false));
    emit recordsRemoved(removed);
    emit statusChanged();
    emit recordChanged();
}

void QuestionDocument::setLevels(const std::vector<std::int32_t>& rows, char level) {
    if (!prepareMany()) return;
    // The name counts the selected rows, while the signal names only the rows that SetLevels
    // changed.
    const std::size_t count = SelectedRows(*file_, rows).size();
    LevelChange change = SetLevels(*file_, rows, level);
    if (change.rows.empty()) return;
    const std::vector<std::int32_t> changed = change.rows;
    undoStack_->push(new LevelsStep(
        *this,
        CountName(QT_TRANSLATE_NOOP("QuestionDocument", "Stufe einer Frage setzen"),
                  QT_TRANSLATE_NOOP("QuestionDocument", "Stufe von %1 Fragen setzen"), count),
        std::move(change)));
    emit recordsChanged(changed);
    emit statusChanged();
    emit recordChanged();
}

void QuestionDocument::undo() {
    if (!file_) return;
    // Pending edits become a step first, so this undo reverts them and not the step before them.
    requestStore();
    syncWorkRecord();
    undoStack_->undo();
}

void QuestionDocument::redo() {
    if (!file_) return;
    requestStore();
    syncWorkRecord();
    undoStack_->redo();
}
