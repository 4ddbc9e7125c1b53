#include "editor/language/HelpTopics.h"

// Resources of a static library must be pulled in by name, outside any namespace.
static void InitHelpPages() {
    Q_INIT_RESOURCE(help);
}

namespace BorvanHelp {

platform::HelpBook Book(Language language) {
    static const bool loaded = (InitHelpPages(), true);
    (void)loaded;
    platform::HelpBook book;
    book.fileName = QString::fromLatin1(kHelpFileName);
    // Every language has the same pages under the same names, so the map below serves all.
    book.pageRoot = language == Language::German
                        ? QStringLiteral("qrc:/help/")
                        : QStringLiteral("qrc:/help/%1/").arg(LanguageCode(language));
    book.contentsPage = QStringLiteral("inhalt.html");
    book.indexPage = QStringLiteral("index.html");
    book.styleSheet = QStringLiteral(":/help/help.css");
    // F1 in the main window asks for context 1.
    book.contexts = {{1, QStringLiteral("hauptfenster.html")}};
    book.topics = {
        {QStringLiteral("Inhalt"), QStringLiteral("inhalt.html")},
        {QStringLiteral("Index"), QStringLiteral("index.html")},
        {QStringLiteral("Hauptfenster"), QStringLiteral("hauptfenster.html")},
        {QStringLiteral("Datensatz"), QStringLiteral("datensatz.html")},
        {QStringLiteral("Antworten"), QStringLiteral("antworten.html")},
        {QStringLiteral("Schwierigkeit"), QStringLiteral("schwierigkeit.html")},
        {QStringLiteral("Navigation"), QStringLiteral("navigation.html")},
        {QStringLiteral("Dateien"), QStringLiteral("dateien.html")},
        {QStringLiteral("Export"), QStringLiteral("export.html")},
        {QStringLiteral("Austausch"), QStringLiteral("austausch.html")},
        {QStringLiteral("NeueMireloDatei"), QStringLiteral("neue-datei.html")},
        {QStringLiteral("Kommandozeile"), QStringLiteral("kommandozeile.html")},
    };
    return book;
}

void Install(Language language) {
    platform::SetHelpBook(Book(language));
    platform::SetHelpFile(QString::fromLatin1(kHelpFileName));
}

}  // namespace BorvanHelp
