<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de_DE">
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
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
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
</context>
<context>
    <name>ErrorHandler</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
</TS>
