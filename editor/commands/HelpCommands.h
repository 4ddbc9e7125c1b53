#pragma once

class QWidget;
struct StartRequest;

// The ? menu's commands, F1, and the help and usage message the command line asks for:
// the calls into the help system, the web page and the About box.
namespace HelpCommands {

// Hilfethemen: the contents page.
void Contents();
// In der Hilfe suchen: the help's search.
void Search();
// F1: the main window's own page.
void Context();
// Weitere Infos und Updates: asks first, then opens Borvan's web page.
void OfferWebPage(QWidget* parent);
// Info über: the About box, if there is one.
void About();
// The help contents and the usage message of the command line, in their order.
void ShowStartSteps(const StartRequest& request);

}  // namespace HelpCommands
