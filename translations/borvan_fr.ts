<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Infos</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Alle Rechte vorbehalten. Das Programm ist durch das deutsche Urheberrecht und durch internationale Verträge geschützt.</source>
        <translation>Tous droits réservés. Ce programme est protégé par le droit d&apos;auteur allemand et par les traités internationaux.</translation>
    </message>
    <message>
        <source>Copyright © 2005 Velora Software. Alle Teile von Borvan für Mirelo sind urheberrechtlich geschützt.</source>
        <translation>Copyright © 2005 Velora Software. Toutes les parties de Borvan pour Mirelo sont protégées par le droit d&apos;auteur.</translation>
    </message>
    <message>
        <source>Borvan für Mirelo</source>
        <translation>Borvan pour Mirelo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Das Programm und seine Handbücher dürfen nur unverändert, vollständig und unentgeltlich weitergegeben werden. Jede andere Weitergabe, auch als Teil eines anderen Angebots, bedarf der schriftlichen Zustimmung von Velora Software.</source>
        <translation>Le programme et ses manuels ne peuvent être transmis que sans modification, complets et gratuitement. Toute autre diffusion, y compris dans le cadre d&apos;une autre offre, requiert l&apos;accord écrit de Velora Software.</translation>
    </message>
</context>
<context>
    <name>CoreErrors</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Dateizugriff verweigert</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Versuch hinter dem Dateiende zu lesen</source>
        <translation>Tentative de lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Zu wenig Speicherplatz</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>Ungültige numerische Eingabe</source>
        <translation>Saisie numérique non valide</translation>
    </message>
    <message>
        <source>E/A-Fehler %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>Listenindex überschreitet das Maximum (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Die Fragedatei enthält bereits 9999 Fragen. Mehr Fragen kann eine Fragedatei nicht aufnehmen</source>
        <translation>Le fichier de questions contient déjà 9999 questions. Un fichier de questions ne peut pas en contenir davantage</translation>
    </message>
    <message>
        <source>Die Fragedatei enthält mehr als 9999 Fragen und kann nicht gespeichert werden</source>
        <translation>Le fichier de questions contient plus de 9999 questions et ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>Die Datei enthält mehr als 9999 Fragen und kann nicht gelesen werden</source>
        <translation>Le fichier contient plus de 9999 questions et ne peut pas être lu</translation>
    </message>
    <message>
        <source>Die Wiederherstellungskopie „%1“ ist beschädigt.</source>
        <translation>La copie de récupération « %1 » est endommagée.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>%1 %2 (%3%)</source>
        <translation>%1 %2 (%3 %)</translation>
    </message>
    <message>
        <source>Frage %1</source>
        <translation>Question %1</translation>
    </message>
    <message>
        <source>Antwort %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Richtige Antwort</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Schwierigkeit</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Die Frage hat keinen Text.</source>
        <translation>La question n&apos;a pas de texte.</translation>
    </message>
    <message>
        <source>Die Frage hat weniger als zwei Antworten.</source>
        <translation>La question a moins de deux réponses.</translation>
    </message>
    <message>
        <source>Die richtige Antwort %1 ist leer.</source>
        <translation>La bonne réponse %1 est vide.</translation>
    </message>
    <message>
        <source>Vor der Antwort %1 steht eine leere Antwort.</source>
        <translation>Une réponse vide précède la réponse %1.</translation>
    </message>
    <message>
        <source>Die Antworten %1 und %2 sind gleich.</source>
        <translation>Les réponses %1 et %2 sont identiques.</translation>
    </message>
    <message>
        <source>Der Code der richtigen Antwort (%1) ist unbekannt.</source>
        <translation>Le code de la bonne réponse (%1) est inconnu.</translation>
    </message>
    <message>
        <source>Die Schwierigkeit (%1) ist unbekannt.</source>
        <translation>La difficulté (%1) est inconnue.</translation>
    </message>
    <message>
        <source>Dieselbe Frage steht schon in Datensatz %1.</source>
        <translation>La même question figure déjà dans la fiche %1.</translation>
    </message>
    <message>
        <source>Rechtschreibung: „%1“</source>
        <translation>Orthographe&#xa0;: «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>schwer</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>ultraschwer</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>Alles richtig</source>
        <translation>Toutes justes</translation>
    </message>
    <message>
        <source>Alles falsch</source>
        <translation>Toutes fausses</translation>
    </message>
    <message>
        <source>Schwarzer Peter</source>
        <translation>Mistigri</translation>
    </message>
    <message>
        <source>sonstige</source>
        <translation>autres</translation>
    </message>
    <message>
        <source>Schwierigkeit:  </source>
        <translation>Difficulté :  </translation>
    </message>
    <message>
        <source>Richtige Antworten:  </source>
        <translation>Bonnes réponses :  </translation>
    </message>
    <message>
        <source>Anzahl Fragen: %1</source>
        <translation>Nombre de questions : %1</translation>
    </message>
    <message>
        <source>Anzahl Schwarze Peter:</source>
        <translation>Nombre de Mistigri :</translation>
    </message>
    <message>
        <source>Frage leer</source>
        <translation>question vide</translation>
    </message>
    <message>
        <source>&lt; 2 Antworten</source>
        <translation>&lt; 2 réponses</translation>
    </message>
    <message>
        <source>%1 leer</source>
        <translation>%1 vide</translation>
    </message>
    <message>
        <source>Lücke vor %1</source>
        <translation>trou avant %1</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>Stufe %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>wie Nr. %1</source>
        <translation>comme n° %1</translation>
    </message>
</context>
<context>
    <name>CountLine</name>
    <message>
        <source>„%1“ kündigt %2 Fragen an, enthält aber %3.</source>
        <translation>« %1 » annonce %2 questions, mais en contient %3.</translation>
    </message>
    <message>
        <source>Alle %1 laden</source>
        <translation>Charger les %1</translation>
    </message>
    <message>
        <source>Nur %1 laden</source>
        <translation>Ne charger que %1</translation>
    </message>
    <message>
        <source>„%1“ endet nach %2 der %3 angekündigten Fragen; die übrigen sind leer angelegt.</source>
        <translation>« %1 » s’arrête après %2 des %3 questions annoncées ; les autres ont été créées vides.</translation>
    </message>
</context>
<context>
    <name>DiskChanges</name>
    <message>
        <source>Die Datei „%1“ wurde gelöscht oder verschoben. Beim Speichern wird sie neu angelegt.</source>
        <translation>Le fichier « %1 » a été supprimé ou déplacé. L’enregistrement le créera à nouveau.</translation>
    </message>
    <message>
        <source>Datei geändert</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde außerhalb von Borvan geändert. Neu laden? Ihre ungesicherten Änderungen gehen dabei verloren.</source>
        <translation>Le fichier « %1 » a été modifié en dehors de Borvan. Le recharger ? Vos modifications non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde außerhalb von Borvan geändert. Neu laden?</source>
        <translation>Le fichier « %1 » a été modifié en dehors de Borvan. Le recharger ?</translation>
    </message>
    <message>
        <source>Die Datei „%1“ wurde seit dem Laden außerhalb geändert. Trotzdem speichern?</source>
        <translation>Le fichier « %1 » a été modifié ailleurs depuis son chargement. Enregistrer quand même ?</translation>
    </message>
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>FileChecks</name>
    <message>
        <source>Datei &amp;prüfen</source>
        <translation>Vérifier le &amp;fichier</translation>
    </message>
    <message>
        <source>Prüft alle Fragen der Datei und listet die Probleme auf</source>
        <translation>Vérifie toutes les questions du fichier et en liste les problèmes</translation>
    </message>
    <message>
        <source>1 Frage hat Probleme (Datei prüfen, F7). Trotzdem exportieren?</source>
        <translation>1 question présente des problèmes (Vérifier le fichier, F7). Exporter quand même ?</translation>
    </message>
    <message>
        <source>%1 Fragen haben Probleme (Datei prüfen, F7). Trotzdem exportieren?</source>
        <translation>%1 questions présentent des problèmes (Vérifier le fichier, F7). Exporter quand même ?</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>RAF-Daten können momentan nicht gelesen werden!</source>
        <translation>Les données RAF ne peuvent pas être lues pour le moment !</translation>
    </message>
    <message>
        <source>Dies ist aber kein Texteditor, gell?!</source>
        <translation>Ceci n&apos;est pas un éditeur de texte, hein ?!</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat.<byte value="xd"/>Kann Datei &quot;%1&quot; nicht öffnen.</source>
        <translation>Format de fichier inconnu.<byte value="xd"/>Impossible d&apos;ouvrir le fichier « %1 ».</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; wurde geändert.<byte value="xd"/>Änderungen speichern?</source>
        <translation>Le fichier « %1 » a été modifié.<byte value="xd"/>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Fragedatei speichern...</source>
        <translation>Enregistrer le fichier de questions...</translation>
    </message>
    <message>
        <source>Mirelo Fragedatei (*.qfd)|*.qfd</source>
        <translation>Fichier de questions Mirelo (*.qfd)|*.qfd</translation>
    </message>
    <message>
        <source>Fragedatei exportieren...</source>
        <translation>Exporter le fichier de questions...</translation>
    </message>
    <message>
        <source>Mirelo Classic DOS-RAF (*.raf)|*.raf|Mirelo 2 Windows-RAF (*.raf)|*.raf</source>
        <translation>RAF DOS Mirelo Classic (*.raf)|*.raf|RAF Windows Mirelo 2 (*.raf)|*.raf</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen:<byte value="xd"/>Mirelo-RAF-Dateien müssen die Vorsilbe &quot;mir-&quot;<byte value="xd"/>im Dateinamen haben!</source>
        <translation>L&apos;exportation a été annulée :<byte value="xd"/>le nom d&apos;un fichier RAF Mirelo doit<byte value="xd"/>contenir le préfixe « mir- » !</translation>
    </message>
    <message>
        <source>Mirelo-Datei öffnen...</source>
        <translation>Ouvrir un fichier Mirelo...</translation>
    </message>
    <message>
        <source>Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*</source>
        <translation>Textes de questions Mirelo (*.qfd)|*.qfd;*.dat|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Dateiinformationen</source>
        <translation>Informations sur le fichier</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>Ungültiger Kommandozeilenparameter<byte value="xd"/>Gültige Syntax:   BORVAN   [Optionen]   [DateiName]<byte value="xd"/><byte value="xd"/>[ Dateiname ] : Öffnet die Datei<byte value="xd"/>-h :    ruft die Hilfe zu Borvan auf<byte value="xd"/>-k :    konvertiert Datei von .DAT -&gt; .RAF</source>
        <translation>Paramètre de ligne de commande non valide<byte value="xd"/>Syntaxe valide :   BORVAN   [options]   [nom de fichier]<byte value="xd"/><byte value="xd"/>[ nom de fichier ] : ouvre le fichier<byte value="xd"/>-h :    ouvre l&apos;aide de Borvan<byte value="xd"/>-k :    convertit un fichier .DAT -&gt; .RAF</translation>
    </message>
    <message>
        <source>Möchten Sie sich jetzt über Ihren lokalen Provider<byte value="xd"/>mit der Borvan-Webseite verbinden?</source>
        <translation>Voulez-vous vous connecter maintenant au site Web<byte value="xd"/>de Borvan par votre fournisseur d&apos;accès ?</translation>
    </message>
</context>
<context>
    <name>NeueDatDlg</name>
    <message>
        <source>Neue Mirelo-Datei</source>
        <translation>Nouveau fichier Mirelo</translation>
    </message>
    <message>
        <source>&amp;Titel (maximal 36 Zeichen):</source>
        <translation>&amp;Titre (36 caractères au plus) :</translation>
    </message>
    <message>
        <source>Autoren-Info:</source>
        <translation>Auteurs :</translation>
    </message>
    <message>
        <source>Kopierrechte:</source>
        <translation>Droits d&apos;auteur :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Statistische Daten</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Anzahl Fragen: 0</source>
        <translation>Nombre de questions : 0</translation>
    </message>
    <message>
        <source>Schwierigkeit:   leicht 0 (0%), mittel 0 (0%), schwer 0 (0%), ultraschwer 0 (0%) </source>
        <translation>Difficulté :   facile 0 (0 %), moyenne 0 (0 %), difficile 0 (0 %), extrême 0 (0 %) </translation>
    </message>
    <message>
        <source>Anzahl Schwarze Peter: 0 (0%)</source>
        <translation>Nombre de Mistigri : 0 (0 %)</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Fra&amp;gen drucken...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Druckt die Fragen der Datei</source>
        <translation>Imprime les questions du fichier</translation>
    </message>
    <message>
        <source>Seitenansic&amp;ht...</source>
        <translation>Aperçu a&amp;vant impression...</translation>
    </message>
    <message>
        <source>Zeigt die Seiten so, wie sie gedruckt werden</source>
        <translation>Affiche les pages telles qu&apos;elles seront imprimées</translation>
    </message>
    <message>
        <source>Als &amp;PDF exportieren...</source>
        <translation>Expor&amp;ter en PDF...</translation>
    </message>
    <message>
        <source>Schreibt die Fragen der Datei als PDF-Dokument</source>
        <translation>Écrit les questions du fichier dans un document PDF</translation>
    </message>
    <message>
        <source>Der Drucker konnte nicht gestartet werden.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Seitenansicht</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Als PDF exportieren...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>PDF-Dokumente (*.pdf)|*.pdf</source>
        <translation>Documents PDF (*.pdf)|*.pdf</translation>
    </message>
</context>
<context>
    <name>PrintOptionsDialog</name>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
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
        <translation>Toutes les &amp;questions</translation>
    </message>
    <message>
        <source>Alle Fragen der Datei drucken</source>
        <translation>Imprimer toutes les questions du fichier</translation>
    </message>
    <message>
        <source>Aus&amp;gewählte Fragen</source>
        <translation>Questions &amp;sélectionnées</translation>
    </message>
    <message>
        <source>Nur die in der Fragenliste ausgewählten Fragen drucken</source>
        <translation>Imprimer seulement les questions sélectionnées dans la liste des questions</translation>
    </message>
    <message>
        <source>A&amp;ktuelle Frage</source>
        <translation>Question ac&amp;tuelle</translation>
    </message>
    <message>
        <source>Nur die angezeigte Frage drucken</source>
        <translation>Imprimer seulement la question affichée</translation>
    </message>
    <message>
        <source>&amp;Mit Lösungen</source>
        <translation>A&amp;vec les solutions</translation>
    </message>
    <message>
        <source>Richtige Antwort fett mit Haken, dazu Schwierigkeit und Kommentar</source>
        <translation>Bonne réponse en gras avec une coche, avec la difficulté et le commentaire</translation>
    </message>
    <message>
        <source>O&amp;hne Lösungen</source>
        <translation>Sa&amp;ns les solutions</translation>
    </message>
    <message>
        <source>Als Fragebogen ohne richtige Antworten</source>
        <translation>Comme questionnaire sans les bonnes réponses</translation>
    </message>
    <message>
        <source>&amp;Lösungsblatt anhängen</source>
        <translation>Ajouter le &amp;corrigé</translation>
    </message>
    <message>
        <source>Am Ende Nummer und richtige Antwort jeder Frage auflisten</source>
        <translation>Lister à la fin le numéro et la bonne réponse de chaque question</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>QuestionDocument</name>
    <message>
        <source>Datensatz hinzufügen</source>
        <translation>Ajout d&apos;une fiche</translation>
    </message>
    <message>
        <source>Datensatz %1 löschen</source>
        <translation>Suppression de la fiche %1</translation>
    </message>
    <message>
        <source>Dateiinformationen ändern</source>
        <translation>Modification des informations du fichier</translation>
    </message>
    <message>
        <source>Antwort hinzufügen</source>
        <translation>Ajout d&apos;une réponse</translation>
    </message>
    <message>
        <source>Antwort entfernen</source>
        <translation>Suppression d&apos;une réponse</translation>
    </message>
    <message>
        <source>Antworten umordnen</source>
        <translation>Réorganisation des réponses</translation>
    </message>
    <message>
        <source>Datensatz %1 ändern</source>
        <translation>Modification de la fiche %1</translation>
    </message>
    <message>
        <source>Datensatz %1 übernehmen</source>
        <translation>Validation de la fiche %1</translation>
    </message>
    <message>
        <source>Eine Frage nach oben verschieben</source>
        <translation>Monter une question</translation>
    </message>
    <message>
        <source>%1 Fragen nach oben verschieben</source>
        <translation>Monter %1 questions</translation>
    </message>
    <message>
        <source>Eine Frage nach unten verschieben</source>
        <translation>Descendre une question</translation>
    </message>
    <message>
        <source>%1 Fragen nach unten verschieben</source>
        <translation>Descendre %1 questions</translation>
    </message>
    <message>
        <source>Eine Frage verschieben</source>
        <translation>Déplacer une question</translation>
    </message>
    <message>
        <source>%1 Fragen verschieben</source>
        <translation>Déplacer %1 questions</translation>
    </message>
    <message>
        <source>Datei nach Stufe sortieren</source>
        <translation>Trier le fichier par niveau</translation>
    </message>
    <message>
        <source>Datei nach Frage sortieren</source>
        <translation>Trier le fichier par question</translation>
    </message>
    <message>
        <source>Datei nach richtiger Antwort sortieren</source>
        <translation>Trier le fichier par bonne réponse</translation>
    </message>
    <message>
        <source>Eine Frage duplizieren</source>
        <translation>Dupliquer une question</translation>
    </message>
    <message>
        <source>%1 Fragen duplizieren</source>
        <translation>Dupliquer %1 questions</translation>
    </message>
    <message>
        <source>Eine Frage löschen</source>
        <translation>Supprimer une question</translation>
    </message>
    <message>
        <source>%1 Fragen löschen</source>
        <translation>Supprimer %1 questions</translation>
    </message>
    <message>
        <source>Stufe einer Frage setzen</source>
        <translation>Changer le niveau d&apos;une question</translation>
    </message>
    <message>
        <source>Stufe von %1 Fragen setzen</source>
        <translation>Changer le niveau de %1 questions</translation>
    </message>
    <message>
        <source>Eine Frage importieren</source>
        <translation>Importer une question</translation>
    </message>
    <message>
        <source>%1 Fragen importieren</source>
        <translation>Importer %1 questions</translation>
    </message>
    <message>
        <source>Eine Frage einfügen</source>
        <translation>Coller une question</translation>
    </message>
    <message>
        <source>%1 Fragen einfügen</source>
        <translation>Coller %1 questions</translation>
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
        <translation>Difficulté : %1</translation>
    </message>
    <message>
        <source>Richtige Antwort: %1</source>
        <translation>Bonne réponse : %1</translation>
    </message>
    <message>
        <source>Kommentar: %1</source>
        <translation>Commentaire : %1</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Lösungsblatt</source>
        <translation>Corrigé</translation>
    </message>
</context>
<context>
    <name>RecordCommands</name>
    <message>
        <source>Zu Datensatz springen</source>
        <translation>Aller à la fiche</translation>
    </message>
    <message>
        <source>Geben Sie bitte den Index des Datensatzes an,<byte value="xd"/>zu dem Sie springen wollen.</source>
        <translation>Veuillez indiquer le numéro de la fiche<byte value="xd"/>à laquelle vous voulez aller.</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>&amp;Schwierigkeit (Level)</source>
        <translation>Diff&amp;iculté (niveau)</translation>
    </message>
    <message>
        <source>Gibt die Schwierigkeit der Frage an (A-D)</source>
        <translation>Indique la difficulté de la question (A-D)</translation>
    </message>
    <message>
        <source> A  -  leicht</source>
        <translation> A  -  facile</translation>
    </message>
    <message>
        <source> B  -  mittel</source>
        <translation> B  -  moyenne</translation>
    </message>
    <message>
        <source> C  -  schwer</source>
        <translation> C  -  difficile</translation>
    </message>
    <message>
        <source> D  -  ultraschwer</source>
        <translation> D  -  extrême</translation>
    </message>
    <message>
        <source>&amp;Richtige Antwort:</source>
        <translation>&amp;Bonne réponse :</translation>
    </message>
    <message>
        <source>Gibt an, welche Antwort richtig ist</source>
        <translation>Indique quelle réponse est la bonne</translation>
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
        <translation> Toutes justes</translation>
    </message>
    <message>
        <source> Alles falsch</source>
        <translation> Toutes fausses</translation>
    </message>
    <message>
        <source> Schwarzer Peter</source>
        <translation> Mistigri</translation>
    </message>
    <message>
        <source>&amp;Frage (maximal 3 Zeilen zu je 50 Zeichen):</source>
        <translation>&amp;Question (3 lignes de 50 caractères au plus) :</translation>
    </message>
    <message>
        <source>Hier den Text der Frage eingeben.</source>
        <translation>Saisissez ici le texte de la question.</translation>
    </message>
    <message>
        <source>&amp;Kommentar (maximal 34 Zeichen):</source>
        <translation>Co&amp;mmentaire (34 caractères au plus) :</translation>
    </message>
    <message>
        <source>Kommentar zur Frage (optional)</source>
        <translation>Commentaire sur la question (facultatif)</translation>
    </message>
    <message>
        <source>&amp;Antwort(en) (bis zu fünf Antworten mit je maximal 34 Zeichen):</source>
        <translation>&amp;Réponse(s) (jusqu&apos;à cinq réponses de 34 caractères au plus) :</translation>
    </message>
    <message>
        <source>Eingabefeld für neue Antwort</source>
        <translation>Champ de saisie d&apos;une nouvelle réponse</translation>
    </message>
    <message>
        <source>Fügt die Antwort hinzu</source>
        <translation>Ajoute la réponse</translation>
    </message>
    <message>
        <source>Liste der vorhandenen Antworten</source>
        <translation>Liste des réponses existantes</translation>
    </message>
    <message>
        <source>Entfernt die markierte Antwort aus der Liste</source>
        <translation>Retire de la liste la réponse sélectionnée</translation>
    </message>
    <message>
        <source>Die maximal zulässige Antwortzahl ist erreicht.<byte value="xd"/>Sie müsser zuerst eine Antwort, um wieder Platz<byte value="xd"/>zu schaffen.</source>
        <translation>Le nombre maximal de réponses est atteint.<byte value="xd"/>Supprimez d&apos;abord une réponse pour faire<byte value="xd"/>de la place.</translation>
    </message>
</context>
<context>
    <name>RecoveryCommands</name>
    <message>
        <source>Die Wiederherstellungskopie konnte nicht geschrieben werden.</source>
        <translation>La copie de récupération n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Für „%1“ gibt es ungesicherte Änderungen vom %2. Wiederherstellen?</source>
        <translation>Il existe des modifications non enregistrées de « %1 » du %2. Les récupérer ?</translation>
    </message>
    <message>
        <source>Wiederherstellung</source>
        <translation>Récupération</translation>
    </message>
</context>
<context>
    <name>SearchCommands</name>
    <message>
        <source>Gefunden in Datensatz %1 (%2)</source>
        <translation>Trouvé dans la fiche %1 (%2)</translation>
    </message>
    <message>
        <source>Suche am Anfang fortgesetzt</source>
        <translation>Recherche reprise au début</translation>
    </message>
    <message>
        <source>Suche am Ende fortgesetzt</source>
        <translation>Recherche reprise à la fin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; wurde nicht gefunden.</source>
        <translation>« %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source><byte value="xd"/>1 Antwort, die leer würde, bleibt unverändert.</source>
        <translation><byte value="xd"/>1 réponse qui deviendrait vide reste inchangée.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 Antworten, die leer würden, bleiben unverändert.</source>
        <translation><byte value="xd"/>%1 réponses qui deviendraient vides restent inchangées.</translation>
    </message>
    <message>
        <source>Nichts ersetzt.</source>
        <translation>Rien n&apos;a été remplacé.</translation>
    </message>
    <message>
        <source>%1 in %2 ersetzen?</source>
        <translation>Remplacer %1 dans %2 ?</translation>
    </message>
    <message>
        <source>Treffer</source>
        <comment>one match</comment>
        <translation>occurrence</translation>
    </message>
    <message>
        <source>Treffer</source>
        <comment>several matches</comment>
        <translation>occurrences</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <comment>one record</comment>
        <translation>fiche</translation>
    </message>
    <message>
        <source>Datensätzen</source>
        <comment>in several records</comment>
        <translation>fiches</translation>
    </message>
    <message>
        <source>Datensätze</source>
        <comment>several records</comment>
        <translation>fiches</translation>
    </message>
    <message>
        <source><byte value="xd"/>1 Text wird dabei länger als sein Feld und am Ende gekürzt.</source>
        <translation><byte value="xd"/>1 texte devient plus long que son champ et sera tronqué à la fin.</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 Texte werden dabei länger als ihr Feld und am Ende gekürzt.</source>
        <translation><byte value="xd"/>%1 textes deviennent plus longs que leur champ et seront tronqués à la fin.</translation>
    </message>
    <message>
        <source>Alle ersetzen</source>
        <translation>Remplacement global</translation>
    </message>
    <message>
        <source>%1 geändert.</source>
        <translation>Remplacement effectué dans %1.</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Der gesuchte Text; die Liste bietet die letzten zehn Suchtexte an</source>
        <translation>Le texte à rechercher ; la liste propose les dix derniers</translation>
    </message>
    <message>
        <source>Suchen &amp;nach:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Der Text, der an die Stelle des gefundenen tritt</source>
        <translation>Le texte qui remplace le texte trouvé</translation>
    </message>
    <message>
        <source>Ersetzen &amp;durch:</source>
        <translation>Rem&amp;placer par :</translation>
    </message>
    <message>
        <source>Die Felder, die durchsucht werden</source>
        <translation>Les champs parcourus par la recherche</translation>
    </message>
    <message>
        <source>Alle Felder</source>
        <translation>Tous les champs</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Suchen &amp;in:</source>
        <translation>Chercher &amp;dans :</translation>
    </message>
    <message>
        <source>&amp;Groß-/Kleinschreibung beachten</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Findet nur Text in genau dieser Groß- und Kleinschreibung</source>
        <translation>Ne trouve que le texte écrit exactement avec ces majuscules et minuscules</translation>
    </message>
    <message>
        <source>Nur &amp;ganze Wörter</source>
        <translation>&amp;Mots entiers seulement</translation>
    </message>
    <message>
        <source>Findet den Text nicht als Teil eines längeren Wortes</source>
        <translation>Ne trouve pas le texte au sein d&apos;un mot plus long</translation>
    </message>
    <message>
        <source>Umlaute gleich behandeln</source>
        <translation>Umlauts et équivalents identiques</translation>
    </message>
    <message>
        <source>ä und ae, ö und oe, ü und ue, ß und ss gelten als gleich</source>
        <translation>ä et ae, ö et oe, ü et ue, ß et ss sont considérés comme identiques</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>&amp;Vorwärts</source>
        <translation>Vers la &amp;fin</translation>
    </message>
    <message>
        <source>Sucht zum Ende der Datei hin</source>
        <translation>Cherche vers la fin du fichier</translation>
    </message>
    <message>
        <source>&amp;Rückwärts</source>
        <translation>Vers le dé&amp;but</translation>
    </message>
    <message>
        <source>Sucht zum Anfang der Datei hin</source>
        <translation>Cherche vers le début du fichier</translation>
    </message>
    <message>
        <source>&amp;Weitersuchen</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Sucht die nächste Stelle</source>
        <translation>Cherche l&apos;occurrence suivante</translation>
    </message>
    <message>
        <source>&amp;Ersetzen</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <source>Ersetzt die markierte Stelle und sucht die nächste</source>
        <translation>Remplace l&apos;occurrence sélectionnée et cherche la suivante</translation>
    </message>
    <message>
        <source>&amp;Alle ersetzen</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>Ersetzt den Text in allen Datensätzen</source>
        <translation>Remplace le texte dans toutes les fiches</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Schließt das Suchfenster</source>
        <translation>Ferme la fenêtre de recherche</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>Spelling</name>
    <message>
        <source>Das Wörterbuch kann nicht gelesen werden: %1</source>
        <translation>Le dictionnaire ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>Das persönliche Wörterbuch %1 kann nicht gelesen werden.</source>
        <translation>Le dictionnaire personnel %1 ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>SpellingCommands</name>
    <message>
        <source>Re&amp;chtschreibung</source>
        <translation>Or&amp;thographe</translation>
    </message>
    <message>
        <source>Wählt die Sprache, in der die Wörter der Fragen geprüft werden</source>
        <translation>Choisit la langue dans laquelle les mots des questions sont vérifiés</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Allemand</translation>
    </message>
    <message>
        <source>Prüft die Rechtschreibung mit dem deutschen Wörterbuch</source>
        <translation>Vérifie l&apos;orthographe avec le dictionnaire allemand</translation>
    </message>
    <message>
        <source>Kein deutsches Wörterbuch gefunden: Installieren Sie das Paket %1</source>
        <translation>Aucun dictionnaire allemand trouvé : installez le paquet %1</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>A&amp;nglais</translation>
    </message>
    <message>
        <source>Prüft die Rechtschreibung mit dem englischen Wörterbuch</source>
        <translation>Vérifie l&apos;orthographe avec le dictionnaire anglais</translation>
    </message>
    <message>
        <source>Kein englisches Wörterbuch gefunden: Installieren Sie das Paket %1</source>
        <translation>Aucun dictionnaire anglais trouvé : installez le paquet %1</translation>
    </message>
    <message>
        <source>&amp;Français</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>Prüft die Rechtschreibung mit dem französischen Wörterbuch</source>
        <translation>Vérifie l&apos;orthographe avec le dictionnaire français</translation>
    </message>
    <message>
        <source>Kein französisches Wörterbuch gefunden: Installieren Sie das Paket %1</source>
        <translation>Aucun dictionnaire français trouvé : installez le paquet %1</translation>
    </message>
    <message>
        <source>&amp;Aus</source>
        <translation>&amp;Désactivée</translation>
    </message>
    <message>
        <source>Prüft die Rechtschreibung nicht</source>
        <translation>Ne vérifie pas l&apos;orthographe</translation>
    </message>
    <message>
        <source>Ersetzt das Wort durch „%1“</source>
        <translation>Remplace le mot par « %1 »</translation>
    </message>
    <message>
        <source>(Keine Vorschläge)</source>
        <translation>(Aucune suggestion)</translation>
    </message>
    <message>
        <source>Das Wörterbuch kennt kein ähnliches Wort</source>
        <translation>Le dictionnaire ne connaît aucun mot semblable</translation>
    </message>
    <message>
        <source>&amp;Ignorieren</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>Unterstreicht das Wort bis zum Ende der Sitzung nicht mehr</source>
        <translation>Ne souligne plus le mot jusqu&apos;à la fin de la session</translation>
    </message>
    <message>
        <source>Zum &amp;Wörterbuch hinzufügen</source>
        <translation>&amp;Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Nimmt das Wort in Ihr persönliches Wörterbuch auf</source>
        <translation>Ajoute le mot à votre dictionnaire personnel</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version %1 für Windows (32-Bit)</source>
        <translation>Version %1 pour Windows (32 bits)</translation>
    </message>
    <message>
        <source>Info über %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>TBorvanFrm</name>
    <message>
        <source>Borvan für Mirelo</source>
        <translation>Borvan pour Mirelo</translation>
    </message>
    <message>
        <source>Erstellt eine neue Datei</source>
        <translation>Crée un nouveau fichier</translation>
    </message>
    <message>
        <source>Öffnet eine vorhandene Datei</source>
        <translation>Ouvre un fichier existant</translation>
    </message>
    <message>
        <source>Speichert die aktuelle Datei</source>
        <translation>Enregistre le fichier en cours</translation>
    </message>
    <message>
        <source>Schneidet Text in die Zwischenablage aus</source>
        <translation>Coupe le texte vers le presse-papiers</translation>
    </message>
    <message>
        <source>Kopiert Text in die Zwischenablage</source>
        <translation>Copie le texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>Fügt Text aus der Zwischenablage ein</source>
        <translation>Colle le texte du presse-papiers</translation>
    </message>
    <message>
        <source>Die Dateiinformationen ändern...</source>
        <translation>Modifier les informations sur le fichier...</translation>
    </message>
    <message>
        <source>Springt zum ersten Datensatz</source>
        <translation>Va à la première fiche</translation>
    </message>
    <message>
        <source>Springt zum vorigen Datensatz</source>
        <translation>Va à la fiche précédente</translation>
    </message>
    <message>
        <source>Springt zum nächsten Datensatz</source>
        <translation>Va à la fiche suivante</translation>
    </message>
    <message>
        <source>Springt zum letzten Datensatz</source>
        <translation>Va à la dernière fiche</translation>
    </message>
    <message>
        <source>Fügt einen Datensatz hinzu</source>
        <translation>Ajoute une fiche</translation>
    </message>
    <message>
        <source>Löscht den aktuellen Datensatz</source>
        <translation>Supprime la fiche en cours</translation>
    </message>
    <message>
        <source>Übernimmt die Änderungen der Datenbank</source>
        <translation>Valide les modifications de la base de données</translation>
    </message>
    <message>
        <source>Sucht einen Text in allen Datensätzen</source>
        <translation>Recherche un texte dans toutes les fiches</translation>
    </message>
    <message>
        <source>Sucht ein Stichwort in der Hilfe</source>
        <translation>Recherche un mot-clé dans l&apos;aide</translation>
    </message>
    <message>
        <source>Zeigt die Hilfethemen an</source>
        <translation>Affiche les rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Ans&amp;icht</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Datensatz</source>
        <translation>Fi&amp;che</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Sprache (Language)</source>
        <translation>&amp;Langue (Language)</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Erstellt eine neue Mirelo-Fragedatei</source>
        <translation>Crée un nouveau fichier de questions Mirelo</translation>
    </message>
    <message>
        <source>&amp;Öffnen ...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Speichert die Datei unter dem aktuellen Namen</source>
        <translation>Enregistre le fichier sous son nom actuel</translation>
    </message>
    <message>
        <source>Speichern &amp;unter...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Speichert die Datei unter anderem Namen</source>
        <translation>Enregistre le fichier sous un autre nom</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Fragedatei ins Mirelo-Format exportieren...</source>
        <translation>Exporter le fichier de questions au format Mirelo...</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Schließt die aktuelle Datei</source>
        <translation>Ferme le fichier en cours</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Beendet Borvan</source>
        <translation>Quitte Borvan</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Nimmt den letzten Schritt zurück</source>
        <translation>Annule la dernière opération</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Führt den zuletzt zurückgenommenen Schritt wieder aus</source>
        <translation>Rétablit la dernière opération annulée</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Kartei-Informationen...</source>
        <translation>&amp;Informations sur le fichier...</translation>
    </message>
    <message>
        <source>Zeigt die Dateiinformationen an</source>
        <translation>Affiche les informations sur le fichier</translation>
    </message>
    <message>
        <source>&amp;Symbolleiste</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Blendet die Symbolleiste ein oder aus</source>
        <translation>Affiche ou masque la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Sta&amp;tusleiste</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Blendet die Statusleiste ein oder aus</source>
        <translation>Affiche ou masque la barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Erster</source>
        <translation>&amp;Première</translation>
    </message>
    <message>
        <source>&amp;Voriger</source>
        <translation>Pré&amp;cédente</translation>
    </message>
    <message>
        <source>&amp;Nächster</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Letzter</source>
        <translation>&amp;Dernière</translation>
    </message>
    <message>
        <source>&amp;Gehe zu...</source>
        <translation>&amp;Aller à...</translation>
    </message>
    <message>
        <source>Springt zu einem bestimmten Datensatz</source>
        <translation>Va à une fiche donnée</translation>
    </message>
    <message>
        <source>&amp;Hinzufügen</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <source>Entfernt den aktuellen Datensatz</source>
        <translation>Supprime la fiche en cours</translation>
    </message>
    <message>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>Übernimmt die Änderungen in die Datenbank</source>
        <translation>Valide les modifications dans la base de données</translation>
    </message>
    <message>
        <source>&amp;Suchen...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>&amp;Weitersuchen</source>
        <translation>Rechercher le s&amp;uivant</translation>
    </message>
    <message>
        <source>Sucht die nächste Stelle mit dem zuletzt gesuchten Text</source>
        <translation>Cherche l&apos;occurrence suivante du dernier texte recherché</translation>
    </message>
    <message>
        <source>&amp;Rückwärts suchen</source>
        <translation>Rec&amp;hercher le précédent</translation>
    </message>
    <message>
        <source>Sucht die vorige Stelle mit dem zuletzt gesuchten Text</source>
        <translation>Cherche l&apos;occurrence précédente du dernier texte recherché</translation>
    </message>
    <message>
        <source>&amp;Ersetzen...</source>
        <translation>R&amp;emplacer...</translation>
    </message>
    <message>
        <source>Ersetzt einen Text durch einen anderen</source>
        <translation>Remplace un texte par un autre</translation>
    </message>
    <message>
        <source>&amp;In der Hilfe suchen ...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>Ruft den Index der Hilfe auf...</source>
        <translation>Ouvre l&apos;index de l&apos;aide...</translation>
    </message>
    <message>
        <source>Hilfe &amp;verwenden...</source>
        <translation>&amp;Utiliser l&apos;aide...</translation>
    </message>
    <message>
        <source>Ruft die Hilfe zur Hilfe auf...</source>
        <translation>Ouvre l&apos;aide sur l&apos;utilisation de l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;Hilfethemen</source>
        <translation>Rubriques d&apos;&amp;aide</translation>
    </message>
    <message>
        <source>Ruft die Hilfethemen auf...</source>
        <translation>Ouvre les rubriques d&apos;aide...</translation>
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
        <translation>Infos et mises à jour sur le &amp;Web...</translation>
    </message>
    <message>
        <source>&amp;Info &amp;über ...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Zeigt das Info-Fenster von Borvan für Mirelo an...</source>
        <translation>Affiche la fenêtre À propos de Borvan pour Mirelo...</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Datensätze: %1</source>
        <translation>Fiches : %1</translation>
    </message>
    <message>
        <source>Datensatz Nr. %1</source>
        <translation>Fiche n° %1</translation>
    </message>
    <message>
        <source>Borvan-Webseite: %1</source>
        <translation>Site Web de Borvan : %1</translation>
    </message>
    <message>
        <source>Klicken Sie auf &quot;Neu&quot; oder &quot;Öffnen&quot;, um eine Mirelo-Datei zu bearbeiten...</source>
        <translation>Cliquez sur « Nouveau » ou « Ouvrir » pour modifier un fichier Mirelo...</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen: %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Stufe set&amp;zen</source>
        <translation>Chan&amp;ger le niveau</translation>
    </message>
    <message>
        <source>Setzt die Schwierigkeit aller ausgewählten Fragen</source>
        <translation>Définit la difficulté de toutes les questions sélectionnées</translation>
    </message>
    <message>
        <source>Datei sor&amp;tieren</source>
        <translation>&amp;Trier le fichier</translation>
    </message>
    <message>
        <source>Ordnet die Fragen der Datei neu</source>
        <translation>Réordonne les questions du fichier</translation>
    </message>
    <message>
        <source>Fra&amp;genliste</source>
        <translation>Li&amp;ste des questions</translation>
    </message>
    <message>
        <source>Blendet die Liste aller Fragen ein oder aus</source>
        <translation>Affiche ou masque la liste de toutes les questions</translation>
    </message>
    <message>
        <source>List&amp;e filtern</source>
        <translation>Filtr&amp;er la liste</translation>
    </message>
    <message>
        <source>Zeigt die Fragenliste und setzt den Cursor in ihren Filter</source>
        <translation>Affiche la liste des questions et place le curseur dans son filtre</translation>
    </message>
    <message>
        <source>Ausgewählte l&amp;öschen...</source>
        <translation>Supprimer &amp;la sélection...</translation>
    </message>
    <message>
        <source>Löscht die in der Fragenliste ausgewählten Fragen</source>
        <translation>Supprime les questions sélectionnées dans la liste des questions</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Gibt allen ausgewählten Fragen die Stufe A</source>
        <translation>Donne le niveau A à toutes les questions sélectionnées</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Gibt allen ausgewählten Fragen die Stufe B</source>
        <translation>Donne le niveau B à toutes les questions sélectionnées</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Gibt allen ausgewählten Fragen die Stufe C</source>
        <translation>Donne le niveau C à toutes les questions sélectionnées</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Gibt allen ausgewählten Fragen die Stufe D</source>
        <translation>Donne le niveau D à toutes les questions sélectionnées</translation>
    </message>
    <message>
        <source>D&amp;uplizieren</source>
        <translation>Dupl&amp;iquer</translation>
    </message>
    <message>
        <source>Fügt Kopien der ausgewählten Fragen hinter der letzten von ihnen ein</source>
        <translation>Insère des copies des questions sélectionnées après la dernière d&apos;entre elles</translation>
    </message>
    <message>
        <source>Nach &amp;oben</source>
        <translation>M&amp;onter</translation>
    </message>
    <message>
        <source>Verschiebt die ausgewählten Fragen um eine Stelle nach oben</source>
        <translation>Déplace les questions sélectionnées d&apos;une place vers le haut</translation>
    </message>
    <message>
        <source>Na&amp;ch unten</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>Verschiebt die ausgewählten Fragen um eine Stelle nach unten</source>
        <translation>Déplace les questions sélectionnées d&apos;une place vers le bas</translation>
    </message>
    <message>
        <source>nach S&amp;tufe</source>
        <translation>&amp;Par niveau</translation>
    </message>
    <message>
        <source>Sortiert die Fragen der Datei nach ihrer Schwierigkeit</source>
        <translation>Trie les questions du fichier par difficulté</translation>
    </message>
    <message>
        <source>nach Fra&amp;ge</source>
        <translation>Par q&amp;uestion</translation>
    </message>
    <message>
        <source>Sortiert die Fragen der Datei alphabetisch nach ihrem Text</source>
        <translation>Trie les questions du fichier par ordre alphabétique de leur texte</translation>
    </message>
    <message>
        <source>nach Richtiger Ant&amp;wort</source>
        <translation>Par b&amp;onne réponse</translation>
    </message>
    <message>
        <source>Sortiert die Fragen der Datei nach ihrer richtigen Antwort</source>
        <translation>Trie les questions du fichier par bonne réponse</translation>
    </message>
</context>
<context>
    <name>TCheckDlg</name>
    <message>
        <source>Datei prüfen</source>
        <translation>Vérifier le fichier</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>Feld</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Doppelklick oder Eingabetaste: zur Frage springen</source>
        <translation>Double-clic ou Entrée : aller à la question</translation>
    </message>
    <message>
        <source>Springt mit Doppelklick oder Eingabetaste zu der Frage und dem Feld</source>
        <translation>Un double-clic ou Entrée mène à la question et au champ</translation>
    </message>
    <message>
        <source>Die Datei wurde seit der Prüfung geändert. Wählen Sie &quot;Datei prüfen&quot; (F7) erneut, um die Liste neu aufzubauen.</source>
        <translation>Le fichier a été modifié depuis la vérification. Choisissez à nouveau « Vérifier le fichier » (F7) pour reconstruire la liste.</translation>
    </message>
    <message>
        <source>Keine Probleme gefunden.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>Probleme: %1, betroffene Fragen: %2.</source>
        <translation>Problèmes : %1, questions concernées : %2.</translation>
    </message>
</context>
<context>
    <name>borvan</name>
    <message>
        <source>Borvan für Mirelo</source>
        <translation>Borvan pour Mirelo</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>platform::Dialogs</name>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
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
        <translation>%1 existe déjà.<byte value="xd"/>Voulez-vous remplacer le fichier ?</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>platform::HelpViewer</name>
    <message>
        <source>Hilfebefehl %1</source>
        <translation>La commande d&apos;aide %1</translation>
    </message>
    <message>
        <source>Hilfekontext %1</source>
        <translation>Le contexte d&apos;aide %1</translation>
    </message>
    <message>
        <source>Hilfethema „%1“</source>
        <translation>La rubrique « %1 »</translation>
    </message>
    <message>
        <source>Hilfedatei (keine angegeben)</source>
        <translation>Le fichier d&apos;aide (aucun indiqué)</translation>
    </message>
    <message>
        <source>Hilfedatei „%1“</source>
        <translation>Le fichier d&apos;aide « %1 »</translation>
    </message>
    <message>
        <source>Seite „%1“</source>
        <translation>La page « %1 »</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;title&gt;Nicht gefunden&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h2&gt;Nicht gefunden&lt;/h2&gt;&lt;p&gt;%1 ist in der Hilfe zu %2 nicht vorhanden.&lt;/p&gt;&lt;p&gt;Weiter mit dem &lt;a href=&quot;%3&quot;&gt;Inhalt&lt;/a&gt; oder dem &lt;a href=&quot;%4&quot;&gt;Stichwortverzeichnis&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;title&gt;Introuvable&lt;/title&gt;&lt;/head&gt;&lt;body&gt;&lt;h2&gt;Introuvable&lt;/h2&gt;&lt;p&gt;%1 n&apos;existe pas dans l&apos;aide de %2.&lt;/p&gt;&lt;p&gt;Continuez avec le &lt;a href=&quot;%3&quot;&gt;sommaire&lt;/a&gt; ou l&apos;&lt;a href=&quot;%4&quot;&gt;index&lt;/a&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>%1 - Hilfe</source>
        <translation>%1 - Aide</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>In&amp;dex</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>Sui&amp;vant</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>Eine Frage löschen?</source>
        <translation>Supprimer une question ?</translation>
    </message>
    <message>
        <source>%1 Fragen löschen?</source>
        <translation>Supprimer %1 questions ?</translation>
    </message>
</context>
<context>
    <name>QuestionList</name>
    <message>
        <source>Filter (Strg+L)</source>
        <translation>Filtre (Ctrl+L)</translation>
    </message>
    <message>
        <source>Zeigt nur die Fragen, die den Text in einem ihrer Felder enthalten (Escape leert das Feld)</source>
        <translation>Ne montre que les questions qui contiennent le texte dans l&apos;un de leurs champs (Échap vide le champ)</translation>
    </message>
    <message>
        <source>Zeigt die Fragen der Stufe %1</source>
        <translation>Montre les questions du niveau %1</translation>
    </message>
    <message>
        <source>Nur mit Problemen</source>
        <translation>Seulement avec problèmes</translation>
    </message>
    <message>
        <source>Zeigt nur die Fragen, an denen die Prüfung der Datei etwas findet</source>
        <translation>Ne montre que les questions où la vérification du fichier trouve quelque chose</translation>
    </message>
    <message>
        <source>Alle Fragen der Datei; Klick auf eine Spaltenüberschrift sortiert die Liste, Ziehen verschiebt Fragen</source>
        <translation>Toutes les questions du fichier ; un clic sur un en-tête trie la liste, glisser déplace des questions</translation>
    </message>
    <message>
        <source>%1 von %2 Fragen</source>
        <translation>%1 sur %2 questions</translation>
    </message>
</context>
<context>
    <name>QuestionListModel</name>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Richtige Antwort</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Antworten</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Probleme</source>
        <translation>Problèmes</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Die Datei &quot;%1&quot; ist nicht mehr vorhanden.<byte value="xd"/>Sie wurde aus der Liste entfernt.</source>
        <translation>Le fichier « %1 » n'existe plus.<byte value="xd"/>Il a été retiré de la liste.</translation>
    </message>
    <message>
        <source>Liste &amp;leeren</source>
        <translation>Vi&amp;der la liste</translation>
    </message>
    <message>
        <source>Entfernt die zuletzt geöffneten Dateien aus dem Menü</source>
        <translation>Retire du menu les derniers fichiers ouverts</translation>
    </message>
    <message>
        <source>Öffnet %1</source>
        <translation>Ouvre %1</translation>
    </message>
</context>
<context>
    <name>ExchangeCommands</name>
    <message>
        <source>I&amp;mportieren...</source>
        <translation>Importer des q&amp;uestions...</translation>
    </message>
    <message>
        <source>Übernimmt Fragen aus einer Tabelle (CSV, Excel), aus GIFT, Aiken oder JSON in die Datei</source>
        <translation>Reprend dans le fichier des questions d&apos;un tableau (CSV, Excel), de GIFT, d&apos;Aiken ou de JSON</translation>
    </message>
    <message>
        <source>Expor&amp;tieren als...</source>
        <translation>Exporter au format d&apos;échan&amp;ge...</translation>
    </message>
    <message>
        <source>Schreibt die Fragen der Datei als Tabelle (CSV, Excel), als GIFT, Aiken oder JSON</source>
        <translation>Écrit les questions du fichier sous forme de tableau (CSV, Excel), en GIFT, Aiken ou JSON</translation>
    </message>
    <message>
        <source>Fragen importieren...</source>
        <translation>Importer des questions...</translation>
    </message>
    <message>
        <source>Alle Austauschformate (*.csv;*.xlsx;*.gift;*.txt;*.json;*.qfd)|*.csv;*.tsv;*.xlsx;*.gift;*.aiken;*.txt;*.json;*.qfd;*.dat|CSV-Tabellen (*.csv)|*.csv;*.tsv|Excel-Arbeitsmappen (*.xlsx)|*.xlsx|GIFT (*.gift;*.txt)|*.gift;*.txt|Aiken (*.txt)|*.aiken;*.txt|JSON (*.json)|*.json|Mirelo Fragetexte (*.qfd)|*.qfd;*.dat|Alle Dateien (*.*)|*.*</source>
        <translation>Tous les formats d&apos;échange (*.csv;*.xlsx;*.gift;*.txt;*.json;*.qfd)|*.csv;*.tsv;*.xlsx;*.gift;*.aiken;*.txt;*.json;*.qfd;*.dat|Tableaux CSV (*.csv)|*.csv;*.tsv|Classeurs Excel (*.xlsx)|*.xlsx|GIFT (*.gift;*.txt)|*.gift;*.txt|Aiken (*.txt)|*.aiken;*.txt|JSON (*.json)|*.json|Textes de questions Mirelo (*.qfd)|*.qfd;*.dat|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>In der Datei „%1“ wurden Probleme gefunden.</source>
        <translation>Des problèmes ont été trouvés dans le fichier « %1 ».</translation>
    </message>
    <message>
        <source>Die Zwischenablage enthält keine Fragen.</source>
        <translation>Le presse-papiers ne contient aucune question.</translation>
    </message>
    <message>
        <source>In den Zeilen aus der Zwischenablage wurden Probleme gefunden.</source>
        <translation>Des problèmes ont été trouvés dans les lignes du presse-papiers.</translation>
    </message>
    <message>
        <source>Eine Frage importiert.</source>
        <translation>Une question importée.</translation>
    </message>
    <message>
        <source>Eine Frage eingefügt.</source>
        <translation>Une question collée.</translation>
    </message>
    <message>
        <source>%1 Fragen importiert.</source>
        <translation>%1 questions importées.</translation>
    </message>
    <message>
        <source>%1 Fragen eingefügt.</source>
        <translation>%1 questions collées.</translation>
    </message>
    <message>
        <source>Davon mit Problemen: %1, doppelt: %2 (Datei prüfen, F7).</source>
        <translation>Dont avec problèmes : %1, en double : %2 (Vérifier le fichier, F7).</translation>
    </message>
    <message>
        <source>Die Liste der Probleme jetzt anzeigen?</source>
        <translation>Afficher maintenant la liste des problèmes ?</translation>
    </message>
    <message>
        <source>Fragedatei exportieren als...</source>
        <translation>Exporter le fichier de questions au format d&apos;échange...</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)|*.csv|Excel-Arbeitsmappe (*.xlsx)|*.xlsx|GIFT (*.gift)|*.gift|Aiken (*.txt)|*.txt|JSON (*.json)|*.json</source>
        <translation>Tableau CSV (*.csv)|*.csv|Classeur Excel (*.xlsx)|*.xlsx|GIFT (*.gift)|*.gift|Aiken (*.txt)|*.txt|JSON (*.json)|*.json</translation>
    </message>
    <message>
        <source>%1 Fragen als %2 nach „%3“ exportiert.</source>
        <translation>%1 questions exportées en %2 vers « %3 ».</translation>
    </message>
    <message>
        <source>%1 Fragen lassen sich in %2 nicht darstellen und fehlen darin:</source>
        <translation>%1 questions ne peuvent pas être représentées en %2 et y manquent :</translation>
    </message>
</context>
<context>
    <name>ImportProblemsDialog</name>
    <message>
        <source>Fragen importieren</source>
        <translation>Importer des questions</translation>
    </message>
    <message>
        <source>Fehlerfrei: %1 Fragen. Mit Problemen: %2 Fragen; sie werden nicht importiert.</source>
        <translation>Sans erreur : %1 questions. Avec problèmes : %2 questions ; elles ne sont pas importées.</translation>
    </message>
    <message>
        <source>Stelle</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>&amp;Nur fehlerfreie Fragen importieren</source>
        <translation>&amp;N&apos;importer que les questions sans erreur</translation>
    </message>
    <message>
        <source>Importiert die Fragen ohne Probleme und lässt die anderen aus</source>
        <translation>Importe les questions sans problème et laisse de côté les autres</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Importiert nichts</source>
        <translation>N&apos;importe rien</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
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
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Antwort %1</source>
        <translation>Réponse %1</translation>
    </message>
    <message>
        <source>Richtige Antwort</source>
        <translation>Bonne réponse</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Datensatz %1</source>
        <translation>Fiche %1</translation>
    </message>
    <message>
        <source>Spalte „%1“</source>
        <translation>colonne « %1 »</translation>
    </message>
    <message>
        <source>Feld „%1“</source>
        <translation>champ « %1 »</translation>
    </message>
    <message>
        <source>Die Datei ist leer</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>Die Datei ist keine Textdatei</source>
        <translation>Le fichier n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>Das Format der Datei ist unbekannt</source>
        <translation>Le format du fichier est inconnu</translation>
    </message>
    <message>
        <source>Die Datei ist keine lesbare Excel-Datei</source>
        <translation>Le fichier n&apos;est pas un fichier Excel lisible</translation>
    </message>
    <message>
        <source>Die Excel-Datei ist entpackt größer als %1 MB und wird nicht gelesen</source>
        <translation>Décompressé, le fichier Excel dépasse %1 Mo et n&apos;est pas lu</translation>
    </message>
    <message>
        <source>Die Datei enthält keine Fragen</source>
        <translation>Le fichier ne contient aucune question</translation>
    </message>
    <message>
        <source>%1 Zeichen, höchstens %2</source>
        <translation>%1 caractères, %2 au plus</translation>
    </message>
    <message>
        <source>das Zeichen „%1“ gibt es in Fragedateien nicht</source>
        <translation>le caractère « %1 » n&apos;existe pas dans les fichiers de questions</translation>
    </message>
    <message>
        <source>ein Zeilenumbruch ist hier nicht erlaubt</source>
        <translation>un saut de ligne n&apos;est pas permis ici</translation>
    </message>
    <message>
        <source>die Frage passt nicht in drei Zeilen zu höchstens %1 Zeichen</source>
        <translation>la question ne tient pas en trois lignes de %1 caractères au plus</translation>
    </message>
    <message>
        <source>unbekannte Stufe „%1“</source>
        <translation>niveau inconnu « %1 »</translation>
    </message>
    <message>
        <source>unbekannte richtige Antwort „%1“</source>
        <translation>bonne réponse inconnue « %1 »</translation>
    </message>
    <message>
        <source>keine richtige Antwort</source>
        <translation>aucune bonne réponse</translation>
    </message>
    <message>
        <source>mehr als fünf Antworten</source>
        <translation>plus de cinq réponses</translation>
    </message>
    <message>
        <source>weniger als zwei Antworten</source>
        <translation>moins de deux réponses</translation>
    </message>
    <message>
        <source>mehr als eine richtige Antwort</source>
        <translation>plus d&apos;une bonne réponse</translation>
    </message>
    <message>
        <source>die richtige Antwort „%1“ steht nicht in der Liste</source>
        <translation>la bonne réponse « %1 » ne figure pas dans la liste</translation>
    </message>
    <message>
        <source>die Zeile „%1“ fehlt</source>
        <translation>la ligne « %1 » manque</translation>
    </message>
    <message>
        <source>hier wird die Antwort „%1“ erwartet</source>
        <translation>la réponse « %1 » est attendue ici</translation>
    </message>
    <message>
        <source>diese Art Frage gibt es in Fragedateien nicht (nur Auswahlfragen mit einer richtigen Antwort)</source>
        <translation>ce genre de question n&apos;existe pas dans les fichiers de questions (seulement des questions à choix avec une bonne réponse)</translation>
    </message>
    <message>
        <source>die Antworten der Frage sind nicht mit „%1“ abgeschlossen</source>
        <translation>les réponses de la question ne sont pas fermées par « %1 »</translation>
    </message>
    <message>
        <source>mehr Zellen als Spalten (höchstens %1)</source>
        <translation>plus de cellules que de colonnes (%1 au plus)</translation>
    </message>
    <message>
        <source>unbekannte Spalte „%1“</source>
        <translation>colonne inconnue « %1 »</translation>
    </message>
    <message>
        <source>die Spalte „%1“ kommt mehrmals vor</source>
        <translation>la colonne « %1 » figure plusieurs fois</translation>
    </message>
    <message>
        <source>die Spalte „%1“ fehlt</source>
        <translation>la colonne « %1 » manque</translation>
    </message>
    <message>
        <source>kein gültiges JSON (%1)</source>
        <translation>JSON non valide (%1)</translation>
    </message>
    <message>
        <source>„%1“ fehlt oder hat die falsche Art</source>
        <translation>« %1 » manque ou n&apos;est pas du bon type</translation>
    </message>
    <message>
        <source>Die Datei ist kein gültiges UTF-8 und wurde als Windows-1252 gelesen</source>
        <translation>Le fichier n&apos;est pas en UTF-8 valide et a été lu en Windows-1252</translation>
    </message>
    <message>
        <source>Rückmeldungen („#…“) gibt es in Fragedateien nicht; sie wurden ausgelassen</source>
        <translation>les fichiers de questions n&apos;ont pas de rétroactions (« #… ») ; elles ont été omises</translation>
    </message>
    <message>
        <source>„%1“ lässt sich in %2 nicht darstellen; die Frage wurde ausgelassen</source>
        <translation>« %1 » ne peut pas être représenté en %2 ; la question a été omise</translation>
    </message>
</context>
</TS>
