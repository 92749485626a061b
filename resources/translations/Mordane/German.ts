<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CDataFolder</name>
    <message>
        <source>The data folder %1 is no longer the one this restore locked (it was renamed or replaced meanwhile); nothing was restored</source>
        <translation>Der Datenordner %1 ist nicht mehr der, den diese Wiederherstellung gesperrt hat (er wurde inzwischen umbenannt oder ersetzt); es wurde nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>The restore cannot reach the folders it holds open: the system does not show the program&apos;s open folders under /proc/self/fd (is /proc mounted?)</source>
        <translation>Die Wiederherstellung erreicht die Ordner nicht, die sie geöffnet hält: Das System zeigt die geöffneten Ordner des Programms nicht unter /proc/self/fd (ist /proc eingehängt?)</translation>
    </message>
</context>
<context>
    <name>CRegularFile</name>
    <message>
        <source>a hard link</source>
        <translation>ein harter Link</translation>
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
    <message>
        <source>%1: cannot be created</source>
        <translation>%1: kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: another restore of this user is running</source>
        <translation>%1: Eine andere Wiederherstellung dieses Benutzers läuft</translation>
    </message>
    <message>
        <source>%1: a copy of a restore&apos;s work folder (its journal was written for other folders); it is not rolled back and its files are kept there</source>
        <translation>%1: eine Kopie des Arbeitsordners einer Wiederherstellung (ihr Journal wurde für andere Ordner geschrieben); sie wird nicht zurückgesetzt, und ihre Dateien bleiben dort</translation>
    </message>
    <message>
        <source>%1: an earlier restore could not be rolled back; its files are kept there</source>
        <translation>%1: Eine frühere Wiederherstellung konnte nicht zurückgesetzt werden; ihre Dateien bleiben dort</translation>
    </message>
    <message>
        <source>%1 is in the middle of a restore that was cut off (its mark %2 is there; its old files were kept in %3); nothing is restored over it</source>
        <translation>%1 steckt mitten in einer abgebrochenen Wiederherstellung (ihre Markierung %2 ist vorhanden; ihre alten Dateien wurden in %3 aufbewahrt); darüber wird nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 holds files moved aside by a restore whose journal is gone; they are kept there and nothing is restored</source>
        <translation>%1 enthält von einer Wiederherstellung beiseitegelegte Dateien, deren Journal fehlt; sie bleiben dort, und nichts wird wiederhergestellt</translation>
    </message>
    <message>
        <source>; not every file is back yet: the rest is kept in %1</source>
        <translation>; noch nicht jede Datei ist zurück: der Rest bleibt in %1</translation>
    </message>
    <message>
        <source>its journal %1 cannot be read back</source>
        <translation>ihr Journal %1 kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <source>the swap could not be recorded as done: %1</source>
        <translation>der Austausch konnte nicht als erledigt vermerkt werden: %1</translation>
    </message>
    <message>
        <source>%1: a link in the place of the folder; nothing is written through it</source>
        <translation>%1: ein Link an der Stelle des Ordners; durch ihn wird nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: a link in the place of the folder, or it cannot be opened; nothing is written through it</source>
        <translation>%1: ein Link an der Stelle des Ordners, oder er kann nicht geöffnet werden; durch ihn wird nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: cannot be moved aside</source>
        <translation>%1: kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>%1: cannot be replaced</source>
        <translation>%1: kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off before it was done and has been rolled back: the data of %1 is as it was before the restore.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde vor ihrem Ende abgebrochen und zurückgesetzt: Die Daten von %1 sind wie vor der Wiederherstellung.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off once every restored file was in place and has been finished: the data of %1 is the restored data.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde abgebrochen, als jede wiederhergestellte Datei schon an ihrem Platz war, und wurde abgeschlossen: Die Daten von %1 sind die wiederhergestellten Daten.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off before it changed anything: the data of %1 is as it was before the restore.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde abgebrochen, bevor sie etwas änderte: Die Daten von %1 sind wie vor der Wiederherstellung.</translation>
    </message>
    <message>
        <source>the restore&apos;s mark %1 is still there</source>
        <translation>die Markierung %1 der Wiederherstellung ist noch vorhanden</translation>
    </message>
    <message>
        <source>new files are still waiting in %1</source>
        <translation>neue Dateien warten noch in %1</translation>
    </message>
    <message>
        <source>these new files are not in place: %1</source>
        <translation>diese neuen Dateien sind nicht an ihrem Platz: %1</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; nothing is written through it</source>
        <translation>%1 ist ein symbolischer Link; durch ihn wird nichts geschrieben</translation>
    </message>
    <message>
        <source>too few arguments</source>
        <translation>zu wenige Argumente</translation>
    </message>
    <message>
        <source>the data folder is not a user folder of this program</source>
        <translation>der Datenordner ist kein Benutzerordner dieses Programms</translation>
    </message>
    <message>
        <source>the program name is not this program&apos;s</source>
        <translation>der Programmname ist nicht der dieses Programms</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>der Sicherungsordner existiert nicht</translation>
    </message>
    <message>
        <source>the backup folder is the user folder or overlaps it</source>
        <translation>der Sicherungsordner ist der Benutzerordner oder überschneidet sich mit ihm</translation>
    </message>
    <message>
        <source>the user folder %1 was replaced while the restore ran, and the folder the restore changed was removed; nothing was restored into it</source>
        <translation>der Benutzerordner %1 wurde während der Wiederherstellung ersetzt, und der Ordner, den die Wiederherstellung änderte, wurde entfernt; es wurde nichts in ihn wiederhergestellt</translation>
    </message>
    <message>
        <source>the user folder %1 was renamed or replaced while the restore ran; the folder the restore changed, now %2, is given its old files back</source>
        <translation>der Benutzerordner %1 wurde während der Wiederherstellung umbenannt oder ersetzt; der Ordner, den die Wiederherstellung änderte, jetzt %2, erhält seine alten Dateien zurück</translation>
    </message>
    <message>
        <source>A restore of the data of %1 from %2 was cut off and did not take place: the data of %1 is as it was before the restore.</source>
        <translation>Eine Wiederherstellung der Daten von %1 aus %2 wurde abgebrochen und fand nicht statt: Die Daten von %1 sind wie vor der Wiederherstellung.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off once every restored file was in place, but the user folder it restored was renamed or replaced meanwhile: %2 is not the restored data.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde abgebrochen, als alle wiederhergestellten Dateien an ihrem Platz waren, aber der Benutzerordner, in den sie wiederherstellte, wurde inzwischen umbenannt oder ersetzt: %2 enthält nicht die wiederhergestellten Daten.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 that did not end was rolled back, but these old files of %1 were found neither in place nor in the restore&apos;s work folder and are lost: %2. The rest of the old data of %1 is back in place.</source>
        <translation>Eine nicht beendete Wiederherstellung der Daten von %1 wurde zurückgesetzt, aber diese alten Dateien von %1 wurden weder an ihrem Platz noch im Arbeitsordner der Wiederherstellung gefunden und sind verloren: %2. Die übrigen alten Daten von %1 sind wieder an ihrem Platz.</translation>
    </message>
</context>
<context>
    <name>CRestoreJournal</name>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
</context>
<context>
    <name>CRestoreOutcome</name>
    <message>
        <source>another account&apos;s file</source>
        <translation>die Datei eines anderen Kontos</translation>
    </message>
    <message>
        <source>not the text of an outcome</source>
        <translation>nicht der Text eines Ergebnisses</translation>
    </message>
    <message>
        <source>The file %1 in the place of the restore&apos;s outcome cannot be read as one (%2); it is left where it is.</source>
        <translation>Die Datei %1 an der Stelle des Wiederherstellungsergebnisses kann nicht als solches gelesen werden (%2); sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>The file %1 in the place of the restore&apos;s outcome cannot be read as one (%2); it was moved to %3.</source>
        <translation>Die Datei %1 an der Stelle des Wiederherstellungsergebnisses kann nicht als solches gelesen werden (%2); sie wurde nach %3 verschoben.</translation>
    </message>
    <message>
        <source>An earlier outcome of a restore, too long to be shown, is kept in %1.</source>
        <translation>Ein früheres Ergebnis einer Wiederherstellung, zu lang zum Anzeigen, bleibt in %1.</translation>
    </message>
    <message>
        <source>(Shortened; the whole text is in %1.)</source>
        <translation>(Gekürzt; der ganze Text steht in %1.)</translation>
    </message>
    <message>
        <source>(Shortened; the whole text is kept in %1.)</source>
        <translation>(Gekürzt; der ganze Text bleibt in %1.)</translation>
    </message>
    <message>
        <source>Only the newest %1 files set aside there are kept; the oldest was removed to make room.</source>
        <translation>Dort bleiben nur die neuesten %1 beiseitegelegten Dateien; die älteste wurde entfernt, um Platz zu schaffen.</translation>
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
    <message>
        <source>The data folder this restore locked is no longer %1 (it was renamed or replaced meanwhile): the restored data is not the data there.</source>
        <translation>Der Datenordner, den diese Wiederherstellung gesperrt hat, ist nicht mehr %1 (er wurde inzwischen umbenannt oder ersetzt): Die wiederhergestellten Daten sind nicht die Daten dort.</translation>
    </message>
    <message>
        <source>The data of %1 was restored from %2 into its user folder, which was removed meanwhile; %3 is another folder and not the restored data.</source>
        <translation>Die Daten von %1 wurden aus %2 in ihren Benutzerordner wiederhergestellt, der inzwischen entfernt wurde; %3 ist ein anderer Ordner und nicht die wiederhergestellten Daten.</translation>
    </message>
    <message>
        <source>The data of %1 was restored from %2 into its user folder, which was renamed or replaced meanwhile and is now %3; %4 is another folder and not the restored data.</source>
        <translation>Die Daten von %1 wurden aus %2 in ihren Benutzerordner wiederhergestellt, der inzwischen umbenannt oder ersetzt wurde und jetzt %3 ist; %4 ist ein anderer Ordner und nicht die wiederhergestellten Daten.</translation>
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
