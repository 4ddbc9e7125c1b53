// Speed of the spreadsheet formats on a file of 9999 questions, each against the question
// text file measured in the same run (random interleaved repetitions, the median counts):
//  - CSV import against loading the question text file, both from the file to the records
//    in memory; CSV export against saving the question text file, both to the disk through
//    the same save path (temporary file, flush, rename);
//  - the same without the file access (bytes in memory to records and back), which is the
//    formats' own share, and what libcsv takes alone to go through every field of the
//    same bytes (no goal: the least a CSV import through it alone could take);
//  - Excel import against CSV import, both from the file;
//  - the least that the workbook's libraries take alone, against CSV import: libzip
//    taking the sheet and the shared strings out of the archive, libdeflate unpacking them
//    and orcus's SAX parser going through both with a handler that does nothing, the two
//    parts side by side as the import reads them. What the Excel import does beyond it is
//    its own.
// Prints each ratio at the end.

#include <benchmark/benchmark.h>
#include <csv.h>
#include <libdeflate.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <orcus/sax_parser.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "interchange/Csv.h"
#include "interchange/Exchange.h"
#include "questions/Codepage.h"
#include "questions/FileIo.h"
#include "questions/Formats.h"
#include "questions/Mircls.h"

namespace {

struct Data {
    std::string dir, qfd, csv, xlsx;
    std::string qfdBytes, csvBytes;
    TMireloFile file;
};

Data& D() {
    static Data data;
    return data;
}

// Questions of German words in the lengths authors use, so that texts need the code-page
// conversion, and every sixteenth a comment that CSV has to quote.
TMireloFile MakeFile() {
    static const char* const words[] = {
        "Welche", "Stadt",   "liegt", "an",    "der",    "Mosel",   "größte", "Insel", "Nordsee",
        "Brücke", "Köln",    "Jahr",  "wurde", "erbaut", "Fluss",   "Ufer",   "Maß",   "Straße",
        "über",   "Gebirge", "Höhe",  "Meter", "wer",    "schrieb", "Faust,", "Oper",
    };
    std::mt19937 random(7);
    auto text = [&](std::size_t most) {
        std::string out;
        const std::size_t want = most / 2 + random() % (most / 2);
        for (;;) {
            const std::string word = Utf8ToCp437(words[random() % std::size(words)]);
            if (out.size() + word.size() + 1 > want) return out;
            if (!out.empty()) out += ' ';
            out += word;
        }
    };
    TMireloFile file;
    file.Title = "Bench";
    const char codes[] = "abcder";
    for (int i = 0; i < MaxRecords; ++i) {
        TQuestionRecord r;
        r.RightAnswer = codes[random() % 6];
        r.Level = static_cast<char>('A' + random() % 4);
        r.Line1 = text(50);
        r.Line2 = text(50);
        if (random() % 2) r.Line3 = text(40);
        if (random() % 3 == 0) r.Comment = text(35);
        // Now and then a text that a CSV file has to quote.
        if (i % 16 == 0) r.Comment = Utf8ToCp437("\"Zitat\"; Seite 3");
        r.AnswerA = text(34);
        r.AnswerB = text(34);
        r.AnswerC = text(30);
        if (random() % 2) r.AnswerD = text(30);
        if (random() % 4 == 0) r.AnswerE = text(25);
        r.Number = i;
        file.Records.push_back(r);
    }
    file.GetRecord(0);
    return file;
}

void BM_LoadQuestionText(benchmark::State& state) {
    for (auto _ : state) {
        TMireloFile file;
        file.Open(D().qfd);
        benchmark::DoNotOptimize(file.Records.data());
    }
}

void BM_ImportCsv(benchmark::State& state) {
    for (auto _ : state) {
        TMireloFile file = FileFromImport(ReadExchangeFile(D().csv));
        benchmark::DoNotOptimize(file.Records.data());
    }
}

void BM_ImportXlsx(benchmark::State& state) {
    for (auto _ : state) {
        TMireloFile file = FileFromImport(ReadExchangeFile(D().xlsx));
        benchmark::DoNotOptimize(file.Records.data());
    }
}

// Takes every event of the parser and does nothing with it.
struct IgnoreXml {
    void doctype(const orcus::sax::doctype_declaration&) {}
    void start_declaration(std::string_view) {}
    void end_declaration(std::string_view) {}
    void attribute(std::string_view, std::string_view) {}
    void attribute(const orcus::sax::parser_attribute& a) {
        benchmark::DoNotOptimize(a.value.data());
    }
    void start_element(const orcus::sax::parser_element& e) {
        benchmark::DoNotOptimize(e.name.data());
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view text, bool) { benchmark::DoNotOptimize(text.data()); }
};

// A part's deflated bytes as libzip gives them, with the size they unpack to.
struct Deflated {
    std::vector<char> bytes;
    std::size_t size = 0;
};

Deflated TakeDeflated(zip_t* archive, const char* part) {
    zip_stat_t stat;
    zip_file_t* file = zip_fopen(archive, part, ZIP_FL_COMPRESSED);
    if (file == nullptr || zip_stat(archive, part, 0, &stat) != 0 ||
        stat.comp_method != ZIP_CM_DEFLATE)
        throw std::runtime_error("a part of the workbook is missing");
    Deflated d;
    d.size = stat.size;
    d.bytes.resize(stat.comp_size);
    if (zip_fread(file, d.bytes.data(), stat.comp_size) != static_cast<zip_int64_t>(stat.comp_size))
        throw std::runtime_error("a part of the workbook does not read");
    zip_fclose(file);
    return d;
}

// Unpacks and checks a part with libdeflate and goes through it with orcus's parser.
void UnpackAndParse(const Deflated& part) {
    std::vector<char> xml(part.size + 16);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (libdeflate_deflate_decompress(inflater, part.bytes.data(), part.bytes.size(), xml.data(),
                                      part.size, nullptr) != LIBDEFLATE_SUCCESS)
        throw std::runtime_error("a part of the workbook does not unpack");
    libdeflate_free_decompressor(inflater);
    benchmark::DoNotOptimize(libdeflate_crc32(0, xml.data(), part.size));
    IgnoreXml handler;
    orcus::sax_parser<IgnoreXml> parser(xml.data(), part.size, handler);
    parser.parse();
}

// The libraries' work as the import does it: libzip takes the two parts' deflated bytes,
// then the shared strings are unpacked and parsed on a thread of their own while the sheet
// is on this one.
void BM_WorkbookLibrariesAlone(benchmark::State& state) {
    for (auto _ : state) {
        const std::string bytes(ReadWholeFile(D().xlsx).view());
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (archive == nullptr) throw std::runtime_error("the workbook does not open");
        const Deflated strings = TakeDeflated(archive, "xl/sharedStrings.xml");
        const Deflated sheet = TakeDeflated(archive, "xl/worksheets/sheet1.xml");
        zip_discard(archive);
        zip_error_fini(&error);
        std::future<void> stringsDone =
            std::async(std::launch::async, [&] { UnpackAndParse(strings); });
        UnpackAndParse(sheet);
        stringsDone.get();
    }
}

void BM_SaveQuestionText(benchmark::State& state) {
    TMireloFile file = D().file;
    for (auto _ : state) file.SaveAs(D().dir + "/ziel.qfd", SaveQuestionTextKind);
}

void BM_ExportCsv(benchmark::State& state) {
    for (auto _ : state)
        WriteExchangeFile(D().file, D().dir + "/ziel.csv", ExchangeFormat::Csv, {});
}

void BM_ParseQuestionText(benchmark::State& state) {
    for (auto _ : state) {
        TMireloFile file;
        ParseQuestionText(file, D().qfdBytes);
        benchmark::DoNotOptimize(file.Records.data());
    }
}

void BM_ParseCsv(benchmark::State& state) {
    for (auto _ : state) {
        ImportResult result = ParseDelimited(D().csvBytes);
        benchmark::DoNotOptimize(result.records.data());
    }
}

// libcsv going through every field of the CSV file with callbacks that do nothing, for the
// least that CSV's parsing library takes for all of it.
void BM_CsvLibraryAlone(benchmark::State& state) {
    const std::string& bytes = D().csvBytes;
    for (auto _ : state) {
        csv_parser parser;
        if (csv_init(&parser, CSV_REPALL_NL) != 0) throw std::bad_alloc();
        csv_set_space_func(&parser, [](unsigned char) { return 0; });
        csv_set_delim(&parser, ';');
        std::size_t fields = 0;
        const auto field = [](void* data, std::size_t, void* count) {
            benchmark::DoNotOptimize(data);
            ++*static_cast<std::size_t*>(count);
        };
        const auto rowEnd = [](int, void*) {};
        if (csv_parse(&parser, bytes.data(), bytes.size(), field, rowEnd, &fields) != bytes.size())
            throw std::runtime_error("libcsv stopped");
        csv_fini(&parser, field, rowEnd, &fields);
        csv_free(&parser);
        benchmark::DoNotOptimize(fields);
    }
}

void BM_BuildQuestionText(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildQuestionText(D().file));
}

void BM_BuildCsv(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildDelimited(D().file.Records, {}));
}

BENCHMARK(BM_LoadQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportXlsx)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WorkbookLibrariesAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CsvLibraryAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildQuestionText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildCsv)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args = WithInterleavedRepetitions(argc, argv);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    char pattern[] = "/tmp/borvan-bench-exchange-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp");
    Data& d = D();
    d.dir = pattern;
    d.file = MakeFile();
    d.qfd = d.dir + "/fragen.qfd";
    d.csv = d.dir + "/fragen.csv";
    d.xlsx = d.dir + "/fragen.xlsx";
    d.file.SaveAs(d.qfd, SaveQuestionTextKind);
    WriteExchangeFile(d.file, d.csv, ExchangeFormat::Csv, {});
    WriteExchangeFile(d.file, d.xlsx, ExchangeFormat::Xlsx, {});
    d.qfdBytes = BuildQuestionText(d.file);
    d.csvBytes = std::string(ReadWholeFile(d.csv).view());
    if (ParseDelimited(d.csvBytes).records.size() != d.file.Records.size())
        throw std::runtime_error("the CSV file does not read back");
    std::printf("File of %d questions: question text %zu bytes, CSV %zu bytes, Excel %zu bytes\n",
                MaxRecords, d.qfdBytes.size(), d.csvBytes.size(),
                static_cast<std::size_t>(std::filesystem::file_size(d.xlsx)));
    RatioReporter reporter({
        {"BM_ImportCsv", "BM_LoadQuestionText", 2.0},
        {"BM_ExportCsv", "BM_SaveQuestionText", 2.0},
        {"BM_ParseCsv", "BM_ParseQuestionText", 2.0},
        {"BM_CsvLibraryAlone", "BM_ParseQuestionText", 0},
        {"BM_BuildCsv", "BM_BuildQuestionText", 2.0},
        {"BM_ImportXlsx", "BM_ImportCsv", 5.0},
        {"BM_WorkbookLibrariesAlone", "BM_ImportCsv", 0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(d.dir, error);
    return error ? 1 : 0;
}
