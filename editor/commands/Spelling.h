#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "spelling/Dictionary.h"
#include "spelling/LineSpelling.h"

struct LoadedDictionary;

// The spelling of the record form's texts in the chosen language: which dictionaries the
// system has, the chosen one read in the background shortly after a text first needs it, the
// personal word list and the words ignored for this run. Texts go in as the edits show
// them; positions are those of the shown text.
class Spelling : public QObject {
    Q_OBJECT

public:
    struct Places {
        // Where dictionaries are looked for.
        std::vector<std::filesystem::path> dictionaries = DictionaryFolders();
        // The personal word list; empty: PersonalListPath().
        QString personalList;
    };

    explicit Spelling(QObject* parent = nullptr);
    Spelling(Places places, QObject* parent);
    ~Spelling() override;

    // The personal word list in the user's data folder: one word per line, UTF-8, as
    // borvan-cli check --words reads it.
    static QString PersonalListPath();
    QString PersonalList() const { return personalList_; }

    bool IsInstalled(SpellingLanguage language) const;
    // The language of the questions' words; none: Aus. German until one is chosen.
    std::optional<SpellingLanguage> Language() const { return language_; }
    void SetLanguage(std::optional<SpellingLanguage> language);

    // The chosen dictionary has been read (and the words are checked).
    bool IsReady() const { return check_ != nullptr; }

    // The misspelt words of text. Nothing while the language is Aus, its dictionary is not
    // installed, or still being read: then it is asked for, and changed() follows once it
    // is there. cursor: the word it touches is being typed and is left out (-1: none).
    std::vector<ShownRange> Misspelt(const QString& text, int cursor = -1);
    // Up to five of the dictionary's suggestions for a word as shown.
    QStringList Suggestions(const QString& word);
    // The word is not underlined again during this run.
    void Ignore(const QString& word);
    // The word goes to the end of the personal word list and is accepted from now on.
    // Throws when the list cannot be written.
    void AddToDictionary(const QString& word);

    // The check of the whole file, with the personal words and the ignored ones: waits for
    // the dictionary still being read. None while the language is Aus or its dictionary is
    // not installed or cannot be read.
    SpellingCheck* CheckForFile();

    static constexpr int MaxSuggestions = 5;

    // The dictionaries read so far are dropped once their reading is over: the next
    // Spelling reads its dictionary anew, as at a start of the program (which a benchmark
    // measures). Only while no Spelling is left.
    static void ForgetReadDictionaries();

signals:
    // What is misspelt may have changed: the dictionary is there, another language was
    // chosen, a word was accepted.
    void changed();
    // Something to tell in the status bar: a dictionary that could not be read.
    void hint(const QString& text);

private:
    // The dictionary is read soon, in the background.
    void Request();
    // The dictionary is read now, in the background.
    void StartReading();
    void DictionaryRead();
    // The check over the read dictionary, with the personal and ignored words.
    void MakeCheck();

    std::vector<std::filesystem::path> folders_;
    QString personalList_;
    std::array<std::optional<DictionaryFiles>, AllSpellingLanguages.size()> installed_;
    std::optional<SpellingLanguage> language_ = SpellingLanguage::German;
    static constexpr int kReadDelayMs = 200;
    bool readSoon_ = false;
    std::shared_ptr<LoadedDictionary> dictionary_;  // the chosen language's, once asked for
    std::unique_ptr<SpellingCheck> check_;
    std::vector<std::string> ignored_;  // DOS text
};
