#include "editor/commands/Spelling.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>

#include "editor/language/DosText.h"

// A dictionary read once per run, in the background: reading the German one takes a
// noticeable moment, and the window must not wait for it. Every Spelling of the run shares
// it; it is used only in the window's thread once it is there.
struct LoadedDictionary {
    std::mutex mutex;
    std::condition_variable read;
    bool done = false;                         // under mutex
    std::unique_ptr<HunspellChecker> checker;  // under mutex until done; null on a failure
    std::string error;
    // The window's thread only: told that it is there, and who waits for that.
    bool announced = false;
    std::vector<std::function<void()>> waiting;

    void Wait() {
        std::unique_lock lock(mutex);
        read.wait(lock, [this] { return done; });
    }
};

namespace {

void Announce(LoadedDictionary& dictionary) {
    dictionary.announced = true;
    for (const std::function<void()>& told : std::exchange(dictionary.waiting, {})) told();
}

// The dictionaries of the run by their .aff file. Kept until the program ends; the thread
// pool waits for a read still going on before the application goes.
std::map<std::filesystem::path, std::shared_ptr<LoadedDictionary>>& Loaded() {
    static std::map<std::filesystem::path, std::shared_ptr<LoadedDictionary>> loaded;
    return loaded;
}

// The dictionary of files, being read or read; the first call starts reading it.
std::shared_ptr<LoadedDictionary> Load(const DictionaryFiles& files) {
    std::shared_ptr<LoadedDictionary>& entry = Loaded()[files.aff];
    if (entry) return entry;
    entry = std::make_shared<LoadedDictionary>();
    QThreadPool::globalInstance()->start([dictionary = entry, files] {
        std::unique_ptr<HunspellChecker> checker;
        std::string error;
        try {
            checker = std::make_unique<HunspellChecker>(files);
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "?";
        }
        {
            const std::lock_guard lock(dictionary->mutex);
            dictionary->checker = std::move(checker);
            dictionary->error = std::move(error);
            dictionary->done = true;
        }
        dictionary->read.notify_all();
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [dictionary] { Announce(*dictionary); }, Qt::QueuedConnection);
    });
    return entry;
}

std::u16string_view Units(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

std::filesystem::path LocalPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

}  // namespace

Spelling::Spelling(QObject* parent) : Spelling(Places{}, parent) {}

Spelling::Spelling(Places places, QObject* parent)
    : QObject(parent),
      folders_(std::move(places.dictionaries)),
      personalList_(places.personalList.isEmpty() ? PersonalListPath() : places.personalList) {
    // Only looked for here: a dictionary installed while the editor runs counts at the next
    // start.
    for (const SpellingLanguage language : AllSpellingLanguages)
        installed_[static_cast<std::size_t>(language)] = FindDictionary(language, folders_);
}

Spelling::~Spelling() = default;

void Spelling::ForgetReadDictionaries() {
    for (const auto& [aff, dictionary] : Loaded()) dictionary->Wait();
    Loaded().clear();
}

QString Spelling::PersonalListPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/woerterbuch.txt");
}

bool Spelling::IsInstalled(SpellingLanguage language) const {
    return installed_[static_cast<std::size_t>(language)].has_value();
}

void Spelling::SetLanguage(std::optional<SpellingLanguage> language) {
    if (language == language_) return;
    language_ = language;
    dictionary_.reset();
    check_.reset();
    emit changed();
}

void Spelling::Request() {
    if (dictionary_ || readSoon_ || !language_ || !IsInstalled(*language_)) return;
    // Reading a dictionary keeps a processor busy for a moment: while the window is still
    // coming up (the first text that asks is the record shown at the start), that would
    // slow it down. The reading begins once the start is over.
    readSoon_ = true;
    QTimer::singleShot(kReadDelayMs, this, [this] { StartReading(); });
}

void Spelling::StartReading() {
    readSoon_ = false;
    if (dictionary_ || !language_ || !IsInstalled(*language_)) return;
    dictionary_ = Load(*installed_[static_cast<std::size_t>(*language_)]);
    if (dictionary_->announced) {
        DictionaryRead();
        return;
    }
    dictionary_->waiting.push_back(
        [self = QPointer<Spelling>(this), dictionary = std::weak_ptr(dictionary_)] {
            // Another language may have been chosen meanwhile.
            if (self && self->dictionary_ == dictionary.lock()) self->DictionaryRead();
        });
}

void Spelling::DictionaryRead() {
    if (!check_) MakeCheck();
    if (check_)
        emit changed();
    else
        emit hint(tr("Das Wörterbuch kann nicht gelesen werden: %1")
                      .arg(QString::fromStdString(dictionary_->error)));
}

void Spelling::MakeCheck() {
    dictionary_->Wait();
    if (!dictionary_->checker) return;
    PersonalWords personal;
    if (QFile::exists(personalList_)) {
        try {
            personal = PersonalWords::Read(LocalPath(personalList_));
        } catch (const std::exception&) {
            emit hint(
                tr("Das persönliche Wörterbuch %1 kann nicht gelesen werden.").arg(personalList_));
        }
    }
    check_ = std::make_unique<SpellingCheck>(*dictionary_->checker, std::move(personal));
    for (const std::string& word : ignored_) check_->Accept(word);
}

std::vector<ShownRange> Spelling::Misspelt(const QString& text, int cursor) {
    if (!check_) {
        Request();
        if (!check_) return {};
    }
    return MisspeltRanges(*check_, Units(text), dostext::Stored(text),
                          cursor < 0 ? kNoCursor : static_cast<std::size_t>(cursor));
}

QStringList Spelling::Suggestions(const QString& word) {
    QStringList shown;
    if (!check_) return shown;
    for (const std::string& s : check_->Suggestions(dostext::Stored(word))) {
        if (shown.size() == MaxSuggestions) break;
        shown << dostext::Shown(std::string_view(s));
    }
    return shown;
}

void Spelling::Ignore(const QString& word) {
    const std::string dos = dostext::Stored(word);
    if (dos.empty()) return;
    ignored_.push_back(dos);
    if (check_) check_->Accept(dos);
    emit changed();
}

void Spelling::AddToDictionary(const QString& word) {
    const std::string dos = dostext::Stored(word);
    if (dos.empty()) return;
    AppendPersonalWord(LocalPath(personalList_), dos);
    if (check_) check_->Accept(dos);
    emit changed();
}

SpellingCheck* Spelling::CheckForFile() {
    if (!check_) {
        StartReading();
        if (dictionary_ && !check_) {
            MakeCheck();
            if (check_) emit changed();
        }
    }
    return check_.get();
}
