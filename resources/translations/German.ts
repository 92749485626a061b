<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAIFaceTipWidget</name>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>FaceTip</source>
        <translation>Gesichtshinweis</translation>
    </message>
    <message>
        <source>Face Tip</source>
        <translation>Gesichtshinweis</translation>
    </message>
</context>
<context>
    <name>CALarmSetWidget</name>
    <message>
        <source>IO Alarm</source>
        <translation>E/A-Alarm</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Blind</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>Video Analyze</source>
        <translation>Videoanalyse</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Release Date:</source>
        <translation>Veröffentlicht:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>HomePage:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>Halvern Helpline:</source>
        <translation>Halvern-Hotline:</translation>
    </message>
</context>
<context>
    <name>CAccountDialog</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Rechte</translation>
    </message>
</context>
<context>
    <name>CAccountRules</name>
    <message>
        <source>Unknown Error!</source>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>The User is Existing!</source>
        <translation>Der Benutzer existiert bereits!</translation>
    </message>
    <message>
        <source>This Group is Existing!</source>
        <translation>Diese Gruppe existiert bereits!</translation>
    </message>
    <message>
        <source>The User is not Existing!</source>
        <translation>Der Benutzer existiert nicht!</translation>
    </message>
    <message>
        <source>The Password is Error!</source>
        <translation>Das Passwort ist falsch!</translation>
    </message>
    <message>
        <source>The User is Reserved!</source>
        <translation>Der Benutzer ist reserviert!</translation>
    </message>
    <message>
        <source>This Group is not existing!</source>
        <translation>Diese Gruppe existiert nicht!</translation>
    </message>
    <message>
        <source>It exists Users in this Group!</source>
        <translation>Diese Gruppe enthält noch Benutzer!</translation>
    </message>
    <message>
        <source>Add User Success!</source>
        <translation>Benutzer hinzugefügt!</translation>
    </message>
    <message>
        <source>Add User Failed!</source>
        <translation>Benutzer konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Add Group Success!</source>
        <translation>Gruppe hinzugefügt!</translation>
    </message>
    <message>
        <source>Add Group Failed!</source>
        <translation>Gruppe konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Modify User Success!</source>
        <translation>Benutzer geändert!</translation>
    </message>
    <message>
        <source>Modify User Failed!</source>
        <translation>Benutzer konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Modify Group Success!</source>
        <translation>Gruppe geändert!</translation>
    </message>
    <message>
        <source>Modify Group Failed!</source>
        <translation>Gruppe konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Modify Password Success!</source>
        <translation>Passwort geändert!</translation>
    </message>
    <message>
        <source>Modify Password Failed!</source>
        <translation>Passwort konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Delete User Success!</source>
        <translation>Benutzer gelöscht!</translation>
    </message>
    <message>
        <source>Delete User Failed!</source>
        <translation>Benutzer konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Delete Group Success!</source>
        <translation>Gruppe gelöscht!</translation>
    </message>
    <message>
        <source>Delete Group Failed!</source>
        <translation>Gruppe konnte nicht gelöscht werden!</translation>
    </message>
</context>
<context>
    <name>CAddGroupDlg</name>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Input group name please</source>
        <translation>Bitte Gruppennamen eingeben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save and Continue</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Input group name!</source>
        <translation>Gruppennamen eingeben!</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Group name can&apos;t contains American single quotes!</source>
        <translation>Der Gruppenname darf kein einfaches Anführungszeichen enthalten!</translation>
    </message>
    <message>
        <source>Group name exist!</source>
        <translation>Der Gruppenname existiert bereits!</translation>
    </message>
    <message>
        <source>Added Success!</source>
        <translation>Hinzugefügt!</translation>
    </message>
</context>
<context>
    <name>CAddViewProjectDlg</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Add View</source>
        <translation>Ansicht hinzufügen</translation>
    </message>
    <message>
        <source>Input view name please</source>
        <translation>Bitte Namen der Ansicht eingeben</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Input view name!</source>
        <translation>Namen der Ansicht eingeben!</translation>
    </message>
    <message>
        <source>View name</source>
        <translation>Name der Ansicht</translation>
    </message>
    <message>
        <source>Maximum character limit is</source>
        <translation>Maximale Zeichenzahl:</translation>
    </message>
    <message>
        <source>View name can&apos;t contains American single quotes!</source>
        <translation>Der Name der Ansicht darf kein einfaches Anführungszeichen enthalten!</translation>
    </message>
</context>
<context>
    <name>CAiFaceRightInfoWidget</name>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
</context>
<context>
    <name>CAlarmConfigWidget</name>
    <message>
        <source>Global Config</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>CAlarmGlobalConfigWidget</name>
    <message>
        <source>CAlarmGlobalConfigWidget</source>
        <translation>CAlarmGlobalConfigWidget</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Kameraabdeckung</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>IO Alarm</source>
        <translation>E/A-Alarm</translation>
    </message>
    <message>
        <source>Video Analyse</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>Personenerkennung</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Festplattenfehler</translation>
    </message>
    <message>
        <source>Alarm occurs, start the video record</source>
        <translation>Bei Alarm Aufnahme starten</translation>
    </message>
    <message>
        <source>PreRecord:</source>
        <translation>Voraufnahme:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>AlarmAddress:</source>
        <translation>Alarmadresse:</translation>
    </message>
    <message>
        <source>AlarmID:</source>
        <translation>Alarm-ID:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Tondatei wählen</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Tondatei</translation>
    </message>
</context>
<context>
    <name>CAlarmIOConfig</name>
    <message>
        <source>Alarm Input</source>
        <translation>Alarmeingang</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarmausgang</translation>
    </message>
</context>
<context>
    <name>CAlarmInfoWidget</name>
    <message>
        <source>Untreated</source>
        <translation>Unbearbeitet</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Log Number</source>
        <translation>Anzahl Meldungen</translation>
    </message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message>
        <source>CAlarmInputConfig</source>
        <translation>CAlarmInputConfig</translation>
    </message>
    <message>
        <source>AlarmType</source>
        <translation>Alarmtyp</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ-Aktion</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Meldung zeigen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>MobileMsg</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>MultiMedia</source>
        <translation>MMS</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Normal Close</source>
        <translation>Öffner</translation>
    </message>
    <message>
        <source>Normal Open</source>
        <translation>Schließer</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>Lokaler Alarm</translation>
    </message>
    <message>
        <source>IPC Alarm</source>
        <translation>IPC-Alarm</translation>
    </message>
    <message>
        <source>Nothing was saved: this channel has no alarm input.</source>
        <translation>Nichts gespeichert: Dieser Kanal hat keinen Alarmeingang.</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkNodeWidget</name>
    <message>
        <source>Alarm Link Project</source>
        <translation>Alarmverknüpfung</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkPage</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
</context>
<context>
    <name>CAlarmLinkWidget</name>
    <message>
        <source>CAlarmLinkWidget</source>
        <translation>CAlarmLinkWidget</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Alam Sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Sound Path</source>
        <translation>Tonpfad</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Auto Watch</source>
        <translation>Auto-Aufschaltung</translation>
    </message>
    <message>
        <source>Ignored Time</source>
        <translation>Ignorierzeit</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Alarm Port</source>
        <translation>Alarmport</translation>
    </message>
    <message>
        <source>Video Channel</source>
        <translation>Videokanal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Tondatei wählen</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Tondatei</translation>
    </message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message>
        <source>CAlarmOutputConfig</source>
        <translation>CAlarmOutputConfig</translation>
    </message>
    <message>
        <source>AlarmMode</source>
        <translation>Alarmmodus</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing was saved: the device reports no alarm output.</source>
        <translation>Nichts gespeichert: Das Gerät meldet keinen Alarmausgang.</translation>
    </message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message>
        <source>CAlarmPeriod</source>
        <translation>Alarmzeitraum</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle Tage</translation>
    </message>
    <message>
        <source>begin time bigger than the end time</source>
        <translation>Die Startzeit liegt nach der Endzeit</translation>
    </message>
</context>
<context>
    <name>CAlarmPromptConfig</name>
    <message>
        <source>Camera Masking:</source>
        <translation>Kameraabdeckung:</translation>
    </message>
    <message>
        <source>Camera Masking File</source>
        <translation>Ton bei Kameraabdeckung</translation>
    </message>
    <message>
        <source>Motion Detect:</source>
        <translation>Bewegungserkennung:</translation>
    </message>
    <message>
        <source>Motion Detect File</source>
        <translation>Ton bei Bewegungserkennung</translation>
    </message>
    <message>
        <source>Video Loss:</source>
        <translation>Videoverlust:</translation>
    </message>
    <message>
        <source>Video Loss File</source>
        <translation>Ton bei Videoverlust</translation>
    </message>
    <message>
        <source>Disk Full:</source>
        <translation>Festplatte voll:</translation>
    </message>
    <message>
        <source>Disk Full File</source>
        <translation>Ton bei voller Festplatte</translation>
    </message>
    <message>
        <source>Disk Error:</source>
        <translation>Festplattenfehler:</translation>
    </message>
    <message>
        <source>Disk Error File</source>
        <translation>Ton bei Festplattenfehler</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Extern:</translation>
    </message>
    <message>
        <source>External File</source>
        <translation>Ton bei externem Alarm</translation>
    </message>
    <message>
        <source>Link video type:</source>
        <translation>Verknüpfter Stream:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video öffnen</translation>
    </message>
    <message>
        <source>Loop Play</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>CAlarmSoundPlayer</name>
    <message>
        <source>No audio device was found: the sound cannot be played.</source>
        <translation>Es wurde kein Audiogerät gefunden: Der Ton kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <source>No audio device was found: alarm sounds cannot be played.</source>
        <translation>Es wurde kein Audiogerät gefunden: Alarmtöne können nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>CAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>Bereichsauswahl</translation>
    </message>
    <message>
        <source>UnSelect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation>Datensicherung</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>Aufnahmen sichern</translation>
    </message>
    <message>
        <source>Backup data path:</source>
        <translation>Sicherungsordner:</translation>
    </message>
    <message>
        <source>Recovery data path:</source>
        <translation>Wiederherstellen aus:</translation>
    </message>
    <message>
        <source>H264 Record file:</source>
        <translation>H264-Aufnahme:</translation>
    </message>
    <message>
        <source>Save avi File path:</source>
        <translation>AVI-Zielordner:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>H264 to avi Convert</source>
        <translation>H264 in AVI umwandeln</translation>
    </message>
    <message>
        <source>Backup data succeed</source>
        <translation>Daten gesichert</translation>
    </message>
    <message>
        <source>Convert finish</source>
        <translation>Umwandlung beendet</translation>
    </message>
    <message>
        <source>please select file path</source>
        <translation>Bitte einen Ordner wählen</translation>
    </message>
    <message>
        <source>Directory does not exist</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Please select record file format in h264</source>
        <translation>Bitte eine H264-Aufnahme wählen</translation>
    </message>
    <message>
        <source>path name can&apos;t contains American single quotes!</source>
        <translation>Der Pfad darf kein einfaches Anführungszeichen enthalten!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Recovery data need reboot the application, do you reboot application now?</source>
        <translation>Zum Wiederherstellen muss das Programm neu starten. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Backup failed for: %1</source>
        <translation>Nicht gesichert: %1</translation>
    </message>
    <message>
        <source>The backup path must not be the user data folder or lie inside it</source>
        <translation>Der Sicherungsordner darf nicht der Benutzerordner sein oder darin liegen</translation>
    </message>
    <message>
        <source>The recovery path must not be the user data folder or lie inside it</source>
        <translation>Der Wiederherstellungsordner darf nicht der Benutzerordner sein oder darin liegen</translation>
    </message>
    <message>
        <source>The recovery program could not be started: %1</source>
        <translation>Das Wiederherstellungsprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>browse folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Look up File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>H264 Record File</source>
        <translation>H264-Aufnahme</translation>
    </message>
    <message>
        <source>The recovery path holds no backup data: %1</source>
        <translation>Der Wiederherstellungsordner enthält keine Sicherung: %1</translation>
    </message>
    <message>
        <source>The recovery path holds files whose names differ only in case: %1</source>
        <translation>Der Wiederherstellungsordner enthält Dateien, deren Namen sich nur in Groß- und Kleinschreibung unterscheiden: %1</translation>
    </message>
    <message>
        <source>The recovery path holds names the program cannot use (line breaks, control characters, not UTF-8): %1</source>
        <translation>Der Wiederherstellungsordner enthält Namen, die das Programm nicht verwenden kann (Zeilenumbrüche, Steuerzeichen, kein UTF-8): %1</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSet</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Control bus</source>
        <translation>Steuerbus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Power gear:</source>
        <translation>Leistungsstufe:</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Power status:</source>
        <translation>Leistungsstatus:</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>PowerAdj:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>boot time:</source>
        <translation>Einschaltzeit:</translation>
    </message>
    <message>
        <source>Shutdown time:</source>
        <translation>Ausschaltzeit:</translation>
    </message>
    <message>
        <source>temp control:</source>
        <translation>Temperaturregelung:</translation>
    </message>
    <message>
        <source>run status:</source>
        <translation>Betriebsstatus:</translation>
    </message>
</context>
<context>
    <name>CBallastChannelSetWidget</name>
    <message>
        <source>Control bus</source>
        <translation>Steuerbus</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>channelNormal</source>
        <translation>Kanal normal</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>Fernst.</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>Zeitst.</translation>
    </message>
    <message>
        <source>+ illC</source>
        <translation>+ Lichtst.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>illumination control</source>
        <translation>Lichtsteuerung</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ Temp.st.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>temp control</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <source>channelAbnormal</source>
        <translation>Kanal gestört</translation>
    </message>
</context>
<context>
    <name>CBallastSetWidget</name>
    <message>
        <source>Set</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Device Disconnected</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>Get Fail</source>
        <translation>Abruf fehlgeschlagen</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>485Abnormal</source>
        <translation>485 gestört</translation>
    </message>
    <message>
        <source>485Normal</source>
        <translation>485 normal</translation>
    </message>
</context>
<context>
    <name>CBatchUpgradeWidget</name>
    <message>
        <source>Batch Upgrade</source>
        <translation>Sammel-Update</translation>
    </message>
    <message>
        <source>Note:During the upgrade, do not modify the device, remove the device, or restart the device!</source>
        <translation>Hinweis: Während des Updates das Gerät nicht ändern, entfernen oder neu starten!</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Update-Datei</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select All IPC</source>
        <translation>Alle IPC wählen</translation>
    </message>
    <message>
        <source>Select All DVR</source>
        <translation>Alle DVR wählen</translation>
    </message>
    <message>
        <source>Select All NVR</source>
        <translation>Alle NVR wählen</translation>
    </message>
    <message>
        <source>(The default selection, online devices)</source>
        <translation>(Standardauswahl: Geräte online)</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Upgrade Failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Upgrade Success</source>
        <translation>Update erfolgreich</translation>
    </message>
    <message>
        <source>Start Upgrade</source>
        <translation>Update starten</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>Daten senden</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>The upgrade file path is too long!</source>
        <translation>Der Pfad der Update-Datei ist zu lang!</translation>
    </message>
    <message>
        <source>Please select one upgrade file</source>
        <translation>Bitte eine Update-Datei wählen</translation>
    </message>
    <message>
        <source>Please select one device</source>
        <translation>Bitte ein Gerät wählen</translation>
    </message>
</context>
<context>
    <name>CBlurCheckAlarmConfig</name>
    <message>
        <source>CBlurCheckAlarmConfig</source>
        <translation>CBlurCheckAlarmConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Check Frequency</source>
        <translation>Prüfintervall</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ-Aktion</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Meldung zeigen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
</context>
<context>
    <name>CBoxDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CCameraParamConfig</name>
    <message>
        <source>CCameraParamConfig</source>
        <translation>CCameraParamConfig</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Belichtungsmodus</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Day/Night Mode</source>
        <translation>Tag/Nacht-Modus</translation>
    </message>
    <message>
        <source>StarlightInfrared</source>
        <translation>Sternlicht-Infrarot</translation>
    </message>
    <message>
        <source>WiteFullColor</source>
        <translation>Weißlicht-Vollfarbe</translation>
    </message>
    <message>
        <source>BlackWhite</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>Smart-Warnung</translation>
    </message>
    <message>
        <source>IntelligentVariableLight</source>
        <translation>Intelligentes Wechsellicht</translation>
    </message>
    <message>
        <source>IntelligentInfrared</source>
        <translation>Intelligentes Infrarot</translation>
    </message>
    <message>
        <source>Dayandnightadjustment</source>
        <translation>Tag/Nacht-Anpassung</translation>
    </message>
    <message>
        <source>DNC Threshold</source>
        <translation>Tag/Nacht-Schwelle</translation>
    </message>
    <message>
        <source>Scene Mode</source>
        <translation>Szenenmodus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Video Profile</source>
        <translation>Videoprofil</translation>
    </message>
    <message>
        <source>Style1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>Style2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>Style3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>Slow shutter</source>
        <translation>Langzeitbelichtung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Day NT Level</source>
        <translation>Rauschfilter Tag</translation>
    </message>
    <message>
        <source>Night NT Level</source>
        <translation>Rauschfilter Nacht</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>AGC</source>
        <translation>AGC</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Dynamikbereich</translation>
    </message>
    <message>
        <source>AE Reference</source>
        <translation>AE-Referenz</translation>
    </message>
    <message>
        <source>(Default 50)</source>
        <translation>(Standard 50)</translation>
    </message>
    <message>
        <source>AE Sensitivity</source>
        <translation>AE-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>NormalMode</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>CorridorMode1</source>
        <translation>Korridor 1</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>CorridorMode2</source>
        <translation>Korridor 2</translation>
    </message>
    <message>
        <source>IR_CUT</source>
        <translation>IR-Cut</translation>
    </message>
    <message>
        <source>SyncSwitch</source>
        <translation>Synchron</translation>
    </message>
    <message>
        <source>AutoSwitch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Clear Fog</source>
        <translation>Entnebelung</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Fisheye Secene</source>
        <translation>Fischaugen-Szene</translation>
    </message>
    <message>
        <source>Fisheye App</source>
        <translation>Fischaugen-Montage</translation>
    </message>
    <message>
        <source>Ceil</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Tabl</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Gegenlicht</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Anti flashing</source>
        <translation>Antiflimmern</translation>
    </message>
    <message>
        <source>Auto Iris</source>
        <translation>Auto-Iris</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>IR Swap</source>
        <translation>IR-Tausch</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>Kennzeichenerkennung</translation>
    </message>
    <message>
        <source>Nothing was saved: the whole device has no image settings.</source>
        <translation>Nichts gespeichert: Das Gerät hat keine Bildeinstellungen.</translation>
    </message>
    <message>
        <source>The exposure time must be more than 0.1 ms and less than 80 ms</source>
        <translation>Die Belichtungszeit muss über 0,1 ms und unter 80 ms liegen</translation>
    </message>
    <message>
        <source>HandOper1/%1</source>
        <extracomment>A manual shutter time; %1 is the denominator of the fraction of a second.</extracomment>
        <translation>Manuell 1/%1</translation>
    </message>
</context>
<context>
    <name>CCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>Schnappschuss-Info</translation>
    </message>
    <message>
        <source>picture.jpg</source>
        <translation>picture.jpg</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>2015-01-12,01:01:00</source>
        <translation>2015-01-12,01:01:00</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>0*0</source>
        <translation>0*0</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Grund:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Reason&lt;/p&gt;</source>
        <translation>&lt;p&gt;Grund&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save Path:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Daily maintenance</source>
        <translation>Tägliche Wartung</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>CChannelManagerConfig</name>
    <message>
        <source>Digital Channel</source>
        <translation>Digitalkanal</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>Kanalstatus</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Kanalmodus</translation>
    </message>
</context>
<context>
    <name>CChannelModeConfig</name>
    <message>
        <source>CChannelModeConfig</source>
        <translation>CChannelModeConfig</translation>
    </message>
    <message>
        <source>VirtualChannel</source>
        <translation>Virtueller Kanal</translation>
    </message>
    <message>
        <source>NetChannel</source>
        <translation>Netzwerkkanal</translation>
    </message>
    <message>
        <source>PlayBackMaxSupport</source>
        <translation>Max. Wiedergabe</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>PlaybackDefault</source>
        <translation>Standardwiedergabe</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>AHDH</source>
        <translation>AHDH</translation>
    </message>
    <message>
        <source>AHDNH</source>
        <translation>AHDNH</translation>
    </message>
    <message>
        <source>AHDM</source>
        <translation>AHDM</translation>
    </message>
    <message>
        <source>AHDL</source>
        <translation>AHDL</translation>
    </message>
    <message>
        <source>D1</source>
        <translation>D1</translation>
    </message>
    <message>
        <source>HD1</source>
        <translation>HD1</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>4M</source>
        <translation>4M</translation>
    </message>
    <message>
        <source>720N</source>
        <translation>720N</translation>
    </message>
    <message>
        <source>3M</source>
        <translation>3M</translation>
    </message>
    <message>
        <source>5M</source>
        <translation>5M</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>3M_N</source>
        <translation>3M_N</translation>
    </message>
    <message>
        <source>4M_N</source>
        <translation>4M_N</translation>
    </message>
    <message>
        <source>5M_N</source>
        <translation>5M_N</translation>
    </message>
    <message>
        <source>4K_N</source>
        <translation>4K_N</translation>
    </message>
</context>
<context>
    <name>CChannelNameSet</name>
    <message>
        <source>ChannelName Setting</source>
        <translation>Kanalname einstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The channel name is too long!</source>
        <translation>Der Kanalname ist zu lang!</translation>
    </message>
    <message>
        <source>ChannelName%1</source>
        <translation>Kanalname %1</translation>
    </message>
</context>
<context>
    <name>CChoiceGroupdlg</name>
    <message>
        <source>Default Group</source>
        <translation>Standardgruppe</translation>
    </message>
    <message>
        <source>Choice Group</source>
        <translation>Gruppe wählen</translation>
    </message>
    <message>
        <source>GroupName:</source>
        <translation>Gruppenname:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CColorControl</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>SetDefault</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>CColorControlWidget</name>
    <message>
        <source>VideoColor</source>
        <translation>Videofarbe</translation>
    </message>
</context>
<context>
    <name>CConfigPageBase</name>
    <message>
        <source>this time  must be greater than 0 seconds</source>
        <translation>Diese Zeit muss größer als 0 Sekunden sein</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings of this device were not read. Open the page again.</source>
        <translation>Nichts gespeichert: Die Einstellungen dieses Geräts wurden nicht gelesen. Öffnen Sie die Seite erneut.</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Kameraabdeckung</translation>
    </message>
    <message>
        <source>Video Loss Detect</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Auto Maintain</source>
        <translation>Auto-Wartung</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Konfig. exportieren</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Konfig. importieren</translation>
    </message>
    <message>
        <source>Video Intelligent Analyse</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source> Get Config %1</source>
        <extracomment>A read of device settings failed; %1 is the reason.</extracomment>
        <translation>Konfiguration nicht gelesen (%1)</translation>
    </message>
    <message>
        <source>%1 Get Config %2</source>
        <extracomment>A read of device settings failed; %1 is the settings&apos; area (such as Encode), %2 the reason.</extracomment>
        <translation>%1: Konfiguration nicht gelesen (%2)</translation>
    </message>
    <message>
        <source> Save Config Success</source>
        <extracomment>Device settings were saved.</extracomment>
        <translation>Konfiguration gespeichert</translation>
    </message>
    <message>
        <source>%1 Save Config Success</source>
        <extracomment>Device settings were saved; %1 is their area (such as Encode).</extracomment>
        <translation>%1: Konfiguration gespeichert</translation>
    </message>
    <message>
        <source> Save Config %1</source>
        <extracomment>Device settings were not saved; %1 is the reason.</extracomment>
        <translation>Konfiguration nicht gespeichert (%1)</translation>
    </message>
    <message>
        <source>%1 Save Config %2</source>
        <extracomment>Device settings were not saved; %1 is their area (such as Encode), %2 the reason.</extracomment>
        <translation>%1: Konfiguration nicht gespeichert (%2)</translation>
    </message>
    <message numerus="yes">
        <source>the device sent %n bytes where %1 were expected</source>
        <translation>
            <numerusform>Das Gerät sandte %n Byte, erwartet waren %1</numerusform>
            <numerusform>Das Gerät sandte %n Bytes, erwartet waren %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CConfigShell</name>
    <message>
        <source>This page is not available yet.</source>
        <translation>Diese Seite ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDQAreaSelect</name>
    <message>
        <source>Area Selection Setting</source>
        <translation>Bereichsauswahl</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDQLoginDlg</name>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CDSTSettingDlg</name>
    <message>
        <source>DST Setting</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweite</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Dritte</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Vierte</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
</context>
<context>
    <name>CDecCofingPanel</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Current Scheme has not been saved, do you want to save it or not?</source>
        <translation>Das aktuelle Schema ist nicht gespeichert. Möchten Sie es speichern?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>Neues Schema</translation>
    </message>
    <message>
        <source>Scheme Name:</source>
        <translation>Schemaname:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>CDecoderDisplayBox</name>
    <message>
        <source>SyncWndMode</source>
        <translation>Synchrone Fenster</translation>
    </message>
    <message>
        <source>The device&apos;s id is not existing!Please delete this PreProgram and add the device again!</source>
        <translation>Die Geräte-ID existiert nicht! Bitte dieses Schema löschen und das Gerät neu hinzufügen!</translation>
    </message>
    <message>
        <source>Get digital channel config failed.</source>
        <translation>Konfiguration der Digitalkanäle konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Analog Channel</source>
        <translation>Analogkanal</translation>
    </message>
    <message>
        <source>Not Configured</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message>
        <source>Tour Configured</source>
        <translation>Tour konfiguriert</translation>
    </message>
    <message>
        <source>UnEnable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>The configuration failed! May the device not support this split.</source>
        <translation>Konfiguration fehlgeschlagen! Das Gerät unterstützt diese Teilung eventuell nicht.</translation>
    </message>
    <message>
        <source>Set channel failed, check channel is exist.</source>
        <translation>Kanal konnte nicht gesetzt werden, existiert der Kanal?</translation>
    </message>
    <message>
        <source>This channel is an analog channel.</source>
        <translation>Dies ist ein Analogkanal.</translation>
    </message>
    <message>
        <source>set channel failed</source>
        <translation>Kanal konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>The device is not Online.</source>
        <translation>Das Gerät ist nicht online.</translation>
    </message>
    <message>
        <source>Digital channel can not set.</source>
        <translation>Digitalkanal kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>Alle Fenster schließen</translation>
    </message>
</context>
<context>
    <name>CDesktopInfoTipWidget</name>
    <message>
        <source>Double click to see the messages</source>
        <translation>Doppelklick zeigt die Meldungen</translation>
    </message>
    <message>
        <source>Show alarm tip</source>
        <translation>Alarmhinweis einblenden</translation>
    </message>
    <message>
        <source>Hide alarm tip</source>
        <translation>Alarmhinweis ausblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigPanel</name>
    <message>
        <source>General Config</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Alarm-Einstellungen</translation>
    </message>
    <message>
        <source>Storage Config</source>
        <translation>Speicher­einstellungen</translation>
    </message>
    <message>
        <source>System Tool</source>
        <translation>System­werkzeuge</translation>
    </message>
</context>
<context>
    <name>CDeviceConfigWidget</name>
    <message>
        <source>channel name is too long</source>
        <translation>Kanalname ist zu lang</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netz­werk</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Camera Param</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>PTZ Config</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>UART Config</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Video Detect</source>
        <translation>Video-Erkennung</translation>
    </message>
    <message>
        <source>Smart alert</source>
        <translation>Smart-Warnung</translation>
    </message>
    <message>
        <source>Abnormality</source>
        <translation>Ausnahmen</translation>
    </message>
    <message>
        <source>Exception Handling</source>
        <translation>Ausnahme­behandlung</translation>
    </message>
    <message>
        <source>Intelligent Analyse</source>
        <translation>Video­analyse</translation>
    </message>
    <message>
        <source>Alarm Input</source>
        <translation>Alarm­eingang</translation>
    </message>
    <message>
        <source>Alarm Output</source>
        <translation>Alarm­ausgang</translation>
    </message>
    <message>
        <source>IntelligentAlarm</source>
        <translation>Smart-Alarm</translation>
    </message>
    <message>
        <source>Disk Manager</source>
        <translation>Fest­platten</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snap Config</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Digital Channel</source>
        <translation>Digital­kanal</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Kanal­modus</translation>
    </message>
    <message>
        <source>Channel Status</source>
        <translation>Kanal­status</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save ConfigSuccess,Take effect affter reboot device,Whether to restart immediately?</source>
        <extracomment>Device settings were saved and take effect after the device restarts; restart it now?</extracomment>
        <translation>Konfiguration gespeichert; sie wirkt nach einem Neustart des Geräts. Jetzt neu starten?</translation>
    </message>
</context>
<context>
    <name>CDeviceEditDlg</name>
    <message>
        <source>Default Group</source>
        <translation>Standardgruppe</translation>
    </message>
    <message>
        <source>Hikvision</source>
        <translation>Hikvision</translation>
    </message>
    <message>
        <source>Dahua</source>
        <translation>Dahua</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>iCatch</source>
        <translation>iCatch</translation>
    </message>
    <message>
        <source>IP/Halvern DDNS</source>
        <translation>IP/Halvern-DDNS</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domain:</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Edit Device</source>
        <translation>Gerät bearbeiten</translation>
    </message>
    <message>
        <source>Read Device Info Error!</source>
        <translation>Geräteinformationen konnten nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains </source>
        <translation>Der Gerätename darf nicht enthalten: </translation>
    </message>
    <message>
        <source>Wrong serial format!</source>
        <translation>Falsches Seriennummernformat!</translation>
    </message>
    <message>
        <source>Input IP!</source>
        <translation>IP eingeben!</translation>
    </message>
    <message>
        <source>IP format is incorrect !</source>
        <translation>Das IP-Format ist falsch!</translation>
    </message>
    <message>
        <source>The length of the domain name can not be less than 3!</source>
        <translation>Der Domainname muss mindestens 3 Zeichen lang sein!</translation>
    </message>
    <message>
        <source>Input UUID!</source>
        <translation>UUID eingeben!</translation>
    </message>
    <message>
        <source>Input ipv6 address!</source>
        <translation>IPv6-Adresse eingeben!</translation>
    </message>
    <message>
        <source>Device name is Empty!</source>
        <translation>Der Gerätename ist leer!</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>User name is Empty!</source>
        <translation>Der Benutzername ist leer!</translation>
    </message>
    <message>
        <source>Device is exist!</source>
        <translation>Das Gerät existiert bereits!</translation>
    </message>
    <message>
        <source>Port: enter a number from %1 to %2.</source>
        <translation>Port: Geben Sie eine Zahl von %1 bis %2 ein.</translation>
    </message>
</context>
<context>
    <name>CDeviceManagerWidget</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Please select one item in the above!</source>
        <translation>Bitte oben einen Eintrag wählen!</translation>
    </message>
    <message>
        <source>Please select a device.</source>
        <translation>Bitte ein Gerät wählen.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>Die Geräte wirklich entfernen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>remove device failed, please try again</source>
        <translation>Gerät konnte nicht entfernt werden, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Disk status unkown</source>
        <translation>Festplattenstatus unbekannt</translation>
    </message>
    <message>
        <source>Record status unkown</source>
        <translation>Aufnahmestatus unbekannt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>DimenCode</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Modify IP</source>
        <translation>IP ändern</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Device Has been Added to My Cloud</source>
        <translation>Das Gerät wurde zu My Cloud hinzugefügt</translation>
    </message>
    <message>
        <source>This device isn&apos;t support Modify IP!</source>
        <translation>Dieses Gerät unterstützt kein Ändern der IP!</translation>
    </message>
    <message>
        <source>Manually add device isn&apos;t support Modify IP!</source>
        <translation>Manuell hinzugefügte Geräte unterstützen kein Ändern der IP!</translation>
    </message>
    <message>
        <source>Total Space</source>
        <translation>Gesamtspeicher</translation>
    </message>
    <message>
        <source>Remain Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>unRecord</source>
        <translation>Keine Aufnahme</translation>
    </message>
    <message>
        <source>Device name can&apos;t be Empty</source>
        <translation>Der Gerätename darf nicht leer sein</translation>
    </message>
    <message>
        <source>Device name can&apos;t contains </source>
        <translation>Der Gerätename darf nicht enthalten: </translation>
    </message>
    <message>
        <source>%1: %2. Enter its user name and password with the Edit button of its row.</source>
        <translation>%1: %2. Geben Sie Benutzername und Passwort mit der Schaltfläche „Bearbeiten“ in seiner Zeile ein.</translation>
    </message>
    <message>
        <source>The search found no device that is not added yet.</source>
        <translation>Die Suche hat kein Gerät gefunden, das noch nicht hinzugefügt ist.</translation>
    </message>
</context>
<context>
    <name>CDeviceTree</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Sync all device System Time</source>
        <translation>Systemzeit aller Geräte abgleichen</translation>
    </message>
    <message>
        <source>Auto Realplay Main Stream</source>
        <translation>Auto-Live mit Hauptstream</translation>
    </message>
    <message>
        <source>Auto Realplay Sub Stream</source>
        <translation>Auto-Live mit Substream</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message>
        <source>Sync The System Time</source>
        <translation>Systemzeit abgleichen</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>OpenAll By Main Stream</source>
        <translation>Alle mit Hauptstream öffnen</translation>
    </message>
    <message>
        <source>OpenAll By Sub Stream</source>
        <translation>Alle mit Substream öffnen</translation>
    </message>
    <message>
        <source>CloseAll Channels</source>
        <translation>Alle Kanäle schließen</translation>
    </message>
</context>
<context>
    <name>CDeviceTreeWidget</name>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>Bitte Kanäle auswählen!</translation>
    </message>
</context>
<context>
    <name>CDialogTitle</name>
    <message>
        <source>Max</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Verkleinern</translation>
    </message>
</context>
<context>
    <name>CDigiChannelCfgPanel</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>TimeSyn</source>
        <translation>Zeitabgleich</translation>
    </message>
    <message>
        <source>LinkMode</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>StayTime</source>
        <translation>Verweildauer</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>ConfigureList</source>
        <translation>Konfigurationsliste</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>ConfigureName</source>
        <translation>Konfigurationsname</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Entfernter Kanal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Mehrfach</translation>
    </message>
    <message>
        <source>CDigiChannelCfgPanel</source>
        <translation>Digitalkanäle</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelConfig</name>
    <message>
        <source>CDigitalChannelConfig</source>
        <translation>CDigitalChannelConfig</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Dekodieren</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>TourTime</source>
        <translation>Tourzeit</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>NetConfigList</source>
        <translation>Netzkonfigurationen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>NVR</source>
        <translation>NVR</translation>
    </message>
    <message>
        <source>AuxOff</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>UTC Date</source>
        <translation>UTC-Datum</translation>
    </message>
    <message>
        <source>Local Time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Zone Time</source>
        <translation>Zonenzeit</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Config Name</source>
        <translation>Konfigurationsname</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Remote Channel</source>
        <translation>Entfernter Kanal</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>SingleLink</source>
        <translation>Einzelverbindung</translation>
    </message>
    <message>
        <source>MulLink</source>
        <translation>Mehrfachverbindung</translation>
    </message>
    <message>
        <source>RealPriority</source>
        <translation>Echtzeit zuerst</translation>
    </message>
    <message>
        <source>FlowPriority</source>
        <translation>Fluss zuerst</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>A channel holds at most %1 remote configurations.</source>
        <translation>Ein Kanal fasst höchstens %1 entfernte Konfigurationen.</translation>
    </message>
</context>
<context>
    <name>CDigitalChannelStatusConfig</name>
    <message>
        <source>CDigitalChannelStatusConfig</source>
        <translation>CDigitalChannelStatusConfig</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>ExceedMaxLink</source>
        <translation>Max. Verbindungen überschritten</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>NoConfig</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message>
        <source>NoLogin</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>NoConnect</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>ForbitLocalIP</source>
        <translation>Lokale IP verboten</translation>
    </message>
    <message>
        <source>LoginFailed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Max Resolution</source>
        <translation>Max. Auflösung</translation>
    </message>
    <message>
        <source>Current Resolution</source>
        <translation>Aktuelle Auflösung</translation>
    </message>
    <message>
        <source>Connect Status</source>
        <translation>Verbindungsstatus</translation>
    </message>
</context>
<context>
    <name>CDiskConfig</name>
    <message>
        <source>CDiskConfig</source>
        <translation>CDiskConfig</translation>
    </message>
    <message>
        <source>R/W Disk</source>
        <translation>Lese-/Schreibplatte</translation>
    </message>
    <message>
        <source>Snapshot Disk</source>
        <translation>Schnappschuss-Platte</translation>
    </message>
    <message>
        <source>Read Only Disk</source>
        <translation>Nur-Lese-Platte</translation>
    </message>
    <message>
        <source>Redundant Disk</source>
        <translation>Redundante Platte</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Partition</source>
        <translation>Partitionieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Read/Wirte</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Nur Lesen</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Redundant</source>
        <translation>Redundant</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Total Size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Free Size</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Record StartTime</source>
        <translation>Aufnahmebeginn</translation>
    </message>
    <message>
        <source>Record EndTime</source>
        <translation>Aufnahmeende</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please select a storage!</source>
        <translation>Bitte einen Speicher wählen!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Work Disk ,can be read or written</source>
        <translation>Der Speicher wird als Arbeitsplatte gesetzt, lesbar und beschreibbar</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Snapshot Disk, and Store Snapshot Only, Are You Sure to Execute?</source>
        <translation>Der Speicher wird als Schnappschuss-Platte gesetzt und speichert nur Schnappschüsse. Wirklich ausführen?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment Read Only, All the Video Record will not be Covered, Are You Sure to Execute?</source>
        <translation>Der Speicher wird schreibgeschützt, keine Aufnahme wird überschrieben. Wirklich ausführen?</translation>
    </message>
    <message>
        <source>This Operation will Set the Storage Equipment As Redundant Disk, and Store Redundancy Only, Are You Sure to Execute?</source>
        <translation>Der Speicher wird als redundante Platte gesetzt und speichert nur Kopien. Wirklich ausführen?</translation>
    </message>
    <message>
        <source>This Operation Will Clear All Video Record In the Storage Equipment, Click OK to Continue, Click Cancel to Suspend</source>
        <translation>Alle Aufnahmen auf dem Speicher werden gelöscht. OK zum Fortfahren, Abbrechen zum Abbrechen</translation>
    </message>
    <message>
        <source>Are You Sure to Execute?</source>
        <translation>Wirklich ausführen?</translation>
    </message>
    <message>
        <source>Just read the disk can not be partitioned</source>
        <translation>Eine Nur-Lese-Platte kann nicht partitioniert werden</translation>
    </message>
    <message>
        <source>Save success</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Partition success,Need to reboot!</source>
        <translation>Partitioniert, Neustart erforderlich!</translation>
    </message>
    <message>
        <source>Format has finished!</source>
        <translation>Formatierung beendet!</translation>
    </message>
    <message>
        <source>Save success!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Save config failed!</source>
        <translation>Konfiguration konnte nicht gespeichert werden!</translation>
    </message>
</context>
<context>
    <name>CDiskPartitionWidget</name>
    <message>
        <source>Partiton</source>
        <translation>Partition</translation>
    </message>
    <message>
        <source>Record Partition</source>
        <translation>Aufnahmepartition</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Picture Partition</source>
        <translation>Bildpartition</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Record partition size can not be less than 1G</source>
        <translation>Die Aufnahmepartition muss mindestens 1 GB groß sein</translation>
    </message>
    <message>
        <source>Snap partition size can not be less than 1G</source>
        <translation>Die Bildpartition muss mindestens 1 GB groß sein</translation>
    </message>
</context>
<context>
    <name>CDisplayWidget</name>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No disk has been set yet, go to set?</source>
        <translation>Noch keine Festplatte eingerichtet. Jetzt einrichten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Close All Video</source>
        <translation>Alle Videos schließen</translation>
    </message>
    <message>
        <source>Close Video</source>
        <translation>Video schließen</translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitalzoom</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Press the key &apos;ESC&apos; to exit the full screen</source>
        <translation>ESC beendet den Vollbildmodus</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>Keine Berechtigung!</translation>
    </message>
</context>
<context>
    <name>CDomeCameraPresetPoint</name>
    <message>
        <source>CDomeCameraPresetPoint</source>
        <translation>Preset-Maske</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>AddShelterArea</source>
        <translation>Abdeckbereich hinzufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeDialog</name>
    <message>
        <source>begin time:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>end time:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Begin time must be earlier end time.</source>
        <translation>Der Beginn muss vor dem Ende liegen.</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>Nach Zeit laden</translation>
    </message>
</context>
<context>
    <name>CDownloadByTimeFinishedDialog</name>
    <message>
        <source>Open file path</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Continue download</source>
        <translation>Weiter herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>Nach Zeit laden</translation>
    </message>
</context>
<context>
    <name>CEMapView</name>
    <message>
        <source>Enter the edit mode</source>
        <translation>Bearbeitungsmodus starten</translation>
    </message>
    <message>
        <source>Cancel the editor</source>
        <translation>Bearbeitung beenden</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>CloseVideo</source>
        <translation>Video schließen</translation>
    </message>
    <message>
        <source>Channel has been placed!</source>
        <translation>Der Kanal ist bereits platziert!</translation>
    </message>
    <message>
        <source>Not edit mode are not allowed to drag and drop the device</source>
        <translation>Geräte lassen sich nur im Bearbeitungsmodus ziehen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>No map yet. Right-click here and choose &quot;Add Map&quot; to add a map picture.</source>
        <translation>Noch keine Karte. Klicken Sie hier mit der rechten Maustaste und wählen Sie „Karte hinzufügen“, um ein Kartenbild hinzuzufügen.</translation>
    </message>
    <message>
        <source>Click a map in the list to show it, or right-click here and choose &quot;Add Map&quot; to add a map picture.</source>
        <translation>Klicken Sie auf eine Karte in der Liste, um sie anzuzeigen, oder klicken Sie hier mit der rechten Maustaste und wählen Sie „Karte hinzufügen“, um ein Kartenbild hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>CEMapWidget</name>
    <message>
        <source>Show Priview When Alarm</source>
        <translation>Bei Alarm Vorschau zeigen</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Alle Kanäle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>The map file %1 cannot be read!</source>
        <translation>Die Kartendatei %1 kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>Map name is exist!</source>
        <translation>Der Kartenname existiert bereits!</translation>
    </message>
    <message>
        <source>FileName error, can not contain .[ ]%/\*?&lt;&gt;|</source>
        <translation>Ungültiger Dateiname, nicht erlaubt: .[ ]%/\*?&lt;&gt;|</translation>
    </message>
    <message>
        <source>File is Exist!</source>
        <translation>Die Datei existiert bereits!</translation>
    </message>
    <message>
        <source>The map folder %1 is a link.
Map pictures are neither read nor saved through it: put a folder in its place.</source>
        <translation>Der Kartenordner %1 ist ein Link.
Kartenbilder werden darüber weder gelesen noch gespeichert: Legen Sie an seiner Stelle einen Ordner an.</translation>
    </message>
</context>
<context>
    <name>CEditDeviceDlg</name>
    <message>
        <source>Add Device</source>
        <translation>Gerät hinzufügen</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Login Type:</source>
        <translation>Anmeldeart:</translation>
    </message>
    <message>
        <source>IP/Domain:</source>
        <translation>IP/Domain:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Cloud ID(Serial NO):</source>
        <translation>Cloud-ID (Seriennr.):</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IPV6 Address</source>
        <translation>IPv6-Adresse</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Channel Num</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CEditMapSources</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add Map</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>The path of picture is empty!</source>
        <translation>Der Bildpfad ist leer!</translation>
    </message>
    <message>
        <source>The name of picture is empty!</source>
        <translation>Der Bildname ist leer!</translation>
    </message>
</context>
<context>
    <name>CEncodeConfig</name>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CEncodeMediaConfig</name>
    <message>
        <source>Main Stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Extra Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Sehr schlecht</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Besser</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Bitratensteuerung</translation>
    </message>
    <message>
        <source>CBR</source>
        <translation>CBR</translation>
    </message>
    <message>
        <source>VBR</source>
        <translation>VBR</translation>
    </message>
    <message>
        <source>BitRate(Kb/s)</source>
        <translation>Bitrate (Kb/s)</translation>
    </message>
    <message>
        <source>I Frame Interval</source>
        <translation>I-Frame-Intervall</translation>
    </message>
    <message>
        <source>Video/Audio</source>
        <translation>Video/Audio</translation>
    </message>
    <message>
        <source>Static Encode Config</source>
        <translation>Statische Kodierung</translation>
    </message>
    <message>
        <source>Smart Encode</source>
        <translation>Intelligente Kodierung</translation>
    </message>
    <message>
        <source>Remote Preview</source>
        <translation>Fernvorschau</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>baseline</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>main profile</source>
        <translation>Main Profile</translation>
    </message>
    <message>
        <source>high profile</source>
        <translation>High Profile</translation>
    </message>
    <message>
        <source>Nothing was saved: this channel has no encode settings.</source>
        <translation>Nichts gespeichert: Dieser Kanal hat keine Kodiereinstellungen.</translation>
    </message>
    <message>
        <source>DIVX MPEG4</source>
        <translation>DIVX MPEG4</translation>
    </message>
    <message>
        <source>MS MPEG4</source>
        <translation>MS MPEG4</translation>
    </message>
    <message>
        <source>MPEG2</source>
        <translation>MPEG2</translation>
    </message>
    <message>
        <source>MPEG1</source>
        <translation>MPEG1</translation>
    </message>
    <message>
        <source>H.263</source>
        <translation>H.263</translation>
    </message>
    <message>
        <source>MJPG</source>
        <translation>MJPG</translation>
    </message>
    <message>
        <source>FCC MPEG4</source>
        <translation>FCC MPEG4</translation>
    </message>
    <message>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>H.265</source>
        <translation>H.265</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>CEncodeOverlayConfig</name>
    <message>
        <source>CEncodeOverlayConfig</source>
        <translation>CEncodeOverlayConfig</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Channel Display</source>
        <translation>Kanalname anzeigen</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>Zeit anzeigen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>175</source>
        <translation>175</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Aufnahmestatus</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Alarmstatus</translation>
    </message>
    <message>
        <source>Anti Shake</source>
        <translation>Bildstabilisierung</translation>
    </message>
    <message>
        <source>Region Mask Overlay</source>
        <translation>Privatzonen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CEncodeSnapShotConfig</name>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
</context>
<context>
    <name>CExceptionHandling</name>
    <message>
        <source>CExceptionHandling</source>
        <translation>CExceptionHandling</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Lower Limit</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Screen Tip</source>
        <translation>Bildschirmhinweis</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>WriteLog</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Auto Reboot</source>
        <translation>Auto-Neustart</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Storage Device Not Exist</source>
        <translation>Kein Speichergerät</translation>
    </message>
    <message>
        <source>Storage Space Lack Alarm</source>
        <translation>Speicherplatz knapp</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP-Konflikt</translation>
    </message>
    <message>
        <source>Network Abort</source>
        <translation>Netzwerk getrennt</translation>
    </message>
    <message>
        <source>Channel%1 Enable</source>
        <extracomment>%1 is the channel&apos;s number; the recording of the channel is linked.</extracomment>
        <translation>Kanal %1 (aktiviert)</translation>
    </message>
    <message>
        <source>Channel%1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>CFaceDetectConfig</name>
    <message>
        <source>CFaceDetectConfig</source>
        <translation>CFaceDetectConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Detect Area</source>
        <translation>Erkennungsbereich</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ-Aktion</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Meldung zeigen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CFaceDetectSelectAreaConfig</name>
    <message>
        <source>CFaceDetectSelectAreaConfig</source>
        <translation>Erkennungsbereich</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CFolderOpener</name>
    <message>
        <source>it does not exist</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <translation>%1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the program %1 is not installed</source>
        <translation>das Programm %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>%1 could not be started (%2)</source>
        <translation>%1 konnte nicht gestartet werden (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened: %2.</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it was not found (%1)</source>
        <translation>es wurde nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>no program that opens it is installed (%1)</source>
        <translation>kein Programm zum Öffnen ist installiert (%1)</translation>
    </message>
    <message>
        <source>the program that opens it failed (%1)</source>
        <translation>das Programm zum Öffnen ist gescheitert (%1)</translation>
    </message>
    <message>
        <source>%1 ended abnormally</source>
        <translation>%1 wurde abnormal beendet</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 endete mit dem Exit-Status %2</translation>
    </message>
</context>
<context>
    <name>CFuncWidgetManager</name>
    <message>
        <source>Hide alarm tip</source>
        <translation>Alarmhinweis ausblenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>load picture failed</source>
        <translation>Bild konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>CGlobalLogic</name>
    <message>
        <source>View Name</source>
        <translation>Ansichtsname</translation>
    </message>
    <message>
        <source>Capture Failed!</source>
        <translation>Schnappschuss fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Local Playback</source>
        <translation>Lokale Wiedergabe</translation>
    </message>
    <message>
        <source>Device Playback</source>
        <translation>Gerätewiedergabe</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Open Talk Failed</source>
        <translation>Sprechen konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Reboot device success</source>
        <translation>Gerät neu gestartet</translation>
    </message>
    <message>
        <source>Clear device log success</source>
        <translation>Geräteprotokoll gelöscht</translation>
    </message>
    <message>
        <source>Manual alarm success</source>
        <translation>Manueller Alarm ausgelöst</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Unknow Error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Invalid Param</source>
        <translation>Ungültiger Parameter</translation>
    </message>
    <message>
        <source>Device Not Exist</source>
        <translation>Gerät existiert nicht</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Connect Server Error!</source>
        <translation>Keine Verbindung zum Server!</translation>
    </message>
    <message>
        <source>Group Not Exist</source>
        <translation>Gruppe existiert nicht</translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Ungültiges Passwort</translation>
    </message>
    <message>
        <source>User Not Exist</source>
        <translation>Benutzer existiert nicht</translation>
    </message>
    <message>
        <source>Device Name Is Exist</source>
        <translation>Gerätename existiert bereits</translation>
    </message>
    <message>
        <source>Device IP Is Exist</source>
        <translation>Geräte-IP existiert bereits</translation>
    </message>
    <message>
        <source>Group Is Exist</source>
        <translation>Gruppe existiert bereits</translation>
    </message>
    <message>
        <source>No power</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Function is not supported</source>
        <translation>Funktion wird nicht unterstützt</translation>
    </message>
    <message>
        <source>User is Locked</source>
        <translation>Benutzer ist gesperrt</translation>
    </message>
    <message>
        <source>In BlackList</source>
        <translation>Auf der Sperrliste</translation>
    </message>
    <message>
        <source>Take effect affter reboot device</source>
        <translation>Wirksam nach Neustart des Geräts</translation>
    </message>
    <message>
        <source>Unkown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Device is not connected</source>
        <translation>Gerät ist nicht verbunden</translation>
    </message>
    <message>
        <source>Device is not existing</source>
        <translation>Gerät existiert nicht</translation>
    </message>
    <message>
        <source>Open file error</source>
        <translation>Fehler beim Öffnen der Datei</translation>
    </message>
    <message>
        <source>No enough Memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Ungültiges Format</translation>
    </message>
    <message>
        <source>Update part fail</source>
        <translation>Teil-Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid hardware</source>
        <translation>Ungültige Hardware</translation>
    </message>
    <message>
        <source>Invalid vendor</source>
        <translation>Ungültiger Hersteller</translation>
    </message>
    <message>
        <source>Invalid compalible</source>
        <translation>Ungültige Kompatibilität</translation>
    </message>
    <message>
        <source>Invalid version</source>
        <translation>Ungültige Version</translation>
    </message>
    <message>
        <source>Invalid wifi drive</source>
        <translation>Ungültiger WLAN-Treiber</translation>
    </message>
    <message>
        <source>The stored record of this account is damaged; it was left as it is. Restore a backup or ask the administrator.</source>
        <translation>Der gespeicherte Eintrag dieses Kontos ist beschädigt und wurde unverändert gelassen. Stellen Sie eine Sicherung wieder her oder fragen Sie den Administrator.</translation>
    </message>
    <message>
        <source>Reboot error,%1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Neustart fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>Clear device log error,%1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Geräteprotokoll konnte nicht gelöscht werden (%1)</translation>
    </message>
    <message>
        <source>Manual alarm failed,%1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>Manueller Alarm fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>This change is kept only until %1 ends: the local store cannot be written (%2).</source>
        <translation>Diese Änderung bleibt nur erhalten, bis %1 endet: Der lokale Speicher kann nicht geschrieben werden (%2).</translation>
    </message>
</context>
<context>
    <name>CHomeWidget</name>
    <message>
        <source>General Functions</source>
        <translation>Allgemeine Funktionen</translation>
    </message>
    <message>
        <source>Config Manager</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
</context>
<context>
    <name>CIniFile</name>
    <message>
        <source>%1 (owner %2, mode %3; this program runs as %4)</source>
        <translation>%1 (Eigentümer %2, Modus %3; dieses Programm läuft als %4)</translation>
    </message>
    <message>
        <source>%1: the folder %2 (owner %3, mode %4; this program runs as %5)</source>
        <translation>%1: der Ordner %2 (Eigentümer %3, Modus %4; dieses Programm läuft als %5)</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read:</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden:</translation>
    </message>
    <message>
        <source>The program goes on with its default settings and saves none there.</source>
        <translation>Das Programm arbeitet mit den Standardeinstellungen weiter und speichert dort keine.</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <translation>%1, keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>CInputDialog</name>
    <message>
        <source>New Scheme</source>
        <translation>Neues Schema</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Scheme name can&apos;t be empty</source>
        <translation>Der Schemaname darf nicht leer sein</translation>
    </message>
    <message>
        <source>Scheme name has existing</source>
        <translation>Der Schemaname existiert bereits</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>CIntelligentAlarmConfig</name>
    <message>
        <source>Blur Detect</source>
        <translation>Unschärfeerkennung</translation>
    </message>
    <message>
        <source>Plate Detect</source>
        <translation>Kennzeichenerkennung</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>Gesichtserkennung</translation>
    </message>
</context>
<context>
    <name>CItemCBGroupDelegate</name>
    <message>
        <source>Default Group</source>
        <translation>Standardgruppe</translation>
    </message>
</context>
<context>
    <name>CKalendoDeviceSetWidget</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Device is  not login,.And can not add.</source>
        <translation>Das Gerät ist nicht angemeldet und kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Max record plan channel number.</source>
        <translation>Höchstzahl an Kanälen im Aufnahmeplan erreicht.</translation>
    </message>
    <message>
        <source>This device&apos;s id has added.</source>
        <translation>Diese Geräte-ID wurde bereits hinzugefügt.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Do you want to add all channel of this device?</source>
        <translation>Alle Kanäle dieses Geräts hinzufügen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Device is not existing.</source>
        <translation>Das Gerät existiert nicht.</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>CKalendoDiskSetWidget</name>
    <message>
        <source>File Packet Time:</source>
        <translation>Dateilänge:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>(10~60)</source>
        <translation>(10~60)</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>Reserve auf Festplatte:</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>(0~500)</source>
        <translation>(0~500)</translation>
    </message>
    <message>
        <source>Alarm Record Time</source>
        <translation>Alarmaufnahmezeit</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(10~120)</source>
        <translation>(10~120)</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Disk No.</source>
        <translation>Platte Nr.</translation>
    </message>
    <message>
        <source>Total Capacity(GB)</source>
        <translation>Gesamt (GB)</translation>
    </message>
    <message>
        <source>Used Capacity(GB)</source>
        <translation>Belegt (GB)</translation>
    </message>
    <message>
        <source>Remaining Capacity(GB)</source>
        <translation>Frei (GB)</translation>
    </message>
    <message>
        <source>Remaining Percentage(%)</source>
        <translation>Frei (%)</translation>
    </message>
    <message>
        <source>The packet time must be more than 10 and less than 60 minutes</source>
        <translation>Die Dateilänge muss zwischen 10 und 60 Minuten liegen</translation>
    </message>
    <message>
        <source>The alarm record delay time must be more than 10 and less than 120 seconds</source>
        <translation>Die Nachlaufzeit der Alarmaufnahme muss zwischen 10 und 120 Sekunden liegen</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The space is more than every disk space!Sure to Save?</source>
        <translation>Die Reserve ist größer als eine Festplatte! Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>CKalendoPeriodWidget</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Period1</source>
        <translation>Zeitraum 1</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Period2</source>
        <translation>Zeitraum 2</translation>
    </message>
    <message>
        <source>Period3</source>
        <translation>Zeitraum 3</translation>
    </message>
    <message>
        <source>Period4</source>
        <translation>Zeitraum 4</translation>
    </message>
    <message>
        <source>Period5</source>
        <translation>Zeitraum 5</translation>
    </message>
    <message>
        <source>Period6</source>
        <translation>Zeitraum 6</translation>
    </message>
    <message>
        <source>Week Day</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>All Week</source>
        <translation>Ganze Woche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Record Plan Time</source>
        <translation>Aufnahmezeiten</translation>
    </message>
</context>
<context>
    <name>CKalendoTimeSetWidget</name>
    <message>
        <source>Record Channel</source>
        <translation>Aufnahmekanal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>Bewegungsalarm</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Week Plan</source>
        <translation>Wochenplan</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Default Success</source>
        <translation>Standard wiederhergestellt</translation>
    </message>
    <message>
        <source>Save Success</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Time config has changed!Whether to save?</source>
        <translation>Die Zeiteinstellungen wurden geändert. Speichern?</translation>
    </message>
</context>
<context>
    <name>CKalendoVersionWidget</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Max Support Channels</source>
        <translation>Max. Kanäle</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>CKalendoWidget</name>
    <message>
        <source>Record Plan</source>
        <translation>Aufnahmeplan</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Device Set</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Disk Set</source>
        <translation>Festplatten</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Run status is not started</source>
        <translation>Betriebsstatus: nicht gestartet</translation>
    </message>
    <message>
        <source>Run status start</source>
        <translation>Betriebsstatus: gestartet</translation>
    </message>
    <message>
        <source>Run status logging in</source>
        <translation>Betriebsstatus: meldet sich an</translation>
    </message>
    <message>
        <source>Run status login failed</source>
        <translation>Betriebsstatus: Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Run status is running(no power)</source>
        <translation>Betriebsstatus: läuft (keine Berechtigung)</translation>
    </message>
    <message>
        <source>Run status is running</source>
        <translation>Betriebsstatus: läuft</translation>
    </message>
    <message>
        <source>Run status is stopping</source>
        <translation>Betriebsstatus: wird angehalten</translation>
    </message>
    <message>
        <source>Run status has stopped</source>
        <translation>Betriebsstatus: angehalten</translation>
    </message>
    <message>
        <source>Record function is not started</source>
        <translation>Aufnahme: nicht gestartet</translation>
    </message>
    <message>
        <source>Record function is starting</source>
        <translation>Aufnahme: startet</translation>
    </message>
    <message>
        <source>Record function is recording</source>
        <translation>Aufnahme: läuft</translation>
    </message>
    <message>
        <source>Record function is stopping</source>
        <translation>Aufnahme: wird angehalten</translation>
    </message>
    <message>
        <source>Record function has stopped</source>
        <translation>Aufnahme: angehalten</translation>
    </message>
</context>
<context>
    <name>CLPRAutoConrolGateWidget</name>
    <message>
        <source>CLPRAutoConrolGateWidget</source>
        <translation>CLPRAutoConrolGateWidget</translation>
    </message>
    <message>
        <source>Entry Enable</source>
        <translation>Einfahrt aktiv</translation>
    </message>
    <message>
        <source>Exit Enable</source>
        <translation>Ausfahrt aktiv</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Success</source>
        <translation>Schrankensteuerung gelesen</translation>
    </message>
    <message>
        <source>Get Auto Control Gate Config Failed</source>
        <translation>Schrankensteuerung konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Success</source>
        <translation>Schrankensteuerung gespeichert</translation>
    </message>
    <message>
        <source>Set Auto Control Gate Config Failed</source>
        <translation>Schrankensteuerung konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>CLPRBlackListOpertionWidget</name>
    <message>
        <source>CLPRBlackListOpertionWidget</source>
        <translation>CLPRBlackListOpertionWidget</translation>
    </message>
    <message>
        <source>Black Or White List</source>
        <translation>Schwarz- oder Weißliste</translation>
    </message>
    <message>
        <source>Seek Mode</source>
        <translation>Suchmodus</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>Weißliste</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Schwarzliste</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Empty Plate Code</source>
        <translation>Leeres Kennzeichen</translation>
    </message>
</context>
<context>
    <name>CLPRBlackWhiteListImportOrExportWidget</name>
    <message>
        <source>CLPRBlackWhiteListImportOrExportWidget</source>
        <translation>CLPRBlackWhiteListImportOrExportWidget</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>Weißliste</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export White Model</source>
        <translation>Weißlisten-Vorlage exportieren</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Schwarzliste</translation>
    </message>
    <message>
        <source>Export Black Model</source>
        <translation>Schwarzlisten-Vorlage exportieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Import </source>
        <translation>Importieren </translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exportieren </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Please select a file.</source>
        <translation>Bitte eine Datei wählen.</translation>
    </message>
    <message>
        <source>Please select a path.</source>
        <translation>Bitte einen Pfad wählen.</translation>
    </message>
    <message>
        <source>Export model success.</source>
        <translation>Vorlage exportiert.</translation>
    </message>
    <message>
        <source>Export model failed.</source>
        <translation>Vorlage konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CLPRConfig</name>
    <message>
        <source>Plate Area and Config</source>
        <translation>Kennzeichenbereich und Einstellungen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>Provinz</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>Kennzeichenpräfix</translation>
    </message>
    <message>
        <source>License plate Type</source>
        <translation>Kennzeichentyp</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Max. Breite</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Min. Breite</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>Max. oder Min. Breite falsch.</translation>
    </message>
</context>
<context>
    <name>CLPRDetectConfig</name>
    <message>
        <source>CLPRDetectConfig</source>
        <translation>CLPRDetectConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Lpr Info</source>
        <translation>Kennzeichen-Info</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ-Aktion</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Meldung zeigen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CLPREntryExitSetWidget</name>
    <message>
        <source>CLPREntryExitSetWidget</source>
        <translation>CLPREntryExitSetWidget</translation>
    </message>
    <message>
        <source>Camera Mode</source>
        <translation>Kameramodus</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Einfahrt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ausfahrt</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Success</source>
        <translation>Ein-/Ausfahrt gelesen</translation>
    </message>
    <message>
        <source>Get Entry Exit Set Config Failed</source>
        <translation>Ein-/Ausfahrt konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Success</source>
        <translation>Ein-/Ausfahrt gespeichert</translation>
    </message>
    <message>
        <source>Set Entry Exit Set Config Failed</source>
        <translation>Ein-/Ausfahrt konnte nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowConfigWidget</name>
    <message>
        <source>CLPRLedShowConfigWidget</source>
        <translation>CLPRLedShowConfigWidget</translation>
    </message>
    <message>
        <source>Audio Enable</source>
        <translation>Ton aktiv</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED-Anzeige</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Veh Left</source>
        <translation>Freie Plätze</translation>
    </message>
    <message>
        <source>Plate Code</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Veh Pay</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Veh Time</source>
        <translation>Parkzeit</translation>
    </message>
    <message>
        <source>Veh Period</source>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigener Text</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Zweite Zeile</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Free parking </source>
        <translation>Freie Plätze </translation>
    </message>
    <message>
        <source>Show Plate Code</source>
        <translation>Kennzeichen zeigen</translation>
    </message>
    <message>
        <source>Welcome to Tessmoor</source>
        <translation>Willkommen in Tessmoor</translation>
    </message>
    <message>
        <source>Please Pay </source>
        <translation>Bitte zahlen </translation>
    </message>
    <message>
        <source> yuan</source>
        <translation> Yuan</translation>
    </message>
    <message>
        <source>Stop Car for</source>
        <translation>Parkdauer</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>Valid for </source>
        <translation>Gültig für </translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Get Led Set Config Success</source>
        <translation>LED-Einstellungen gelesen</translation>
    </message>
    <message>
        <source>Get Led Set Config Failed</source>
        <translation>LED-Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Set Led Set Config Success</source>
        <translation>LED-Einstellungen gespeichert</translation>
    </message>
    <message>
        <source>Set Led Set Config Failed</source>
        <translation>LED-Einstellungen konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>CLPRLedShowWidget</name>
    <message>
        <source>CLPRLedShowWidget</source>
        <translation>CLPRLedShowWidget</translation>
    </message>
    <message>
        <source>Show Type</source>
        <translation>Anzeigetyp</translation>
    </message>
    <message>
        <source>Line No</source>
        <translation>Zeile Nr.</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>Freie Plätze</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Get Led Show Config Success</source>
        <translation>LED-Anzeige gelesen</translation>
    </message>
    <message>
        <source>Get Led Show Config Failed</source>
        <translation>LED-Anzeige konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>LED-Anzeige gespeichert</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>LED-Anzeige konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>yuan</source>
        <translation>Yuan</translation>
    </message>
</context>
<context>
    <name>CLPRPlateAreaSetDialog</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Province Name</source>
        <translation>Provinz</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>License plate prefix</source>
        <translation>Kennzeichenpräfix</translation>
    </message>
    <message>
        <source>Plate Type</source>
        <translation>Kennzeichentyp</translation>
    </message>
    <message>
        <source>Plate Color</source>
        <translation>Kennzeichenfarbe</translation>
    </message>
    <message>
        <source>Vehicle Brond Type</source>
        <translation>Fahrzeugmarke</translation>
    </message>
    <message>
        <source>Vehicle Size Type</source>
        <translation>Fahrzeuggröße</translation>
    </message>
    <message>
        <source>Vehicle Color Type</source>
        <translation>Fahrzeugfarbe</translation>
    </message>
    <message>
        <source>Max Width</source>
        <translation>Max. Breite</translation>
    </message>
    <message>
        <source>Min Width</source>
        <translation>Min. Breite</translation>
    </message>
    <message>
        <source>Plate Unknown</source>
        <translation>Kennzeichen unbekannt</translation>
    </message>
    <message>
        <source>Plate Blue</source>
        <translation>Kennzeichen blau</translation>
    </message>
    <message>
        <source>Plate Black</source>
        <translation>Kennzeichen schwarz</translation>
    </message>
    <message>
        <source>Plate Yellow</source>
        <translation>Kennzeichen gelb</translation>
    </message>
    <message>
        <source>Plate Yellow2</source>
        <translation>Kennzeichen gelb 2</translation>
    </message>
    <message>
        <source>Plate Police</source>
        <translation>Kennzeichen Polizei</translation>
    </message>
    <message>
        <source>Plate Army Police</source>
        <translation>Kennzeichen Militärpolizei</translation>
    </message>
    <message>
        <source>Plate Individuality</source>
        <translation>Kennzeichen individuell</translation>
    </message>
    <message>
        <source>Plate Army</source>
        <translation>Kennzeichen Militär</translation>
    </message>
    <message>
        <source>Plate Army2</source>
        <translation>Kennzeichen Militär 2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>Toyota</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>Volkswagen</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>Peugeot</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>Hyundai</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>Buick</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>Audi</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>Kia</translation>
    </message>
    <message>
        <source>Jeep</source>
        <translation>Jeep</translation>
    </message>
    <message>
        <source>Tord</source>
        <translation>Tord</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>Benz</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>BMW</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>Suzuki</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>Citroen</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>Nissan</translation>
    </message>
    <message>
        <source>Mitsubishi</source>
        <translation>Mitsubishi</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>Lexus</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>Chevrolet</translation>
    </message>
    <message>
        <source>Volvo</source>
        <translation>Volvo</translation>
    </message>
    <message>
        <source>Fiat</source>
        <translation>Fiat</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>BYD</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>Chery</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Pkw</translation>
    </message>
    <message>
        <source>Minibus</source>
        <translation>Kleinbus</translation>
    </message>
    <message>
        <source>Bule</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Plate Area and Config</source>
        <translation>Kennzeichenbereich und Einstellungen</translation>
    </message>
    <message>
        <source>MaxWidth or MinWidth error.</source>
        <translation>Max. oder Min. Breite falsch.</translation>
    </message>
    <message>
        <source>Get Area Set Config Failed</source>
        <translation>Bereichseinstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Get Area Set Config Success</source>
        <translation>Bereichseinstellungen gelesen</translation>
    </message>
    <message>
        <source>Set Area Set Config Failed</source>
        <translation>Bereichseinstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Set Area Set Config Success</source>
        <translation>Bereichseinstellungen gespeichert</translation>
    </message>
</context>
<context>
    <name>CLPRRealPlayConfigWidget</name>
    <message>
        <source>CLPRRealPlayConfigWidget</source>
        <translation>CLPRRealPlayConfigWidget</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Lichtmodus</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>RC Mode</source>
        <translation>Erkennungsmodus</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Open Gate</source>
        <translation>Schranke öffnen</translation>
    </message>
    <message>
        <source>Set Area</source>
        <translation>Bereich festlegen</translation>
    </message>
    <message>
        <source>LPR Config</source>
        <translation>Kennzeichen-Einstellungen</translation>
    </message>
    <message>
        <source>Led Show</source>
        <translation>LED-Anzeige</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>ge</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Auto Adjust</source>
        <translation>Automatisch anpassen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Group Coil</source>
        <translation>Schleifengruppe</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Free parking</source>
        <translation>Freie Plätze</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Zweite Zeile</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Unkown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Set Led Show Config Success</source>
        <translation>LED-Anzeige gespeichert</translation>
    </message>
    <message>
        <source>Set Led Show Config Failed</source>
        <translation>LED-Anzeige konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Open Gate Config Success</source>
        <translation>Schranke geöffnet</translation>
    </message>
    <message>
        <source>Open Gate Config Failed</source>
        <translation>Schranke konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>CLanguage</name>
    <message>
        <source>en_US</source>
        <extracomment>The locale (language_COUNTRY) whose numbers go with these texts: its decimal point.</extracomment>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>%1KB</source>
        <extracomment>A size in kilobytes; %1 is the number.</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1MB</source>
        <extracomment>A size in megabytes; %1 is the number.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1GB</source>
        <extracomment>A size in gigabytes; %1 is the number.</extracomment>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>CLightControlDialog</name>
    <message>
        <source>Light Control Config</source>
        <translation>Lichtsteuerung</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>K</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>Zeitst.</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>Fernst.</translation>
    </message>
    <message>
        <source>+ TempC</source>
        <translation>+ Temp.st.</translation>
    </message>
    <message>
        <source>+ illC</source>
        <translation>+ Lichtst.</translation>
    </message>
    <message>
        <source>parameter settings</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>CLinkProjectConfig</name>
    <message>
        <source>Alarm Link Config</source>
        <translation>Alarmverknüpfung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>Kein Kanal</translation>
    </message>
    <message>
        <source>WndNum</source>
        <translation>Fensterzahl</translation>
    </message>
    <message>
        <source>VideoNum</source>
        <translation>Videozahl</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>Der Kanal ist bereits gebunden!</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>Mindestens eine Kamera binden!</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>Max. Fensterzahl:</translation>
    </message>
</context>
<context>
    <name>CLoadingWidget</name>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>SendData</source>
        <translation>Daten senden</translation>
    </message>
    <message>
        <source>Upgrading</source>
        <translation>Wird aktualisiert</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Device:%1 Upgrade Failed</source>
        <extracomment>%1 is the device&apos;s address.</extracomment>
        <translation>Gerät %1: Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>Device:%1 Upgrade Success</source>
        <extracomment>%1 is the device&apos;s address.</extracomment>
        <translation>Gerät %1: Update erfolgreich</translation>
    </message>
</context>
<context>
    <name>CLogInfoClient</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Start Preview</source>
        <translation>Vorschau starten</translation>
    </message>
    <message>
        <source>Stop Preview</source>
        <translation>Vorschau beenden</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Wiedergabe beenden</translation>
    </message>
    <message>
        <source>Download Record</source>
        <translation>Aufnahme herunterladen</translation>
    </message>
    <message>
        <source>Open Sound</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Close Sound</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>Sprechen starten</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>Sprechen beenden</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-Steuerung</translation>
    </message>
    <message>
        <source>Change Video Color</source>
        <translation>Videofarbe ändern</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Ansicht speichern</translation>
    </message>
    <message>
        <source>Remove View</source>
        <translation>Ansicht entfernen</translation>
    </message>
    <message>
        <source>Call View</source>
        <translation>Ansicht aufrufen</translation>
    </message>
    <message>
        <source>Save Tour Node</source>
        <translation>Tourpunkt speichern</translation>
    </message>
    <message>
        <source>Remove Tour Node</source>
        <translation>Tourpunkt entfernen</translation>
    </message>
    <message>
        <source>Call Tour</source>
        <translation>Tour aufrufen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>BeginTime:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>EndTime:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Operation Log</source>
        <translation>Bedienprotokoll</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>Der Beginn liegt nach dem Ende</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>Keine Protokolle</translation>
    </message>
    <message>
        <source>Stream Type:</source>
        <translation>Streamtyp:</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Client Log</source>
        <translation>Client-Protokoll</translation>
    </message>
    <message>
        <source>Excel File (*.xls)</source>
        <translation>Excel-Datei (*.xls)</translation>
    </message>
    <message>
        <source>The client log cannot be searched (%1).</source>
        <translation>Das Client-Protokoll kann nicht durchsucht werden (%1).</translation>
    </message>
</context>
<context>
    <name>CLogInfoDevice</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Begin Time:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>End Time:</source>
        <translation>Ende:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Gerätename:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Begin time more than end time</source>
        <translation>Der Beginn liegt nach dem Ende</translation>
    </message>
    <message>
        <source>There is no device!</source>
        <translation>Kein Gerät vorhanden!</translation>
    </message>
    <message>
        <source>No logs</source>
        <translation>Keine Protokolle</translation>
    </message>
    <message>
        <source>Save Success !</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Save Fail</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>SystemManager</source>
        <translation>Systemverwaltung</translation>
    </message>
    <message>
        <source>ConfigOperation</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>Speicherverwaltung</translation>
    </message>
    <message>
        <source>AlarmEvent</source>
        <translation>Alarmereignis</translation>
    </message>
    <message>
        <source>RecordOperation</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>UserManager</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>FileAccess</source>
        <translation>Dateizugriff</translation>
    </message>
    <message>
        <source>Event Start</source>
        <translation>Ereignis Beginn</translation>
    </message>
    <message>
        <source>Event Stop</source>
        <translation>Ereignis Ende</translation>
    </message>
    <message>
        <source>Event Latch</source>
        <translation>Ereignis gehalten</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Time Changed</source>
        <translation>Zeit geändert</translation>
    </message>
    <message>
        <source>Check Time</source>
        <translation>Zeit geprüft</translation>
    </message>
    <message>
        <source>Modify Time</source>
        <translation>Zeit gestellt</translation>
    </message>
    <message>
        <source>Recover Time</source>
        <translation>Zeit wiederhergestellt</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>Server Error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Set Time</source>
        <translation>Zeit stellen</translation>
    </message>
    <message>
        <source>Nat Server</source>
        <translation>NAT-Server</translation>
    </message>
    <message>
        <source>Save System State</source>
        <translation>Systemzustand speichern</translation>
    </message>
    <message>
        <source>Save Config</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Set Driver</source>
        <translation>Laufwerk einrichten</translation>
    </message>
    <message>
        <source>ClearDriver</source>
        <translation>Laufwerk leeren</translation>
    </message>
    <message>
        <source>Disk Over</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>Disk Changed</source>
        <translation>Festplatte gewechselt</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Festplattenfehler</translation>
    </message>
    <message>
        <source>Local Alarm</source>
        <translation>Lokaler Alarm</translation>
    </message>
    <message>
        <source>Alarm Net</source>
        <translation>Netzalarm</translation>
    </message>
    <message>
        <source>Alarm Manual</source>
        <translation>Manueller Alarm</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Loss Detect</source>
        <translation>Verlusterkennung</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Kameraabdeckung</translation>
    </message>
    <message>
        <source>Video Split</source>
        <translation>Videoteilung</translation>
    </message>
    <message>
        <source>Storage Failure</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Storage Low Space</source>
        <translation>Speicherplatz knapp</translation>
    </message>
    <message>
        <source>Net Abort</source>
        <translation>Netzwerk getrennt</translation>
    </message>
    <message>
        <source>Storage Not Exist</source>
        <translation>Kein Speicher vorhanden</translation>
    </message>
    <message>
        <source>IP Conflict</source>
        <translation>IP-Konflikt</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>Manuelle Aufnahme</translation>
    </message>
    <message>
        <source>Timing Record</source>
        <translation>Zeitplanaufnahme</translation>
    </message>
    <message>
        <source>Close Record</source>
        <translation>Aufnahme beendet</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Benutzer ändern</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Gruppe ändern</translation>
    </message>
    <message>
        <source>File Access Error</source>
        <translation>Dateizugriffsfehler</translation>
    </message>
    <message>
        <source>File Search</source>
        <translation>Dateisuche</translation>
    </message>
    <message>
        <source>File Access</source>
        <translation>Dateizugriff</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>GUI</translation>
    </message>
    <message>
        <source>Play Back</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Video Widget</source>
        <translation>Videofenster</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>Videofarbe</translation>
    </message>
    <message>
        <source>OSD Info</source>
        <translation>OSD-Info</translation>
    </message>
    <message>
        <source>Alarm Out</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Clear Driver</source>
        <translation>Laufwerk leeren</translation>
    </message>
    <message>
        <source>NetIP Conflict</source>
        <translation>IP-Konflikt</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>NetCommon</source>
        <translation>Netzwerk allgemein</translation>
    </message>
    <message>
        <source>NetDNS</source>
        <translation>DNS-Server</translation>
    </message>
    <message>
        <source>MotionDetect</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>NetDHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>EncodeStaticParam</source>
        <translation>Kodierung (statische Parameter)</translation>
    </message>
    <message>
        <source>EncodeStaticParamV2</source>
        <translation>Kodierung (statische Parameter V2)</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>NetDDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>NetEmail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>NetNTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>NetPPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Nat</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Param</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>StorageNotExist</source>
        <translation>Kein Speicher vorhanden</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>RemoteDeviceV3</source>
        <translation>Ferngeräte</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>Net3G</source>
        <translation>Mobilfunk (3G)</translation>
    </message>
    <message>
        <source>AlarmServer</source>
        <translation>Alarmserver</translation>
    </message>
    <message>
        <source>DecodeParam</source>
        <translation>Dekodierung</translation>
    </message>
    <message>
        <source>Correspondent</source>
        <translation>Gegenstelle</translation>
    </message>
    <message>
        <source>NetAlarm</source>
        <translation>Netzalarm</translation>
    </message>
    <message>
        <source>PTZAlarmProtocol</source>
        <translation>PTZ-Alarmprotokoll</translation>
    </message>
    <message>
        <source>AccountManual</source>
        <translation>Benutzerkonten</translation>
    </message>
    <message>
        <source>ExUserMap</source>
        <translation>Benutzerzuordnung</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>VideoOut</source>
        <translation>Videoausgang</translation>
    </message>
    <message>
        <source>CarPlate</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>ParameterEx</source>
        <translation>Erweiterte Parameter</translation>
    </message>
    <message>
        <source>NetAbort</source>
        <translation>Netzwerk getrennt</translation>
    </message>
    <message>
        <source>ParamEx</source>
        <translation>Zusatzparameter</translation>
    </message>
    <message>
        <source>FtpAutoUpload</source>
        <translation>Automatischer FTP-Upload</translation>
    </message>
    <message>
        <source>TranCommData</source>
        <translation>Serielle Datenübertragung</translation>
    </message>
    <message>
        <source>[%1]%2</source>
        <extracomment>Device log, every remark that starts with a tag: %1 the tag (an operation, an event&apos;s state), %2 the text after it.</extracomment>
        <translation>[%1] %2</translation>
    </message>
    <message>
        <source>%1%2 Channel</source>
        <extracomment>Device log, an alarm event on a channel, after its state: %1 the alarm, %2 the channel&apos;s number.</extracomment>
        <translation>%1, Kanal %2</translation>
    </message>
</context>
<context>
    <name>CLogInfoWidget</name>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>CLogStorage</name>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash-Speicher</translation>
    </message>
    <message>
        <source>Log Storage Ctrl</source>
        <translation>Protokollspeicher</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CLoginDlg</name>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation>ARSP</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Account Type:</source>
        <translation>Kontotyp:</translation>
    </message>
    <message>
        <source>UserName:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Passwort merken</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Identification failed: user is empty!</source>
        <translation>Anmeldung fehlgeschlagen: Benutzername fehlt!</translation>
    </message>
</context>
<context>
    <name>CLprBlackWhiteListConfigWidget</name>
    <message>
        <source>CLprBlackWhiteListConfigWidget</source>
        <translation>CLprBlackWhiteListConfigWidget</translation>
    </message>
    <message>
        <source>White List</source>
        <translation>Weißliste</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Arbeitsmodus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>OffLine Work</source>
        <translation>Nur offline</translation>
    </message>
    <message>
        <source>Always Work</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Iganre Chinese</source>
        <translation>Chinesische Zeichen ignorieren</translation>
    </message>
    <message>
        <source>Similar Char</source>
        <translation>Ähnliche Zeichen</translation>
    </message>
    <message>
        <source>Plain Char</source>
        <translation>Normale Zeichen</translation>
    </message>
    <message>
        <source>Misunderstanding length</source>
        <translation>Längenabweichung</translation>
    </message>
    <message>
        <source>Black List</source>
        <translation>Schwarzliste</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Success</source>
        <translation>Listenmodus gelesen</translation>
    </message>
    <message>
        <source>Get Black White List Mode Config Failed</source>
        <translation>Listenmodus konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Set Black White List Mode Config Success</source>
        <translation>Listenmodus gespeichert</translation>
    </message>
</context>
<context>
    <name>CLprConfigDialog</name>
    <message>
        <source>Plate Config</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Entry Exit Set</source>
        <translation>Ein-/Ausfahrt</translation>
    </message>
    <message>
        <source>Auto Control Gate</source>
        <translation>Schrankensteuerung</translation>
    </message>
    <message>
        <source>Led Config</source>
        <translation>LED-Anzeige</translation>
    </message>
    <message>
        <source>Black and White List Mode</source>
        <translation>Schwarz-/Weißliste</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>Import und Export</translation>
    </message>
</context>
<context>
    <name>CMainIni</name>
    <message>
        <source>Halvern Cloud ID</source>
        <translation>Halvern-Cloud-ID</translation>
    </message>
</context>
<context>
    <name>CMainTabBar</name>
    <message>
        <source>Application of a new version is released, click to download</source>
        <translation>Eine neue Version ist erschienen, zum Herunterladen klicken</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Oberfläche wechseln</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Drag Out of the window</source>
        <translation>Aus dem Fenster ziehen</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>ZUL help document</source>
        <translation>ZUL-Hilfe</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>Möchten Sie das Programm jetzt neu starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CMapImageItem</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
</context>
<context>
    <name>CMapLabelItem</name>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
</context>
<context>
    <name>CMapPictures</name>
    <message>
        <source>The map pictures in use take more than %1 MB: this picture is not shown.</source>
        <translation>Die verwendeten Kartenbilder belegen mehr als %1 MB: Dieses Bild wird nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>CMapScene</name>
    <message>
        <source>Load picture from %1 false!</source>
        <translation>Bild aus %1 konnte nicht geladen werden!</translation>
    </message>
</context>
<context>
    <name>CModelManager</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IP/Port</source>
        <translation>IP/Port</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Disk Status</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Record Status</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verb.</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>Bearbeitungsstatus</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>Alarmtyp</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>Planname</translation>
    </message>
    <message>
        <source>Plan Description</source>
        <translation>Planbeschreibung</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Device Status</source>
        <translation>Gerätestatus</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Upgrade Progress</source>
        <translation>Update-Fortschritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Default Group</source>
        <translation>Standardgruppe</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Onvif</source>
        <translation>Onvif</translation>
    </message>
    <message>
        <source>DH</source>
        <translation>DH</translation>
    </message>
    <message>
        <source>JC</source>
        <translation>JC</translation>
    </message>
    <message>
        <source>Velmar</source>
        <translation>Velmar</translation>
    </message>
    <message>
        <source>Tamrix</source>
        <translation>Tamrix</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Videoverlust</translation>
    </message>
    <message>
        <source>Exteranl</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>VideoAnalyse</source>
        <translation>Videoanalyse</translation>
    </message>
    <message>
        <source>Video Blind</source>
        <translation>Kameraabdeckung</translation>
    </message>
    <message>
        <source>Disk  Full</source>
        <translation>Festplatte voll</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Festplattenfehler</translation>
    </message>
    <message>
        <source>Human Detect</source>
        <translation>Personenerkennung</translation>
    </message>
    <message>
        <source>Unprocess</source>
        <translation>Unbearbeitet</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>%1 Happen</source>
        <extracomment>Alarm list, the type of an alarm that began: %1 the alarm&apos;s kind.</extracomment>
        <translation>%1 (Beginn)</translation>
    </message>
    <message>
        <source>%1 Stop</source>
        <extracomment>Alarm list, the type of an alarm that ended: %1 the alarm&apos;s kind.</extracomment>
        <translation>%1 (Ende)</translation>
    </message>
</context>
<context>
    <name>CModifyDeviceIP</name>
    <message>
        <source>Modify device IP</source>
        <translation>Geräte-IP ändern</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>Auto GetAddress</source>
        <translation>Adresse automatisch beziehen</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No information is available on the LAN</source>
        <translation>Im LAN sind keine Informationen verfügbar</translation>
    </message>
    <message>
        <source>Get ip success!</source>
        <translation>IP bezogen!</translation>
    </message>
    <message>
        <source>Please modify ip by hand!</source>
        <translation>Bitte die IP von Hand ändern!</translation>
    </message>
    <message>
        <source>Get ip failed!</source>
        <translation>IP konnte nicht bezogen werden!</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>Netzmaske konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>Gateway konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP success!</source>
        <translation>Geräte-IP geändert!</translation>
    </message>
    <message>
        <source>Modify device&apos;s IP failed!The device isn&apos;t existing!</source>
        <translation>Geräte-IP konnte nicht geändert werden! Das Gerät existiert nicht!</translation>
    </message>
</context>
<context>
    <name>CModifyIPWidget</name>
    <message>
        <source>CModifyIPWidget</source>
        <translation>CModifyIPWidget</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>admin</source>
        <translation>admin</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
</context>
<context>
    <name>CMonitorWidget</name>
    <message>
        <source>Ceil</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Video Color</source>
        <translation>Videofarbe</translation>
    </message>
    <message>
        <source>Fish Mode</source>
        <translation>Fischaugenmodus</translation>
    </message>
    <message>
        <source>Video Proportion</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>CMultiChannelConfig</name>
    <message>
        <source>Remote Preview</source>
        <translation>Fernvorschau</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Frame Rate(FPS)</source>
        <translation>Bildrate (FPS)</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Bit Rate(Kb/S)</source>
        <translation>Bitrate (Kb/s)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Worst</source>
        <translation>Sehr schlecht</translation>
    </message>
    <message>
        <source>Worse</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Better</source>
        <translation>Besser</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Sehr gut</translation>
    </message>
</context>
<context>
    <name>CMyCloudWidget</name>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CNETDDNSConfig</name>
    <message>
        <source>CDDNSConfig</source>
        <translation>CDDNSConfig</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS-Typ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>.ddns.zul.example</source>
        <translation>.ddns.zul.example</translation>
    </message>
    <message>
        <source>APPly</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Mac</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>00-00-00-00-00-00</source>
        <translation>00-00-00-00-00-00</translation>
    </message>
    <message>
        <source>DDNS Status</source>
        <translation>DDNS-Status</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Notes:
1. To add the domain name
   - Check Enable
   - Input the domain name and press Apply button at first,then 
     press OK button
2. To remove the domain name 
   - Uncheck the Enable and press Apply button at first,then press 
     OK button
3. Domain name field accepts only alpha numeric characters(a-z,0-9)
   are valid</source>
        <translation>Hinweise:
1. Domainnamen hinzufügen
   - „Aktivieren“ ankreuzen
   - Domainnamen eingeben, zuerst „Übernehmen“, dann
     „OK“ drücken
2. Domainnamen entfernen
   - „Aktivieren“ abwählen, zuerst „Übernehmen“, dann
     „OK“ drücken
3. Der Domainname darf nur Buchstaben und Ziffern (a-z, 0-9)
   enthalten</translation>
    </message>
</context>
<context>
    <name>CNet3GConfig</name>
    <message>
        <source>CNet3GConfig</source>
        <translation>CNet3GConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>AP</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>Dial Num</source>
        <translation>Einwahlnummer</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>---------------------------------------------------</source>
        <translation>---------------------------------------------------</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>TD-SCDMA</source>
        <translation>TD-SCDMA</translation>
    </message>
    <message>
        <source>WCDMA</source>
        <translation>WCDMA</translation>
    </message>
    <message>
        <source>CDMA1X</source>
        <translation>CDMA1X</translation>
    </message>
    <message>
        <source>GPRS</source>
        <translation>GPRS</translation>
    </message>
    <message>
        <source>EVDO</source>
        <translation>EVDO</translation>
    </message>
</context>
<context>
    <name>CNetARSPConfig</name>
    <message>
        <source>CNetARSPConfig</source>
        <translation>CNetARSPConfig</translation>
    </message>
    <message>
        <source>DDNS Type</source>
        <translation>DDNS-Typ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>CNetAlarmCenterConfig</name>
    <message>
        <source>CNetAlarmCenterConfig</source>
        <translation>CNetAlarmCenterConfig</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>Alarm Report</source>
        <translation>Alarmmeldung</translation>
    </message>
    <message>
        <source>Log Report</source>
        <translation>Protokollmeldung</translation>
    </message>
</context>
<context>
    <name>CNetDASConfig</name>
    <message>
        <source>CNetDASConfig</source>
        <translation>CNetDASConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>SerialNO</source>
        <translation>Seriennr.</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>CNetDDNSConfig</name>
    <message>
        <source>Nothing was saved: the settings of this device were not read. Open the page again.</source>
        <translation>Nichts gespeichert: Die Einstellungen dieses Geräts wurden nicht gelesen. Öffnen Sie die Seite erneut.</translation>
    </message>
    <message>
        <source>Domain Name is Invalid (Domain Name should be between 3 to 16 characters. No special characters are allowed)</source>
        <translation>Ungültiger Domainname (3 bis 16 Zeichen, keine Sonderzeichen erlaubt)</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Fehlgeschlagen!</translation>
    </message>
    <message>
        <source>DisConnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Domain name successfully removed(601)</source>
        <translation>Domainname entfernt (601)</translation>
    </message>
    <message>
        <source>No record found(701)</source>
        <translation>Kein Eintrag gefunden (701)</translation>
    </message>
    <message>
        <source>Flood Detected 30 second block(803)</source>
        <translation>Zu viele Anfragen, 30 Sekunden gesperrt (803)</translation>
    </message>
    <message>
        <source>Please enter a valid domain name (901)</source>
        <translation>Bitte einen gültigen Domainnamen eingeben (901)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (902)</source>
        <translation>Domainname nicht angelegt, bitte später erneut versuchen oder den Support kontaktieren (902)</translation>
    </message>
    <message>
        <source>This device is not allowed to work with Tamrix DDNS – Free (903)</source>
        <translation>Dieses Gerät darf nicht mit Tamrix DDNS – Free arbeiten (903)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (904)</source>
        <translation>Domainname nicht angelegt, bitte später erneut versuchen oder den Support kontaktieren (904)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (905)</source>
        <translation>Domainname nicht angelegt, bitte später erneut versuchen oder den Support kontaktieren (905)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (906)</source>
        <translation>Domainname nicht angelegt, bitte später erneut versuchen oder den Support kontaktieren (906)</translation>
    </message>
    <message>
        <source>The Domain name is already in use, please choose a different Domain name (907)</source>
        <translation>Der Domainname ist vergeben, bitte einen anderen wählen (907)</translation>
    </message>
    <message>
        <source>Domain name successfully updated (908)</source>
        <translation>Domainname aktualisiert (908)</translation>
    </message>
    <message>
        <source>Domain name replaced successfully (909)</source>
        <translation>Domainname ersetzt (909)</translation>
    </message>
    <message>
        <source>Domain name successfully created (910)</source>
        <translation>Domainname angelegt (910)</translation>
    </message>
    <message>
        <source>Domain name creation failed, please try again later or contact support (911)</source>
        <translation>Domainname nicht angelegt, bitte später erneut versuchen oder den Support kontaktieren (911)</translation>
    </message>
    <message>
        <source>Server is temporarily down, please try again later or contact support (912)</source>
        <translation>Server vorübergehend nicht erreichbar, bitte später erneut versuchen oder den Support kontaktieren (912)</translation>
    </message>
</context>
<context>
    <name>CNetDHCPConfig</name>
    <message>
        <source>CNetDHCPConfig</source>
        <translation>CNetDHCPConfig</translation>
    </message>
</context>
<context>
    <name>CNetDomainServerSetConfig</name>
    <message>
        <source>CNetDomainServerSetConfig</source>
        <translation>CNetDomainServerSetConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>CNetEmailConfig</name>
    <message>
        <source>CNetEmailConfig</source>
        <translation>CNetEmailConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>SMTP Server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>This Server Need Safe Connection</source>
        <translation>Server braucht sichere Verbindung</translation>
    </message>
    <message>
        <source>Mail SSL</source>
        <translation>Mail-SSL</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>TSL</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings of this device were not read. Open the page again.</source>
        <translation>Nichts gespeichert: Die Einstellungen dieses Geräts wurden nicht gelesen. Öffnen Sie die Seite erneut.</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Prüfe...</translation>
    </message>
    <message>
        <source>Checking Failed!</source>
        <translation>Prüfung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Test Success!</source>
        <translation>Test erfolgreich!</translation>
    </message>
    <message>
        <source>Connect Server Failed!</source>
        <translation>Keine Verbindung zum Server!</translation>
    </message>
</context>
<context>
    <name>CNetFTPConfig</name>
    <message>
        <source>CNetFTPConfig</source>
        <translation>CNetFTPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Max File Len</source>
        <translation>Max. Dateigröße</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Zielpfad</translation>
    </message>
</context>
<context>
    <name>CNetGodEyeConfig</name>
    <message>
        <source>CNetGodEyeConfig</source>
        <translation>CNetGodEyeConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>MainAddress</source>
        <translation>Hauptadresse</translation>
    </message>
    <message>
        <source>AddressTips</source>
        <translation>IP-Adresse oder Domainname</translation>
    </message>
    <message>
        <source>MainPort</source>
        <translation>Hauptport</translation>
    </message>
    <message>
        <source>PortTips</source>
        <translation>1–65535</translation>
    </message>
    <message>
        <source>ExtraAddress</source>
        <translation>Zusatzadresse</translation>
    </message>
    <message>
        <source>ExtraPort</source>
        <translation>Zusatzport</translation>
    </message>
</context>
<context>
    <name>CNetIPFiliter</name>
    <message>
        <source>CNetIPFiliter</source>
        <translation>CNetIPFiliter</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Restrict Type</source>
        <translation>Beschränkung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Black list</source>
        <translation>Sperrliste</translation>
    </message>
    <message>
        <source>White list</source>
        <translation>Erlaubnisliste</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Please input IpAdress</source>
        <translation>Bitte IP-Adresse eingeben</translation>
    </message>
    <message>
        <source>IP is HostIP!</source>
        <translation>Die IP ist die eigene Adresse!</translation>
    </message>
    <message>
        <source>IP is existed in BannedList !</source>
        <translation>Die IP steht bereits auf der Sperrliste!</translation>
    </message>
    <message>
        <source>IP is existed in TrustList !</source>
        <translation>Die IP steht bereits auf der Erlaubnisliste!</translation>
    </message>
    <message>
        <source>The number of IP addresses cannot be more than 64</source>
        <translation>Höchstens 64 IP-Adressen erlaubt</translation>
    </message>
    <message>
        <source>Please select one item!</source>
        <translation>Bitte einen Eintrag wählen!</translation>
    </message>
</context>
<context>
    <name>CNetIpv6Config</name>
    <message>
        <source>CNetIpv6Config</source>
        <translation>CNetIpv6Config</translation>
    </message>
    <message>
        <source>LinkAddress</source>
        <translation>Link-Adresse</translation>
    </message>
    <message>
        <source>fe80:000c:a6ff:feaf:0001/64</source>
        <translation>fe80:000c:a6ff:feaf:0001/64</translation>
    </message>
    <message>
        <source>IPv6 Address</source>
        <translation>IPv6-Adresse</translation>
    </message>
    <message>
        <source>5254:5225:3456:5350:68a6:7573:7890:112f</source>
        <translation>5254:5225:3456:5350:68a6:7573:7890:112f</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>64</source>
        <translation>64</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>5254:5225:3456:5350::1</source>
        <translation>5254:5225:3456:5350::1</translation>
    </message>
    <message>
        <source>IPv6 invalid</source>
        <translation>IPv6 ungültig</translation>
    </message>
    <message>
        <source>Gateway invalid</source>
        <translation>Gateway ungültig</translation>
    </message>
    <message>
        <source>Set prefix error</source>
        <translation>Präfix konnte nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>CNetKeyBoardConfig</name>
    <message>
        <source>CNetKeyBoardConfig</source>
        <translation>CNetKeyBoardConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>TransferPro</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>CNetLocalSDKPlatformConfig</name>
    <message>
        <source>CNetLocalSDKPlatformConfig</source>
        <translation>CNetLocalSDKPlatformConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>NetISP</source>
        <translation>Netzanbieter</translation>
    </message>
    <message>
        <source>DeviceName</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>DomionID</source>
        <translation>Domain-ID</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Media Mode</source>
        <translation>Medienmodus</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Playback Mode</source>
        <translation>Wiedergabemodus</translation>
    </message>
    <message>
        <source>NetService</source>
        <translation>Netzdienst</translation>
    </message>
    <message>
        <source>ISP_AUTO</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>ISP_TELCOM</source>
        <translation>China Telecom</translation>
    </message>
    <message>
        <source>ISP_UNIONCOM</source>
        <translation>China Unicom</translation>
    </message>
    <message>
        <source>ISP_CNC</source>
        <translation>CNC</translation>
    </message>
    <message>
        <source>ISP_MOBILE</source>
        <translation>China Mobile</translation>
    </message>
    <message>
        <source>ISP_USER</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>CNetMobileConfig</name>
    <message>
        <source>CNetMobileConfig</source>
        <translation>CNetMobileConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>CNetMultiCast</name>
    <message>
        <source>CNetMultiCast</source>
        <translation>CNetMultiCast</translation>
    </message>
</context>
<context>
    <name>CNetNTPConfig</name>
    <message>
        <source>CNetNTPConfig</source>
        <translation>CNetNTPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Auto Select Server</source>
        <translation>Server automatisch wählen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Update Interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>CNetPMSConfig</name>
    <message>
        <source>CNetPMSConfig</source>
        <translation>CNetPMSConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>BoxID</source>
        <translation>Box-ID</translation>
    </message>
    <message>
        <source>MaxSub</source>
        <translation>Max. Abos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>CNetPPOEConfig</name>
    <message>
        <source>CNetPPOEConfig</source>
        <translation>CNetPPOEConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>CNetPhoneConfig</name>
    <message>
        <source>CNetPhoneConfig</source>
        <translation>CNetPhoneConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>Telefon 1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>Telefon 2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>Telefon 3</translation>
    </message>
    <message>
        <source>SendTimes</source>
        <translation>Sendeversuche</translation>
    </message>
</context>
<context>
    <name>CNetPhoneMultiMediaMsgConfig</name>
    <message>
        <source>CNetPhoneMultiMediaMsgConfig</source>
        <translation>CNetPhoneMultiMediaMsgConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>PhoneNum1</source>
        <translation>Telefon 1</translation>
    </message>
    <message>
        <source>PhoneNum2</source>
        <translation>Telefon 2</translation>
    </message>
    <message>
        <source>PhoneNum3</source>
        <translation>Telefon 3</translation>
    </message>
    <message>
        <source>GateWayDomain</source>
        <translation>Gateway-Domain</translation>
    </message>
    <message>
        <source>GateWayPort</source>
        <translation>Gateway-Port</translation>
    </message>
    <message>
        <source>MmscDomain</source>
        <translation>MMSC-Domain</translation>
    </message>
    <message>
        <source>MmscPort</source>
        <translation>MMSC-Port</translation>
    </message>
</context>
<context>
    <name>CNetRTSPConfig</name>
    <message>
        <source>CNetRTSPConfig</source>
        <translation>CNetRTSPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>CNetRVCloudConfig</name>
    <message>
        <source>CRVCloudConfig</source>
        <translation>CRVCloudConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>MTU</source>
        <translation>MTU</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>IGMP</source>
        <translation>IGMP</translation>
    </message>
    <message>
        <source>SNMP</source>
        <translation>SNMP</translation>
    </message>
    <message>
        <source>Velarix Status:</source>
        <translation>Velarix-Status:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>iPhone APP</source>
        <translation>iPhone-App</translation>
    </message>
    <message>
        <source>Android APP</source>
        <translation>Android-App</translation>
    </message>
    <message>
        <source>Velarix ID</source>
        <translation>Velarix-ID</translation>
    </message>
</context>
<context>
    <name>CNetSPVMNConfig</name>
    <message>
        <source>CNetSPVMNConfig</source>
        <translation>CNetSPVMNConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>SerSerialNo</source>
        <translation>Server-Seriennr.</translation>
    </message>
    <message>
        <source>SerDNS</source>
        <translation>Server-DNS</translation>
    </message>
    <message>
        <source>SerIP</source>
        <translation>Server-IP</translation>
    </message>
    <message>
        <source>SerPort</source>
        <translation>Server-Port</translation>
    </message>
    <message>
        <source>DevNo</source>
        <translation>Geräte-Nr.</translation>
    </message>
    <message>
        <source>RegPasswd</source>
        <translation>Reg.-Passwort</translation>
    </message>
    <message>
        <source>LocalSer</source>
        <translation>Lokaler Server</translation>
    </message>
    <message>
        <source>RegEffect</source>
        <translation>Reg.-Gültigkeit</translation>
    </message>
    <message>
        <source>HeartBeat</source>
        <translation>Heartbeat</translation>
    </message>
    <message>
        <source>SipIP</source>
        <translation>SIP-IP</translation>
    </message>
    <message>
        <source>--------------------------------------------------------------------------------</source>
        <translation>--------------------------------------------------------------------------------</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>ChanSerialNo</source>
        <translation>Kanal-Seriennr.</translation>
    </message>
    <message>
        <source>AlarmLevel</source>
        <translation>Alarmstufe</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>AlarmSerialNo</source>
        <translation>Alarm-Seriennr.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>CNetSerialTransConfig</name>
    <message>
        <source>CNetSerialTransConfig</source>
        <translation>CNetSerialTransConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>TransFunction</source>
        <translation>Übertragungsfunktion</translation>
    </message>
    <message>
        <source>Prototype</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>HostPort</source>
        <translation>Host-Port</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>RS232</source>
        <translation>RS232</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
<context>
    <name>CNetTCPIPConfig</name>
    <message>
        <source>CNetTCPIPConfig</source>
        <translation>CNetTCPIPConfig</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Enable DHCP</source>
        <translation>DHCP aktivieren</translation>
    </message>
    <message>
        <source>Enable ADAP</source>
        <translation>ADAP aktivieren</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Submask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>Primärer DNS</translation>
    </message>
    <message>
        <source>Secondary DNS</source>
        <translation>Sekundärer DNS</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif-Port</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>OnvifProtect</source>
        <translation>Onvif-Schutz</translation>
    </message>
    <message>
        <source>Enable High Speed Download</source>
        <translation>Schneller Download</translation>
    </message>
    <message>
        <source>Network Transmission Policy</source>
        <translation>Übertragungsstrategie</translation>
    </message>
    <message>
        <source>IP address error</source>
        <translation>IP-Adresse falsch</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptiv</translation>
    </message>
    <message>
        <source>QualityPre</source>
        <translation>Qualität zuerst</translation>
    </message>
    <message>
        <source>FluencyPre</source>
        <translation>Flüssiges Bild zuerst</translation>
    </message>
    <message>
        <source>TransMission</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Wired Interface</source>
        <translation>Kabelgebunden</translation>
    </message>
    <message>
        <source>Submask address error</source>
        <translation>Netzmaske falsch</translation>
    </message>
    <message>
        <source>SetSubMarkFailed</source>
        <translation>Netzmaske konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Gateway address error</source>
        <translation>Gateway-Adresse falsch</translation>
    </message>
    <message>
        <source>SetGatewayFailed</source>
        <translation>Gateway konnte nicht gesetzt werden</translation>
    </message>
    <message>
        <source>DNS address error</source>
        <translation>DNS-Adresse falsch</translation>
    </message>
</context>
<context>
    <name>CNetTutkConfig</name>
    <message>
        <source>CNetTutkConfig</source>
        <translation>CNetTutkConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
</context>
<context>
    <name>CNetUPNPConfig</name>
    <message>
        <source>CNetUPNPConfig</source>
        <translation>CNetUPNPConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <source>Tcp Port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>Mobile Port</source>
        <translation>Mobilport</translation>
    </message>
    <message>
        <source>UPNP Tip</source>
        <translation>UPnP-Hinweis</translation>
    </message>
    <message>
        <source>Make sure UPNP is running on rounter,before using this.</source>
        <translation>Vorher sicherstellen, dass UPnP auf dem Router läuft.</translation>
    </message>
</context>
<context>
    <name>CNetVPNConfig</name>
    <message>
        <source>CNetVPNConfig</source>
        <translation>CNetVPNConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>ServerName</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>CNetWifiConfig</name>
    <message>
        <source>CNetWifiConfig</source>
        <translation>CNetWifiConfig</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>Encryp Type</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Key Type</source>
        <translation>Schlüsseltyp</translation>
    </message>
    <message>
        <source>PPPoE Password</source>
        <translation>PPPoE-Passwort</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>SubMask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Default GateWay</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>Kein Signal</translation>
    </message>
    <message>
        <source>VeryLow</source>
        <translation>Sehr schwach</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>VeryGood</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>AuthMode</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>SetGatewayFailed!</source>
        <translation>Gateway konnte nicht gesetzt werden!</translation>
    </message>
</context>
<context>
    <name>CNetworkConfig</name>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>IPV6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>DAS</source>
        <translation>DAS</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>DDNS</source>
        <translation>DDNS</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>RTSP</source>
        <translation>RTSP</translation>
    </message>
    <message>
        <source>IPFiliter</source>
        <translation>IP-Filter</translation>
    </message>
    <message>
        <source>NTP</source>
        <translation>NTP</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>Alarm Center</source>
        <translation>Alarmzentrale</translation>
    </message>
    <message>
        <source>ARSP</source>
        <translation>ARSP</translation>
    </message>
    <message>
        <source>TransFunction</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>UPNP</source>
        <translation>UPnP</translation>
    </message>
    <message>
        <source>Wifi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Domain Server</source>
        <translation>Domainserver</translation>
    </message>
    <message>
        <source>God Eye</source>
        <translation>God-Eye-Plattform</translation>
    </message>
    <message>
        <source>Key Board</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>LocalSDKPlatForm</source>
        <translation>SDK-Plattform</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>PhoneMultiMsg</source>
        <translation>MMS</translation>
    </message>
    <message>
        <source>SPVMN</source>
        <translation>SPVMN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>PMS</source>
        <translation>PMS</translation>
    </message>
</context>
<context>
    <name>CNewTitle</name>
    <message>
        <source>Change skin</source>
        <translation>Oberfläche wechseln</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>CNumberField</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
</context>
<context>
    <name>COtherToolFunctionConfig</name>
    <message>
        <source>COtherToolFunctionConfig</source>
        <translation>COtherToolFunctionConfig</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Local Upgrade:</source>
        <translation>Lokales Update:</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Online Upgrade:</source>
        <translation>Online-Update:</translation>
    </message>
    <message>
        <source>12345679</source>
        <translation>12345679</translation>
    </message>
    <message>
        <source>Auto Maintenance</source>
        <translation>Automatische Wartung</translation>
    </message>
    <message>
        <source>AutoReboot</source>
        <translation>Auto-Neustart</translation>
    </message>
    <message>
        <source>At</source>
        <translation>um</translation>
    </message>
    <message>
        <source>AutoDelete</source>
        <translation>Auto-Löschen</translation>
    </message>
    <message>
        <source>DaysAgo</source>
        <translation>Tage alt</translation>
    </message>
    <message>
        <source>OnLineUpgrade</source>
        <translation>Online-Update</translation>
    </message>
    <message>
        <source>AutoUpgrade</source>
        <translation>Auto-Update</translation>
    </message>
    <message>
        <source>Import and Export</source>
        <translation>Import und Export</translation>
    </message>
    <message>
        <source>ImportConfig</source>
        <translation>Konfig. importieren</translation>
    </message>
    <message>
        <source>ExportConfig</source>
        <translation>Konfig. exportieren</translation>
    </message>
    <message>
        <source>ImportLog</source>
        <translation>Protokoll importieren</translation>
    </message>
    <message>
        <source>ExportLog</source>
        <translation>Protokoll exportieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>DeleteNever</source>
        <translation>Nie löschen</translation>
    </message>
    <message>
        <source>DeleteCustom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Online Failed</source>
        <translation>Online fehlgeschlagen</translation>
    </message>
    <message>
        <source>Online Version New</source>
        <translation>Neue Online-Version</translation>
    </message>
    <message>
        <source>Upgrade File</source>
        <translation>Update-Datei</translation>
    </message>
    <message>
        <source>The upgrade filepath is too long!</source>
        <translation>Der Pfad der Update-Datei ist zu lang!</translation>
    </message>
    <message>
        <source>Please select a upgrade file!</source>
        <translation>Bitte eine Update-Datei wählen!</translation>
    </message>
    <message>
        <source>Export Config File</source>
        <translation>Konfigurationsdatei exportieren</translation>
    </message>
    <message>
        <source>Export Config Failed!</source>
        <translation>Konfiguration konnte nicht exportiert werden!</translation>
    </message>
    <message>
        <source>Export Config Success!</source>
        <translation>Konfiguration exportiert!</translation>
    </message>
    <message>
        <source>Import Config File</source>
        <translation>Konfigurationsdatei importieren</translation>
    </message>
    <message>
        <source>Import Config Failed!</source>
        <translation>Konfiguration konnte nicht importiert werden!</translation>
    </message>
    <message>
        <source>Import Config Success!</source>
        <translation>Konfiguration importiert!</translation>
    </message>
</context>
<context>
    <name>COutputModeConfig</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unsupport character</source>
        <translation>Zeichen nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>CPTZConfig</name>
    <message>
        <source>CPTZConfig</source>
        <translation>CPTZConfig</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>RS485</source>
        <translation>RS485</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
</context>
<context>
    <name>CPlaceholderCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>Schnappschuss-Info</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordList</name>
    <message>
        <source>Device Name</source>
        <translation>Geräte­name</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanal­name</translation>
    </message>
    <message>
        <source>Record Type</source>
        <translation>Aufnahme­typ</translation>
    </message>
    <message>
        <source>Begin Time</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Record Length</source>
        <translation>Aufnahme­länge</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>E/A-Alarm</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>Bewegungsalarm</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regulär</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Function does not support</source>
        <translation>Funktion nicht unterstützt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Time Download</source>
        <translation>Nach Zeit laden</translation>
    </message>
    <message>
        <source>Go to File</source>
        <translation>Zur Datei</translation>
    </message>
    <message>
        <source>Please select a record file!</source>
        <translation>Bitte eine Aufnahmedatei wählen!</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>The file %1 is outside the download folder</source>
        <translation>Die Datei %1 liegt außerhalb des Download-Ordners</translation>
    </message>
    <message>
        <source>the record is downloading, please wait a moment</source>
        <translation>Die Aufnahme wird heruntergeladen, bitte einen Moment warten</translation>
    </message>
    <message>
        <source>Cancel Download</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Sure to cancel download?</source>
        <translation>Download wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>The current channel is being downloaded, please waiting!</source>
        <translation>Der aktuelle Kanal wird heruntergeladen, bitte warten!</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>hours, then minutes</comment>
        <extracomment>A duration of hours and minutes: %1 the hours, %2 the minutes.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%nHours</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nMinutes</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%nSeconds</source>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1channel:%2no record file</source>
        <extracomment>%1 is the device, %2 the channel&apos;s number.</extracomment>
        <translation>%1, Kanal %2: keine Aufnahmedatei</translation>
    </message>
    <message>
        <source>%1channel:%2: %3</source>
        <extracomment>%1 is the device, %2 the channel&apos;s number, %3 the reason.</extracomment>
        <translation>%1, Kanal %2: %3</translation>
    </message>
</context>
<context>
    <name>CPlaybackRecordTime</name>
    <message>
        <source>This channel has not record!</source>
        <translation>Dieser Kanal hat keine Aufnahme!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchBase</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>IOAlarm</source>
        <translation>E/A-Alarm</translation>
    </message>
    <message>
        <source>MotionAlarm</source>
        <translation>Bewegungsalarm</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regulär</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>The begin time should be earlier than the end time!</source>
        <translation>Der Beginn muss vor dem Ende liegen!</translation>
    </message>
    <message>
        <source>Time mode can only search a day of record!</source>
        <translation>Im Zeitmodus kann nur ein Tag durchsucht werden!</translation>
    </message>
</context>
<context>
    <name>CPlaybackSearchDevice</name>
    <message>
        <source>Some record is downloading, please wait</source>
        <translation>Eine Aufnahme wird heruntergeladen, bitte warten</translation>
    </message>
    <message>
        <source>the selected channel is too much, the selected channel cann&apos;t more the</source>
        <translation>Zu viele Kanäle gewählt, höchstens erlaubt:</translation>
    </message>
    <message>
        <source>Select Some Channels Please!</source>
        <translation>Bitte Kanäle auswählen!</translation>
    </message>
</context>
<context>
    <name>CPlaybackToolBtnPanel</name>
    <message>
        <source>Sync Play</source>
        <translation>Synchron abspielen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Pre Frame</source>
        <translation>Bild zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Bild vor</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Split 1</source>
        <translation>1 Fenster</translation>
    </message>
    <message>
        <source>Split 4</source>
        <translation>4 Fenster</translation>
    </message>
    <message>
        <source>Split 9</source>
        <translation>9 Fenster</translation>
    </message>
    <message>
        <source>Split 16</source>
        <translation>16 Fenster</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Aufnahmedatei</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>Datei konnte nicht geöffnet werden, der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>CPlaybackWidget</name>
    <message>
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Device %1 channel %2 is playing, close this channel first please</source>
        <translation>Gerät %1 Kanal %2 wird abgespielt, bitte zuerst diesen Kanal schließen</translation>
    </message>
    <message>
        <source>Open file failed, the record file path was too long</source>
        <translation>Datei konnte nicht geöffnet werden, der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>this window is playing, please close video first</source>
        <translation>Dieses Fenster spielt ab, bitte zuerst das Video schließen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Record File</source>
        <translation>Aufnahmedatei</translation>
    </message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message>
        <source>CPointTourDialog</source>
        <translation>Preset-Tour</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>Tour:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Stay Time</source>
        <translation>Verweildauer</translation>
    </message>
    <message>
        <source>S</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Stay time must be more than 5 seconds</source>
        <translation>Die Verweildauer muss über 5 Sekunden liegen</translation>
    </message>
    <message>
        <source>Add preset succeed</source>
        <translation>Preset hinzugefügt</translation>
    </message>
    <message>
        <source>Delete preset succeed</source>
        <translation>Preset gelöscht</translation>
    </message>
    <message>
        <source>Clear preset succeed</source>
        <translation>Presets geleert</translation>
    </message>
</context>
<context>
    <name>CPtzCtrlPanel</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <source>Jump Preset</source>
        <translation>Preset anfahren</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>Preset hinzufügen</translation>
    </message>
    <message>
        <source>Reduce Preset</source>
        <translation>Preset löschen</translation>
    </message>
    <message>
        <source>Cruise:</source>
        <translation>Tour:</translation>
    </message>
    <message>
        <source>Start Tour</source>
        <translation>Tour starten</translation>
    </message>
    <message>
        <source>Stop Tour</source>
        <translation>Tour beenden</translation>
    </message>
    <message>
        <source>Set Tour</source>
        <translation>Tour einrichten</translation>
    </message>
</context>
<context>
    <name>CPyxLibrary</name>
    <message>
        <source>Local store write failed: %1; changes are kept in memory only</source>
        <translation>Der lokale Speicher konnte nicht geschrieben werden: %1; Änderungen werden nur im Arbeitsspeicher gehalten</translation>
    </message>
</context>
<context>
    <name>CRealPlayWidget</name>
    <message>
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Are you sure to remove the devices?</source>
        <translation>Die Geräte wirklich entfernen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Are you sure to restart device:</source>
        <translation>Gerät wirklich neu starten:</translation>
    </message>
    <message>
        <source>No tour projects</source>
        <translation>Keine Touren</translation>
    </message>
    <message>
        <source>View is added success</source>
        <translation>Ansicht hinzugefügt</translation>
    </message>
    <message>
        <source>Edd view error,no video</source>
        <translation>Ansicht nicht hinzugefügt, kein Video</translation>
    </message>
    <message>
        <source>Edd view error,name is exist</source>
        <translation>Ansicht nicht hinzugefügt, Name existiert bereits</translation>
    </message>
    <message>
        <source>Read view info error</source>
        <translation>Ansicht konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The camera in the selected window has no PTZ.</source>
        <translation>Die Kamera im gewählten Fenster hat keine PTZ-Steuerung.</translation>
    </message>
</context>
<context>
    <name>CRecordConfig</name>
    <message>
        <source>CRecordConfig</source>
        <translation>CRecordConfig</translation>
    </message>
    <message>
        <source>Redundancy</source>
        <translation>Redundanz</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>RecordLen</source>
        <translation>Dateilänge</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>PreRecord</source>
        <translation>Voraufnahme</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>TimeSection1</source>
        <translation>Zeitabschnitt 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>TimeSection2</source>
        <translation>Zeitabschnitt 2</translation>
    </message>
    <message>
        <source>TimeSection3</source>
        <translation>Zeitabschnitt 3</translation>
    </message>
    <message>
        <source>TimeSection4</source>
        <translation>Zeitabschnitt 4</translation>
    </message>
    <message>
        <source>TimeSection5</source>
        <translation>Zeitabschnitt 5</translation>
    </message>
    <message>
        <source>TimeSection6</source>
        <translation>Zeitabschnitt 6</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>record length can&apos;t empty</source>
        <translation>Die Dateilänge darf nicht leer sein</translation>
    </message>
    <message>
        <source>record length can&apos;t equal zero</source>
        <translation>Die Dateilänge darf nicht null sein</translation>
    </message>
</context>
<context>
    <name>CRecordSettings</name>
    <message>
        <source>Storage Setting</source>
        <translation>Speichereinstellung</translation>
    </message>
    <message>
        <source>Record Path</source>
        <translation>Aufnahmeordner</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Disk Reserve Space:</source>
        <translation>Reserve auf Festplatte:</translation>
    </message>
    <message>
        <source>File Packet Time:</source>
        <translation>Dateilänge:</translation>
    </message>
    <message>
        <source>When the storage space is full</source>
        <translation>Wenn der Speicher voll ist</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Record Planing</source>
        <translation>Aufnahmeplanung</translation>
    </message>
    <message>
        <source>RePlanEveryday</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>RePlanMonday</source>
        <translation>Montags</translation>
    </message>
    <message>
        <source>RePlanTuesday</source>
        <translation>Dienstags</translation>
    </message>
    <message>
        <source>RePlanWednesday</source>
        <translation>Mittwochs</translation>
    </message>
    <message>
        <source>RePlanThursday</source>
        <translation>Donnerstags</translation>
    </message>
    <message>
        <source>RePlanFriday</source>
        <translation>Freitags</translation>
    </message>
    <message>
        <source>RePlanSaturday</source>
        <translation>Samstags</translation>
    </message>
    <message>
        <source>RePlanSunday</source>
        <translation>Sonntags</translation>
    </message>
    <message>
        <source>Record Setting</source>
        <translation>Aufnahme-Einstellung</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Enable Record</source>
        <translation>Aufnahme aktivieren</translation>
    </message>
    <message>
        <source>Time Span:</source>
        <translation>Zeitspanne:</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>To</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Copy Plan</source>
        <translation>Plan kopieren</translation>
    </message>
    <message>
        <source>Paste Plan</source>
        <translation>Plan einfügen</translation>
    </message>
    <message>
        <source>Copy To Others</source>
        <translation>Auf andere kopieren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>the start time is larger than or equal to the end time,please select the right time!</source>
        <translation>Die Startzeit ist gleich oder später als die Endzeit, bitte die Zeit korrigieren!</translation>
    </message>
    <message>
        <source>Do you want to delete the record plan?</source>
        <translation>Möchten Sie den Aufnahmeplan löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>disk %1 was not enough free space, the free space must be more than 5GB</source>
        <translation>Festplatte %1 hat zu wenig freien Platz, nötig sind mehr als 5 GB</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>Please select a plan to copy first!</source>
        <translation>Bitte zuerst einen Plan zum Kopieren wählen!</translation>
    </message>
</context>
<context>
    <name>CRegularFile</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>ein symbolischer Link</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>a hard link</source>
        <translation>ein harter Link</translation>
    </message>
    <message>
        <source>its folder is a symbolic link</source>
        <translation>sein Ordner ist ein symbolischer Link</translation>
    </message>
</context>
<context>
    <name>CRegulationDomeCamera</name>
    <message>
        <source>CRegulationDomeCamera</source>
        <translation>Dome-Tracking-Regel</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>TrackSpeed</source>
        <translation>Verfolgungsgeschw.</translation>
    </message>
    <message>
        <source>TargetSize</source>
        <translation>Zielgröße</translation>
    </message>
    <message>
        <source>ChangedLimet</source>
        <translation>Zoomgrenze</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>OverTime</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Keep Watch</source>
        <translation>Überwachen</translation>
    </message>
    <message>
        <source>Regional Block</source>
        <translation>Sperrbereich</translation>
    </message>
    <message>
        <source>Cruise line</source>
        <translation>Tourlinie</translation>
    </message>
    <message>
        <source>Preset point</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>TimeInterVal</source>
        <translation>Zeitintervall</translation>
    </message>
    <message>
        <source>AddPresetPoint</source>
        <translation>Preset hinzufügen</translation>
    </message>
    <message>
        <source>DeletePRPoint</source>
        <translation>Preset löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Presetpoint tracking</source>
        <translation>Verfolgung mit Preset</translation>
    </message>
    <message>
        <source>cruise tracking</source>
        <translation>Verfolgung mit Tour</translation>
    </message>
    <message>
        <source>quick</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>big</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>small</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>PresetPoint</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>TimeInterval</source>
        <translation>Zeitintervall</translation>
    </message>
    <message>
        <source>The time interval must be more than 5 and less than 120 minutes</source>
        <translation>Das Zeitintervall muss zwischen 5 und 120 Minuten liegen</translation>
    </message>
</context>
<context>
    <name>CRegulationGoods</name>
    <message>
        <source>CRegulationGoods</source>
        <translation>CRegulationGoods</translation>
    </message>
    <message>
        <source>Goods stranded</source>
        <translation>Liegengelassene Gegenstände</translation>
    </message>
    <message>
        <source>Move items stolen</source>
        <translation>Entfernte Gegenstände</translation>
    </message>
    <message>
        <source>Illegal parking</source>
        <translation>Falschparken</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Regulation Goods</source>
        <translation>Gegenstandsregeln</translation>
    </message>
</context>
<context>
    <name>CRegulationPainting</name>
    <message>
        <source>CRegulationPainting</source>
        <translation>CRegulationPainting</translation>
    </message>
    <message>
        <source>Cordon</source>
        <translation>Absperrlinie</translation>
    </message>
    <message>
        <source>alertArea</source>
        <translation>Warnbereich</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Regulation Painting</source>
        <translation>Bereichsregeln</translation>
    </message>
</context>
<context>
    <name>CRegulationdiagnosis</name>
    <message>
        <source>CRegulationdiagnosis</source>
        <translation>CRegulationdiagnosis</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Scene change detection</source>
        <translation>Szenenwechsel</translation>
    </message>
    <message>
        <source>Sharpness detection</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Noise detection</source>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>Partial color detection</source>
        <translation>Farbstich</translation>
    </message>
    <message>
        <source>Screen freezes detection</source>
        <translation>Eingefrorenes Bild</translation>
    </message>
    <message>
        <source>lack detection signal</source>
        <translation>Signalverlust</translation>
    </message>
    <message>
        <source>Intensity anomaly detection</source>
        <translation>Helligkeitsanomalie</translation>
    </message>
    <message>
        <source>Human disturbance detection</source>
        <translation>Sabotage</translation>
    </message>
    <message>
        <source>PTZ control testing</source>
        <translation>PTZ-Test</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Regulation diagnosis</source>
        <translation>Videodiagnose</translation>
    </message>
    <message>
        <source>lower</source>
        <translation>niedriger</translation>
    </message>
    <message>
        <source>mid</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>hight</source>
        <translation>höher</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelCfgPanel</name>
    <message>
        <source>CofigureName</source>
        <translation>Konfigurationsname</translation>
    </message>
    <message>
        <source>DeviceType</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Entfernter Kanal</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>PassWord</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Extern Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>CRemoteChannelCfgPanel</source>
        <translation>Ferne Kanäle</translation>
    </message>
</context>
<context>
    <name>CRemoteChannelDlg</name>
    <message>
        <source>Remote Channel Config</source>
        <translation>Entfernter Kanal</translation>
    </message>
    <message>
        <source>CfgName</source>
        <translation>Konfig.-Name</translation>
    </message>
    <message>
        <source>DevType</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>RemoteChannel</source>
        <translation>Entfernter Kanal</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>Netzkonfiguration</translation>
    </message>
    <message>
        <source>PortNum</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>IPC</source>
        <translation>IPC</translation>
    </message>
    <message>
        <source>DVR</source>
        <translation>DVR</translation>
    </message>
    <message>
        <source>HVR</source>
        <translation>HVR</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>NETIP</source>
        <translation>NETIP</translation>
    </message>
    <message>
        <source>ONVIF</source>
        <translation>ONVIF</translation>
    </message>
    <message>
        <source>NAT</source>
        <translation>NAT</translation>
    </message>
    <message>
        <source>MainStream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>ExtStream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>SeriesID</source>
        <translation>Serien-ID</translation>
    </message>
    <message>
        <source>MACAddress</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <source>Select a device in the list first.</source>
        <translation>Zuerst ein Gerät in der Liste wählen.</translation>
    </message>
    <message>
        <source>Modify Device IP Success!</source>
        <translation>Geräte-IP geändert!</translation>
    </message>
    <message>
        <source>Modify Device IP failed!</source>
        <translation>Geräte-IP konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Enter the device&apos;s serial ID.</source>
        <translation>Serien-ID des Geräts eingeben.</translation>
    </message>
    <message>
        <source>Enter the device&apos;s IPv4 address.</source>
        <translation>IPv4-Adresse des Geräts eingeben.</translation>
    </message>
    <message>
        <source>Search Device failed! %1</source>
        <extracomment>The search for devices failed; %1 is the reason.</extracomment>
        <translation>Gerätesuche fehlgeschlagen (%1)</translation>
    </message>
</context>
<context>
    <name>CRemoteNetSetDlg</name>
    <message>
        <source>Net Set</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>IPAddress</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>NetMask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>DefaultGateWay</source>
        <translation>Standardgateway</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter the address, mask and gateway as four numbers from 0 to 255 separated by dots.</source>
        <translation>Adresse, Maske und Gateway als vier Zahlen von 0 bis 255 mit Punkten eingeben.</translation>
    </message>
    <message>
        <source>The password is too long for this device.</source>
        <translation>Das Passwort ist für dieses Gerät zu lang.</translation>
    </message>
</context>
<context>
    <name>CResumeDefaultConfig</name>
    <message>
        <source>CResumeDefaultConfig</source>
        <translation>CResumeDefaultConfig</translation>
    </message>
    <message>
        <source>Please select the items you want to restore default!</source>
        <translation>Bitte die Bereiche wählen, die auf Standard zurückgesetzt werden!</translation>
    </message>
    <message>
        <source>All Default</source>
        <translation>Alles auf Standard</translation>
    </message>
    <message>
        <source>General Config</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Encode Config</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Record Config</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Alarm-Einstellungen</translation>
    </message>
    <message>
        <source>Network Config</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Network Service</source>
        <translation>Netzdienste</translation>
    </message>
    <message>
        <source>Display Config</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Common Config</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Camera Parameter</source>
        <translation>Kameraparameter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSaveCheck</name>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the file is damaged and could not be set aside</source>
        <translation>die Datei ist beschädigt und konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>ein Ordner trägt ihren Namen</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the data could not be written (the disk may be full)</source>
        <translation>die Daten konnten nicht geschrieben werden (der Datenträger ist vielleicht voll)</translation>
    </message>
</context>
<context>
    <name>CShowDimenCode</name>
    <message>
        <source>DimenCode</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>CloudID:</source>
        <translation>Cloud-ID:</translation>
    </message>
</context>
<context>
    <name>CSnapConfig</name>
    <message>
        <source>CSnapConfig</source>
        <translation>CSnapConfig</translation>
    </message>
    <message>
        <source>Pre Snap</source>
        <translation>Vorab-Schnappschuss</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>TimeSection1</source>
        <translation>Zeitabschnitt 1</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>TimeSection2</source>
        <translation>Zeitabschnitt 2</translation>
    </message>
    <message>
        <source>TimeSection3</source>
        <translation>Zeitabschnitt 3</translation>
    </message>
    <message>
        <source>TimeSection4</source>
        <translation>Zeitabschnitt 4</translation>
    </message>
    <message>
        <source>TimeSection5</source>
        <translation>Zeitabschnitt 5</translation>
    </message>
    <message>
        <source>TimeSection6</source>
        <translation>Zeitabschnitt 6</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>SnapSetting</source>
        <translation>Schnappschuss-Einstellung</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSnapScheduleConfig</name>
    <message>
        <source>CSnapScheduleConfig</source>
        <translation>CSnapScheduleConfig</translation>
    </message>
    <message>
        <source>Breviary</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>UpTime</source>
        <translation>Hochladezeit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>TimePoint</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>PicStor</source>
        <translation>Bildspeicher</translation>
    </message>
    <message>
        <source>The number of time configurations cannot be more than 256</source>
        <translation>Höchstens 256 Zeiteinträge erlaubt</translation>
    </message>
    <message>
        <source>The time interval cannot be less than 5s</source>
        <translation>Das Zeitintervall muss mindestens 5 s betragen</translation>
    </message>
    <message>
        <source>Nothing was saved: the whole device has no timed snapshots.</source>
        <translation>Nichts gespeichert: Das Gerät hat keine zeitgesteuerten Schnappschüsse.</translation>
    </message>
</context>
<context>
    <name>CSqlLogManager</name>
    <message>
        <source>being imported</source>
        <translation>wird gerade importiert</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>nobody logged in</source>
        <translation>niemand angemeldet</translation>
    </message>
</context>
<context>
    <name>CSysBaseConfig</name>
    <message>
        <source>Log Saved Time</source>
        <translation>Protokoll aufbewahren</translation>
    </message>
    <message>
        <source>Alarm infomation number</source>
        <translation>Anzahl Alarmmeldungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Fluency Level</source>
        <translation>Flüssige Wiedergabe</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>Automatischer Schnappschuss</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Show Frame And BitRate</source>
        <translation>Bildrate und Bitrate anzeigen</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>Remember login password</source>
        <translation>Anmeldepasswort merken</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>Mit der Sitzung starten</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>Automatisch zwischen Sub- und Hauptstream wechseln</translation>
    </message>
    <message>
        <source>Resume the last preview status</source>
        <translation>Letzte Vorschau wiederherstellen</translation>
    </message>
    <message>
        <source>Auto Synchronised the System Time</source>
        <translation>Systemzeit automatisch abgleichen</translation>
    </message>
    <message>
        <source>Show Start Up Wizard</source>
        <translation>Startassistenten zeigen</translation>
    </message>
    <message>
        <source>Show Wizard</source>
        <translation>Assistent zeigen</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>Download Path</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Plate Picture Path</source>
        <translation>Kennzeichen-Bilderordner</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Most Fluency</source>
        <translation>Am flüssigsten</translation>
    </message>
    <message>
        <source>More Fluency</source>
        <translation>Flüssiger</translation>
    </message>
    <message>
        <source>Fluency</source>
        <translation>Flüssig</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Real Time</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>More Real Time</source>
        <translation>Mehr Echtzeit</translation>
    </message>
    <message>
        <source>Most Real Time</source>
        <translation>Maximale Echtzeit</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Success!</source>
        <translation>Erfolgreich!</translation>
    </message>
    <message>
        <source>The picture and download folders and the fluency level given to the client library are kept only until %1 ends: the local store cannot be written (%2). The other settings are kept in config.ini, the automatic start in the session&apos;s autostart entry.</source>
        <translation>Bilderordner, Download-Ordner und die der Client-Bibliothek gegebene Stufe der flüssigen Wiedergabe bleiben nur erhalten, bis %1 endet: Der lokale Speicher kann nicht geschrieben werden (%2). Die übrigen Einstellungen bleiben in config.ini erhalten, der Start mit der Sitzung in ihrem Autostart-Eintrag.</translation>
    </message>
    <message>
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>Der Abstand der automatischen Schnappschüsse muss mehr als 30 Sekunden betragen</translation>
    </message>
    <message>
        <source>Download path is too long, please reset the download path</source>
        <translation>Der Download-Ordner ist zu lang, bitte einen anderen wählen</translation>
    </message>
    <message>
        <source>Plate path is too long, please reset the plate path</source>
        <translation>Der Kennzeichen-Ordner ist zu lang, bitte einen anderen wählen</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Do you want to restart this application immediately?</source>
        <translation>Möchten Sie das Programm jetzt neu starten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>AutoModfiyIpStart</source>
        <translation>Auto-IP von</translation>
    </message>
    <message>
        <source>AutoModfiyIpEnd</source>
        <translation>Auto-IP bis</translation>
    </message>
    <message>
        <source>Upload IpAdd</source>
        <translation>Upload-IP</translation>
    </message>
    <message>
        <source>Upload Port</source>
        <translation>Upload-Port</translation>
    </message>
    <message>
        <source>Auto Upload Alarm</source>
        <translation>Alarme automatisch hochladen</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message numerus="yes">
        <source>%ndays</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CSystemConfig</name>
    <message>
        <source>CSystemConfig</source>
        <translation>CSystemConfig</translation>
    </message>
    <message>
        <source>TimeZone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>System Time</source>
        <translation>Systemzeit</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Date Separator</source>
        <translation>Datumstrenner</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Operation When Disk Full</source>
        <translation>Bei voller Festplatte</translation>
    </message>
    <message>
        <source>Video Standard</source>
        <translation>Videonorm</translation>
    </message>
    <message>
        <source>Standby Time</source>
        <translation>Standby-Zeit</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>Chinesisch (vereinf.)</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>Chinesisch (trad.)</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Farsi</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Dansk</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Brazilian</source>
        <translation>Brasilianisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>YYMMDD</source>
        <translation>JJMMTT</translation>
    </message>
    <message>
        <source>MMDDYY</source>
        <translation>MMTTJJ</translation>
    </message>
    <message>
        <source>DDMMYY</source>
        <translation>TTMMJJ</translation>
    </message>
    <message>
        <source>24H</source>
        <translation>24 Std.</translation>
    </message>
    <message>
        <source>12H</source>
        <translation>12 Std.</translation>
    </message>
    <message>
        <source>StopRecord</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>OverWrite</source>
        <translation>Überschreiben</translation>
    </message>
</context>
<context>
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>Grundeinstellungen</translation>
    </message>
</context>
<context>
    <name>CSystemState</name>
    <message>
        <source>CPU State: </source>
        <translation>CPU-Last: </translation>
    </message>
    <message>
        <source>ALL CPU State: </source>
        <translation>CPU-Last gesamt: </translation>
    </message>
    <message>
        <source>Memory State: </source>
        <translation>Speicherbelegung: </translation>
    </message>
</context>
<context>
    <name>CSystemVersion</name>
    <message>
        <source>CSystemVersion</source>
        <translation>CSystemVersion</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>V1.0</source>
        <translation>V1.0</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>V1.0.0</source>
        <translation>V1.0.0</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>UUID</source>
        <translation>UUID</translation>
    </message>
    <message>
        <source>V1.0.0.0</source>
        <translation>V1.0.0.0</translation>
    </message>
    <message>
        <source>Cloud ID</source>
        <translation>Cloud-ID</translation>
    </message>
    <message>
        <source>0000000000000000</source>
        <translation>0000000000000000</translation>
    </message>
    <message>
        <source>Build Time</source>
        <translation>Erstellt am</translation>
    </message>
    <message>
        <source>2000-01-01 00:00:00</source>
        <translation>2000-01-01 00:00:00</translation>
    </message>
    <message>
        <source>Run Status</source>
        <translation>Betriebsstatus</translation>
    </message>
    <message>
        <source>184</source>
        <translation>184</translation>
    </message>
    <message>
        <source>Record Channels</source>
        <translation>Aufnahmekanäle</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Expansion Channels</source>
        <translation>Erweiterungskanäle</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Alarm In Channels</source>
        <translation>Alarmeingänge</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Alarm Out Channels</source>
        <translation>Alarmausgänge</translation>
    </message>
    <message>
        <source>Extra Channels</source>
        <translation>Zusatzkanäle</translation>
    </message>
    <message>
        <source>Nat Status</source>
        <translation>NAT-Status</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>Hardware-Version</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Detecting DNS</source>
        <translation>DNS wird ermittelt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
</context>
<context>
    <name>CTabContainer</name>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CTcpSocket</name>
    <message>
        <source>Send failed !</source>
        <translation>Senden fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connect failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Can not creat log.txt!</source>
        <translation>log.txt kann nicht angelegt werden!</translation>
    </message>
</context>
<context>
    <name>CTimePanel</name>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CTitleBar</name>
    <message>
        <source>Min</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CToolManagerConfig</name>
    <message>
        <source>Resume Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Other Function</source>
        <translation>Weitere Funktionen</translation>
    </message>
</context>
<context>
    <name>CTourConfigWidget</name>
    <message>
        <source>Config Tour List</source>
        <translation>Tourliste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>please stop tour first</source>
        <translation>Bitte zuerst die Tour beenden</translation>
    </message>
</context>
<context>
    <name>CTourNodeWidget</name>
    <message>
        <source>Stay</source>
        <translation>Verweilen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>CTourProjectConfig</name>
    <message>
        <source>Tour Config</source>
        <translation>Tour-Einstellungen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>StayTime:</source>
        <translation>Verweildauer:</translation>
    </message>
    <message>
        <source>(Seconds)</source>
        <translation>(Sekunden)</translation>
    </message>
    <message>
        <source>Save And Continue</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>Hauptstream</translation>
    </message>
    <message>
        <source>Sub Stream</source>
        <translation>Substream</translation>
    </message>
    <message>
        <source>Unbinding Channel</source>
        <translation>Kein Kanal</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Channel has been binded!</source>
        <translation>Der Kanal ist bereits gebunden!</translation>
    </message>
    <message>
        <source>Max Window Num is</source>
        <translation>Max. Fensterzahl:</translation>
    </message>
    <message>
        <source>Bind at least one camera !</source>
        <translation>Mindestens eine Kamera binden!</translation>
    </message>
    <message>
        <source>stay time max more than</source>
        <translation>Maximale Verweildauer:</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Tour name already exist !</source>
        <translation>Der Tourname existiert bereits!</translation>
    </message>
    <message>
        <source>name can&apos;t contains American single quotes!</source>
        <translation>Der Name darf kein einfaches Anführungszeichen enthalten!</translation>
    </message>
</context>
<context>
    <name>CTourSchemeDlg</name>
    <message>
        <source>CTourSchemeDlg</source>
        <translation>Tour-Schema</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>Plan name:</source>
        <translation>Planname:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CTourViewWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CUserAuthorityWidget</name>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>DeviceConfig</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>DeviceManger</source>
        <translation>Geräteverwaltung</translation>
    </message>
    <message>
        <source>ClientLog</source>
        <translation>Client-Protokoll</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>Alarm-Einstellungen</translation>
    </message>
    <message>
        <source>Emap</source>
        <translation>E-Map</translation>
    </message>
    <message>
        <source>ClientConfig</source>
        <translation>Client-Einstellungen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>User Rights</source>
        <translation>Benutzerrechte</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Rechte</translation>
    </message>
</context>
<context>
    <name>CUserDataSet</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>not a database, or a damaged one</source>
        <translation>keine Datenbank oder eine beschädigte</translation>
    </message>
    <message>
        <source>no result of the integrity check</source>
        <translation>kein Ergebnis der Integritätsprüfung</translation>
    </message>
    <message>
        <source>larger than the %1 limit of %2 MB</source>
        <translation>größer als die %1-Grenze von %2 MB</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>nested deeper than the XML limit of %1 levels</source>
        <translation>tiefer verschachtelt als die XML-Grenze von %1 Ebenen</translation>
    </message>
    <message>
        <source>not well-formed XML (%1)</source>
        <translation>kein wohlgeformtes XML (%1)</translation>
    </message>
    <message>
        <source>NUL byte</source>
        <translation>NUL-Byte</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungs</translation>
    </message>
    <message>
        <source>not a settings file (NUL bytes)</source>
        <translation>keine Einstellungsdatei (NUL-Bytes)</translation>
    </message>
    <message>
        <source>not a well-formed settings file</source>
        <translation>keine wohlgeformte Einstellungsdatei</translation>
    </message>
    <message>
        <source>the copy differs from %1</source>
        <translation>die Kopie weicht von %1 ab</translation>
    </message>
</context>
<context>
    <name>CUserInfoWidget</name>
    <message>
        <source>Click to Setup the User Rights.</source>
        <translation>Klicken, um die Benutzerrechte einzustellen.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Confirm:</source>
        <translation>Bestätigen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>User name cannot be longer than 64 bits</source>
        <translation>Der Benutzername darf höchstens 64 Zeichen lang sein</translation>
    </message>
    <message>
        <source>user name an not begin with &amp;</source>
        <translation>Der Benutzername darf nicht mit &amp; beginnen</translation>
    </message>
    <message>
        <source>User name can not contain &lt;&gt;.[ ] %&quot;\ /|:*&apos;?</source>
        <translation>Der Benutzername darf nicht enthalten: &lt;&gt;.[ ] %&quot;\ /|:*&apos;?</translation>
    </message>
    <message>
        <source>Input username please!</source>
        <translation>Bitte Benutzernamen eingeben!</translation>
    </message>
    <message>
        <source>Two input password inconsistency!</source>
        <translation>Die beiden Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>the user was exist</source>
        <translation>Der Benutzer existiert bereits</translation>
    </message>
    <message>
        <source>User edit error!%1</source>
        <extracomment>%1 is the library&apos;s result code.</extracomment>
        <translation>Benutzer konnte nicht bearbeitet werden (Fehler %1)</translation>
    </message>
</context>
<context>
    <name>CUserListWidget</name>
    <message>
        <source>User List</source>
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddGroup</name>
    <message>
        <source>CUserManagerAddGroup</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Keine Rechte</translation>
    </message>
</context>
<context>
    <name>CUserManagerAddUser</name>
    <message>
        <source>CUserManagerAddUser</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>Mehrfach anmelden</translation>
    </message>
    <message>
        <source>User Password</source>
        <translation>Benutzerpasswort</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The Password is not the same with the Confirm Password !</source>
        <translation>Passwort und Bestätigung stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Keine Rechte</translation>
    </message>
</context>
<context>
    <name>CUserManagerConfig</name>
    <message>
        <source>CUserManagerConfig</source>
        <translation>CUserManagerConfig</translation>
    </message>
    <message>
        <source>Modify User</source>
        <translation>Benutzer ändern</translation>
    </message>
    <message>
        <source>Modify Group</source>
        <translation>Gruppe ändern</translation>
    </message>
    <message>
        <source>Modify Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>SafeQuestion</source>
        <translation>Sicherheitsfrage</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>The number of users isn&apos;t more than 60 !</source>
        <translation>Höchstens 60 Benutzer erlaubt!</translation>
    </message>
    <message>
        <source>Add User Dlg</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>The number of groups isn&apos;t more than 50 !</source>
        <translation>Höchstens 50 Gruppen erlaubt!</translation>
    </message>
    <message>
        <source>Add Group Dlg</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Modify User Dlg</source>
        <translation>Benutzer ändern</translation>
    </message>
    <message>
        <source>Modify Group Dlg</source>
        <translation>Gruppe ändern</translation>
    </message>
    <message>
        <source>Modify Password Dlg</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Delete Group Dlg</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Please Select One User!</source>
        <translation>Bitte einen Benutzer wählen!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Are you sure to delete this User?</source>
        <translation>Diesen Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Benutzerkonten</translation>
    </message>
    <message>
        <source>AlarmConfig</source>
        <translation>Alarm-Einstellungen</translation>
    </message>
    <message>
        <source>AlarmIO</source>
        <translation>Alarmein- und -ausgänge</translation>
    </message>
    <message>
        <source>AutoMaintain</source>
        <translation>Automatische Wartung</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>ChannelTitle</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>CommConfig</source>
        <translation>Serielle Schnittstellen</translation>
    </message>
    <message>
        <source>CtrlPanel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>DefaultConfig</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>DelLog</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message>
        <source>EncodeConfig</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>GeneralConfig</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>ModifyLanguage</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>ModifyVideoMode</source>
        <translation>Videonorm ändern</translation>
    </message>
    <message>
        <source>NetConfig</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>OutputConfig</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>PTZControl</source>
        <translation>PTZ-Steuerung</translation>
    </message>
    <message>
        <source>PtzConfig</source>
        <translation>PTZ-Einstellungen</translation>
    </message>
    <message>
        <source>QueryLog</source>
        <translation>Protokoll abfragen</translation>
    </message>
    <message>
        <source>TourConfig</source>
        <translation>Tour-Einstellungen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>RecordConfig</source>
        <translation>Aufnahme-Einstellungen</translation>
    </message>
    <message>
        <source>ShutDown</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>StorageManager</source>
        <translation>Speicherverwaltung</translation>
    </message>
    <message>
        <source>SysInfo</source>
        <translation>Systeminformationen</translation>
    </message>
    <message>
        <source>SysUpgrade</source>
        <translation>System-Update</translation>
    </message>
    <message>
        <source>Talk_01</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>VideoConfig</source>
        <translation>Video-Einstellungen</translation>
    </message>
    <message>
        <source>IPCCamera</source>
        <translation>IP-Kameras</translation>
    </message>
    <message>
        <source>DigitalManager</source>
        <translation>Digitalkanäle</translation>
    </message>
    <message>
        <source>ColorConfig</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>TVadjustConfig</source>
        <translation>TV-Anpassung</translation>
    </message>
    <message>
        <source>AlarmOutConfig</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>ImExport</source>
        <translation>Import und Export</translation>
    </message>
    <message>
        <source>Monitor_%1</source>
        <extracomment>The right to watch one channel live; %1 is its two-digit number.</extracomment>
        <translation>Live-Ansicht Kanal %1</translation>
    </message>
    <message>
        <source>Replay_%1</source>
        <extracomment>The right to play one channel&apos;s records; %1 is its two-digit number.</extracomment>
        <translation>Wiedergabe Kanal %1</translation>
    </message>
</context>
<context>
    <name>CUserManagerDeleteGroup</name>
    <message>
        <source>CUserManagerDeleteGroup</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>GroupName</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyPassword</name>
    <message>
        <source>CUserManagerModifyPassword</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The New Password is not the same with the Confirm Password !</source>
        <translation>Neues Passwort und Bestätigung stimmen nicht überein!</translation>
    </message>
</context>
<context>
    <name>CUserManagerModifyUser</name>
    <message>
        <source>CUserManagerModifyUser</source>
        <translation>Benutzer ändern</translation>
    </message>
    <message>
        <source>UserName</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Sharable</source>
        <translation>Mehrfach anmelden</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>SelectAll</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Empty Authority</source>
        <translation>Keine Rechte</translation>
    </message>
</context>
<context>
    <name>CUserManagerSafeQuestion</name>
    <message>
        <source>Safe Qustion</source>
        <translation>Sicherheitsfrage</translation>
    </message>
    <message>
        <source>Please set security questiones to reset your password later</source>
        <translation>Bitte Sicherheitsfragen festlegen, um das Passwort später zurücksetzen zu können</translation>
    </message>
    <message>
        <source>SafeQuestion</source>
        <translation>Sicherheitsfrage</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>My contact information</source>
        <translation>Meine Kontaktdaten</translation>
    </message>
    <message>
        <source>Reset password by verification code</source>
        <translation>Passwort per Bestätigungscode zurücksetzen</translation>
    </message>
    <message>
        <source>Get a verification code directly using your mobile app</source>
        <translation>Bestätigungscode direkt über die Mobil-App erhalten</translation>
    </message>
    <message>
        <source>The verification code is sent directly to the reserved contact information</source>
        <translation>Der Bestätigungscode wird an die hinterlegten Kontaktdaten gesendet</translation>
    </message>
    <message>
        <source>Recommends you write down your questions and answers and store it in a secure location</source>
        <translation>Bitte Fragen und Antworten notieren und an einem sicheren Ort aufbewahren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>PhoneNum</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>SafeEmail</source>
        <translation>Sicherheits-E-Mail</translation>
    </message>
    <message>
        <source>Security issues cannot be the same!</source>
        <translation>Die Sicherheitsfragen dürfen nicht gleich sein!</translation>
    </message>
    <message>
        <source>Security issues must be set!</source>
        <translation>Die Sicherheitsfragen müssen festgelegt werden!</translation>
    </message>
    <message>
        <source>Answer do not match!</source>
        <translation>Die Antworten stimmen nicht überein!</translation>
    </message>
    <message>
        <source>Answer cannot be empty!</source>
        <translation>Die Antwort darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Contact cannot be empty!</source>
        <translation>Die Kontaktdaten dürfen nicht leer sein!</translation>
    </message>
    <message>
        <source>Phone Number error!</source>
        <translation>Falsche Telefonnummer!</translation>
    </message>
    <message>
        <source>Nothing was saved: the settings of this device were not read. Open the page again.</source>
        <translation>Nichts gespeichert: Die Einstellungen dieses Geräts wurden nicht gelesen. Öffnen Sie die Seite erneut.</translation>
    </message>
</context>
<context>
    <name>CVDBlindDetect</name>
    <message>
        <source>CVDBlindDetect</source>
        <translation>CVDBlindDetect</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ-Aktion</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Meldung zeigen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
</context>
<context>
    <name>CVDMotionDetect</name>
    <message>
        <source>CVDMotionDetect</source>
        <translation>CVDMotionDetect</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>HumanoidDetect</source>
        <translation>Personenerkennung</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ-Aktion</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Meldung zeigen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Alarm Lights</source>
        <translation>Alarmlicht</translation>
    </message>
</context>
<context>
    <name>CVDVideoLoss</name>
    <message>
        <source>CVDVideoLoss</source>
        <translation>CVDVideoLoss</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ-Aktion</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Meldung zeigen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
</context>
<context>
    <name>CVRToolWidget</name>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
</context>
<context>
    <name>CVToolBtnPanel</name>
    <message>
        <source>Split</source>
        <translation>Teilung</translation>
    </message>
    <message>
        <source>Maximize Window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <source>Save View</source>
        <translation>Ansicht speichern</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
</context>
<context>
    <name>CVideoAnalyseConfig</name>
    <message>
        <source>CVideoAnalyseConfig</source>
        <translation>CVideoAnalyseConfig</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>Regulation</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Show traces</source>
        <translation>Spuren zeigen</translation>
    </message>
    <message>
        <source>DisplayRegulation</source>
        <translation>Regel anzeigen</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>AlarmOut</source>
        <translation>Alarmausgang</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Tour</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>PTZ Activation</source>
        <translation>PTZ-Aktion</translation>
    </message>
    <message>
        <source>Show Message</source>
        <translation>Meldung zeigen</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Write Log</source>
        <translation>Protokollieren</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Phone Report</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Surrounding the alert</source>
        <translation>Bereichsüberwachung</translation>
    </message>
    <message>
        <source>Items care</source>
        <translation>Gegenstandsüberwachung</translation>
    </message>
    <message>
        <source>Video diagnostic</source>
        <translation>Videodiagnose</translation>
    </message>
    <message>
        <source>Dome Camera</source>
        <translation>Dome-Kamera</translation>
    </message>
    <message>
        <source>The time of intelligentAnalyse delay must be more than the 10!</source>
        <translation>Die Verzögerung der Videoanalyse muss größer als 10 sein!</translation>
    </message>
    <message>
        <source>The time of intelligentAnalyse delay must be less than the 3000!</source>
        <translation>Die Verzögerung der Videoanalyse muss kleiner als 3000 sein!</translation>
    </message>
</context>
<context>
    <name>CVideoDetectConfig</name>
    <message>
        <source>Motion Detect</source>
        <translation>Bewegungserkennung</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Kameraabdeckung</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Videoverlust</translation>
    </message>
</context>
<context>
    <name>CWaitingWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>CWeekSectionGrid</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle Tage</translation>
    </message>
</context>
<context>
    <name>CWizardDlg</name>
    <message>
        <source>Please wait for the program to automatically add nearby devices</source>
        <translation>Bitte warten, das Programm fügt Geräte in der Nähe hinzu</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Select a way to add some devices.</source>
        <translation>Wählen Sie, wie Geräte hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Add devices automatically</source>
        <translation>Geräte automatisch hinzufügen</translation>
    </message>
    <message>
        <source>Add devices manually</source>
        <translation>Geräte manuell hinzufügen</translation>
    </message>
    <message>
        <source>Do not show next time</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This operation may modify the device&apos;s IP address,whether to continue?</source>
        <translation>Dieser Vorgang kann die IP-Adresse des Geräts ändern. Fortfahren?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CWriteFailure</name>
    <message>
        <source>disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>busy: another program holds it</source>
        <translation>belegt: ein anderes Programm sperrt sie</translation>
    </message>
</context>
<context>
    <name>CZULMainWidget</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Live-Ansicht</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>Aufnahme-Einstellungen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>Alarm-Infos</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>Geräte-Konfiguration</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Alarm-Einstellungen</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>Tour-Einstellungen</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>System-Konfiguration</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Decoder</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Batch Upgrade</source>
        <translation>Sammel-Update</translation>
    </message>
    <message>
        <source>Record Plan</source>
        <translation>Aufnahme­plan</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>Keine Berechtigung!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Do you want to close %1?</source>
        <translation>Möchten Sie %1 beenden?</translation>
    </message>
    <message>
        <source>Downloads are running and will stop. Do you want to close %1?</source>
        <translation>Downloads laufen noch und werden abgebrochen. Möchten Sie %1 beenden?</translation>
    </message>
</context>
<context>
    <name>ContralPanel</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>QToolButton{border:1px solid rgb(102, 136, 204);border-radius:4px;}
QToolButton:pressed{border-style:inset;}</source>
        <translation>QToolButton{border:1px solid rgb(102, 136, 204);border-radius:4px;}
QToolButton:pressed{border-style:inset;}</translation>
    </message>
    <message>
        <source>QSlider::groove:vertical
{
    width: 10px;
    background-image:url(:/images/groove.png);
	margin: 3px;
}

QSlider::handle:vertical
{
	border-image: url(:/images/block.png);
    width: 20px;
	height:9px;
    margin: 0px -3;
}</source>
        <translation>QSlider::groove:vertical
{
    width: 10px;
    background-image:url(:/images/groove.png);
	margin: 3px;
}

QSlider::handle:vertical
{
	border-image: url(:/images/block.png);
    width: 20px;
	height:9px;
    margin: 0px -3;
}</translation>
    </message>
</context>
<context>
    <name>DeviceManagerWidget</name>
    <message>
        <source>Device Manage</source>
        <translation>Geräteverwaltung</translation>
    </message>
    <message>
        <source>Online Devices:</source>
        <translation>Geräte online:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Show the devices had been added</source>
        <translation>Hinzugefügte Geräte zeigen</translation>
    </message>
    <message>
        <source>IPV4 Search</source>
        <translation>IPv4-Suche</translation>
    </message>
    <message>
        <source>IPV6 Search</source>
        <translation>IPv6-Suche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Refresh Signal</source>
        <translation>Signal aktualisieren</translation>
    </message>
    <message>
        <source>All Devices:</source>
        <translation>Alle Geräte:</translation>
    </message>
    <message>
        <source>Online:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>In order to login device,modify ip automatically</source>
        <translation>IP automatisch ändern, um das Gerät anzumelden</translation>
    </message>
    <message>
        <source>Manual Add</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>+ Gruppe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear text</source>
        <translation>Text löschen</translation>
    </message>
</context>
<context>
    <name>NetCheck</name>
    <message>
        <source>Port Conflict</source>
        <translation>Portkonflikt</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>TCP-Port</translation>
    </message>
    <message>
        <source>Http Port</source>
        <translation>HTTP-Port</translation>
    </message>
    <message>
        <source>RTSP Port</source>
        <translation>RTSP-Port</translation>
    </message>
    <message>
        <source>Onvif Port</source>
        <translation>Onvif-Port</translation>
    </message>
    <message>
        <source>%1 and %2 Conflict</source>
        <extracomment>Two ports of the device are the same; %1 and %2 name them.</extracomment>
        <translation>%1 und %2 sind gleich</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Symbolischer Link</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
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
    <message>
        <source>The client log was damaged. It was kept as %1 and a new log was started.</source>
        <translation>Das Client-Protokoll war beschädigt. Es wurde als %1 aufbewahrt und ein neues Protokoll begonnen.</translation>
    </message>
    <message>
        <source>The client log cannot be written (%1). Its entries are kept and written when it can be written again.</source>
        <translation>Das Client-Protokoll kann nicht geschrieben werden (%1). Die Einträge bleiben erhalten und werden geschrieben, sobald es wieder möglich ist.</translation>
    </message>
    <message>
        <source>%1 does not start: its lock file %2 is not a regular file or cannot be used. Remove it and start again.</source>
        <translation>%1 startet nicht: Seine Sperrdatei %2 ist keine reguläre Datei oder kann nicht verwendet werden. Entfernen Sie sie und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message numerus="yes">
        <source>The client log could not be written (%1) and keeps at most %2 entries in memory: %n entries were lost.</source>
        <translation>
            <numerusform>Das Client-Protokoll konnte nicht geschrieben werden (%1) und hält höchstens %2 Einträge im Speicher: %n Eintrag ging verloren.</numerusform>
            <numerusform>Das Client-Protokoll konnte nicht geschrieben werden (%1) und hält höchstens %2 Einträge im Speicher: %n Einträge gingen verloren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The client log could not be written: %n entries were lost as the program ended.</source>
        <translation>
            <numerusform>Das Client-Protokoll konnte nicht geschrieben werden: %n Eintrag ging beim Beenden des Programms verloren.</numerusform>
            <numerusform>Das Client-Protokoll konnte nicht geschrieben werden: %n Einträge gingen beim Beenden des Programms verloren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unwritten client log entries cannot be read (%1). They stay in that file.</source>
        <translation>Nicht geschriebene Client-Protokolleinträge nicht lesbar (%1). Sie bleiben in der Datei.</translation>
    </message>
    <message numerus="yes">
        <source>Quillon is restoring data in this program folder. %1 starts once the restore has ended (waiting for %n s).</source>
        <translation>
            <numerusform>Quillon stellt Daten in diesem Programmordner wieder her. %1 startet, sobald die Wiederherstellung beendet ist (wartet seit %n s).</numerusform>
            <numerusform>Quillon stellt Daten in diesem Programmordner wieder her. %1 startet, sobald die Wiederherstellung beendet ist (wartet seit %n s).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Quillon is restoring the data of %1. %2 starts once the restore has ended (waiting for %n s).</source>
        <translation>
            <numerusform>Quillon stellt die Daten von %1 wieder her. %2 startet, sobald die Wiederherstellung beendet ist (wartet seit %n s).</numerusform>
            <numerusform>Quillon stellt die Daten von %1 wieder her. %2 startet, sobald die Wiederherstellung beendet ist (wartet seit %n s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <source>No Quillon of this program folder is running, but another program holds the restore lock %1. %2 starts once it is released (waiting for %n s).</source>
        <translation>
            <numerusform>Kein Quillon dieses Programmordners läuft, aber ein anderes Programm hält die Wiederherstellungssperre %1. %2 startet, sobald sie freigegeben ist (wartet seit %n s).</numerusform>
            <numerusform>Kein Quillon dieses Programmordners läuft, aber ein anderes Programm hält die Wiederherstellungssperre %1. %2 startet, sobald sie freigegeben ist (wartet seit %n s).</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is a symbolic link; %2 writes nothing through it and does not start. Put the folder itself in its place and start again.</source>
        <translation>Der Ordner %1 ist ein symbolischer Link; %2 schreibt nichts hindurch und startet nicht. Legen Sie den Ordner selbst an seine Stelle und starten Sie erneut.</translation>
    </message>
    <message>
        <source>The data folder %1 was open to other accounts; only its owner may use it now.</source>
        <translation>Der Datenordner %1 war für andere Konten offen; jetzt darf nur sein Eigentümer ihn nutzen.</translation>
    </message>
    <message>
        <source>The restore lock %1 cannot be used (%2), so a restore that was cut off would not be rolled back. Remove it and start again.</source>
        <translation>Die Wiederherstellungssperre %1 kann nicht verwendet werden (%2), daher würde eine abgebrochene Wiederherstellung nicht zurückgesetzt. Entfernen Sie sie und starten Sie erneut.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off and is not rolled back: the restore lock %2 cannot be used (%3). %4 does not start on the half-restored data. Remove %2 and start again.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde abgebrochen und wird nicht zurückgesetzt: Die Wiederherstellungssperre %2 kann nicht verwendet werden (%3). %4 startet nicht mit den halb wiederhergestellten Daten. Entfernen Sie %2 und starten Sie erneut.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off and could not be rolled back; the old files are kept in %2. %3 does not start on the half-restored data.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde abgebrochen und konnte nicht zurückgesetzt werden; die alten Dateien bleiben in %2. %3 startet nicht mit den halb wiederhergestellten Daten.</translation>
    </message>
    <message numerus="yes">
        <source>The restore lock %1 is held by a program this account cannot identify (a Quillon of another account, or another program). %2 starts once it is released (waiting for %n s).</source>
        <translation>
            <numerusform>Die Wiederherstellungssperre %1 hält ein Programm, das dieses Konto nicht erkennen kann (ein Quillon eines anderen Kontos oder ein anderes Programm). %2 startet, sobald sie freigegeben ist (wartet seit %n s).</numerusform>
            <numerusform>Die Wiederherstellungssperre %1 hält ein Programm, das dieses Konto nicht erkennen kann (ein Quillon eines anderen Kontos oder ein anderes Programm). %2 startet, sobald sie freigegeben ist (wartet seit %n s).</numerusform>
        </translation>
    </message>
    <message>
        <source>The data folder %1 is open to other accounts and could not be made owner-only (%2).</source>
        <translation>Der Datenordner %1 ist für andere Konten offen und konnte nicht auf den Eigentümer beschränkt werden (%2).</translation>
    </message>
    <message>
        <source>The restore folder %1 holds a copy of the work folder of a restore of the data of %2 (its journal was written for other folders), so it is not rolled back. The data of %2 may be the restored data, the old data or a mix; %3 does not start on it. Look at the data and the files kept there, then remove the copy and start again.</source>
        <translation>Der Wiederherstellungsordner %1 enthält eine Kopie des Arbeitsordners einer Wiederherstellung der Daten von %2 (sein Journal wurde für andere Ordner geschrieben) und wird daher nicht zurückgesetzt. Die Daten von %2 können die wiederhergestellten Daten, die alten Daten oder eine Mischung sein; %3 startet nicht damit. Prüfen Sie die Daten und die dort aufbewahrten Dateien, entfernen Sie dann die Kopie und starten Sie erneut.</translation>
    </message>
    <message>
        <source>The restore lock %1 cannot be made in the data folder %2 (%3). %4 starts with the data as it is; no restore can run in this program folder until the folder can be written.</source>
        <translation>Die Wiederherstellungssperre %1 kann im Datenordner %2 nicht angelegt werden (%3). %4 startet mit den Daten, wie sie sind; in diesem Programmordner kann keine Wiederherstellung laufen, bis der Ordner beschrieben werden kann.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off, and its work folder %2, which holds the old files, no longer holds its journal, so it is not rolled back. %3 does not start on the half-restored data. Look at the data and the old files kept in %2; to go on with the data as it is, remove %4.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde abgebrochen, und ihr Arbeitsordner %2, der die alten Dateien enthält, enthält ihr Journal nicht mehr; sie wird daher nicht zurückgesetzt. %3 startet nicht mit den halb wiederhergestellten Daten. Sehen Sie sich die Daten und die in %2 aufbewahrten alten Dateien an; entfernen Sie %4, um mit den Daten so weiterzuarbeiten, wie sie sind.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off, and its work folder %2, which holds the old files, is no longer there (renamed or removed), so it is not rolled back. %3 does not start on the half-restored data. Put the work folder back in its place and start again, or, to go on with the data as it is, remove %4.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde abgebrochen, und ihr Arbeitsordner %2, der die alten Dateien enthält, ist nicht mehr vorhanden (umbenannt oder entfernt); sie wird daher nicht zurückgesetzt. %3 startet nicht mit den halb wiederhergestellten Daten. Legen Sie den Arbeitsordner an seinen Platz zurück und starten Sie erneut, oder entfernen Sie %4, um mit den Daten so weiterzuarbeiten, wie sie sind.</translation>
    </message>
    <message>
        <source>A restore of the data of %1 was cut off, and it cannot be rolled back here: %2. Its old files are kept in %3. %4 does not start on the half-restored data; start it where /proc is mounted.</source>
        <translation>Eine Wiederherstellung der Daten von %1 wurde abgebrochen und kann hier nicht zurückgesetzt werden: %2. Ihre alten Dateien bleiben in %3. %4 startet nicht mit den halb wiederhergestellten Daten; starten Sie es dort, wo /proc eingehängt ist.</translation>
    </message>
    <message>
        <source>The local store cannot be written (%1). The devices, groups, users, views, tours and plans you change are kept only until %2 ends.</source>
        <translation>Der lokale Speicher kann nicht geschrieben werden (%1). Geräte, Gruppen, Benutzer, Ansichten, Touren und Pläne, die Sie ändern, bleiben nur erhalten, bis %2 endet.</translation>
    </message>
</context>
<context>
    <name>QSubWidget</name>
    <message>
        <source>VR Tools</source>
        <translation>VR-Werkzeuge</translation>
    </message>
</context>
<context>
    <name>QTVWallScene</name>
    <message>
        <source>Not Edit Status!</source>
        <translation>Nicht im Bearbeitungsmodus!</translation>
    </message>
</context>
<context>
    <name>ScheduleFailure</name>
    <message>
        <source>Save Fail</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SideBar</name>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>VideoColor</source>
        <translation>Videofarbe</translation>
    </message>
</context>
<context>
    <name>alarmlinkchannelset</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>VideoNumSet</source>
        <translation>Videozahl einstellen</translation>
    </message>
    <message>
        <source>VideoNum:</source>
        <translation>Videozahl:</translation>
    </message>
    <message>
        <source>AlarmVideoNum:</source>
        <translation>Alarmvideozahl:</translation>
    </message>
</context>
<context>
    <name>cBallastSetWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Lighting control system</source>
        <translation>Lichtsteuerung</translation>
    </message>
    <message>
        <source>temperature1:</source>
        <translation>Temperatur 1:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Illumination1:</source>
        <translation>Beleuchtung 1:</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>temperature2:</source>
        <translation>Temperatur 2:</translation>
    </message>
    <message>
        <source>Illumination2:</source>
        <translation>Beleuchtung 2:</translation>
    </message>
    <message>
        <source>humidity:</source>
        <translation>Luftfeuchte:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>cLightControlDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>SystemTimeSet：</source>
        <translation>Systemzeit：</translation>
    </message>
    <message>
        <source>TempModel：</source>
        <translation>Temperaturmodus：</translation>
    </message>
    <message>
        <source>parameter settings</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Control display name：</source>
        <translation>Anzeigename：</translation>
    </message>
    <message>
        <source>Operating mode    ：</source>
        <translation>Betriebsart    ：</translation>
    </message>
    <message>
        <source>RemoteC</source>
        <translation>Fernst.</translation>
    </message>
    <message>
        <source>TimeC</source>
        <translation>Zeitst.</translation>
    </message>
    <message>
        <source>TempC</source>
        <translation>Temperatursteuerung</translation>
    </message>
    <message>
        <source>illC（Multiple choice）</source>
        <translation>Lichtsteuerung (Mehrfachauswahl)</translation>
    </message>
    <message>
        <source>Power gear：</source>
        <translation>Leistungsstufe：</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source> % ；</source>
        <translation> % ；</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>D:</source>
        <translation>D:</translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Boot time：</source>
        <translation>Einschaltzeit：</translation>
    </message>
    <message>
        <source>Protect  temperature：</source>
        <translation>Schutztemperatur：</translation>
    </message>
    <message>
        <source>℃</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>illSet  ：</source>
        <translation>Lichtwert  ：</translation>
    </message>
    <message>
        <source>LUX</source>
        <translation>LUX</translation>
    </message>
    <message>
        <source>ShutDownTIme：</source>
        <translation>Ausschaltzeit：</translation>
    </message>
    <message>
        <source>Protect  temperature model：</source>
        <translation>Schutztemperaturmodus：</translation>
    </message>
    <message>
        <source>illModel：</source>
        <translation>Lichtmodus：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Shut down</source>
        <translation>Herunterfahren</translation>
    </message>
    <message>
        <source>Adjust the brightness</source>
        <translation>Helligkeit anpassen</translation>
    </message>
</context>
<context>
    <name>cuartconfig</name>
    <message>
        <source>cuartconfig</source>
        <translation>cuartconfig</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Ranging</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
</context>
</TS>
