<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>QtLauncherSystem</name>
    <message>
        <source>Dieses Programm installiert %1, Version %2<byte value="xd"/>Möchten Sie fortfahren?</source>
        <translation>This program installs %1, version %2.<byte value="xd"/>Do you want to continue?</translation>
    </message>
    <message>
        <source>%1 - Setup</source>
        <translation>%1 Setup</translation>
    </message>
</context>
</TS>
