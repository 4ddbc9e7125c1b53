/*
 * Implements convert and merge. Both parse the shared options, pick the output format from --to or
 * the output's extension, and read each input whole through ReadNamed into an ImportResult.
 * Notices and problems are printed to standard error before Write runs. Merge appends every
 * input's records in order, takes the header from the first input if it has one, and reports
 * duplicate questions that come from different inputs. The exit code is nullopt for a wrong call,
 * 1 when nothing is written, 3 when something was written but questions were left out or
 * duplicated across inputs, and 0 otherwise.
 */
#include "tools/ConvertCommand.h"

#include <iostream>
#include <string_view>
#include <utility>

#include "interchange/Exchange.h"
#include "questions/AsciiText.h"
#include "questions/FileCheck.h"
#include "questions/Formats.h"
#include "tools/ToolFiles.h"

namespace {

// Exit code when the output was written but some questions are missing from it.
constexpr int kSomeLeftOut = 3;

struct Options {
    std::vector<std::string> names;
    std::optional<ExchangeFormat> from, to;
    std::optional<char> separator;
    bool keepGoing = false;
};

// Parses the options both commands share; false for a wrong call.
bool ParseOptions(const std::vector<std::string>& args, bool allowFrom, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // The joined "--name=value" form is split only for arguments starting with "--", so
        // "--to=csv" becomes "--to" and "csv" while a file name with '=' stays whole.
        std::string arg = args[i], value;
        const std::size_t equals = arg.find('=');
        const bool joined = arg.rfind("--", 0) == 0 && equals != std::string::npos;
        if (joined) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        }
        // Takes the value from the joined part or from the next argument, advancing i. Returns
        // false when the value is missing at the end.
        auto take = [&]() -> bool {
            if (joined) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        // --keep-going takes no value; "--keep-going=x" falls through to the unknown-option branch
        // and fails.
        if (arg == "--keep-going" && !joined) {
            options.keepGoing = true;
        } else if ((arg == "--from" && allowFrom) || arg == "--to") {
            auto& slot = arg == "--to" ? options.to : options.from;
            if (slot || !take()) return false;
            slot = FormatFromName(value);
            if (!slot) return false;
        } else if (arg == "--separator") {
            if (options.separator || !take()) return false;
            // Accepts ";", "," or a tab, given either as "tab" or as a literal tab character.
            if (value == ";" || value == ",")
                options.separator = value[0];
            else if (value == "tab" || value == "\t")
                options.separator = '\t';
            else
                return false;
        } else if (arg.rfind("--", 0) == 0) {
            return false;
        } else {
            options.names.push_back(args[i]);
        }
    }
    return true;
}

// The output's format: asked for, or by its extension; a separator only for CSV.
std::optional<ExchangeFormat> OutputFormat(const Options& options, const std::string& name) {
    const std::optional<ExchangeFormat> format =
        options.to ? options.to : FormatFromExtension(name);
    // A separator with a non-CSV output is a wrong call. For example, "--separator ;" with an
    // output named x.qfd returns nullopt.
    if (!format || (options.separator && *format != ExchangeFormat::Csv)) return std::nullopt;
    return format;
}

// The editor's refusal text; on a terminal its carriage returns become line feeds.
std::string ExportRefusedLines() {
    std::string text(ExportRefusedMessage);
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

bool IsRaf(ExchangeFormat format) {
    return format == ExchangeFormat::DosRaf || format == ExchangeFormat::WinRaf;
}

// Reads the named file whole. A question file named by its extension is read as the other
// commands read it (with their warning of a count line that differs); failures name the file.
ImportResult ReadNamed(const std::string& name, std::optional<ExchangeFormat> format) {
    // The extension is used only when --from is absent; with --from every input goes to
    // ReadExchangeFile.
    const std::optional<ExchangeFormat> byName = format ? std::nullopt : FormatFromExtension(name);
    if (byName == ExchangeFormat::QuestionText || byName == ExchangeFormat::DosRaf) {
        TMireloFile file;
        // Goes through OpenForTool, so the same count-line warning as the other commands appears.
        OpenForTool(name, file);
        return ImportFromFile(std::move(file));
    }
    try {
        return ReadExchangeFile(name, format);
    } catch (const EInOutError& e) {
        ThrowOnFile(name, e, false);
    } catch (const EMireloError& e) {
        // The exchange readers' messages say what is wrong with the file themselves.
        throw ToolFileError(name + ": " + e.what());
    }
}

// Reads one input and lists what it has to say; prefix names the input where there are
// several. False when its problems keep it back.
bool ReadInput(const std::string& name, std::optional<ExchangeFormat> format, bool keepGoing,
               const std::string& prefix, ImportResult& result) {
    result = ReadNamed(name, format);
    // Notices are printed before problems, each with the input's prefix.
    for (const ImportProblem& notice : result.notices)
        std::cerr << prefix << ImportProblemMessage(notice) << "\n";
    for (const ImportProblem& problem : result.problems)
        std::cerr << prefix << ImportProblemMessage(problem) << "\n";
    // With problems and no --keep-going, nothing is written and the number of rejected questions
    // is given, singular for one.
    if (result.problems.empty() || keepGoing) return true;
    std::cerr << prefix << "Nichts geschrieben: " << result.rejected
              << (result.rejected == 1 ? " Frage hat" : " Fragen haben")
              << " Fehler (--keep-going schreibt die fehlerfreien Fragen).\n";
    return false;
}

// Writes the file and lists the questions the format left out; the exit code.
int Write(const TMireloFile& file, const std::string& name, ExchangeFormat format,
          const Options& options, bool somethingLeftOut) {
    // The RAF formats need the export prefix in the output name; otherwise nothing is written and
    // the exit code is 1.
    if (IsRaf(format) && !HasExportPrefix(name)) {
        std::cerr << ExportRefusedLines() << "\n";
        return 1;
    }
    ExportOptions exportOptions;
    if (options.separator) exportOptions.separator = *options.separator;
    const std::vector<ImportProblem> leftOut =
        OnFile(name, true, [&] { return WriteExchangeFile(file, name, format, exportOptions); });
    for (const ImportProblem& p : leftOut) std::cerr << ImportProblemMessage(p) << "\n";
    // 3 when the format left questions out or the input had rejected ones.
    return leftOut.empty() && !somethingLeftOut ? 0 : kSomeLeftOut;
}

}  // namespace

std::optional<int> RunConvert(const std::vector<std::string>& args) {
    Options options;
    // Exactly two names: the input, then the output.
    if (!ParseOptions(args, true, options) || options.names.size() != 2) return std::nullopt;
    const std::optional<ExchangeFormat> to = OutputFormat(options, options.names[1]);
    if (!to) return std::nullopt;
    ImportResult result;
    if (!ReadInput(options.names[0], options.from, options.keepGoing, "", result)) return 1;
    // No records means nothing to write; reported as NoQuestions with exit code 1.
    if (result.records.empty()) {
        ImportProblem none;
        none.kind = ImportProblemKind::NoQuestions;
        std::cerr << ImportProblemMessage(none) << "\n";
        return 1;
    }
    // Read before result is moved into FileFromImport.
    const bool someRejected = result.rejected > 0;
    return Write(FileFromImport(std::move(result)), options.names[1], *to, options, someRejected);
}

std::optional<int> RunMerge(const std::vector<std::string>& args) {
    Options options;
    // The output comes first, followed by at least one input.
    if (!ParseOptions(args, false, options) || options.names.size() < 2) return std::nullopt;
    const std::string& out = options.names[0];
    const std::optional<ExchangeFormat> to = OutputFormat(options, out);
    if (!to) return std::nullopt;

    TMireloFile merged;
    // source[k] is the index into names of merged record k. It tells duplicates across inputs from
    // duplicates within one input.
    std::vector<std::size_t> source;  // the input of every merged record
    bool good = true, leftOut = false;
    for (std::size_t i = 1; i < options.names.size(); ++i) {
        const std::string& name = options.names[i];
        ImportResult result;
        // good only ever turns false, but reading goes on, so every input's problems are printed
        // before the merge gives up.
        good &= ReadInput(name, std::nullopt, options.keepGoing, name + ": ", result);
        leftOut |= result.rejected > 0;
        if (i == 1 && result.hasHeader) {
            merged.Title = result.Title;
            merged.AuthorInfo = result.AuthorInfo;
            merged.CopyrightInfo = result.CopyrightInfo;
            merged.ExtraText = result.ExtraText;
        }
        // Checked before appending each input, so the limit throws before the merged file exceeds
        // MaxRecords.
        if (merged.Records.size() + result.records.size() > MaxRecords)
            throw ELimitError(std::string(TooManyRecordsToAddMessage));
        for (const TQuestionRecord& r : result.records) {
            merged.Records.push_back(r);
            // Number is set to the record's position in the merged file.
            merged.Records.back().Number = merged.Count() - 1;
            source.push_back(i);
        }
    }
    if (!good) return 1;
    if (merged.Records.empty()) {
        ImportProblem none;
        none.kind = ImportProblemKind::NoQuestions;
        std::cerr << ImportProblemMessage(none) << "\n";
        return 1;
    }
    merged.GetRecord(0);
    bool duplicates = false;
    for (const Problem& p : FindProblems(merged.Records)) {
        if (p.kind != ProblemKind::DuplicateQuestion) continue;
        // Problem records count from one, so one is subtracted to index source; record 12 reads
        // source[11].
        const std::size_t mine = source[static_cast<std::size_t>(p.record - 1)];
        const std::size_t theirs = source[static_cast<std::size_t>(p.other - 1)];
        if (mine == theirs) continue;  // within one input: the check reports it there
        duplicates = true;
        std::cerr << "Datensatz " << p.record << " (" << options.names[mine]
                  << "): " << ProblemText(p) << " (" << options.names[theirs] << ")\n";
    }
    const int code = Write(merged, out, *to, options, leftOut);
    // Duplicates do not stop writing. They turn a 0 into 3, while a 1 or 3 from Write stays as it
    // is.
    return code == 0 && duplicates ? kSomeLeftOut : code;
}
