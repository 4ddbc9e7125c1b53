// The spelling check of borvan-cli on a file of 9999 questions against Hunspell's own
// program listing the misspelt words (hunspell -l) of the same texts as plain UTF-8, one
// field a line, with the same dictionary. Each is a process of its own from start to exit
// and is measured by its CPU time; both load the dictionary. Prints the ratio at the end.
//
// The texts are words of the installed German dictionary, drawn so that few words are
// frequent and most are rare, as in written text; about one word in fifty is misspelt (a
// letter dropped or two swapped) and some are numbers.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Processes.h"
#include "bench/RatioReporter.h"
#include "questions/Codepage.h"
#include "questions/Mircls.h"
#include "questions/RecordFields.h"
#include "spelling/Dictionary.h"

namespace {

constexpr const char* kHunspell = "/usr/bin/hunspell";

struct BenchData {
    std::string dir;
    std::string qfd;
    std::string text;
    std::string dictionary;  // the dictionary's path without .aff/.dic, as hunspell -d takes it
    std::size_t words = 0;
};

BenchData& Data() {
    static BenchData data;
    return data;
}

// The dictionary's stems that are plain German words: letters (umlauts and ß among them)
// only, 3 to 14 characters. DOS text.
std::vector<std::string> Vocabulary(const std::filesystem::path& dic) {
    std::ifstream in(dic);
    std::string line;
    std::getline(in, line);  // the count
    std::vector<std::string> words;
    while (std::getline(in, line)) {
        const std::string stem = line.substr(0, line.find('/'));
        const std::string dos = Utf8ToCp437(stem);
        if (dos.size() < 3 || dos.size() > 14) continue;
        bool letters = true;
        for (const char c : dos) {
            const auto b = static_cast<unsigned char>(c);
            letters = letters &&
                      ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == 0x84 || b == 0x94 ||
                       b == 0x81 || b == 0x8E || b == 0x99 || b == 0x9A || b == 0xE1);
        }
        if (letters) words.push_back(dos);
    }
    return words;
}

void Prepare() {
    const std::optional<DictionaryFiles> files = FindDictionary(SpellingLanguage::German);
    if (!files) throw std::runtime_error(MissingDictionaryMessage(SpellingLanguage::German));
    BenchData& d = Data();
    d.dictionary = (files->aff.parent_path() / files->aff.stem()).string();
    char pattern[] = "/tmp/borvan-spelling-bench-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    d.dir = pattern;
    d.qfd = d.dir + "/fragen.qfd";
    d.text = d.dir + "/fragen.txt";

    std::vector<std::string> vocabulary = Vocabulary(files->dic);
    std::mt19937 random(42);
    std::shuffle(vocabulary.begin(), vocabulary.end(), random);
    vocabulary.resize(std::min<std::size_t>(vocabulary.size(), 40000));
    // Zipf's law: the word of rank r with weight 1 / r.
    std::vector<double> weights(vocabulary.size());
    for (std::size_t r = 0; r < weights.size(); ++r) weights[r] = 1.0 / static_cast<double>(r + 1);
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    std::uniform_int_distribution<int> percent(0, 99);

    const auto nextWord = [&]() {
        const int roll = percent(random);
        if (roll < 3) return std::to_string(1000 + percent(random) * 17);
        std::string word = vocabulary[pick(random)];
        if (roll < 5 && word.size() > 3) {
            const std::size_t at = 1 + random() % (word.size() - 2);
            if (roll == 3)
                word.erase(at, 1);
            else
                std::swap(word[at], word[at + 1]);
        }
        return word;
    };

    TMireloFile file;
    file.Title = "Rechtschreibung";
    std::ofstream text(d.text, std::ios::binary);
    for (int i = 0; i < MaxRecords; ++i) {
        file.Append();
        TQuestionRecord& r = file.WorkRecord;
        r.RightAnswer = 'a';
        r.Level = "ABCD"[i % 4];
        for (const RecordField field : AllRecordFields) {
            // Answers and the comment are short; every field is filled to about its room.
            std::string value;
            for (;;) {
                const std::string word = nextWord();
                if (value.size() + 1 + word.size() > FieldCapacity(field)) break;
                value += (value.empty() ? "" : " ") + word;
                ++d.words;
            }
            SetFieldText(r, field, value);
            text << Cp437ToUtf8(value) << '\n';
        }
    }
    file.SaveAs(d.qfd, SaveQuestionTextKind);
    if (!text.flush()) throw std::runtime_error("cannot write " + d.text);
}

void BM_HunspellList(benchmark::State& state) {
    const std::vector<std::string> args = {kHunspell, "-i", "UTF-8", "-l", "-d", Data().dictionary};
    for (auto _ : state) state.SetIterationTime(RunToNull(args, Data().text));
}

// Exit code 3: the file has problems (its misspelt words).
void BM_CheckSpelling(benchmark::State& state) {
    const std::vector<std::string> args = {BORVAN_CLI, "check", Data().qfd, "--spelling", "de"};
    for (auto _ : state) state.SetIterationTime(RunToNull(args, {}, {3}));
}

// The check without spelling, to show what the spelling adds.
void BM_CheckOnly(benchmark::State& state) {
    const std::vector<std::string> args = {BORVAN_CLI, "check", Data().qfd};
    for (auto _ : state) state.SetIterationTime(RunToNull(args, {}, {0, 3}));
}

BENCHMARK(BM_HunspellList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CheckSpelling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CheckOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (!InitializeInterleaved(argc, argv)) return 1;
    try {
        Prepare();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_spelling: %s\n", e.what());
        return 1;
    }
    std::printf("File of %d questions, %zu words; dictionary %s\n", MaxRecords, Data().words,
                Data().dictionary.c_str());
    RatioReporter reporter({{"BM_CheckSpelling", "BM_HunspellList", 1.5}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(Data().dir, error);
    return 0;
}
