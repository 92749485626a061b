<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CDataFolder</name>
    <message>
        <source>The data folder %1 is no longer the one this restore locked (it was renamed or replaced meanwhile); nothing was restored</source>
        <translation>Der Datenordner %1 ist nicht mehr der, den diese Wiederherstellung gesperrt hat (er wurde inzwischen umbenannt oder ersetzt); es wurde nichts wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>CRestoreJob</name>
    <message>
        <source>%1 holds no backup</source>
        <translation>%1 enthält keine Sicherung</translation>
    </message>
    <message>
        <source>%1 holds files whose names differ only in case: %2</source>
        <translation>%1 enthält Dateien, deren Namen sich nur in Groß- und Kleinschreibung unterscheiden: %2</translation>
    </message>
    <message>
        <source>%1 holds names the program cannot use (line breaks, control characters, not UTF-8): %2</source>
        <translation>%1 enthält Namen, die das Programm nicht verwenden kann (Zeilenumbrüche, Steuerzeichen, kein UTF-8): %2</translation>
    </message>
</context>
<context>
    <name>Quillon</name>
    <message>
        <source>Data is recovering, please wait a moment</source>
        <translation>Daten werden wiederhergestellt, bitte einen Moment warten</translation>
    </message>
    <message>
        <source>Nothing was restored: %1</source>
        <translation>Nichts wurde wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>%1 did not end; nothing was restored</source>
        <translation>%1 wurde nicht beendet; nichts wurde wiederhergestellt</translation>
    </message>
    <message>
        <source>The data could not be restored; the old data is kept: %1</source>
        <translation>Die Daten konnten nicht wiederhergestellt werden; die alten Daten bleiben: %1</translation>
    </message>
    <message>
        <source>The backup is damaged and was refused; the old data is kept: %1</source>
        <translation>Die Sicherung ist beschädigt und wurde abgelehnt; die alten Daten bleiben: %1</translation>
    </message>
    <message>
        <source>Another restore is running in this program folder; nothing was restored</source>
        <translation>In diesem Programmordner läuft bereits eine Wiederherstellung; es wurde nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>The restore lock %1 cannot be used (%2); nothing was restored</source>
        <translation>Die Sperrdatei der Wiederherstellung %1 ist nicht nutzbar (%2); es wurde nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>The data could not be restored, and these old files are lost (they were removed from the restore&apos;s work folder meanwhile): %1. The rest of the old data is kept: %2</source>
        <translation>Die Daten konnten nicht wiederhergestellt werden, und diese alten Dateien sind verloren (sie wurden inzwischen aus dem Arbeitsordner der Wiederherstellung entfernt): %1. Die übrigen alten Daten bleiben: %2</translation>
    </message>
    <message>
        <source>The data of %1 was restored from %2.</source>
        <translation>Die Daten von %1 wurden aus %2 wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>QuillonClass</name>
    <message>
        <source>Quillon</source>
        <translation>Quillon</translation>
    </message>
</context>
</TS>
