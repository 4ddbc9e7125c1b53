<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de_DE">
<context>
    <name>QtLauncherSystem</name>
    <message>
        <source>Dieses Programm installiert %1, Version %2<byte value="xd"/>Möchten Sie fortfahren?</source>
        <translation>Ce programme installe %1, version %2.<byte value="xd"/>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>%1 - Setup</source>
        <translation>Installation de %1</translation>
    </message>
</context>
</TS>
