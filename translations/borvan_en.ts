<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../about/About.ui" line="14"/>
        <source>Infos</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="54"/>
        <source>Alle Rechte vorbehalten. Das Programm ist durch das deutsche Urheberrecht und durch internationale Verträge geschützt.</source>
        <translation>All rights reserved. This program is protected by German copyright law and by international treaties.</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="73"/>
        <source>Copyright © 2005 Velora Software. Alle Teile von Borvan für Mirelo sind urheberrechtlich geschützt.</source>
        <translation>Copyright © 2005 Velora Software. All parts of Borvan for Mirelo are protected by copyright.</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="107"/>
        <source>Borvan für Mirelo</source>
        <translation>Borvan for Mirelo</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="129"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="145"/>
        <source>Das Programm und seine Handbücher dürfen nur unverändert, vollständig und unentgeltlich weitergegeben werden. Jede andere Weitergabe, auch als Teil eines anderen Angebots, bedarf der schriftlichen Zustimmung von Velora Software.</source>
        <translation>The program and its manuals may only be passed on unchanged, complete and free of charge. Any other distribution, including as part of another offering, requires the written consent of Velora Software.</translation>
    </message>
</context>
<context>
    <name>CoreErrors</name>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="22"/>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="23"/>
        <source>Ungültiger Dateiname</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="24"/>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="25"/>
        <source>Dateizugriff verweigert</source>
        <translation>File access denied</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="26"/>
        <source>Versuch hinter dem Dateiende zu lesen</source>
        <translation>Read past the end of the file</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="27"/>
        <source>Zu wenig Speicherplatz</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="28"/>
        <source>Ungültige numerische Eingabe</source>
        <translation>Invalid numeric input</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="38"/>
        <source>E/A-Fehler %1</source>
        <translation>I/O error %1</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="64"/>
        <source>Listenindex überschreitet das Maximum (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="72"/>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="77"/>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="80"/>
        <source>Die Fragedatei enthält bereits 9999 Fragen. Mehr Fragen kann eine Fragedatei nicht aufnehmen</source>
        <translation>The question file already holds 9999 questions. A question file cannot hold any more</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="85"/>
        <source>Die Fragedatei enthält mehr als 9999 Fragen und kann nicht gespeichert werden</source>
        <translation>The question file holds more than 9999 questions and cannot be saved</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <location filename="../platform/ErrorHandler.cpp" line="51"/>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <location filename="../editor/FileChecks.cpp" line="52"/>
        <source>Datei &amp;prüfen</source>
        <translation>&amp;Check File</translation>
    </message>
    <message>
        <location filename="../editor/FileChecks.cpp" line="53"/>
        <source>Prüft alle Fragen der Datei und listet die Probleme auf</source>
        <translation>Checks every question of the file and lists the problems</translation>
    </message>
    <message>
        <location filename="../editor/FileChecks.cpp" line="128"/>
        <source>1 Frage hat Probleme (Datei prüfen, F7). Trotzdem exportieren?</source>
        <translation>1 question has problems (Check File, F7). Export anyway?</translation>
    </message>
    <message>
        <location filename="../editor/FileChecks.cpp" line="129"/>
        <source>%1 Fragen haben Probleme (Datei prüfen, F7). Trotzdem exportieren?</source>
        <translation>%1 questions have problems (Check File, F7). Export anyway?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../editor/FileCommands.cpp" line="26"/>
        <source>RAF-Daten können momentan nicht gelesen werden!</source>
        <translation>RAF data cannot be read at the moment!</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="30"/>
        <source>Dies ist aber kein Texteditor, gell?!</source>
        <translation>This is not a text editor, you know!</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="36"/>
        <source>Unbekanntes Dateiformat.<byte value="xd"/>Kann Datei &quot;%1&quot; nicht öffnen.</source>
        <translation>Unknown file format.<byte value="xd"/>Cannot open file &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="56"/>
        <source>Die Datei &quot;%1&quot; wurde geändert.<byte value="xd"/>Änderungen speichern?</source>
        <translation>The file &quot;%1&quot; has been changed.<byte value="xd"/>Save the changes?</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="80"/>
        <source>Fragedatei speichern...</source>
        <translation>Save Question File...</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="81"/>
        <source>Mirelo Fragedatei (*.qfd)|*.qfd</source>
        <translation>Mirelo question file (*.qfd)|*.qfd</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="89"/>
        <source>Fragedatei exportieren...</source>
        <translation>Export Question File...</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="91"/>
        <source>Mirelo Classic DOS-RAF (*.raf)|*.raf|Mirelo 2 Windows-RAF (*.raf)|*.raf</source>
        <translation>Mirelo Classic DOS RAF (*.raf)|*.raf|Mirelo 2 Windows RAF (*.raf)|*.raf</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="96"/>
        <source>Der Export wurde abgebrochen:<byte value="xd"/>Mirelo-RAF-Dateien müssen die Vorsilbe &quot;mir-&quot;<byte value="xd"/>im Dateinamen haben!</source>
        <translation>The export was cancelled:<byte value="xd"/>Mirelo RAF files must have the prefix &quot;mir-&quot;<byte value="xd"/>in their file name!</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="107"/>
        <source>Mirelo-Datei öffnen...</source>
        <translation>Open Mirelo File...</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="108"/>
        <source>Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*</source>
        <translation>Mirelo question texts (*.qfd)|*.qfd;*.dat|All files (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="132"/>
        <source>Dateiinformationen</source>
        <translation>File Information</translation>
    </message>
</context>
<context>
    <name>NeueDatDlg</name>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="14"/>
        <source>Neue Mirelo-Datei</source>
        <translation>New Mirelo File</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="48"/>
        <source>&amp;Titel (maximal 36 Zeichen):</source>
        <translation>&amp;Title (at most 36 characters):</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="59"/>
        <source>Autoren-Info:</source>
        <translation>Author info:</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="67"/>
        <source>Kopierrechte:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="75"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="86"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="94"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="102"/>
        <source>Statistische Daten</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="109"/>
        <source>Anzahl Fragen: 0</source>
        <translation>Questions: 0</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="117"/>
        <source>Schwierigkeit:   leicht 0 (0%), mittel 0 (0%), schwer 0 (0%), ultraschwer 0 (0%) </source>
        <translation>Difficulty:   easy 0 (0%), medium 0 (0%), hard 0 (0%), very hard 0 (0%) </translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="133"/>
        <source>Anzahl Schwarze Peter: 0 (0%)</source>
        <translation>Old Maids: 0 (0%)</translation>
    </message>
</context>
<context>
    <name>QuestionDocument</name>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="67"/>
        <source>Datensatz hinzufügen</source>
        <translation>Add Record</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="87"/>
        <source>Datensatz %1 löschen</source>
        <translation>Delete Record %1</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="113"/>
        <source>Dateiinformationen ändern</source>
        <translation>Change File Information</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="340"/>
        <source>Antwort hinzufügen</source>
        <translation>Add Answer</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="341"/>
        <source>Antwort entfernen</source>
        <translation>Remove Answer</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="344"/>
        <source>Antworten umordnen</source>
        <translation>Reorder Answers</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="346"/>
        <source>Datensatz %1 ändern</source>
        <translation>Edit Record %1</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="350"/>
        <source>Datensatz %1 übernehmen</source>
        <translation>Apply Record %1</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <location filename="../editor/RecordForm.ui" line="10"/>
        <source>&amp;Schwierigkeit (Level)</source>
        <translation>&amp;Difficulty (Level)</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="11"/>
        <location filename="../editor/RecordForm.ui" line="12"/>
        <location filename="../editor/RecordForm.ui" line="16"/>
        <location filename="../editor/RecordForm.ui" line="17"/>
        <location filename="../editor/RecordForm.ui" line="23"/>
        <location filename="../editor/RecordForm.ui" line="24"/>
        <location filename="../editor/RecordForm.ui" line="29"/>
        <location filename="../editor/RecordForm.ui" line="30"/>
        <location filename="../editor/RecordForm.ui" line="35"/>
        <location filename="../editor/RecordForm.ui" line="36"/>
        <source>Gibt die Schwierigkeit der Frage an (A-D)</source>
        <translation>Sets the difficulty of the question (A-D)</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="15"/>
        <source> A  -  leicht</source>
        <translation> A  -  easy</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="22"/>
        <source> B  -  mittel</source>
        <translation> B  -  medium</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="28"/>
        <source> C  -  schwer</source>
        <translation> C  -  hard</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="34"/>
        <source> D  -  ultraschwer</source>
        <translation> D  -  very hard</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="41"/>
        <source>&amp;Richtige Antwort:</source>
        <translation>C&amp;orrect answer:</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="42"/>
        <location filename="../editor/RecordForm.ui" line="43"/>
        <location filename="../editor/RecordForm.ui" line="48"/>
        <location filename="../editor/RecordForm.ui" line="49"/>
        <location filename="../editor/RecordForm.ui" line="55"/>
        <location filename="../editor/RecordForm.ui" line="56"/>
        <location filename="../editor/RecordForm.ui" line="62"/>
        <location filename="../editor/RecordForm.ui" line="63"/>
        <location filename="../editor/RecordForm.ui" line="69"/>
        <location filename="../editor/RecordForm.ui" line="70"/>
        <location filename="../editor/RecordForm.ui" line="76"/>
        <location filename="../editor/RecordForm.ui" line="77"/>
        <location filename="../editor/RecordForm.ui" line="83"/>
        <location filename="../editor/RecordForm.ui" line="84"/>
        <location filename="../editor/RecordForm.ui" line="90"/>
        <location filename="../editor/RecordForm.ui" line="91"/>
        <location filename="../editor/RecordForm.ui" line="97"/>
        <location filename="../editor/RecordForm.ui" line="98"/>
        <source>Gibt an, welche Antwort richtig ist</source>
        <translation>Sets which answer is correct</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="47"/>
        <source> ( a )</source>
        <translation> ( a )</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="54"/>
        <source> ( b )</source>
        <translation> ( b )</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="61"/>
        <source> ( c )</source>
        <translation> ( c )</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="68"/>
        <source> ( d )</source>
        <translation> ( d )</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="75"/>
        <source> ( e )</source>
        <translation> ( e )</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="82"/>
        <source> Alles richtig</source>
        <translation> All correct</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="89"/>
        <source> Alles falsch</source>
        <translation> All wrong</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="96"/>
        <source> Schwarzer Peter</source>
        <translation> Old Maid</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="104"/>
        <source>&amp;Frage (maximal 3 Zeilen zu je 50 Zeichen):</source>
        <translation>&amp;Question (at most 3 lines of 50 characters each):</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="109"/>
        <location filename="../editor/RecordForm.ui" line="110"/>
        <location filename="../editor/RecordForm.ui" line="115"/>
        <location filename="../editor/RecordForm.ui" line="116"/>
        <location filename="../editor/RecordForm.ui" line="121"/>
        <location filename="../editor/RecordForm.ui" line="122"/>
        <source>Hier den Text der Frage eingeben.</source>
        <translation>Type the text of the question here.</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="126"/>
        <source>&amp;Kommentar (maximal 34 Zeichen):</source>
        <translation>&amp;Comment (at most 34 characters):</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="131"/>
        <location filename="../editor/RecordForm.ui" line="132"/>
        <source>Kommentar zur Frage (optional)</source>
        <translation>Comment on the question (optional)</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="136"/>
        <source>&amp;Antwort(en) (bis zu fünf Antworten mit je maximal 34 Zeichen):</source>
        <translation>&amp;Answer(s) (up to five answers of at most 34 characters each):</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="141"/>
        <location filename="../editor/RecordForm.ui" line="142"/>
        <source>Eingabefeld für neue Antwort</source>
        <translation>Field for a new answer</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="147"/>
        <location filename="../editor/RecordForm.ui" line="148"/>
        <source>Fügt die Antwort hinzu</source>
        <translation>Adds the answer</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="154"/>
        <location filename="../editor/RecordForm.ui" line="155"/>
        <source>Liste der vorhandenen Antworten</source>
        <translation>List of the answers so far</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="160"/>
        <location filename="../editor/RecordForm.ui" line="161"/>
        <source>Entfernt die markierte Antwort aus der Liste</source>
        <translation>Removes the selected answer from the list</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.cpp" line="266"/>
        <source>Die maximal zulässige Antwortzahl ist erreicht.<byte value="xd"/>Sie müsser zuerst eine Antwort, um wieder Platz<byte value="xd"/>zu schaffen.</source>
        <translation>The maximum number of answers has been reached.<byte value="xd"/>Remove an answer first to make room<byte value="xd"/>for a new one.</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="103"/>
        <source>Gefunden in Datensatz %1 (%2)</source>
        <translation>Found in record %1 (%2)</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="107"/>
        <source>Suche am Anfang fortgesetzt</source>
        <translation>Search continued from the beginning</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="108"/>
        <source>Suche am Ende fortgesetzt</source>
        <translation>Search continued from the end</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="120"/>
        <source>&quot;%1&quot; wurde nicht gefunden.</source>
        <translation>&quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="142"/>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="163"/>
        <source><byte value="xd"/>1 Antwort, die leer würde, bleibt unverändert.</source>
        <translation><byte value="xd"/>1 answer that would become empty stays unchanged.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="164"/>
        <source><byte value="xd"/>%1 Antworten, die leer würden, bleiben unverändert.</source>
        <translation><byte value="xd"/>%1 answers that would become empty stay unchanged.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="169"/>
        <source>Nichts ersetzt.</source>
        <translation>Nothing replaced.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="173"/>
        <source>%1 in %2 ersetzen?</source>
        <translation>Replace %1 in %2?</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="174"/>
        <source>Treffer</source>
        <comment>one match</comment>
        <translation>match</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="175"/>
        <source>Treffer</source>
        <comment>several matches</comment>
        <translation>matches</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="176"/>
        <location filename="../editor/SearchCommands.cpp" line="193"/>
        <source>Datensatz</source>
        <comment>one record</comment>
        <translation>record</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="177"/>
        <source>Datensätzen</source>
        <comment>in several records</comment>
        <translation>records</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="194"/>
        <source>Datensätze</source>
        <comment>several records</comment>
        <translation>records</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="180"/>
        <source><byte value="xd"/>1 Text wird dabei länger als sein Feld und am Ende gekürzt.</source>
        <translation><byte value="xd"/>1 text becomes longer than its field and is cut at the end.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="183"/>
        <source><byte value="xd"/>%1 Texte werden dabei länger als ihr Feld und am Ende gekürzt.</source>
        <translation><byte value="xd"/>%1 texts become longer than their fields and are cut at the end.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="190"/>
        <source>Alle ersetzen</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="192"/>
        <source>%1 geändert.</source>
        <translation>%1 changed.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="117"/>
        <source>Der gesuchte Text; die Liste bietet die letzten zehn Suchtexte an</source>
        <translation>The text to find; the list offers the last ten</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="118"/>
        <source>Suchen &amp;nach:</source>
        <translation>Find &amp;what:</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="119"/>
        <source>Der Text, der an die Stelle des gefundenen tritt</source>
        <translation>The text that takes the place of the one found</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="120"/>
        <source>Ersetzen &amp;durch:</source>
        <translation>Replace w&amp;ith:</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="121"/>
        <source>Die Felder, die durchsucht werden</source>
        <translation>The fields that are searched</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="122"/>
        <source>Alle Felder</source>
        <translation>All fields</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="122"/>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="122"/>
        <source>Antworten</source>
        <translation>Answers</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="122"/>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="124"/>
        <source>Suchen &amp;in:</source>
        <translation>&amp;Look in:</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="125"/>
        <source>&amp;Groß-/Kleinschreibung beachten</source>
        <translation>Match &amp;case</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="126"/>
        <source>Findet nur Text in genau dieser Groß- und Kleinschreibung</source>
        <translation>Finds only text in exactly this upper and lower case</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="127"/>
        <source>Nur &amp;ganze Wörter</source>
        <translation>Whole w&amp;ords only</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="128"/>
        <source>Findet den Text nicht als Teil eines längeren Wortes</source>
        <translation>Does not find the text as part of a longer word</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="129"/>
        <source>Umlaute gleich behandeln</source>
        <translation>Treat umlauts as spelt out</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="130"/>
        <source>ä und ae, ö und oe, ü und ue, ß und ss gelten als gleich</source>
        <translation>ä and ae, ö and oe, ü and ue, ß and ss count as the same</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="131"/>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="132"/>
        <source>&amp;Vorwärts</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="133"/>
        <source>Sucht zum Ende der Datei hin</source>
        <translation>Searches towards the end of the file</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="134"/>
        <source>&amp;Rückwärts</source>
        <translation>&amp;Backward</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="135"/>
        <source>Sucht zum Anfang der Datei hin</source>
        <translation>Searches towards the beginning of the file</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="136"/>
        <source>&amp;Weitersuchen</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="137"/>
        <source>Sucht die nächste Stelle</source>
        <translation>Finds the next occurrence</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="138"/>
        <source>&amp;Ersetzen</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="139"/>
        <source>Ersetzt die markierte Stelle und sucht die nächste</source>
        <translation>Replaces the selected occurrence and finds the next</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="140"/>
        <source>&amp;Alle ersetzen</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="141"/>
        <source>Ersetzt den Text in allen Datensätzen</source>
        <translation>Replaces the text in all records</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="142"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="143"/>
        <source>Schließt das Suchfenster</source>
        <translation>Closes the search window</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="144"/>
        <location filename="../editor/SearchDialog.cpp" line="155"/>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="144"/>
        <location filename="../editor/SearchDialog.cpp" line="155"/>
        <source>Suchen</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../about/About.cpp" line="93"/>
        <source>Version %1 für Windows (32-Bit)</source>
        <translation>Version %1 for Windows (32-bit)</translation>
    </message>
    <message>
        <location filename="../about/About.cpp" line="108"/>
        <location filename="../about/About.cpp" line="114"/>
        <source>Info über %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>TBorvanFrm</name>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="6"/>
        <source>Borvan für Mirelo</source>
        <translation>Borvan for Mirelo</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="17"/>
        <location filename="../editor/BorvanFrm.ui" line="18"/>
        <source>Erstellt eine neue Datei</source>
        <translation>Creates a new file</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="27"/>
        <location filename="../editor/BorvanFrm.ui" line="28"/>
        <location filename="../editor/BorvanFrm.ui" line="305"/>
        <location filename="../editor/BorvanFrm.ui" line="306"/>
        <source>Öffnet eine vorhandene Datei</source>
        <translation>Opens an existing file</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="37"/>
        <location filename="../editor/BorvanFrm.ui" line="38"/>
        <source>Speichert die aktuelle Datei</source>
        <translation>Saves the current file</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="47"/>
        <location filename="../editor/BorvanFrm.ui" line="48"/>
        <location filename="../editor/BorvanFrm.ui" line="370"/>
        <location filename="../editor/BorvanFrm.ui" line="371"/>
        <source>Schneidet Text in die Zwischenablage aus</source>
        <translation>Cuts text to the clipboard</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="57"/>
        <location filename="../editor/BorvanFrm.ui" line="58"/>
        <location filename="../editor/BorvanFrm.ui" line="377"/>
        <location filename="../editor/BorvanFrm.ui" line="378"/>
        <source>Kopiert Text in die Zwischenablage</source>
        <translation>Copies text to the clipboard</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="67"/>
        <location filename="../editor/BorvanFrm.ui" line="68"/>
        <location filename="../editor/BorvanFrm.ui" line="384"/>
        <location filename="../editor/BorvanFrm.ui" line="385"/>
        <source>Fügt Text aus der Zwischenablage ein</source>
        <translation>Pastes text from the clipboard</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="77"/>
        <location filename="../editor/BorvanFrm.ui" line="78"/>
        <source>Die Dateiinformationen ändern...</source>
        <translation>Change the file information...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="87"/>
        <location filename="../editor/BorvanFrm.ui" line="88"/>
        <location filename="../editor/BorvanFrm.ui" line="414"/>
        <location filename="../editor/BorvanFrm.ui" line="415"/>
        <source>Springt zum ersten Datensatz</source>
        <translation>Goes to the first record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="98"/>
        <location filename="../editor/BorvanFrm.ui" line="99"/>
        <location filename="../editor/BorvanFrm.ui" line="422"/>
        <location filename="../editor/BorvanFrm.ui" line="423"/>
        <source>Springt zum vorigen Datensatz</source>
        <translation>Goes to the previous record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="109"/>
        <location filename="../editor/BorvanFrm.ui" line="110"/>
        <location filename="../editor/BorvanFrm.ui" line="430"/>
        <location filename="../editor/BorvanFrm.ui" line="431"/>
        <source>Springt zum nächsten Datensatz</source>
        <translation>Goes to the next record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="120"/>
        <location filename="../editor/BorvanFrm.ui" line="121"/>
        <location filename="../editor/BorvanFrm.ui" line="438"/>
        <location filename="../editor/BorvanFrm.ui" line="439"/>
        <source>Springt zum letzten Datensatz</source>
        <translation>Goes to the last record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="131"/>
        <location filename="../editor/BorvanFrm.ui" line="132"/>
        <location filename="../editor/BorvanFrm.ui" line="455"/>
        <location filename="../editor/BorvanFrm.ui" line="456"/>
        <source>Fügt einen Datensatz hinzu</source>
        <translation>Adds a record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="142"/>
        <location filename="../editor/BorvanFrm.ui" line="143"/>
        <source>Löscht den aktuellen Datensatz</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="153"/>
        <location filename="../editor/BorvanFrm.ui" line="154"/>
        <source>Übernimmt die Änderungen der Datenbank</source>
        <translation>Applies the changes to the database</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="165"/>
        <location filename="../editor/BorvanFrm.ui" line="166"/>
        <location filename="../editor/BorvanFrm.ui" line="484"/>
        <location filename="../editor/BorvanFrm.ui" line="485"/>
        <source>Sucht einen Text in allen Datensätzen</source>
        <translation>Finds a text in all records</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="175"/>
        <location filename="../editor/BorvanFrm.ui" line="176"/>
        <source>Sucht ein Stichwort in der Hilfe</source>
        <translation>Looks up a keyword in the help</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="185"/>
        <location filename="../editor/BorvanFrm.ui" line="186"/>
        <source>Zeigt die Hilfethemen an</source>
        <translation>Shows the help topics</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="227"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="240"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="251"/>
        <source>Ans&amp;icht</source>
        <translation>V&amp;iew</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="256"/>
        <source>&amp;Datensatz</source>
        <translation>&amp;Record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="274"/>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="276"/>
        <source>&amp;Sprache (Language)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="298"/>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="299"/>
        <location filename="../editor/BorvanFrm.ui" line="300"/>
        <source>Erstellt eine neue Mirelo-Fragedatei</source>
        <translation>Creates a new Mirelo question file</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="304"/>
        <source>&amp;Öffnen ...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="310"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="312"/>
        <location filename="../editor/BorvanFrm.ui" line="313"/>
        <source>Speichert die Datei unter dem aktuellen Namen</source>
        <translation>Saves the file under its current name</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="317"/>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="318"/>
        <location filename="../editor/BorvanFrm.ui" line="319"/>
        <source>Speichert die Datei unter anderem Namen</source>
        <translation>Saves the file under another name</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="326"/>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="327"/>
        <location filename="../editor/BorvanFrm.ui" line="328"/>
        <source>Fragedatei ins Mirelo-Format exportieren...</source>
        <translation>Export the question file to the Mirelo format...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="335"/>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="336"/>
        <location filename="../editor/BorvanFrm.ui" line="337"/>
        <source>Schließt die aktuelle Datei</source>
        <translation>Closes the current file</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="344"/>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="346"/>
        <location filename="../editor/BorvanFrm.ui" line="347"/>
        <source>Beendet Borvan</source>
        <translation>Exits Borvan</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="351"/>
        <location filename="../editor/BorvanFrm.cpp" line="621"/>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="353"/>
        <location filename="../editor/BorvanFrm.ui" line="354"/>
        <source>Nimmt den letzten Schritt zurück</source>
        <translation>Takes back the last step</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="358"/>
        <location filename="../editor/BorvanFrm.cpp" line="624"/>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="360"/>
        <location filename="../editor/BorvanFrm.ui" line="361"/>
        <source>Führt den zuletzt zurückgenommenen Schritt wieder aus</source>
        <translation>Does the step taken back last again</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="368"/>
        <location filename="../editor/BorvanFrm.ui" line="563"/>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="375"/>
        <location filename="../editor/BorvanFrm.ui" line="568"/>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="382"/>
        <location filename="../editor/BorvanFrm.ui" line="573"/>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="392"/>
        <source>&amp;Kartei-Informationen...</source>
        <translation>&amp;File Information...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="393"/>
        <location filename="../editor/BorvanFrm.ui" line="394"/>
        <source>Zeigt die Dateiinformationen an</source>
        <translation>Shows the file information</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="398"/>
        <source>&amp;Symbolleiste</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="399"/>
        <location filename="../editor/BorvanFrm.ui" line="400"/>
        <source>Blendet die Symbolleiste ein oder aus</source>
        <translation>Shows or hides the toolbar</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="405"/>
        <source>Sta&amp;tusleiste</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="406"/>
        <location filename="../editor/BorvanFrm.ui" line="407"/>
        <source>Blendet die Statusleiste ein oder aus</source>
        <translation>Shows or hides the status bar</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="412"/>
        <source>&amp;Erster</source>
        <translation>&amp;First</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="420"/>
        <source>&amp;Voriger</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="428"/>
        <source>&amp;Nächster</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="436"/>
        <source>&amp;Letzter</source>
        <translation>&amp;Last</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="444"/>
        <source>&amp;Gehe zu...</source>
        <translation>&amp;Go To...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="446"/>
        <location filename="../editor/BorvanFrm.ui" line="447"/>
        <source>Springt zu einem bestimmten Datensatz</source>
        <translation>Goes to a given record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="454"/>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="461"/>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="462"/>
        <location filename="../editor/BorvanFrm.ui" line="463"/>
        <source>Entfernt den aktuellen Datensatz</source>
        <translation>Removes the current record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="471"/>
        <source>&amp;Übernehmen</source>
        <translation>Appl&amp;y</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="472"/>
        <location filename="../editor/BorvanFrm.ui" line="473"/>
        <source>Übernimmt die Änderungen in die Datenbank</source>
        <translation>Applies the changes to the database</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="481"/>
        <source>&amp;Suchen...</source>
        <translation>Fin&amp;d...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="489"/>
        <source>&amp;Weitersuchen</source>
        <translation>Find Ne&amp;xt</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="492"/>
        <location filename="../editor/BorvanFrm.ui" line="493"/>
        <source>Sucht die nächste Stelle mit dem zuletzt gesuchten Text</source>
        <translation>Finds the next occurrence of the text searched for last</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="496"/>
        <source>&amp;Rückwärts suchen</source>
        <translation>Find Pre&amp;vious</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="499"/>
        <location filename="../editor/BorvanFrm.ui" line="500"/>
        <source>Sucht die vorige Stelle mit dem zuletzt gesuchten Text</source>
        <translation>Finds the previous occurrence of the text searched for last</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="503"/>
        <source>&amp;Ersetzen...</source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="506"/>
        <location filename="../editor/BorvanFrm.ui" line="507"/>
        <source>Ersetzt einen Text durch einen anderen</source>
        <translation>Replaces a text with another</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="510"/>
        <source>&amp;In der Hilfe suchen ...</source>
        <translation>&amp;Search Help...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="511"/>
        <location filename="../editor/BorvanFrm.ui" line="512"/>
        <source>Ruft den Index der Hilfe auf...</source>
        <translation>Opens the help index...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="516"/>
        <source>Hilfe &amp;verwenden...</source>
        <translation>&amp;How to Use Help...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="517"/>
        <location filename="../editor/BorvanFrm.ui" line="518"/>
        <source>Ruft die Hilfe zur Hilfe auf...</source>
        <translation>Opens the help on using help...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="526"/>
        <source>&amp;Hilfethemen</source>
        <translation>Help &amp;Topics</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="528"/>
        <location filename="../editor/BorvanFrm.ui" line="529"/>
        <source>Ruft die Hilfethemen auf...</source>
        <translation>Opens the help topics...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="533"/>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="538"/>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="542"/>
        <source>&amp;Français</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="549"/>
        <source>Infos und Updates ( im &amp;WWW)...</source>
        <translation>News and Updates on the &amp;Web...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="556"/>
        <source>&amp;Info &amp;über ...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="558"/>
        <location filename="../editor/BorvanFrm.ui" line="559"/>
        <source>Zeigt das Info-Fenster von Borvan für Mirelo an...</source>
        <translation>Shows the About window of Borvan for Mirelo...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="581"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="49"/>
        <source>Ungültiger Kommandozeilenparameter<byte value="xd"/>Gültige Syntax:   BORVAN   [Optionen]   [DateiName]<byte value="xd"/><byte value="xd"/>[ Dateiname ] : Öffnet die Datei<byte value="xd"/>-h :    ruft die Hilfe zu Borvan auf<byte value="xd"/>-k :    konvertiert Datei von .DAT -&gt; .RAF</source>
        <translation>Invalid command-line parameter<byte value="xd"/>Valid syntax:   BORVAN   [options]   [file name]<byte value="xd"/><byte value="xd"/>[ file name ] : opens the file<byte value="xd"/>-h :    opens the help on Borvan<byte value="xd"/>-k :    converts a file from .DAT -&gt; .RAF</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="59"/>
        <source>Datensätze: %1</source>
        <translation>Records: %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="62"/>
        <source>Datensatz Nr. %1</source>
        <translation>Record No. %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="314"/>
        <source>Borvan-Webseite: %1</source>
        <translation>Borvan web page: %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="486"/>
        <source>Borvan für Mirelo (v 10.2 - drumpel xiii/mmv )</source>
        <translation>Borvan for Mirelo (v 10.2 - drumpel xiii/mmv )</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="572"/>
        <source>Klicken Sie auf &quot;Neu&quot; oder &quot;Öffnen&quot;, um eine Mirelo-Datei zu bearbeiten...</source>
        <translation>Click &quot;New&quot; or &quot;Open&quot; to edit a Mirelo file...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="621"/>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="623"/>
        <source>&amp;Wiederherstellen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="672"/>
        <source>Zu Datensatz springen</source>
        <translation>Go to Record</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="673"/>
        <source>Geben Sie bitte den Index des Datensatzes an,<byte value="xd"/>zu dem Sie springen wollen.</source>
        <translation>Please enter the number of the record<byte value="xd"/>you want to go to.</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="835"/>
        <source>Möchten Sie sich jetzt über Ihren lokalen Provider<byte value="xd"/>mit der Borvan-Webseite verbinden?</source>
        <translation>Do you want to connect to the Borvan web page<byte value="xd"/>through your local provider now?</translation>
    </message>
</context>
<context>
    <name>TCheckDlg</name>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="48"/>
        <source>Datei prüfen</source>
        <translation>Check File</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="49"/>
        <source>Datensatz</source>
        <translation>Record</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="49"/>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="49"/>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="50"/>
        <source>Doppelklick oder Eingabetaste: zur Frage springen</source>
        <translation>Double-click or Enter: go to the question</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="52"/>
        <source>Springt mit Doppelklick oder Eingabetaste zu der Frage und dem Feld</source>
        <translation>A double-click or Enter goes to the question and the field</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="66"/>
        <source>Die Datei wurde seit der Prüfung geändert. Wählen Sie &quot;Datei prüfen&quot; (F7) erneut, um die Liste neu aufzubauen.</source>
        <translation>The file has changed since the check. Choose &quot;Check File&quot; (F7) again to rebuild the list.</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="70"/>
        <source>Keine Probleme gefunden.</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="73"/>
        <source>Probleme: %1, betroffene Fragen: %2.</source>
        <translation>Problems: %1, questions affected: %2.</translation>
    </message>
</context>
<context>
    <name>borvan</name>
    <message>
        <location filename="../editor/Names.h" line="16"/>
        <source>Borvan für Mirelo</source>
        <translation>Borvan for Mirelo</translation>
    </message>
    <message>
        <location filename="../editor/Names.h" line="19"/>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>platform::Dialogs</name>
    <message>
        <location filename="../platform/Dialogs.cpp" line="28"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="29"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="30"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="31"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="152"/>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="154"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="156"/>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="158"/>
        <source>Bestätigung</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="282"/>
        <source>%1 ist bereits vorhanden.<byte value="xd"/>Möchten Sie die Datei ersetzen?</source>
        <translation>%1 already exists.<byte value="xd"/>Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <location filename="../platform/Help.cpp" line="68"/>
        <source>Hilfebefehl %1</source>
        <translation>Help command %1</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="72"/>
        <source>Hilfekontext %1</source>
        <translation>Help context %1</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="76"/>
        <source>Hilfethema „%1“</source>
        <translation>Help topic “%1”</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="85"/>
        <source>Hilfedatei (keine angegeben)</source>
        <translation>Help file (none given)</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="87"/>
        <source>Hilfedatei „%1“</source>
        <translation>Help file “%1”</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="175"/>
        <source>Seite „%1“</source>
        <translation>Page “%1”</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="188"/>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Nicht gefunden&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h2&gt;Nicht gefunden&lt;/h2&gt;&lt;p&gt;%1 ist in der Hilfe zu %2 nicht vorhanden.&lt;/p&gt;&lt;p&gt;Weiter mit dem &lt;a href=&quot;%3&quot;&gt;Inhalt&lt;/a&gt; oder dem &lt;a href=&quot;%4&quot;&gt;Stichwortverzeichnis&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Not Found&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h2&gt;Not Found&lt;/h2&gt;&lt;p&gt;%1 is not in the help on %2.&lt;/p&gt;&lt;p&gt;Go on with the &lt;a href=&quot;%3&quot;&gt;contents&lt;/a&gt; or the &lt;a href=&quot;%4&quot;&gt;index&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="243"/>
        <location filename="../platform/Help.cpp" line="281"/>
        <source>%1 - Hilfe</source>
        <translation>%1 - Help</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="244"/>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="245"/>
        <source>In&amp;dex</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="246"/>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="247"/>
        <source>&amp;Weiter</source>
        <translation>&amp;Forward</translation>
    </message>
</context>
</TS>
