<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>is running</source>
        <translation>läuft bereits</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Logouting</source>
        <translation>Wird beendet</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>Halvern Cloud ID</source>
        <translation>Halvern-Cloud-ID</translation>
    </message>
</context>
</TS>
