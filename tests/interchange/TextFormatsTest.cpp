// GIFT, Aiken and JSON as other programs write them, and their faults with line numbers.

#include <gtest/gtest.h>

#include "Fixture.h"
#include "interchange/Exchange.h"
#include "interchange/Gift.h"
#include "interchange/Json.h"

namespace {

// The GIFT input mixes a comment line, a category line, a title between double colons, a [plain]
// marker, a question broken over two lines, an answer with feedback, percent weights and backslash
// escapes, and ends without a blank line. The test expects all three questions to be read with no
// problems and only one notice.
TEST(GiftTest, ReadsMultipleChoiceAsLearningPlatformsWriteIt) {
    const std::string gift =
        "// Aus einer Lernplattform\n"
        "$CATEGORY: $course$/Erdkunde\n"
        "\n"
        "::Hauptstadt:: [plain] Was ist die Hauptstadt\nvon Frankreich? {\n"
        "  ~Lyon#Nein.\n"
        "  =Paris\n"
        "  ~Marseille\n"
        "}\n"
        "\n"
        "// Stufe: C\n"
        "// Kommentar: Rechnen\n"
        "Was ergibt 1 \\+ 1 \\= ? {~%50%zwei ~%50%2}\n"
        "Ohne Leerzeile {=ja ~nein}\n";
    const ImportResult r = ParseGift(gift);
    EXPECT_EQ(Messages(r.problems), std::vector<std::string>());
    // The line break inside the first question becomes a single space, and the escaped "\+" and
    // "\=" come out as plain "+" and "=". The "Stufe: C" and "Kommentar: Rechnen" lines above the
    // second question show up as its 'C' and its last argument. The other two questions have no
    // such lines and get 'A'.
    ExpectSameQuestions(r.records,
                        {Question('b', 'A', {"Was ist die Hauptstadt von Frankreich?"},
                                  {"Lyon", "Paris", "Marseille"}),
                         Question('r', 'C', {"Was ergibt 1 + 1 = ?"}, {"zwei", "2"}, "Rechnen"),
                         Question('a', 'A', {"Ohne Leerzeile"}, {"ja", "nein"})});
    EXPECT_EQ(
        Messages(r.notices),
        std::vector<std::string>{
            "Zeile 4: Rückmeldungen („#…“) gibt es in Fragedateien nicht; sie wurden ausgelassen"});
}

TEST(GiftTest, EveryOtherKindOfQuestionIsAnErrorWithItsLine) {
    const std::string gift =
        "Wahr oder falsch? {T}\n"  // 1
        "\n"
        "Kurzantwort? {=eins =1}\n"  // 3
        "\n"
        "Zuordnung {=a -> 1 =b -> 2 ~c}\n"  // 5
        "\n"
        "Zahl? {#5:1}\n"  // 7
        "\n"
        "Aufsatz {}\n"  // 9
        "\n"
        "Nur Text ohne Antworten\n"  // 11
        "\n"
        "Lücke {=ja ~nein} im Satz\n"  // 13
        "\n"
        "Zwei richtige {=a =b ~c}\n"  // 15
        "\n"
        "Ungleich {~%50%a ~%25%b ~c}\n"  // 17
        "\n"
        "Zu viele {=1 ~2 ~3 ~4 ~5 ~6}\n"  // 19
        "\n"
        "Keine richtige {~a ~b}\n"  // 21
        "\n"
        "Offen {=a ~b\n"  // 23
        "\n"
        "::T:: Gut {=a ~b}\n";  // 25
    const ImportResult r = ParseGift(gift);
    const std::string kind =
        "diese Art Frage gibt es in Fragedateien nicht (nur Auswahlfragen mit einer richtigen "
        "Antwort)";
    EXPECT_EQ(
        Messages(r.problems),
        (std::vector<std::string>{
            "Zeile 1: " + kind, "Zeile 3: " + kind, "Zeile 5: " + kind, "Zeile 7: " + kind,
            "Zeile 9: " + kind, "Zeile 11: " + kind, "Zeile 13: " + kind,
            "Zeile 15: mehr als eine richtige Antwort", "Zeile 17: mehr als eine richtige Antwort",
            "Zeile 19: mehr als fünf Antworten", "Zeile 21: keine richtige Antwort",
            "Zeile 23: die Antworten der Frage sind nicht mit „}“ abgeschlossen"}));
    ExpectSameQuestions(r.records, {Question('a', 'A', {"Gut"}, {"a", "b"})});
}

TEST(AikenTest, ReadsQuestionsAndReportsFaultsWithTheirLine) {
    const std::string aiken =
        "Welche Farbe hat der Himmel an einem sehr klaren Sommertag in den Bergen?\n"  // 1
        "A) Blau\n"
        "B. Grün\n"
        "ANSWER: A\n"
        "\n"
        "Zu viele?\n"  // 6
        "A) 1\nB) 2\nC) 3\nD) 4\nE) 5\nF) 6\n"
        "ANSWER: B\n"
        "Nicht in der Liste?\n"  // 14
        "A) 1\nB) 2\n"
        "ANSWER: C\n"
        "Ohne Antwortzeile?\n"  // 18
        "A) 1\nB) 2\n"
        "Falsche Reihe?\n"  // 21
        "A) 1\nC) 2\n"
        "ANSWER: A\n"
        "Mit € ?\n"  // 25
        "A) 1\nB) 2\n"
        "ANSWER: b\n";
    const ImportResult r = ParseExchange(ExchangeFormat::Aiken, aiken);
    EXPECT_EQ(
        Messages(r.problems),
        (std::vector<std::string>{
            "Zeile 6: mehr als fünf Antworten",
            "Zeile 14: die richtige Antwort „C“ steht nicht in der Liste",
            "Zeile 18: die Zeile „ANSWER:“ fehlt", "Zeile 21: hier wird die Antwort „B“ erwartet",
            "Zeile 25, Feld „Frage“: das Zeichen „€“ gibt es in Fragedateien nicht"}));
    // The 73-character question is wrapped at a word boundary. The first line "Welche Farbe …
    // klaren" has 48 characters, and adding " Sommertag" would make 58, past the 50 per line named
    // in the JSON messages.
    ExpectSameQuestions(
        r.records,
        {Question('a', 'A',
                  {"Welche Farbe hat der Himmel an einem sehr klaren", "Sommertag in den Bergen?"},
                  {"Blau", "Grün"})});
}

// Each case lists every message expected for one input, in order. Record numbers ("Datensatz")
// count from 1, and fields are named by their German labels, with questions numbered by line and
// answers lettered.
TEST(JsonTest, ReportsSyntaxAndSchemaFaults) {
    const struct {
        std::string json;
        std::vector<std::string> messages;
    } cases[] = {
        {"{\n  \"records\": [\n    {,\n", {"Zeile 3: kein gültiges JSON (Byte 23)"}},
        {"[1, 2]", {"„records“ fehlt oder hat die falsche Art"}},
        {R"({"records": [{"rightAnswer": "a", "lines": ["x"], "answers": ["1", "2"]}, 5,
             {"rightAnswer": "ab", "lines": [], "answers": []},
             {"rightAnswer": "a", "lines": ["1", "2", "3", "4"], "answers": []},
             {"rightAnswer": "a", "lines": ["€"], "answers": ["1","2","3","4","5","6"]},
             {"rightAnswer": "a", "comment": 7, "lines": [], "answers": [")" +
             std::string(35, 'z') + R"("]}]})",
         {"Datensatz 2: „records“ fehlt oder hat die falsche Art",
          "Datensatz 3, Feld „Richtige Antwort“: 2 Zeichen, höchstens 1",
          "Datensatz 4: die Frage passt nicht in drei Zeilen zu höchstens 50 Zeichen",
          "Datensatz 5, Feld „Frage 1“: das Zeichen „€“ gibt es in Fragedateien nicht",
          "Datensatz 5: mehr als fünf Antworten",
          "Datensatz 6: „comment“ fehlt oder hat die falsche Art",
          "Datensatz 6, Feld „Antwort a“: 35 Zeichen, höchstens 34"}},
        // A number beyond every double: a fault of the file, not of the reader.
        {R"({"records": [], "x": 7.0E000000000000000109677305271205)",
         {"kein gültiges JSON (Zahl zu groß)"}},
    };
    for (const auto& c : cases) {
        const ImportResult r = ParseJson(c.json);
        // Streaming the input into the assertion prints the JSON of whichever case fails.
        EXPECT_EQ(Messages(r.problems), c.messages) << c.json;
    }
    // The valid first record of the third case is still imported even though the later records in
    // the same file are rejected.
    const ImportResult r = ParseJson(cases[2].json);
    ExpectSameQuestions(r.records, {Question('a', 'A', {"x"}, {"1", "2"})});
}

}  // namespace
