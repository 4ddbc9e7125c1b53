// The table layout: spreadsheets' files as their programs write them, and every fault of
// a row reported with its place.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "Fixture.h"
#include "interchange/Csv.h"
#include "interchange/Exchange.h"
#include "interchange/Table.h"
#include "interchange/Xlsx.h"

namespace {

constexpr const char* kHeader =
    "Nr.;Stufe;Frage 1;Frage 2;Frage 3;Kommentar;Antwort a;Antwort b;Antwort c;Antwort d;"
    "Antwort e;Richtige Antwort\r\n";

TEST(TableTest, ReadsCsvAsSpreadsheetProgramsWriteIt) {
    // Byte-order mark, ';', CR LF, quoted fields with separators, quotes and a line break
    // inside the one "Frage" column, an empty row, columns in another order and in English.
    const std::string csv =
        "\xEF\xBB\xBFQuestion;RIGHT ANSWER;Answer a;Answer b;Level;Comment\r\n"
        "\"Wer sagte \"\"Eppur si muove\"\";\r\nund wann?\";b;\"Galilei; 1633\";Kepler;c;\r\n"
        ";;;;;\r\n"
        "Zweite Frage;Alles richtig;ja;auch ja;;\"a,b\"\r\n";
    const ImportResult r = ParseDelimited(csv);
    EXPECT_EQ(Messages(r.problems), std::vector<std::string>());
    ExpectSameQuestions(r.records,
                        {Question('b', 'c', {"Wer sagte \"Eppur si muove\";", "und wann?"},
                                  {"Galilei; 1633", "Kepler"}),
                         Question('r', 'A', {"Zweite Frage"}, {"ja", "auch ja"}, "a,b")});
    EXPECT_TRUE(r.notices.empty());
}

TEST(TableTest, ReadsCommaTabLfAndFrenchHeadersAndRowsWithoutHeader) {
    const struct {
        std::string text;
        char right;
    } cases[] = {
        {"Niveau,Question,Réponse a,Réponse b,Bonne réponse\nB,Quoi?,oui,non,Toutes fausses\n",
         'f'},
        {"Stufe\tFrage\tAntwort a\tAntwort b\tRichtige Antwort\nB\tQuoi?\toui\tnon\tx\n", 'x'},
        // By position: Nr., Stufe, Frage 1 ... Richtige Antwort.
        {"7;B;Quoi?;;;;oui;non;;;;Old Maid\r\n", 'x'},
    };
    for (const auto& c : cases) {
        const ImportResult r = ParseDelimited(c.text);
        EXPECT_EQ(Messages(r.problems), std::vector<std::string>()) << c.text;
        ExpectSameQuestions(r.records, {Question(c.right, 'B', {"Quoi?"}, {"oui", "non"})});
    }
}

TEST(TableTest, ReadsWindows1252AndSaysSo) {
    const ImportResult r = ParseDelimited(std::string(kHeader) +
                                          "1;A;Gr\xF6\xDFte Stadt?;;;;K\xF6ln;M\xFCnchen;;;;a\r\n");
    ASSERT_EQ(r.records.size(), 1u);
    EXPECT_EQ(r.records[0].Line1, Utf8ToCp437("Größte Stadt?"));
    EXPECT_EQ(r.records[0].AnswerB, Utf8ToCp437("München"));
    EXPECT_EQ(Messages(r.notices),
              std::vector<std::string>{
                  "Die Datei ist kein gültiges UTF-8 und wurde als Windows-1252 gelesen"});
}

// Random files of what spreadsheets and careless hands put into CSV: umlauts, characters of
// two, three and four bytes with and without a DOS byte, bytes that are no UTF-8, quotes,
// every separator and line end, runs long enough to cross the one-pass reader's blocks. The
// one-pass reader must give exactly what the general reader gives, fault for fault.
TEST(TableTest, ReadsPlainRowsInOnePassExactlyAsTheGeneralReaderDoes) {
    const std::vector<std::string_view> text = {
        "Frage",    "Antwort", " ", "K\xC3\xB6ln", "\xC3\xA4",      "\xC3\x9F", "\xC3\xA9",
        "\xCE\xA9", "a",       "B", "r",           "Alles richtig", "16"};
    const std::vector<std::string_view> rare = {"\xC5\x91",      // two bytes, not in code page 437
                                                "\xE2\x94\x82",  // three bytes, in it
                                                "\xE2\x89\xA5",  // three bytes, in it
                                                "\xE2\x82\xAC",  // three bytes, not in it
                                                "\xF0\x9F\x98\x80",  // four bytes
                                                "\"",
                                                "\"\"",
                                                ",",
                                                "\t",
                                                "\r",
                                                "\n",
                                                "\r\n"};
    const std::vector<std::string_view> broken = {"\x80",         "\xC3",     "\xC0\x80", "\xFF",
                                                  "\xED\xA0\x80", "\xE2\x82", "\xC3\xC3"};
    for (unsigned seed = 1; seed <= 600; ++seed) {
        std::mt19937 random(seed);
        auto chance = [&](unsigned percent) { return random() % 1000 < percent * 10; };
        std::string file;
        if (chance(60)) file += kHeader;
        const char separator = chance(70) ? ';' : (chance(50) ? ',' : '\t');
        if (file.empty() && chance(30)) file += "\xEF\xBB\xBF";
        const unsigned rows = random() % 12;
        const bool mayBreak = chance(25);
        for (unsigned row = 0; row < rows; ++row) {
            const unsigned cells = 1 + random() % 14;
            for (unsigned cell = 0; cell < cells; ++cell) {
                if (cell != 0) file += separator;
                const unsigned pieces = random() % 7;
                for (unsigned piece = 0; piece < pieces; ++piece) {
                    if (mayBreak && chance(1))
                        file += broken[random() % broken.size()];
                    else if (chance(3))
                        file += rare[random() % rare.size()];
                    else if (chance(4))
                        file += std::string(40 + random() % 60, 'x');
                    else
                        file += text[random() % text.size()];
                }
            }
            file += chance(80) ? "\r\n" : (chance(80) ? "\n" : "\r");
        }
        SCOPED_TRACE("seed " + std::to_string(seed));
        const ImportResult fast = ParseDelimited(file);
        const ImportResult general = ParseDelimited(file, DelimitedReading::General);
        EXPECT_EQ(fast.records, general.records);
        EXPECT_EQ(fast.problems, general.problems);
        EXPECT_EQ(fast.notices, general.notices);
        EXPECT_EQ(fast.rejected, general.rejected);
    }
    // Each of them at every place around the blocks' ends, alone or as the row's last byte:
    // a first byte without its second (0xCF and 0 would read as π), a character split over
    // two blocks, a separator and a quote.
    for (const std::string_view piece : {"\xCF", "\xC3\xB6", ";", "\"", "\xE2\x94\x82"}) {
        for (std::size_t at = 0; at < 200; ++at) {
            for (const bool last : {false, true}) {
                std::string row = "1;A;" + std::string(at, 'x') + std::string(piece);
                if (!last) row += "y;;;;b;c;;;;a";
                SCOPED_TRACE(row);
                const std::string file = std::string(kHeader) + row + "\r\n";
                const ImportResult fast = ParseDelimited(file);
                const ImportResult general = ParseDelimited(file, DelimitedReading::General);
                EXPECT_EQ(fast.records, general.records);
                EXPECT_EQ(fast.problems, general.problems);
                EXPECT_EQ(fast.notices, general.notices);
            }
        }
    }
}

TEST(TableTest, ReportsEveryFaultWithItsPlaceAndTakesNothingOfABadRow) {
    const std::string csv = std::string(kHeader) + "1;A;Frage;;;;ok;" + std::string(41, 'x') +
                            ";;;;a\r\n"                                  // row 2
                            "2;A;Preis in €?;;;;1;2;;;;a\r\n"            // row 3
                            "3;E;Frage;;;;1;2;;;;a\r\n"                  // row 4
                            "\r\n"                                       // row 5
                            "4;A;Frage;;;;1;2;;;;\r\n"                   // row 6
                            "5;A;Frage;;;;1;2;;;;q\r\n"                  // row 7
                            "6;A;Frage;;;\"zwei\nZeilen\";1;2;;;;a\r\n"  // row 8
                            "7;A;" +
                            std::string(51, 'y') +
                            ";;;;1;2;;;;a\r\n"                 // row 9
                            "8;A;Gut;;;;1;2;;;;a;zu viel\r\n"  // row 10
                            "9;B;Gut;;;;1;2;;;;b\r\n";         // row 11
    const ImportResult r = ParseDelimited(csv);
    EXPECT_EQ(Messages(r.problems),
              (std::vector<std::string>{
                  "Zeile 2, Spalte „Antwort b“: 41 Zeichen, höchstens 34",
                  "Zeile 3, Spalte „Frage 1“: das Zeichen „€“ gibt es in Fragedateien nicht",
                  "Zeile 4, Spalte „Stufe“: unbekannte Stufe „E“",
                  "Zeile 6, Spalte „Richtige Antwort“: keine richtige Antwort",
                  "Zeile 7, Spalte „Richtige Antwort“: unbekannte richtige Antwort „q“",
                  "Zeile 8, Spalte „Kommentar“: ein Zeilenumbruch ist hier nicht erlaubt",
                  "Zeile 9, Spalte „Frage 1“: 51 Zeichen, höchstens 50",
                  "Zeile 10: mehr Zellen als Spalten (höchstens 12)",
              }));
    EXPECT_EQ(r.rejected, 8);
    ExpectSameQuestions(r.records, {Question('b', 'B', {"Gut"}, {"1", "2"})});
}

TEST(TableTest, ReportsHeaderFaultsOnce) {
    const ImportResult r = ParseDelimited("Frage;Antwort a;Notizen;Antwort a\nWas?;ja;;nein\n");
    EXPECT_EQ(Messages(r.problems),
              (std::vector<std::string>{"Zeile 1: unbekannte Spalte „Notizen“",
                                        "Zeile 1: die Spalte „Antwort a“ kommt mehrmals vor",
                                        "Zeile 1: die Spalte „Richtige Antwort“ fehlt"}));
    EXPECT_TRUE(r.records.empty());
    EXPECT_EQ(r.rejected, 1);
}

TEST(TableTest, WrapsOneQuestionCellAtBlanksIntoThreeLines) {
    const struct {
        std::string cell;
        std::vector<std::string> lines;  // empty: does not fit
    } cases[] = {
        {"Kurz", {"Kurz"}},
        {"Das ist eine sehr lange Frage, die über mehrere Zeilen umgebrochen werden muss",
         {"Das ist eine sehr lange Frage, die über mehrere", "Zeilen umgebrochen werden muss"}},
        {"Erste Zeile\r\nZweite\nDritte", {"Erste Zeile", "Zweite", "Dritte"}},
        {"Eins\n\nDrei", {"Eins", "", "Drei"}},
        {std::string(50, 'a') + " " + std::string(50, 'b'),
         {std::string(50, 'a'), std::string(50, 'b')}},
        {std::string(51, 'a'), {}},
        {"1\n2\n3\n4", {}},
    };
    for (const auto& c : cases) {
        const ImportResult r = ParseDelimited("Frage;Antwort a;Antwort b;Richtige Antwort\n\"" +
                                              c.cell + "\";x;y;a\n");
        if (c.lines.empty()) {
            EXPECT_EQ(Messages(r.problems),
                      std::vector<std::string>{"Zeile 2, Spalte „Frage“: die Frage passt nicht in "
                                               "drei Zeilen zu höchstens 50 Zeichen"})
                << c.cell;
            continue;
        }
        EXPECT_TRUE(r.problems.empty()) << c.cell;
        ExpectSameQuestions(r.records,
                            {Question('a', 'A', {c.lines.begin(), c.lines.end()}, {"x", "y"})});
    }
}

TEST(TableTest, WritesCsvWithByteOrderMarkCrLfAndQuotesOnlyWhereNeeded) {
    const std::vector<TQuestionRecord> records = {
        Question('a', 'B', {"Köln; \"Dom\"", "zwei"}, {"ja", "nein"}, "16")};
    DelimitedOptions options;
    EXPECT_EQ(BuildDelimited(records, options),
              std::string("\xEF\xBB\xBF") + kHeader +
                  "1;B;\"Köln; \"\"Dom\"\"\";zwei;;16;ja;nein;;;;a\r\n");
    options.separator = ',';
    EXPECT_NE(BuildDelimited(records, options).find("1,B,\"Köln; \"\"Dom\"\"\",zwei,"),
              std::string::npos);
}

TEST(TableTest, ExcelCellsAreTextAndTheSheetIsCalledFragen) {
    const std::vector<TQuestionRecord> records = {Question('a', 'B', {"Wie alt?"}, {"16", "0017"})};
    const ImportResult back = ParseXlsx(BuildXlsx(records));
    ExpectSameQuestions(back.records, records);
    // The workbook's own parts, as the writer put them.
    TempDir dir;
    WriteBytes(dir / "t.xlsx", BuildXlsx(records));
    const std::string script =
        "import openpyxl,sys\n"
        "wb=openpyxl.load_workbook(sys.argv[1]); ws=wb.worksheets[0]\n"
        "print(ws.title, ws.freeze_panes, ws['A1'].font.b, ws['G2'].data_type, "
        "repr(ws['G2'].value),\n"
        "      ws.column_dimensions['C'].width > 8)\n";
    WriteBytes(dir / "t.py", script);
    const std::string command =
        "/usr/bin/python3 " + (dir / "t.py") + " " + (dir / "t.xlsx") + " >" + (dir / "out");
    ASSERT_EQ(std::system(command.c_str()), 0) << "needs python3-openpyxl";
    EXPECT_EQ(ReadBytes(dir / "out"), "Fragen A2 True s '16' True\n");
}

// Writes the workbook in with its sheet's rows, and the cells within them, in reverse order
// as out (both in dir).
bool WriteReversed(const TempDir& dir, const char* in, const char* out) {
    const std::string reverse =
        "import re,sys,zipfile\n"
        "src=zipfile.ZipFile(sys.argv[1]); dst=zipfile.ZipFile(sys.argv[2],'w')\n"
        "for item in src.infolist():\n"
        "  data=src.read(item.filename)\n"
        "  if item.filename.endswith('sheet1.xml'):\n"
        "    text=data.decode()\n"
        "    rows=re.findall(r'<row[^>]*>.*?</row>',text,re.S)\n"
        "    flip=lambda row: re.sub(r'(<row[^>]*>)(.*)(</row>)',lambda m: m.group(1)+''.join("
        "reversed(re.findall(r'<c .*?</c>',m.group(2),re.S)))+m.group(3),row,flags=re.S)\n"
        "    start=text.index(rows[0]); end=text.index(rows[-1])+len(rows[-1])\n"
        "    text=text[:start]+''.join(flip(r) for r in reversed(rows))+text[end:]\n"
        "    data=text.encode()\n"
        "  dst.writestr(item,data)\n"
        "dst.close()\n";
    WriteBytes(dir / "reverse.py", reverse);
    const std::string flip =
        "/usr/bin/python3 " + (dir / "reverse.py") + " " + (dir / in) + " " + (dir / out);
    return std::system(flip.c_str()) == 0;
}

TEST(TableTest, ReadsExcelFilesOfAnotherProgram) {
    // Python's openpyxl writes inline strings, real numbers and absolute part names.
    TempDir dir;
    const std::string script =
        "import openpyxl,sys\n"
        "wb=openpyxl.Workbook(); ws=wb.active; ws.title='Tabelle1'\n"
        "ws.append(['Stufe','Frage','Antwort a','Antwort b','Richtige Antwort'])\n"
        "ws.append(['b','Wie viel ist 8+8?',16,16.5,'a'])\n"
        "ws.append([])\n"
        "ws.append(['C','Grüße aus Köln',True,'=1+1','Alles richtig'])\n"
        "ws.append(['E','x','y','z','a'])\n"
        "wb.create_sheet('Zweites Blatt')['A1']='nicht gelesen'\n"
        "wb.save(sys.argv[1])\n";
    WriteBytes(dir / "make.py", script);
    const std::string command = "/usr/bin/python3 " + (dir / "make.py") + " " + (dir / "in.xlsx");
    ASSERT_EQ(std::system(command.c_str()), 0) << "needs python3-openpyxl";
    const ImportResult r = ParseExchange(ExchangeFormat::Xlsx, ReadBytes(dir / "in.xlsx"));
    // A formula that no program has calculated yet has no value to take.
    ExpectSameQuestions(r.records, {Question('a', 'b', {"Wie viel ist 8+8?"}, {"16", "16.5"}),
                                    Question('r', 'C', {"Grüße aus Köln"}, {"TRUE", ""})});
    EXPECT_EQ(Messages(r.problems),
              std::vector<std::string>{"Zeile 5, Spalte „Stufe“: unbekannte Stufe „E“"});

    // A sheet whose rows, and the cells within them, stand in reverse order is read by
    // their references all the same.
    ASSERT_TRUE(WriteReversed(dir, "in.xlsx", "reversed.xlsx"));
    const ImportResult flipped =
        ParseExchange(ExchangeFormat::Xlsx, ReadBytes(dir / "reversed.xlsx"));
    EXPECT_EQ(flipped.records, r.records);
    EXPECT_EQ(flipped.problems, r.problems);
}

// The workbook with a field of four bytes that the zip directory and the named part's own
// header both declare set to value; the offsets are the field's in the one and the other.
std::string WithDeclared(std::string zip, std::string_view part, std::size_t inDirectory,
                         std::size_t inHeader, std::uint32_t value) {
    auto le32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(zip[at + i]);
        return v;
    };
    auto set32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
    };
    bool found = false;
    for (std::size_t at = zip.find("PK\x01\x02"); at != std::string::npos;
         at = zip.find("PK\x01\x02", at + 4)) {
        const std::size_t nameLength = le32(at + 28) & 0xFFFF;
        if (zip.compare(at + 46, nameLength, part) != 0) continue;
        set32(at + inDirectory, value);
        set32(le32(at + 42) + inHeader, value);
        found = true;
    }
    EXPECT_TRUE(found) << part;
    return zip;
}

// ... the size the part unpacks to.
std::string WithDeclaredSize(std::string zip, std::string_view part, std::uint32_t size) {
    return WithDeclared(std::move(zip), part, 24, 22, size);
}

// ... the checksum of the part's unpacked bytes.
std::string WithDeclaredChecksum(std::string zip, std::string_view part, std::uint32_t crc) {
    return WithDeclared(std::move(zip), part, 16, 14, crc);
}

void ExpectBadWorkbook(const std::string& bytes, const char* what) {
    try {
        ParseXlsx(bytes);
        ADD_FAILURE() << "read " << what;
    } catch (const EImportError& e) {
        EXPECT_STREQ(e.what(), "Die Datei ist keine lesbare Excel-Datei") << what;
    }
}

TEST(TableTest, RefusesBrokenWorkbooks) {
    const std::string good =
        BuildXlsx(std::vector<TQuestionRecord>{Question('a', 'A', {"F"}, {"1", "2"})});
    for (const std::string& bytes :
         {std::string("PK\x03\x04 kaputt"), good.substr(0, good.size() / 2)}) {
        try {
            ParseXlsx(bytes);
            ADD_FAILURE() << "read a broken workbook";
        } catch (const EImportError& e) {
            EXPECT_STREQ(e.what(), "Die Datei ist keine lesbare Excel-Datei");
        }
    }
    // Parts that unpack to more or less than they declare.
    for (const std::uint32_t size : {10u, 1u << 20}) {
        try {
            ParseXlsx(WithDeclaredSize(good, "xl/worksheets/sheet1.xml", size));
            ADD_FAILURE() << "read a part of another size than declared: " << size;
        } catch (const EImportError& e) {
            EXPECT_STREQ(e.what(), "Die Datei ist keine lesbare Excel-Datei");
        }
    }
}

TEST(TableTest, ReadsStoredPartsAndRefusesPartsThatDoNotMatchTheirChecksum) {
    const std::vector<TQuestionRecord> records = {
        Question('b', 'C', {"Wo liegt Köln?"}, {"am Rhein", "an der Elbe"})};
    const std::string good = BuildXlsx(records);
    // Some programs store parts without packing them.
    TempDir dir;
    WriteBytes(dir / "packed.xlsx", good);
    const std::string script =
        "import sys,zipfile\n"
        "src=zipfile.ZipFile(sys.argv[1]); dst=zipfile.ZipFile(sys.argv[2],'w')\n"
        "for item in src.infolist():\n"
        "  dst.writestr(item.filename,src.read(item.filename),zipfile.ZIP_STORED)\n"
        "dst.close()\n";
    WriteBytes(dir / "store.py", script);
    const std::string command = "/usr/bin/python3 " + (dir / "store.py") + " " +
                                (dir / "packed.xlsx") + " " + (dir / "stored.xlsx");
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string stored = ReadBytes(dir / "stored.xlsx");
    ASSERT_GT(stored.size(), good.size());
    ExpectSameQuestions(ParseXlsx(stored).records, records);

    // A part that unpacks to its size but not to the bytes it was packed from, packed or not.
    for (const auto& [bytes, part] :
         {std::pair{good, "xl/worksheets/sheet1.xml"}, std::pair{good, "xl/sharedStrings.xml"},
          std::pair{stored, "xl/worksheets/sheet1.xml"}})
        ExpectBadWorkbook(WithDeclaredChecksum(bytes, part, 0x12345678u), part);
}

TEST(TableTest, ReadsBigWorkbooksAndTheirFaults) {
    // Enough shared strings that they are read beside the sheet.
    std::vector<TQuestionRecord> records;
    std::mt19937 random(3);
    for (int i = 0; i < 3000; ++i) {
        const std::string n = std::to_string(random());
        records.push_back(Question(
            "abcder"[i % 6], "ABCD" [i % 4],
            { "Frage Nummer " + n + " über Köln", "zweite Zeile " + n },
            {"Antwort " + n, "Maß " + n, "Straße"}, i % 5 ? "" : "Seite 3"));
    }
    records[7].Level = 'E';
    const std::string good = BuildXlsx(records);
    const ImportResult back = ParseXlsx(good);
    EXPECT_EQ(Messages(back.problems),
              std::vector<std::string>{"Zeile 9, Spalte „Stufe“: unbekannte Stufe „E“"});
    records.erase(records.begin() + 7);
    ExpectSameQuestions(back.records, records);
    // Out of order, they are read in the order of their references all the same.
    TempDir dir;
    WriteBytes(dir / "big.xlsx", good);
    ASSERT_TRUE(WriteReversed(dir, "big.xlsx", "reversed.xlsx"));
    const ImportResult flipped = ParseXlsx(ReadBytes(dir / "reversed.xlsx"));
    EXPECT_EQ(flipped.records, back.records);
    EXPECT_EQ(flipped.problems, back.problems);
    // A fault in either part is the workbook's, wherever it was found.
    for (const char* part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"})
        ExpectBadWorkbook(WithDeclaredChecksum(good, part, 0), part);
}

TEST(TableTest, RefusesWorkbooksThatUnpackBeyondTheLimitBeforeUnpacking) {
    const std::string good =
        BuildXlsx(std::vector<TQuestionRecord>{Question('a', 'A', {"F"}, {"1", "2"})});
    const std::uint32_t limit = std::uint32_t{MaxWorkbookMiB} << 20;
    // One part declaring some 4 GB, and parts within the limit each but beyond it together.
    const std::string huge = WithDeclaredSize(good, "xl/worksheets/sheet1.xml", 0xF0000000u);
    const std::string together =
        WithDeclaredSize(WithDeclaredSize(good, "xl/worksheets/sheet1.xml", limit / 2 + 1),
                         "xl/workbook.xml", limit / 2);
    for (const std::string& bytes : {huge, together}) {
        try {
            ParseXlsx(bytes);
            ADD_FAILURE() << "read a workbook beyond the limit";
        } catch (const EImportError& e) {
            EXPECT_EQ(std::string(e.what()), "Die Excel-Datei ist entpackt größer als " +
                                                 std::to_string(MaxWorkbookMiB) +
                                                 " MB und wird nicht gelesen");
        }
    }
}

}  // namespace
