<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Tavoro %1</source>
        <translation>Tavoro %1</translation>
    </message>
    <message>
        <source>The front desk of a pool hall.</source>
        <translation>Die Theke eines Billardsalons.</translation>
    </message>
    <message>
        <source>Tavoro is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Tavoro ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder ändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later). Es wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>The full text of the licence is in /usr/share/common-licenses/GPL-3 (named by /usr/share/doc/tavoro/copyright), in the file LICENSE of the source, and at https://www.gnu.org/licenses/gpl-3.0.html.</source>
        <translation>Der vollständige Text der Lizenz steht in /usr/share/common-licenses/GPL-3 (genannt in /usr/share/doc/tavoro/copyright), in der Datei LICENSE der Quellen und unter https://www.gnu.org/licenses/gpl-3.0.html.</translation>
    </message>
    <message>
        <source>Built on:</source>
        <translation>Gebaut auf:</translation>
    </message>
    <message>
        <source>Qt %1 (Widgets, SQL, Print Support), under the GNU LGPL 3.0</source>
        <translation>Qt %1 (Widgets, SQL, Print Support), unter der GNU LGPL 3.0</translation>
    </message>
    <message>
        <source>Qt Charts, under the GNU GPL 3.0</source>
        <translation>Qt Charts, unter der GNU GPL 3.0</translation>
    </message>
    <message>
        <source>libsodium %1, under the ISC licence</source>
        <translation>libsodium %1, unter der ISC-Lizenz</translation>
    </message>
    <message>
        <source>SQLite, in the public domain</source>
        <translation>SQLite, gemeinfrei</translation>
    </message>
    <message>
        <source>libpq, PostgreSQL&apos;s client library, under the PostgreSQL Licence</source>
        <translation>libpq, die Client-Bibliothek von PostgreSQL, unter der PostgreSQL-Lizenz</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <source>Set one of the alarm amounts:</source>
        <translation>Einen der Alarmwerte setzen:</translation>
    </message>
    <message>
        <source>Number of Minutes</source>
        <translation>Anzahl Minuten</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <translation>Betrag %1</translation>
    </message>
    <message>
        <source>Is the information correct? (Y/N)</source>
        <translation>Sind die Angaben richtig? (Y/N)</translation>
    </message>
    <message>
        <source>You can only set one type of alarm.</source>
        <translation>Es kann nur eine Art von Alarm gesetzt werden.</translation>
    </message>
    <message>
        <source>Alarm Error</source>
        <translation>Alarmfehler</translation>
    </message>
    <message>
        <source>The number of minutes can be at most 32767.</source>
        <translation>Die Anzahl der Minuten darf höchstens 32767 sein.</translation>
    </message>
</context>
<context>
    <name>BackupRunner</name>
    <message>
        <source>Making room for the backup copy...</source>
        <translation>Platz für die Sicherungskopie schaffen...</translation>
    </message>
    <message>
        <source>Writing the backup copy of the file...</source>
        <translation>Sicherungskopie der Datei schreiben...</translation>
    </message>
    <message>
        <source>Checking the backup copy...</source>
        <translation>Sicherungskopie prüfen...</translation>
    </message>
    <message>
        <source>Removing the backup copies the settings no longer keep...</source>
        <translation>Sicherungskopien entfernen, die laut Einstellungen nicht mehr aufbewahrt werden...</translation>
    </message>
</context>
<context>
    <name>CounterDevices</name>
    <message>
        <source>No printer is set up.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>The cash drawer did not open: %1</source>
        <translation>Die Kassenlade hat sich nicht geöffnet: %1</translation>
    </message>
    <message>
        <source>The customer display does not answer: %1</source>
        <translation>Die Kundenanzeige antwortet nicht: %1</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The file %1 is damaged: %2
It is left as it was. Put a backup copy in its place before the program uses it.</source>
        <translation>Die Datei %1 ist beschädigt: %2
Sie bleibt, wie sie war. Legen Sie eine Sicherungskopie an ihre Stelle, bevor das Programm sie benutzt.</translation>
    </message>
    <message>
        <source>The file %1 was upgraded from version %2 to version %3 (%4). A copy of it as it was is %5.</source>
        <translation>Die Datei %1 wurde von Version %2 auf Version %3 aktualisiert (%4). Eine Kopie des vorherigen Stands ist %5.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: no space is left on its disk. Make room on it and start again; nothing was changed.
(%2)</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: auf ihrem Datenträger ist kein Platz mehr. Schaffen Sie Platz und starten Sie erneut; nichts wurde geändert.
(%2)</translation>
    </message>
    <message>
        <source>The file %1 is missing, but the log files of its last session are still beside it:
%2
They may hold the last sales. Put %3 back in its folder, or, if it is truly lost, move these log files to another folder before a new file is set up. Nothing was changed.</source>
        <translation>Die Datei %1 fehlt, aber die Protokolldateien ihrer letzten Sitzung liegen noch daneben:
%2
Sie können die letzten Verkäufe enthalten. Legen Sie %3 zurück in ihren Ordner oder, wenn sie wirklich verloren ist, verschieben Sie diese Protokolldateien in einen anderen Ordner, bevor eine neue Datei eingerichtet wird. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Die Datei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of the program.</source>
        <translation>Die Datei %1 wird von einer anderen Instanz des Programms benutzt.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (its lock file %1.lock cannot be made: %2).</source>
        <translation>Die Datei %1 kann nicht geschrieben werden (ihre Sperrdatei %1.lock kann nicht angelegt werden: %2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is locked by another program: %2</source>
        <translation>Die Datei %1 ist von einem anderen Programm gesperrt: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a Tavoro database.</source>
        <translation>Die Datei %1 ist keine Tavoro-Datenbank.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 was written by a newer version of Tavoro (schema version %2; this program reads up to version %3). It is left as it was: open it with that newer version.</source>
        <translation>Die Datei %1 wurde von einer neueren Version von Tavoro geschrieben (Schemaversion %2; dieses Programm liest bis Version %3). Sie bleibt, wie sie war: öffnen Sie sie mit dieser neueren Version.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tavoro database: %2.</source>
        <translation>Die Datei %1 ist keine Tavoro-Datenbank: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be prepared for use: %2</source>
        <translation>Die Datei %1 kann nicht für die Benutzung vorbereitet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: it already exists.</source>
        <translation>Die Datei %1 kann nicht angelegt werden: sie existiert bereits.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: the log files of an earlier session are still beside it (%2).</source>
        <translation>Die Datei %1 kann nicht angelegt werden: die Protokolldateien einer früheren Sitzung liegen noch daneben (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>Die Datei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Die Datei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: no space is left on its disk. Make room on it and start again.
(%2)</source>
        <translation>Die Datei %1 kann nicht angelegt werden: auf dem Datenträger ist kein Platz mehr. Schaffen Sie Platz und starten Sie erneut.
(%2)</translation>
    </message>
    <message>
        <source>The file %1 could not be upgraded: its copy %2 could not be written (%3). The file is left as it was.</source>
        <translation>Die Datei %1 konnte nicht aktualisiert werden: ihre Kopie %2 konnte nicht geschrieben werden (%3). Die Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>From version %1 to %2; the file as it was is kept as %3</source>
        <translation>Von Version %1 auf %2; die Datei im vorherigen Stand bleibt als %3 erhalten</translation>
    </message>
    <message>
        <source>The file %1 could not be upgraded from version %2 to version %3 (%4). The file is left as it was; a copy of it is %5.</source>
        <translation>Die Datei %1 konnte nicht von Version %2 auf Version %3 aktualisiert werden (%4). Die Datei bleibt, wie sie war; eine Kopie davon ist %5.</translation>
    </message>
    <message>
        <source>Database error: no row added (%1)</source>
        <translation>Datenbankfehler: keine Zeile hinzugefügt (%1)</translation>
    </message>
    <message>
        <source>Database error: %1</source>
        <translation>Datenbankfehler: %1</translation>
    </message>
    <message>
        <source>The file %1 is no longer the file the program opened: it was deleted, moved or replaced while the program ran. Nothing was stored. Put the file back in its place, then try again.</source>
        <translation>Die Datei %1 ist nicht mehr die Datei, die das Programm geöffnet hat: sie wurde während des Betriebs gelöscht, verschoben oder ersetzt. Nichts wurde gespeichert. Legen Sie die Datei zurück an ihren Platz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection to the database %1 was lost while the action was being stored: it may have been stored or not.</source>
        <translation>Die Verbindung zur Datenbank %1 brach ab, während die Aktion gespeichert wurde: sie ist vielleicht gespeichert, vielleicht nicht.</translation>
    </message>
    <message>
        <source>The row being changed is no longer on file (%1): nothing was changed.</source>
        <translation>Die geänderte Zeile ist nicht mehr gespeichert (%1): nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The row being removed is no longer on file (%1).</source>
        <translation>Die zu entfernende Zeile ist nicht mehr gespeichert (%1).</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be stored in the column %2.</source>
        <translation>Der Wert „%1“ kann nicht in der Spalte %2 gespeichert werden.</translation>
    </message>
    <message>
        <source>The server configuration names no database.</source>
        <translation>Die Serverkonfiguration nennt keine Datenbank.</translation>
    </message>
    <message>
        <source>The server port must be a number from 1 to 65535.</source>
        <translation>Der Serverport muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>The TLS mode &quot;%1&quot; is not one of %2.</source>
        <translation>Der TLS-Modus „%1“ ist keiner von %2.</translation>
    </message>
    <message>
        <source>The server %1 is not on this computer: its TLS mode must be require, verify-ca or verify-full, not %2%3.</source>
        <translation>Der Server %1 ist nicht auf diesem Rechner: sein TLS-Modus muss require, verify-ca oder verify-full sein, nicht %2%3.</translation>
    </message>
    <message>
        <source>The server words cannot be read (%1); write them as key=value, separated by blanks.</source>
        <translation>Die Serverangaben können nicht gelesen werden (%1); schreiben Sie sie als key=value, durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>The server configuration must not hold a password: put it in the PostgreSQL password file (~/.pgpass).</source>
        <translation>Die Serverkonfiguration darf kein Passwort enthalten: tragen Sie es in die PostgreSQL-Passwortdatei (~/.pgpass) ein.</translation>
    </message>
    <message>
        <source>The server word &quot;%1&quot; is not known (known: host, port, dbname, user, sslmode).</source>
        <translation>Die Serverangabe „%1“ ist unbekannt (bekannt: host, port, dbname, user, sslmode).</translation>
    </message>
    <message>
        <source>The settings file %1 must not hold a password: put it in the PostgreSQL password file (~/.pgpass).</source>
        <translation>Die Einstellungsdatei %1 darf kein Passwort enthalten: tragen Sie es in die PostgreSQL-Passwortdatei (~/.pgpass) ein.</translation>
    </message>
    <message>
        <source>The database %1 cannot be read: %2</source>
        <translation>Die Datenbank %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The database %1 has the collation %2 and character type %3; Tavoro needs both to be C. Create it with CREATE DATABASE ... TEMPLATE template0 ENCODING &apos;UTF8&apos; LC_COLLATE &apos;C&apos; LC_CTYPE &apos;C&apos;.</source>
        <translation>Die Datenbank %1 hat die Sortierung %2 und den Zeichentyp %3; Tavoro braucht für beide C. Legen Sie sie mit CREATE DATABASE ... TEMPLATE template0 ENCODING &apos;UTF8&apos; LC_COLLATE &apos;C&apos; LC_CTYPE &apos;C&apos; an.</translation>
    </message>
    <message>
        <source>The database %1 cannot be reached: %2</source>
        <translation>Die Datenbank %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The database %1 holds no tables yet.</source>
        <translation>Die Datenbank %1 enthält noch keine Tabellen.</translation>
    </message>
    <message>
        <source>The database %1 is not a Tavoro database.</source>
        <translation>Die Datenbank %1 ist keine Tavoro-Datenbank.</translation>
    </message>
    <message>
        <source>The database %1 was written by a newer version of Tavoro (schema version %2; this program reads up to version %3).</source>
        <translation>Die Datenbank %1 wurde von einer neueren Version von Tavoro geschrieben (Schemaversion %2; dieses Programm liest bis Version %3).</translation>
    </message>
    <message>
        <source>The database %1 is not a Tavoro database: %2.</source>
        <translation>Die Datenbank %1 ist keine Tavoro-Datenbank: %2.</translation>
    </message>
    <message>
        <source>The database %1 is not empty: another workstation may have set it up just now. Start the program again.</source>
        <translation>Die Datenbank %1 ist nicht leer: ein anderer Arbeitsplatz hat sie vielleicht gerade eingerichtet. Starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>The database %1 could not be upgraded from version %2 (%3). It is left as it was.</source>
        <translation>Die Datenbank %1 konnte nicht von Version %2 aktualisiert werden (%3). Sie bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The database %1 cannot pass on the other desks&apos; changes: %2</source>
        <translation>Die Datenbank %1 kann die Änderungen der anderen Arbeitsplätze nicht weitergeben: %2</translation>
    </message>
    <message>
        <source>Another workstation was changing the same rows at the same moment. Nothing of this action was stored; please try it again.</source>
        <translation>Ein anderer Arbeitsplatz hat im selben Moment dieselben Zeilen geändert. Nichts von dieser Aktion wurde gespeichert; bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Another workstation is holding the same rows. Nothing of this action was stored; please try it again.</source>
        <translation>Ein anderer Arbeitsplatz hält dieselben Zeilen fest. Nichts von dieser Aktion wurde gespeichert; bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Database error: %1 (%2)</source>
        <translation>Datenbankfehler: %1 (%2)</translation>
    </message>
    <message>
        <source>The connection to the database %1 was lost (%2). Nothing of it was stored; try again once the server is back.</source>
        <translation>Die Verbindung zur Datenbank %1 brach ab (%2). Nichts davon wurde gespeichert; versuchen Sie es erneut, sobald der Server wieder da ist.</translation>
    </message>
    <message>
        <source>The database %1 cannot be reached: %2. Nothing was stored; try again once the server is back.</source>
        <translation>Die Datenbank %1 ist nicht erreichbar: %2. Nichts wurde gespeichert; versuchen Sie es erneut, sobald der Server wieder da ist.</translation>
    </message>
</context>
<context>
    <name>DayCloses</name>
    <message>
        <source>Day Closes</source>
        <translation>Tagesabschlüsse</translation>
    </message>
    <message>
        <source>Z Number</source>
        <translation>Z-Nummer</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Till Total</source>
        <translation>Kasse gesamt</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Report Number</source>
        <translation>Berichtsnummer</translation>
    </message>
    <message>
        <source>No till was counted down in this period.</source>
        <translation>In diesem Zeitraum wurde keine Kasse gezählt.</translation>
    </message>
    <message>
        <source>Z numbers %1 to %2; the variance of them all is %3.</source>
        <translation>Z-Nummern %1 bis %2; die Differenz aller zusammen beträgt %3.</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Tavoro Set-up</source>
        <translation>Tavoro einrichten</translation>
    </message>
    <message>
        <source>There is no database file yet at</source>
        <translation>Es gibt noch keine Datenbankdatei unter</translation>
    </message>
    <message>
        <source>Charge sales tax</source>
        <translation>Umsatzsteuer berechnen</translation>
    </message>
    <message>
        <source>Business name:</source>
        <translation>Name des Betriebs:</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Straße:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Region:</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Postleitzahl:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Other line:</source>
        <translation>Weitere Zeile:</translation>
    </message>
    <message>
        <source>Tax rate (percent):</source>
        <translation>Steuersatz (Prozent):</translation>
    </message>
    <message>
        <source>First till number:</source>
        <translation>Nummer der ersten Kasse:</translation>
    </message>
    <message>
        <source>Its starting cash:</source>
        <translation>Ihr Wechselgeld:</translation>
    </message>
    <message>
        <source>First employee ID:</source>
        <translation>ID des ersten Mitarbeiters:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password again:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Tables on the floor:</source>
        <translation>Tische im Saal:</translation>
    </message>
    <message>
        <source>Hourly rate per table:</source>
        <translation>Stundenpreis pro Tisch:</translation>
    </message>
    <message>
        <source>There are no tables yet in the database</source>
        <translation>Es gibt noch keine Tabellen in der Datenbank</translation>
    </message>
    <message>
        <source>Answer these questions to create them there, for every workstation of the hall. If the hall&apos;s tables should be there already, Cancel: this workstation may be set up for another server or database.</source>
        <translation>Beantworten Sie diese Fragen, um sie dort für alle Arbeitsplätze des Billardsalons anzulegen. Sollten die Tabellen des Billardsalons schon dort sein, Abbrechen: dieser Arbeitsplatz ist vielleicht für einen anderen Server oder eine andere Datenbank eingerichtet.</translation>
    </message>
</context>
<context>
    <name>FloorPlan</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Tbl </source>
        <translation>Tisch </translation>
    </message>
    <message>
        <source>Plyr=</source>
        <translation>Spl=</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>Table %1, players playing</source>
        <translation>Tisch %1, Spieler am Spielen</translation>
    </message>
</context>
<context>
    <name>HallFormat</name>
    <message>
        <source>day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <source>day.month.year</source>
        <translation>Tag.Monat.Jahr</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>Jahr-Monat-Tag</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
</context>
<context>
    <name>HallFormatFields</name>
    <message>
        <source>Before the amount</source>
        <translation>Vor dem Betrag</translation>
    </message>
    <message>
        <source>After the amount</source>
        <translation>Nach dem Betrag</translation>
    </message>
    <message>
        <source>Negative amounts in parentheses</source>
        <translation>Negative Beträge in Klammern</translation>
    </message>
    <message>
        <source>Point (12.50)</source>
        <translation>Punkt (12.50)</translation>
    </message>
    <message>
        <source>Comma (12,50)</source>
        <translation>Komma (12,50)</translation>
    </message>
    <message>
        <source>Comma (1,234)</source>
        <translation>Komma (1,234)</translation>
    </message>
    <message>
        <source>Point (1.234)</source>
        <translation>Punkt (1.234)</translation>
    </message>
    <message>
        <source>Space (1 234)</source>
        <translation>Leerzeichen (1 234)</translation>
    </message>
    <message>
        <source>Narrow space (1 234)</source>
        <translation>Schmales Leerzeichen (1 234)</translation>
    </message>
    <message>
        <source>Apostrophe (1&apos;234)</source>
        <translation>Apostroph (1&apos;234)</translation>
    </message>
    <message>
        <source>Apostrophe (1’234)</source>
        <translation>Apostroph (1’234)</translation>
    </message>
    <message>
        <source>None (1234)</source>
        <translation>Keines (1234)</translation>
    </message>
    <message>
        <source>24-hour clock (21:05 rather than 9:05 PM)</source>
        <translation>24-Stunden-Uhr (21:05 statt 9:05 PM)</translation>
    </message>
    <message>
        <source>Begin CSV files with a byte-order mark</source>
        <translation>CSV-Dateien mit Byte-Order-Mark beginnen</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>Currency code</source>
        <translation>Währungscode</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Währungssymbol</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation>Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Language (from the next start)</source>
        <translation>Sprache (ab dem nächsten Start)</translation>
    </message>
    <message>
        <source>Written as</source>
        <translation>Geschrieben als</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>HallFormatInput</name>
    <message>
        <source>Please enter the currency&apos;s three-letter code, for example USD, EUR or GBP.</source>
        <translation>Bitte den dreistelligen Währungscode eingeben, zum Beispiel EUR, CHF oder USD.</translation>
    </message>
    <message>
        <source>Please enter the currency symbol as receipts show it, 1 to 5 characters without digits, blanks or separators.</source>
        <translation>Bitte das Währungssymbol so eingeben, wie es auf den Belegen steht: 1 bis 5 Zeichen ohne Ziffern, Leerzeichen oder Trennzeichen.</translation>
    </message>
    <message>
        <source>The thousands separator cannot be the decimal separator.</source>
        <translation>Das Tausendertrennzeichen darf nicht das Dezimaltrennzeichen sein.</translation>
    </message>
</context>
<context>
    <name>HttpRelay</name>
    <message>
        <source>not an http address: %1</source>
        <translation>keine HTTP-Adresse: %1</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>keine Antwort innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>HTTP %1 %2</source>
        <translation>HTTP %1 %2</translation>
    </message>
</context>
<context>
    <name>KeyboardHelp</name>
    <message>
        <source>Menu commands:</source>
        <translation>Menübefehle:</translation>
    </message>
    <message>
        <source>On this screen:</source>
        <translation>Auf diesem Bildschirm:</translation>
    </message>
    <message>
        <source>F1 = these keys; Alt and the underlined letter opens a menu or reaches a field.</source>
        <translation>F1 = diese Tasten; Alt und der unterstrichene Buchstabe öffnet ein Menü oder springt in ein Feld.</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Tastaturbefehle</translation>
    </message>
</context>
<context>
    <name>LayoutMode</name>
    <message>
        <source>Layout Functions</source>
        <translation>Funktionen der Saalplanung</translation>
    </message>
    <message>
        <source>&amp;Add Table</source>
        <translation>Tisch &amp;anlegen</translation>
    </message>
    <message>
        <source>&amp;Remove Table</source>
        <translation>Tisch entfe&amp;rnen</translation>
    </message>
    <message>
        <source>&amp;Change Background Color</source>
        <translation>Hintergrundfarbe we&amp;chseln</translation>
    </message>
    <message>
        <source>&amp;Edit Table Settings</source>
        <translation>Tisch&amp;einstellungen bearbeiten</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>&amp;Planung übernehmen</translation>
    </message>
</context>
<context>
    <name>LightMarks</name>
    <message>
        <source>light?</source>
        <translation>Licht?</translation>
    </message>
</context>
<context>
    <name>LightSwitchboardWorker</name>
    <message>
        <source>controller %1 is no longer set up</source>
        <translation>Controller %1 ist nicht mehr eingerichtet</translation>
    </message>
    <message>
        <source>controller %1 is not set up</source>
        <translation>Controller %1 ist nicht eingerichtet</translation>
    </message>
</context>
<context>
    <name>Lights</name>
    <message>
        <source>Light controller %1 does not answer: %2</source>
        <translation>Licht-Controller %1 antwortet nicht: %2</translation>
    </message>
</context>
<context>
    <name>LightsReport</name>
    <message>
        <source>%1 on by %2: %3</source>
        <translation>%1 an durch %2: %3</translation>
    </message>
    <message>
        <source>%1 off by %2: %3</source>
        <translation>%1 aus durch %2: %3</translation>
    </message>
    <message>
        <source>the till</source>
        <translation>die Kasse</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Minutes lit, nobody signed in</source>
        <translation>Minuten mit Licht, niemand angemeldet</translation>
    </message>
    <message>
        <source>Minutes signed in, light off</source>
        <translation>Minuten angemeldet, Licht aus</translation>
    </message>
    <message>
        <source>Switched by hand</source>
        <translation>Von Hand geschaltet</translation>
    </message>
    <message>
        <source>Every light followed the floor.</source>
        <translation>Jedes Licht folgte dem Saal.</translation>
    </message>
    <message>
        <source>Minutes from the lights&apos; log, as the controllers confirmed them.</source>
        <translation>Minuten aus dem Protokoll der Lichter, wie die Controller sie bestätigt haben.</translation>
    </message>
</context>
<context>
    <name>LightsSetup</name>
    <message>
        <source>A controller&apos;s number must be 1 to 999.</source>
        <translation>Die Nummer eines Controllers muss zwischen 1 und 999 liegen.</translation>
    </message>
    <message>
        <source>Controller %1 is set up twice.</source>
        <translation>Controller %1 ist doppelt eingerichtet.</translation>
    </message>
    <message>
        <source>Controller %1 needs an address.</source>
        <translation>Controller %1 braucht eine Adresse.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s address must be an http:// URL.</source>
        <translation>Die Adresse von Controller %1 muss eine http://-URL sein.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s URL must hold {channel} and {state}.</source>
        <translation>Die URL von Controller %1 muss {channel} und {state} enthalten.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s port must be 1 to 65535.</source>
        <translation>Der Port von Controller %1 muss zwischen 1 und 65535 liegen.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s unit ID must be 0 to 247.</source>
        <translation>Die Unit-ID von Controller %1 muss zwischen 0 und 247 liegen.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s baud rate must be 50 to 4000000.</source>
        <translation>Die Baudrate von Controller %1 muss zwischen 50 und 4000000 liegen.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s timeout must be 100 to 60000 ms.</source>
        <translation>Die Wartezeit von Controller %1 muss zwischen 100 und 60000 ms liegen.</translation>
    </message>
    <message>
        <source>Table %1 is given two lights.</source>
        <translation>Tisch %1 sind zwei Lichter zugewiesen.</translation>
    </message>
    <message>
        <source>Table %1&apos;s controller %2 is not set up.</source>
        <translation>Der Controller %2 von Tisch %1 ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Table %1&apos;s channel must be 1 to 255 on a relay board.</source>
        <translation>Der Kanal von Tisch %1 muss auf einer Relaisplatine zwischen 1 und 255 liegen.</translation>
    </message>
    <message>
        <source>Table %1&apos;s channel must be 0 to 65535.</source>
        <translation>Der Kanal von Tisch %1 muss zwischen 0 und 65535 liegen.</translation>
    </message>
    <message>
        <source>Controller %1 channel %2 is given to two tables.</source>
        <translation>Kanal %2 von Controller %1 ist zwei Tischen zugewiesen.</translation>
    </message>
    <message>
        <source>The seconds a light stays on must be 0 to 3600.</source>
        <translation>Die Sekunden, die ein Licht an bleibt, müssen zwischen 0 und 3600 liegen.</translation>
    </message>
</context>
<context>
    <name>ManualSwitch</name>
    <message>
        <source>Table %1 has no light set up.</source>
        <translation>Für Tisch %1 ist kein Licht eingerichtet.</translation>
    </message>
    <message>
        <source>Switch Light</source>
        <translation>Licht schalten</translation>
    </message>
    <message>
        <source>Why is table %1&apos;s light switched on?</source>
        <translation>Warum wird das Licht von Tisch %1 eingeschaltet?</translation>
    </message>
    <message>
        <source>Why is table %1&apos;s light switched off?</source>
        <translation>Warum wird das Licht von Tisch %1 ausgeschaltet?</translation>
    </message>
    <message>
        <source>Nothing was switched: a reason is needed.</source>
        <translation>Nichts wurde geschaltet: ein Grund ist nötig.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>MemberAccountPanel</name>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>S&amp;tatement</source>
        <translation>Ko&amp;ntoauszug</translation>
    </message>
    <message>
        <source>Adj&amp;ust Balance</source>
        <translation>Saldo &amp;korrigieren</translation>
    </message>
    <message>
        <source>Credit L&amp;imit</source>
        <translation>Kredit&amp;rahmen</translation>
    </message>
    <message>
        <source>Last entries:</source>
        <translation>Letzte Buchungen:</translation>
    </message>
    <message>
        <source>Balance %1 · credit limit %2 · available %3</source>
        <translation>Saldo %1 · Kreditrahmen %2 · verfügbar %3</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Noch keine Buchungen.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Kontoauszug</translation>
    </message>
    <message>
        <source>First day of the statement:</source>
        <translation>Erster Tag des Kontoauszugs:</translation>
    </message>
    <message>
        <source>Last day of the statement:</source>
        <translation>Letzter Tag des Kontoauszugs:</translation>
    </message>
    <message>
        <source>Please enter two dates, the first not after the last.</source>
        <translation>Bitte zwei Daten eingeben, das erste nicht nach dem letzten.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>The statement could not be printed:
</source>
        <translation>Der Kontoauszug konnte nicht gedruckt werden:
</translation>
    </message>
    <message>
        <source>Adjust Balance</source>
        <translation>Saldo korrigieren</translation>
    </message>
    <message>
        <source>Amount to add to the balance of member %1 (below 0 to take it off):</source>
        <translation>Betrag, der dem Saldo von Mitglied %1 gutgeschrieben wird (unter 0, um ihn abzuziehen):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount.</source>
        <translation>„%1“ ist kein Betrag.</translation>
    </message>
    <message>
        <source>Reason for the adjustment:</source>
        <translation>Grund der Korrektur:</translation>
    </message>
    <message>
        <source>
Nothing was stored.</source>
        <translation>
Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Kreditrahmen</translation>
    </message>
    <message>
        <source>Credit limit of member %1 (0: prepaid only):</source>
        <translation>Kreditrahmen von Mitglied %1 (0: nur Guthaben):</translation>
    </message>
    <message>
        <source>No package hours.</source>
        <translation>Keine Paketstunden.</translation>
    </message>
    <message>
        <source>Packages: %1</source>
        <translation>Pakete: %1</translation>
    </message>
</context>
<context>
    <name>MemberForm</name>
    <message>
        <source>* Required fields</source>
        <translation>* Pflichtfelder</translation>
    </message>
</context>
<context>
    <name>ModbusRelay</name>
    <message>
        <source>no connection within %1 ms</source>
        <translation>keine Verbindung innerhalb von %1 ms</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>coil %1 not read back</source>
        <translation>Coil %1 nicht zurückgelesen</translation>
    </message>
    <message>
        <source>coil %1 reads on</source>
        <translation>Coil %1 meldet an</translation>
    </message>
    <message>
        <source>coil %1 reads off</source>
        <translation>Coil %1 meldet aus</translation>
    </message>
    <message>
        <source>coil %1 on</source>
        <translation>Coil %1 an</translation>
    </message>
    <message>
        <source>coil %1 off</source>
        <translation>Coil %1 aus</translation>
    </message>
</context>
<context>
    <name>MovePlayerBox</name>
    <message>
        <source>To Table Number :</source>
        <translation>Auf Tischnummer :</translation>
    </message>
    <message>
        <source>Move Table %1</source>
        <translation>Tisch %1 umsetzen</translation>
    </message>
    <message>
        <source>Move Player %1</source>
        <translation>Spieler %1 umsetzen</translation>
    </message>
    <message>
        <source>Move the whole table to table %1? (Y/N)</source>
        <translation>Den ganzen Tisch auf Tisch %1 umsetzen? (Y/N)</translation>
    </message>
    <message>
        <source>Move player %1 to table %2? (Y/N)</source>
        <translation>Spieler %1 auf Tisch %2 umsetzen? (Y/N)</translation>
    </message>
    <message>
        <source>Move? (Y/N)</source>
        <translation>Umsetzen? (Y/N)</translation>
    </message>
</context>
<context>
    <name>OpenOrderPanel</name>
    <message>
        <source>Leave order opened for this player:</source>
        <translation>Bestellung für diesen Spieler offen lassen:</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Is this information correct? (Y/N)</source>
        <translation>Sind diese Angaben richtig? (Y/N)</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Change %1</source>
        <translation>Rückgeld %1</translation>
    </message>
</context>
<context>
    <name>PlayerHistoryBox</name>
    <message>
        <source>Press any key to close</source>
        <translation>Zum Schließen eine Taste drücken</translation>
    </message>
    <message>
        <source>Table %1, Player %2: Table-Time History</source>
        <translation>Tisch %1, Spieler %2: Verlauf der Tischzeit</translation>
    </message>
    <message>
        <source>No table time yet.</source>
        <translation>Noch keine Tischzeit.</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Summe </translation>
    </message>
</context>
<context>
    <name>Quit</name>
    <message>
        <source>1 table is in play.</source>
        <translation>An 1 Tisch wird gespielt.</translation>
    </message>
    <message>
        <source>%1 tables are in play.</source>
        <translation>An %1 Tischen wird gespielt.</translation>
    </message>
    <message>
        <source>Quit anyway? (Y/N)</source>
        <translation>Trotzdem beenden? (Y/N)</translation>
    </message>
</context>
<context>
    <name>RelayBoard</name>
    <message>
        <source>the frame was not sent within %1 ms</source>
        <translation>der Rahmen wurde nicht innerhalb von %1 ms gesendet</translation>
    </message>
    <message>
        <source>channel %1 is not 1 to 255</source>
        <translation>Kanal %1 liegt nicht zwischen 1 und 255</translation>
    </message>
    <message>
        <source>sent %1</source>
        <translation>gesendet %1</translation>
    </message>
</context>
<context>
    <name>ReprintPanel</name>
    <message>
        <source>Enter RN of report to reprint:</source>
        <translation>RN des erneut zu druckenden Berichts eingeben:</translation>
    </message>
    <message>
        <source>&amp;Print it !</source>
        <translation>&amp;Drucken!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Get All Records</source>
        <translation>Alle &amp;Einträge holen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>Reservations</name>
    <message>
        <source>Table %1 is reserved for %2 at %3. Sign in anyway? (Y/N)</source>
        <translation>Tisch %1 ist für %2 um %3 reserviert. Trotzdem anmelden? (Y/N)</translation>
    </message>
    <message>
        <source>The waiting party needs a name.</source>
        <translation>Die wartende Gruppe braucht einen Namen.</translation>
    </message>
    <message>
        <source>A party is 1 to %1 players.</source>
        <translation>Eine Gruppe hat 1 bis %1 Spieler.</translation>
    </message>
    <message>
        <source>The league needs a name.</source>
        <translation>Die Liga braucht einen Namen.</translation>
    </message>
    <message>
        <source>The league needs at least one table.</source>
        <translation>Die Liga braucht mindestens einen Tisch.</translation>
    </message>
    <message>
        <source>The league needs at least one weekday.</source>
        <translation>Die Liga braucht mindestens einen Wochentag.</translation>
    </message>
    <message>
        <source>Start and end are times of day, 00:00 to 23:59.</source>
        <translation>Beginn und Ende sind Uhrzeiten von 00:00 bis 23:59.</translation>
    </message>
    <message>
        <source>The league night needs an end other than its start.</source>
        <translation>Der Ligaabend braucht ein Ende, das nicht sein Beginn ist.</translation>
    </message>
    <message>
        <source>The league needs its first date.</source>
        <translation>Die Liga braucht ihr erstes Datum.</translation>
    </message>
    <message>
        <source>The last date comes before the first.</source>
        <translation>Das letzte Datum liegt vor dem ersten.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>Tisch %1 steht nicht im Saal.</translation>
    </message>
    <message>
        <source>The rate period named is not on file.</source>
        <translation>Die genannte Tarifzeit ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>The reservation needs the party&apos;s name.</source>
        <translation>Die Reservierung braucht den Namen der Gruppe.</translation>
    </message>
    <message>
        <source>The reservation needs a date and a start time.</source>
        <translation>Die Reservierung braucht ein Datum und eine Anfangszeit.</translation>
    </message>
    <message>
        <source>A reservation lasts from 1 minute to 24 hours.</source>
        <translation>Eine Reservierung dauert 1 Minute bis 24 Stunden.</translation>
    </message>
    <message>
        <source>Table %1 is reserved for %2 from %3 to %4.</source>
        <translation>Tisch %1 ist für %2 von %3 bis %4 reserviert.</translation>
    </message>
    <message>
        <source>Every table is reserved at %1.</source>
        <translation>Um %1 ist jeder Tisch reserviert.</translation>
    </message>
    <message>
        <source>The hall is closed on %1.</source>
        <translation>Der Billardsalon ist am %1 geschlossen.</translation>
    </message>
    <message>
        <source>The reservation lies outside the opening hours (%1 to %2).</source>
        <translation>Die Reservierung liegt außerhalb der Öffnungszeiten (%1 bis %2).</translation>
    </message>
    <message>
        <source>The reservation is no longer booked.</source>
        <translation>Die Reservierung ist nicht mehr gebucht.</translation>
    </message>
    <message>
        <source>any table</source>
        <translation>beliebiger Tisch</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>seated</source>
        <translation>platziert</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>no-show</source>
        <translation>nicht erschienen</translation>
    </message>
    <message>
        <source>league</source>
        <translation>Liga</translation>
    </message>
</context>
<context>
    <name>SaleItems</name>
    <message>
        <source>Only %1 in stock. Sell %2? (Y/N)</source>
        <translation>Nur %1 auf Lager. %2 verkaufen? (Y/N)</translation>
    </message>
    <message>
        <source>Only %1 in stock, %2 of them in this sale already. Sell %3 more? (Y/N)</source>
        <translation>Nur %1 auf Lager, davon %2 schon in diesem Verkauf. %3 weitere verkaufen? (Y/N)</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <source>Sign Table in/out</source>
        <translation>Tisch an-/abmelden</translation>
    </message>
    <message>
        <source>Table Number</source>
        <translation>Tischnummer</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Anzahl Spieler</translation>
    </message>
    <message>
        <source>Player </source>
        <translation>Spieler </translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Table </source>
        <translation>Tisch </translation>
    </message>
    <message>
        <source> is not a valid table number.</source>
        <translation> ist keine gültige Tischnummer.</translation>
    </message>
    <message>
        <source>Invalid Table Number</source>
        <translation>Ungültige Tischnummer</translation>
    </message>
    <message>
        <source>Table %1 was signed in at %2</source>
        <translation>Tisch %1 wurde an %2 angemeldet</translation>
    </message>
    <message>
        <source>another workstation</source>
        <translation>einem anderen Arbeitsplatz</translation>
    </message>
    <message>
        <source>Table Signed In</source>
        <translation>Tisch angemeldet</translation>
    </message>
    <message>
        <source>Player %1 member number</source>
        <translation>Spieler %1 Mitgliedsnummer</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Spieler %1 Name</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Current Rate</source>
        <translation>Aktueller Tarif</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Alarmstatus</translation>
    </message>
    <message>
        <source>Current Table-Time Cost</source>
        <translation>Aktuelle Kosten der Tischzeit</translation>
    </message>
    <message>
        <source>Current Open Order Cost</source>
        <translation>Aktuelle Kosten offener Bestellungen</translation>
    </message>
    <message>
        <source>Total Table Cost =</source>
        <translation>Gesamtkosten des Tisches =</translation>
    </message>
    <message>
        <source>Mem. No.</source>
        <translation>Mitgl.-Nr.</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Time In</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Award</source>
        <translation>Gutschrift</translation>
    </message>
    <message>
        <source>Take Award</source>
        <translation>Gutschrift nehmen</translation>
    </message>
    <message>
        <source>Player Amount</source>
        <translation>Betrag des Spielers</translation>
    </message>
    <message>
        <source>Player </source>
        <translation>Spieler </translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Spieler hinzufügen</translation>
    </message>
    <message>
        <source>Member Number</source>
        <translation>Mitgliedsnummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Is this correct? (Y/N)</source>
        <translation>Ist das richtig? (Y/N)</translation>
    </message>
    <message>
        <source>Activate/Inactivate Player</source>
        <translation>Spieler aktivieren/pausieren</translation>
    </message>
    <message>
        <source>Player Number :</source>
        <translation>Spielernummer :</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Table </source>
        <translation>Tisch </translation>
    </message>
    <message>
        <source>Move Players</source>
        <translation>Spieler umsetzen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>A database error has occurred.</source>
        <translation>Ein Datenbankfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Change player </source>
        <translation>Spieler </translation>
    </message>
    <message>
        <source> to </source>
        <translation> auf </translation>
    </message>
    <message>
        <source>inactive? (Y/N)</source>
        <translation>inaktiv setzen? (Y/N)</translation>
    </message>
    <message>
        <source>active? (Y/N)</source>
        <translation>aktiv setzen? (Y/N)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>active (A) or paused (I)</source>
        <translation>aktiv (A) oder pausiert (I)</translation>
    </message>
    <message>
        <source>Change this player? (Y/N)</source>
        <translation>Diesen Spieler ändern? (Y/N)</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Table Summary</source>
        <translation>Tischübersicht</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>TableOffers</name>
    <message>
        <source>Table %1 is free. Seat %2 (%3)? (Y/N)</source>
        <translation>Tisch %1 ist frei. %2 (%3) platzieren? (Y/N)</translation>
    </message>
    <message>
        <source>Waiting List</source>
        <translation>Warteliste</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Table %1 was taken meanwhile.</source>
        <translation>Tisch %1 wurde inzwischen belegt.</translation>
    </message>
</context>
<context>
    <name>TableTile</name>
    <message>
        <source>%1 + %2 paused</source>
        <translation>%1 + %2 pausiert</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>, free</source>
        <translation>, frei</translation>
    </message>
    <message>
        <source>, played %1, %2</source>
        <translation>, gespielt %1, %2</translation>
    </message>
    <message>
        <source>, alarm reached</source>
        <translation>, Alarm erreicht</translation>
    </message>
    <message>
        <source>, alarm set</source>
        <translation>, Alarm gesetzt</translation>
    </message>
    <message>
        <source>, reserved %1</source>
        <translation>, reserviert %1</translation>
    </message>
</context>
<context>
    <name>Tender</name>
    <message>
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Cash tendered</source>
        <translation>Bar gegeben</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Schecks</translation>
    </message>
    <message>
        <source>Enter the total amount of all checks.</source>
        <translation>Den Gesamtbetrag aller Schecks eingeben.</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Credit/Debit</source>
        <translation>Kredit-/Debitkarte</translation>
    </message>
    <message>
        <source>Enter the total amount of all credit/debit cards.</source>
        <translation>Den Gesamtbetrag aller Kredit- und Debitkarten eingeben.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Account payments</source>
        <translation>Kontozahlungen</translation>
    </message>
    <message>
        <source>Gift Card</source>
        <translation>Geschenkkarte</translation>
    </message>
    <message>
        <source>Gift card payments</source>
        <translation>Geschenkkartenzahlungen</translation>
    </message>
</context>
<context>
    <name>accountsreport</name>
    <message>
        <source>Member Accounts</source>
        <translation>Mitgliedskonten</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Mitglied</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Credit limit</source>
        <translation>Kreditrahmen</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>(no longer on file)</source>
        <translation>(nicht mehr gespeichert)</translation>
    </message>
    <message>
        <source>Held for members</source>
        <translation>Guthaben der Mitglieder</translation>
    </message>
    <message>
        <source>Owed by members</source>
        <translation>Schulden der Mitglieder</translation>
    </message>
    <message>
        <source>Balances at the end of the period, credit limits as they stand.</source>
        <translation>Salden am Ende des Zeitraums, Kreditrahmen nach heutigem Stand.</translation>
    </message>
    <message>
        <source>Held on gift cards</source>
        <translation>Guthaben auf Geschenkkarten</translation>
    </message>
    <message>
        <source>Unused hours</source>
        <translation>Nicht genutzte Stunden</translation>
    </message>
    <message>
        <source>Held in hours</source>
        <translation>Guthaben in Stunden</translation>
    </message>
    <message>
        <source>Held for members: the balances above 0 and the money of the package hours not used and not expired.</source>
        <translation>Guthaben der Mitglieder: die Salden über 0 und das Geld der nicht genutzten und nicht abgelaufenen Paketstunden.</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Table </source>
        <translation>Tisch </translation>
    </message>
    <message>
        <source>&apos;s time is up.</source>
        <translation>: Die Zeit ist um.</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>auditreport</name>
    <message>
        <source>every day</source>
        <translation>jeder Tag</translation>
    </message>
    <message>
        <source>every kind</source>
        <translation>jede Art</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Prüfprotokoll</translation>
    </message>
    <message>
        <source>Showing: </source>
        <translation>Angezeigt: </translation>
    </message>
    <message>
        <source>Printed </source>
        <translation>Gedruckt </translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Es wurde nichts aufgezeichnet.</translation>
    </message>
</context>
<context>
    <name>audittrail</name>
    <message>
        <source>Till </source>
        <translation>Kasse </translation>
    </message>
</context>
<context>
    <name>autobackup</name>
    <message>
        <source>Backup Failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The automatic backup failed: %1.
The database itself is unchanged; work goes on as usual.</source>
        <translation>Die automatische Sicherung ist fehlgeschlagen: %1.
Die Datenbank selbst ist unverändert; die Arbeit geht normal weiter.</translation>
    </message>
    <message>
        <source>%1 backup copies were dated after the computer&apos;s clock (it was set ahead when they were written) and have been removed from %2. The copies written from now on are kept by their dates.</source>
        <translation>%1 Sicherungskopien trugen ein Datum nach der Uhr des Computers (sie ging vor, als sie geschrieben wurden) und wurden aus %2 entfernt. Die ab jetzt geschriebenen Kopien werden nach ihrem Datum aufbewahrt.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>No backup copy was written: %1.
Make room on the disk; the database itself is unchanged and work goes on as usual.</source>
        <translation>Es wurde keine Sicherungskopie geschrieben: %1.
Schaffen Sie Platz auf dem Datenträger; die Datenbank selbst ist unverändert, und die Arbeit geht normal weiter.</translation>
    </message>
    <message>
        <source>Backup Skipped</source>
        <translation>Sicherung ausgelassen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
</context>
<context>
    <name>barcodes</name>
    <message>
        <source>Please enter the barcode.</source>
        <translation>Bitte den Barcode eingeben.</translation>
    </message>
    <message>
        <source>The barcode %1 is not valid: its last digit, the check digit, should be %2.</source>
        <translation>Der Barcode %1 ist ungültig: seine letzte Ziffer, die Prüfziffer, müsste %2 sein.</translation>
    </message>
    <message>
        <source>The barcode %1 is already on %2 (%3).</source>
        <translation>Der Barcode %1 gehört schon zu %2 (%3).</translation>
    </message>
    <message>
        <source>%1 is the code of an item; it cannot be a barcode too.</source>
        <translation>%1 ist die Nummer eines Artikels; sie kann nicht zugleich ein Barcode sein.</translation>
    </message>
    <message>
        <source>The item %1 is not on file.</source>
        <translation>Der Artikel %1 ist nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>chargehistory</name>
    <message>
        <source>1 player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 Spieler</translation>
    </message>
    <message>
        <source>%1-%2  %3  %4  %5/h  %6 min  %7</source>
        <translation>%1-%2  %3  %4  %5/h  %6 min  %7</translation>
    </message>
</context>
<context>
    <name>discounts</name>
    <message>
        <source>table time</source>
        <translation>Tischzeit</translation>
    </message>
    <message>
        <source>items</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>the sale</source>
        <translation>den Verkauf</translation>
    </message>
    <message>
        <source>comp of %1</source>
        <translation>%1 aufs Haus</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>amount typed, off %1</source>
        <translation>eingegebener Betrag, auf %1</translation>
    </message>
    <message>
        <source>%1 off %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Please enter the discount&apos;s name.</source>
        <translation>Bitte den Namen des Rabatts eingeben.</translation>
    </message>
    <message>
        <source>A discount&apos;s name takes at most 30 characters.</source>
        <translation>Der Name eines Rabatts hat höchstens 30 Zeichen.</translation>
    </message>
    <message>
        <source>There is already a discount named %1.</source>
        <translation>Es gibt schon einen Rabatt namens %1.</translation>
    </message>
    <message>
        <source>A percent discount takes more than 0 and at most 100 percent.</source>
        <translation>Ein Prozentrabatt beträgt mehr als 0 und höchstens 100 Prozent.</translation>
    </message>
    <message>
        <source>A discount&apos;s amount is in whole cents, not below 0.</source>
        <translation>Der Betrag eines Rabatts ist in ganzen Cent, nicht unter 0.</translation>
    </message>
    <message>
        <source>A discount&apos;s limit is in whole cents, not below 0.</source>
        <translation>Die Grenze eines Rabatts ist in ganzen Cent, nicht unter 0.</translation>
    </message>
    <message>
        <source>A discount cannot be below 0.</source>
        <translation>Ein Rabatt kann nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>A discount is taken in whole cents,
at most two digits after the point.</source>
        <translation>Ein Rabatt wird in ganzen Cent angenommen,
höchstens zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>The discount of %1 is more than the %2 of %3 it applies to.</source>
        <translation>Der Rabatt von %1 ist mehr als die %2 für %3, auf die er sich bezieht.</translation>
    </message>
</context>
<context>
    <name>documentoutput</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made. Please choose another PDF folder.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden. Bitte einen anderen PDF-Ordner wählen.</translation>
    </message>
    <message>
        <source>The till report was written to</source>
        <translation>Der Kassenbericht wurde geschrieben nach</translation>
    </message>
    <message>
        <source>The receipt was written to</source>
        <translation>Der Beleg wurde geschrieben nach</translation>
    </message>
    <message>
        <source>The audit trail was written to</source>
        <translation>Das Prüfprotokoll wurde geschrieben nach</translation>
    </message>
    <message>
        <source>The report was written to</source>
        <translation>Der Bericht wurde geschrieben nach</translation>
    </message>
    <message>
        <source>Files cannot be written into the folder %1. Please choose another PDF folder.</source>
        <translation>In den Ordner %1 können keine Dateien geschrieben werden. Bitte einen anderen PDF-Ordner wählen.</translation>
    </message>
    <message>
        <source>The till read was written to</source>
        <translation>Der Zwischenbericht wurde geschrieben nach</translation>
    </message>
    <message>
        <source>The statement was written to</source>
        <translation>Der Kontoauszug wurde geschrieben nach</translation>
    </message>
</context>
<context>
    <name>employeefields</name>
    <message>
        <source>Open All Cash Drawers</source>
        <translation>Alle Kassenschubladen öffnen</translation>
    </message>
    <message>
        <source>Inventory Maintenance</source>
        <translation>Lagerpflege</translation>
    </message>
    <message>
        <source>Member Management</source>
        <translation>Mitgliederverwaltung</translation>
    </message>
    <message>
        <source>Employee Management</source>
        <translation>Mitarbeiterverwaltung</translation>
    </message>
    <message>
        <source>Table Management</source>
        <translation>Tischverwaltung</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Systemeinstellungen</translation>
    </message>
    <message>
        <source>Refunds and Corrections</source>
        <translation>Erstattungen und Korrekturen</translation>
    </message>
</context>
<context>
    <name>employeestore</name>
    <message>
        <source>The value &quot;%1&quot; cannot be stored in the column %2.</source>
        <translation>Der Wert „%1“ kann nicht in der Spalte %2 gespeichert werden.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>Das Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The new employee cannot be read back.</source>
        <translation>Der neue Mitarbeiter kann nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>The employee cannot be read back.</source>
        <translation>Der Mitarbeiter kann nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <source>The employee ID %1 was just stored at another workstation.
Please choose a different one.</source>
        <translation>Die Mitarbeiter-ID %1 wurde gerade an einem anderen Arbeitsplatz gespeichert.
Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>Employee %1 was removed at another workstation at the same moment.</source>
        <translation>Mitarbeiter %1 wurde im selben Moment an einem anderen Arbeitsplatz entfernt.</translation>
    </message>
    <message>
        <source>Employee %1 is the only employee who holds Employee Management.
Without it no one could open this screen again, nor give any right to anyone.
Give Employee Management to another employee first.</source>
        <translation>Mitarbeiter %1 ist der einzige mit dem Recht Mitarbeiterverwaltung.
Ohne es könnte niemand diesen Bildschirm wieder öffnen oder Rechte vergeben.
Zuerst einem anderen Mitarbeiter die Mitarbeiterverwaltung geben.</translation>
    </message>
    <message>
        <source>Employee %1 was changed at another workstation after you opened it.
Nothing was stored; the employee is shown as it is now.</source>
        <translation>Mitarbeiter %1 wurde an einem anderen Arbeitsplatz geändert, nachdem Sie ihn geöffnet haben.
Nichts wurde gespeichert; der Mitarbeiter wird so gezeigt, wie er jetzt ist.</translation>
    </message>
</context>
<context>
    <name>employeevalidation</name>
    <message>
        <source>
Format is 9 digits, no delimiters
(ex: 123456789)</source>
        <translation>
Format: 9 Ziffern ohne Trennzeichen
(z. B. 123456789)</translation>
    </message>
    <message>
        <source>Please enter a employee ID.</source>
        <translation>Bitte eine Mitarbeiter-ID eingeben.</translation>
    </message>
    <message>
        <source>Please enter a first name.</source>
        <translation>Bitte einen Vornamen eingeben.</translation>
    </message>
    <message>
        <source>Please enter a valid middle initial.</source>
        <translation>Bitte einen gültigen zweiten Anfangsbuchstaben eingeben.</translation>
    </message>
    <message>
        <source>Please enter a last name.</source>
        <translation>Bitte einen Nachnamen eingeben.</translation>
    </message>
    <message>
        <source>Please enter a street or box address.</source>
        <translation>Bitte eine Straße oder ein Postfach eingeben.</translation>
    </message>
    <message>
        <source>Please enter a city.</source>
        <translation>Bitte einen Ort eingeben.</translation>
    </message>
    <message>
        <source>Please enter a state.</source>
        <translation>Bitte eine Region eingeben.</translation>
    </message>
    <message>
        <source>Please enter a zip code.</source>
        <translation>Bitte eine Postleitzahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter M/F for gender.</source>
        <translation>Bitte M/F für das Geschlecht eingeben.</translation>
    </message>
    <message>
        <source>Please enter a Date-Of-Birth.</source>
        <translation>Bitte ein Geburtsdatum eingeben.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Birth.</source>
        <translation>Bitte ein gültiges Geburtsdatum eingeben.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Hire.</source>
        <translation>Bitte ein gültiges Einstellungsdatum eingeben.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Termination.</source>
        <translation>Bitte ein gültiges Austrittsdatum eingeben.</translation>
    </message>
    <message>
        <source>Please enter a SSN.</source>
        <translation>Bitte eine Sozialversicherungsnummer eingeben.</translation>
    </message>
    <message>
        <source>Please enter a valid SSN.</source>
        <translation>Bitte eine gültige Sozialversicherungsnummer eingeben.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Bitte ein Passwort eingeben.</translation>
    </message>
    <message>
        <source>Please enter a valid phone number.
10 digits, no delimiters.(ex. 9075552346)
Note:Phone numbers are not required.</source>
        <translation>Bitte eine gültige Telefonnummer eingeben.
10 Ziffern ohne Trennzeichen (z. B. 9075552346)
Hinweis: Telefonnummern sind nicht erforderlich.</translation>
    </message>
    <message>
        <source>This employee ID is already being taken.
Please choose a different one.</source>
        <translation>Diese Mitarbeiter-ID ist bereits vergeben.
Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>This employee ID differs from the employee ID &quot;%1&quot; only in the case of a letter outside A to Z.
Please choose a different one.</source>
        <translation>Diese Mitarbeiter-ID unterscheidet sich von „%1“ nur in der Groß-/Kleinschreibung eines Buchstabens außerhalb von A bis Z.
Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>Please enter a valid pay rate.
An hourly amount from %1 to %2</source>
        <translation>Bitte einen gültigen Stundenlohn eingeben.
Ein Stundenbetrag von %1 bis %2</translation>
    </message>
    <message>
        <source>A password has at most 10 characters.
Please enter a shorter one.</source>
        <translation>Ein Passwort hat höchstens 10 Zeichen.
Bitte ein kürzeres eingeben.</translation>
    </message>
    <message>
        <source>
Date format is %1
(ex: %2)</source>
        <translation>
Datumsformat ist %1
(z. B. %2)</translation>
    </message>
    <message>
        <source>Please enter a valid Last-Raise-Date.
Date format is %1
(ex: %2)</source>
        <translation>Bitte ein gültiges Datum der letzten Erhöhung eingeben.
Datumsformat ist %1
(z. B. %2)</translation>
    </message>
</context>
<context>
    <name>escposlink</name>
    <message>
        <source>The printer took no more data (%1).</source>
        <translation>Der Drucker hat keine weiteren Daten angenommen (%1).</translation>
    </message>
</context>
<context>
    <name>escposprinter</name>
    <message>
        <source>No printer is set up.</source>
        <translation>Es ist kein Drucker eingerichtet.</translation>
    </message>
</context>
<context>
    <name>firststart</name>
    <message>
        <source>Please enter the tax rate in percent, from 0 to 100.</source>
        <translation>Bitte den Steuersatz in Prozent eingeben, von 0 bis 100.</translation>
    </message>
    <message>
        <source>Please enter a till number of at most 5 characters.</source>
        <translation>Bitte eine Kassennummer mit höchstens 5 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Please enter the starting cash as an amount of 0 or more.</source>
        <translation>Bitte das Wechselgeld als Betrag von 0 oder mehr eingeben.</translation>
    </message>
    <message>
        <source>Please enter an employee ID of at most 5 characters.</source>
        <translation>Bitte eine Mitarbeiter-ID mit höchstens 5 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Please enter the employee&apos;s first and last name.</source>
        <translation>Bitte Vor- und Nachnamen des Mitarbeiters eingeben.</translation>
    </message>
    <message>
        <source>Please enter a password of 1 to 10 characters.</source>
        <translation>Bitte ein Passwort mit 1 bis 10 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>The two passwords are not the same.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The floor holds 0 to 99 tables.</source>
        <translation>Im Saal stehen 0 bis 99 Tische.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>Das Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Please enter the hourly rate of the tables as an amount of 0 or more.</source>
        <translation>Bitte den Stundenpreis der Tische als Betrag von 0 oder mehr eingeben.</translation>
    </message>
</context>
<context>
    <name>firststartdialog</name>
    <message>
        <source>Answer these questions to create it there. If the hall&apos;s file should be there already, Cancel: the program may have been started from another folder.</source>
        <translation>Beantworten Sie diese Fragen, um sie dort anzulegen. Sollte die Datei des Billardsalons schon dort sein, Abbrechen: das Programm wurde vielleicht aus einem anderen Ordner gestartet.</translation>
    </message>
</context>
<context>
    <name>frmAddMember</name>
    <message>
        <source>Add Member</source>
        <translation>Mitglied hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Get Number</source>
        <translation>&amp;Nummer holen</translation>
    </message>
    <message>
        <source>Get an available Member Number</source>
        <translation>Eine freie Mitgliedsnummer holen</translation>
    </message>
    <message>
        <source>&amp;Add Member</source>
        <translation>Mitglied &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Show &amp;Member List</source>
        <translation>&amp;Mitgliederliste zeigen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Add Member Error</source>
        <translation>Fehler beim Hinzufügen des Mitglieds</translation>
    </message>
</context>
<context>
    <name>frmAuditTrail</name>
    <message>
        <source>Audit Trail</source>
        <translation>Prüfprotokoll</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Nichts aufgezeichnet</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>The audit trail could not be printed:
</source>
        <translation>Das Prüfprotokoll konnte nicht gedruckt werden:
</translation>
    </message>
    <message>
        <source>%1; empty for every day</source>
        <translation>%1; leer für jeden Tag</translation>
    </message>
</context>
<context>
    <name>frmDiscounts</name>
    <message>
        <source>Discounts</source>
        <translation>Rabatte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Takes off</source>
        <translation>Zieht ab</translation>
    </message>
    <message>
        <source>Login above</source>
        <translation>Anmeldung ab</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Comp (all of it, with a reason)</source>
        <translation>Aufs Haus (alles, mit Grund)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>&amp;Percent or amount (an amount of 0 is typed at the sale)</source>
        <translation>&amp;Prozent oder Betrag (ein Betrag von 0 wird beim Verkauf eingegeben)</translation>
    </message>
    <message>
        <source>Table time</source>
        <translation>Tischzeit</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>The whole sale</source>
        <translation>Der ganze Verkauf</translation>
    </message>
    <message>
        <source>&amp;Applies to</source>
        <translation>&amp;Gilt für</translation>
    </message>
    <message>
        <source>empty: never asked</source>
        <translation>leer: nie gefragt</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>&amp;Hinzufügen oder ändern</translation>
    </message>
    <message>
        <source>&amp;Remove Discount</source>
        <translation>Rabatt entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>Type the percent or the amount as a number.</source>
        <translation>Prozent oder Betrag als Zahl eingeben.</translation>
    </message>
    <message>
        <source>A percent takes at most two digits after the point.</source>
        <translation>Ein Prozentsatz hat höchstens zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>Type the limit as an amount, or leave it empty.</source>
        <translation>Die Grenze als Betrag eingeben oder leer lassen.</translation>
    </message>
    <message>
        <source>Choose the discount to remove.</source>
        <translation>Den zu entfernenden Rabatt wählen.</translation>
    </message>
    <message>
        <source>The changes to the discounts are not saved.
Leave without saving them?</source>
        <translation>Die Änderungen an den Rabatten sind nicht gespeichert.
Ohne Speichern verlassen?</translation>
    </message>
    <message>
        <source>Login of Refunds and Corrections a&amp;bove</source>
        <translation>Anmeldung (Erstattungen und Korrekturen) a&amp;b</translation>
    </message>
</context>
<context>
    <name>frmEditTableSettings</name>
    <message>
        <source>Edit Table Settings</source>
        <translation>Tischeinstellungen bearbeiten</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>Minimum Charge Per Player</source>
        <translation>Mindestgebühr pro Spieler</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Tischfarbe</translation>
    </message>
    <message>
        <source>Change Color...</source>
        <translation>Farbe ändern...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Table %1 was not found in the database.</source>
        <translation>Tisch %1 wurde in der Datenbank nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>frmEmployee</name>
    <message>
        <source>Employee Management</source>
        <translation>Mitarbeiterverwaltung</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>Änderungen &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Employee&apos;s Personal Information</source>
        <translation>Persönliche Angaben des Mitarbeiters</translation>
    </message>
    <message>
        <source>Employee&apos;s Security Information</source>
        <translation>Zugangsdaten des Mitarbeiters</translation>
    </message>
    <message>
        <source>= Yes</source>
        <translation>= Ja</translation>
    </message>
    <message>
        <source>= No</source>
        <translation>= Nein</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter employee ID:</source>
        <translation>Mitarbeiter-ID eingeben:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Stop Editing?</source>
        <translation>Bearbeitung beenden?</translation>
    </message>
    <message>
        <source>What employee do you want to edit?</source>
        <translation>Welchen Mitarbeiter möchten Sie bearbeiten?</translation>
    </message>
    <message>
        <source>What employee do you want to Delete?</source>
        <translation>Welchen Mitarbeiter möchten Sie löschen?</translation>
    </message>
    <message>
        <source>A database error has occured. Editing will be cancelled.</source>
        <translation>Ein Datenbankfehler ist aufgetreten. Die Bearbeitung wird abgebrochen.</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>Mitarbeiter löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove
employee %1 (%2 %3) from the database?</source>
        <translation>Soll der Mitarbeiter %1 (%2 %3)
wirklich aus der Datenbank entfernt werden?</translation>
    </message>
    <message>
        <source>Employee Changed</source>
        <translation>Mitarbeiter geändert</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Add New Employee</source>
        <translation>&amp;Neuer Mitarbeiter</translation>
    </message>
    <message>
        <source>&amp;Delete Employee</source>
        <translation>Mitarbeiter &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Edit Employee</source>
        <translation>Mitarbeiter &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Mitarbeiter-ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle Initial</source>
        <translation>Zweiter Anfangsbuchstabe</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Street or Box Address</source>
        <translation>Straße oder Postfach</translation>
    </message>
    <message>
        <source>Street or Box Address2</source>
        <translation>Straße oder Postfach 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Primary Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Secondary Phone</source>
        <translation>Zweites Telefon</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Date of Hire</source>
        <translation>Einstellungsdatum</translation>
    </message>
    <message>
        <source>Date of Termination</source>
        <translation>Austrittsdatum</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Sozialversicherungsnummer</translation>
    </message>
    <message>
        <source>Pay Rate</source>
        <translation>Stundenlohn</translation>
    </message>
    <message>
        <source>Date of Last Raise</source>
        <translation>Letzte Lohnerhöhung</translation>
    </message>
</context>
<context>
    <name>frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Artikel bearbeiten</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Zugang zu</translation>
    </message>
    <message>
        <source>Subtract from</source>
        <translation>Abgang von</translation>
    </message>
    <message>
        <source>Search &amp;For Item</source>
        <translation>Artikel &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>Änderungen &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Remove Item From Inventory</source>
        <translation>Artikel aus dem Lager &amp;entfernen</translation>
    </message>
    <message>
        <source>Adjust Inventory</source>
        <translation>Bestand anpassen</translation>
    </message>
    <message>
        <source>Ad&amp;d to inventory</source>
        <translation>&amp;Zugang buchen</translation>
    </message>
    <message>
        <source>&amp;Subtract from inventory</source>
        <translation>Ab&amp;gang buchen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Error adding item.</source>
        <translation>Fehler beim Hinzufügen des Artikels.</translation>
    </message>
    <message>
        <source>Add Error</source>
        <translation>Fehler beim Hinzufügen</translation>
    </message>
    <message>
        <source>Item code </source>
        <translation>Artikelcode </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Error loading information.</source>
        <translation>Fehler beim Laden der Angaben.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>Are you sure you want to
remove </source>
        <translation>Soll wirklich
</translation>
    </message>
    <message>
        <source> from the menu.</source>
        <translation> aus dem Sortiment entfernt werden?</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Artikel entfernen</translation>
    </message>
    <message>
        <source>Enter the amount to add to inventory:</source>
        <translation>Menge für den Zugang eingeben:</translation>
    </message>
    <message>
        <source>Enter the amount to subtract from inventory:</source>
        <translation>Menge für den Abgang eingeben:</translation>
    </message>
    <message>
        <source>Add To Inventory</source>
        <translation>Zugang buchen</translation>
    </message>
    <message>
        <source>Subtract From Inventory</source>
        <translation>Abgang buchen</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again.</source>
        <translation>Ein Fehler ist aufgetreten. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Add To Inventory Error</source>
        <translation>Fehler beim Zugang</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Barcodes</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Barcode hinzufügen</translation>
    </message>
    <message>
        <source>Remove Barcode</source>
        <translation>Barcode entfernen</translation>
    </message>
    <message>
        <source>Barcode Error</source>
        <translation>Barcode-Fehler</translation>
    </message>
    <message>
        <source>Please choose a barcode in the list.</source>
        <translation>Bitte einen Barcode in der Liste wählen.</translation>
    </message>
</context>
<context>
    <name>frmLeagues</name>
    <message>
        <source>League Nights</source>
        <translation>Ligaabende</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tische</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>First night</source>
        <translation>Erster Abend</translation>
    </message>
    <message>
        <source>Last night</source>
        <translation>Letzter Abend</translation>
    </message>
    <message>
        <source>Leagues</source>
        <translation>Ligen</translation>
    </message>
    <message>
        <source>New league</source>
        <translation>Neue Liga</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Tables (2,3)</source>
        <translation>&amp;Tische (2,3)</translation>
    </message>
    <message>
        <source>&amp;Start (HH:MM)</source>
        <translation>&amp;Beginn (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;End (HH:MM)</source>
        <translation>&amp;Ende (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;Last night (blank: no end)</source>
        <translation>&amp;Letzter Abend (leer: kein Ende)</translation>
    </message>
    <message>
        <source>&amp;Rate period number (blank: none)</source>
        <translation>N&amp;ummer der Tarifzeit (leer: keine)</translation>
    </message>
    <message>
        <source>N = New    Enter = Change the chosen one    X = Remove it    Esc = Close</source>
        <translation>N = Neu    Enter = Gewählte ändern    X = Entfernen    Esc = Schließen</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>%1 wird geändert</translation>
    </message>
    <message>
        <source>Please enter the league&apos;s tables as numbers, 2,3 say.</source>
        <translation>Bitte die Tische der Liga als Nummern eingeben, etwa 2,3.</translation>
    </message>
    <message>
        <source>Please enter the time as hours:minutes, 19:00 say.</source>
        <translation>Bitte die Uhrzeit als Stunden:Minuten eingeben, etwa 19:00.</translation>
    </message>
    <message>
        <source>The rate period is its number on the Rate Periods screen.</source>
        <translation>Die Tarifzeit ist ihre Nummer im Bildschirm Tarifzeiten.</translation>
    </message>
    <message>
        <source>Remove the league %1 and all its nights? (Y/N)</source>
        <translation>Die Liga %1 mit allen Abenden entfernen? (Y/N)</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter the first night as %1.</source>
        <translation>Bitte den ersten Abend als %1 eingeben.</translation>
    </message>
    <message>
        <source>Please enter the last night as %1.</source>
        <translation>Bitte den letzten Abend als %1 eingeben.</translation>
    </message>
    <message>
        <source>&amp;Days (%1)</source>
        <translation>Ta&amp;ge (%1)</translation>
    </message>
    <message>
        <source>Please enter the weekdays as %1.</source>
        <translation>Bitte die Wochentage als %1 eingeben.</translation>
    </message>
    <message>
        <source>F&amp;irst night</source>
        <translation>E&amp;rster Abend</translation>
    </message>
</context>
<context>
    <name>frmLights</name>
    <message>
        <source>Lights</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Light &amp;off while all the table&apos;s players are paused</source>
        <translation>Licht a&amp;us, solange alle Spieler des Tisches pausieren</translation>
    </message>
    <message>
        <source>Seconds on after the last &amp;sale</source>
        <translation>Sekunden an nach dem letzten &amp;Verkauf</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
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
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Timeout ms</source>
        <translation>Wartezeit ms</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Controller &amp;number</source>
        <translation>Controller-&amp;Nummer</translation>
    </message>
    <message>
        <source>Modbus TCP relay module</source>
        <translation>Modbus-TCP-Relaismodul</translation>
    </message>
    <message>
        <source>Modbus RTU relay module</source>
        <translation>Modbus-RTU-Relaismodul</translation>
    </message>
    <message>
        <source>USB-serial relay board</source>
        <translation>USB-serielle Relaisplatine</translation>
    </message>
    <message>
        <source>Network relay (HTTP)</source>
        <translation>Netzwerkrelais (HTTP)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>host; serial port (/dev/ttyUSB0); or http://10.0.0.5/relay/{channel}/{state}</source>
        <translation>Host; serielle Schnittstelle (/dev/ttyUSB0); oder http://10.0.0.5/relay/{channel}/{state}</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>A&amp;dresse</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>&amp;Unit ID</source>
        <translation>Unit-&amp;ID</translation>
    </message>
    <message>
        <source>&amp;Baud rate</source>
        <translation>&amp;Baudrate</translation>
    </message>
    <message>
        <source>T&amp;imeout (ms)</source>
        <translation>Wartezeit (&amp;ms)</translation>
    </message>
    <message>
        <source>Driven by &amp;workstation</source>
        <translation>&amp;Gesteuert von Arbeitsplatz</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>&amp;Hinzufügen oder ändern</translation>
    </message>
    <message>
        <source>&amp;Remove Controller</source>
        <translation>Controller entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tische</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tisch</translation>
    </message>
    <message>
        <source>&amp;Controller</source>
        <translation>&amp;Controller</translation>
    </message>
    <message>
        <source>C&amp;hannel (a coil from 0, a board&apos;s channel from 1)</source>
        <translation>&amp;Kanal (eine Coil ab 0, ein Kanal einer Platine ab 1)</translation>
    </message>
    <message>
        <source>&amp;Give Light</source>
        <translation>Licht &amp;zuweisen</translation>
    </message>
    <message>
        <source>T&amp;est</source>
        <translation>T&amp;esten</translation>
    </message>
    <message>
        <source>Type the controller&apos;s number (1 to 999).</source>
        <translation>Die Nummer des Controllers eingeben (1 bis 999).</translation>
    </message>
    <message>
        <source>Port, unit ID, baud rate and timeout are whole numbers.</source>
        <translation>Port, Unit-ID, Baudrate und Wartezeit sind ganze Zahlen.</translation>
    </message>
    <message>
        <source>Type the number of the controller to remove.</source>
        <translation>Die Nummer des zu entfernenden Controllers eingeben.</translation>
    </message>
    <message>
        <source>Table %1&apos;s light is on controller %2: give it another first.</source>
        <translation>Das Licht von Tisch %1 hängt an Controller %2: zuerst einem anderen zuweisen.</translation>
    </message>
    <message>
        <source>Type the table, its controller and the channel as numbers.</source>
        <translation>Tisch, Controller und Kanal als Nummern eingeben.</translation>
    </message>
    <message>
        <source>Type the table whose light to remove.</source>
        <translation>Den Tisch eingeben, dessen Licht entfernt werden soll.</translation>
    </message>
    <message>
        <source>Table %1: switching on...</source>
        <translation>Tisch %1: wird eingeschaltet...</translation>
    </message>
    <message>
        <source>Choose a table given a light to test.</source>
        <translation>Zum Testen einen Tisch mit Licht wählen.</translation>
    </message>
    <message>
        <source>no: %1</source>
        <translation>nein: %1</translation>
    </message>
    <message>
        <source>On: %1. Off in %2 seconds...</source>
        <translation>An: %1. Aus in %2 Sekunden...</translation>
    </message>
    <message>
        <source>On: %1. Off: %2.</source>
        <translation>An: %1. Aus: %2.</translation>
    </message>
    <message>
        <source>The changes to the lights are not saved.
Leave without saving them?</source>
        <translation>Die Änderungen am Licht sind nicht gespeichert.
Ohne Speichern verlassen?</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Re&amp;move Light</source>
        <translation>Licht ent&amp;fernen</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Tavoro Login</source>
        <translation>Tavoro-Anmeldung</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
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
        <source>You do not have access to this area.</source>
        <translation>Sie haben keinen Zugang zu diesem Bereich.</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Zugang verweigert</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>frmMemberList</name>
    <message>
        <source>Member List</source>
        <translation>Mitgliederliste</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Member Number</source>
        <translation>Mitgliedsnummer</translation>
    </message>
</context>
<context>
    <name>frmMemberManagement</name>
    <message>
        <source>&amp;Edit Member Info</source>
        <translation>Mitgliedsdaten &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add Member</source>
        <translation>Mitglied &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Show &amp;Member List</source>
        <translation>&amp;Mitgliederliste zeigen</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>Änderungen &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Delete This Member</source>
        <translation>Dieses Mitglied &amp;löschen</translation>
    </message>
    <message>
        <source>Error loading information.</source>
        <translation>Fehler beim Laden der Angaben.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Ladefehler</translation>
    </message>
    <message>
        <source>Member number </source>
        <translation>Mitgliedsnummer </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Member Changed</source>
        <translation>Mitglied geändert</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Add Member Error</source>
        <translation>Fehler beim Hinzufügen des Mitglieds</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
member </source>
        <translation>Soll das Mitglied wirklich gelöscht werden:
</translation>
    </message>
    <message>
        <source>Delete Member</source>
        <translation>Mitglied löschen</translation>
    </message>
    <message>
        <source>MemberManagement</source>
        <translation>Mitgliederverwaltung</translation>
    </message>
    <message>
        <source>Member %1 has a balance of %2 on his account.
Settle it before deleting him.</source>
        <translation>Mitglied %1 hat einen Saldo von %2 auf seinem Konto.
Gleichen Sie ihn vor dem Löschen aus.</translation>
    </message>
    <message>
        <source>Member %1 has %2 of package hours unused.
Settle them before deleting him.</source>
        <translation>Mitglied %1 hat %2 an Paketstunden nicht genutzt.
Gleichen Sie sie vor dem Löschen aus.</translation>
    </message>
</context>
<context>
    <name>frmPackages</name>
    <message>
        <source>Packages of Hours</source>
        <translation>Stundenpakete</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Days valid</source>
        <translation>Gültig (Tage)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>10, 2.5 or 1:30</source>
        <translation>10, 2.5 oder 1:30</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>St&amp;unden</translation>
    </message>
    <message>
        <source>&amp;Price</source>
        <translation>&amp;Preis</translation>
    </message>
    <message>
        <source>0 or empty: the hours never expire</source>
        <translation>0 oder leer: die Stunden verfallen nie</translation>
    </message>
    <message>
        <source>Days &amp;valid</source>
        <translation>&amp;Gültig (Tage)</translation>
    </message>
    <message>
        <source>A package sold keeps the hours, price and expiry it was sold with.</source>
        <translation>Ein verkauftes Paket behält die Stunden, den Preis und die Gültigkeit, mit denen es verkauft wurde.</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>&amp;Hinzufügen oder ändern</translation>
    </message>
    <message>
        <source>&amp;Remove Package</source>
        <translation>Paket &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>never expire</source>
        <translation>verfallen nie</translation>
    </message>
    <message>
        <source>Choose the package to remove.</source>
        <translation>Das zu entfernende Paket wählen.</translation>
    </message>
    <message>
        <source>The changes to the packages are not saved.
Leave without saving them?</source>
        <translation>Die Änderungen an den Paketen sind nicht gespeichert.
Ohne Speichern verlassen?</translation>
    </message>
</context>
<context>
    <name>frmPunchCorrections</name>
    <message>
        <source>Time Clock Corrections</source>
        <translation>Stempeluhr-Korrekturen</translation>
    </message>
    <message>
        <source>&amp;Employee ID:</source>
        <translation>&amp;Mitarbeiter-ID:</translation>
    </message>
    <message>
        <source>Clocked In</source>
        <translation>Eingestempelt</translation>
    </message>
    <message>
        <source>Clocked Out</source>
        <translation>Ausgestempelt</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>&amp;Correct</source>
        <translation>&amp;Korrigieren</translation>
    </message>
    <message>
        <source>&amp;Add Shift</source>
        <translation>Schicht &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Enter = Show / Correct    Insert = Add a shift    Delete = Remove    Esc = Close</source>
        <translation>Enter = Zeigen / Korrigieren    Einfg = Schicht hinzufügen    Entf = Entfernen    Esc = Schließen</translation>
    </message>
    <message>
        <source>Unknown Employee ID</source>
        <translation>Unbekannte Mitarbeiter-ID</translation>
    </message>
    <message>
        <source>(clocked in)</source>
        <translation>(eingestempelt)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Clocked in (date and time):</source>
        <translation>Eingestempelt (Datum und Uhrzeit):</translation>
    </message>
    <message>
        <source>Please enter a date and a time, such as %1.</source>
        <translation>Bitte ein Datum und eine Uhrzeit eingeben, etwa %1.</translation>
    </message>
    <message>
        <source>Clocked out (date and time; empty while still clocked in):</source>
        <translation>Ausgestempelt (Datum und Uhrzeit; leer, solange noch eingestempelt):</translation>
    </message>
    <message>
        <source>Leave the shift open, the employee still clocked in?</source>
        <translation>Die Schicht offen lassen, der Mitarbeiter bleibt eingestempelt?</translation>
    </message>
    <message>
        <source>Correct Shift</source>
        <translation>Schicht korrigieren</translation>
    </message>
    <message>
        <source>Add Shift</source>
        <translation>Schicht hinzufügen</translation>
    </message>
    <message>
        <source>Remove Shift</source>
        <translation>Schicht entfernen</translation>
    </message>
    <message>
        <source>Remove the shift %1 of %2?</source>
        <translation>Die Schicht %1 von %2 entfernen?</translation>
    </message>
</context>
<context>
    <name>frmPurchase</name>
    <message>
        <source>Purchase</source>
        <translation>Verkauf</translation>
    </message>
    <message>
        <source>Purchase ID = </source>
        <translation>Verkaufs-ID = </translation>
    </message>
    <message>
        <source>You cannot remove table-time.</source>
        <translation>Tischzeit kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Remove Error</source>
        <translation>Fehler beim Entfernen</translation>
    </message>
    <message>
        <source>Transaction Error</source>
        <translation>Buchungsfehler</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>
This sale cannot be posted into it.</source>
        <translation>
Dieser Verkauf kann nicht darauf gebucht werden.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Kassenfehler</translation>
    </message>
    <message>
        <source>This sale has no lines on file, so it cannot be posted.</source>
        <translation>Dieser Verkauf hat keine gespeicherten Positionen und kann nicht gebucht werden.</translation>
    </message>
    <message>
        <source>The lines of this sale on file come to </source>
        <translation>Die gespeicherten Positionen dieses Verkaufs ergeben </translation>
    </message>
    <message>
        <source>, not the </source>
        <translation>, nicht die </translation>
    </message>
    <message>
        <source> the payment was taken for.</source>
        <translation>, für die bezahlt wurde.</translation>
    </message>
    <message>
        <source>There are no more </source>
        <translation>Es gibt keine weiteren </translation>
    </message>
    <message>
        <source>Out of Stock</source>
        <translation>Nicht vorrätig</translation>
    </message>
    <message>
        <source>Sale Stored</source>
        <translation>Verkauf gespeichert</translation>
    </message>
    <message>
        <source>The sale is stored, but its receipt could not be printed:
</source>
        <translation>Der Verkauf ist gespeichert, aber sein Beleg konnte nicht gedruckt werden:
</translation>
    </message>
    <message>
        <source>
It can be printed again from the Sales Journal.</source>
        <translation>
Er kann im Verkaufsjournal erneut gedruckt werden.</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Open-Order Error</source>
        <translation>Fehler bei offener Bestellung</translation>
    </message>
    <message>
        <source>A till must be set up for </source>
        <translation>Für </translation>
    </message>
    <message>
        <source> before any
transactions can be processed.</source>
        <translation> muss eine Kasse eingerichtet sein,
bevor Buchungen möglich sind.</translation>
    </message>
    <message>
        <source>A database error has occurred.

</source>
        <translation>Ein Datenbankfehler ist aufgetreten.

</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Item description</source>
        <translation>Artikelbeschreibung</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Aufs Haus</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Gift Card</source>
        <translation>Geschenkkarte</translation>
    </message>
</context>
<context>
    <name>frmRatePeriods</name>
    <message>
        <source>Rate periods (the first listed wins)</source>
        <translation>Tarifzeiten (die erste in der Liste gilt)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Starts (HH:MM)</source>
        <translation>Beginn (HH:MM)</translation>
    </message>
    <message>
        <source>Ends (HH:MM, before the start: past midnight)</source>
        <translation>Ende (HH:MM, vor dem Beginn: nach Mitternacht)</translation>
    </message>
    <message>
        <source>First date (optional)</source>
        <translation>Erster Tag (optional)</translation>
    </message>
    <message>
        <source>Last date (optional)</source>
        <translation>Letzter Tag (optional)</translation>
    </message>
    <message>
        <source>All tables</source>
        <translation>Alle Tische</translation>
    </message>
    <message>
        <source>Members only</source>
        <translation>Nur Mitglieder</translation>
    </message>
    <message>
        <source>Percentage of each table&apos;s own rates</source>
        <translation>Prozent der eigenen Tarife jedes Tisches</translation>
    </message>
    <message>
        <source>%1 Player Rate %2</source>
        <translation>Tarif für %1 Spieler %2</translation>
    </message>
    <message>
        <source>Own rates</source>
        <translation>Eigene Tarife</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Remove the rate period %1?</source>
        <translation>Die Tarifzeit %1 entfernen?</translation>
    </message>
    <message>
        <source>Tables (as 1-4, 7; when not all)</source>
        <translation>Tische (etwa 1-4, 7; wenn nicht alle)</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Prozentsatz (%)</translation>
    </message>
</context>
<context>
    <name>frmRefund</name>
    <message>
        <source>Refund of Sale %1</source>
        <translation>Erstattung zu Verkauf %1</translation>
    </message>
    <message>
        <source>Sale %1 of till %2: %3; paid back so far %4</source>
        <translation>Verkauf %1 der Kasse %2: %3; bisher zurückgezahlt %4</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Verkauft</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Übrig</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstatten</translation>
    </message>
    <message>
        <source>To stock</source>
        <translation>Ins Lager</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>&amp;Quantity of the line to refund</source>
        <translation>&amp;Menge der Position, die erstattet wird</translation>
    </message>
    <message>
        <source>Goes back to &amp;stock</source>
        <translation>Geht zurück ins &amp;Lager</translation>
    </message>
    <message>
        <source>Paid &amp;back in</source>
        <translation>Zurückgezahlt &amp;in</translation>
    </message>
    <message>
        <source>R&amp;eason</source>
        <translation>&amp;Grund</translation>
    </message>
    <message>
        <source>&amp;Whole Sale</source>
        <translation>Ganzer &amp;Verkauf</translation>
    </message>
    <message>
        <source>&amp;Refund</source>
        <translation>&amp;Erstatten</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>To pay back: %1</source>
        <translation>Zurückzuzahlen: %1</translation>
    </message>
    <message>
        <source>Type how many of a line to refund, or choose Whole Sale.</source>
        <translation>Eingeben, wie viel einer Position erstattet wird, oder Ganzer Verkauf wählen.</translation>
    </message>
    <message>
        <source>A refund is given only with a reason.</source>
        <translation>Erstattet wird nur mit Grund.</translation>
    </message>
    <message>
        <source>The refund could not be stored; nothing of it was.

</source>
        <translation>Die Erstattung konnte nicht gespeichert werden; nichts davon wurde gespeichert.

</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Refund %1 of sale %2: %3 paid back in %4.</source>
        <translation>Erstattung %1 zu Verkauf %2: %3 zurückgezahlt in %4.</translation>
    </message>
</context>
<context>
    <name>frmReports</name>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export CSV</source>
        <translation>Als &amp;CSV exportieren</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Von - bis</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>B&amp;is</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>The report could not be printed:
</source>
        <translation>Der Bericht konnte nicht gedruckt werden:
</translation>
    </message>
    <message>
        <source>The report was written to
</source>
        <translation>Der Bericht wurde geschrieben nach
</translation>
    </message>
    <message>
        <source>The report could not be written:
</source>
        <translation>Der Bericht konnte nicht geschrieben werden:
</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Bitte den Tag als %1 eingeben.</translation>
    </message>
</context>
<context>
    <name>frmReservations</name>
    <message>
        <source>Reservations</source>
        <translation>Reservierungen</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reservations of the day</source>
        <translation>Reservierungen des Tages</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>Neue Reservierung</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>Tele&amp;fon</translation>
    </message>
    <message>
        <source>Party si&amp;ze</source>
        <translation>Gruppen&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Table (0 = any free table)</source>
        <translation>T&amp;isch (0 = jeder freie Tisch)</translation>
    </message>
    <message>
        <source>&amp;Start (HH:MM)</source>
        <translation>&amp;Beginn (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;Length (h:mm or minutes)</source>
        <translation>&amp;Dauer (h:mm oder Minuten)</translation>
    </message>
    <message>
        <source>N&amp;ote</source>
        <translation>N&amp;otiz</translation>
    </message>
    <message>
        <source>N = New    Enter = Change the chosen one    X = Cancel it    S = Seat the party now    L = League nights    PgUp/PgDn = Day before/after    Esc = Close</source>
        <translation>N = Neu    Enter = Gewählte ändern    X = Stornieren    S = Gruppe jetzt platzieren    L = Ligaabende    Bild↑/Bild↓ = Tag davor/danach    Esc = Schließen</translation>
    </message>
    <message>
        <source>seated at %1</source>
        <translation>platziert um %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>storniert</translation>
    </message>
    <message>
        <source>no-show</source>
        <translation>nicht erschienen</translation>
    </message>
    <message>
        <source>league night</source>
        <translation>Ligaabend</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>Only a booked reservation can be changed.</source>
        <translation>Nur eine gebuchte Reservierung kann geändert werden.</translation>
    </message>
    <message>
        <source>Changing the reservation of %1</source>
        <translation>Reservierung von %1 wird geändert</translation>
    </message>
    <message>
        <source>The party size is a number of players.</source>
        <translation>Die Gruppengröße ist eine Anzahl Spieler.</translation>
    </message>
    <message>
        <source>The table is a table number, or 0 for any free table.</source>
        <translation>Der Tisch ist eine Tischnummer oder 0 für jeden freien Tisch.</translation>
    </message>
    <message>
        <source>Please enter the start as hours:minutes, 20:00 say.</source>
        <translation>Bitte den Beginn als Stunden:Minuten eingeben, etwa 20:00.</translation>
    </message>
    <message>
        <source>Please enter the length as h:mm or in minutes.</source>
        <translation>Bitte die Dauer als h:mm oder in Minuten eingeben.</translation>
    </message>
    <message>
        <source>Store it anyway? (Y/N)</source>
        <translation>Trotzdem speichern? (Y/N)</translation>
    </message>
    <message>
        <source>Cancel the %1 night of %2 alone? (Y/N)</source>
        <translation>Nur den Abend %1 von %2 stornieren? (Y/N)</translation>
    </message>
    <message>
        <source>Cancel the reservation of %1 at %2? (Y/N)</source>
        <translation>Die Reservierung von %1 um %2 stornieren? (Y/N)</translation>
    </message>
    <message>
        <source>The reservation is no longer booked.</source>
        <translation>Die Reservierung ist nicht mehr gebucht.</translation>
    </message>
    <message>
        <source>No table is free now.</source>
        <translation>Gerade ist kein Tisch frei.</translation>
    </message>
    <message>
        <source>Seat %1 at table:</source>
        <translation>%1 an Tisch platzieren:</translation>
    </message>
    <message>
        <source>Seat the Party</source>
        <translation>Gruppe platzieren</translation>
    </message>
    <message>
        <source>That is not a table number.</source>
        <translation>Das ist keine Tischnummer.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>Tisch %1 steht nicht im Saal.</translation>
    </message>
    <message>
        <source>Table %1 is in play.</source>
        <translation>An Tisch %1 wird gespielt.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Bitte den Tag als %1 eingeben.</translation>
    </message>
</context>
<context>
    <name>frmSalesJournal</name>
    <message>
        <source>Sales Journal</source>
        <translation>Verkaufsjournal</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Tenders</source>
        <translation>Zahlungsarten</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>No sales on this day</source>
        <translation>Keine Verkäufe an diesem Tag</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>The receipt could not be printed:
</source>
        <translation>Der Beleg konnte nicht gedruckt werden:
</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Discount: %1</source>
        <translation>Rabatt: %1</translation>
    </message>
    <message>
        <source>Discount: %1 (%2)</source>
        <translation>Rabatt: %1 (%2)</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Bitte den Tag als %1 eingeben.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Pla&amp;ytime Packages...</source>
        <translation>Sp&amp;ielzeitpakete...</translation>
    </message>
    <message>
        <source>&amp;Discounts...</source>
        <translation>Ra&amp;batte...</translation>
    </message>
    <message>
        <source>Li&amp;ghts...</source>
        <translation>Be&amp;leuchtung...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Other line</source>
        <translation>Weitere Zeile</translation>
    </message>
    <message>
        <source>Charge sales &amp;tax</source>
        <translation>&amp;Umsatzsteuer berechnen</translation>
    </message>
    <message>
        <source>Tax rate (%)</source>
        <translation>Steuersatz (%)</translation>
    </message>
    <message>
        <source>Floor C&amp;olour...</source>
        <translation>&amp;Farbe des Saals...</translation>
    </message>
    <message>
        <source>Floor colour</source>
        <translation>Farbe des Saals</translation>
    </message>
    <message>
        <source>Opening Hours</source>
        <translation>Öffnungszeiten</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Öffnet</translation>
    </message>
    <message>
        <source>Closes</source>
        <translation>Schließt</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Receipts, Printing and Backups</source>
        <translation>Belege, Drucken und Sicherungen</translation>
    </message>
    <message>
        <source>&amp;Print a receipt after each sale</source>
        <translation>Nach jedem Verkauf einen Beleg &amp;drucken</translation>
    </message>
    <message>
        <source>Receipt printer</source>
        <translation>Belegdrucker</translation>
    </message>
    <message>
        <source>Report printer</source>
        <translation>Berichtsdrucker</translation>
    </message>
    <message>
        <source>Write PDF files even when a printer is installed</source>
        <translation>PDF-Dateien auch dann schreiben, wenn ein Drucker eingerichtet ist</translation>
    </message>
    <message>
        <source>reports (beside tavoro.mdb)</source>
        <translation>reports (neben tavoro.mdb)</translation>
    </message>
    <message>
        <source>PDF folder</source>
        <translation>PDF-Ordner</translation>
    </message>
    <message>
        <source>Apply the tables&apos; &amp;minimum charge</source>
        <translation>&amp;Mindestgebühr der Tische anwenden</translation>
    </message>
    <message>
        <source>Keep &amp;backups of the file</source>
        <translation>Sicherungs&amp;kopien der Datei behalten</translation>
    </message>
    <message>
        <source>Money, Dates and Language</source>
        <translation>Geld, Datum und Sprache</translation>
    </message>
    <message>
        <source>Tills</source>
        <translation>Kassen</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Starting Cash</source>
        <translation>Wechselgeld</translation>
    </message>
    <message>
        <source>Sales Since Count</source>
        <translation>Umsatz seit Kassensturz</translation>
    </message>
    <message>
        <source>Assigned To</source>
        <translation>Zugeordnet an</translation>
    </message>
    <message>
        <source>Till &amp;number</source>
        <translation>Kassenn&amp;r.</translation>
    </message>
    <message>
        <source>Starting cash</source>
        <translation>Wechselgeld</translation>
    </message>
    <message>
        <source>&amp;Add Till</source>
        <translation>Kasse &amp;hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;hange Starting Cash</source>
        <translation>&amp;Wechselgeld ändern</translation>
    </message>
    <message>
        <source>&amp;Remove Till</source>
        <translation>Kasse &amp;entfernen</translation>
    </message>
    <message>
        <source>Sign Out of &amp;Workstation</source>
        <translation>Vom Arbeits&amp;platz abmelden</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Standarddrucker</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (nicht eingerichtet)</translation>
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
        <source>Please choose a till in the list.</source>
        <translation>Bitte eine Kasse in der Liste wählen.</translation>
    </message>
    <message>
        <source>Remove till &quot;%1&quot;?</source>
        <translation>Kasse „%1“ entfernen?</translation>
    </message>
    <message>
        <source>Remove Till</source>
        <translation>Kasse entfernen</translation>
    </message>
    <message>
        <source>Sign Out Till</source>
        <translation>Kasse abmelden</translation>
    </message>
    <message>
        <source>Sign till &quot;%1&quot; out of workstation %2?
Do this only when that workstation no longer uses the till.</source>
        <translation>Kasse „%1“ vom Arbeitsplatz %2 abmelden?
Nur tun, wenn dieser Arbeitsplatz die Kasse nicht mehr nutzt.</translation>
    </message>
    <message>
        <source>Counter Devices (this workstation)</source>
        <translation>Geräte an der Theke (dieser Arbeitsplatz)</translation>
    </message>
    <message>
        <source>None (the receipt printer above)</source>
        <translation>Keiner (der Belegdrucker oben)</translation>
    </message>
    <message>
        <source>Network thermal printer</source>
        <translation>Thermodrucker im Netzwerk</translation>
    </message>
    <message>
        <source>USB thermal printer</source>
        <translation>USB-Thermodrucker</translation>
    </message>
    <message>
        <source>Serial thermal printer</source>
        <translation>Serieller Thermodrucker</translation>
    </message>
    <message>
        <source>Thermal printer</source>
        <translation>Thermodrucker</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Druckeradresse</translation>
    </message>
    <message>
        <source>%1 mm (%2 columns)</source>
        <translation>%1 mm (%2 Spalten)</translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation>Papierbreite</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Print the till report on the thermal printer</source>
        <translation>Den Kassenbericht auf dem Thermodrucker drucken</translation>
    </message>
    <message>
        <source>serial port, such as /dev/ttyUSB0</source>
        <translation>serielle Schnittstelle, etwa /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>Customer display</source>
        <translation>Kundenanzeige</translation>
    </message>
    <message>
        <source>A scanned code adds one at once</source>
        <translation>Ein gescannter Code bucht sofort ein Stück</translation>
    </message>
    <message>
        <source>host or address[:port]</source>
        <translation>Host oder Adresse[:Port]</translation>
    </message>
    <message>
        <source>Tickets to the Bar and Kitchen</source>
        <translation>Bons für Bar und Küche</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Artikelgruppe</translation>
    </message>
    <message>
        <source>Order Printer</source>
        <translation>Bondrucker</translation>
    </message>
    <message>
        <source>item group</source>
        <translation>Artikelgruppe</translation>
    </message>
    <message>
        <source>Please choose an item group that has an order printer.</source>
        <translation>Bitte eine Artikelgruppe mit Bondrucker wählen.</translation>
    </message>
    <message>
        <source>S&amp;et Order Printer</source>
        <translation>Bondrucker se&amp;tzen</translation>
    </message>
    <message>
        <source>Remo&amp;ve Order Printer</source>
        <translation>B&amp;ondrucker entfernen</translation>
    </message>
    <message>
        <source>/dev/ttyS0[:baud]</source>
        <translation>/dev/ttyS0[:Baud]</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservierungen</translation>
    </message>
    <message>
        <source>Shown on the table (minutes ahead)</source>
        <translation>Am Tisch angezeigt (Minuten vorher)</translation>
    </message>
    <message>
        <source>A no-show when this late (minutes)</source>
        <translation>Nicht erschienen ab dieser Verspätung (Minuten)</translation>
    </message>
    <message>
        <source>Days with a backup kept</source>
        <translation>Tage mit aufbewahrter Sicherung</translation>
    </message>
    <message>
        <source>Weeks with a backup kept</source>
        <translation>Wochen mit aufbewahrter Sicherung</translation>
    </message>
    <message>
        <source>Months with a backup kept</source>
        <translation>Monate mit aufbewahrter Sicherung</translation>
    </message>
    <message>
        <source>Most of the disk for backups (%)</source>
        <translation>Höchstens so viel vom Datenträger für Sicherungen (%)</translation>
    </message>
</context>
<context>
    <name>frmTillCountDown</name>
    <message>
        <source>Till Count-Down</source>
        <translation>Kassensturz</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Nachdruck</translation>
    </message>
    <message>
        <source>Till Number</source>
        <translation>Kassennummer</translation>
    </message>
    <message>
        <source>Total %1 = %2</source>
        <translation>Summe %1 = %2</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Scheine</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Is the information correct? (Y/N)</source>
        <translation>Sind die Angaben richtig? (Y/N)</translation>
    </message>
    <message>
        <source>Total %1 =</source>
        <translation>Summe %1 =</translation>
    </message>
    <message>
        <source>Till Total =</source>
        <translation>Kasse gesamt =</translation>
    </message>
    <message>
        <source>Starting Cash =</source>
        <translation>Wechselgeld =</translation>
    </message>
    <message>
        <source>Total Sales =</source>
        <translation>Umsatz gesamt =</translation>
    </message>
    <message>
        <source>Countdown Results</source>
        <translation>Ergebnis des Kassensturzes</translation>
    </message>
    <message>
        <source>%1 Counted =</source>
        <translation>%1 gezählt =</translation>
    </message>
    <message>
        <source>Till Counted =</source>
        <translation>Kasse gezählt =</translation>
    </message>
    <message>
        <source>Total Sales Counted =</source>
        <translation>Umsatz gezählt =</translation>
    </message>
    <message>
        <source>Variance =</source>
        <translation>Differenz =</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Einzahlung</translation>
    </message>
    <message>
        <source>Total Deposit =</source>
        <translation>Einzahlung gesamt =</translation>
    </message>
    <message>
        <source>Enter the till number to countdown.</source>
        <translation>Die Nummer der zu zählenden Kasse eingeben.</translation>
    </message>
    <message>
        <source>Enter the number of </source>
        <translation>Die Anzahl </translation>
    </message>
    <message>
        <source> in the cash drawer.</source>
        <translation> in der Kassenschublade eingeben.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Kassenfehler</translation>
    </message>
    <message>
        <source>You will lose all information.
Do you wish to continue?</source>
        <translation>Alle Angaben gehen verloren.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Stop Countdown</source>
        <translation>Kassensturz abbrechen</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot; is no longer on file.</source>
        <translation>Die Kasse „%1“ ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>Paid In - Out =</source>
        <translation>Einlagen - Entnahmen =</translation>
    </message>
</context>
<context>
    <name>frmTillManagement</name>
    <message>
        <source>Till Management</source>
        <translation>Kassenverwaltung</translation>
    </message>
    <message>
        <source>Current till = </source>
        <translation>Aktuelle Kasse = </translation>
    </message>
    <message>
        <source>Current Total Sales=</source>
        <translation>Aktueller Umsatz=</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Sign Out Till</source>
        <translation>Kasse ab&amp;melden</translation>
    </message>
    <message>
        <source>Count &amp;Down Till</source>
        <translation>Kassen&amp;sturz</translation>
    </message>
    <message>
        <source>No Current Till</source>
        <translation>Keine aktuelle Kasse</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>An error has occurred.
Till management will shut down.</source>
        <translation>Ein Fehler ist aufgetreten.
Die Kassenverwaltung wird geschlossen.</translation>
    </message>
    <message>
        <source>Enter the new till number:</source>
        <translation>Die neue Kassennummer eingeben:</translation>
    </message>
    <message>
        <source>Assign Till</source>
        <translation>Kasse zuordnen</translation>
    </message>
    <message>
        <source>Till not on file.</source>
        <translation>Kasse nicht gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Read Till</source>
        <translation>&amp;X-Bericht</translation>
    </message>
    <message>
        <source>No till is assigned to this workstation.</source>
        <translation>Diesem Arbeitsplatz ist keine Kasse zugeordnet.</translation>
    </message>
    <message>
        <source>Read Till</source>
        <translation>X-Bericht</translation>
    </message>
    <message>
        <source>An error has occurred trying to print the report.
Please check your printer connection.</source>
        <translation>Beim Drucken des Berichts ist ein Fehler aufgetreten.
Bitte die Verbindung zum Drucker prüfen.</translation>
    </message>
    <message>
        <source>Paid I&amp;n</source>
        <translation>E&amp;inlage</translation>
    </message>
    <message>
        <source>Paid &amp;Out</source>
        <translation>E&amp;ntnahme</translation>
    </message>
    <message>
        <source>Paid In</source>
        <translation>Einlage</translation>
    </message>
    <message>
        <source>Paid Out</source>
        <translation>Entnahme</translation>
    </message>
    <message>
        <source>Amount paid into till %1:</source>
        <translation>In Kasse %1 eingelegter Betrag:</translation>
    </message>
    <message>
        <source>Amount paid out of till %1:</source>
        <translation>Aus Kasse %1 entnommener Betrag:</translation>
    </message>
    <message>
        <source>
Nothing was stored.</source>
        <translation>
Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Reason (change brought in, ...):</source>
        <translation>Grund (Wechselgeld gebracht, ...):</translation>
    </message>
    <message>
        <source>Reason (supplier paid, ...):</source>
        <translation>Grund (Lieferant bezahlt, ...):</translation>
    </message>
    <message>
        <source>Paid %1 into till %2: %3.</source>
        <translation>%1 in Kasse %2 eingelegt: %3.</translation>
    </message>
    <message>
        <source>Paid %1 out of till %2: %3.</source>
        <translation>%1 aus Kasse %2 entnommen: %3.</translation>
    </message>
</context>
<context>
    <name>frmTimeClock</name>
    <message>
        <source>Time Clock</source>
        <translation>Stempeluhr</translation>
    </message>
    <message>
        <source>&amp;Employee ID:</source>
        <translation>&amp;Mitarbeiter-ID:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Clock In or &amp;Out</source>
        <translation>&amp;Ein- oder Ausstempeln</translation>
    </message>
    <message>
        <source>Co&amp;rrections</source>
        <translation>&amp;Korrekturen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Clocked in now:</source>
        <translation>Jetzt eingestempelt:</translation>
    </message>
    <message>
        <source>Enter = Next field / Punch    Esc = Close</source>
        <translation>Enter = Nächstes Feld / Stempeln    Esc = Schließen</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Unknown Employee ID</source>
        <translation>Unbekannte Mitarbeiter-ID</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>%1 clocked in at %2.</source>
        <translation>%1 hat sich um %2 eingestempelt.</translation>
    </message>
    <message>
        <source>%1 clocked out at %2 after %3 hours.</source>
        <translation>%1 hat sich um %2 nach %3 Stunden ausgestempelt.</translation>
    </message>
    <message>
        <source>%1 (%2) since %3 at %4</source>
        <translation>%1 (%2) seit %3 an %4</translation>
    </message>
</context>
<context>
    <name>frmTimeKeeping</name>
    <message>
        <source>Table Time Keeping</source>
        <translation>Tischzeiterfassung</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Tastaturbefehle</translation>
    </message>
    <message>
        <source>Shift+Enter=Sell Items</source>
        <translation>Umschalt+Enter=Artikel verkaufen</translation>
    </message>
    <message>
        <source>S=Sign a table in or out</source>
        <translation>S=Tisch an- oder abmelden</translation>
    </message>
    <message>
        <source>Ctrl+Q = Quit</source>
        <translation>Strg+Q = Beenden</translation>
    </message>
    <message>
        <source>(or enter 2 digit table number)</source>
        <translation>(oder zweistellige Tischnummer eingeben)</translation>
    </message>
    <message>
        <source>M=Assign a Member Number to the player</source>
        <translation>M=Dem Spieler eine Mitgliedsnummer zuordnen</translation>
    </message>
    <message>
        <source>C=Change player&apos;s name</source>
        <translation>C=Namen des Spielers ändern</translation>
    </message>
    <message>
        <source>A=Set Table Alarm</source>
        <translation>A=Tischalarm setzen</translation>
    </message>
    <message>
        <source>Is information correct? (Y/N)</source>
        <translation>Sind die Angaben richtig? (Y/N)</translation>
    </message>
    <message>
        <source>T=Sign out entire table</source>
        <translation>T=Ganzen Tisch abmelden</translation>
    </message>
    <message>
        <source>Type the Player Number to sign out a single player</source>
        <translation>Spielernummer eingeben, um einen einzelnen Spieler abzumelden</translation>
    </message>
    <message>
        <source>P=Pause a player</source>
        <translation>P=Spieler pausieren</translation>
    </message>
    <message>
        <source>Q=Quick Pause</source>
        <translation>Q=Schnellpause</translation>
    </message>
    <message>
        <source>S=Quick Start</source>
        <translation>S=Schnellstart</translation>
    </message>
    <message>
        <source>A=Add a player</source>
        <translation>A=Spieler hinzufügen</translation>
    </message>
    <message>
        <source>D then Player Number=Table-time history</source>
        <translation>D, dann Spielernummer=Verlauf der Tischzeit</translation>
    </message>
    <message>
        <source>M then Player Number (or T), the table, Y=Move</source>
        <translation>M, dann Spielernummer (oder T), der Tisch, Y=Umsetzen</translation>
    </message>
    <message>
        <source>Ctrl+X = Exit table layout</source>
        <translation>Strg+X = Saalplanung verlassen</translation>
    </message>
    <message>
        <source>+/- =Resize selected table</source>
        <translation>+/- =Größe des gewählten Tisches ändern</translation>
    </message>
    <message>
        <source>Space=Rotate selected table</source>
        <translation>Leertaste=Gewählten Tisch drehen</translation>
    </message>
    <message>
        <source>Tab or Right Click table to select table to Edit.</source>
        <translation>Tab oder Rechtsklick auf einen Tisch wählt ihn zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Use Left Mouse button to drag a table to a new location.</source>
        <translation>Mit der linken Maustaste einen Tisch an einen neuen Platz ziehen.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Employee Management</source>
        <translation>Mitarbeiterverwaltung</translation>
    </message>
    <message>
        <source>Member Management</source>
        <translation>Mitgliederverwaltung</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Lagerverwaltung</translation>
    </message>
    <message>
        <source>Table Configuration</source>
        <translation>Tischanordnung</translation>
    </message>
    <message>
        <source>Till Management</source>
        <translation>Kassenverwaltung</translation>
    </message>
    <message>
        <source>Lookup Member</source>
        <translation>Mitglied suchen</translation>
    </message>
    <message>
        <source>Sales Journal</source>
        <translation>Verkaufsjournal</translation>
    </message>
    <message>
        <source>Rate Periods</source>
        <translation>Tarifzeiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Prüfprotokoll</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Reset Tables</source>
        <translation>Tische zurücksetzen</translation>
    </message>
    <message>
        <source>No table is signed in.</source>
        <translation>Kein Tisch ist angemeldet.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservierungen</translation>
    </message>
    <message>
        <source>Waiting List</source>
        <translation>Warteliste</translation>
    </message>
    <message>
        <source>L=Switch the table&apos;s light by hand</source>
        <translation>L=Licht des Tisches von Hand schalten</translation>
    </message>
    <message>
        <source>No Sale</source>
        <translation>Kassenlade öffnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Tavoro</source>
        <translation>Über Tavoro</translation>
    </message>
    <message>
        <source>Reset &amp;Tables</source>
        <translation>&amp;Tische zurücksetzen</translation>
    </message>
    <message>
        <source>Switch Light</source>
        <translation>Licht schalten</translation>
    </message>
    <message>
        <source>Switch the light of which table?</source>
        <translation>Das Licht welches Tisches schalten?</translation>
    </message>
    <message>
        <source>Type the table&apos;s number.</source>
        <translation>Die Nummer des Tisches eingeben.</translation>
    </message>
    <message>
        <source>Ctrl+K = Clock in or out</source>
        <translation>Strg+K = Ein- oder ausstempeln</translation>
    </message>
    <message>
        <source>Time Clock</source>
        <translation>Stempeluhr</translation>
    </message>
</context>
<context>
    <name>frmWaitingList</name>
    <message>
        <source>Waiting List</source>
        <translation>Warteliste</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Waited</source>
        <translation>Gewartet</translation>
    </message>
    <message>
        <source>A table expected</source>
        <translation>Tisch erwartet</translation>
    </message>
    <message>
        <source>Parties waiting</source>
        <translation>Wartende Gruppen</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Party si&amp;ze</source>
        <translation>Gruppen&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Telefon</translation>
    </message>
    <message>
        <source>N = Add a party    S = Seat the chosen party    L = It left    Esc = Close</source>
        <translation>N = Gruppe hinzufügen    S = Gewählte Gruppe platzieren    L = Gegangen    Esc = Schließen</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>Seat %1 at table:</source>
        <translation>%1 an Tisch platzieren:</translation>
    </message>
    <message>
        <source>Seat the Party</source>
        <translation>Gruppe platzieren</translation>
    </message>
    <message>
        <source>That is not a table number.</source>
        <translation>Das ist keine Tischnummer.</translation>
    </message>
    <message>
        <source>The party is no longer on the list.</source>
        <translation>Die Gruppe steht nicht mehr auf der Liste.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>Tisch %1 steht nicht im Saal.</translation>
    </message>
    <message>
        <source>Table %1 is in play.</source>
        <translation>An Tisch %1 wird gespielt.</translation>
    </message>
    <message>
        <source>Take %1 off the list? (Y/N)</source>
        <translation>%1 von der Liste nehmen? (Y/N)</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>frmaudittrail</name>
    <message>
        <source>(every kind)</source>
        <translation>(jede Art)</translation>
    </message>
    <message>
        <source>Enter = Apply the day and kind    PgUp/PgDn = Day before/after    P = Print    Esc = Close</source>
        <translation>Enter = Tag und Art übernehmen    Bild↑/Bild↓ = Tag davor/danach    P = Drucken    Esc = Schließen</translation>
    </message>
    <message>
        <source>Please enter the day as %1, or leave it empty for every day.</source>
        <translation>Bitte den Tag als %1 eingeben oder für jeden Tag leer lassen.</translation>
    </message>
</context>
<context>
    <name>frmedittablesettings</name>
    <message>
        <source>%1 Player Rate</source>
        <translation>Tarif für %1 Spieler</translation>
    </message>
</context>
<context>
    <name>frmemployee</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Please enter a valid Employee ID.</source>
        <translation>Bitte eine gültige Mitarbeiter-ID eingeben.</translation>
    </message>
    <message>
        <source>Stop editing now?
(All information will be lost)</source>
        <translation>Bearbeitung jetzt beenden?
(Alle Angaben gehen verloren)</translation>
    </message>
</context>
<context>
    <name>frminventory</name>
    <message>
        <source>No Match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>Error editing item.</source>
        <translation>Fehler beim Bearbeiten des Artikels.</translation>
    </message>
    <message>
        <source>Edit Error</source>
        <translation>Fehler beim Bearbeiten</translation>
    </message>
    <message>
        <source>(Put a negative number here if you don&apos;t want to track the inventory)</source>
        <translation>(Eine negative Zahl eintragen, wenn der Bestand nicht geführt werden soll)</translation>
    </message>
    <message>
        <source>Item Code</source>
        <translation>Artikelcode</translation>
    </message>
    <message>
        <source>Item Description</source>
        <translation>Artikelbeschreibung</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Artikelgruppe</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Einkaufspreis je Einheit</translation>
    </message>
    <message>
        <source>Items per unit</source>
        <translation>Stück je Einheit</translation>
    </message>
    <message>
        <source>Price (for the customer)</source>
        <translation>Preis (für den Kunden)</translation>
    </message>
    <message>
        <source>In Stock</source>
        <translation>Bestand</translation>
    </message>
</context>
<context>
    <name>frmlogin</name>
    <message>
        <source>Unknown Employee ID</source>
        <translation>Unbekannte Mitarbeiter-ID</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The employee records cannot be read, so access cannot be granted.
%1</source>
        <translation>Die Mitarbeiterdaten können nicht gelesen werden, daher kann kein Zugang gewährt werden.
%1</translation>
    </message>
</context>
<context>
    <name>frmpurchase</name>
    <message>
        <source>Item Not Found</source>
        <translation>Artikel nicht gefunden</translation>
    </message>
    <message>
        <source>Amounts paid are taken in whole cents,
at most two digits after the point.</source>
        <translation>Gezahlte Beträge werden in ganzen Cent angenommen,
höchstens zwei Nachkommastellen.</translation>
    </message>
    <message>
        <source>Checks and Credit Cards must be less than
or equal to the total. No change can be given.</source>
        <translation>Schecks und Karten dürfen höchstens
den Gesamtbetrag decken. Rückgeld ist nicht möglich.</translation>
    </message>
    <message>
        <source>The sale could not be posted; nothing of it was stored.
Answer Y to try again, N to change it, or quit the sale.

</source>
        <translation>Der Verkauf konnte nicht gebucht werden; nichts davon wurde gespeichert.
Y für einen neuen Versuch, N zum Ändern, oder den Verkauf abbrechen.

</translation>
    </message>
    <message>
        <source>
Nothing was stored; the payment must be taken again.</source>
        <translation>
Nichts wurde gespeichert; die Zahlung muss erneut angenommen werden.</translation>
    </message>
    <message>
        <source> in inventory. Go to inventory management
to add more to inventory.</source>
        <translation> auf Lager. In der Lagerverwaltung
kann Bestand zugebucht werden.</translation>
    </message>
    <message>
        <source>It is not known whether the sale was stored: the connection to the database was lost as it was being stored, and the database cannot be reached now.
Answer Y again once it is back: a sale already stored is then found, not stored twice.

</source>
        <translation>Es ist nicht bekannt, ob der Verkauf gespeichert wurde: die Verbindung zur Datenbank brach beim Speichern ab, und die Datenbank ist jetzt nicht erreichbar.
Y erneut eingeben, sobald sie wieder da ist: ein schon gespeicherter Verkauf wird dann gefunden, nicht doppelt gespeichert.

</translation>
    </message>
    <message>
        <source>The connection to the database was lost just as the sale was stored, but the sale is on file.
Its receipt can be printed from the Sales Journal.</source>
        <translation>Die Verbindung zur Datenbank brach genau beim Speichern ab, aber der Verkauf ist gespeichert.
Sein Beleg kann im Verkaufsjournal gedruckt werden.</translation>
    </message>
    <message>
        <source>You cannot leave an order open
that has table time included in it.</source>
        <translation>Eine Bestellung mit Tischzeit
kann nicht offen gelassen werden.</translation>
    </message>
    <message>
        <source>You must have at least one item in the order
if you want to leave it open.</source>
        <translation>Die Bestellung braucht mindestens einen Artikel,
um sie offen zu lassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quantity: a quantity has at most %2 digits.</source>
        <translation>„%1“ ist keine Menge: eine Menge hat höchstens %2 Ziffern.</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>A discount is given before any payment is taken.
Press Esc to start the payment again.</source>
        <translation>Ein Rabatt wird gewährt, bevor eine Zahlung angenommen wird.
Esc drücken, um die Zahlung neu zu beginnen.</translation>
    </message>
    <message>
        <source>The reason for this comp:</source>
        <translation>Der Grund, warum dies aufs Haus geht:</translation>
    </message>
    <message>
        <source>A comp is given only with a reason.</source>
        <translation>Aufs Haus geht nur etwas mit Grund.</translation>
    </message>
    <message>
        <source>An account pays at most the amount due;
no change can be given from it.</source>
        <translation>Ein Konto zahlt höchstens den fälligen Betrag;
es gibt kein Rückgeld daraus.</translation>
    </message>
    <message>
        <source>Top Up Account</source>
        <translation>Konto aufladen</translation>
    </message>
    <message>
        <source>Member number of the account to top up:</source>
        <translation>Mitgliedsnummer des aufzuladenden Kontos:</translation>
    </message>
    <message>
        <source>

Amount to put on the account:</source>
        <translation>

Betrag, der auf das Konto kommt:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no top-up: a top-up is an amount above 0, in whole cents.</source>
        <translation>„%1“ ist keine Aufladung: eine Aufladung ist ein Betrag über 0, in ganzen Cent.</translation>
    </message>
    <message>
        <source>Member number of the account that pays:</source>
        <translation>Mitgliedsnummer des zahlenden Kontos:</translation>
    </message>
    <message>
        <source>A top-up or a gift card cannot be left open on a player:
sell it now or remove it from the order.</source>
        <translation>Eine Aufladung oder Geschenkkarte kann nicht auf dem Deckel eines Spielers bleiben:
jetzt verkaufen oder aus der Bestellung entfernen.</translation>
    </message>
    <message>
        <source>Sell Gift Card</source>
        <translation>Geschenkkarte verkaufen</translation>
    </message>
    <message>
        <source>Amount to put on the new gift card:</source>
        <translation>Betrag für die neue Geschenkkarte:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no gift card amount: it is an amount above 0, in whole cents.</source>
        <translation>„%1“ ist kein Betrag für eine Geschenkkarte: er muss über 0 liegen, in ganzen Cent.</translation>
    </message>
    <message>
        <source>Code of the gift card that pays:</source>
        <translation>Code der zahlenden Geschenkkarte:</translation>
    </message>
    <message>
        <source>A gift card pays at most the amount due;
no change can be given from it.</source>
        <translation>Eine Geschenkkarte zahlt höchstens den fälligen Betrag;
es gibt kein Rückgeld daraus.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>

The code is printed on the receipt and kept nowhere else: hand it to the customer with the receipt.</source>
        <translation>

Der Code wird auf den Beleg gedruckt und nirgends sonst aufbewahrt: geben Sie ihn dem Kunden mit dem Beleg.</translation>
    </message>
    <message>
        <source>Package of Hours</source>
        <translation>Stundenpaket</translation>
    </message>
    <message>
        <source>Member number of the member buying a package of hours:</source>
        <translation>Mitgliedsnummer des Mitglieds, das ein Stundenpaket kauft:</translation>
    </message>
    <message>
        <source>No packages of hours are set up yet: add them on the settings screen (Packages of Hours).</source>
        <translation>Es sind noch keine Stundenpakete eingerichtet: legen Sie sie in den Einstellungen an (Stundenpakete).</translation>
    </message>
    <message>
        <source>Holds %1</source>
        <translation>Guthaben %1</translation>
    </message>
    <message>
        <source>

Number or name of the package to sell:</source>
        <translation>

Nummer oder Name des zu verkaufenden Pakets:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the list of packages.</source>
        <translation>„%1“ steht nicht in der Liste der Pakete.</translation>
    </message>
</context>
<context>
    <name>frmpurchasecontrols</name>
    <message>
        <source>No Discount</source>
        <translation>Kein Rabatt</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Artikelcode</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Sub-Total</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Discount Type</source>
        <translation>Rabattart</translation>
    </message>
    <message>
        <source>Discount Amount</source>
        <translation>Rabattbetrag</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Gezahlter Betrag</translation>
    </message>
    <message>
        <source>New Total</source>
        <translation>Neue Summe</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Rückgeld</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Tastaturbefehle</translation>
    </message>
    <message>
        <source>Enter on an empty Product Code = Payment</source>
        <translation>Enter bei leerem Artikelcode = Bezahlen</translation>
    </message>
    <message>
        <source>Enter=Sell Item</source>
        <translation>Enter=Artikel verkaufen</translation>
    </message>
    <message>
        <source>C = Charge To Player</source>
        <translation>C = Auf den Deckel des Spielers</translation>
    </message>
    <message>
        <source>Ctrl+Q = Quit</source>
        <translation>Strg+Q = Beenden</translation>
    </message>
    <message>
        <source>R = Remove Item</source>
        <translation>R = Artikel entfernen</translation>
    </message>
    <message>
        <source> Ctrl^Q= Quit</source>
        <translation> Strg^Q= Beenden</translation>
    </message>
    <message>
        <source>Is the information entered correct? (Y/N)</source>
        <translation>Sind die eingegebenen Angaben richtig? (Y/N)</translation>
    </message>
    <message>
        <source>&amp;Look Up Member</source>
        <translation>Mitglied &amp;suchen</translation>
    </message>
    <message>
        <source>T = Top Up Account</source>
        <translation>T = Konto aufladen</translation>
    </message>
    <message>
        <source>H = Package of Hours</source>
        <translation>H = Stundenpaket</translation>
    </message>
    <message>
        <source>G = Sell Gift Card</source>
        <translation>G = Geschenkkarte verkaufen</translation>
    </message>
</context>
<context>
    <name>frmrateperiods</name>
    <message>
        <source>Rate Periods</source>
        <translation>Tarifzeiten</translation>
    </message>
    <message>
        <source>Choose the rate period to remove from the list first.</source>
        <translation>Zuerst die zu entfernende Tarifzeit in der Liste wählen.</translation>
    </message>
</context>
<context>
    <name>frmrefund</name>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>The refund is stored, but its receipt could not be printed:
%1
It can be printed again from the Sales Journal.</source>
        <translation>Die Erstattung ist gespeichert, aber ihr Beleg konnte nicht gedruckt werden:
%1
Er kann im Verkaufsjournal erneut gedruckt werden.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Transaction %1 is a refund; a refund is never refunded.</source>
        <translation>Buchung %1 ist eine Erstattung; eine Erstattung wird nie erstattet.</translation>
    </message>
    <message>
        <source>Everything of sale %1 is refunded already.</source>
        <translation>Verkauf %1 ist schon ganz erstattet.</translation>
    </message>
    <message>
        <source>Only a sale of this desk&apos;s till, not refunded in part and not yet counted down, can be voided.
Press R to refund it instead.</source>
        <translation>Stornieren lässt sich nur ein Verkauf der Kasse dieses Arbeitsplatzes, nicht teilweise erstattet und noch nicht gezählt.
R drücken, um ihn stattdessen zu erstatten.</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Storno</translation>
    </message>
    <message>
        <source>Void sale %1 of %2? Every tender it took is paid back.</source>
        <translation>Verkauf %1 über %2 stornieren? Jede Zahlungsart, die er einnahm, wird zurückgezahlt.</translation>
    </message>
    <message>
        <source>The reason for this void:</source>
        <translation>Der Grund für dieses Storno:</translation>
    </message>
    <message>
        <source>A void is made only with a reason.</source>
        <translation>Storniert wird nur mit Grund.</translation>
    </message>
    <message>
        <source>Do the items go back to stock?</source>
        <translation>Gehen die Artikel zurück ins Lager?</translation>
    </message>
    <message>
        <source>The void could not be stored; nothing of it was.

</source>
        <translation>Das Storno konnte nicht gespeichert werden; nichts davon wurde gespeichert.

</translation>
    </message>
</context>
<context>
    <name>frmreports</name>
    <message>
        <source>Enter = Next field / Show    PgUp/PgDn = Period before/after    P = Print    E = Export CSV    Esc = Close</source>
        <translation>Enter = Nächstes Feld / Zeigen    Bild↑/Bild↓ = Zeitraum davor/danach    P = Drucken    E = CSV exportieren    Esc = Schließen</translation>
    </message>
    <message>
        <source>Please enter the last day as %1, on or after the first day.</source>
        <translation>Bitte den letzten Tag als %1 eingeben, am oder nach dem ersten Tag.</translation>
    </message>
</context>
<context>
    <name>frmsalesjournal</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Enter = Show the sale&apos;s lines    P = Print a copy of its receipt    R = Refund    V = Void    PgUp/PgDn = Day before/after    Esc = Close</source>
        <translation>Enter = Positionen des Verkaufs zeigen    P = Kopie des Belegs drucken    R = Erstatten    V = Stornieren    Bild↑/Bild↓ = Tag davor/danach    Esc = Schließen</translation>
    </message>
</context>
<context>
    <name>frmsettings</name>
    <message>
        <source>Data Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Kassenfehler</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Closing before opening: after midnight.
Equal times: open all day.</source>
        <translation>Schließen vor Öffnen: nach Mitternacht.
Gleiche Zeiten: den ganzen Tag geöffnet.</translation>
    </message>
    <message>
        <source>The changes to the settings are not saved.
Leave without saving them?</source>
        <translation>Die Änderungen der Einstellungen sind nicht gespeichert.
Ohne Speichern verlassen?</translation>
    </message>
</context>
<context>
    <name>frmtillcountdown</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>The totals of till &quot;%1&quot; changed while it was counted.
Its figures and the results now show the till as it stands; check them and answer Y or N again.</source>
        <translation>Die Summen der Kasse „%1“ haben sich während des Zählens geändert.
Zahlen und Ergebnis zeigen jetzt den aktuellen Stand; bitte prüfen und erneut Y oder N eingeben.</translation>
    </message>
    <message>
        <source>An error has occurred trying to print the report.
Please check your printer connection.</source>
        <translation>Beim Drucken des Berichts ist ein Fehler aufgetreten.
Bitte die Verbindung zum Drucker prüfen.</translation>
    </message>
</context>
<context>
    <name>frmtillmanagement</name>
    <message>
        <source>Till Error</source>
        <translation>Kassenfehler</translation>
    </message>
</context>
<context>
    <name>frmtimekeeping</name>
    <message>
        <source>2,4,6,8=Move selected table down,left,right,up (hold down &quot;Ctrl&quot; to move faster)</source>
        <translation>2,4,6,8=Gewählten Tisch nach unten, links, rechts, oben bewegen (mit „Strg“ schneller)</translation>
    </message>
</context>
<context>
    <name>giftcards</name>
    <message>
        <source>Gift card %1</source>
        <translation>Geschenkkarte %1</translation>
    </message>
    <message>
        <source>%1 · balance %2</source>
        <translation>%1 · Guthaben %2</translation>
    </message>
    <message>
        <source>%1 holds %2; %3 cannot be taken from it.</source>
        <translation>%1 hat ein Guthaben von %2; %3 können nicht abgebucht werden.</translation>
    </message>
    <message>
        <source>No gift card has that code.</source>
        <translation>Keine Geschenkkarte hat diesen Code.</translation>
    </message>
</context>
<context>
    <name>hallfolder</name>
    <message>
        <source>The folder %1 for the hall&apos;s file cannot be created.</source>
        <translation>Der Ordner %1 für die Datei des Billardsalons kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; Tavoro keeps the hall&apos;s file in a folder of that name. Rename or move it and start again.</source>
        <translation>%1 ist eine Datei, kein Ordner; Tavoro legt die Datei des Billardsalons in einem Ordner dieses Namens ab. Bitte umbenennen oder verschieben und neu starten.</translation>
    </message>
</context>
<context>
    <name>hoursreport</name>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Pay Rate</source>
        <translation>Stundenlohn</translation>
    </message>
    <message>
        <source>Estimated Pay</source>
        <translation>Geschätzter Lohn</translation>
    </message>
    <message>
        <source>Nobody clocked in during this period.</source>
        <translation>In diesem Zeitraum hat sich niemand eingestempelt.</translation>
    </message>
    <message>
        <source>All employees</source>
        <translation>Alle Mitarbeiter</translation>
    </message>
    <message>
        <source>The shifts begun in the period, in the real hours worked (a night the clocks change counts the hour it gained or lost). The pay is the rate times the hours: an estimate, before breaks, overtime and deductions.</source>
        <translation>Die im Zeitraum begonnenen Schichten, in den wirklich gearbeiteten Stunden (eine Nacht mit Zeitumstellung zählt die gewonnene oder verlorene Stunde). Der Lohn ist der Stundenlohn mal die Stunden: eine Schätzung, vor Pausen, Überstunden und Abzügen.</translation>
    </message>
    <message>
        <source>Still clocked in, counted to now: %1.</source>
        <translation>Noch eingestempelt, bis jetzt gezählt: %1.</translation>
    </message>
</context>
<context>
    <name>inventory</name>
    <message>
        <source>Column %1 of the item has no value.</source>
        <translation>Spalte %1 des Artikels hat keinen Wert.</translation>
    </message>
    <message>
        <source>The item %1 is no longer on file.</source>
        <translation>Der Artikel %1 ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>No items in table</source>
        <translation>Keine Artikel in der Tabelle</translation>
    </message>
</context>
<context>
    <name>items</name>
    <message>
        <source>No items in table</source>
        <translation>Keine Artikel in der Tabelle</translation>
    </message>
</context>
<context>
    <name>layouteditor</name>
    <message>
        <source>Selection Error</source>
        <translation>Auswahlfehler</translation>
    </message>
    <message>
        <source>Remove Table Error</source>
        <translation>Fehler beim Entfernen des Tisches</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Fehler der Saalplanung</translation>
    </message>
    <message>
        <source>Add Table Error</source>
        <translation>Fehler beim Hinzufügen des Tisches</translation>
    </message>
    <message>
        <source>A table must be selected before it can be removed.</source>
        <translation>Ein Tisch muss gewählt sein, bevor er entfernt werden kann.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove table %1?</source>
        <translation>Soll Tisch %1 wirklich entfernt werden?</translation>
    </message>
    <message>
        <source>Remove Table</source>
        <translation>Tisch entfernen</translation>
    </message>
    <message>
        <source>A table must be selected before it can be edited.</source>
        <translation>Ein Tisch muss gewählt sein, bevor er bearbeitet werden kann.</translation>
    </message>
    <message>
        <source>The floor plan already holds %1 tables, as many as it can show.
Remove a table before adding another.</source>
        <translation>Der Saalplan hat bereits %1 Tische, so viele er zeigen kann.
Zuerst einen Tisch entfernen, bevor ein weiterer hinzukommt.</translation>
    </message>
    <message>
        <source>Table %1 is currently active.
You cannot remove active tables.</source>
        <translation>Tisch %1 ist gerade belegt.
Belegte Tische können nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Table %1 has orders left open on it.
You cannot remove a table with open orders.</source>
        <translation>Auf Tisch %1 sind Bestellungen offen.
Ein Tisch mit offenen Bestellungen kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>ledger</name>
    <message>
        <source>no expiration on file</source>
        <translation>kein Ablaufdatum gespeichert</translation>
    </message>
    <message>
        <source>membership expired %1</source>
        <translation>Mitgliedschaft abgelaufen am %1</translation>
    </message>
    <message>
        <source>member until %1</source>
        <translation>Mitglied bis %1</translation>
    </message>
    <message>
        <source>%1 (%2) · %3 · balance %4 · available %5</source>
        <translation>%1 (%2) · %3 · Saldo %4 · verfügbar %5</translation>
    </message>
    <message>
        <source>The account of %1 (%2) has %3 available; %4 cannot be taken from it.</source>
        <translation>Auf dem Konto von %1 (%2) sind %3 verfügbar; %4 können nicht abgebucht werden.</translation>
    </message>
    <message>
        <source>Member number %1 not on file.</source>
        <translation>Mitgliedsnummer %1 nicht gespeichert.</translation>
    </message>
    <message>
        <source>An adjustment needs a reason.</source>
        <translation>Eine Korrektur braucht einen Grund.</translation>
    </message>
    <message>
        <source>An adjustment of 0 changes nothing.</source>
        <translation>Eine Korrektur um 0 ändert nichts.</translation>
    </message>
    <message>
        <source>An adjustment is made in whole cents.</source>
        <translation>Eine Korrektur erfolgt in ganzen Cent.</translation>
    </message>
    <message>
        <source>A credit limit cannot be below 0.</source>
        <translation>Ein Kreditrahmen kann nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>A credit limit is set in whole cents.</source>
        <translation>Ein Kreditrahmen wird in ganzen Cent festgelegt.</translation>
    </message>
    <message>
        <source>%1 owes %2: the credit limit cannot be below that.</source>
        <translation>%1 schuldet %2: der Kreditrahmen kann nicht darunter liegen.</translation>
    </message>
</context>
<context>
    <name>memberform</name>
    <message>
        <source>There is a type mismatch with</source>
        <translation>Der Typ passt nicht zu</translation>
    </message>
    <message>
        <source>one or more fields.</source>
        <translation>einem oder mehreren Feldern.</translation>
    </message>
    <message>
        <source>Member number %1 differs from member number %2 only in the case of a letter outside A to Z, so the two would be taken for each other.
Please choose another member number.</source>
        <translation>Mitgliedsnummer %1 unterscheidet sich von %2 nur in der Groß-/Kleinschreibung eines Buchstabens außerhalb von A bis Z, die beiden würden verwechselt.
Bitte eine andere Mitgliedsnummer wählen.</translation>
    </message>
    <message>
        <source>First Name*</source>
        <translation>Vorname*</translation>
    </message>
    <message>
        <source>Middle Initial</source>
        <translation>Zweiter Anfangsbuchstabe</translation>
    </message>
    <message>
        <source>Last Name*</source>
        <translation>Nachname*</translation>
    </message>
    <message>
        <source>NickName</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Address*</source>
        <translation>Adresse*</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>City*</source>
        <translation>Ort*</translation>
    </message>
    <message>
        <source>State*</source>
        <translation>Region*</translation>
    </message>
    <message>
        <source>Zip Code*</source>
        <translation>Postleitzahl*</translation>
    </message>
    <message>
        <source>Date of Birth*</source>
        <translation>Geburtsdatum*</translation>
    </message>
    <message>
        <source>Gender (M/F)*</source>
        <translation>Geschlecht (M/F)*</translation>
    </message>
    <message>
        <source>Member Number*</source>
        <translation>Mitgliedsnummer*</translation>
    </message>
</context>
<context>
    <name>membermark</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Not on file</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>Membership expired on </source>
        <translation>Mitgliedschaft abgelaufen am </translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Mitglied</translation>
    </message>
</context>
<context>
    <name>memberrecords</name>
    <message>
        <source>The value &quot;%1&quot; is too long for the column %2.</source>
        <translation>Der Wert „%1“ ist zu lang für die Spalte %2.</translation>
    </message>
    <message>
        <source>The date of birth of member %1 cannot be read.</source>
        <translation>Das Geburtsdatum von Mitglied %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Member number %1 is already on file: another workstation stored it a moment ago.
Please choose a different one.</source>
        <translation>Mitgliedsnummer %1 ist bereits gespeichert: ein anderer Arbeitsplatz hat sie gerade gespeichert.
Bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>Member %1 was changed at another workstation after you opened it.
Nothing was stored; the member is shown as it is now.</source>
        <translation>Mitglied %1 wurde an einem anderen Arbeitsplatz geändert, nachdem Sie es geöffnet haben.
Nichts wurde gespeichert; das Mitglied wird so gezeigt, wie es jetzt ist.</translation>
    </message>
</context>
<context>
    <name>moveplayers</name>
    <message>
        <source>The players of table %1</source>
        <translation>Die Spieler an Tisch %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source> already play at table %1.</source>
        <translation> spielen bereits an Tisch %1.</translation>
    </message>
    <message>
        <source> play </source>
        <translation> spielen </translation>
    </message>
    <message>
        <source> plays </source>
        <translation> spielt </translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>Tisch %1 steht nicht im Saal.</translation>
    </message>
    <message>
        <source>Player %1 of table %2</source>
        <translation>Spieler %1 an Tisch %2</translation>
    </message>
    <message>
        <source>No player on file: Player %1 on table %2.</source>
        <translation>Kein Spieler gespeichert: Spieler %1 an Tisch %2.</translation>
    </message>
    <message>
        <source>Table %1 has no free player number.</source>
        <translation>Tisch %1 hat keine freie Spielernummer.</translation>
    </message>
    <message>
        <source>Table %1 has only %2 free player numbers for %3 players.</source>
        <translation>Tisch %1 hat nur %2 freie Spielernummern für %3 Spieler.</translation>
    </message>
    <message>
        <source> changed at another workstation meanwhile; nothing was moved.</source>
        <translation> wurde inzwischen an einem anderen Arbeitsplatz geändert; nichts wurde umgesetzt.</translation>
    </message>
</context>
<context>
    <name>nosale</name>
    <message>
        <source>No Sale</source>
        <translation>Kassenlade öffnen</translation>
    </message>
    <message>
        <source>No cash drawer is connected to this workstation.
The receipt printer it is attached to is chosen in the settings.</source>
        <translation>An diesem Arbeitsplatz ist keine Kassenlade angeschlossen.
Der Belegdrucker, an dem sie hängt, wird in den Einstellungen gewählt.</translation>
    </message>
    <message>
        <source>Why is the cash drawer opened without a sale?</source>
        <translation>Warum wird die Kassenlade ohne Verkauf geöffnet?</translation>
    </message>
    <message>
        <source>The drawer was not opened: the reason could not be stored.

</source>
        <translation>Die Kassenlade wurde nicht geöffnet: der Grund konnte nicht gespeichert werden.

</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>orderprinters</name>
    <message>
        <source>Please enter the item group whose tickets the printer prints.</source>
        <translation>Bitte die Artikelgruppe eingeben, deren Bons der Drucker druckt.</translation>
    </message>
    <message>
        <source>Please enter the order printer&apos;s host name or address, with &quot;:port&quot; when it is not 9100.</source>
        <translation>Bitte den Hostnamen oder die Adresse des Bondruckers eingeben, mit &quot;:Port&quot;, wenn er nicht 9100 ist.</translation>
    </message>
</context>
<context>
    <name>ordertickets</name>
    <message>
        <source>VOID</source>
        <translation>STORNO</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>BESTELLUNG</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Theke</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>Table %1, player %2</source>
        <translation>Tisch %1, Spieler %2</translation>
    </message>
    <message>
        <source>Desk %1</source>
        <translation>Arbeitsplatz %1</translation>
    </message>
</context>
<context>
    <name>orderticketsender</name>
    <message>
        <source>the printer&apos;s address &quot;%1&quot; cannot be read</source>
        <translation>die Adresse des Druckers „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>out of paper</source>
        <translation>kein Papier</translation>
    </message>
    <message>
        <source>its cover is open</source>
        <translation>Abdeckung offen</translation>
    </message>
    <message>
        <source>Every order ticket that waited is printed.</source>
        <translation>Alle wartenden Bons sind gedruckt.</translation>
    </message>
    <message>
        <source>1 order ticket waits for its printer (%1); it is sent again every %2 seconds.</source>
        <translation>1 Bon wartet auf seinen Drucker (%1); er wird alle %2 Sekunden erneut gesendet.</translation>
    </message>
    <message>
        <source>%1 order tickets wait for their printers (%2); they are sent again every %3 seconds.</source>
        <translation>%1 Bons warten auf ihre Drucker (%2); sie werden alle %3 Sekunden erneut gesendet.</translation>
    </message>
</context>
<context>
    <name>packagehours</name>
    <message>
        <source>valid until %1</source>
        <translation>gültig bis %1</translation>
    </message>
    <message>
        <source>never expires</source>
        <translation>verfällt nie</translation>
    </message>
    <message>
        <source>%1: %2 used, %3 left, %4</source>
        <translation>%1: %2 genutzt, %3 übrig, %4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 left, %4</source>
        <translation>%1: %2 von %3 übrig, %4</translation>
    </message>
</context>
<context>
    <name>packages</name>
    <message>
        <source>A package needs a name.</source>
        <translation>Ein Paket braucht einen Namen.</translation>
    </message>
    <message>
        <source>Type the hours as a number above 0 in whole minutes (10, 2.5 or 1:30), at most 1000.</source>
        <translation>Die Stunden als Zahl über 0 in ganzen Minuten eingeben (10, 2.5 oder 1:30), höchstens 1000.</translation>
    </message>
    <message>
        <source>Type the price as an amount above 0, in whole cents.</source>
        <translation>Den Preis als Betrag über 0 eingeben, in ganzen Cent.</translation>
    </message>
    <message>
        <source>Type the days the hours stay valid as a whole number from 0 (never expire) to %1.</source>
        <translation>Die Tage, die die Stunden gültig bleiben, als ganze Zahl von 0 (verfallen nie) bis %1 eingeben.</translation>
    </message>
    <message>
        <source>A package&apos;s name has at most 30 characters.</source>
        <translation>Der Name eines Pakets hat höchstens 30 Zeichen.</translation>
    </message>
    <message>
        <source>There is already a package named %1.</source>
        <translation>Es gibt schon ein Paket namens %1.</translation>
    </message>
    <message>
        <source>%1:%2 h</source>
        <translation>%1:%2 h</translation>
    </message>
    <message>
        <source>never expires</source>
        <translation>verfällt nie</translation>
    </message>
    <message>
        <source>valid 1 day</source>
        <translation>1 Tag gültig</translation>
    </message>
    <message>
        <source>valid %1 days</source>
        <translation>%1 Tage gültig</translation>
    </message>
    <message>
        <source>%1: %2 for %3, %4</source>
        <translation>%1: %2 für %3, %4</translation>
    </message>
</context>
<context>
    <name>paidinout</name>
    <message>
        <source>Please enter the amount.</source>
        <translation>Bitte den Betrag eingeben.</translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation>Der Betrag muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The amount is in whole cents.</source>
        <translation>Der Betrag ist in ganzen Cent.</translation>
    </message>
    <message>
        <source>Please give the reason.</source>
        <translation>Bitte den Grund angeben.</translation>
    </message>
    <message>
        <source>The reason has at most %1 characters.</source>
        <translation>Der Grund hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The amount must be more than 0, in whole cents.</source>
        <translation>Der Betrag muss größer als 0 sein, in ganzen Cent.</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot; is not on file.</source>
        <translation>Die Kasse „%1“ ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Till %1 should hold only %2 in cash.
Nothing was paid out.</source>
        <translation>Kasse %1 sollte nur %2 in bar enthalten.
Es wurde nichts entnommen.</translation>
    </message>
</context>
<context>
    <name>pendinglines</name>
    <message>
        <source> (open order of table %1 player %2)</source>
        <translation> (offene Bestellung von Tisch %1, Spieler %2)</translation>
    </message>
</context>
<context>
    <name>playeractions</name>
    <message>
        <source>/Hour</source>
        <translation>/Stunde</translation>
    </message>
    <message>
        <source>No player on file: Player %1 on table %2.</source>
        <translation>Kein Spieler gespeichert: Spieler %1 an Tisch %2.</translation>
    </message>
    <message>
        <source>Table %1 already has %2 players, the most a table can hold. No player was added.</source>
        <translation>Tisch %1 hat bereits %2 Spieler, mehr geht nicht. Kein Spieler wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>No player number is free at table %1: orders are still left open for the numbers not in use. No player was added.</source>
        <translation>An Tisch %1 ist keine Spielernummer frei: für die freien Nummern sind noch Bestellungen offen. Kein Spieler wurde hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>posting</name>
    <message>
        <source>The package of hours sold as &quot;%1&quot; is no longer on the list.</source>
        <translation>Das als „%1“ verkaufte Stundenpaket steht nicht mehr in der Liste.</translation>
    </message>
    <message>
        <source>The packages of hours of a player of this sale changed at another workstation after his time was handed to this sale.
Quit this sale and sell the time again from the floor.</source>
        <translation>Die Stundenpakete eines Spielers dieses Verkaufs wurden an einem anderen Arbeitsplatz geändert, nachdem seine Zeit an diesen Verkauf übergeben wurde.
Diesen Verkauf beenden und die Zeit noch einmal vom Saal aus verkaufen.</translation>
    </message>
</context>
<context>
    <name>pricing</name>
    <message>
        <source>Rate period started: </source>
        <translation>Tarifzeit begonnen: </translation>
    </message>
    <message>
        <source>Rate period ended: </source>
        <translation>Tarifzeit beendet: </translation>
    </message>
    <message>
        <source>Moved from table %1</source>
        <translation>Umgesetzt von Tisch %1</translation>
    </message>
</context>
<context>
    <name>purchaseid</name>
    <message>
        <source>Every purchase ID is in use by a sale in progress.</source>
        <translation>Jede Verkaufs-ID ist von einem laufenden Verkauf belegt.</translation>
    </message>
</context>
<context>
    <name>qtreportprinter</name>
    <message>
        <source>No default printer is set up.</source>
        <translation>Es ist kein Standarddrucker eingerichtet.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.</source>
        <translation>Der Drucker „%1“ ist nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Receipt roll</source>
        <translation>Belegrolle</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The document could not be sent to the printer.</source>
        <translation>Das Dokument konnte nicht an den Drucker gesendet werden.</translation>
    </message>
</context>
<context>
    <name>rateperiodinput</name>
    <message>
        <source>The rate period needs a name.</source>
        <translation>Die Tarifzeit braucht einen Namen.</translation>
    </message>
    <message>
        <source>Times of day are written HH:MM, from 00:00 to 23:59.</source>
        <translation>Uhrzeiten werden HH:MM geschrieben, von 00:00 bis 23:59.</translation>
    </message>
    <message>
        <source>List the tables by number, as in 1, 3, 5-7.</source>
        <translation>Die Tische nach Nummer aufzählen, etwa 1, 3, 5-7.</translation>
    </message>
    <message>
        <source>The percentage must be from 0 to 1000.</source>
        <translation>Der Prozentsatz muss zwischen 0 und 1000 liegen.</translation>
    </message>
    <message>
        <source>A rate holds only digits and one decimal point.</source>
        <translation>Ein Tarif enthält nur Ziffern und ein Dezimalzeichen.</translation>
    </message>
    <message>
        <source>The first date is not a date (%1).</source>
        <translation>Der erste Tag ist kein Datum (%1).</translation>
    </message>
    <message>
        <source>The last date is not a date (%1).</source>
        <translation>Der letzte Tag ist kein Datum (%1).</translation>
    </message>
</context>
<context>
    <name>rateperiodstore</name>
    <message>
        <source>The rate period needs a name.</source>
        <translation>Die Tarifzeit braucht einen Namen.</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>Mindestens einen Wochentag wählen.</translation>
    </message>
    <message>
        <source>Times of day are written HH:MM, from 00:00 to 23:59.</source>
        <translation>Uhrzeiten werden HH:MM geschrieben, von 00:00 bis 23:59.</translation>
    </message>
    <message>
        <source>The first date cannot be after the last date.</source>
        <translation>Der erste Tag darf nicht nach dem letzten liegen.</translation>
    </message>
    <message>
        <source>List the tables the rate period covers, or choose all tables.</source>
        <translation>Die Tische der Tarifzeit aufzählen oder alle Tische wählen.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>Tisch %1 steht nicht im Saal.</translation>
    </message>
    <message>
        <source>The percentage must be from 0 to 1000.</source>
        <translation>Der Prozentsatz muss zwischen 0 und 1000 liegen.</translation>
    </message>
    <message>
        <source>A rate cannot be below 0.</source>
        <translation>Ein Tarif darf nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>, all tables</source>
        <translation>, alle Tische</translation>
    </message>
    <message>
        <source>, tables </source>
        <translation>, Tische </translation>
    </message>
    <message>
        <source>, members only</source>
        <translation>, nur Mitglieder</translation>
    </message>
    <message>
        <source>, %1 % of the table&apos;s rates</source>
        <translation>, %1 % der Tarife des Tisches</translation>
    </message>
    <message>
        <source>, its own rates</source>
        <translation>, eigene Tarife</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, %1 bis %2</translation>
    </message>
    <message>
        <source>any date</source>
        <translation>beliebiges Datum</translation>
    </message>
</context>
<context>
    <name>receipt</name>
    <message>
        <source>Change</source>
        <translation>Rückgeld</translation>
    </message>
    <message>
        <source>*** Copy ***</source>
        <translation>*** Kopie ***</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Buchung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>  Qty </source>
        <translation>  Mng </translation>
    </message>
    <message>
        <source>Table time:</source>
        <translation>Tischzeit:</translation>
    </message>
    <message>
        <source>Sub-Total</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message>
        <source>Transaction %1 is not on file.</source>
        <translation>Buchung %1 ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>The receipt printer is out of paper.</source>
        <translation>Der Belegdrucker hat kein Papier mehr.</translation>
    </message>
    <message>
        <source>The receipt printer&apos;s cover is open.</source>
        <translation>Die Abdeckung des Belegdruckers ist offen.</translation>
    </message>
    <message>
        <source>The receipt printer cannot be reached: %1</source>
        <translation>Der Belegdrucker ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>
The receipt of sale %1 was not printed. The sale is stored; its receipt can be printed again from the Sales Journal.</source>
        <translation>
Der Beleg von Verkauf %1 wurde nicht gedruckt. Der Verkauf ist gespeichert; sein Beleg kann im Verkaufsjournal erneut gedruckt werden.</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>VOID of sale %1</source>
        <translation>STORNO zu Verkauf %1</translation>
    </message>
    <message>
        <source>REFUND of sale %1</source>
        <translation>ERSTATTUNG zu Verkauf %1</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <source>Package %1:</source>
        <translation>Paket %1:</translation>
    </message>
    <message>
        <source>  hours used</source>
        <translation>  Stunden genutzt</translation>
    </message>
    <message>
        <source>  hours left</source>
        <translation>  Stunden übrig</translation>
    </message>
</context>
<context>
    <name>recordingprinter</name>
    <message>
        <source>No such printer is set up.</source>
        <translation>Dieser Drucker ist nicht eingerichtet.</translation>
    </message>
</context>
<context>
    <name>refunds</name>
    <message>
        <source>Line %1 has %2 left to refund.</source>
        <translation>Von Position %1 sind noch %2 zu erstatten.</translation>
    </message>
    <message>
        <source>Nothing is left of the sale to refund.</source>
        <translation>Vom Verkauf ist nichts mehr zu erstatten.</translation>
    </message>
    <message>
        <source>Sale %1 is not on file.</source>
        <translation>Verkauf %1 ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Transaction %1 is a refund; a refund is never refunded.</source>
        <translation>Buchung %1 ist eine Erstattung; eine Erstattung wird nie erstattet.</translation>
    </message>
    <message>
        <source>A refund is given only with a reason.</source>
        <translation>Erstattet wird nur mit Grund.</translation>
    </message>
    <message>
        <source>A till must be set up for %1 before a refund can be paid out of it.</source>
        <translation>Für %1 muss eine Kasse eingerichtet sein, bevor daraus erstattet werden kann.</translation>
    </message>
    <message>
        <source>Only a sale of this till, not refunded in part and not yet counted down, can be voided; refund it instead.</source>
        <translation>Stornieren lässt sich nur ein Verkauf dieser Kasse, nicht teilweise erstattet und noch nicht gezählt; stattdessen erstatten.</translation>
    </message>
    <message>
        <source>This sale cannot be paid back in %1.</source>
        <translation>Dieser Verkauf kann nicht in %1 zurückgezahlt werden.</translation>
    </message>
    <message>
        <source>%1 cannot go back in %2: the sale took %3 in it, of which %4 went back already.</source>
        <translation>%1 kann nicht in %2 zurückgehen: der Verkauf nahm darin %3 ein, davon gingen %4 schon zurück.</translation>
    </message>
    <message>
        <source>No account paid sale %1.</source>
        <translation>Kein Konto hat den Verkauf %1 bezahlt.</translation>
    </message>
    <message>
        <source>No gift card paid sale %1.</source>
        <translation>Keine Geschenkkarte hat den Verkauf %1 bezahlt.</translation>
    </message>
</context>
<context>
    <name>reportcharts</name>
    <message>
        <source>Revenue by hour of day</source>
        <translation>Umsatz nach Tagesstunde</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>Table-time revenue by table</source>
        <translation>Tischzeitumsatz nach Tisch</translation>
    </message>
    <message>
        <source>Table-time revenue</source>
        <translation>Tischzeitumsatz</translation>
    </message>
    <message>
        <source>Revenue by weekday and hour</source>
        <translation>Umsatz nach Wochentag und Stunde</translation>
    </message>
    <message>
        <source>%1 (the best hour)</source>
        <translation>%1 (die beste Stunde)</translation>
    </message>
</context>
<context>
    <name>reportprint</name>
    <message>
        <source>Period: </source>
        <translation>Zeitraum: </translation>
    </message>
    <message>
        <source>Printed </source>
        <translation>Gedruckt </translation>
    </message>
    <message>
        <source>[chart %1]</source>
        <translation>[Diagramm %1]</translation>
    </message>
</context>
<context>
    <name>reportrun</name>
    <message>
        <source>Day Report</source>
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>Sales by Item and Group</source>
        <translation>Umsatz nach Artikel und Gruppe</translation>
    </message>
    <message>
        <source>Table Use</source>
        <translation>Tischauslastung</translation>
    </message>
    <message>
        <source>Peak Hours</source>
        <translation>Stoßzeiten</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservierungen</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Day Closes</source>
        <translation>Tagesabschlüsse</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Member Accounts</source>
        <translation>Mitgliedskonten</translation>
    </message>
</context>
<context>
    <name>reporttables</name>
    <message>
        <source>Table %1</source>
        <translation>Tisch %1</translation>
    </message>
    <message>
        <source>Day Report</source>
        <translation>Tagesbericht</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Gezählt</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Table time</source>
        <translation>Tischzeit</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>Eingenommene Steuer</translation>
    </message>
    <message>
        <source>Change given</source>
        <translation>Rückgeld gegeben</translation>
    </message>
    <message>
        <source>Cash less change</source>
        <translation>Bar abzüglich Rückgeld</translation>
    </message>
    <message>
        <source>Till %1 counted %2 %3 (RN %4)</source>
        <translation>Kasse %1 gezählt %2 %3 (RN %4)</translation>
    </message>
    <message>
        <source>No till was counted in the period.</source>
        <translation>Im Zeitraum wurde keine Kasse gezählt.</translation>
    </message>
    <message>
        <source>Open tab: Table %1 Player %2</source>
        <translation>Offener Deckel: Tisch %1 Spieler %2</translation>
    </message>
    <message>
        <source>Open tabs now</source>
        <translation>Jetzt offene Deckel</translation>
    </message>
    <message>
        <source>No sale was posted in the period.</source>
        <translation>Im Zeitraum wurde kein Verkauf gebucht.</translation>
    </message>
    <message>
        <source>Sales by Item and Group</source>
        <translation>Umsatz nach Artikel und Gruppe</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Nothing was sold in the period.</source>
        <translation>Im Zeitraum wurde nichts verkauft.</translation>
    </message>
    <message>
        <source>Table Use</source>
        <translation>Tischauslastung</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Player-hours</source>
        <translation>Spielerstunden</translation>
    </message>
    <message>
        <source>Table-hours</source>
        <translation>Tischstunden</translation>
    </message>
    <message>
        <source>Table-time revenue</source>
        <translation>Tischzeitumsatz</translation>
    </message>
    <message>
        <source>Revenue per table-hour</source>
        <translation>Umsatz pro Tischstunde</translation>
    </message>
    <message>
        <source>Occupancy %</source>
        <translation>Auslastung %</translation>
    </message>
    <message>
        <source>All tables</source>
        <translation>Alle Tische</translation>
    </message>
    <message>
        <source>Peak Hours</source>
        <translation>Stoßzeiten</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Umsatz</translation>
    </message>
    <message>
        <source>Tables in use</source>
        <translation>Belegte Tische</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>%1 table-time sale(s) of %2 were posted without their charge history: their hours are not known, so the hours, the occupancy and the revenue per table-hour of those tables are not shown (n/a), and the revenue per table-hour of the others counts only sales with history.</source>
        <translation>%1 Tischzeitverkäufe von %2 wurden ohne Verlauf gebucht: ihre Stunden sind unbekannt, daher fehlen Stunden, Auslastung und Umsatz pro Tischstunde dieser Tische (n/a), und der Umsatz pro Tischstunde der übrigen zählt nur Verkäufe mit Verlauf.</translation>
    </message>
    <message>
        <source>Table time of %1 names no table and is counted in the total only.</source>
        <translation>Tischzeit von %1 nennt keinen Tisch und zählt nur in der Summe.</translation>
    </message>
    <message>
        <source>The hall has no opening hours in the period (Settings): no occupancy.</source>
        <translation>Der Billardsalon hat im Zeitraum keine Öffnungszeiten (Einstellungen): keine Auslastung.</translation>
    </message>
    <message>
        <source>Tables in use are not known for the period: some or all of its table-time sales were posted without their charge history.</source>
        <translation>Die belegten Tische des Zeitraums sind unbekannt: einige oder alle Tischzeitverkäufe wurden ohne Verlauf gebucht.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservierungen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Eingehalten</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>No-shows</source>
        <translation>Nicht erschienen</translation>
    </message>
    <message>
        <source>Still booked</source>
        <translation>Noch gebucht</translation>
    </message>
    <message>
        <source>Walk-ins</source>
        <translation>Ohne Reservierung</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Platziert</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gegangen</translation>
    </message>
    <message>
        <source>Average wait (min)</source>
        <translation>Mittlere Wartezeit (Min.)</translation>
    </message>
    <message>
        <source>Longest wait (min)</source>
        <translation>Längste Wartezeit (Min.)</translation>
    </message>
    <message>
        <source>League nights are not counted as reservations.</source>
        <translation>Ligaabende zählen nicht als Reservierungen.</translation>
    </message>
    <message>
        <source>Discount: %1</source>
        <translation>Rabatt: %1</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Rabatte</translation>
    </message>
    <message>
        <source>Refunds and voids</source>
        <translation>Erstattungen und Stornos</translation>
    </message>
    <message>
        <source>Top-ups (held for members)</source>
        <translation>Aufladungen (Guthaben der Mitglieder)</translation>
    </message>
    <message>
        <source>Gift cards sold (held)</source>
        <translation>Verkaufte Geschenkkarten (Guthaben)</translation>
    </message>
    <message>
        <source>Packages of hours sold (held for members)</source>
        <translation>Verkaufte Stundenpakete (Guthaben der Mitglieder)</translation>
    </message>
    <message>
        <source>Package hours used (%1, revenue)</source>
        <translation>Genutzte Paketstunden (%1, Umsatz)</translation>
    </message>
    <message>
        <source>Package hours expired (written off)</source>
        <translation>Verfallene Paketstunden (ausgebucht)</translation>
    </message>
</context>
<context>
    <name>reprintlist</name>
    <message>
        <source>RN = </source>
        <translation>RN = </translation>
    </message>
    <message>
        <source>    Till Number = </source>
        <translation>    Kassennummer = </translation>
    </message>
    <message>
        <source>    Closed Date=</source>
        <translation>    Abgeschlossen am=</translation>
    </message>
</context>
<context>
    <name>saledisplay</name>
    <message>
        <source>Sub-Total</source>
        <translation>Zw.-Summe</translation>
    </message>
    <message>
        <source>Void %1</source>
        <translation>Storno %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Rückgeld</translation>
    </message>
</context>
<context>
    <name>salesjournal</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>VOID of sale %1</source>
        <translation>STORNO zu Verkauf %1</translation>
    </message>
    <message>
        <source>REFUND of sale %1</source>
        <translation>ERSTATTUNG zu Verkauf %1</translation>
    </message>
</context>
<context>
    <name>screenmenu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The settings row is missing.</source>
        <translation>Die Zeile der Einstellungen fehlt.</translation>
    </message>
</context>
<context>
    <name>settingsinput</name>
    <message>
        <source>The tax rate is a percentage from 0 to 100.</source>
        <translation>Der Steuersatz ist ein Prozentsatz von 0 bis 100.</translation>
    </message>
    <message>
        <source>Please enter the opening time of %1 as HH:MM, from 00:00 to 23:59.</source>
        <translation>Bitte die Öffnungszeit am %1 als HH:MM eingeben, von 00:00 bis 23:59.</translation>
    </message>
    <message>
        <source>Please enter the closing time of %1 as HH:MM, from 00:00 to 23:59.</source>
        <translation>Bitte die Schließzeit am %1 als HH:MM eingeben, von 00:00 bis 23:59.</translation>
    </message>
    <message>
        <source>the printer&apos;s host name or address, with &quot;:port&quot; when it is not 9100</source>
        <translation>den Hostnamen oder die Adresse des Druckers, mit &quot;:Port&quot;, wenn er nicht 9100 ist</translation>
    </message>
    <message>
        <source>the printer&apos;s device file, such as /dev/usb/lp0</source>
        <translation>die Gerätedatei des Druckers, etwa /dev/usb/lp0</translation>
    </message>
    <message>
        <source>the serial port, such as /dev/ttyS0, with &quot;:baud&quot; when it is not 9600</source>
        <translation>die serielle Schnittstelle, etwa /dev/ttyS0, mit &quot;:Baud&quot;, wenn sie nicht 9600 ist</translation>
    </message>
    <message>
        <source>Please enter the receipt printer&apos;s address: %1.</source>
        <translation>Bitte die Adresse des Belegdruckers eingeben: %1.</translation>
    </message>
    <message>
        <source>The printer&apos;s code page has no %1 sign. Please choose one that has the hall&apos;s currency sign.</source>
        <translation>Die Codepage des Druckers hat kein Zeichen %1. Bitte eine wählen, die das Währungszeichen des Billardsalons hat.</translation>
    </message>
    <message>
        <source>Please enter the customer display&apos;s serial port, such as /dev/ttyUSB0, with &quot;:baud&quot; when it is not 9600; or leave it empty.</source>
        <translation>Bitte die serielle Schnittstelle der Kundenanzeige eingeben, etwa /dev/ttyUSB0, mit &quot;:Baud&quot;, wenn sie nicht 9600 ist; oder leer lassen.</translation>
    </message>
    <message>
        <source>Please enter how many minutes ahead a reservation shows on its table, from 0 to %1.</source>
        <translation>Bitte eingeben, wie viele Minuten vorher eine Reservierung an ihrem Tisch angezeigt wird, von 0 bis %1.</translation>
    </message>
    <message>
        <source>Please enter how many minutes late a party may come before it is a no-show, from 0 to %1.</source>
        <translation>Bitte eingeben, wie viele Minuten eine Gruppe zu spät kommen darf, bevor sie als nicht erschienen gilt, von 0 bis %1.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 366 days.</source>
        <translation>Bitte die Kopien von 0 bis 366 Tagen aufbewahren.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 260 weeks.</source>
        <translation>Bitte die Kopien von 0 bis 260 Wochen aufbewahren.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 600 months.</source>
        <translation>Bitte die Kopien von 0 bis 600 Monaten aufbewahren.</translation>
    </message>
    <message>
        <source>Please let the backups take from 1 to 90 percent of the disk.</source>
        <translation>Bitte den Sicherungen 1 bis 90 Prozent des Datenträgers lassen.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Database Upgraded</source>
        <translation>Datenbank aktualisiert</translation>
    </message>
</context>
<context>
    <name>statement</name>
    <message>
        <source>, sale %1</source>
        <translation>, Verkauf %1</translation>
    </message>
    <message>
        <source>Top-up</source>
        <translation>Aufladung</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Erstattung</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Package sold</source>
        <translation>Paket verkauft</translation>
    </message>
    <message>
        <source>Package time used</source>
        <translation>Paketzeit genutzt</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>Statement of Account</source>
        <translation>Kontoauszug</translation>
    </message>
    <message>
        <source>%1, member %2</source>
        <translation>%1, Mitglied %2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Vom %1 bis %2</translation>
    </message>
    <message>
        <source>Opening balance %1</source>
        <translation>Anfangssaldo %1</translation>
    </message>
    <message>
        <source>%1 %2  %3  %4  balance %5</source>
        <translation>%1 %2  %3  %4  Saldo %5</translation>
    </message>
    <message>
        <source>No entries in the period.</source>
        <translation>Keine Buchungen im Zeitraum.</translation>
    </message>
    <message>
        <source>Closing balance %1</source>
        <translation>Endsaldo %1</translation>
    </message>
    <message>
        <source>Credit limit %1</source>
        <translation>Kreditrahmen %1</translation>
    </message>
    <message>
        <source> (%1%2 h)</source>
        <translation> (%1%2 h)</translation>
    </message>
</context>
<context>
    <name>summary</name>
    <message>
        <source>Table </source>
        <translation>Tisch </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Frei</translation>
    </message>
</context>
<context>
    <name>tablechanges</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>tablehold</name>
    <message>
        <source>Tables can only be held inside a transaction.</source>
        <translation>Tische können nur innerhalb einer Transaktion gehalten werden.</translation>
    </message>
</context>
<context>
    <name>tillclosing</name>
    <message>
        <source>Till &quot;%1&quot; is no longer on file.</source>
        <translation>Die Kasse „%1“ ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>The counter of day closes is missing from the file.</source>
        <translation>Der Zähler der Tagesabschlüsse fehlt in der Datei.</translation>
    </message>
</context>
<context>
    <name>tillcount</name>
    <message>
        <source>Dollar Coins</source>
        <translation>Dollarmünzen</translation>
    </message>
    <message>
        <source>Half Dollars</source>
        <translation>Halbe Dollar</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quarters (25 Cent)</translation>
    </message>
    <message>
        <source>Dimes</source>
        <translation>Dimes (10 Cent)</translation>
    </message>
    <message>
        <source>Nickels</source>
        <translation>Nickels (5 Cent)</translation>
    </message>
    <message>
        <source>Pennies</source>
        <translation>Pennies (1 Cent)</translation>
    </message>
    <message>
        <source>Till &quot;</source>
        <translation>Kasse „</translation>
    </message>
    <message>
        <source> is in use at workstation %1.
</source>
        <translation> ist am Arbeitsplatz %1 in Gebrauch.
</translation>
    </message>
    <message>
        <source>It must be signed out there before it may be counted.</source>
        <translation>Sie muss dort abgemeldet werden, bevor sie gezählt werden darf.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
</source>
        <translation> hat einen laufenden Verkauf am Arbeitsplatz %1.
</translation>
    </message>
    <message>
        <source>The sale must be posted or quit before this till may be counted.</source>
        <translation>Der Verkauf muss gebucht oder abgebrochen werden, bevor diese Kasse gezählt werden darf.</translation>
    </message>
    <message>
        <source>&quot; is in use.
</source>
        <translation>“ ist in Gebrauch.
</translation>
    </message>
    <message>
        <source>You must sign this till out before it may be counted.</source>
        <translation>Diese Kasse muss abgemeldet werden, bevor sie gezählt werden darf.</translation>
    </message>
    <message>
        <source>Till </source>
        <translation>Kasse </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> ist nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>tillprompt</name>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Till not on file.</source>
        <translation>Kasse nicht gespeichert.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Kassenfehler</translation>
    </message>
    <message>
        <source>A till must be assigned.
Enter the new till number:</source>
        <translation>Eine Kasse muss zugeordnet sein.
Die neue Kassennummer eingeben:</translation>
    </message>
    <message>
        <source>Assign Till</source>
        <translation>Kasse zuordnen</translation>
    </message>
    <message>
        <source>End Program</source>
        <translation>Programm beenden</translation>
    </message>
</context>
<context>
    <name>tillread</name>
    <message>
        <source>READ TILL (X) - NOT A COUNT-DOWN</source>
        <translation>X-BERICHT (KASSE LESEN) - KEIN KASSENSTURZ</translation>
    </message>
    <message>
        <source>Till Number = </source>
        <translation>Kassennummer = </translation>
    </message>
    <message>
        <source>Running Totals:</source>
        <translation>Laufende Summen:</translation>
    </message>
    <message>
        <source>Total %1 = </source>
        <translation>Summe %1 = </translation>
    </message>
    <message>
        <source>Till Total = </source>
        <translation>Kasse gesamt = </translation>
    </message>
    <message>
        <source>Starting Cash = </source>
        <translation>Wechselgeld = </translation>
    </message>
    <message>
        <source>Total Sales = </source>
        <translation>Umsatz gesamt = </translation>
    </message>
    <message>
        <source>Sales = </source>
        <translation>Verkäufe = </translation>
    </message>
    <message>
        <source>Last Count-Down = </source>
        <translation>Letzter Kassensturz = </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Read At = </source>
        <translation>Gelesen am = </translation>
    </message>
    <message>
        <source>Paid In %1 at %2 by %3: %4</source>
        <translation>Einlage %1 um %2 von %3: %4</translation>
    </message>
    <message>
        <source>Paid Out %1 at %2 by %3: %4</source>
        <translation>Entnahme %1 um %2 von %3: %4</translation>
    </message>
</context>
<context>
    <name>tillreport</name>
    <message>
        <source>Total %1 = </source>
        <translation>Summe %1 = </translation>
    </message>
    <message>
        <source>Till Number = </source>
        <translation>Kassennummer = </translation>
    </message>
    <message>
        <source>User Totals:</source>
        <translation>Gezählte Summen:</translation>
    </message>
    <message>
        <source>Till Total = </source>
        <translation>Kasse gesamt = </translation>
    </message>
    <message>
        <source>Starting Cash = </source>
        <translation>Wechselgeld = </translation>
    </message>
    <message>
        <source>Total Sales = </source>
        <translation>Umsatz gesamt = </translation>
    </message>
    <message>
        <source>System Totals:</source>
        <translation>Summen laut System:</translation>
    </message>
    <message>
        <source>Variance = </source>
        <translation>Differenz = </translation>
    </message>
    <message>
        <source>Date Closed = </source>
        <translation>Abgeschlossen am = </translation>
    </message>
    <message>
        <source>Z Number = </source>
        <translation>Z-Nummer = </translation>
    </message>
    <message>
        <source>The receipt printer is out of paper.</source>
        <translation>Der Belegdrucker hat kein Papier mehr.</translation>
    </message>
    <message>
        <source>The receipt printer&apos;s cover is open.</source>
        <translation>Die Abdeckung des Belegdruckers ist offen.</translation>
    </message>
    <message>
        <source>The receipt printer cannot be reached: %1</source>
        <translation>Der Belegdrucker ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>
The till report %1 was not printed. It is stored; it can be printed again with Reprint.</source>
        <translation>
Der Kassenbericht %1 wurde nicht gedruckt. Er ist gespeichert; er kann mit Nachdruck erneut gedruckt werden.</translation>
    </message>
    <message>
        <source>Till Report</source>
        <translation>Kassenbericht</translation>
    </message>
    <message>
        <source>Paid In = </source>
        <translation>Einlagen = </translation>
    </message>
    <message>
        <source>Paid Out = </source>
        <translation>Entnahmen = </translation>
    </message>
</context>
<context>
    <name>tillstore</name>
    <message>
        <source>Please enter the starting cash as an amount.</source>
        <translation>Bitte das Wechselgeld als Betrag eingeben.</translation>
    </message>
    <message>
        <source>The starting cash cannot be negative.</source>
        <translation>Das Wechselgeld darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot;</source>
        <translation>Kasse „%1“</translation>
    </message>
    <message>
        <source>Please enter a till number.</source>
        <translation>Bitte eine Kassennummer eingeben.</translation>
    </message>
    <message>
        <source>&quot;-1&quot; stands for no till; please choose another till number.</source>
        <translation>„-1“ steht für keine Kasse; bitte eine andere Kassennummer wählen.</translation>
    </message>
    <message>
        <source>A till number has at most 5 characters.</source>
        <translation>Eine Kassennummer hat höchstens 5 Zeichen.</translation>
    </message>
    <message>
        <source>A till number cannot hold a quote or an apostrophe.</source>
        <translation>Eine Kassennummer darf kein Anführungszeichen und keinen Apostroph enthalten.</translation>
    </message>
    <message>
        <source> is already on file.</source>
        <translation> ist bereits gespeichert.</translation>
    </message>
    <message>
        <source> differs from </source>
        <translation> weicht ab von </translation>
    </message>
    <message>
        <source> is no longer on file.</source>
        <translation> ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source> only in the case of a letter outside A to Z, so the two would be taken for each other.
Please choose another till number.</source>
        <translation> nur in der Groß-/Kleinschreibung eines Buchstabens außerhalb von A bis Z, die beiden würden verwechselt.
Bitte eine andere Kassennummer wählen.</translation>
    </message>
    <message>
        <source> has sales since its last count-down.
Count the till down before changing its starting cash.</source>
        <translation> hat Umsätze seit dem letzten Kassensturz.
Vor dem Ändern des Wechselgelds einen Kassensturz machen.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
Post or quit that sale before changing the starting cash.</source>
        <translation> hat einen laufenden Verkauf am Arbeitsplatz %1.
Diesen Verkauf buchen oder abbrechen, bevor das Wechselgeld geändert wird.</translation>
    </message>
    <message>
        <source> is assigned to workstation %1.
Sign it out there before changing its starting cash.</source>
        <translation> ist dem Arbeitsplatz %1 zugeordnet.
Dort abmelden, bevor das Wechselgeld geändert wird.</translation>
    </message>
    <message>
        <source> is assigned to this workstation.
Sign it out in Till Management before removing it.</source>
        <translation> ist diesem Arbeitsplatz zugeordnet.
Vor dem Entfernen in der Kassenverwaltung abmelden.</translation>
    </message>
    <message>
        <source> is assigned to workstation %1.
Sign it out there before removing it.</source>
        <translation> ist dem Arbeitsplatz %1 zugeordnet.
Vor dem Entfernen dort abmelden.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
Post or quit that sale before removing the till.</source>
        <translation> hat einen laufenden Verkauf am Arbeitsplatz %1.
Diesen Verkauf buchen oder abbrechen, bevor die Kasse entfernt wird.</translation>
    </message>
    <message>
        <source> has sales since its last count-down.
Count the till down before removing it.</source>
        <translation> hat Umsätze seit dem letzten Kassensturz.
Vor dem Entfernen einen Kassensturz machen.</translation>
    </message>
</context>
<context>
    <name>timeclock</name>
    <message>
        <source>Please enter when the shift began, as a date and a time the hall&apos;s clock showed.</source>
        <translation>Bitte eingeben, wann die Schicht begann, als Datum und Uhrzeit, wie sie die Uhr der Halle zeigte.</translation>
    </message>
    <message>
        <source>A punch cannot be in the future.</source>
        <translation>Eine Stempelzeit kann nicht in der Zukunft liegen.</translation>
    </message>
    <message>
        <source>The shift must end after it began.</source>
        <translation>Die Schicht muss nach ihrem Beginn enden.</translation>
    </message>
    <message>
        <source>A shift is at most 24 hours long.</source>
        <translation>Eine Schicht dauert höchstens 24 Stunden.</translation>
    </message>
    <message>
        <source>%1 is already clocked in since %2.</source>
        <translation>%1 ist bereits seit %2 eingestempelt.</translation>
    </message>
    <message>
        <source>The shift overlaps another of %1&apos;s shifts: %2.</source>
        <translation>Die Schicht überschneidet sich mit einer anderen Schicht von %1: %2.</translation>
    </message>
    <message>
        <source>Employee %1 is no longer on file.</source>
        <translation>Der Mitarbeiter %1 ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>The shift is no longer on file.</source>
        <translation>Die Schicht ist nicht mehr gespeichert.</translation>
    </message>
    <message>
        <source>The hall&apos;s clock never showed %1 (the clocks went forward).</source>
        <translation>Die Uhr der Halle hat nie %1 gezeigt (die Uhren wurden vorgestellt).</translation>
    </message>
    <message>
        <source>Employee %1 is not on file.</source>
        <translation>Der Mitarbeiter %1 ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>(clocked in)</source>
        <translation>(eingestempelt)</translation>
    </message>
</context>
<context>
    <name>weekdays</name>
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
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>workstationtill</name>
    <message>
        <source>Till %1 has a sale in progress at workstation %2.</source>
        <translation>Kasse %1 hat einen laufenden Verkauf am Arbeitsplatz %2.</translation>
    </message>
    <message>
        <source>Till %1 is assigned to workstation %2.</source>
        <translation>Kasse %1 ist dem Arbeitsplatz %2 zugeordnet.</translation>
    </message>
    <message>
        <source>Till %1 is not assigned to any workstation.</source>
        <translation>Kasse %1 ist keinem Arbeitsplatz zugeordnet.</translation>
    </message>
    <message>
        <source>Till %1 is assigned to this workstation.
Sign it out in Till Management.</source>
        <translation>Kasse %1 ist diesem Arbeitsplatz zugeordnet.
In der Kassenverwaltung abmelden.</translation>
    </message>
</context>
</TS>
