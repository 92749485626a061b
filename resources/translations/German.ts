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
    <name>CPlaceholderCaptureDialog</name>
    <message>
        <source>Capture Infomation</source>
        <translation>Aufnahmeinformation</translation>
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
    <name>CZULMainWidget</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>(%1)</source>
        <translation>(%1)</translation>
    </message>
    <message>
        <source>Device Manager</source>
        <translation>Geräteverwaltung</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Record Settings</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Alarm Info</source>
        <translation>Alarminformation</translation>
    </message>
    <message>
        <source>Device Config</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Alarm Config</source>
        <translation>Alarmkonfiguration</translation>
    </message>
    <message>
        <source>Tour Config</source>
        <translation>Rundgang-Konfiguration</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>System Config</source>
        <translation>Systemkonfiguration</translation>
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
        <translation>Aufnahmeplan</translation>
    </message>
    <message>
        <source>No Power!</source>
        <translation>Keine Berechtigung!</translation>
    </message>
    <message>
        <source>Do you want to close</source>
        <translation>Möchten Sie schließen:</translation>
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
        <translation>Normal</translation>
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
        <source>Don't have an account?</source>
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
        <source>This operation may modify the device's IP address,whether to continue?</source>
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
    <name>CSystemConfigWidget</name>
    <message>
        <source>Basic Config</source>
        <translation>Grundeinstellungen</translation>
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
        <translation>Flüssigkeit</translation>
    </message>
    <message>
        <source>Auto capture</source>
        <translation>Automatische Aufnahme</translation>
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
        <translation>Anmeldekennwort merken</translation>
    </message>
    <message>
        <source>Auto start application</source>
        <translation>Mit der Sitzung starten</translation>
    </message>
    <message>
        <source>Auto Switching between Sub Stream and Main Stream</source>
        <translation>Automatisch zwischen Neben- und Hauptstrom wechseln</translation>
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
        <translation>Höchste Echtzeit</translation>
    </message>
    <message>
        <source>SimpChinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>TradChinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message>
        <source>Portugues(Br)</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>%1days</source>
        <translation>%1 Tage</translation>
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
        <source>Auto capture time interval must be more than 30 seconds</source>
        <translation>Der Abstand der automatischen Aufnahme muss mehr als 30 Sekunden betragen</translation>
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
</context>
<context>
    <name>CBackupWidget</name>
    <message>
        <source>Database Backup</source>
        <translation>Datensicherung</translation>
    </message>
    <message>
        <source>Record Backup</source>
        <translation>Aufnahmen</translation>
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
        <translation>AVI-Ordner:</translation>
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
        <source>path name can't contains American single quotes!</source>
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
        <source>The recovery path holds no backup data</source>
        <translation>Der Ordner enthält keine Sicherung</translation>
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
</context>
</TS>
