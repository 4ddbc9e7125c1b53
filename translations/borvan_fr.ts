<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../about/About.ui" line="14"/>
        <source>Infos</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="54"/>
        <source>Alle Rechte vorbehalten. Das Programm ist durch das deutsche Urheberrecht und durch internationale Verträge geschützt.</source>
        <translation>Tous droits réservés. Ce programme est protégé par le droit d&apos;auteur allemand et par les traités internationaux.</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="73"/>
        <source>Copyright © 2005 Velora Software. Alle Teile von Borvan für Mirelo sind urheberrechtlich geschützt.</source>
        <translation>Copyright © 2005 Velora Software. Toutes les parties de Borvan pour Mirelo sont protégées par le droit d&apos;auteur.</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="107"/>
        <source>Borvan für Mirelo</source>
        <translation>Borvan pour Mirelo</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="129"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../about/About.ui" line="145"/>
        <source>Das Programm und seine Handbücher dürfen nur unverändert, vollständig und unentgeltlich weitergegeben werden. Jede andere Weitergabe, auch als Teil eines anderen Angebots, bedarf der schriftlichen Zustimmung von Velora Software.</source>
        <translation>Le programme et ses manuels ne peuvent être transmis que sans modification, complets et gratuitement. Toute autre diffusion, y compris dans le cadre d&apos;une autre offre, requiert l&apos;accord écrit de Velora Software.</translation>
    </message>
</context>
<context>
    <name>CoreErrors</name>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="22"/>
        <source>Datei nicht gefunden</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="23"/>
        <source>Ungültiger Dateiname</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="24"/>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="25"/>
        <source>Dateizugriff verweigert</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="26"/>
        <source>Versuch hinter dem Dateiende zu lesen</source>
        <translation>Tentative de lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="27"/>
        <source>Zu wenig Speicherplatz</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="28"/>
        <source>Ungültige numerische Eingabe</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="38"/>
        <source>E/A-Fehler %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="64"/>
        <source>Listenindex überschreitet das Maximum (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="72"/>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="77"/>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="80"/>
        <source>Die Fragedatei enthält bereits 9999 Fragen. Mehr Fragen kann eine Fragedatei nicht aufnehmen</source>
        <translation>Le fichier de questions contient déjà 9999 questions. Un fichier de questions ne peut pas en contenir davantage</translation>
    </message>
    <message>
        <location filename="../editor/ErrorMessages.cpp" line="85"/>
        <source>Die Fragedatei enthält mehr als 9999 Fragen und kann nicht gespeichert werden</source>
        <translation>Le fichier de questions contient plus de 9999 questions et ne peut pas être enregistré</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <location filename="../platform/ErrorHandler.cpp" line="51"/>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <location filename="../editor/FileChecks.cpp" line="52"/>
        <source>Datei &amp;prüfen</source>
        <translation>Vérifier le &amp;fichier</translation>
    </message>
    <message>
        <location filename="../editor/FileChecks.cpp" line="53"/>
        <source>Prüft alle Fragen der Datei und listet die Probleme auf</source>
        <translation>Vérifie toutes les questions du fichier et en liste les problèmes</translation>
    </message>
    <message>
        <location filename="../editor/FileChecks.cpp" line="128"/>
        <source>1 Frage hat Probleme (Datei prüfen, F7). Trotzdem exportieren?</source>
        <translation>1 question présente des problèmes (Vérifier le fichier, F7). Exporter quand même&#xa0;?</translation>
    </message>
    <message>
        <location filename="../editor/FileChecks.cpp" line="129"/>
        <source>%1 Fragen haben Probleme (Datei prüfen, F7). Trotzdem exportieren?</source>
        <translation>%1 questions présentent des problèmes (Vérifier le fichier, F7). Exporter quand même&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <location filename="../editor/FileCommands.cpp" line="26"/>
        <source>RAF-Daten können momentan nicht gelesen werden!</source>
        <translation>Les données RAF ne peuvent pas être lues pour le moment&#xa0;!</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="30"/>
        <source>Dies ist aber kein Texteditor, gell?!</source>
        <translation>Ceci n&apos;est pas un éditeur de texte, hein&#xa0;?!</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="36"/>
        <source>Unbekanntes Dateiformat.<byte value="xd"/>Kann Datei &quot;%1&quot; nicht öffnen.</source>
        <translation>Format de fichier inconnu.<byte value="xd"/>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="56"/>
        <source>Die Datei &quot;%1&quot; wurde geändert.<byte value="xd"/>Änderungen speichern?</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été modifié.<byte value="xd"/>Enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="80"/>
        <source>Fragedatei speichern...</source>
        <translation>Enregistrer le fichier de questions...</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="81"/>
        <source>Mirelo Fragedatei (*.qfd)|*.qfd</source>
        <translation>Fichier de questions Mirelo (*.qfd)|*.qfd</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="89"/>
        <source>Fragedatei exportieren...</source>
        <translation>Exporter le fichier de questions...</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="91"/>
        <source>Mirelo Classic DOS-RAF (*.raf)|*.raf|Mirelo 2 Windows-RAF (*.raf)|*.raf</source>
        <translation>RAF DOS Mirelo Classic (*.raf)|*.raf|RAF Windows Mirelo 2 (*.raf)|*.raf</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="96"/>
        <source>Der Export wurde abgebrochen:<byte value="xd"/>Mirelo-RAF-Dateien müssen die Vorsilbe &quot;mir-&quot;<byte value="xd"/>im Dateinamen haben!</source>
        <translation>L&apos;exportation a été annulée&#xa0;:<byte value="xd"/>le nom d&apos;un fichier RAF Mirelo doit<byte value="xd"/>contenir le préfixe «&#xa0;mir-&#xa0;»&#xa0;!</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="107"/>
        <source>Mirelo-Datei öffnen...</source>
        <translation>Ouvrir un fichier Mirelo...</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="108"/>
        <source>Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*</source>
        <translation>Textes de questions Mirelo (*.qfd)|*.qfd;*.dat|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <location filename="../editor/FileCommands.cpp" line="132"/>
        <source>Dateiinformationen</source>
        <translation>Informations sur le fichier</translation>
    </message>
</context>
<context>
    <name>NeueDatDlg</name>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="14"/>
        <source>Neue Mirelo-Datei</source>
        <translation>Nouveau fichier Mirelo</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="48"/>
        <source>&amp;Titel (maximal 36 Zeichen):</source>
        <translation>&amp;Titre (36 caractères au plus)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="59"/>
        <source>Autoren-Info:</source>
        <translation>Auteurs&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="67"/>
        <source>Kopierrechte:</source>
        <translation>Droits d&apos;auteur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="75"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="86"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="94"/>
        <source>&amp;Hilfe</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="102"/>
        <source>Statistische Daten</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="109"/>
        <source>Anzahl Fragen: 0</source>
        <translation>Nombre de questions&#xa0;: 0</translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="117"/>
        <source>Schwierigkeit:   leicht 0 (0%), mittel 0 (0%), schwer 0 (0%), ultraschwer 0 (0%) </source>
        <translation>Difficulté&#xa0;:   facile 0 (0 %), moyenne 0 (0 %), difficile 0 (0 %), très difficile 0 (0 %) </translation>
    </message>
    <message>
        <location filename="../editor/Ndatdlg.ui" line="133"/>
        <source>Anzahl Schwarze Peter: 0 (0%)</source>
        <translation>Nombre de Mistigri&#xa0;: 0 (0 %)</translation>
    </message>
</context>
<context>
    <name>QuestionDocument</name>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="67"/>
        <source>Datensatz hinzufügen</source>
        <translation>Ajout d&apos;une fiche</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="87"/>
        <source>Datensatz %1 löschen</source>
        <translation>Suppression de la fiche %1</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="113"/>
        <source>Dateiinformationen ändern</source>
        <translation>Modification des informations du fichier</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="340"/>
        <source>Antwort hinzufügen</source>
        <translation>Ajout d&apos;une réponse</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="341"/>
        <source>Antwort entfernen</source>
        <translation>Suppression d&apos;une réponse</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="344"/>
        <source>Antworten umordnen</source>
        <translation>Réorganisation des réponses</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="346"/>
        <source>Datensatz %1 ändern</source>
        <translation>Modification de la fiche %1</translation>
    </message>
    <message>
        <location filename="../editor/QuestionDocument.cpp" line="350"/>
        <source>Datensatz %1 übernehmen</source>
        <translation>Validation de la fiche %1</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <location filename="../editor/RecordForm.ui" line="10"/>
        <source>&amp;Schwierigkeit (Level)</source>
        <translation>Diff&amp;iculté (niveau)</translation>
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
        <translation>Indique la difficulté de la question (A-D)</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="15"/>
        <source> A  -  leicht</source>
        <translation> A  -  facile</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="22"/>
        <source> B  -  mittel</source>
        <translation> B  -  moyenne</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="28"/>
        <source> C  -  schwer</source>
        <translation> C  -  difficile</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="34"/>
        <source> D  -  ultraschwer</source>
        <translation> D  -  extrême</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="41"/>
        <source>&amp;Richtige Antwort:</source>
        <translation>&amp;Bonne réponse&#xa0;:</translation>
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
        <translation>Indique quelle réponse est la bonne</translation>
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
        <translation> Toutes justes</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="89"/>
        <source> Alles falsch</source>
        <translation> Toutes fausses</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="96"/>
        <source> Schwarzer Peter</source>
        <translation> Mistigri</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="104"/>
        <source>&amp;Frage (maximal 3 Zeilen zu je 50 Zeichen):</source>
        <translation>&amp;Question (3 lignes de 50 caractères au plus)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="109"/>
        <location filename="../editor/RecordForm.ui" line="110"/>
        <location filename="../editor/RecordForm.ui" line="115"/>
        <location filename="../editor/RecordForm.ui" line="116"/>
        <location filename="../editor/RecordForm.ui" line="121"/>
        <location filename="../editor/RecordForm.ui" line="122"/>
        <source>Hier den Text der Frage eingeben.</source>
        <translation>Saisissez ici le texte de la question.</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="126"/>
        <source>&amp;Kommentar (maximal 34 Zeichen):</source>
        <translation>Co&amp;mmentaire (34 caractères au plus)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="131"/>
        <location filename="../editor/RecordForm.ui" line="132"/>
        <source>Kommentar zur Frage (optional)</source>
        <translation>Commentaire sur la question (facultatif)</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="136"/>
        <source>&amp;Antwort(en) (bis zu fünf Antworten mit je maximal 34 Zeichen):</source>
        <translation>&amp;Réponse(s) (jusqu&apos;à cinq réponses de 34 caractères au plus)&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="141"/>
        <location filename="../editor/RecordForm.ui" line="142"/>
        <source>Eingabefeld für neue Antwort</source>
        <translation>Champ de saisie d&apos;une nouvelle réponse</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="147"/>
        <location filename="../editor/RecordForm.ui" line="148"/>
        <source>Fügt die Antwort hinzu</source>
        <translation>Ajoute la réponse</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="154"/>
        <location filename="../editor/RecordForm.ui" line="155"/>
        <source>Liste der vorhandenen Antworten</source>
        <translation>Liste des réponses existantes</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.ui" line="160"/>
        <location filename="../editor/RecordForm.ui" line="161"/>
        <source>Entfernt die markierte Antwort aus der Liste</source>
        <translation>Retire de la liste la réponse sélectionnée</translation>
    </message>
    <message>
        <location filename="../editor/RecordForm.cpp" line="266"/>
        <source>Die maximal zulässige Antwortzahl ist erreicht.<byte value="xd"/>Sie müsser zuerst eine Antwort, um wieder Platz<byte value="xd"/>zu schaffen.</source>
        <translation>Le nombre maximal de réponses est atteint.<byte value="xd"/>Supprimez d&apos;abord une réponse pour faire<byte value="xd"/>de la place.</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="103"/>
        <source>Gefunden in Datensatz %1 (%2)</source>
        <translation>Trouvé dans la fiche %1 (%2)</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="107"/>
        <source>Suche am Anfang fortgesetzt</source>
        <translation>Recherche reprise au début</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="108"/>
        <source>Suche am Ende fortgesetzt</source>
        <translation>Recherche reprise à la fin</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="120"/>
        <source>&quot;%1&quot; wurde nicht gefunden.</source>
        <translation>«&#xa0;%1&#xa0;» est introuvable.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="142"/>
        <source>Ersetzen</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="163"/>
        <source><byte value="xd"/>1 Antwort, die leer würde, bleibt unverändert.</source>
        <translation><byte value="xd"/>1 réponse qui deviendrait vide reste inchangée.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="164"/>
        <source><byte value="xd"/>%1 Antworten, die leer würden, bleiben unverändert.</source>
        <translation><byte value="xd"/>%1 réponses qui deviendraient vides restent inchangées.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="169"/>
        <source>Nichts ersetzt.</source>
        <translation>Rien n&apos;a été remplacé.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="173"/>
        <source>%1 in %2 ersetzen?</source>
        <translation>Remplacer %1 dans %2&#xa0;?</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="174"/>
        <source>Treffer</source>
        <comment>one match</comment>
        <translation>occurrence</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="175"/>
        <source>Treffer</source>
        <comment>several matches</comment>
        <translation>occurrences</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="176"/>
        <location filename="../editor/SearchCommands.cpp" line="193"/>
        <source>Datensatz</source>
        <comment>one record</comment>
        <translation>fiche</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="177"/>
        <source>Datensätzen</source>
        <comment>in several records</comment>
        <translation>fiches</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="194"/>
        <source>Datensätze</source>
        <comment>several records</comment>
        <translation>fiches</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="180"/>
        <source><byte value="xd"/>1 Text wird dabei länger als sein Feld und am Ende gekürzt.</source>
        <translation><byte value="xd"/>1 texte devient plus long que son champ et sera tronqué à la fin.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="183"/>
        <source><byte value="xd"/>%1 Texte werden dabei länger als ihr Feld und am Ende gekürzt.</source>
        <translation><byte value="xd"/>%1 textes deviennent plus longs que leur champ et seront tronqués à la fin.</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="190"/>
        <source>Alle ersetzen</source>
        <translation>Remplacement global</translation>
    </message>
    <message>
        <location filename="../editor/SearchCommands.cpp" line="192"/>
        <source>%1 geändert.</source>
        <translation>Remplacement effectué dans %1.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="117"/>
        <source>Der gesuchte Text; die Liste bietet die letzten zehn Suchtexte an</source>
        <translation>Le texte à rechercher&#xa0;; la liste propose les dix derniers</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="118"/>
        <source>Suchen &amp;nach:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="119"/>
        <source>Der Text, der an die Stelle des gefundenen tritt</source>
        <translation>Le texte qui remplace le texte trouvé</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="120"/>
        <source>Ersetzen &amp;durch:</source>
        <translation>Rem&amp;placer par&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="121"/>
        <source>Die Felder, die durchsucht werden</source>
        <translation>Les champs parcourus par la recherche</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="122"/>
        <source>Alle Felder</source>
        <translation>Tous les champs</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="122"/>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="122"/>
        <source>Antworten</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="122"/>
        <source>Kommentar</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="124"/>
        <source>Suchen &amp;in:</source>
        <translation>Chercher &amp;dans&#xa0;:</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="125"/>
        <source>&amp;Groß-/Kleinschreibung beachten</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="126"/>
        <source>Findet nur Text in genau dieser Groß- und Kleinschreibung</source>
        <translation>Ne trouve que le texte écrit exactement avec ces majuscules et minuscules</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="127"/>
        <source>Nur &amp;ganze Wörter</source>
        <translation>&amp;Mots entiers seulement</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="128"/>
        <source>Findet den Text nicht als Teil eines längeren Wortes</source>
        <translation>Ne trouve pas le texte au sein d&apos;un mot plus long</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="129"/>
        <source>Umlaute gleich behandeln</source>
        <translation>Umlauts et équivalents identiques</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="130"/>
        <source>ä und ae, ö und oe, ü und ue, ß und ss gelten als gleich</source>
        <translation>ä et ae, ö et oe, ü et ue, ß et ss sont considérés comme identiques</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="131"/>
        <source>Richtung</source>
        <translation>Sens</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="132"/>
        <source>&amp;Vorwärts</source>
        <translation>Vers la &amp;fin</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="133"/>
        <source>Sucht zum Ende der Datei hin</source>
        <translation>Cherche vers la fin du fichier</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="134"/>
        <source>&amp;Rückwärts</source>
        <translation>Vers le dé&amp;but</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="135"/>
        <source>Sucht zum Anfang der Datei hin</source>
        <translation>Cherche vers le début du fichier</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="136"/>
        <source>&amp;Weitersuchen</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="137"/>
        <source>Sucht die nächste Stelle</source>
        <translation>Cherche l&apos;occurrence suivante</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="138"/>
        <source>&amp;Ersetzen</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="139"/>
        <source>Ersetzt die markierte Stelle und sucht die nächste</source>
        <translation>Remplace l&apos;occurrence sélectionnée et cherche la suivante</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="140"/>
        <source>&amp;Alle ersetzen</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="141"/>
        <source>Ersetzt den Text in allen Datensätzen</source>
        <translation>Remplace le texte dans toutes les fiches</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="142"/>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="143"/>
        <source>Schließt das Suchfenster</source>
        <translation>Ferme la fenêtre de recherche</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="144"/>
        <location filename="../editor/SearchDialog.cpp" line="155"/>
        <source>Ersetzen</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <location filename="../editor/SearchDialog.cpp" line="144"/>
        <location filename="../editor/SearchDialog.cpp" line="155"/>
        <source>Suchen</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../about/About.cpp" line="93"/>
        <source>Version %1 für Windows (32-Bit)</source>
        <translation>Version %1 pour Windows (32 bits)</translation>
    </message>
    <message>
        <location filename="../about/About.cpp" line="108"/>
        <location filename="../about/About.cpp" line="114"/>
        <source>Info über %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>TBorvanFrm</name>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="6"/>
        <source>Borvan für Mirelo</source>
        <translation>Borvan pour Mirelo</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="17"/>
        <location filename="../editor/BorvanFrm.ui" line="18"/>
        <source>Erstellt eine neue Datei</source>
        <translation>Crée un nouveau fichier</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="27"/>
        <location filename="../editor/BorvanFrm.ui" line="28"/>
        <location filename="../editor/BorvanFrm.ui" line="305"/>
        <location filename="../editor/BorvanFrm.ui" line="306"/>
        <source>Öffnet eine vorhandene Datei</source>
        <translation>Ouvre un fichier existant</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="37"/>
        <location filename="../editor/BorvanFrm.ui" line="38"/>
        <source>Speichert die aktuelle Datei</source>
        <translation>Enregistre le fichier en cours</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="47"/>
        <location filename="../editor/BorvanFrm.ui" line="48"/>
        <location filename="../editor/BorvanFrm.ui" line="370"/>
        <location filename="../editor/BorvanFrm.ui" line="371"/>
        <source>Schneidet Text in die Zwischenablage aus</source>
        <translation>Coupe le texte vers le presse-papiers</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="57"/>
        <location filename="../editor/BorvanFrm.ui" line="58"/>
        <location filename="../editor/BorvanFrm.ui" line="377"/>
        <location filename="../editor/BorvanFrm.ui" line="378"/>
        <source>Kopiert Text in die Zwischenablage</source>
        <translation>Copie le texte dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="67"/>
        <location filename="../editor/BorvanFrm.ui" line="68"/>
        <location filename="../editor/BorvanFrm.ui" line="384"/>
        <location filename="../editor/BorvanFrm.ui" line="385"/>
        <source>Fügt Text aus der Zwischenablage ein</source>
        <translation>Colle le texte du presse-papiers</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="77"/>
        <location filename="../editor/BorvanFrm.ui" line="78"/>
        <source>Die Dateiinformationen ändern...</source>
        <translation>Modifier les informations sur le fichier...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="87"/>
        <location filename="../editor/BorvanFrm.ui" line="88"/>
        <location filename="../editor/BorvanFrm.ui" line="414"/>
        <location filename="../editor/BorvanFrm.ui" line="415"/>
        <source>Springt zum ersten Datensatz</source>
        <translation>Va à la première fiche</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="98"/>
        <location filename="../editor/BorvanFrm.ui" line="99"/>
        <location filename="../editor/BorvanFrm.ui" line="422"/>
        <location filename="../editor/BorvanFrm.ui" line="423"/>
        <source>Springt zum vorigen Datensatz</source>
        <translation>Va à la fiche précédente</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="109"/>
        <location filename="../editor/BorvanFrm.ui" line="110"/>
        <location filename="../editor/BorvanFrm.ui" line="430"/>
        <location filename="../editor/BorvanFrm.ui" line="431"/>
        <source>Springt zum nächsten Datensatz</source>
        <translation>Va à la fiche suivante</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="120"/>
        <location filename="../editor/BorvanFrm.ui" line="121"/>
        <location filename="../editor/BorvanFrm.ui" line="438"/>
        <location filename="../editor/BorvanFrm.ui" line="439"/>
        <source>Springt zum letzten Datensatz</source>
        <translation>Va à la dernière fiche</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="131"/>
        <location filename="../editor/BorvanFrm.ui" line="132"/>
        <location filename="../editor/BorvanFrm.ui" line="455"/>
        <location filename="../editor/BorvanFrm.ui" line="456"/>
        <source>Fügt einen Datensatz hinzu</source>
        <translation>Ajoute une fiche</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="142"/>
        <location filename="../editor/BorvanFrm.ui" line="143"/>
        <source>Löscht den aktuellen Datensatz</source>
        <translation>Supprime la fiche en cours</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="153"/>
        <location filename="../editor/BorvanFrm.ui" line="154"/>
        <source>Übernimmt die Änderungen der Datenbank</source>
        <translation>Valide les modifications de la base de données</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="165"/>
        <location filename="../editor/BorvanFrm.ui" line="166"/>
        <location filename="../editor/BorvanFrm.ui" line="484"/>
        <location filename="../editor/BorvanFrm.ui" line="485"/>
        <source>Sucht einen Text in allen Datensätzen</source>
        <translation>Recherche un texte dans toutes les fiches</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="175"/>
        <location filename="../editor/BorvanFrm.ui" line="176"/>
        <source>Sucht ein Stichwort in der Hilfe</source>
        <translation>Recherche un mot-clé dans l&apos;aide</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="185"/>
        <location filename="../editor/BorvanFrm.ui" line="186"/>
        <source>Zeigt die Hilfethemen an</source>
        <translation>Affiche les rubriques d&apos;aide</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="227"/>
        <source>&amp;Datei</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="240"/>
        <source>&amp;Bearbeiten</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="251"/>
        <source>Ans&amp;icht</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="256"/>
        <source>&amp;Datensatz</source>
        <translation>Fi&amp;che</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="274"/>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="276"/>
        <source>&amp;Sprache (Language)</source>
        <translation>&amp;Langue (Language)</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="298"/>
        <source>&amp;Neu</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="299"/>
        <location filename="../editor/BorvanFrm.ui" line="300"/>
        <source>Erstellt eine neue Mirelo-Fragedatei</source>
        <translation>Crée un nouveau fichier de questions Mirelo</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="304"/>
        <source>&amp;Öffnen ...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="310"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="312"/>
        <location filename="../editor/BorvanFrm.ui" line="313"/>
        <source>Speichert die Datei unter dem aktuellen Namen</source>
        <translation>Enregistre le fichier sous son nom actuel</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="317"/>
        <source>Speichern &amp;unter...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="318"/>
        <location filename="../editor/BorvanFrm.ui" line="319"/>
        <source>Speichert die Datei unter anderem Namen</source>
        <translation>Enregistre le fichier sous un autre nom</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="326"/>
        <source>&amp;Exportieren...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="327"/>
        <location filename="../editor/BorvanFrm.ui" line="328"/>
        <source>Fragedatei ins Mirelo-Format exportieren...</source>
        <translation>Exporter le fichier de questions au format Mirelo...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="335"/>
        <source>S&amp;chließen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="336"/>
        <location filename="../editor/BorvanFrm.ui" line="337"/>
        <source>Schließt die aktuelle Datei</source>
        <translation>Ferme le fichier en cours</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="344"/>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="346"/>
        <location filename="../editor/BorvanFrm.ui" line="347"/>
        <source>Beendet Borvan</source>
        <translation>Quitte Borvan</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="351"/>
        <location filename="../editor/BorvanFrm.cpp" line="621"/>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="353"/>
        <location filename="../editor/BorvanFrm.ui" line="354"/>
        <source>Nimmt den letzten Schritt zurück</source>
        <translation>Annule la dernière opération</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="358"/>
        <location filename="../editor/BorvanFrm.cpp" line="624"/>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="360"/>
        <location filename="../editor/BorvanFrm.ui" line="361"/>
        <source>Führt den zuletzt zurückgenommenen Schritt wieder aus</source>
        <translation>Rétablit la dernière opération annulée</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="368"/>
        <location filename="../editor/BorvanFrm.ui" line="563"/>
        <source>&amp;Ausschneiden</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="375"/>
        <location filename="../editor/BorvanFrm.ui" line="568"/>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="382"/>
        <location filename="../editor/BorvanFrm.ui" line="573"/>
        <source>&amp;Einfügen</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="392"/>
        <source>&amp;Kartei-Informationen...</source>
        <translation>&amp;Informations sur le fichier...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="393"/>
        <location filename="../editor/BorvanFrm.ui" line="394"/>
        <source>Zeigt die Dateiinformationen an</source>
        <translation>Affiche les informations sur le fichier</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="398"/>
        <source>&amp;Symbolleiste</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="399"/>
        <location filename="../editor/BorvanFrm.ui" line="400"/>
        <source>Blendet die Symbolleiste ein oder aus</source>
        <translation>Affiche ou masque la barre d&apos;outils</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="405"/>
        <source>Sta&amp;tusleiste</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="406"/>
        <location filename="../editor/BorvanFrm.ui" line="407"/>
        <source>Blendet die Statusleiste ein oder aus</source>
        <translation>Affiche ou masque la barre d&apos;état</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="412"/>
        <source>&amp;Erster</source>
        <translation>&amp;Première</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="420"/>
        <source>&amp;Voriger</source>
        <translation>Pré&amp;cédente</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="428"/>
        <source>&amp;Nächster</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="436"/>
        <source>&amp;Letzter</source>
        <translation>&amp;Dernière</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="444"/>
        <source>&amp;Gehe zu...</source>
        <translation>&amp;Aller à...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="446"/>
        <location filename="../editor/BorvanFrm.ui" line="447"/>
        <source>Springt zu einem bestimmten Datensatz</source>
        <translation>Va à une fiche donnée</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="454"/>
        <source>&amp;Hinzufügen</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="461"/>
        <source>&amp;Entfernen</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="462"/>
        <location filename="../editor/BorvanFrm.ui" line="463"/>
        <source>Entfernt den aktuellen Datensatz</source>
        <translation>Supprime la fiche en cours</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="471"/>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="472"/>
        <location filename="../editor/BorvanFrm.ui" line="473"/>
        <source>Übernimmt die Änderungen in die Datenbank</source>
        <translation>Valide les modifications dans la base de données</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="481"/>
        <source>&amp;Suchen...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="489"/>
        <source>&amp;Weitersuchen</source>
        <translation>Rechercher le s&amp;uivant</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="492"/>
        <location filename="../editor/BorvanFrm.ui" line="493"/>
        <source>Sucht die nächste Stelle mit dem zuletzt gesuchten Text</source>
        <translation>Cherche l&apos;occurrence suivante du dernier texte recherché</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="496"/>
        <source>&amp;Rückwärts suchen</source>
        <translation>Rec&amp;hercher le précédent</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="499"/>
        <location filename="../editor/BorvanFrm.ui" line="500"/>
        <source>Sucht die vorige Stelle mit dem zuletzt gesuchten Text</source>
        <translation>Cherche l&apos;occurrence précédente du dernier texte recherché</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="503"/>
        <source>&amp;Ersetzen...</source>
        <translation>R&amp;emplacer...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="506"/>
        <location filename="../editor/BorvanFrm.ui" line="507"/>
        <source>Ersetzt einen Text durch einen anderen</source>
        <translation>Remplace un texte par un autre</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="510"/>
        <source>&amp;In der Hilfe suchen ...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="511"/>
        <location filename="../editor/BorvanFrm.ui" line="512"/>
        <source>Ruft den Index der Hilfe auf...</source>
        <translation>Ouvre l&apos;index de l&apos;aide...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="516"/>
        <source>Hilfe &amp;verwenden...</source>
        <translation>&amp;Utiliser l&apos;aide...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="517"/>
        <location filename="../editor/BorvanFrm.ui" line="518"/>
        <source>Ruft die Hilfe zur Hilfe auf...</source>
        <translation>Ouvre l&apos;aide sur l&apos;utilisation de l&apos;aide...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="526"/>
        <source>&amp;Hilfethemen</source>
        <translation>Rubriques d&apos;&amp;aide</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="528"/>
        <location filename="../editor/BorvanFrm.ui" line="529"/>
        <source>Ruft die Hilfethemen auf...</source>
        <translation>Ouvre les rubriques d&apos;aide...</translation>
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
        <translation>Infos et mises à jour sur le &amp;Web...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="556"/>
        <source>&amp;Info &amp;über ...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="558"/>
        <location filename="../editor/BorvanFrm.ui" line="559"/>
        <source>Zeigt das Info-Fenster von Borvan für Mirelo an...</source>
        <translation>Affiche la fenêtre À propos de Borvan pour Mirelo...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.ui" line="581"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="49"/>
        <source>Ungültiger Kommandozeilenparameter<byte value="xd"/>Gültige Syntax:   BORVAN   [Optionen]   [DateiName]<byte value="xd"/><byte value="xd"/>[ Dateiname ] : Öffnet die Datei<byte value="xd"/>-h :    ruft die Hilfe zu Borvan auf<byte value="xd"/>-k :    konvertiert Datei von .DAT -&gt; .RAF</source>
        <translation>Paramètre de ligne de commande non valide<byte value="xd"/>Syntaxe valide&#xa0;:   BORVAN   [options]   [nom de fichier]<byte value="xd"/><byte value="xd"/>[ nom de fichier ] : ouvre le fichier<byte value="xd"/>-h :    ouvre l&apos;aide de Borvan<byte value="xd"/>-k :    convertit un fichier .DAT -&gt; .RAF</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="59"/>
        <source>Datensätze: %1</source>
        <translation>Fiches&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="62"/>
        <source>Datensatz Nr. %1</source>
        <translation>Fiche n° %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="314"/>
        <source>Borvan-Webseite: %1</source>
        <translation>Site Web de Borvan&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="486"/>
        <source>Borvan für Mirelo (v 10.2 - drumpel xiii/mmv )</source>
        <translation>Borvan pour Mirelo (v 10.2 - drumpel xiii/mmv )</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="572"/>
        <source>Klicken Sie auf &quot;Neu&quot; oder &quot;Öffnen&quot;, um eine Mirelo-Datei zu bearbeiten...</source>
        <translation>Cliquez sur «&#xa0;Nouveau&#xa0;» ou «&#xa0;Ouvrir&#xa0;» pour modifier un fichier Mirelo...</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="621"/>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="623"/>
        <source>&amp;Wiederherstellen: %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="672"/>
        <source>Zu Datensatz springen</source>
        <translation>Aller à la fiche</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="673"/>
        <source>Geben Sie bitte den Index des Datensatzes an,<byte value="xd"/>zu dem Sie springen wollen.</source>
        <translation>Veuillez indiquer le numéro de la fiche<byte value="xd"/>à laquelle vous voulez aller.</translation>
    </message>
    <message>
        <location filename="../editor/BorvanFrm.cpp" line="835"/>
        <source>Möchten Sie sich jetzt über Ihren lokalen Provider<byte value="xd"/>mit der Borvan-Webseite verbinden?</source>
        <translation>Voulez-vous vous connecter maintenant au site Web<byte value="xd"/>de Borvan par votre fournisseur d&apos;accès&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TCheckDlg</name>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="48"/>
        <source>Datei prüfen</source>
        <translation>Vérifier le fichier</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="49"/>
        <source>Datensatz</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="49"/>
        <source>Feld</source>
        <translation>Champ</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="49"/>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="50"/>
        <source>Doppelklick oder Eingabetaste: zur Frage springen</source>
        <translation>Double-clic ou Entrée&#xa0;: aller à la question</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="52"/>
        <source>Springt mit Doppelklick oder Eingabetaste zu der Frage und dem Feld</source>
        <translation>Un double-clic ou Entrée mène à la question et au champ</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="66"/>
        <source>Die Datei wurde seit der Prüfung geändert. Wählen Sie &quot;Datei prüfen&quot; (F7) erneut, um die Liste neu aufzubauen.</source>
        <translation>Le fichier a été modifié depuis la vérification. Choisissez à nouveau «&#xa0;Vérifier le fichier&#xa0;» (F7) pour reconstruire la liste.</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="70"/>
        <source>Keine Probleme gefunden.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <location filename="../editor/CheckDialog.cpp" line="73"/>
        <source>Probleme: %1, betroffene Fragen: %2.</source>
        <translation>Problèmes&#xa0;: %1, questions concernées&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>borvan</name>
    <message>
        <location filename="../editor/Names.h" line="16"/>
        <source>Borvan für Mirelo</source>
        <translation>Borvan pour Mirelo</translation>
    </message>
    <message>
        <location filename="../editor/Names.h" line="19"/>
        <source>Unbenannt</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>platform::Dialogs</name>
    <message>
        <location filename="../platform/Dialogs.cpp" line="28"/>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="29"/>
        <source>&amp;Nein</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="30"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="31"/>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="152"/>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../platform/Dialogs.cpp" line="154"/>
        <source>Fehler</source>
        <translation>Erreur</translation>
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
        <translation>%1 existe déjà.<byte value="xd"/>Voulez-vous remplacer le fichier&#xa0;?</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <location filename="../platform/Help.cpp" line="68"/>
        <source>Hilfebefehl %1</source>
        <translation>La commande d&apos;aide %1</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="72"/>
        <source>Hilfekontext %1</source>
        <translation>Le contexte d&apos;aide %1</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="76"/>
        <source>Hilfethema „%1“</source>
        <translation>La rubrique «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="85"/>
        <source>Hilfedatei (keine angegeben)</source>
        <translation>Le fichier d&apos;aide (aucun indiqué)</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="87"/>
        <source>Hilfedatei „%1“</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="175"/>
        <source>Seite „%1“</source>
        <translation>La page «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="188"/>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Nicht gefunden&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h2&gt;Nicht gefunden&lt;/h2&gt;&lt;p&gt;%1 ist in der Hilfe zu %2 nicht vorhanden.&lt;/p&gt;&lt;p&gt;Weiter mit dem &lt;a href=&quot;%3&quot;&gt;Inhalt&lt;/a&gt; oder dem &lt;a href=&quot;%4&quot;&gt;Stichwortverzeichnis&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Introuvable&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h2&gt;Introuvable&lt;/h2&gt;&lt;p&gt;%1 n&apos;existe pas dans l&apos;aide de %2.&lt;/p&gt;&lt;p&gt;Continuez avec le &lt;a href=&quot;%3&quot;&gt;sommaire&lt;/a&gt; ou l&apos;&lt;a href=&quot;%4&quot;&gt;index&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="243"/>
        <location filename="../platform/Help.cpp" line="281"/>
        <source>%1 - Hilfe</source>
        <translation>%1 - Aide</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="244"/>
        <source>&amp;Inhalt</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="245"/>
        <source>In&amp;dex</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="246"/>
        <source>&amp;Zurück</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <location filename="../platform/Help.cpp" line="247"/>
        <source>&amp;Weiter</source>
        <translation>Sui&amp;vant</translation>
    </message>
</context>
</TS>
