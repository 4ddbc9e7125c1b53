<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Infos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Alle Rechte vorbehalten. Das Programm ist durch das deutsche Urheberrecht und durch internationale Verträge geschützt.</source>
        <translation>All rights reserved. This program is protected by German copyright law and by international treaties.</translation>
    </message>
    <message>
        <source>Copyright © 2005 Velora Software. Alle Teile von Borvan für Mirelo sind urheberrechtlich geschützt.</source>
        <translation>Copyright © 2005 Velora Software. All parts of Borvan for Mirelo are protected by copyright.</translation>
    </message>
    <message>
        <source>Borvan für Mirelo</source>
        <translation>Borvan for Mirelo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Das Programm und seine Handbücher dürfen nur unverändert, vollständig und unentgeltlich weitergegeben werden. Jede andere Weitergabe, auch als Teil eines anderen Angebots, bedarf der schriftlichen Zustimmung von Velora Software.</source>
        <translation>The program and its manuals may only be passed on unchanged, complete and free of charge. Any other distribution, including as part of another offering, requires the written consent of Velora Software.</translation>
    </message>
</context>
<context>
    <name>CoreErrors</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <source>Versuch hinter dem Dateiende zu lesen</source>
        <translation>Read past the end of the file</translation>
    </message>
    <message>
        <source>Zu wenig Speicherplatz</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>Ungültige numerische Eingabe</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <source>E/A-Fehler %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <source>Listenindex überschreitet das Maximum (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Die Fragedatei enthält bereits 9999 Fragen. Mehr Fragen kann eine Fragedatei nicht aufnehmen</source>
        <translation>The question file already holds 9999 questions. A question file cannot hold any more</translation>
    </message>
    <message>
        <source>Die Fragedatei enthält mehr als 9999 Fragen und kann nicht gespeichert werden</source>
        <translation>The question file holds more than 9999 questions and cannot be saved</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 9999 Fragen und kann nicht gelesen werden</source>
        <translation>The file holds more than 9999 questions and cannot be read</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie „%1“ ist beschädigt.</source>
        <translation>The recovery copy “%1” is damaged.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>%1 %2 (%3%)</source>
        <translation>%1 %2 (%3%)</translation>
    </message>
    <message>
        <source>Frage %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Antwort %1</source>
        <translation>Answer %1</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Richtige Antwort</source>
        <translation>Correct answer</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Die Frage hat keinen Text.</source>
        <translation>The question has no text.</translation>
    </message>
    <message>
        <source>Die Frage hat weniger als zwei Antworten.</source>
        <translation>The question has fewer than two answers.</translation>
    </message>
    <message>
        <source>Die richtige Antwort %1 ist leer.</source>
        <translation>The correct answer %1 is empty.</translation>
    </message>
    <message>
        <source>Vor der Antwort %1 steht eine leere Antwort.</source>
        <translation>There is an empty answer before answer %1.</translation>
    </message>
    <message>
        <source>Die Antworten %1 und %2 sind gleich.</source>
        <translation>Answers %1 and %2 are the same.</translation>
    </message>
    <message>
        <source>Der Code der richtigen Antwort (%1) ist unbekannt.</source>
        <translation>The code of the correct answer (%1) is unknown.</translation>
    </message>
    <message>
        <source>Die Schwierigkeit (%1) ist unbekannt.</source>
        <translation>The difficulty (%1) is unknown.</translation>
    </message>
    <message>
        <source>Dieselbe Frage steht schon in Datensatz %1.</source>
        <translation>The same question is already in record %1.</translation>
    </message>
    <message>
        <source>Rechtschreibung: „%1“</source>
        <translation>Spelling: “%1”</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>ultraschwer</source>
        <translation>very hard</translation>
    </message>
    <message>
        <source>Alles richtig</source>
        <translation>All correct</translation>
    </message>
    <message>
        <source>Alles falsch</source>
        <translation>All wrong</translation>
    </message>
    <message>
        <source>Schwarzer Peter</source>
        <translation>Old Maid</translation>
    </message>
    <message>
        <source>sonstige</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Schwierigkeit:  </source>
        <translation>Difficulty:  </translation>
    </message>
    <message>
        <source>Richtige Antworten:  </source>
        <translation>Correct answers:  </translation>
    </message>
    <message>
        <source>Anzahl Fragen: %1</source>
        <translation>Questions: %1</translation>
    </message>
    <message>
        <source>Anzahl Schwarze Peter:</source>
        <translation>Old Maids:</translation>
    </message>
    <message>
        <source>Frage leer</source>
        <translation>question empty</translation>
    </message>
    <message>
        <source>&lt; 2 Antworten</source>
        <translation>&lt; 2 answers</translation>
    </message>
    <message>
        <source>%1 leer</source>
        <translation>%1 empty</translation>
    </message>
    <message>
        <source>Lücke vor %1</source>
        <translation>gap before %1</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Stufe %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>wie Nr. %1</source>
        <translation>as No. %1</translation>
    </message>
</context>
<context>
    <name>CountLine</name>
    <message>
        <source>„%1“ kündigt %2 Fragen an, enthält aber %3.</source>
        <translation>“%1” announces %2 questions but holds %3.</translation>
    </message>
    <message>
        <source>Alle %1 laden</source>
        <translation>Load all %1</translation>
    </message>
    <message>
        <source>Nur %1 laden</source>
        <translation>Load only %1</translation>
    </message>
    <message>
        <source>„%1“ endet nach %2 der %3 angekündigten Fragen; die übrigen sind leer angelegt.</source>
        <translation>“%1” ends after %2 of the %3 questions it announces; the others were made blank.</translation>
    </message>
</context>
<context>
    <name>DiskChanges</name>
    <message>
        <source>Die Datei „%1“ wurde gelöscht oder verschoben. Beim Speichern wird sie neu angelegt.</source>
        <translation>The file “%1” was deleted or moved. Saving will create it anew.</translation>
    </message>
    <message>
        <source>Datei geändert</source>
        <translation>File changed</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde außerhalb von Borvan geändert. Neu laden? Ihre ungesicherten Änderungen gehen dabei verloren.</source>
        <translation>The file “%1” was changed outside Borvan. Reload it? Your unsaved changes will be lost.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde außerhalb von Borvan geändert. Neu laden?</source>
        <translation>The file “%1” was changed outside Borvan. Reload it?</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde seit dem Laden außerhalb geändert. Trotzdem speichern?</source>
        <translation>The file “%1” was changed elsewhere since it was loaded. Save anyway?</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <source>Datei &amp;prüfen</source>
        <translation>&amp;Check File</translation>
    </message>
    <message>
        <source>Prüft alle Fragen der Datei und listet die Probleme auf</source>
        <translation>Checks every question of the file and lists the problems</translation>
    </message>
    <message>
        <source>1 Frage hat Probleme (Datei prüfen, F7). Trotzdem exportieren?</source>
        <translation>1 question has problems (Check File, F7). Export anyway?</translation>
    </message>
    <message>
        <source>%1 Fragen haben Probleme (Datei prüfen, F7). Trotzdem exportieren?</source>
        <translation>%1 questions have problems (Check File, F7). Export anyway?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>RAF-Daten können momentan nicht gelesen werden!</source>
        <translation>RAF data cannot be read at the moment!</translation>
    </message>
    <message>
        <source>Dies ist aber kein Texteditor, gell?!</source>
        <translation>This is not a text editor, you know!</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat.<byte value="xd"/>Kann Datei &quot;%1&quot; nicht öffnen.</source>
        <translation>Unknown file format.<byte value="xd"/>Cannot open file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geändert.<byte value="xd"/>Änderungen speichern?</source>
        <translation>The file &quot;%1&quot; has been changed.<byte value="xd"/>Save the changes?</translation>
    </message>
    <message>
        <source>Fragedatei speichern...</source>
        <translation>Save Question File...</translation>
    </message>
    <message>
        <source>Mirelo Fragedatei (*.qfd)|*.qfd</source>
        <translation>Mirelo question file (*.qfd)|*.qfd</translation>
    </message>
    <message>
        <source>Fragedatei exportieren...</source>
        <translation>Export Question File...</translation>
    </message>
    <message>
        <source>Mirelo Classic DOS-RAF (*.raf)|*.raf|Mirelo 2 Windows-RAF (*.raf)|*.raf</source>
        <translation>Mirelo Classic DOS RAF (*.raf)|*.raf|Mirelo 2 Windows RAF (*.raf)|*.raf</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen:<byte value="xd"/>Mirelo-RAF-Dateien müssen die Vorsilbe &quot;mir-&quot;<byte value="xd"/>im Dateinamen haben!</source>
        <translation>The export was cancelled:<byte value="xd"/>Mirelo RAF files must have the prefix &quot;mir-&quot;<byte value="xd"/>in their file name!</translation>
    </message>
    <message>
        <source>Mirelo-Datei öffnen...</source>
        <translation>Open Mirelo File...</translation>
    </message>
    <message>
        <source>Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*</source>
        <translation>Mirelo question texts (*.qfd)|*.qfd;*.dat|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Dateiinformationen</source>
        <translation>File Information</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Ungültiger Kommandozeilenparameter<byte value="xd"/>Gültige Syntax:   BORVAN   [Optionen]   [DateiName]<byte value="xd"/><byte value="xd"/>[ Dateiname ] : Öffnet die Datei<byte value="xd"/>-h :    ruft die Hilfe zu Borvan auf<byte value="xd"/>-k :    konvertiert Datei von .DAT -&gt; .RAF</source>
        <translation>Invalid command-line parameter<byte value="xd"/>Valid syntax:   BORVAN   [options]   [file name]<byte value="xd"/><byte value="xd"/>[ file name ] : opens the file<byte value="xd"/>-h :    opens the help on Borvan<byte value="xd"/>-k :    converts a file from .DAT -&gt; .RAF</translation>
    </message>
    <message>
        <source>Möchten Sie sich jetzt über Ihren lokalen Provider<byte value="xd"/>mit der Borvan-Webseite verbinden?</source>
        <translation>Do you want to connect to the Borvan web page<byte value="xd"/>through your local provider now?</translation>
    </message>
</context>
<context>
    <name>NeueDatDlg</name>
    <message>
        <source>Neue Mirelo-Datei</source>
        <translation>New Mirelo File</translation>
    </message>
    <message>
        <source>&amp;Titel (maximal 36 Zeichen):</source>
        <translation>&amp;Title (at most 36 characters):</translation>
    </message>
    <message>
        <source>Autoren-Info:</source>
        <translation>Author info:</translation>
    </message>
    <message>
        <source>Kopierrechte:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Statistische Daten</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Anzahl Fragen: 0</source>
        <translation>Questions: 0</translation>
    </message>
    <message>
        <source>Schwierigkeit:   leicht 0 (0%), mittel 0 (0%), schwer 0 (0%), ultraschwer 0 (0%) </source>
        <translation>Difficulty:   easy 0 (0%), medium 0 (0%), hard 0 (0%), very hard 0 (0%) </translation>
    </message>
    <message>
        <source>Anzahl Schwarze Peter: 0 (0%)</source>
        <translation>Old Maids: 0 (0%)</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Fra&amp;gen drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Druckt die Fragen der Datei</source>
        <translation>Prints the questions of the file</translation>
    </message>
    <message>
        <source>Seitenansic&amp;ht...</source>
        <translation>Print Pre&amp;view...</translation>
    </message>
    <message>
        <source>Zeigt die Seiten so, wie sie gedruckt werden</source>
        <translation>Shows the pages as they will be printed</translation>
    </message>
    <message>
        <source>Als &amp;PDF exportieren...</source>
        <translation>Expor&amp;t as PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Fragen der Datei als PDF-Dokument</source>
        <translation>Writes the questions of the file as a PDF document</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht gestartet werden.</source>
        <translation>The printer could not be started.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Export as PDF...</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)|*.pdf</source>
        <translation>PDF documents (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>PrintOptionsDialog</name>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Fragen</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>Alle &amp;Fragen</source>
        <translation>All &amp;questions</translation>
    </message>
    <message>
        <source>Alle Fragen der Datei drucken</source>
        <translation>Print every question of the file</translation>
    </message>
    <message>
        <source>Aus&amp;gewählte Fragen</source>
        <translation>&amp;Selected questions</translation>
    </message>
    <message>
        <source>Nur die in der Fragenliste ausgewählten Fragen drucken</source>
        <translation>Print only the questions selected in the question list</translation>
    </message>
    <message>
        <source>A&amp;ktuelle Frage</source>
        <translation>C&amp;urrent question</translation>
    </message>
    <message>
        <source>Nur die angezeigte Frage drucken</source>
        <translation>Print only the question shown</translation>
    </message>
    <message>
        <source>&amp;Mit Lösungen</source>
        <translation>&amp;With solutions</translation>
    </message>
    <message>
        <source>Richtige Antwort fett mit Haken, dazu Schwierigkeit und Kommentar</source>
        <translation>Correct answer in bold with a check mark, with difficulty and comment</translation>
    </message>
    <message>
        <source>O&amp;hne Lösungen</source>
        <translation>Wit&amp;hout solutions</translation>
    </message>
    <message>
        <source>Als Fragebogen ohne richtige Antworten</source>
        <translation>As a quiz sheet without the correct answers</translation>
    </message>
    <message>
        <source>&amp;Lösungsblatt anhängen</source>
        <translation>Append answer &amp;key</translation>
    </message>
    <message>
        <source>Am Ende Nummer und richtige Antwort jeder Frage auflisten</source>
        <translation>List the number and correct answer of every question at the end</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>QuestionDocument</name>
    <message>
        <source>Datensatz hinzufügen</source>
        <translation>Add Record</translation>
    </message>
    <message>
        <source>Datensatz %1 löschen</source>
        <translation>Delete Record %1</translation>
    </message>
    <message>
        <source>Dateiinformationen ändern</source>
        <translation>Change File Information</translation>
    </message>
    <message>
        <source>Antwort hinzufügen</source>
        <translation>Add Answer</translation>
    </message>
    <message>
        <source>Antwort entfernen</source>
        <translation>Remove Answer</translation>
    </message>
    <message>
        <source>Antworten umordnen</source>
        <translation>Reorder Answers</translation>
    </message>
    <message>
        <source>Datensatz %1 ändern</source>
        <translation>Edit Record %1</translation>
    </message>
    <message>
        <source>Datensatz %1 übernehmen</source>
        <translation>Apply Record %1</translation>
    </message>
    <message>
        <source>Eine Frage nach oben verschieben</source>
        <translation>Move One Question Up</translation>
    </message>
    <message>
        <source>%1 Fragen nach oben verschieben</source>
        <translation>Move %1 Questions Up</translation>
    </message>
    <message>
        <source>Eine Frage nach unten verschieben</source>
        <translation>Move One Question Down</translation>
    </message>
    <message>
        <source>%1 Fragen nach unten verschieben</source>
        <translation>Move %1 Questions Down</translation>
    </message>
    <message>
        <source>Eine Frage verschieben</source>
        <translation>Move One Question</translation>
    </message>
    <message>
        <source>%1 Fragen verschieben</source>
        <translation>Move %1 Questions</translation>
    </message>
    <message>
        <source>Datei nach Stufe sortieren</source>
        <translation>Sort File by Level</translation>
    </message>
    <message>
        <source>Datei nach Frage sortieren</source>
        <translation>Sort File by Question</translation>
    </message>
    <message>
        <source>Datei nach richtiger Antwort sortieren</source>
        <translation>Sort File by Correct Answer</translation>
    </message>
    <message>
        <source>Eine Frage duplizieren</source>
        <translation>Duplicate One Question</translation>
    </message>
    <message>
        <source>%1 Fragen duplizieren</source>
        <translation>Duplicate %1 Questions</translation>
    </message>
    <message>
        <source>Eine Frage löschen</source>
        <translation>Delete One Question</translation>
    </message>
    <message>
        <source>%1 Fragen löschen</source>
        <translation>Delete %1 Questions</translation>
    </message>
    <message>
        <source>Stufe einer Frage setzen</source>
        <translation>Set Level of One Question</translation>
    </message>
    <message>
        <source>Stufe von %1 Fragen setzen</source>
        <translation>Set Level of %1 Questions</translation>
    </message>
    <message>
        <source>Eine Frage importieren</source>
        <translation>Import One Question</translation>
    </message>
    <message>
        <source>%1 Fragen importieren</source>
        <translation>Import %1 Questions</translation>
    </message>
    <message>
        <source>Eine Frage einfügen</source>
        <translation>Paste One Question</translation>
    </message>
    <message>
        <source>%1 Fragen einfügen</source>
        <translation>Paste %1 Questions</translation>
    </message>
</context>
<context>
    <name>QuestionSheet</name>
    <message>
        <source>Frage %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Schwierigkeit: %1</source>
        <translation>Difficulty: %1</translation>
    </message>
    <message>
        <source>Richtige Antwort: %1</source>
        <translation>Correct answer: %1</translation>
    </message>
    <message>
        <source>Kommentar: %1</source>
        <translation>Comment: %1</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Lösungsblatt</source>
        <translation>Answer key</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>Zu Datensatz springen</source>
        <translation>Go to Record</translation>
    </message>
    <message>
        <source>Geben Sie bitte den Index des Datensatzes an,<byte value="xd"/>zu dem Sie springen wollen.</source>
        <translation>Please enter the number of the record<byte value="xd"/>you want to go to.</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>&amp;Schwierigkeit (Level)</source>
        <translation>&amp;Difficulty (Level)</translation>
    </message>
    <message>
        <source>Gibt die Schwierigkeit der Frage an (A-D)</source>
        <translation>Sets the difficulty of the question (A-D)</translation>
    </message>
    <message>
        <source> A  -  leicht</source>
        <translation> A  -  easy</translation>
    </message>
    <message>
        <source> B  -  mittel</source>
        <translation> B  -  medium</translation>
    </message>
    <message>
        <source> C  -  schwer</source>
        <translation> C  -  hard</translation>
    </message>
    <message>
        <source> D  -  ultraschwer</source>
        <translation> D  -  very hard</translation>
    </message>
    <message>
        <source>&amp;Richtige Antwort:</source>
        <translation>C&amp;orrect answer:</translation>
    </message>
    <message>
        <source>Gibt an, welche Antwort richtig ist</source>
        <translation>Sets which answer is correct</translation>
    </message>
    <message>
        <source> ( a )</source>
        <translation> ( a )</translation>
    </message>
    <message>
        <source> ( b )</source>
        <translation> ( b )</translation>
    </message>
    <message>
        <source> ( c )</source>
        <translation> ( c )</translation>
    </message>
    <message>
        <source> ( d )</source>
        <translation> ( d )</translation>
    </message>
    <message>
        <source> ( e )</source>
        <translation> ( e )</translation>
    </message>
    <message>
        <source> Alles richtig</source>
        <translation> All correct</translation>
    </message>
    <message>
        <source> Alles falsch</source>
        <translation> All wrong</translation>
    </message>
    <message>
        <source> Schwarzer Peter</source>
        <translation> Old Maid</translation>
    </message>
    <message>
        <source>&amp;Frage (maximal 3 Zeilen zu je 50 Zeichen):</source>
        <translation>&amp;Question (at most 3 lines of 50 characters each):</translation>
    </message>
    <message>
        <source>Hier den Text der Frage eingeben.</source>
        <translation>Type the text of the question here.</translation>
    </message>
    <message>
        <source>&amp;Kommentar (maximal 34 Zeichen):</source>
        <translation>&amp;Comment (at most 34 characters):</translation>
    </message>
    <message>
        <source>Kommentar zur Frage (optional)</source>
        <translation>Comment on the question (optional)</translation>
    </message>
    <message>
        <source>&amp;Antwort(en) (bis zu fünf Antworten mit je maximal 34 Zeichen):</source>
        <translation>&amp;Answer(s) (up to five answers of at most 34 characters each):</translation>
    </message>
    <message>
        <source>Eingabefeld für neue Antwort</source>
        <translation>Field for a new answer</translation>
    </message>
    <message>
        <source>Fügt die Antwort hinzu</source>
        <translation>Adds the answer</translation>
    </message>
    <message>
        <source>Liste der vorhandenen Antworten</source>
        <translation>List of the answers so far</translation>
    </message>
    <message>
        <source>Entfernt die markierte Antwort aus der Liste</source>
        <translation>Removes the selected answer from the list</translation>
    </message>
    <message>
        <source>Die maximal zulässige Antwortzahl ist erreicht.<byte value="xd"/>Sie müsser zuerst eine Antwort, um wieder Platz<byte value="xd"/>zu schaffen.</source>
        <translation>The maximum number of answers has been reached.<byte value="xd"/>Remove an answer first to make room<byte value="xd"/>for a new one.</translation>
    </message>
</context>
<context>
    <name>RecoveryCommands</name>
    <message>
        <source>Die Wiederherstellungskopie konnte nicht geschrieben werden.</source>
        <translation>The recovery copy could not be written.</translation>
    </message>
    <message>
        <source>Für „%1“ gibt es ungesicherte Änderungen vom %2. Wiederherstellen?</source>
        <translation>There are unsaved changes to “%1” from %2. Recover them?</translation>
    </message>
    <message>
        <source>Wiederherstellung</source>
        <translation>Recovery</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Gefunden in Datensatz %1 (%2)</source>
        <translation>Found in record %1 (%2)</translation>
    </message>
    <message>
        <source>Suche am Anfang fortgesetzt</source>
        <translation>Search continued from the beginning</translation>
    </message>
    <message>
        <source>Suche am Ende fortgesetzt</source>
        <translation>Search continued from the end</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wurde nicht gefunden.</source>
        <translation>&quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source><byte value="xd"/>1 Antwort, die leer würde, bleibt unverändert.</source>
        <translation><byte value="xd"/>1 answer that would become empty stays unchanged.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 Antworten, die leer würden, bleiben unverändert.</source>
        <translation><byte value="xd"/>%1 answers that would become empty stay unchanged.</translation>
    </message>
    <message>
        <source>Nichts ersetzt.</source>
        <translation>Nothing replaced.</translation>
    </message>
    <message>
        <source>%1 in %2 ersetzen?</source>
        <translation>Replace %1 in %2?</translation>
    </message>
    <message>
        <source>Treffer</source>
        <comment>one match</comment>
        <translation>match</translation>
    </message>
    <message>
        <source>Treffer</source>
        <comment>several matches</comment>
        <translation>matches</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <comment>one record</comment>
        <translation>record</translation>
    </message>
    <message>
        <source>Datensätzen</source>
        <comment>in several records</comment>
        <translation>records</translation>
    </message>
    <message>
        <source>Datensätze</source>
        <comment>several records</comment>
        <translation>records</translation>
    </message>
    <message>
        <source><byte value="xd"/>1 Text wird dabei länger als sein Feld und am Ende gekürzt.</source>
        <translation><byte value="xd"/>1 text becomes longer than its field and is cut at the end.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 Texte werden dabei länger als ihr Feld und am Ende gekürzt.</source>
        <translation><byte value="xd"/>%1 texts become longer than their fields and are cut at the end.</translation>
    </message>
    <message>
        <source>Alle ersetzen</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>%1 geändert.</source>
        <translation>%1 changed.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Der gesuchte Text; die Liste bietet die letzten zehn Suchtexte an</source>
        <translation>The text to find; the list offers the last ten</translation>
    </message>
    <message>
        <source>Suchen &amp;nach:</source>
        <translation>Find &amp;what:</translation>
    </message>
    <message>
        <source>Der Text, der an die Stelle des gefundenen tritt</source>
        <translation>The text that takes the place of the one found</translation>
    </message>
    <message>
        <source>Ersetzen &amp;durch:</source>
        <translation>Replace w&amp;ith:</translation>
    </message>
    <message>
        <source>Die Felder, die durchsucht werden</source>
        <translation>The fields that are searched</translation>
    </message>
    <message>
        <source>Alle Felder</source>
        <translation>All fields</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Suchen &amp;in:</source>
        <translation>&amp;Look in:</translation>
    </message>
    <message>
        <source>&amp;Groß-/Kleinschreibung beachten</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <source>Findet nur Text in genau dieser Groß- und Kleinschreibung</source>
        <translation>Finds only text in exactly this upper and lower case</translation>
    </message>
    <message>
        <source>Nur &amp;ganze Wörter</source>
        <translation>Whole w&amp;ords only</translation>
    </message>
    <message>
        <source>Findet den Text nicht als Teil eines längeren Wortes</source>
        <translation>Does not find the text as part of a longer word</translation>
    </message>
    <message>
        <source>Umlaute gleich behandeln</source>
        <translation>Treat umlauts as spelt out</translation>
    </message>
    <message>
        <source>ä und ae, ö und oe, ü und ue, ß und ss gelten als gleich</source>
        <translation>ä and ae, ö and oe, ü and ue, ß and ss count as the same</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>&amp;Vorwärts</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>Sucht zum Ende der Datei hin</source>
        <translation>Searches towards the end of the file</translation>
    </message>
    <message>
        <source>&amp;Rückwärts</source>
        <translation>&amp;Backward</translation>
    </message>
    <message>
        <source>Sucht zum Anfang der Datei hin</source>
        <translation>Searches towards the beginning of the file</translation>
    </message>
    <message>
        <source>&amp;Weitersuchen</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Sucht die nächste Stelle</source>
        <translation>Finds the next occurrence</translation>
    </message>
    <message>
        <source>&amp;Ersetzen</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Ersetzt die markierte Stelle und sucht die nächste</source>
        <translation>Replaces the selected occurrence and finds the next</translation>
    </message>
    <message>
        <source>&amp;Alle ersetzen</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>Ersetzt den Text in allen Datensätzen</source>
        <translation>Replaces the text in all records</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schließt das Suchfenster</source>
        <translation>Closes the search window</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Das Wörterbuch kann nicht gelesen werden: %1</source>
        <translation>The dictionary cannot be read: %1</translation>
    </message>
    <message>
        <source>Das persönliche Wörterbuch %1 kann nicht gelesen werden.</source>
        <translation>The personal dictionary %1 cannot be read.</translation>
    </message>
</context>
<context>
    <name>SpellingCommands</name>
    <message>
        <source>Re&amp;chtschreibung</source>
        <translation>&amp;Spelling</translation>
    </message>
    <message>
        <source>Wählt die Sprache, in der die Wörter der Fragen geprüft werden</source>
        <translation>Chooses the language in which the words of the questions are checked</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;German</translation>
    </message>
    <message>
        <source>Prüft die Rechtschreibung mit dem deutschen Wörterbuch</source>
        <translation>Checks the spelling with the German dictionary</translation>
    </message>
    <message>
        <source>Kein deutsches Wörterbuch gefunden: Installieren Sie das Paket %1</source>
        <translation>No German dictionary found: install the package %1</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>Prüft die Rechtschreibung mit dem englischen Wörterbuch</source>
        <translation>Checks the spelling with the English dictionary</translation>
    </message>
    <message>
        <source>Kein englisches Wörterbuch gefunden: Installieren Sie das Paket %1</source>
        <translation>No English dictionary found: install the package %1</translation>
    </message>
    <message>
        <source>&amp;Français</source>
        <translation>&amp;French</translation>
    </message>
    <message>
        <source>Prüft die Rechtschreibung mit dem französischen Wörterbuch</source>
        <translation>Checks the spelling with the French dictionary</translation>
    </message>
    <message>
        <source>Kein französisches Wörterbuch gefunden: Installieren Sie das Paket %1</source>
        <translation>No French dictionary found: install the package %1</translation>
    </message>
    <message>
        <source>&amp;Aus</source>
        <translation>&amp;Off</translation>
    </message>
    <message>
        <source>Prüft die Rechtschreibung nicht</source>
        <translation>Does not check the spelling</translation>
    </message>
    <message>
        <source>Ersetzt das Wort durch „%1“</source>
        <translation>Replaces the word with “%1”</translation>
    </message>
    <message>
        <source>(Keine Vorschläge)</source>
        <translation>(No suggestions)</translation>
    </message>
    <message>
        <source>Das Wörterbuch kennt kein ähnliches Wort</source>
        <translation>The dictionary knows no similar word</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>Unterstreicht das Wort bis zum Ende der Sitzung nicht mehr</source>
        <translation>No longer underlines the word until the end of the session</translation>
    </message>
    <message>
        <source>Zum &amp;Wörterbuch hinzufügen</source>
        <translation>&amp;Add to Dictionary</translation>
    </message>
    <message>
        <source>Nimmt das Wort in Ihr persönliches Wörterbuch auf</source>
        <translation>Adds the word to your personal dictionary</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version %1 für Windows (32-Bit)</source>
        <translation>Version %1 for Windows (32-bit)</translation>
    </message>
    <message>
        <source>Info über %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>TBorvanFrm</name>
    <message>
        <source>Borvan für Mirelo</source>
        <translation>Borvan for Mirelo</translation>
    </message>
    <message>
        <source>Erstellt eine neue Datei</source>
        <translation>Creates a new file</translation>
    </message>
    <message>
        <source>Öffnet eine vorhandene Datei</source>
        <translation>Opens an existing file</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Datei</source>
        <translation>Saves the current file</translation>
    </message>
    <message>
        <source>Schneidet Text in die Zwischenablage aus</source>
        <translation>Cuts text to the clipboard</translation>
    </message>
    <message>
        <source>Kopiert Text in die Zwischenablage</source>
        <translation>Copies text to the clipboard</translation>
    </message>
    <message>
        <source>Fügt Text aus der Zwischenablage ein</source>
        <translation>Pastes text from the clipboard</translation>
    </message>
    <message>
        <source>Die Dateiinformationen ändern...</source>
        <translation>Change the file information...</translation>
    </message>
    <message>
        <source>Springt zum ersten Datensatz</source>
        <translation>Goes to the first record</translation>
    </message>
    <message>
        <source>Springt zum vorigen Datensatz</source>
        <translation>Goes to the previous record</translation>
    </message>
    <message>
        <source>Springt zum nächsten Datensatz</source>
        <translation>Goes to the next record</translation>
    </message>
    <message>
        <source>Springt zum letzten Datensatz</source>
        <translation>Goes to the last record</translation>
    </message>
    <message>
        <source>Fügt einen Datensatz hinzu</source>
        <translation>Adds a record</translation>
    </message>
    <message>
        <source>Löscht den aktuellen Datensatz</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Übernimmt die Änderungen der Datenbank</source>
        <translation>Applies the changes to the database</translation>
    </message>
    <message>
        <source>Sucht einen Text in allen Datensätzen</source>
        <translation>Finds a text in all records</translation>
    </message>
    <message>
        <source>Sucht ein Stichwort in der Hilfe</source>
        <translation>Looks up a keyword in the help</translation>
    </message>
    <message>
        <source>Zeigt die Hilfethemen an</source>
        <translation>Shows the help topics</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Ans&amp;icht</source>
        <translation>V&amp;iew</translation>
    </message>
    <message>
        <source>&amp;Datensatz</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Sprache (Language)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Erstellt eine neue Mirelo-Fragedatei</source>
        <translation>Creates a new Mirelo question file</translation>
    </message>
    <message>
        <source>&amp;Öffnen ...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichert die Datei unter dem aktuellen Namen</source>
        <translation>Saves the file under its current name</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Speichert die Datei unter anderem Namen</source>
        <translation>Saves the file under another name</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Fragedatei ins Mirelo-Format exportieren...</source>
        <translation>Export the question file to the Mirelo format...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Schließt die aktuelle Datei</source>
        <translation>Closes the current file</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Beendet Borvan</source>
        <translation>Exits Borvan</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Nimmt den letzten Schritt zurück</source>
        <translation>Takes back the last step</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Führt den zuletzt zurückgenommenen Schritt wieder aus</source>
        <translation>Does the step taken back last again</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Kartei-Informationen...</source>
        <translation>&amp;File Information...</translation>
    </message>
    <message>
        <source>Zeigt die Dateiinformationen an</source>
        <translation>Shows the file information</translation>
    </message>
    <message>
        <source>&amp;Symbolleiste</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Blendet die Symbolleiste ein oder aus</source>
        <translation>Shows or hides the toolbar</translation>
    </message>
    <message>
        <source>Sta&amp;tusleiste</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>Blendet die Statusleiste ein oder aus</source>
        <translation>Shows or hides the status bar</translation>
    </message>
    <message>
        <source>&amp;Erster</source>
        <translation>&amp;First</translation>
    </message>
    <message>
        <source>&amp;Voriger</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Nächster</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Letzter</source>
        <translation>&amp;Last</translation>
    </message>
    <message>
        <source>&amp;Gehe zu...</source>
        <translation>&amp;Go To...</translation>
    </message>
    <message>
        <source>Springt zu einem bestimmten Datensatz</source>
        <translation>Goes to a given record</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Entfernt den aktuellen Datensatz</source>
        <translation>Removes the current record</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>Appl&amp;y</translation>
    </message>
    <message>
        <source>Übernimmt die Änderungen in die Datenbank</source>
        <translation>Applies the changes to the database</translation>
    </message>
    <message>
        <source>&amp;Suchen...</source>
        <translation>Fin&amp;d...</translation>
    </message>
    <message>
        <source>&amp;Weitersuchen</source>
        <translation>Find Ne&amp;xt</translation>
    </message>
    <message>
        <source>Sucht die nächste Stelle mit dem zuletzt gesuchten Text</source>
        <translation>Finds the next occurrence of the text searched for last</translation>
    </message>
    <message>
        <source>&amp;Rückwärts suchen</source>
        <translation>Find Pre&amp;vious</translation>
    </message>
    <message>
        <source>Sucht die vorige Stelle mit dem zuletzt gesuchten Text</source>
        <translation>Finds the previous occurrence of the text searched for last</translation>
    </message>
    <message>
        <source>&amp;Ersetzen...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <source>Ersetzt einen Text durch einen anderen</source>
        <translation>Replaces a text with another</translation>
    </message>
    <message>
        <source>&amp;In der Hilfe suchen ...</source>
        <translation>&amp;Search Help...</translation>
    </message>
    <message>
        <source>Ruft den Index der Hilfe auf...</source>
        <translation>Opens the help index...</translation>
    </message>
    <message>
        <source>Hilfe &amp;verwenden...</source>
        <translation>&amp;How to Use Help...</translation>
    </message>
    <message>
        <source>Ruft die Hilfe zur Hilfe auf...</source>
        <translation>Opens the help on using help...</translation>
    </message>
    <message>
        <source>&amp;Hilfethemen</source>
        <translation>Help &amp;Topics</translation>
    </message>
    <message>
        <source>Ruft die Hilfethemen auf...</source>
        <translation>Opens the help topics...</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Français</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>Infos und Updates ( im &amp;WWW)...</source>
        <translation>News and Updates on the &amp;Web...</translation>
    </message>
    <message>
        <source>&amp;Info &amp;über ...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Zeigt das Info-Fenster von Borvan für Mirelo an...</source>
        <translation>Shows the About window of Borvan for Mirelo...</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Datensätze: %1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <source>Datensatz Nr. %1</source>
        <translation>Record No. %1</translation>
    </message>
    <message>
        <source>Borvan-Webseite: %1</source>
        <translation>Borvan web page: %1</translation>
    </message>
    <message>
        <source>Klicken Sie auf &quot;Neu&quot; oder &quot;Öffnen&quot;, um eine Mirelo-Datei zu bearbeiten...</source>
        <translation>Click &quot;New&quot; or &quot;Open&quot; to edit a Mirelo file...</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>Stufe set&amp;zen</source>
        <translation>Se&amp;t Level</translation>
    </message>
    <message>
        <source>Setzt die Schwierigkeit aller ausgewählten Fragen</source>
        <translation>Sets the difficulty of all selected questions</translation>
    </message>
    <message>
        <source>Datei sor&amp;tieren</source>
        <translation>&amp;Sort File</translation>
    </message>
    <message>
        <source>Ordnet die Fragen der Datei neu</source>
        <translation>Reorders the questions of the file</translation>
    </message>
    <message>
        <source>Fra&amp;genliste</source>
        <translation>Q&amp;uestion List</translation>
    </message>
    <message>
        <source>Blendet die Liste aller Fragen ein oder aus</source>
        <translation>Shows or hides the list of all questions</translation>
    </message>
    <message>
        <source>List&amp;e filtern</source>
        <translation>&amp;Jump to List Filter</translation>
    </message>
    <message>
        <source>Zeigt die Fragenliste und setzt den Cursor in ihren Filter</source>
        <translation>Shows the question list and puts the cursor into its filter</translation>
    </message>
    <message>
        <source>Ausgewählte l&amp;öschen...</source>
        <translation>Delete Mar&amp;ked...</translation>
    </message>
    <message>
        <source>Löscht die in der Fragenliste ausgewählten Fragen</source>
        <translation>Deletes the questions selected in the question list</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Gibt allen ausgewählten Fragen die Stufe A</source>
        <translation>Gives all selected questions level A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Gibt allen ausgewählten Fragen die Stufe B</source>
        <translation>Gives all selected questions level B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Gibt allen ausgewählten Fragen die Stufe C</source>
        <translation>Gives all selected questions level C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Gibt allen ausgewählten Fragen die Stufe D</source>
        <translation>Gives all selected questions level D</translation>
    </message>
    <message>
        <source>D&amp;uplizieren</source>
        <translation>D&amp;uplicate</translation>
    </message>
    <message>
        <source>Fügt Kopien der ausgewählten Fragen hinter der letzten von ihnen ein</source>
        <translation>Inserts copies of the selected questions after the last of them</translation>
    </message>
    <message>
        <source>Nach &amp;oben</source>
        <translation>&amp;Move Up</translation>
    </message>
    <message>
        <source>Verschiebt die ausgewählten Fragen um eine Stelle nach oben</source>
        <translation>Moves the selected questions one place up</translation>
    </message>
    <message>
        <source>Na&amp;ch unten</source>
        <translation>Move Do&amp;wn</translation>
    </message>
    <message>
        <source>Verschiebt die ausgewählten Fragen um eine Stelle nach unten</source>
        <translation>Moves the selected questions one place down</translation>
    </message>
    <message>
        <source>nach S&amp;tufe</source>
        <translation>&amp;By Level</translation>
    </message>
    <message>
        <source>Sortiert die Fragen der Datei nach ihrer Schwierigkeit</source>
        <translation>Sorts the questions of the file by their difficulty</translation>
    </message>
    <message>
        <source>nach Fra&amp;ge</source>
        <translation>By Q&amp;uestion</translation>
    </message>
    <message>
        <source>Sortiert die Fragen der Datei alphabetisch nach ihrem Text</source>
        <translation>Sorts the questions of the file alphabetically by their text</translation>
    </message>
    <message>
        <source>nach Richtiger Ant&amp;wort</source>
        <translation>By Correct Ans&amp;wer</translation>
    </message>
    <message>
        <source>Sortiert die Fragen der Datei nach ihrer richtigen Antwort</source>
        <translation>Sorts the questions of the file by their correct answer</translation>
    </message>
</context>
<context>
    <name>TCheckDlg</name>
    <message>
        <source>Datei prüfen</source>
        <translation>Check File</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Doppelklick oder Eingabetaste: zur Frage springen</source>
        <translation>Double-click or Enter: go to the question</translation>
    </message>
    <message>
        <source>Springt mit Doppelklick oder Eingabetaste zu der Frage und dem Feld</source>
        <translation>A double-click or Enter goes to the question and the field</translation>
    </message>
    <message>
        <source>Die Datei wurde seit der Prüfung geändert. Wählen Sie &quot;Datei prüfen&quot; (F7) erneut, um die Liste neu aufzubauen.</source>
        <translation>The file has changed since the check. Choose &quot;Check File&quot; (F7) again to rebuild the list.</translation>
    </message>
    <message>
        <source>Keine Probleme gefunden.</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>Probleme: %1, betroffene Fragen: %2.</source>
        <translation>Problems: %1, questions affected: %2.</translation>
    </message>
</context>
<context>
    <name>borvan</name>
    <message>
        <source>Borvan für Mirelo</source>
        <translation>Borvan for Mirelo</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>platform::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>%1 ist bereits vorhanden.<byte value="xd"/>Möchten Sie die Datei ersetzen?</source>
        <translation>%1 already exists.<byte value="xd"/>Do you want to replace it?</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Hilfebefehl %1</source>
        <translation>Help command %1</translation>
    </message>
    <message>
        <source>Hilfekontext %1</source>
        <translation>Help context %1</translation>
    </message>
    <message>
        <source>Hilfethema „%1“</source>
        <translation>Help topic “%1”</translation>
    </message>
    <message>
        <source>Hilfedatei (keine angegeben)</source>
        <translation>Help file (none given)</translation>
    </message>
    <message>
        <source>Hilfedatei „%1“</source>
        <translation>Help file “%1”</translation>
    </message>
    <message>
        <source>Seite „%1“</source>
        <translation>Page “%1”</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Nicht gefunden&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h2&gt;Nicht gefunden&lt;/h2&gt;&lt;p&gt;%1 ist in der Hilfe zu %2 nicht vorhanden.&lt;/p&gt;&lt;p&gt;Weiter mit dem &lt;a href=&quot;%3&quot;&gt;Inhalt&lt;/a&gt; oder dem &lt;a href=&quot;%4&quot;&gt;Stichwortverzeichnis&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Not Found&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h2&gt;Not Found&lt;/h2&gt;&lt;p&gt;%1 is not in the help on %2.&lt;/p&gt;&lt;p&gt;Go on with the &lt;a href=&quot;%3&quot;&gt;contents&lt;/a&gt; or the &lt;a href=&quot;%4&quot;&gt;index&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 - Hilfe</source>
        <translation>%1 - Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>In&amp;dex</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Forward</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Eine Frage löschen?</source>
        <translation>Delete one question?</translation>
    </message>
    <message>
        <source>%1 Fragen löschen?</source>
        <translation>Delete %1 questions?</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <source>Filter (Strg+L)</source>
        <translation>Filter (Ctrl+L)</translation>
    </message>
    <message>
        <source>Zeigt nur die Fragen, die den Text in einem ihrer Felder enthalten (Escape leert das Feld)</source>
        <translation>Shows only the questions that hold the text in one of their fields (Escape empties the field)</translation>
    </message>
    <message>
        <source>Zeigt die Fragen der Stufe %1</source>
        <translation>Shows the questions of level %1</translation>
    </message>
    <message>
        <source>Nur mit Problemen</source>
        <translation>Only with problems</translation>
    </message>
    <message>
        <source>Zeigt nur die Fragen, an denen die Prüfung der Datei etwas findet</source>
        <translation>Shows only the questions in which the file check finds something</translation>
    </message>
    <message>
        <source>Alle Fragen der Datei; Klick auf eine Spaltenüberschrift sortiert die Liste, Ziehen verschiebt Fragen</source>
        <translation>All questions of the file; a click on a column header sorts the list, dragging moves questions</translation>
    </message>
    <message>
        <source>%1 von %2 Fragen</source>
        <translation>%1 of %2 questions</translation>
    </message>
</context>
<context>
    <name>QuestionListModel</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Richtige Antwort</source>
        <translation>Correct answer</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Probleme</source>
        <translation>Problems</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Die Datei &quot;%1&quot; ist nicht mehr vorhanden.<byte value="xd"/>Sie wurde aus der Liste entfernt.</source>
        <translation>The file &quot;%1&quot; no longer exists.<byte value="xd"/>It has been removed from the list.</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>C&amp;lear List</translation>
    </message>
    <message>
        <source>Entfernt die zuletzt geöffneten Dateien aus dem Menü</source>
        <translation>Removes the recently opened files from the menu</translation>
    </message>
    <message>
        <source>Öffnet %1</source>
        <translation>Opens %1</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>I&amp;mportieren...</source>
        <translation>I&amp;mport...</translation>
    </message>
    <message>
        <source>Übernimmt Fragen aus einer Tabelle (CSV, Excel), aus GIFT, Aiken oder JSON in die Datei</source>
        <translation>Takes questions from a table (CSV, Excel), from GIFT, Aiken or JSON into the file</translation>
    </message>
    <message>
        <source>Expor&amp;tieren als...</source>
        <translation>Export for Other Pro&amp;grams...</translation>
    </message>
    <message>
        <source>Schreibt die Fragen der Datei als Tabelle (CSV, Excel), als GIFT, Aiken oder JSON</source>
        <translation>Writes the file&apos;s questions as a table (CSV, Excel), as GIFT, Aiken or JSON</translation>
    </message>
    <message>
        <source>Fragen importieren...</source>
        <translation>Import Questions...</translation>
    </message>
    <message>
        <source>Alle Austauschformate (*.csv;*.xlsx;*.gift;*.txt;*.json;*.qfd)|*.csv;*.tsv;*.xlsx;*.gift;*.aiken;*.txt;*.json;*.qfd;*.dat|CSV-Tabellen (*.csv)|*.csv;*.tsv|Excel-Arbeitsmappen (*.xlsx)|*.xlsx|GIFT (*.gift;*.txt)|*.gift;*.txt|Aiken (*.txt)|*.aiken;*.txt|JSON (*.json)|*.json|Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*</source>
        <translation>All exchange formats (*.csv;*.xlsx;*.gift;*.txt;*.json;*.qfd)|*.csv;*.tsv;*.xlsx;*.gift;*.aiken;*.txt;*.json;*.qfd;*.dat|CSV tables (*.csv)|*.csv;*.tsv|Excel workbooks (*.xlsx)|*.xlsx|GIFT (*.gift;*.txt)|*.gift;*.txt|Aiken (*.txt)|*.aiken;*.txt|JSON (*.json)|*.json|Mirelo question texts (*.qfd)|*.qfd;*.dat|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>In der Datei „%1“ wurden Probleme gefunden.</source>
        <translation>Problems were found in the file “%1”.</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keine Fragen.</source>
        <translation>The clipboard holds no questions.</translation>
    </message>
    <message>
        <source>In den Zeilen aus der Zwischenablage wurden Probleme gefunden.</source>
        <translation>Problems were found in the rows from the clipboard.</translation>
    </message>
    <message>
        <source>Eine Frage importiert.</source>
        <translation>One question imported.</translation>
    </message>
    <message>
        <source>Eine Frage eingefügt.</source>
        <translation>One question pasted.</translation>
    </message>
    <message>
        <source>%1 Fragen importiert.</source>
        <translation>%1 questions imported.</translation>
    </message>
    <message>
        <source>%1 Fragen eingefügt.</source>
        <translation>%1 questions pasted.</translation>
    </message>
    <message>
        <source>Davon mit Problemen: %1, doppelt: %2 (Datei prüfen, F7).</source>
        <translation>Of these, with problems: %1, duplicates: %2 (Check File, F7).</translation>
    </message>
    <message>
        <source>Die Liste der Probleme jetzt anzeigen?</source>
        <translation>Show the list of problems now?</translation>
    </message>
    <message>
        <source>Fragedatei exportieren als...</source>
        <translation>Export Question File for Other Programs...</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)|*.csv|Excel-Arbeitsmappe (*.xlsx)|*.xlsx|GIFT (*.gift)|*.gift|Aiken (*.txt)|*.txt|JSON (*.json)|*.json</source>
        <translation>CSV table (*.csv)|*.csv|Excel workbook (*.xlsx)|*.xlsx|GIFT (*.gift)|*.gift|Aiken (*.txt)|*.txt|JSON (*.json)|*.json</translation>
    </message>
    <message>
        <source>%1 Fragen als %2 nach „%3“ exportiert.</source>
        <translation>%1 questions exported as %2 to “%3”.</translation>
    </message>
    <message>
        <source>%1 Fragen lassen sich in %2 nicht darstellen und fehlen darin:</source>
        <translation>%1 questions cannot be expressed in %2 and are missing there:</translation>
    </message>
</context>
<context>
    <name>ImportProblemsDialog</name>
    <message>
        <source>Fragen importieren</source>
        <translation>Import Questions</translation>
    </message>
    <message>
        <source>Fehlerfrei: %1 Fragen. Mit Problemen: %2 Fragen; sie werden nicht importiert.</source>
        <translation>Without faults: %1 questions. With problems: %2 questions; they are not imported.</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>&amp;Nur fehlerfreie Fragen importieren</source>
        <translation>Import &amp;only the questions without faults</translation>
    </message>
    <message>
        <source>Importiert die Fragen ohne Probleme und lässt die anderen aus</source>
        <translation>Imports the questions without problems and leaves out the others</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Importiert nichts</source>
        <translation>Imports nothing</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Frage %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Antwort %1</source>
        <translation>Answer %1</translation>
    </message>
    <message>
        <source>Richtige Antwort</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Datensatz %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Spalte „%1“</source>
        <translation>column “%1”</translation>
    </message>
    <message>
        <source>Feld „%1“</source>
        <translation>field “%1”</translation>
    </message>
    <message>
        <source>Die Datei ist leer</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei</source>
        <translation>The file is not a text file</translation>
    </message>
    <message>
        <source>Das Format der Datei ist unbekannt</source>
        <translation>The file&apos;s format is unknown</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Excel-Datei</source>
        <translation>The file is not a readable Excel file</translation>
    </message>
    <message>
        <source>Die Excel-Datei ist entpackt größer als %1 MB und wird nicht gelesen</source>
        <translation>Unpacked, the Excel file is larger than %1 MB and is not read</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Fragen</source>
        <translation>The file holds no questions</translation>
    </message>
    <message>
        <source>%1 Zeichen, höchstens %2</source>
        <translation>%1 characters, at most %2</translation>
    </message>
    <message>
        <source>das Zeichen „%1“ gibt es in Fragedateien nicht</source>
        <translation>question files have no character “%1”</translation>
    </message>
    <message>
        <source>ein Zeilenumbruch ist hier nicht erlaubt</source>
        <translation>a line break is not allowed here</translation>
    </message>
    <message>
        <source>die Frage passt nicht in drei Zeilen zu höchstens %1 Zeichen</source>
        <translation>the question does not fit into three lines of at most %1 characters</translation>
    </message>
    <message>
        <source>unbekannte Stufe „%1“</source>
        <translation>unknown level “%1”</translation>
    </message>
    <message>
        <source>unbekannte richtige Antwort „%1“</source>
        <translation>unknown right answer “%1”</translation>
    </message>
    <message>
        <source>keine richtige Antwort</source>
        <translation>no right answer</translation>
    </message>
    <message>
        <source>mehr als fünf Antworten</source>
        <translation>more than five answers</translation>
    </message>
    <message>
        <source>weniger als zwei Antworten</source>
        <translation>fewer than two answers</translation>
    </message>
    <message>
        <source>mehr als eine richtige Antwort</source>
        <translation>more than one right answer</translation>
    </message>
    <message>
        <source>die richtige Antwort „%1“ steht nicht in der Liste</source>
        <translation>the right answer “%1” is not in the list</translation>
    </message>
    <message>
        <source>die Zeile „%1“ fehlt</source>
        <translation>the line “%1” is missing</translation>
    </message>
    <message>
        <source>hier wird die Antwort „%1“ erwartet</source>
        <translation>the answer “%1” is expected here</translation>
    </message>
    <message>
        <source>diese Art Frage gibt es in Fragedateien nicht (nur Auswahlfragen mit einer richtigen Antwort)</source>
        <translation>question files have no questions of this kind (only multiple-choice questions with one right answer)</translation>
    </message>
    <message>
        <source>die Antworten der Frage sind nicht mit „%1“ abgeschlossen</source>
        <translation>the question&apos;s answers are not closed with “%1”</translation>
    </message>
    <message>
        <source>mehr Zellen als Spalten (höchstens %1)</source>
        <translation>more cells than columns (at most %1)</translation>
    </message>
    <message>
        <source>unbekannte Spalte „%1“</source>
        <translation>unknown column “%1”</translation>
    </message>
    <message>
        <source>die Spalte „%1“ kommt mehrmals vor</source>
        <translation>the column “%1” appears more than once</translation>
    </message>
    <message>
        <source>die Spalte „%1“ fehlt</source>
        <translation>the column “%1” is missing</translation>
    </message>
    <message>
        <source>kein gültiges JSON (%1)</source>
        <translation>not valid JSON (%1)</translation>
    </message>
    <message>
        <source>„%1“ fehlt oder hat die falsche Art</source>
        <translation>“%1” is missing or of the wrong type</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges UTF-8 und wurde als Windows-1252 gelesen</source>
        <translation>The file is not valid UTF-8 and was read as Windows-1252</translation>
    </message>
    <message>
        <source>Rückmeldungen („#…“) gibt es in Fragedateien nicht; sie wurden ausgelassen</source>
        <translation>question files have no feedback (“#…”); it was left out</translation>
    </message>
    <message>
        <source>„%1“ lässt sich in %2 nicht darstellen; die Frage wurde ausgelassen</source>
        <translation>“%1” cannot be expressed in %2; the question was left out</translation>
    </message>
</context>
</TS>
