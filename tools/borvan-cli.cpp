// borvan-cli: converts and inspects question files without the editor's window.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "questions/Errors.h"
#include "tools/CheckCommand.h"
#include "tools/ConvertCommand.h"
#include "tools/DumpCommand.h"
#include "tools/FindCommand.h"
#include "tools/ToolFiles.h"
#include "tools/ToolMain.h"
#ifdef BORVAN_WITH_PDF
#include "tools/PdfArguments.h"
#include "tools/PdfProgram.h"
#endif

namespace {

// Short usage, printed on standard error for every wrong call. The pdf line is present only when
// built with BORVAN_WITH_PDF, which matches the commands Run dispatches.
constexpr std::string_view kUsage =
    "Aufruf: borvan-cli convert EINGABE AUSGABE [--from FORMAT] [--to FORMAT]\n"
    "                   [--separator ';'|','|tab] [--keep-going]\n"
    "        borvan-cli merge AUSGABE EINGABE... [--to FORMAT] [--separator ...]\n"
    "                   [--keep-going]\n"
    "        borvan-cli dump EINGABE\n"
    "        borvan-cli find EINGABE TEXT [--field all|question|answers|comment]\n"
    "                   [--case] [--word] [--umlauts]\n"
    "        borvan-cli check EINGABE [--json] [--spelling de|en|fr [--words DATEI]]\n"
#ifdef BORVAN_WITH_PDF
    "        " BORVAN_PDF_CALL
    "\n"
#endif
    "        borvan-cli --help\n";

// Full help, printed on standard output for --help or -h with exit code 0. Its options and exit
// codes describe the commands dispatched in Run, so changing a command's options or codes means
// changing this text as well.
constexpr std::string_view kHelp =
    "borvan-cli - Mirelo-Fragedateien ohne Fenster umwandeln und ansehen\n"
    "\n"
    "  borvan-cli convert EINGABE AUSGABE [--from FORMAT] [--to FORMAT]\n"
    "                    [--separator ';'|','|tab] [--keep-going]\n"
    "      Liest EINGABE und schreibt die Fragen als AUSGABE. FORMAT ist eines von:\n"
    "        qfd      Fragetextdatei (wie Speichern im Editor)\n"
    "        dos-raf  RAF-Datei mit DOS-Texten\n"
    "        win-raf  RAF-Datei mit Windows-Texten\n"
    "        csv      Tabelle als CSV (UTF-8 mit Byte-Order-Mark, CR LF)\n"
    "        xlsx     Tabelle als Excel-Arbeitsmappe (Blatt \"Fragen\")\n"
    "        gift     GIFT für Lernplattformen\n"
    "        aiken    Aiken für Lernplattformen\n"
    "        json     JSON wie die Ausgabe von dump\n"
    "      Ohne --from und --to folgt das Format der Endung (.qfd, .raf, .csv, .tsv,\n"
    "      .xlsx, .gift, .aiken, .json); eine EINGABE mit anderer Endung wird an ihrem\n"
    "      Inhalt erkannt, eine AUSGABE mit anderer Endung braucht --to.\n"
    "      Die Tabelle hat die Spalten Nr., Stufe, Frage 1 bis 3, Kommentar,\n"
    "      Antwort a bis e und Richtige Antwort (a-e, r, f, x). --separator wählt das\n"
    "      Trennzeichen einer CSV-Ausgabe (Vorgabe ';'); gelesen wird ',', ';' oder\n"
    "      Tabulator, wie die Kopfzeile es zeigt.\n"
    "      Jedes Problem der Eingabe steht mit seiner Stelle auf der Fehlerausgabe;\n"
    "      dann wird nichts geschrieben, mit --keep-going aber die fehlerfreien Fragen.\n"
    "      Fragen, die ein Format nicht darstellen kann (GIFT: Alles falsch, Schwarzer\n"
    "      Peter; Aiken auch Alles richtig), werden ausgelassen und genannt.\n"
    "      Wie beim Export im Editor muss der Pfad einer RAF-Ausgabe \"mir-\" enthalten\n"
    "      (in jeder Schreibweise); sonst wird nichts geschrieben.\n"
    "      Rückgabewert 3, wenn Fragen ausgelassen wurden.\n"
    "\n"
    "  borvan-cli merge AUSGABE EINGABE... [--to FORMAT] [--separator ...] [--keep-going]\n"
    "      Schreibt die Fragen aller EINGABEN (jedes lesbare Format) der Reihe nach in\n"
    "      AUSGABE, mit den Kopfdaten der ersten. Fragen, die in einer anderen Eingabe\n"
    "      schon vorkommen (wie \"Datei prüfen\" sie findet), werden genannt;\n"
    "      Rückgabewert dann 3.\n"
    "\n"
    "  borvan-cli dump EINGABE\n"
    "      Liest EINGABE und gibt den Inhalt als JSON aus: title, authorInfo,\n"
    "      copyrightInfo, extraText und records (rightAnswer, level, comment, lines,\n"
    "      answers). Die Texte der Datei (Codepage 437) werden als UTF-8 ausgegeben.\n"
    "\n"
    "  borvan-cli find EINGABE TEXT [--field all|question|answers|comment]\n"
    "                 [--case] [--word] [--umlauts]\n"
    "      Sucht TEXT in den Fragen von EINGABE und gibt je Feld mit Treffer eine\n"
    "      Zeile aus: Nummer des Datensatzes (ab 1), Name des Feldes und sein Text,\n"
    "      durch Tabulatoren getrennt. --field wählt die Felder (alle, die drei\n"
    "      Fragezeilen, die Antworten, den Kommentar). Ohne Optionen gilt\n"
    "      Groß-/Kleinschreibung gleich, Umlaute nicht:\n"
    "        --case     Groß-/Kleinschreibung beachten\n"
    "        --word     nur ganze Wörter\n"
    "        --umlauts  ä = ae, ö = oe, ü = ue, ß = ss\n"
    "      Rückgabewert 3, wenn TEXT nirgends vorkommt.\n"
    "\n"
    "  borvan-cli check EINGABE [--json] [--spelling de|en|fr [--words DATEI]]\n"
    "      Prüft EINGABE wie \"Datei prüfen\" im Editor und gibt die Statistik der Datei\n"
    "      und je Problem eine Zeile \"Datensatz N: ART: Text\" aus; mit --json ein\n"
    "      JSON-Dokument mit records, levels, rightAnswers und problems.\n"
    "      --spelling prüft auch die Rechtschreibung der Fragen, Antworten und\n"
    "      Kommentare mit dem Hunspell-Wörterbuch der Sprache (de Deutsch, en Englisch,\n"
    "      fr Französisch): je falsch geschriebenes Wort und Feld ein Problem\n"
    "      \"spelling\" mit dem Feld; in JSON mit field (question1 bis question3,\n"
    "      answerA bis answerE, comment), word und den Vorschlägen (suggestions).\n"
    "      Zahlen, Wörter mit Ziffern und römische Zahlen werden nicht geprüft.\n"
    "      --words nennt eine Liste eigener Wörter (UTF-8, ein Wort je Zeile), die\n"
    "      als richtig gelten. Fehlt das Wörterbuch, endet der Aufruf mit\n"
    "      Rückgabewert 1 und nennt das Paket, das es installiert.\n"
    "      Rückgabewert 3, wenn die Datei Probleme hat.\n"
    "\n"
#ifdef BORVAN_WITH_PDF
    "  " BORVAN_PDF_CALL
    "\n"
    "      Schreibt alle Fragen von EINGABE als PDF-Datei (A4) wie Drucken im Editor:\n"
    "      Kopfzeile mit dem Titel, Fußzeile mit Autor, Seitenzahl und Datum. Ohne\n"
    "      Optionen mit Lösungen (richtige Antwort fett mit Haken, Kommentar):\n"
    "        --no-solutions  als Fragebogen ohne Lösungen\n"
    "        --answer-key    am Ende ein Lösungsblatt mit Nummer und richtiger\n"
    "                        Antwort jeder Frage\n"
    "      Die Beschriftungen folgen der Sprache der Umgebung (LANG).\n"
    "\n"
#endif
    "Rückgabewerte: 0 bei Erfolg; 1 bei einem Fehler, dessen Meldung auf der\n"
    "Fehlerausgabe steht (dann wurde nichts geschrieben); 2 bei falschem Aufruf.\n";

// Returns 2, the same value as kWrongUsage, so every wrong call ends with the usage text and that
// exit code.
int Usage() {
    std::cerr << kUsage;
    return 2;
}

// Dispatches on the first argument and hands the rest to the command. Each command reports a wrong
// call in its own way, and this function maps every one of those ways onto Usage.
int Run(const std::vector<std::string>& args) {
    // A call without any command is a wrong call.
    if (args.empty()) return Usage();
    if (args[0] == "--help" || args[0] == "-h") {
        std::cout << kHelp;
        return 0;
    }
    // The command word is removed, so each command parses only its own arguments.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "convert" || args[0] == "merge") {
        // convert and merge share their handling: nullopt from either means a wrong call, and any
        // number is passed through as the exit code.
        if (const auto code = args[0] == "convert" ? RunConvert(rest) : RunMerge(rest))
            return *code;
        return Usage();
    }
    if (args[0] == "find") {
        // find returns kWrongUsage instead of nullopt, so the code is compared rather than tested
        // for presence.
        const int code = FindCommand(rest);
        return code == kWrongUsage ? Usage() : code;
    }
    if (args[0] == "check") {
        // check gives nullopt for a wrong call and otherwise its exit code, as in convert.
        if (const auto code = RunCheck(rest)) return *code;
        return Usage();
    }
#ifdef BORVAN_WITH_PDF
    if (args[0] == "pdf") {
        // StartPdfProgram returns only for a wrong call. When the start works, this process
        // becomes the drawing program; when it fails, the exception reaches RunTool.
        const int code = StartPdfProgram(rest);
        return code == kWrongUsage ? Usage() : code;
    }
#endif
    if (args[0] == "dump") {
        // dump takes exactly one file name. Its failures throw, and RunTool turns them into exit
        // code 1.
        if (rest.size() != 1) return Usage();
        DumpQuestionFile(rest[0], std::cout);
        return 0;
    }
    // Any other first argument, including unknown options, is a wrong call.
    return Usage();
}

}  // namespace

// The program name is dropped from the arguments. RunTool catches every exception escaping Run and
// turns it into a message and exit code 1.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunTool([&] { return Run(args); });
}
