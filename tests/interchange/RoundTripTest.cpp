// Out and back in again: what each format carries comes back as it was.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "interchange/Csv.h"
#include "interchange/Exchange.h"
#include "questions/Formats.h"
#include "questions/RecordFields.h"

namespace {

// Keeps, in file order, the records whose right-answer code appears in codes; for example, "abcde"
// drops MixedFile's r, f and x records.
std::vector<TQuestionRecord> Only(const TMireloFile& file, std::string_view codes) {
    std::vector<TQuestionRecord> out;
    for (const TQuestionRecord& r : file.Records)
        if (codes.find(r.RightAnswer) != std::string_view::npos) out.push_back(r);
    return out;
}

// Writes file in format with the given separator, passes what the writer omitted to leftOut if one
// is given, and parses the bytes back. The reader must report no problem and reject no row.
ImportResult ThereAndBack(const TMireloFile& file, ExchangeFormat format,
                          std::vector<ImportProblem>* leftOut = nullptr, char separator = ';') {
    std::vector<ImportProblem> omitted;
    ExportOptions options;
    options.separator = separator;
    const std::string bytes = BuildExchange(file, format, options, omitted);
    if (leftOut) *leftOut = omitted;
    ImportResult back = ParseExchange(format, bytes);
    EXPECT_EQ(Messages(back.problems), std::vector<std::string>());
    EXPECT_EQ(back.rejected, 0);
    return back;
}

// Uses two sources, the sample file's bytes and MixedFile built as question text. Each is parsed,
// written to JSON with nothing left out, read back, and rebuilt as question text, which must equal
// the starting bytes exactly.
TEST(RoundTripTest, QuestionTextThroughJsonComesBackByteForByte) {
    for (const std::string& bytes :
         {ReadBytes(SourcePath("samples/beispiel.qfd")), BuildQuestionText(MixedFile())}) {
        TMireloFile file;
        ParseQuestionText(file, bytes);
        std::vector<ImportProblem> leftOut;
        const std::string json = BuildExchange(file, ExchangeFormat::Json, {}, leftOut);
        EXPECT_TRUE(leftOut.empty());
        const ImportResult back = ParseExchange(ExchangeFormat::Json, json);
        EXPECT_TRUE(back.problems.empty());
        EXPECT_EQ(BuildQuestionText(FileFromImport(back)), bytes);
    }
}

TEST(RoundTripTest, TablesKeepEveryQuestionFieldForField) {
    TMireloFile file = MixedFile();
    // Blanks around a text are the text's own in a table cell.
    file.Records.push_back(Question('a', 'B', {" vorn", "hinten ", "\tTab"}, {"  zwei", "eins "}, " k "));
    for (const ExchangeFormat format : {ExchangeFormat::Csv, ExchangeFormat::Xlsx}) {
        for (const char separator : {';', ',', '\t'}) {
            // Xlsx runs only with ';', so Csv is checked with three separators and Xlsx once.
            if (format == ExchangeFormat::Xlsx && separator != ';') continue;
            std::vector<ImportProblem> leftOut;
            const ImportResult back = ThereAndBack(file, format, &leftOut, separator);
            EXPECT_TRUE(leftOut.empty());
            EXPECT_FALSE(back.hasHeader);
            ExpectSameQuestions(back.records, file.Records);
        }
    }
}

TEST(RoundTripTest, GiftKeepsMultipleChoiceAndAllesRichtigAndListsTheRest) {
    const TMireloFile file = MixedFile();
    std::vector<ImportProblem> leftOut;
    const ImportResult back = ThereAndBack(file, ExchangeFormat::Gift, &leftOut);
    // GIFT keeps the records with codes a to e and r. The f and x records are left out and listed
    // as records 6 and 7, their Number in MixedFile.
    ExpectSameQuestions(back.records, Only(file, "abcder"));
    EXPECT_EQ(Messages(leftOut),
              (std::vector<std::string>{
                  "Datensatz 6: „Alles falsch“ lässt sich in GIFT nicht darstellen; die Frage "
                  "wurde ausgelassen",
                  "Datensatz 7: „Schwarzer Peter“ lässt sich in GIFT nicht darstellen; die Frage "
                  "wurde ausgelassen"}));
}

TEST(RoundTripTest, AikenKeepsAnswersAndTheQuestionsWords) {
    const TMireloFile file = MixedFile();
    std::vector<ImportProblem> leftOut;
    const ImportResult back = ThereAndBack(file, ExchangeFormat::Aiken, &leftOut);
    const std::vector<TQuestionRecord> sent = Only(file, "abcde");
    ASSERT_EQ(back.records.size(), sent.size());
    EXPECT_EQ(leftOut.size(), 3u);  // r, f and x
    // Joins the three lines with blanks, collapses each run of blanks into one and drops leading
    // and trailing ones. For example, "Welche Städte liegen", "", "an der Ostsee?" becomes "Welche
    // Städte liegen an der Ostsee?". Aiken therefore only has to keep the words, not the line
    // split or the spacing.
    auto words = [](const TQuestionRecord& r) {
        std::string all =
            std::string(r.Line1) + " " + std::string(r.Line2) + " " + std::string(r.Line3);
        std::string out;
        for (const char c : all)
            if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const TQuestionRecord& r = back.records[i];
        EXPECT_EQ(r.RightAnswer, sent[i].RightAnswer) << i;
        EXPECT_EQ(words(r), words(sent[i])) << i;
        // All five answer fields are compared, including empty ones.
        for (int k = 0; k < 5; ++k) {
            // Aiken trims the blanks around an answer.
            std::string_view want = FieldText(sent[i], AnswerField(k));
            while (!want.empty() && want.front() == ' ') want.remove_prefix(1);
            while (!want.empty() && want.back() == ' ') want.remove_suffix(1);
            EXPECT_EQ(FieldText(r, AnswerField(k)), want) << i << " " << k;
        }
        // Every record read back from Aiken has level A and an empty comment, whatever was
        // written.
        EXPECT_EQ(r.Level, 'A');
        EXPECT_TRUE(r.Comment.empty());
    }
}

// Rows built with and without a header row must both parse without problems back into the same
// records.
TEST(RoundTripTest, CopiedRowsPasteBackAsTheSameQuestions) {
    const TMireloFile file = MixedFile();
    for (const bool header : {true, false}) {
        const ImportResult back = ParseDelimited(BuildTabSeparatedRows(file.Records, header, 7));
        EXPECT_TRUE(back.problems.empty());
        ExpectSameQuestions(back.records, file.Records);
    }
}

}  // namespace
