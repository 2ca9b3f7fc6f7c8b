<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Tavoro %1</source>
        <translation>Tavoro %1</translation>
    </message>
    <message>
        <source>The front desk of a pool hall.</source>
        <translation>L&apos;accueil d&apos;une salle de billard.</translation>
    </message>
    <message>
        <source>Tavoro is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Tavoro est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>The full text of the licence is in /usr/share/common-licenses/GPL-3 (named by /usr/share/doc/tavoro/copyright), in the file LICENSE of the source, and at https://www.gnu.org/licenses/gpl-3.0.html.</source>
        <translation>Le texte complet de la licence se trouve dans /usr/share/common-licenses/GPL-3 (indiqué par /usr/share/doc/tavoro/copyright), dans le fichier LICENSE des sources et à l&apos;adresse https://www.gnu.org/licenses/gpl-3.0.html.</translation>
    </message>
    <message>
        <source>Built on:</source>
        <translation>Construit avec :</translation>
    </message>
    <message>
        <source>Qt %1 (Widgets, SQL, Print Support), under the GNU LGPL 3.0</source>
        <translation>Qt %1 (Widgets, SQL, Print Support), sous la GNU LGPL 3.0</translation>
    </message>
    <message>
        <source>Qt Charts, under the GNU GPL 3.0</source>
        <translation>Qt Charts, sous la GNU GPL 3.0</translation>
    </message>
    <message>
        <source>libsodium %1, under the ISC licence</source>
        <translation>libsodium %1, sous la licence ISC</translation>
    </message>
    <message>
        <source>SQLite, in the public domain</source>
        <translation>SQLite, dans le domaine public</translation>
    </message>
    <message>
        <source>libpq, PostgreSQL&apos;s client library, under the PostgreSQL Licence</source>
        <translation>libpq, la bibliothèque cliente de PostgreSQL, sous la licence PostgreSQL</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <source>Set one of the alarm amounts:</source>
        <translation>Indiquez l&apos;une des valeurs d&apos;alarme :</translation>
    </message>
    <message>
        <source>Number of Minutes</source>
        <translation>Nombre de minutes</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <translation>Montant %1</translation>
    </message>
    <message>
        <source>Is the information correct? (Y/N)</source>
        <translation>Les informations sont-elles correctes ? (Y/N)</translation>
    </message>
    <message>
        <source>You can only set one type of alarm.</source>
        <translation>Un seul type d&apos;alarme peut être réglé.</translation>
    </message>
    <message>
        <source>Alarm Error</source>
        <translation>Erreur d&apos;alarme</translation>
    </message>
    <message>
        <source>The number of minutes can be at most 32767.</source>
        <translation>Le nombre de minutes ne peut pas dépasser 32767.</translation>
    </message>
</context>
<context>
    <name>BackupRunner</name>
    <message>
        <source>Making room for the backup copy...</source>
        <translation>Libération de place pour la copie de sauvegarde...</translation>
    </message>
    <message>
        <source>Writing the backup copy of the file...</source>
        <translation>Écriture de la copie de sauvegarde du fichier...</translation>
    </message>
    <message>
        <source>Checking the backup copy...</source>
        <translation>Vérification de la copie de sauvegarde...</translation>
    </message>
    <message>
        <source>Removing the backup copies the settings no longer keep...</source>
        <translation>Suppression des copies de sauvegarde que les réglages ne gardent plus...</translation>
    </message>
</context>
<context>
    <name>CounterDevices</name>
    <message>
        <source>No printer is set up.</source>
        <translation>Aucune imprimante n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The cash drawer did not open: %1</source>
        <translation>Le tiroir-caisse ne s&apos;est pas ouvert : %1</translation>
    </message>
    <message>
        <source>The customer display does not answer: %1</source>
        <translation>L&apos;afficheur client ne répond pas : %1</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The file %1 is damaged: %2
It is left as it was. Put a backup copy in its place before the program uses it.</source>
        <translation>Le fichier %1 est endommagé : %2
Il est laissé tel quel. Mettez une copie de sauvegarde à sa place avant que le programme l&apos;utilise.</translation>
    </message>
    <message>
        <source>The file %1 was upgraded from version %2 to version %3 (%4). A copy of it as it was is %5.</source>
        <translation>Le fichier %1 a été mis à niveau de la version %2 à la version %3 (%4). Une copie de son état d&apos;avant est %5.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: no space is left on its disk. Make room on it and start again; nothing was changed.
(%2)</source>
        <translation>Le fichier %1 ne peut pas être ouvert : son disque est plein. Libérez de la place et recommencez ; rien n&apos;a été modifié.
(%2)</translation>
    </message>
    <message>
        <source>The file %1 is missing, but the log files of its last session are still beside it:
%2
They may hold the last sales. Put %3 back in its folder, or, if it is truly lost, move these log files to another folder before a new file is set up. Nothing was changed.</source>
        <translation>Le fichier %1 est introuvable, mais les fichiers journaux de sa dernière session sont encore à côté :
%2
Ils peuvent contenir les dernières ventes. Remettez %3 dans son dossier ou, s&apos;il est vraiment perdu, déplacez ces fichiers journaux dans un autre dossier avant de créer un nouveau fichier. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>Le fichier %1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of the program.</source>
        <translation>Le fichier %1 est utilisé par une autre copie du programme.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (its lock file %1.lock cannot be made: %2).</source>
        <translation>Le fichier %1 ne peut pas être écrit (son fichier de verrou %1.lock ne peut pas être créé : %2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Le fichier %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>The file %1 is locked by another program: %2</source>
        <translation>Le fichier %1 est verrouillé par un autre programme : %2</translation>
    </message>
    <message>
        <source>The file %1 is not a Tavoro database.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données Tavoro.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The file %1 was written by a newer version of Tavoro (schema version %2; this program reads up to version %3). It is left as it was: open it with that newer version.</source>
        <translation>Le fichier %1 a été écrit par une version plus récente de Tavoro (version de schéma %2 ; ce programme lit jusqu&apos;à la version %3). Il est laissé tel quel : ouvrez-le avec cette version plus récente.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tavoro database: %2.</source>
        <translation>Le fichier %1 n&apos;est pas une base de données Tavoro : %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be prepared for use: %2</source>
        <translation>Le fichier %1 ne peut pas être préparé pour l&apos;usage : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: it already exists.</source>
        <translation>Le fichier %1 ne peut pas être créé : il existe déjà.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: the log files of an earlier session are still beside it (%2).</source>
        <translation>Le fichier %1 ne peut pas être créé : les fichiers journaux d&apos;une session précédente sont encore à côté (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>Le fichier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>Le fichier %1 ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: no space is left on its disk. Make room on it and start again.
(%2)</source>
        <translation>Le fichier %1 ne peut pas être créé : son disque est plein. Libérez de la place et recommencez.
(%2)</translation>
    </message>
    <message>
        <source>The file %1 could not be upgraded: its copy %2 could not be written (%3). The file is left as it was.</source>
        <translation>Le fichier %1 n&apos;a pas pu être mis à niveau : sa copie %2 n&apos;a pas pu être écrite (%3). Le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>From version %1 to %2; the file as it was is kept as %3</source>
        <translation>De la version %1 à la %2 ; le fichier tel qu&apos;il était est conservé sous %3</translation>
    </message>
    <message>
        <source>The file %1 could not be upgraded from version %2 to version %3 (%4). The file is left as it was; a copy of it is %5.</source>
        <translation>Le fichier %1 n&apos;a pas pu être mis à niveau de la version %2 à la version %3 (%4). Le fichier est laissé tel quel ; une copie en est %5.</translation>
    </message>
    <message>
        <source>Database error: no row added (%1)</source>
        <translation>Erreur de base de données : aucune ligne ajoutée (%1)</translation>
    </message>
    <message>
        <source>Database error: %1</source>
        <translation>Erreur de base de données : %1</translation>
    </message>
    <message>
        <source>The file %1 is no longer the file the program opened: it was deleted, moved or replaced while the program ran. Nothing was stored. Put the file back in its place, then try again.</source>
        <translation>Le fichier %1 n&apos;est plus celui que le programme a ouvert : il a été supprimé, déplacé ou remplacé pendant que le programme tournait. Rien n&apos;a été enregistré. Remettez le fichier à sa place, puis réessayez.</translation>
    </message>
    <message>
        <source>The connection to the database %1 was lost while the action was being stored: it may have been stored or not.</source>
        <translation>La connexion à la base de données %1 a été perdue pendant l&apos;enregistrement de l&apos;action : elle a pu être enregistrée ou non.</translation>
    </message>
    <message>
        <source>The row being changed is no longer on file (%1): nothing was changed.</source>
        <translation>La ligne modifiée n&apos;est plus enregistrée (%1) : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The row being removed is no longer on file (%1).</source>
        <translation>La ligne à retirer n&apos;est plus enregistrée (%1).</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be stored in the column %2.</source>
        <translation>La valeur « %1 » ne peut pas être enregistrée dans la colonne %2.</translation>
    </message>
    <message>
        <source>The server configuration names no database.</source>
        <translation>La configuration du serveur ne nomme aucune base de données.</translation>
    </message>
    <message>
        <source>The server port must be a number from 1 to 65535.</source>
        <translation>Le port du serveur doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The TLS mode &quot;%1&quot; is not one of %2.</source>
        <translation>Le mode TLS « %1 » ne fait pas partie de %2.</translation>
    </message>
    <message>
        <source>The server %1 is not on this computer: its TLS mode must be require, verify-ca or verify-full, not %2%3.</source>
        <translation>Le serveur %1 n&apos;est pas sur cet ordinateur : son mode TLS doit être require, verify-ca ou verify-full, et non %2%3.</translation>
    </message>
    <message>
        <source>The server words cannot be read (%1); write them as key=value, separated by blanks.</source>
        <translation>Les paramètres du serveur ne peuvent pas être lus (%1) ; écrivez-les sous la forme key=value, séparés par des espaces.</translation>
    </message>
    <message>
        <source>The server configuration must not hold a password: put it in the PostgreSQL password file (~/.pgpass).</source>
        <translation>La configuration du serveur ne doit pas contenir de mot de passe : mettez-le dans le fichier de mots de passe de PostgreSQL (~/.pgpass).</translation>
    </message>
    <message>
        <source>The server word &quot;%1&quot; is not known (known: host, port, dbname, user, sslmode).</source>
        <translation>Le paramètre de serveur « %1 » est inconnu (connus : host, port, dbname, user, sslmode).</translation>
    </message>
    <message>
        <source>The settings file %1 must not hold a password: put it in the PostgreSQL password file (~/.pgpass).</source>
        <translation>Le fichier de réglages %1 ne doit pas contenir de mot de passe : mettez-le dans le fichier de mots de passe de PostgreSQL (~/.pgpass).</translation>
    </message>
    <message>
        <source>The database %1 cannot be read: %2</source>
        <translation>La base de données %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>The database %1 has the collation %2 and character type %3; Tavoro needs both to be C. Create it with CREATE DATABASE ... TEMPLATE template0 ENCODING &apos;UTF8&apos; LC_COLLATE &apos;C&apos; LC_CTYPE &apos;C&apos;.</source>
        <translation>La base de données %1 a le classement %2 et le type de caractères %3 ; Tavoro a besoin de C pour les deux. Créez-la avec CREATE DATABASE ... TEMPLATE template0 ENCODING &apos;UTF8&apos; LC_COLLATE &apos;C&apos; LC_CTYPE &apos;C&apos;.</translation>
    </message>
    <message>
        <source>The database %1 cannot be reached: %2</source>
        <translation>La base de données %1 est injoignable : %2</translation>
    </message>
    <message>
        <source>The database %1 holds no tables yet.</source>
        <translation>La base de données %1 ne contient encore aucune table.</translation>
    </message>
    <message>
        <source>The database %1 is not a Tavoro database.</source>
        <translation>La base de données %1 n&apos;est pas une base de données Tavoro.</translation>
    </message>
    <message>
        <source>The database %1 was written by a newer version of Tavoro (schema version %2; this program reads up to version %3).</source>
        <translation>La base de données %1 a été écrite par une version plus récente de Tavoro (version de schéma %2 ; ce programme lit jusqu&apos;à la version %3).</translation>
    </message>
    <message>
        <source>The database %1 is not a Tavoro database: %2.</source>
        <translation>La base de données %1 n&apos;est pas une base de données Tavoro : %2.</translation>
    </message>
    <message>
        <source>The database %1 is not empty: another workstation may have set it up just now. Start the program again.</source>
        <translation>La base de données %1 n&apos;est pas vide : un autre poste vient peut-être de la configurer. Relancez le programme.</translation>
    </message>
    <message>
        <source>The database %1 could not be upgraded from version %2 (%3). It is left as it was.</source>
        <translation>La base de données %1 n&apos;a pas pu être mise à niveau depuis la version %2 (%3). Elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>The database %1 cannot pass on the other desks&apos; changes: %2</source>
        <translation>La base de données %1 ne peut pas transmettre les modifications des autres postes : %2</translation>
    </message>
    <message>
        <source>Another workstation was changing the same rows at the same moment. Nothing of this action was stored; please try it again.</source>
        <translation>Un autre poste modifiait les mêmes lignes au même moment. Rien de cette action n&apos;a été enregistré ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Another workstation is holding the same rows. Nothing of this action was stored; please try it again.</source>
        <translation>Un autre poste bloque les mêmes lignes. Rien de cette action n&apos;a été enregistré ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Database error: %1 (%2)</source>
        <translation>Erreur de base de données : %1 (%2)</translation>
    </message>
    <message>
        <source>The connection to the database %1 was lost (%2). Nothing of it was stored; try again once the server is back.</source>
        <translation>La connexion à la base de données %1 a été perdue (%2). Rien n&apos;a été enregistré ; réessayez quand le serveur sera revenu.</translation>
    </message>
    <message>
        <source>The database %1 cannot be reached: %2. Nothing was stored; try again once the server is back.</source>
        <translation>La base de données %1 est injoignable : %2. Rien n&apos;a été enregistré ; réessayez quand le serveur sera revenu.</translation>
    </message>
</context>
<context>
    <name>DayCloses</name>
    <message>
        <source>Day Closes</source>
        <translation>Clôtures de journée</translation>
    </message>
    <message>
        <source>Z Number</source>
        <translation>Numéro Z</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Clôturé</translation>
    </message>
    <message>
        <source>Till Total</source>
        <translation>Total de la caisse</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Compté</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Report Number</source>
        <translation>Numéro de rapport</translation>
    </message>
    <message>
        <source>No till was counted down in this period.</source>
        <translation>Aucune caisse n&apos;a été comptée sur cette période.</translation>
    </message>
    <message>
        <source>Z numbers %1 to %2; the variance of them all is %3.</source>
        <translation>Numéros Z %1 à %2 ; l&apos;écart de l&apos;ensemble est de %3.</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Tavoro Set-up</source>
        <translation>Installation de Tavoro</translation>
    </message>
    <message>
        <source>There is no database file yet at</source>
        <translation>Il n&apos;y a pas encore de fichier de base de données à l&apos;emplacement</translation>
    </message>
    <message>
        <source>Charge sales tax</source>
        <translation>Appliquer la taxe sur les ventes</translation>
    </message>
    <message>
        <source>Business name:</source>
        <translation>Nom de l&apos;établissement :</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Rue :</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Other line:</source>
        <translation>Autre ligne :</translation>
    </message>
    <message>
        <source>Tax rate (percent):</source>
        <translation>Taux de taxe (pour cent) :</translation>
    </message>
    <message>
        <source>First till number:</source>
        <translation>Numéro de la première caisse :</translation>
    </message>
    <message>
        <source>Its starting cash:</source>
        <translation>Son fond de caisse :</translation>
    </message>
    <message>
        <source>First employee ID:</source>
        <translation>Identifiant du premier employé :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password again:</source>
        <translation>Mot de passe (confirmation) :</translation>
    </message>
    <message>
        <source>Tables on the floor:</source>
        <translation>Tables dans la salle :</translation>
    </message>
    <message>
        <source>Hourly rate per table:</source>
        <translation>Tarif horaire par table :</translation>
    </message>
    <message>
        <source>There are no tables yet in the database</source>
        <translation>Il n&apos;y a pas encore de tables dans la base de données</translation>
    </message>
    <message>
        <source>Answer these questions to create them there, for every workstation of the hall. If the hall&apos;s tables should be there already, Cancel: this workstation may be set up for another server or database.</source>
        <translation>Répondez à ces questions pour les créer à cet endroit, pour tous les postes de la salle. Si les tables de la salle devraient déjà s&apos;y trouver, annulez : ce poste est peut-être configuré pour un autre serveur ou une autre base de données.</translation>
    </message>
</context>
<context>
    <name>FloorPlan</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Tbl </source>
        <translation>Table </translation>
    </message>
    <message>
        <source>Plyr=</source>
        <translation>Jrs=</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>Table %1, players playing</source>
        <translation>Table %1, joueurs en jeu</translation>
    </message>
</context>
<context>
    <name>HallFormat</name>
    <message>
        <source>day/month/year</source>
        <translation>jour/mois/année</translation>
    </message>
    <message>
        <source>day.month.year</source>
        <translation>jour.mois.année</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>année-mois-jour</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mois/jour/année</translation>
    </message>
</context>
<context>
    <name>HallFormatFields</name>
    <message>
        <source>Before the amount</source>
        <translation>Avant le montant</translation>
    </message>
    <message>
        <source>After the amount</source>
        <translation>Après le montant</translation>
    </message>
    <message>
        <source>Negative amounts in parentheses</source>
        <translation>Montants négatifs entre parenthèses</translation>
    </message>
    <message>
        <source>Point (12.50)</source>
        <translation>Point (12.50)</translation>
    </message>
    <message>
        <source>Comma (12,50)</source>
        <translation>Virgule (12,50)</translation>
    </message>
    <message>
        <source>Comma (1,234)</source>
        <translation>Virgule (1,234)</translation>
    </message>
    <message>
        <source>Point (1.234)</source>
        <translation>Point (1.234)</translation>
    </message>
    <message>
        <source>Space (1 234)</source>
        <translation>Espace (1 234)</translation>
    </message>
    <message>
        <source>Narrow space (1 234)</source>
        <translation>Espace fine (1 234)</translation>
    </message>
    <message>
        <source>Apostrophe (1&apos;234)</source>
        <translation>Apostrophe (1&apos;234)</translation>
    </message>
    <message>
        <source>Apostrophe (1’234)</source>
        <translation>Apostrophe (1’234)</translation>
    </message>
    <message>
        <source>None (1234)</source>
        <translation>Aucun (1234)</translation>
    </message>
    <message>
        <source>24-hour clock (21:05 rather than 9:05 PM)</source>
        <translation>Horloge sur 24 heures (21:05 plutôt que 9:05 PM)</translation>
    </message>
    <message>
        <source>Begin CSV files with a byte-order mark</source>
        <translation>Commencer les fichiers CSV par une marque d&apos;ordre des octets (BOM)</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>Currency code</source>
        <translation>Code de la devise</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Symbole de la devise</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation>Séparateur des milliers</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Language (from the next start)</source>
        <translation>Langue (au prochain démarrage)</translation>
    </message>
    <message>
        <source>Written as</source>
        <translation>S&apos;écrit</translation>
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
        <translation>Veuillez saisir le code à trois lettres de la devise, par exemple EUR, CHF ou CAD.</translation>
    </message>
    <message>
        <source>Please enter the currency symbol as receipts show it, 1 to 5 characters without digits, blanks or separators.</source>
        <translation>Veuillez saisir le symbole de la devise tel que les tickets l&apos;affichent : 1 à 5 caractères, sans chiffres, espaces ni séparateurs.</translation>
    </message>
    <message>
        <source>The thousands separator cannot be the decimal separator.</source>
        <translation>Le séparateur des milliers ne peut pas être le séparateur décimal.</translation>
    </message>
</context>
<context>
    <name>HttpRelay</name>
    <message>
        <source>not an http address: %1</source>
        <translation>pas une adresse http : %1</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>aucune réponse en %1 ms</translation>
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
        <translation>Commandes des menus :</translation>
    </message>
    <message>
        <source>On this screen:</source>
        <translation>Sur cet écran :</translation>
    </message>
    <message>
        <source>F1 = these keys; Alt and the underlined letter opens a menu or reaches a field.</source>
        <translation>F1 = ces touches ; Alt et la lettre soulignée ouvre un menu ou atteint un champ.</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Commandes au clavier</translation>
    </message>
</context>
<context>
    <name>LayoutMode</name>
    <message>
        <source>Layout Functions</source>
        <translation>Fonctions du plan de salle</translation>
    </message>
    <message>
        <source>&amp;Add Table</source>
        <translation>&amp;Ajouter une table</translation>
    </message>
    <message>
        <source>&amp;Remove Table</source>
        <translation>&amp;Retirer la table</translation>
    </message>
    <message>
        <source>&amp;Change Background Color</source>
        <translation>&amp;Changer la couleur du fond</translation>
    </message>
    <message>
        <source>&amp;Edit Table Settings</source>
        <translation>Modifi&amp;er les réglages de la table</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>A&amp;ppliquer les modifications</translation>
    </message>
</context>
<context>
    <name>LightMarks</name>
    <message>
        <source>light?</source>
        <translation>lumière ?</translation>
    </message>
</context>
<context>
    <name>LightSwitchboardWorker</name>
    <message>
        <source>controller %1 is no longer set up</source>
        <translation>le contrôleur %1 n&apos;est plus configuré</translation>
    </message>
    <message>
        <source>controller %1 is not set up</source>
        <translation>le contrôleur %1 n&apos;est pas configuré</translation>
    </message>
</context>
<context>
    <name>Lights</name>
    <message>
        <source>Light controller %1 does not answer: %2</source>
        <translation>Le contrôleur d&apos;éclairage %1 ne répond pas : %2</translation>
    </message>
</context>
<context>
    <name>LightsReport</name>
    <message>
        <source>%1 on by %2: %3</source>
        <translation>%1 allumée par %2 : %3</translation>
    </message>
    <message>
        <source>%1 off by %2: %3</source>
        <translation>%1 éteinte par %2 : %3</translation>
    </message>
    <message>
        <source>the till</source>
        <translation>la caisse</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Minutes lit, nobody signed in</source>
        <translation>Minutes allumée, personne à la table</translation>
    </message>
    <message>
        <source>Minutes signed in, light off</source>
        <translation>Minutes table ouverte, lumière éteinte</translation>
    </message>
    <message>
        <source>Switched by hand</source>
        <translation>Commutée à la main</translation>
    </message>
    <message>
        <source>Every light followed the floor.</source>
        <translation>Chaque lumière a suivi la salle.</translation>
    </message>
    <message>
        <source>Minutes from the lights&apos; log, as the controllers confirmed them.</source>
        <translation>Minutes tirées du journal de l&apos;éclairage, telles que les contrôleurs les ont confirmées.</translation>
    </message>
</context>
<context>
    <name>LightsSetup</name>
    <message>
        <source>A controller&apos;s number must be 1 to 999.</source>
        <translation>Le numéro d&apos;un contrôleur doit être compris entre 1 et 999.</translation>
    </message>
    <message>
        <source>Controller %1 is set up twice.</source>
        <translation>Le contrôleur %1 est configuré deux fois.</translation>
    </message>
    <message>
        <source>Controller %1 needs an address.</source>
        <translation>Le contrôleur %1 a besoin d&apos;une adresse.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s address must be an http:// URL.</source>
        <translation>L&apos;adresse du contrôleur %1 doit être une URL http://.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s URL must hold {channel} and {state}.</source>
        <translation>L&apos;URL du contrôleur %1 doit contenir {channel} et {state}.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s port must be 1 to 65535.</source>
        <translation>Le port du contrôleur %1 doit être compris entre 1 et 65535.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s unit ID must be 0 to 247.</source>
        <translation>L&apos;ID d&apos;unité du contrôleur %1 doit être compris entre 0 et 247.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s baud rate must be 50 to 4000000.</source>
        <translation>Le débit en bauds du contrôleur %1 doit être compris entre 50 et 4000000.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s timeout must be 100 to 60000 ms.</source>
        <translation>Le délai d&apos;attente du contrôleur %1 doit être compris entre 100 et 60000 ms.</translation>
    </message>
    <message>
        <source>Table %1 is given two lights.</source>
        <translation>La table %1 reçoit deux lumières.</translation>
    </message>
    <message>
        <source>Table %1&apos;s controller %2 is not set up.</source>
        <translation>Le contrôleur %2 de la table %1 n&apos;est pas configuré.</translation>
    </message>
    <message>
        <source>Table %1&apos;s channel must be 1 to 255 on a relay board.</source>
        <translation>Le canal de la table %1 doit être compris entre 1 et 255 sur une carte relais.</translation>
    </message>
    <message>
        <source>Table %1&apos;s channel must be 0 to 65535.</source>
        <translation>Le canal de la table %1 doit être compris entre 0 et 65535.</translation>
    </message>
    <message>
        <source>Controller %1 channel %2 is given to two tables.</source>
        <translation>Le canal %2 du contrôleur %1 est attribué à deux tables.</translation>
    </message>
    <message>
        <source>The seconds a light stays on must be 0 to 3600.</source>
        <translation>Les secondes pendant lesquelles une lumière reste allumée doivent être comprises entre 0 et 3600.</translation>
    </message>
</context>
<context>
    <name>ManualSwitch</name>
    <message>
        <source>Table %1 has no light set up.</source>
        <translation>La table %1 n&apos;a pas de lumière configurée.</translation>
    </message>
    <message>
        <source>Switch Light</source>
        <translation>Commuter la lumière</translation>
    </message>
    <message>
        <source>Why is table %1&apos;s light switched on?</source>
        <translation>Pourquoi la lumière de la table %1 est-elle allumée ?</translation>
    </message>
    <message>
        <source>Why is table %1&apos;s light switched off?</source>
        <translation>Pourquoi la lumière de la table %1 est-elle éteinte ?</translation>
    </message>
    <message>
        <source>Nothing was switched: a reason is needed.</source>
        <translation>Rien n&apos;a été commuté : un motif est nécessaire.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>MemberAccountPanel</name>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>S&amp;tatement</source>
        <translation>&amp;Relevé</translation>
    </message>
    <message>
        <source>Adj&amp;ust Balance</source>
        <translation>Ajuster le sol&amp;de</translation>
    </message>
    <message>
        <source>Credit L&amp;imit</source>
        <translation>Limite de &amp;crédit</translation>
    </message>
    <message>
        <source>Last entries:</source>
        <translation>Dernières opérations :</translation>
    </message>
    <message>
        <source>Balance %1 · credit limit %2 · available %3</source>
        <translation>Solde %1 · limite de crédit %2 · disponible %3</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Aucune opération pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Relevé</translation>
    </message>
    <message>
        <source>First day of the statement:</source>
        <translation>Premier jour du relevé :</translation>
    </message>
    <message>
        <source>Last day of the statement:</source>
        <translation>Dernier jour du relevé :</translation>
    </message>
    <message>
        <source>Please enter two dates, the first not after the last.</source>
        <translation>Veuillez saisir deux dates, la première pas après la dernière.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>The statement could not be printed:
</source>
        <translation>Le relevé n&apos;a pas pu être imprimé :
</translation>
    </message>
    <message>
        <source>Adjust Balance</source>
        <translation>Ajuster le solde</translation>
    </message>
    <message>
        <source>Amount to add to the balance of member %1 (below 0 to take it off):</source>
        <translation>Montant à ajouter au solde du membre %1 (en dessous de 0 pour le retirer) :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount.</source>
        <translation>« %1 » n&apos;est pas un montant.</translation>
    </message>
    <message>
        <source>Reason for the adjustment:</source>
        <translation>Motif de l&apos;ajustement :</translation>
    </message>
    <message>
        <source>
Nothing was stored.</source>
        <translation>
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Limite de crédit</translation>
    </message>
    <message>
        <source>Credit limit of member %1 (0: prepaid only):</source>
        <translation>Limite de crédit du membre %1 (0 : prépayé seulement) :</translation>
    </message>
    <message>
        <source>No package hours.</source>
        <translation>Pas d&apos;heures de forfait.</translation>
    </message>
    <message>
        <source>Packages: %1</source>
        <translation>Forfaits : %1</translation>
    </message>
</context>
<context>
    <name>MemberForm</name>
    <message>
        <source>* Required fields</source>
        <translation>* Champs obligatoires</translation>
    </message>
</context>
<context>
    <name>ModbusRelay</name>
    <message>
        <source>no connection within %1 ms</source>
        <translation>aucune connexion en %1 ms</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>coil %1 not read back</source>
        <translation>la bobine %1 n&apos;a pas été relue</translation>
    </message>
    <message>
        <source>coil %1 reads on</source>
        <translation>la bobine %1 indique allumée</translation>
    </message>
    <message>
        <source>coil %1 reads off</source>
        <translation>la bobine %1 indique éteinte</translation>
    </message>
    <message>
        <source>coil %1 on</source>
        <translation>bobine %1 allumée</translation>
    </message>
    <message>
        <source>coil %1 off</source>
        <translation>bobine %1 éteinte</translation>
    </message>
</context>
<context>
    <name>MovePlayerBox</name>
    <message>
        <source>To Table Number :</source>
        <translation>Vers la table numéro :</translation>
    </message>
    <message>
        <source>Move Table %1</source>
        <translation>Déplacer la table %1</translation>
    </message>
    <message>
        <source>Move Player %1</source>
        <translation>Déplacer le joueur %1</translation>
    </message>
    <message>
        <source>Move the whole table to table %1? (Y/N)</source>
        <translation>Déplacer toute la table vers la table %1 ? (Y/N)</translation>
    </message>
    <message>
        <source>Move player %1 to table %2? (Y/N)</source>
        <translation>Déplacer le joueur %1 vers la table %2 ? (Y/N)</translation>
    </message>
    <message>
        <source>Move? (Y/N)</source>
        <translation>Déplacer ? (Y/N)</translation>
    </message>
</context>
<context>
    <name>OpenOrderPanel</name>
    <message>
        <source>Leave order opened for this player:</source>
        <translation>Laisser la commande ouverte pour ce joueur :</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Is this information correct? (Y/N)</source>
        <translation>Ces informations sont-elles correctes ? (Y/N)</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Change %1</source>
        <translation>Monnaie %1</translation>
    </message>
</context>
<context>
    <name>PlayerHistoryBox</name>
    <message>
        <source>Press any key to close</source>
        <translation>Appuyez sur une touche pour fermer</translation>
    </message>
    <message>
        <source>Table %1, Player %2: Table-Time History</source>
        <translation>Table %1, joueur %2 : historique du temps de table</translation>
    </message>
    <message>
        <source>No table time yet.</source>
        <translation>Pas encore de temps de table.</translation>
    </message>
    <message>
        <source>Total </source>
        <translation>Total </translation>
    </message>
</context>
<context>
    <name>Quit</name>
    <message>
        <source>1 table is in play.</source>
        <translation>1 table est en jeu.</translation>
    </message>
    <message>
        <source>%1 tables are in play.</source>
        <translation>%1 tables sont en jeu.</translation>
    </message>
    <message>
        <source>Quit anyway? (Y/N)</source>
        <translation>Quitter quand même ? (Y/N)</translation>
    </message>
</context>
<context>
    <name>RelayBoard</name>
    <message>
        <source>the frame was not sent within %1 ms</source>
        <translation>la trame n&apos;a pas été envoyée en %1 ms</translation>
    </message>
    <message>
        <source>channel %1 is not 1 to 255</source>
        <translation>le canal %1 n&apos;est pas compris entre 1 et 255</translation>
    </message>
    <message>
        <source>sent %1</source>
        <translation>envoyé %1</translation>
    </message>
</context>
<context>
    <name>ReprintPanel</name>
    <message>
        <source>Enter RN of report to reprint:</source>
        <translation>Saisissez le RN du rapport à réimprimer :</translation>
    </message>
    <message>
        <source>&amp;Print it !</source>
        <translation>&amp;Imprimer !</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Get All Records</source>
        <translation>&amp;Tous les enregistrements</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>Reservations</name>
    <message>
        <source>Table %1 is reserved for %2 at %3. Sign in anyway? (Y/N)</source>
        <translation>La table %1 est réservée pour %2 à %3. L&apos;ouvrir quand même ? (Y/N)</translation>
    </message>
    <message>
        <source>The waiting party needs a name.</source>
        <translation>Le groupe en attente doit avoir un nom.</translation>
    </message>
    <message>
        <source>A party is 1 to %1 players.</source>
        <translation>Un groupe compte de 1 à %1 joueurs.</translation>
    </message>
    <message>
        <source>The league needs a name.</source>
        <translation>La ligue a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>The league needs at least one table.</source>
        <translation>La ligue a besoin d&apos;au moins une table.</translation>
    </message>
    <message>
        <source>The league needs at least one weekday.</source>
        <translation>La ligue a besoin d&apos;au moins un jour de la semaine.</translation>
    </message>
    <message>
        <source>Start and end are times of day, 00:00 to 23:59.</source>
        <translation>Le début et la fin sont des heures de la journée, de 00:00 à 23:59.</translation>
    </message>
    <message>
        <source>The league night needs an end other than its start.</source>
        <translation>La soirée de ligue a besoin d&apos;une fin différente de son début.</translation>
    </message>
    <message>
        <source>The league needs its first date.</source>
        <translation>La ligue a besoin de sa première date.</translation>
    </message>
    <message>
        <source>The last date comes before the first.</source>
        <translation>La dernière date précède la première.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La table %1 n&apos;est pas dans la salle.</translation>
    </message>
    <message>
        <source>The rate period named is not on file.</source>
        <translation>La période tarifaire indiquée n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The reservation needs the party&apos;s name.</source>
        <translation>La réservation a besoin du nom du groupe.</translation>
    </message>
    <message>
        <source>The reservation needs a date and a start time.</source>
        <translation>La réservation a besoin d&apos;une date et d&apos;une heure de début.</translation>
    </message>
    <message>
        <source>A reservation lasts from 1 minute to 24 hours.</source>
        <translation>Une réservation dure de 1 minute à 24 heures.</translation>
    </message>
    <message>
        <source>Table %1 is reserved for %2 from %3 to %4.</source>
        <translation>La table %1 est réservée pour %2 de %3 à %4.</translation>
    </message>
    <message>
        <source>Every table is reserved at %1.</source>
        <translation>À %1, toutes les tables sont réservées.</translation>
    </message>
    <message>
        <source>The hall is closed on %1.</source>
        <translation>La salle est fermée le %1.</translation>
    </message>
    <message>
        <source>The reservation lies outside the opening hours (%1 to %2).</source>
        <translation>La réservation est en dehors des heures d&apos;ouverture (%1 à %2).</translation>
    </message>
    <message>
        <source>The reservation is no longer booked.</source>
        <translation>La réservation n&apos;est plus en cours.</translation>
    </message>
    <message>
        <source>any table</source>
        <translation>n&apos;importe quelle table</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>seated</source>
        <translation>installé</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>no-show</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>league</source>
        <translation>ligue</translation>
    </message>
</context>
<context>
    <name>SaleItems</name>
    <message>
        <source>Only %1 in stock. Sell %2? (Y/N)</source>
        <translation>Seulement %1 en stock. En vendre %2 ? (Y/N)</translation>
    </message>
    <message>
        <source>Only %1 in stock, %2 of them in this sale already. Sell %3 more? (Y/N)</source>
        <translation>Seulement %1 en stock, dont %2 déjà dans cette vente. En vendre %3 de plus ? (Y/N)</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <source>Sign Table in/out</source>
        <translation>Ouvrir ou fermer une table</translation>
    </message>
    <message>
        <source>Table Number</source>
        <translation>Numéro de table</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>Player </source>
        <translation>Joueur </translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Table </source>
        <translation>Table </translation>
    </message>
    <message>
        <source> is not a valid table number.</source>
        <translation> n&apos;est pas un numéro de table valide.</translation>
    </message>
    <message>
        <source>Invalid Table Number</source>
        <translation>Numéro de table non valide</translation>
    </message>
    <message>
        <source>Table %1 was signed in at %2</source>
        <translation>La table %1 a été ouverte sur %2</translation>
    </message>
    <message>
        <source>another workstation</source>
        <translation>un autre poste</translation>
    </message>
    <message>
        <source>Table Signed In</source>
        <translation>Table ouverte</translation>
    </message>
    <message>
        <source>Player %1 member number</source>
        <translation>Joueur %1 numéro de membre</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Joueur %1 nom</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Current Rate</source>
        <translation>Tarif actuel</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>État de l&apos;alarme</translation>
    </message>
    <message>
        <source>Current Table-Time Cost</source>
        <translation>Coût actuel du temps de table</translation>
    </message>
    <message>
        <source>Current Open Order Cost</source>
        <translation>Coût actuel des commandes ouvertes</translation>
    </message>
    <message>
        <source>Total Table Cost =</source>
        <translation>Coût total de la table =</translation>
    </message>
    <message>
        <source>Mem. No.</source>
        <translation>N° membre</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Time In</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Award</source>
        <translation>Avoir</translation>
    </message>
    <message>
        <source>Take Award</source>
        <translation>Utiliser l&apos;avoir</translation>
    </message>
    <message>
        <source>Player Amount</source>
        <translation>Montant du joueur</translation>
    </message>
    <message>
        <source>Player </source>
        <translation>Joueur </translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Ajouter un joueur</translation>
    </message>
    <message>
        <source>Member Number</source>
        <translation>Numéro de membre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Is this correct? (Y/N)</source>
        <translation>Est-ce correct ? (Y/N)</translation>
    </message>
    <message>
        <source>Activate/Inactivate Player</source>
        <translation>Activer/mettre en pause un joueur</translation>
    </message>
    <message>
        <source>Player Number :</source>
        <translation>Numéro de joueur :</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Table </source>
        <translation>Table </translation>
    </message>
    <message>
        <source>Move Players</source>
        <translation>Déplacer des joueurs</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>A database error has occurred.</source>
        <translation>Une erreur de base de données s&apos;est produite.</translation>
    </message>
    <message>
        <source>Change player </source>
        <translation>Passer le joueur </translation>
    </message>
    <message>
        <source> to </source>
        <translation> en </translation>
    </message>
    <message>
        <source>inactive? (Y/N)</source>
        <translation>inactif ? (Y/N)</translation>
    </message>
    <message>
        <source>active? (Y/N)</source>
        <translation>actif ? (Y/N)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>active (A) or paused (I)</source>
        <translation>actif (A) ou en pause (I)</translation>
    </message>
    <message>
        <source>Change this player? (Y/N)</source>
        <translation>Modifier ce joueur ? (Y/N)</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Table Summary</source>
        <translation>Résumé des tables</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>TableOffers</name>
    <message>
        <source>Table %1 is free. Seat %2 (%3)? (Y/N)</source>
        <translation>La table %1 est libre. Installer %2 (%3) ? (Y/N)</translation>
    </message>
    <message>
        <source>Waiting List</source>
        <translation>Liste d&apos;attente</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Table %1 was taken meanwhile.</source>
        <translation>La table %1 a été prise entre-temps.</translation>
    </message>
</context>
<context>
    <name>TableTile</name>
    <message>
        <source>%1 + %2 paused</source>
        <translation>%1 + %2 en pause</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 joueurs</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>, free</source>
        <translation>, libre</translation>
    </message>
    <message>
        <source>, played %1, %2</source>
        <translation>, jouée %1, %2</translation>
    </message>
    <message>
        <source>, alarm reached</source>
        <translation>, alarme atteinte</translation>
    </message>
    <message>
        <source>, alarm set</source>
        <translation>, alarme réglée</translation>
    </message>
    <message>
        <source>, reserved %1</source>
        <translation>, réservée %1</translation>
    </message>
</context>
<context>
    <name>Tender</name>
    <message>
        <source>Cash</source>
        <translation>Espèces</translation>
    </message>
    <message>
        <source>Cash tendered</source>
        <translation>Espèces remises</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Chèques</translation>
    </message>
    <message>
        <source>Enter the total amount of all checks.</source>
        <translation>Saisissez le montant total de tous les chèques.</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Credit/Debit</source>
        <translation>Carte de crédit/débit</translation>
    </message>
    <message>
        <source>Enter the total amount of all credit/debit cards.</source>
        <translation>Saisissez le montant total de toutes les cartes de crédit et de débit.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Account payments</source>
        <translation>Paiements sur compte</translation>
    </message>
    <message>
        <source>Gift Card</source>
        <translation>Carte cadeau</translation>
    </message>
    <message>
        <source>Gift card payments</source>
        <translation>Paiements par carte cadeau</translation>
    </message>
</context>
<context>
    <name>accountsreport</name>
    <message>
        <source>Member Accounts</source>
        <translation>Comptes des membres</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Membre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Credit limit</source>
        <translation>Limite de crédit</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>(no longer on file)</source>
        <translation>(plus enregistré)</translation>
    </message>
    <message>
        <source>Held for members</source>
        <translation>Dû aux membres</translation>
    </message>
    <message>
        <source>Owed by members</source>
        <translation>Dû par les membres</translation>
    </message>
    <message>
        <source>Balances at the end of the period, credit limits as they stand.</source>
        <translation>Soldes à la fin de la période, limites de crédit telles quelles.</translation>
    </message>
    <message>
        <source>Held on gift cards</source>
        <translation>Dû sur cartes cadeau</translation>
    </message>
    <message>
        <source>Unused hours</source>
        <translation>Heures non utilisées</translation>
    </message>
    <message>
        <source>Held in hours</source>
        <translation>Dû en heures</translation>
    </message>
    <message>
        <source>Held for members: the balances above 0 and the money of the package hours not used and not expired.</source>
        <translation>Dû aux membres : les soldes supérieurs à 0 et l&apos;argent des heures de forfait ni utilisées ni expirées.</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Table </source>
        <translation>Table </translation>
    </message>
    <message>
        <source>&apos;s time is up.</source>
        <translation> : le temps est écoulé.</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>auditreport</name>
    <message>
        <source>every day</source>
        <translation>tous les jours</translation>
    </message>
    <message>
        <source>every kind</source>
        <translation>tous les types</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <source>Showing: </source>
        <translation>Affichage : </translation>
    </message>
    <message>
        <source>Printed </source>
        <translation>Imprimé le </translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
</context>
<context>
    <name>audittrail</name>
    <message>
        <source>Till </source>
        <translation>Caisse </translation>
    </message>
</context>
<context>
    <name>autobackup</name>
    <message>
        <source>Backup Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>The automatic backup failed: %1.
The database itself is unchanged; work goes on as usual.</source>
        <translation>La sauvegarde automatique a échoué : %1.
La base de données n&apos;a pas changé ; le travail continue normalement.</translation>
    </message>
    <message>
        <source>%1 backup copies were dated after the computer&apos;s clock (it was set ahead when they were written) and have been removed from %2. The copies written from now on are kept by their dates.</source>
        <translation>%1 copies de sauvegarde étaient datées après l&apos;horloge de l&apos;ordinateur (elle avançait quand elles ont été écrites) et ont été retirées de %2. Les copies écrites à partir de maintenant sont gardées selon leur date.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>No backup copy was written: %1.
Make room on the disk; the database itself is unchanged and work goes on as usual.</source>
        <translation>Aucune copie de sauvegarde n&apos;a été écrite : %1.
Libérez de la place sur le disque ; la base de données n&apos;a pas changé et le travail continue normalement.</translation>
    </message>
    <message>
        <source>Backup Skipped</source>
        <translation>Sauvegarde non faite</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
</context>
<context>
    <name>barcodes</name>
    <message>
        <source>Please enter the barcode.</source>
        <translation>Veuillez saisir le code-barres.</translation>
    </message>
    <message>
        <source>The barcode %1 is not valid: its last digit, the check digit, should be %2.</source>
        <translation>Le code-barres %1 n&apos;est pas valide : son dernier chiffre, la clé de contrôle, devrait être %2.</translation>
    </message>
    <message>
        <source>The barcode %1 is already on %2 (%3).</source>
        <translation>Le code-barres %1 est déjà sur %2 (%3).</translation>
    </message>
    <message>
        <source>%1 is the code of an item; it cannot be a barcode too.</source>
        <translation>%1 est le code d&apos;un article ; il ne peut pas être aussi un code-barres.</translation>
    </message>
    <message>
        <source>The item %1 is not on file.</source>
        <translation>L&apos;article %1 n&apos;est pas enregistré.</translation>
    </message>
</context>
<context>
    <name>chargehistory</name>
    <message>
        <source>1 player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 joueurs</translation>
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
        <translation>temps de table</translation>
    </message>
    <message>
        <source>items</source>
        <translation>articles</translation>
    </message>
    <message>
        <source>the sale</source>
        <translation>la vente</translation>
    </message>
    <message>
        <source>comp of %1</source>
        <translation>%1 offert</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>amount typed, off %1</source>
        <translation>montant saisi, sur %1</translation>
    </message>
    <message>
        <source>%1 off %2</source>
        <translation>%1 de moins sur %2</translation>
    </message>
    <message>
        <source>Please enter the discount&apos;s name.</source>
        <translation>Veuillez saisir le nom de la remise.</translation>
    </message>
    <message>
        <source>A discount&apos;s name takes at most 30 characters.</source>
        <translation>Le nom d&apos;une remise a au plus 30 caractères.</translation>
    </message>
    <message>
        <source>There is already a discount named %1.</source>
        <translation>Il existe déjà une remise nommée %1.</translation>
    </message>
    <message>
        <source>A percent discount takes more than 0 and at most 100 percent.</source>
        <translation>Une remise en pourcentage est de plus de 0 et d&apos;au plus 100 pour cent.</translation>
    </message>
    <message>
        <source>A discount&apos;s amount is in whole cents, not below 0.</source>
        <translation>Le montant d&apos;une remise est en centimes entiers, pas en dessous de 0.</translation>
    </message>
    <message>
        <source>A discount&apos;s limit is in whole cents, not below 0.</source>
        <translation>La limite d&apos;une remise est en centimes entiers, pas en dessous de 0.</translation>
    </message>
    <message>
        <source>A discount cannot be below 0.</source>
        <translation>Une remise ne peut pas être inférieure à 0.</translation>
    </message>
    <message>
        <source>A discount is taken in whole cents,
at most two digits after the point.</source>
        <translation>Une remise est prise en centimes entiers,
deux décimales au plus.</translation>
    </message>
    <message>
        <source>The discount of %1 is more than the %2 of %3 it applies to.</source>
        <translation>La remise de %1 dépasse les %2 de %3 auxquels elle s&apos;applique.</translation>
    </message>
</context>
<context>
    <name>documentoutput</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made. Please choose another PDF folder.</source>
        <translation>Le dossier %1 ne peut pas être créé. Veuillez choisir un autre dossier PDF.</translation>
    </message>
    <message>
        <source>The till report was written to</source>
        <translation>Le rapport de caisse a été enregistré dans</translation>
    </message>
    <message>
        <source>The receipt was written to</source>
        <translation>Le ticket a été enregistré dans</translation>
    </message>
    <message>
        <source>The audit trail was written to</source>
        <translation>Le journal d&apos;audit a été enregistré dans</translation>
    </message>
    <message>
        <source>The report was written to</source>
        <translation>Le rapport a été enregistré dans</translation>
    </message>
    <message>
        <source>Files cannot be written into the folder %1. Please choose another PDF folder.</source>
        <translation>Impossible d&apos;écrire des fichiers dans le dossier %1. Veuillez choisir un autre dossier PDF.</translation>
    </message>
    <message>
        <source>The till read was written to</source>
        <translation>Le rapport X a été écrit dans</translation>
    </message>
    <message>
        <source>The statement was written to</source>
        <translation>Le relevé a été enregistré dans</translation>
    </message>
</context>
<context>
    <name>employeefields</name>
    <message>
        <source>Open All Cash Drawers</source>
        <translation>Ouvrir tous les tiroirs-caisses</translation>
    </message>
    <message>
        <source>Inventory Maintenance</source>
        <translation>Tenue du stock</translation>
    </message>
    <message>
        <source>Member Management</source>
        <translation>Gestion des membres</translation>
    </message>
    <message>
        <source>Employee Management</source>
        <translation>Gestion des employés</translation>
    </message>
    <message>
        <source>Table Management</source>
        <translation>Gestion des tables</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Réglages du système</translation>
    </message>
    <message>
        <source>Refunds and Corrections</source>
        <translation>Remboursements et corrections</translation>
    </message>
</context>
<context>
    <name>employeestore</name>
    <message>
        <source>The value &quot;%1&quot; cannot be stored in the column %2.</source>
        <translation>La valeur « %1 » ne peut pas être enregistrée dans la colonne %2.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The new employee cannot be read back.</source>
        <translation>Le nouvel employé ne peut pas être relu.</translation>
    </message>
    <message>
        <source>The employee cannot be read back.</source>
        <translation>L&apos;employé ne peut pas être relu.</translation>
    </message>
    <message>
        <source>The employee ID %1 was just stored at another workstation.
Please choose a different one.</source>
        <translation>L&apos;identifiant d&apos;employé %1 vient d&apos;être enregistré sur un autre poste.
Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Employee %1 was removed at another workstation at the same moment.</source>
        <translation>L&apos;employé %1 a été supprimé sur un autre poste au même moment.</translation>
    </message>
    <message>
        <source>Employee %1 is the only employee who holds Employee Management.
Without it no one could open this screen again, nor give any right to anyone.
Give Employee Management to another employee first.</source>
        <translation>L&apos;employé %1 est le seul à avoir le droit Gestion des employés.
Sans lui, personne ne pourrait rouvrir cet écran ni donner de droits.
Donnez d&apos;abord la Gestion des employés à un autre employé.</translation>
    </message>
    <message>
        <source>Employee %1 was changed at another workstation after you opened it.
Nothing was stored; the employee is shown as it is now.</source>
        <translation>L&apos;employé %1 a été modifié sur un autre poste après son ouverture ici.
Rien n&apos;a été enregistré ; l&apos;employé est affiché tel qu&apos;il est maintenant.</translation>
    </message>
</context>
<context>
    <name>employeevalidation</name>
    <message>
        <source>
Format is 9 digits, no delimiters
(ex: 123456789)</source>
        <translation>
Format : 9 chiffres sans séparateur
(ex. : 123456789)</translation>
    </message>
    <message>
        <source>Please enter a employee ID.</source>
        <translation>Veuillez saisir un identifiant d&apos;employé.</translation>
    </message>
    <message>
        <source>Please enter a first name.</source>
        <translation>Veuillez saisir un prénom.</translation>
    </message>
    <message>
        <source>Please enter a valid middle initial.</source>
        <translation>Veuillez saisir une initiale du deuxième prénom valide.</translation>
    </message>
    <message>
        <source>Please enter a last name.</source>
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message>
        <source>Please enter a street or box address.</source>
        <translation>Veuillez saisir une rue ou une boîte postale.</translation>
    </message>
    <message>
        <source>Please enter a city.</source>
        <translation>Veuillez saisir une ville.</translation>
    </message>
    <message>
        <source>Please enter a state.</source>
        <translation>Veuillez saisir une région.</translation>
    </message>
    <message>
        <source>Please enter a zip code.</source>
        <translation>Veuillez saisir un code postal.</translation>
    </message>
    <message>
        <source>Please enter M/F for gender.</source>
        <translation>Veuillez saisir M/F pour le sexe.</translation>
    </message>
    <message>
        <source>Please enter a Date-Of-Birth.</source>
        <translation>Veuillez saisir une date de naissance.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Birth.</source>
        <translation>Veuillez saisir une date de naissance valide.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Hire.</source>
        <translation>Veuillez saisir une date d&apos;embauche valide.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Termination.</source>
        <translation>Veuillez saisir une date de départ valide.</translation>
    </message>
    <message>
        <source>Please enter a SSN.</source>
        <translation>Veuillez saisir un numéro de sécurité sociale.</translation>
    </message>
    <message>
        <source>Please enter a valid SSN.</source>
        <translation>Veuillez saisir un numéro de sécurité sociale valide.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Veuillez saisir un mot de passe.</translation>
    </message>
    <message>
        <source>Please enter a valid phone number.
10 digits, no delimiters.(ex. 9075552346)
Note:Phone numbers are not required.</source>
        <translation>Veuillez saisir un numéro de téléphone valide.
10 chiffres sans séparateur (ex. 9075552346)
Remarque : le téléphone n&apos;est pas obligatoire.</translation>
    </message>
    <message>
        <source>This employee ID is already being taken.
Please choose a different one.</source>
        <translation>Cet identifiant d&apos;employé est déjà pris.
Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>This employee ID differs from the employee ID &quot;%1&quot; only in the case of a letter outside A to Z.
Please choose a different one.</source>
        <translation>Cet identifiant ne diffère de « %1 » que par la casse d&apos;une lettre hors de A à Z.
Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Please enter a valid pay rate.
An hourly amount from %1 to %2</source>
        <translation>Veuillez saisir un salaire horaire valide.
Un montant horaire de %1 à %2</translation>
    </message>
    <message>
        <source>A password has at most 10 characters.
Please enter a shorter one.</source>
        <translation>Un mot de passe a 10 caractères au plus.
Veuillez en saisir un plus court.</translation>
    </message>
    <message>
        <source>
Date format is %1
(ex: %2)</source>
        <translation>
Le format de date est %1
(ex. : %2)</translation>
    </message>
    <message>
        <source>Please enter a valid Last-Raise-Date.
Date format is %1
(ex: %2)</source>
        <translation>Veuillez saisir une date de dernière augmentation valide.
Le format de date est %1
(ex. : %2)</translation>
    </message>
</context>
<context>
    <name>escposlink</name>
    <message>
        <source>The printer took no more data (%1).</source>
        <translation>L&apos;imprimante n&apos;a plus accepté de données (%1).</translation>
    </message>
</context>
<context>
    <name>escposprinter</name>
    <message>
        <source>No printer is set up.</source>
        <translation>Aucune imprimante n&apos;est configurée.</translation>
    </message>
</context>
<context>
    <name>firststart</name>
    <message>
        <source>Please enter the tax rate in percent, from 0 to 100.</source>
        <translation>Veuillez saisir le taux de taxe en pour cent, de 0 à 100.</translation>
    </message>
    <message>
        <source>Please enter a till number of at most 5 characters.</source>
        <translation>Veuillez saisir un numéro de caisse de 5 caractères au plus.</translation>
    </message>
    <message>
        <source>Please enter the starting cash as an amount of 0 or more.</source>
        <translation>Veuillez saisir le fond de caisse comme un montant de 0 ou plus.</translation>
    </message>
    <message>
        <source>Please enter an employee ID of at most 5 characters.</source>
        <translation>Veuillez saisir un identifiant d&apos;employé de 5 caractères au plus.</translation>
    </message>
    <message>
        <source>Please enter the employee&apos;s first and last name.</source>
        <translation>Veuillez saisir le prénom et le nom de l&apos;employé.</translation>
    </message>
    <message>
        <source>Please enter a password of 1 to 10 characters.</source>
        <translation>Veuillez saisir un mot de passe de 1 à 10 caractères.</translation>
    </message>
    <message>
        <source>The two passwords are not the same.</source>
        <translation>Les deux mots de passe ne sont pas identiques.</translation>
    </message>
    <message>
        <source>The floor holds 0 to 99 tables.</source>
        <translation>La salle compte de 0 à 99 tables.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Please enter the hourly rate of the tables as an amount of 0 or more.</source>
        <translation>Veuillez saisir le tarif horaire des tables comme un montant de 0 ou plus.</translation>
    </message>
</context>
<context>
    <name>firststartdialog</name>
    <message>
        <source>Answer these questions to create it there. If the hall&apos;s file should be there already, Cancel: the program may have been started from another folder.</source>
        <translation>Répondez à ces questions pour le créer à cet endroit. Si le fichier de la salle devrait déjà s&apos;y trouver, annulez : le programme a peut-être été lancé depuis un autre dossier.</translation>
    </message>
</context>
<context>
    <name>frmAddMember</name>
    <message>
        <source>Add Member</source>
        <translation>Ajouter un membre</translation>
    </message>
    <message>
        <source>&amp;Get Number</source>
        <translation>&amp;Obtenir un numéro</translation>
    </message>
    <message>
        <source>Get an available Member Number</source>
        <translation>Obtenir un numéro de membre libre</translation>
    </message>
    <message>
        <source>&amp;Add Member</source>
        <translation>Ajouter le &amp;membre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Show &amp;Member List</source>
        <translation>Afficher la &amp;liste des membres</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Add Member Error</source>
        <translation>Erreur d&apos;ajout de membre</translation>
    </message>
</context>
<context>
    <name>frmAuditTrail</name>
    <message>
        <source>Audit Trail</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Rien d&apos;enregistré</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>The audit trail could not be printed:
</source>
        <translation>Le journal d&apos;audit n&apos;a pas pu être imprimé :
</translation>
    </message>
    <message>
        <source>%1; empty for every day</source>
        <translation>%1 ; vide pour tous les jours</translation>
    </message>
</context>
<context>
    <name>frmDiscounts</name>
    <message>
        <source>Discounts</source>
        <translation>Remises</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Takes off</source>
        <translation>Retire</translation>
    </message>
    <message>
        <source>Login above</source>
        <translation>Connexion au-delà de</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Comp (all of it, with a reason)</source>
        <translation>Offert (en totalité, avec un motif)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>&amp;Percent or amount (an amount of 0 is typed at the sale)</source>
        <translation>&amp;Pourcentage ou montant (un montant de 0 se saisit à la vente)</translation>
    </message>
    <message>
        <source>Table time</source>
        <translation>Temps de table</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>The whole sale</source>
        <translation>Toute la vente</translation>
    </message>
    <message>
        <source>&amp;Applies to</source>
        <translation>S&apos;&amp;applique à</translation>
    </message>
    <message>
        <source>empty: never asked</source>
        <translation>vide : jamais demandée</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>A&amp;jouter ou modifier</translation>
    </message>
    <message>
        <source>&amp;Remove Discount</source>
        <translation>&amp;Retirer la remise</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>always</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>Type the percent or the amount as a number.</source>
        <translation>Saisissez le pourcentage ou le montant sous forme de nombre.</translation>
    </message>
    <message>
        <source>A percent takes at most two digits after the point.</source>
        <translation>Un pourcentage a au plus deux décimales.</translation>
    </message>
    <message>
        <source>Type the limit as an amount, or leave it empty.</source>
        <translation>Saisissez la limite sous forme de montant, ou laissez-la vide.</translation>
    </message>
    <message>
        <source>Choose the discount to remove.</source>
        <translation>Choisissez la remise à retirer.</translation>
    </message>
    <message>
        <source>The changes to the discounts are not saved.
Leave without saving them?</source>
        <translation>Les modifications des remises ne sont pas enregistrées.
Quitter sans les enregistrer ?</translation>
    </message>
    <message>
        <source>Login of Refunds and Corrections a&amp;bove</source>
        <translation>&amp;Connexion Remboursements et corrections au-delà de</translation>
    </message>
</context>
<context>
    <name>frmEditTableSettings</name>
    <message>
        <source>Edit Table Settings</source>
        <translation>Modifier les réglages de la table</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>Minimum Charge Per Player</source>
        <translation>Minimum à payer par joueur</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Couleur de la table</translation>
    </message>
    <message>
        <source>Change Color...</source>
        <translation>Changer la couleur...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Table %1 was not found in the database.</source>
        <translation>La table %1 est introuvable dans la base de données.</translation>
    </message>
</context>
<context>
    <name>frmEmployee</name>
    <message>
        <source>Employee Management</source>
        <translation>Gestion des employés</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>A&amp;ppliquer les modifications</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Employee&apos;s Personal Information</source>
        <translation>Informations personnelles de l&apos;employé</translation>
    </message>
    <message>
        <source>Employee&apos;s Security Information</source>
        <translation>Informations d&apos;accès de l&apos;employé</translation>
    </message>
    <message>
        <source>= Yes</source>
        <translation>= Oui</translation>
    </message>
    <message>
        <source>= No</source>
        <translation>= Non</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter employee ID:</source>
        <translation>Saisissez l&apos;identifiant de l&apos;employé :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Stop Editing?</source>
        <translation>Arrêter la modification ?</translation>
    </message>
    <message>
        <source>What employee do you want to edit?</source>
        <translation>Quel employé voulez-vous modifier ?</translation>
    </message>
    <message>
        <source>What employee do you want to Delete?</source>
        <translation>Quel employé voulez-vous supprimer ?</translation>
    </message>
    <message>
        <source>A database error has occured. Editing will be cancelled.</source>
        <translation>Une erreur de base de données s&apos;est produite. La modification est annulée.</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>Supprimer l&apos;employé</translation>
    </message>
    <message>
        <source>Are you sure you want to remove
employee %1 (%2 %3) from the database?</source>
        <translation>Voulez-vous vraiment retirer
l&apos;employé %1 (%2 %3) de la base de données ?</translation>
    </message>
    <message>
        <source>Employee Changed</source>
        <translation>Employé modifié</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Add New Employee</source>
        <translation>No&amp;uvel employé</translation>
    </message>
    <message>
        <source>&amp;Delete Employee</source>
        <translation>&amp;Supprimer l&apos;employé</translation>
    </message>
    <message>
        <source>&amp;Edit Employee</source>
        <translation>&amp;Modifier l&apos;employé</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Identifiant d&apos;employé</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Middle Initial</source>
        <translation>Initiale du deuxième prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Street or Box Address</source>
        <translation>Rue ou boîte postale</translation>
    </message>
    <message>
        <source>Street or Box Address2</source>
        <translation>Rue ou boîte postale 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Primary Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Secondary Phone</source>
        <translation>Autre téléphone</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Date of Hire</source>
        <translation>Date d&apos;embauche</translation>
    </message>
    <message>
        <source>Date of Termination</source>
        <translation>Date de départ</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Numéro de sécurité sociale</translation>
    </message>
    <message>
        <source>Pay Rate</source>
        <translation>Salaire horaire</translation>
    </message>
    <message>
        <source>Date of Last Raise</source>
        <translation>Date de la dernière augmentation</translation>
    </message>
</context>
<context>
    <name>frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifier l&apos;article</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Ajouter à</translation>
    </message>
    <message>
        <source>Subtract from</source>
        <translation>Retirer de</translation>
    </message>
    <message>
        <source>Search &amp;For Item</source>
        <translation>&amp;Rechercher un article</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>A&amp;ppliquer les modifications</translation>
    </message>
    <message>
        <source>&amp;Remove Item From Inventory</source>
        <translation>Retirer l&apos;arti&amp;cle du stock</translation>
    </message>
    <message>
        <source>Adjust Inventory</source>
        <translation>Ajuster le stock</translation>
    </message>
    <message>
        <source>Ad&amp;d to inventory</source>
        <translation>Ajouter au s&amp;tock</translation>
    </message>
    <message>
        <source>&amp;Subtract from inventory</source>
        <translation>&amp;Sortir du stock</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Error adding item.</source>
        <translation>Erreur lors de l&apos;ajout de l&apos;article.</translation>
    </message>
    <message>
        <source>Add Error</source>
        <translation>Erreur d&apos;ajout</translation>
    </message>
    <message>
        <source>Item code </source>
        <translation>Code article </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Error loading information.</source>
        <translation>Erreur de chargement des informations.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Are you sure you want to
remove </source>
        <translation>Voulez-vous vraiment
retirer </translation>
    </message>
    <message>
        <source> from the menu.</source>
        <translation> de la carte ?</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Retirer l&apos;article</translation>
    </message>
    <message>
        <source>Enter the amount to add to inventory:</source>
        <translation>Saisissez la quantité à ajouter au stock :</translation>
    </message>
    <message>
        <source>Enter the amount to subtract from inventory:</source>
        <translation>Saisissez la quantité à sortir du stock :</translation>
    </message>
    <message>
        <source>Add To Inventory</source>
        <translation>Ajouter au stock</translation>
    </message>
    <message>
        <source>Subtract From Inventory</source>
        <translation>Sortir du stock</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again.</source>
        <translation>Une erreur s&apos;est produite. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Add To Inventory Error</source>
        <translation>Erreur d&apos;ajout au stock</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Codes-barres</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Ajouter un code-barres</translation>
    </message>
    <message>
        <source>Remove Barcode</source>
        <translation>Retirer le code-barres</translation>
    </message>
    <message>
        <source>Barcode Error</source>
        <translation>Erreur de code-barres</translation>
    </message>
    <message>
        <source>Please choose a barcode in the list.</source>
        <translation>Veuillez choisir un code-barres dans la liste.</translation>
    </message>
</context>
<context>
    <name>frmLeagues</name>
    <message>
        <source>League Nights</source>
        <translation>Soirées de ligue</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Ligue</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>First night</source>
        <translation>Première soirée</translation>
    </message>
    <message>
        <source>Last night</source>
        <translation>Dernière soirée</translation>
    </message>
    <message>
        <source>Leagues</source>
        <translation>Ligues</translation>
    </message>
    <message>
        <source>New league</source>
        <translation>Nouvelle ligue</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Tables (2,3)</source>
        <translation>&amp;Tables (2,3)</translation>
    </message>
    <message>
        <source>&amp;Start (HH:MM)</source>
        <translation>&amp;Début (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;End (HH:MM)</source>
        <translation>&amp;Fin (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;Last night (blank: no end)</source>
        <translation>Dernière &amp;soirée (vide : sans fin)</translation>
    </message>
    <message>
        <source>&amp;Rate period number (blank: none)</source>
        <translation>Numéro de &amp;période tarifaire (vide : aucune)</translation>
    </message>
    <message>
        <source>N = New    Enter = Change the chosen one    X = Remove it    Esc = Close</source>
        <translation>N = Nouvelle    Entrée = Modifier celle choisie    X = La retirer    Échap = Fermer</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>Modification de %1</translation>
    </message>
    <message>
        <source>Please enter the league&apos;s tables as numbers, 2,3 say.</source>
        <translation>Veuillez saisir les tables de la ligue par numéro, par exemple 2,3.</translation>
    </message>
    <message>
        <source>Please enter the time as hours:minutes, 19:00 say.</source>
        <translation>Veuillez saisir l&apos;heure en heures:minutes, par exemple 19:00.</translation>
    </message>
    <message>
        <source>The rate period is its number on the Rate Periods screen.</source>
        <translation>La période tarifaire est son numéro à l&apos;écran Périodes tarifaires.</translation>
    </message>
    <message>
        <source>Remove the league %1 and all its nights? (Y/N)</source>
        <translation>Retirer la ligue %1 et toutes ses soirées ? (Y/N)</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Please enter the first night as %1.</source>
        <translation>Veuillez saisir la première soirée sous la forme %1.</translation>
    </message>
    <message>
        <source>Please enter the last night as %1.</source>
        <translation>Veuillez saisir la dernière soirée sous la forme %1.</translation>
    </message>
    <message>
        <source>&amp;Days (%1)</source>
        <translation>&amp;Jours (%1)</translation>
    </message>
    <message>
        <source>Please enter the weekdays as %1.</source>
        <translation>Veuillez saisir les jours comme %1.</translation>
    </message>
    <message>
        <source>F&amp;irst night</source>
        <translation>P&amp;remière soirée</translation>
    </message>
</context>
<context>
    <name>frmLights</name>
    <message>
        <source>Lights</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Light &amp;off while all the table&apos;s players are paused</source>
        <translation>Lumière éteinte &amp;quand tous les joueurs de la table sont en pause</translation>
    </message>
    <message>
        <source>Seconds on after the last &amp;sale</source>
        <translation>Secondes allumée après la dernière &amp;vente</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Contrôleurs</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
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
        <translation>Unité</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Bauds</translation>
    </message>
    <message>
        <source>Timeout ms</source>
        <translation>Délai ms</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Controller &amp;number</source>
        <translation>&amp;Numéro du contrôleur</translation>
    </message>
    <message>
        <source>Modbus TCP relay module</source>
        <translation>Module relais Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus RTU relay module</source>
        <translation>Module relais Modbus RTU</translation>
    </message>
    <message>
        <source>USB-serial relay board</source>
        <translation>Carte relais USB-série</translation>
    </message>
    <message>
        <source>Network relay (HTTP)</source>
        <translation>Relais réseau (HTTP)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>T&amp;ype</translation>
    </message>
    <message>
        <source>host; serial port (/dev/ttyUSB0); or http://10.0.0.5/relay/{channel}/{state}</source>
        <translation>hôte ; port série (/dev/ttyUSB0) ; ou http://10.0.0.5/relay/{channel}/{state}</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>A&amp;dresse</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>P&amp;ort</translation>
    </message>
    <message>
        <source>&amp;Unit ID</source>
        <translation>&amp;ID d&apos;unité</translation>
    </message>
    <message>
        <source>&amp;Baud rate</source>
        <translation>Débit (&amp;bauds)</translation>
    </message>
    <message>
        <source>T&amp;imeout (ms)</source>
        <translation>Délai d&apos;attente (&amp;ms)</translation>
    </message>
    <message>
        <source>Driven by &amp;workstation</source>
        <translation>&amp;Piloté par le poste</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>A&amp;jouter ou modifier</translation>
    </message>
    <message>
        <source>&amp;Remove Controller</source>
        <translation>&amp;Retirer le contrôleur</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Controller</source>
        <translation>&amp;Contrôleur</translation>
    </message>
    <message>
        <source>C&amp;hannel (a coil from 0, a board&apos;s channel from 1)</source>
        <translation>Canal (&amp;une bobine à partir de 0, un canal de carte à partir de 1)</translation>
    </message>
    <message>
        <source>&amp;Give Light</source>
        <translation>&amp;Attribuer la lumière</translation>
    </message>
    <message>
        <source>T&amp;est</source>
        <translation>Te&amp;ster</translation>
    </message>
    <message>
        <source>Type the controller&apos;s number (1 to 999).</source>
        <translation>Saisissez le numéro du contrôleur (1 à 999).</translation>
    </message>
    <message>
        <source>Port, unit ID, baud rate and timeout are whole numbers.</source>
        <translation>Le port, l&apos;ID d&apos;unité, le débit en bauds et le délai sont des nombres entiers.</translation>
    </message>
    <message>
        <source>Type the number of the controller to remove.</source>
        <translation>Saisissez le numéro du contrôleur à retirer.</translation>
    </message>
    <message>
        <source>Table %1&apos;s light is on controller %2: give it another first.</source>
        <translation>La lumière de la table %1 est sur le contrôleur %2 : attribuez-lui d&apos;abord un autre.</translation>
    </message>
    <message>
        <source>Type the table, its controller and the channel as numbers.</source>
        <translation>Saisissez la table, son contrôleur et le canal sous forme de numéros.</translation>
    </message>
    <message>
        <source>Type the table whose light to remove.</source>
        <translation>Saisissez la table dont la lumière est à retirer.</translation>
    </message>
    <message>
        <source>Table %1: switching on...</source>
        <translation>Table %1 : allumage...</translation>
    </message>
    <message>
        <source>Choose a table given a light to test.</source>
        <translation>Choisissez une table dotée d&apos;une lumière pour la tester.</translation>
    </message>
    <message>
        <source>no: %1</source>
        <translation>non : %1</translation>
    </message>
    <message>
        <source>On: %1. Off in %2 seconds...</source>
        <translation>Allumée : %1. Extinction dans %2 secondes...</translation>
    </message>
    <message>
        <source>On: %1. Off: %2.</source>
        <translation>Allumée : %1. Éteinte : %2.</translation>
    </message>
    <message>
        <source>The changes to the lights are not saved.
Leave without saving them?</source>
        <translation>Les modifications de l&apos;éclairage ne sont pas enregistrées.
Quitter sans les enregistrer ?</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Re&amp;move Light</source>
        <translation>Retirer &amp;la lumière</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Tavoro Login</source>
        <translation>Connexion à Tavoro</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>You do not have access to this area.</source>
        <translation>Vous n&apos;avez pas accès à cette partie.</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>frmMemberList</name>
    <message>
        <source>Member List</source>
        <translation>Liste des membres</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Member Number</source>
        <translation>Numéro de membre</translation>
    </message>
</context>
<context>
    <name>frmMemberManagement</name>
    <message>
        <source>&amp;Edit Member Info</source>
        <translation>&amp;Modifier les informations du membre</translation>
    </message>
    <message>
        <source>&amp;Add Member</source>
        <translation>A&amp;jouter le membre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Show &amp;Member List</source>
        <translation>Afficher la &amp;liste des membres</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>A&amp;ppliquer les modifications</translation>
    </message>
    <message>
        <source>&amp;Delete This Member</source>
        <translation>&amp;Supprimer ce membre</translation>
    </message>
    <message>
        <source>Error loading information.</source>
        <translation>Erreur de chargement des informations.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>Member number </source>
        <translation>Numéro de membre </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>Member Changed</source>
        <translation>Membre modifié</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Add Member Error</source>
        <translation>Erreur d&apos;ajout de membre</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
member </source>
        <translation>Voulez-vous vraiment supprimer
le membre </translation>
    </message>
    <message>
        <source>Delete Member</source>
        <translation>Supprimer le membre</translation>
    </message>
    <message>
        <source>MemberManagement</source>
        <translation>Gestion des membres</translation>
    </message>
    <message>
        <source>Member %1 has a balance of %2 on his account.
Settle it before deleting him.</source>
        <translation>Le membre %1 a un solde de %2 sur son compte.
Soldez-le avant de le supprimer.</translation>
    </message>
    <message>
        <source>Member %1 has %2 of package hours unused.
Settle them before deleting him.</source>
        <translation>Le membre %1 a %2 d&apos;heures de forfait non utilisées.
Soldez-les avant de le supprimer.</translation>
    </message>
</context>
<context>
    <name>frmPackages</name>
    <message>
        <source>Packages of Hours</source>
        <translation>Forfaits d&apos;heures</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Days valid</source>
        <translation>Jours de validité</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>10, 2.5 or 1:30</source>
        <translation>10, 2.5 ou 1:30</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Heures</translation>
    </message>
    <message>
        <source>&amp;Price</source>
        <translation>&amp;Prix</translation>
    </message>
    <message>
        <source>0 or empty: the hours never expire</source>
        <translation>0 ou vide : les heures n&apos;expirent jamais</translation>
    </message>
    <message>
        <source>Days &amp;valid</source>
        <translation>Jours de &amp;validité</translation>
    </message>
    <message>
        <source>A package sold keeps the hours, price and expiry it was sold with.</source>
        <translation>Un forfait vendu garde les heures, le prix et l&apos;expiration avec lesquels il a été vendu.</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>Ajouter ou mo&amp;difier</translation>
    </message>
    <message>
        <source>&amp;Remove Package</source>
        <translation>&amp;Retirer le forfait</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>never expire</source>
        <translation>n&apos;expirent jamais</translation>
    </message>
    <message>
        <source>Choose the package to remove.</source>
        <translation>Choisissez le forfait à retirer.</translation>
    </message>
    <message>
        <source>The changes to the packages are not saved.
Leave without saving them?</source>
        <translation>Les modifications des forfaits ne sont pas enregistrées.
Quitter sans les enregistrer ?</translation>
    </message>
</context>
<context>
    <name>frmPunchCorrections</name>
    <message>
        <source>Time Clock Corrections</source>
        <translation>Corrections de la pointeuse</translation>
    </message>
    <message>
        <source>&amp;Employee ID:</source>
        <translation>&amp;Identifiant d&apos;employé :</translation>
    </message>
    <message>
        <source>Clocked In</source>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Clocked Out</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>&amp;Correct</source>
        <translation>&amp;Corriger</translation>
    </message>
    <message>
        <source>&amp;Add Shift</source>
        <translation>&amp;Ajouter un service</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Enter = Show / Correct    Insert = Add a shift    Delete = Remove    Esc = Close</source>
        <translation>Entrée = Afficher / Corriger    Inser = Ajouter un service    Suppr = Retirer    Échap = Fermer</translation>
    </message>
    <message>
        <source>Unknown Employee ID</source>
        <translation>Identifiant d&apos;employé inconnu</translation>
    </message>
    <message>
        <source>(clocked in)</source>
        <translation>(en service)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Clocked in (date and time):</source>
        <translation>Arrivée (date et heure) :</translation>
    </message>
    <message>
        <source>Please enter a date and a time, such as %1.</source>
        <translation>Veuillez saisir une date et une heure, par exemple %1.</translation>
    </message>
    <message>
        <source>Clocked out (date and time; empty while still clocked in):</source>
        <translation>Départ (date et heure ; vide tant que le service continue) :</translation>
    </message>
    <message>
        <source>Leave the shift open, the employee still clocked in?</source>
        <translation>Laisser le service ouvert, l&apos;employé toujours pointé ?</translation>
    </message>
    <message>
        <source>Correct Shift</source>
        <translation>Corriger le service</translation>
    </message>
    <message>
        <source>Add Shift</source>
        <translation>Ajouter un service</translation>
    </message>
    <message>
        <source>Remove Shift</source>
        <translation>Retirer le service</translation>
    </message>
    <message>
        <source>Remove the shift %1 of %2?</source>
        <translation>Retirer le service %1 de %2 ?</translation>
    </message>
</context>
<context>
    <name>frmPurchase</name>
    <message>
        <source>Purchase</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>Purchase ID = </source>
        <translation>N° de vente = </translation>
    </message>
    <message>
        <source>You cannot remove table-time.</source>
        <translation>Le temps de table ne peut pas être retiré.</translation>
    </message>
    <message>
        <source>Remove Error</source>
        <translation>Erreur de retrait</translation>
    </message>
    <message>
        <source>Transaction Error</source>
        <translation>Erreur de transaction</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>
This sale cannot be posted into it.</source>
        <translation>
Cette vente ne peut pas y être encaissée.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Erreur de caisse</translation>
    </message>
    <message>
        <source>This sale has no lines on file, so it cannot be posted.</source>
        <translation>Cette vente n&apos;a aucune ligne enregistrée et ne peut pas être encaissée.</translation>
    </message>
    <message>
        <source>The lines of this sale on file come to </source>
        <translation>Les lignes enregistrées de cette vente font </translation>
    </message>
    <message>
        <source>, not the </source>
        <translation>, et non les </translation>
    </message>
    <message>
        <source> the payment was taken for.</source>
        <translation> pour lesquels le paiement a été reçu.</translation>
    </message>
    <message>
        <source>There are no more </source>
        <translation>Il n&apos;y a plus de </translation>
    </message>
    <message>
        <source>Out of Stock</source>
        <translation>Rupture de stock</translation>
    </message>
    <message>
        <source>Sale Stored</source>
        <translation>Vente enregistrée</translation>
    </message>
    <message>
        <source>The sale is stored, but its receipt could not be printed:
</source>
        <translation>La vente est enregistrée, mais son ticket n&apos;a pas pu être imprimé :
</translation>
    </message>
    <message>
        <source>
It can be printed again from the Sales Journal.</source>
        <translation>
Il peut être réimprimé depuis le journal des ventes.</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Open-Order Error</source>
        <translation>Erreur de commande ouverte</translation>
    </message>
    <message>
        <source>A till must be set up for </source>
        <translation>Une caisse doit être configurée pour </translation>
    </message>
    <message>
        <source> before any
transactions can be processed.</source>
        <translation> avant de pouvoir
enregistrer des ventes.</translation>
    </message>
    <message>
        <source>A database error has occurred.

</source>
        <translation>Une erreur de base de données s&apos;est produite.

</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Item description</source>
        <translation>Description de l&apos;article</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Offert</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>Gift Card</source>
        <translation>Carte cadeau</translation>
    </message>
</context>
<context>
    <name>frmRatePeriods</name>
    <message>
        <source>Rate periods (the first listed wins)</source>
        <translation>Périodes tarifaires (la première de la liste l&apos;emporte)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Starts (HH:MM)</source>
        <translation>Début (HH:MM)</translation>
    </message>
    <message>
        <source>Ends (HH:MM, before the start: past midnight)</source>
        <translation>Fin (HH:MM ; avant le début : après minuit)</translation>
    </message>
    <message>
        <source>First date (optional)</source>
        <translation>Premier jour (facultatif)</translation>
    </message>
    <message>
        <source>Last date (optional)</source>
        <translation>Dernier jour (facultatif)</translation>
    </message>
    <message>
        <source>All tables</source>
        <translation>Toutes les tables</translation>
    </message>
    <message>
        <source>Members only</source>
        <translation>Membres seulement</translation>
    </message>
    <message>
        <source>Percentage of each table&apos;s own rates</source>
        <translation>Pourcentage des tarifs propres de chaque table</translation>
    </message>
    <message>
        <source>%1 Player Rate %2</source>
        <translation>Tarif %1 joueurs %2</translation>
    </message>
    <message>
        <source>Own rates</source>
        <translation>Tarifs propres</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Remove the rate period %1?</source>
        <translation>Retirer la période tarifaire %1 ?</translation>
    </message>
    <message>
        <source>Tables (as 1-4, 7; when not all)</source>
        <translation>Tables (par ex. 1-4, 7 ; si pas toutes)</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Pourcentage (%)</translation>
    </message>
</context>
<context>
    <name>frmRefund</name>
    <message>
        <source>Refund of Sale %1</source>
        <translation>Remboursement de la vente %1</translation>
    </message>
    <message>
        <source>Sale %1 of till %2: %3; paid back so far %4</source>
        <translation>Vente %1 de la caisse %2 : %3 ; déjà remboursé %4</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Vendu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Rembourser</translation>
    </message>
    <message>
        <source>To stock</source>
        <translation>En stock</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>&amp;Quantity of the line to refund</source>
        <translation>&amp;Quantité de la ligne à rembourser</translation>
    </message>
    <message>
        <source>Goes back to &amp;stock</source>
        <translation>Retourne en &amp;stock</translation>
    </message>
    <message>
        <source>Paid &amp;back in</source>
        <translation>Remboursé &amp;en</translation>
    </message>
    <message>
        <source>R&amp;eason</source>
        <translation>&amp;Motif</translation>
    </message>
    <message>
        <source>&amp;Whole Sale</source>
        <translation>&amp;Toute la vente</translation>
    </message>
    <message>
        <source>&amp;Refund</source>
        <translation>&amp;Rembourser</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>To pay back: %1</source>
        <translation>À rembourser : %1</translation>
    </message>
    <message>
        <source>Type how many of a line to refund, or choose Whole Sale.</source>
        <translation>Saisissez combien d&apos;une ligne rembourser, ou choisissez Toute la vente.</translation>
    </message>
    <message>
        <source>A refund is given only with a reason.</source>
        <translation>Un remboursement ne se fait qu&apos;avec un motif.</translation>
    </message>
    <message>
        <source>The refund could not be stored; nothing of it was.

</source>
        <translation>Le remboursement n&apos;a pas pu être enregistré ; rien n&apos;en a été enregistré.

</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Refund %1 of sale %2: %3 paid back in %4.</source>
        <translation>Remboursement %1 de la vente %2 : %3 rendus en %4.</translation>
    </message>
</context>
<context>
    <name>frmReports</name>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Export CSV</source>
        <translation>&amp;Exporter en CSV</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Période</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Du - au</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Au</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>The report could not be printed:
</source>
        <translation>Le rapport n&apos;a pas pu être imprimé :
</translation>
    </message>
    <message>
        <source>The report was written to
</source>
        <translation>Le rapport a été enregistré dans
</translation>
    </message>
    <message>
        <source>The report could not be written:
</source>
        <translation>Le rapport n&apos;a pas pu être enregistré :
</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Veuillez saisir le jour sous la forme %1.</translation>
    </message>
</context>
<context>
    <name>frmReservations</name>
    <message>
        <source>Reservations</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Reservations of the day</source>
        <translation>Réservations du jour</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>Nouvelle réservation</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Téléphone</translation>
    </message>
    <message>
        <source>Party si&amp;ze</source>
        <translation>Taille du &amp;groupe</translation>
    </message>
    <message>
        <source>&amp;Table (0 = any free table)</source>
        <translation>Ta&amp;ble (0 = toute table libre)</translation>
    </message>
    <message>
        <source>&amp;Start (HH:MM)</source>
        <translation>&amp;Début (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;Length (h:mm or minutes)</source>
        <translation>Du&amp;rée (h:mm ou minutes)</translation>
    </message>
    <message>
        <source>N&amp;ote</source>
        <translation>N&amp;ote</translation>
    </message>
    <message>
        <source>N = New    Enter = Change the chosen one    X = Cancel it    S = Seat the party now    L = League nights    PgUp/PgDn = Day before/after    Esc = Close</source>
        <translation>N = Nouvelle    Entrée = Modifier celle choisie    X = L&apos;annuler    S = Installer le groupe    L = Soirées de ligue    PgPréc/PgSuiv = Jour précédent/suivant    Échap = Fermer</translation>
    </message>
    <message>
        <source>seated at %1</source>
        <translation>installés à %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>no-show</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>league night</source>
        <translation>soirée de ligue</translation>
    </message>
    <message>
        <source>any</source>
        <translation>toute</translation>
    </message>
    <message>
        <source>Only a booked reservation can be changed.</source>
        <translation>Seule une réservation en cours peut être modifiée.</translation>
    </message>
    <message>
        <source>Changing the reservation of %1</source>
        <translation>Modification de la réservation de %1</translation>
    </message>
    <message>
        <source>The party size is a number of players.</source>
        <translation>La taille du groupe est un nombre de joueurs.</translation>
    </message>
    <message>
        <source>The table is a table number, or 0 for any free table.</source>
        <translation>La table est un numéro de table, ou 0 pour toute table libre.</translation>
    </message>
    <message>
        <source>Please enter the start as hours:minutes, 20:00 say.</source>
        <translation>Veuillez saisir le début en heures:minutes, par exemple 20:00.</translation>
    </message>
    <message>
        <source>Please enter the length as h:mm or in minutes.</source>
        <translation>Veuillez saisir la durée en h:mm ou en minutes.</translation>
    </message>
    <message>
        <source>Store it anyway? (Y/N)</source>
        <translation>L&apos;enregistrer quand même ? (Y/N)</translation>
    </message>
    <message>
        <source>Cancel the %1 night of %2 alone? (Y/N)</source>
        <translation>Annuler seulement la soirée du %1 de %2 ? (Y/N)</translation>
    </message>
    <message>
        <source>Cancel the reservation of %1 at %2? (Y/N)</source>
        <translation>Annuler la réservation de %1 à %2 ? (Y/N)</translation>
    </message>
    <message>
        <source>The reservation is no longer booked.</source>
        <translation>La réservation n&apos;est plus en cours.</translation>
    </message>
    <message>
        <source>No table is free now.</source>
        <translation>Aucune table n&apos;est libre maintenant.</translation>
    </message>
    <message>
        <source>Seat %1 at table:</source>
        <translation>Installer %1 à la table :</translation>
    </message>
    <message>
        <source>Seat the Party</source>
        <translation>Installer le groupe</translation>
    </message>
    <message>
        <source>That is not a table number.</source>
        <translation>Ce n&apos;est pas un numéro de table.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La table %1 n&apos;est pas dans la salle.</translation>
    </message>
    <message>
        <source>Table %1 is in play.</source>
        <translation>La table %1 est en jeu.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Veuillez saisir le jour sous la forme %1.</translation>
    </message>
</context>
<context>
    <name>frmSalesJournal</name>
    <message>
        <source>Sales Journal</source>
        <translation>Journal des ventes</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tenders</source>
        <translation>Moyens de paiement</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>No sales on this day</source>
        <translation>Aucune vente ce jour-là</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>The receipt could not be printed:
</source>
        <translation>Le ticket n&apos;a pas pu être imprimé :
</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>Discount: %1</source>
        <translation>Remise : %1</translation>
    </message>
    <message>
        <source>Discount: %1 (%2)</source>
        <translation>Remise : %1 (%2)</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Veuillez saisir le jour sous la forme %1.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Pla&amp;ytime Packages...</source>
        <translation>&amp;Forfaits d&apos;heures...</translation>
    </message>
    <message>
        <source>Li&amp;ghts...</source>
        <translation>Écla&amp;irage...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Établissement</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Other line</source>
        <translation>Autre ligne</translation>
    </message>
    <message>
        <source>Charge sales &amp;tax</source>
        <translation>Appliquer la &amp;taxe sur les ventes</translation>
    </message>
    <message>
        <source>Tax rate (%)</source>
        <translation>Taux de taxe (%)</translation>
    </message>
    <message>
        <source>Floor C&amp;olour...</source>
        <translation>C&amp;ouleur de la salle...</translation>
    </message>
    <message>
        <source>Floor colour</source>
        <translation>Couleur de la salle</translation>
    </message>
    <message>
        <source>Opening Hours</source>
        <translation>Heures d&apos;ouverture</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Ouvre</translation>
    </message>
    <message>
        <source>Closes</source>
        <translation>Ferme</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Receipts, Printing and Backups</source>
        <translation>Tickets, impression et sauvegardes</translation>
    </message>
    <message>
        <source>&amp;Print a receipt after each sale</source>
        <translation>Im&amp;primer un ticket après chaque vente</translation>
    </message>
    <message>
        <source>Receipt printer</source>
        <translation>Imprimante à tickets</translation>
    </message>
    <message>
        <source>Report printer</source>
        <translation>Imprimante des rapports</translation>
    </message>
    <message>
        <source>Write PDF files even when a printer is installed</source>
        <translation>Écrire des fichiers PDF même si une imprimante est installée</translation>
    </message>
    <message>
        <source>reports (beside tavoro.mdb)</source>
        <translation>reports (à côté de tavoro.mdb)</translation>
    </message>
    <message>
        <source>PDF folder</source>
        <translation>Dossier PDF</translation>
    </message>
    <message>
        <source>Apply the tables&apos; &amp;minimum charge</source>
        <translation>Appliquer le &amp;minimum des tables</translation>
    </message>
    <message>
        <source>Keep &amp;backups of the file</source>
        <translation>Garder des &amp;sauvegardes du fichier</translation>
    </message>
    <message>
        <source>Money, Dates and Language</source>
        <translation>Monnaie, dates et langue</translation>
    </message>
    <message>
        <source>Tills</source>
        <translation>Caisses</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Starting Cash</source>
        <translation>Fond de caisse</translation>
    </message>
    <message>
        <source>Sales Since Count</source>
        <translation>Ventes depuis le comptage</translation>
    </message>
    <message>
        <source>Assigned To</source>
        <translation>Attribuée à</translation>
    </message>
    <message>
        <source>Till &amp;number</source>
        <translation>N&amp;uméro de caisse</translation>
    </message>
    <message>
        <source>Starting cash</source>
        <translation>Fond de caisse</translation>
    </message>
    <message>
        <source>&amp;Add Till</source>
        <translation>Ajouter la &amp;caisse</translation>
    </message>
    <message>
        <source>C&amp;hange Starting Cash</source>
        <translation>C&amp;hanger le fond de caisse</translation>
    </message>
    <message>
        <source>&amp;Remove Till</source>
        <translation>&amp;Retirer la caisse</translation>
    </message>
    <message>
        <source>Sign Out of &amp;Workstation</source>
        <translation>&amp;Libérer du poste</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Imprimante par défaut</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (non installée)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Please choose a till in the list.</source>
        <translation>Veuillez choisir une caisse dans la liste.</translation>
    </message>
    <message>
        <source>Remove till &quot;%1&quot;?</source>
        <translation>Retirer la caisse « %1 » ?</translation>
    </message>
    <message>
        <source>Remove Till</source>
        <translation>Retirer la caisse</translation>
    </message>
    <message>
        <source>Sign Out Till</source>
        <translation>Libérer la caisse</translation>
    </message>
    <message>
        <source>Sign till &quot;%1&quot; out of workstation %2?
Do this only when that workstation no longer uses the till.</source>
        <translation>Libérer la caisse « %1 » du poste %2 ?
À faire seulement si ce poste n&apos;utilise plus la caisse.</translation>
    </message>
    <message>
        <source>Counter Devices (this workstation)</source>
        <translation>Appareils du comptoir (ce poste)</translation>
    </message>
    <message>
        <source>None (the receipt printer above)</source>
        <translation>Aucune (l&apos;imprimante à tickets ci-dessus)</translation>
    </message>
    <message>
        <source>Network thermal printer</source>
        <translation>Imprimante thermique réseau</translation>
    </message>
    <message>
        <source>USB thermal printer</source>
        <translation>Imprimante thermique USB</translation>
    </message>
    <message>
        <source>Serial thermal printer</source>
        <translation>Imprimante thermique série</translation>
    </message>
    <message>
        <source>Thermal printer</source>
        <translation>Imprimante thermique</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adresse de l&apos;imprimante</translation>
    </message>
    <message>
        <source>%1 mm (%2 columns)</source>
        <translation>%1 mm (%2 colonnes)</translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation>Largeur du papier</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Page de codes</translation>
    </message>
    <message>
        <source>Print the till report on the thermal printer</source>
        <translation>Imprimer le rapport de caisse sur l&apos;imprimante thermique</translation>
    </message>
    <message>
        <source>serial port, such as /dev/ttyUSB0</source>
        <translation>port série, par exemple /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>Customer display</source>
        <translation>Afficheur client</translation>
    </message>
    <message>
        <source>A scanned code adds one at once</source>
        <translation>Un code scanné ajoute une unité aussitôt</translation>
    </message>
    <message>
        <source>host or address[:port]</source>
        <translation>hôte ou adresse[:port]</translation>
    </message>
    <message>
        <source>&amp;Discounts...</source>
        <translation>Remises et &amp;gratuités...</translation>
    </message>
    <message>
        <source>Tickets to the Bar and Kitchen</source>
        <translation>Bons pour le bar et la cuisine</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Groupe d&apos;articles</translation>
    </message>
    <message>
        <source>Order Printer</source>
        <translation>Imprimante de bons</translation>
    </message>
    <message>
        <source>item group</source>
        <translation>groupe d&apos;articles</translation>
    </message>
    <message>
        <source>Please choose an item group that has an order printer.</source>
        <translation>Veuillez choisir un groupe d&apos;articles qui a une imprimante de bons.</translation>
    </message>
    <message>
        <source>S&amp;et Order Printer</source>
        <translation>&amp;Définir l&apos;imprimante de bons</translation>
    </message>
    <message>
        <source>Remo&amp;ve Order Printer</source>
        <translation>Retirer l&apos;imprimante de &amp;bons</translation>
    </message>
    <message>
        <source>/dev/ttyS0[:baud]</source>
        <translation>/dev/ttyS0[:bauds]</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Shown on the table (minutes ahead)</source>
        <translation>Affichée sur la table (minutes avant)</translation>
    </message>
    <message>
        <source>A no-show when this late (minutes)</source>
        <translation>Absent à partir de ce retard (minutes)</translation>
    </message>
    <message>
        <source>Days with a backup kept</source>
        <translation>Jours avec une sauvegarde gardée</translation>
    </message>
    <message>
        <source>Weeks with a backup kept</source>
        <translation>Semaines avec une sauvegarde gardée</translation>
    </message>
    <message>
        <source>Months with a backup kept</source>
        <translation>Mois avec une sauvegarde gardée</translation>
    </message>
    <message>
        <source>Most of the disk for backups (%)</source>
        <translation>Part du disque au plus pour les sauvegardes (%)</translation>
    </message>
</context>
<context>
    <name>frmTillCountDown</name>
    <message>
        <source>Till Count-Down</source>
        <translation>Comptage de caisse</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Réimpression</translation>
    </message>
    <message>
        <source>Till Number</source>
        <translation>Numéro de caisse</translation>
    </message>
    <message>
        <source>Total %1 = %2</source>
        <translation>Total %1 = %2</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Billets</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Is the information correct? (Y/N)</source>
        <translation>Les informations sont-elles correctes ? (Y/N)</translation>
    </message>
    <message>
        <source>Total %1 =</source>
        <translation>Total %1 =</translation>
    </message>
    <message>
        <source>Till Total =</source>
        <translation>Total de la caisse =</translation>
    </message>
    <message>
        <source>Starting Cash =</source>
        <translation>Fond de caisse =</translation>
    </message>
    <message>
        <source>Total Sales =</source>
        <translation>Total des ventes =</translation>
    </message>
    <message>
        <source>Countdown Results</source>
        <translation>Résultat du comptage</translation>
    </message>
    <message>
        <source>%1 Counted =</source>
        <translation>%1 comptés =</translation>
    </message>
    <message>
        <source>Till Counted =</source>
        <translation>Caisse comptée =</translation>
    </message>
    <message>
        <source>Total Sales Counted =</source>
        <translation>Ventes comptées =</translation>
    </message>
    <message>
        <source>Variance =</source>
        <translation>Écart =</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Dépôt</translation>
    </message>
    <message>
        <source>Total Deposit =</source>
        <translation>Total du dépôt =</translation>
    </message>
    <message>
        <source>Enter the till number to countdown.</source>
        <translation>Saisissez le numéro de la caisse à compter.</translation>
    </message>
    <message>
        <source>Enter the number of </source>
        <translation>Saisissez le nombre de </translation>
    </message>
    <message>
        <source> in the cash drawer.</source>
        <translation> dans le tiroir-caisse.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Erreur de caisse</translation>
    </message>
    <message>
        <source>You will lose all information.
Do you wish to continue?</source>
        <translation>Toutes les informations seront perdues.
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Stop Countdown</source>
        <translation>Arrêter le comptage</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot; is no longer on file.</source>
        <translation>La caisse « %1 » n&apos;est plus enregistrée.</translation>
    </message>
    <message>
        <source>Paid In - Out =</source>
        <translation>Apports - Retraits =</translation>
    </message>
</context>
<context>
    <name>frmTillManagement</name>
    <message>
        <source>Till Management</source>
        <translation>Gestion des caisses</translation>
    </message>
    <message>
        <source>Current till = </source>
        <translation>Caisse actuelle = </translation>
    </message>
    <message>
        <source>Current Total Sales=</source>
        <translation>Ventes actuelles=</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Sign Out Till</source>
        <translation>&amp;Libérer la caisse</translation>
    </message>
    <message>
        <source>Count &amp;Down Till</source>
        <translation>&amp;Compter la caisse</translation>
    </message>
    <message>
        <source>No Current Till</source>
        <translation>Aucune caisse actuelle</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>An error has occurred.
Till management will shut down.</source>
        <translation>Une erreur s&apos;est produite.
La gestion des caisses va se fermer.</translation>
    </message>
    <message>
        <source>Enter the new till number:</source>
        <translation>Saisissez le numéro de la nouvelle caisse :</translation>
    </message>
    <message>
        <source>Assign Till</source>
        <translation>Attribuer une caisse</translation>
    </message>
    <message>
        <source>Till not on file.</source>
        <translation>Caisse non enregistrée.</translation>
    </message>
    <message>
        <source>&amp;Read Till</source>
        <translation>Lecture &amp;X</translation>
    </message>
    <message>
        <source>No till is assigned to this workstation.</source>
        <translation>Aucune caisse n&apos;est attribuée à ce poste.</translation>
    </message>
    <message>
        <source>Read Till</source>
        <translation>Lecture X</translation>
    </message>
    <message>
        <source>An error has occurred trying to print the report.
Please check your printer connection.</source>
        <translation>Une erreur s&apos;est produite à l&apos;impression du rapport.
Veuillez vérifier la connexion de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Paid I&amp;n</source>
        <translation>A&amp;pport d&apos;espèces</translation>
    </message>
    <message>
        <source>Paid &amp;Out</source>
        <translation>&amp;Retrait d&apos;espèces</translation>
    </message>
    <message>
        <source>Paid In</source>
        <translation>Apport d&apos;espèces</translation>
    </message>
    <message>
        <source>Paid Out</source>
        <translation>Retrait d&apos;espèces</translation>
    </message>
    <message>
        <source>Amount paid into till %1:</source>
        <translation>Montant apporté dans la caisse %1 :</translation>
    </message>
    <message>
        <source>Amount paid out of till %1:</source>
        <translation>Montant retiré de la caisse %1 :</translation>
    </message>
    <message>
        <source>
Nothing was stored.</source>
        <translation>
Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Reason (change brought in, ...):</source>
        <translation>Motif (monnaie apportée, ...) :</translation>
    </message>
    <message>
        <source>Reason (supplier paid, ...):</source>
        <translation>Motif (fournisseur payé, ...) :</translation>
    </message>
    <message>
        <source>Paid %1 into till %2: %3.</source>
        <translation>%1 apporté dans la caisse %2 : %3.</translation>
    </message>
    <message>
        <source>Paid %1 out of till %2: %3.</source>
        <translation>%1 retiré de la caisse %2 : %3.</translation>
    </message>
</context>
<context>
    <name>frmTimeClock</name>
    <message>
        <source>Time Clock</source>
        <translation>Pointeuse</translation>
    </message>
    <message>
        <source>&amp;Employee ID:</source>
        <translation>&amp;Identifiant d&apos;employé :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>Clock In or &amp;Out</source>
        <translation>P&amp;ointer l&apos;arrivée ou le départ</translation>
    </message>
    <message>
        <source>Co&amp;rrections</source>
        <translation>&amp;Corrections</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Clocked in now:</source>
        <translation>En service maintenant :</translation>
    </message>
    <message>
        <source>Enter = Next field / Punch    Esc = Close</source>
        <translation>Entrée = Champ suivant / Pointer    Échap = Fermer</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Unknown Employee ID</source>
        <translation>Identifiant d&apos;employé inconnu</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>%1 clocked in at %2.</source>
        <translation>%1 a pointé son arrivée à %2.</translation>
    </message>
    <message>
        <source>%1 clocked out at %2 after %3 hours.</source>
        <translation>%1 a pointé son départ à %2 après %3 heures.</translation>
    </message>
    <message>
        <source>%1 (%2) since %3 at %4</source>
        <translation>%1 (%2) depuis %3, poste %4</translation>
    </message>
</context>
<context>
    <name>frmTimeKeeping</name>
    <message>
        <source>Table Time Keeping</source>
        <translation>Suivi du temps de table</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Commandes au clavier</translation>
    </message>
    <message>
        <source>Shift+Enter=Sell Items</source>
        <translation>Maj+Entrée=Vendre des articles</translation>
    </message>
    <message>
        <source>S=Sign a table in or out</source>
        <translation>S=Ouvrir ou fermer une table</translation>
    </message>
    <message>
        <source>Ctrl+Q = Quit</source>
        <translation>Ctrl+Q = Quitter</translation>
    </message>
    <message>
        <source>(or enter 2 digit table number)</source>
        <translation>(ou saisir le numéro de table à 2 chiffres)</translation>
    </message>
    <message>
        <source>M=Assign a Member Number to the player</source>
        <translation>M=Attribuer un numéro de membre au joueur</translation>
    </message>
    <message>
        <source>C=Change player&apos;s name</source>
        <translation>C=Changer le nom du joueur</translation>
    </message>
    <message>
        <source>A=Set Table Alarm</source>
        <translation>A=Régler l&apos;alarme de la table</translation>
    </message>
    <message>
        <source>Is information correct? (Y/N)</source>
        <translation>Les informations sont-elles correctes ? (Y/N)</translation>
    </message>
    <message>
        <source>T=Sign out entire table</source>
        <translation>T=Fermer toute la table</translation>
    </message>
    <message>
        <source>Type the Player Number to sign out a single player</source>
        <translation>Saisir le numéro d&apos;un joueur pour le faire sortir seul</translation>
    </message>
    <message>
        <source>P=Pause a player</source>
        <translation>P=Mettre un joueur en pause</translation>
    </message>
    <message>
        <source>Q=Quick Pause</source>
        <translation>Q=Pause rapide</translation>
    </message>
    <message>
        <source>S=Quick Start</source>
        <translation>S=Reprise rapide</translation>
    </message>
    <message>
        <source>A=Add a player</source>
        <translation>A=Ajouter un joueur</translation>
    </message>
    <message>
        <source>D then Player Number=Table-time history</source>
        <translation>D puis numéro de joueur=Historique du temps de table</translation>
    </message>
    <message>
        <source>M then Player Number (or T), the table, Y=Move</source>
        <translation>M puis numéro de joueur (ou T), la table, Y=Déplacer</translation>
    </message>
    <message>
        <source>Ctrl+X = Exit table layout</source>
        <translation>Ctrl+X = Quitter le plan de salle</translation>
    </message>
    <message>
        <source>+/- =Resize selected table</source>
        <translation>+/- =Redimensionner la table choisie</translation>
    </message>
    <message>
        <source>Space=Rotate selected table</source>
        <translation>Espace=Faire pivoter la table choisie</translation>
    </message>
    <message>
        <source>Tab or Right Click table to select table to Edit.</source>
        <translation>Tab ou clic droit sur une table la choisit pour la modifier.</translation>
    </message>
    <message>
        <source>Use Left Mouse button to drag a table to a new location.</source>
        <translation>Faites glisser une table avec le bouton gauche de la souris.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Employee Management</source>
        <translation>Gestion des employés</translation>
    </message>
    <message>
        <source>Member Management</source>
        <translation>Gestion des membres</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Gestion du stock</translation>
    </message>
    <message>
        <source>Table Configuration</source>
        <translation>Plan de salle</translation>
    </message>
    <message>
        <source>Till Management</source>
        <translation>Gestion des caisses</translation>
    </message>
    <message>
        <source>Lookup Member</source>
        <translation>Rechercher un membre</translation>
    </message>
    <message>
        <source>Sales Journal</source>
        <translation>Journal des ventes</translation>
    </message>
    <message>
        <source>Rate Periods</source>
        <translation>Périodes tarifaires</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Journal d&apos;audit</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Reset Tables</source>
        <translation>Réinitialiser les tables</translation>
    </message>
    <message>
        <source>No table is signed in.</source>
        <translation>Aucune table n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Waiting List</source>
        <translation>Liste d&apos;attente</translation>
    </message>
    <message>
        <source>L=Switch the table&apos;s light by hand</source>
        <translation>L=Commuter à la main la lumière de la table</translation>
    </message>
    <message>
        <source>No Sale</source>
        <translation>Ouvrir le tiroir-caisse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Tavoro</source>
        <translation>À propos de Tavoro</translation>
    </message>
    <message>
        <source>Reset &amp;Tables</source>
        <translation>Réinitialiser les &amp;tables</translation>
    </message>
    <message>
        <source>Switch Light</source>
        <translation>Commuter la lumière</translation>
    </message>
    <message>
        <source>Switch the light of which table?</source>
        <translation>Commuter la lumière de quelle table ?</translation>
    </message>
    <message>
        <source>Type the table&apos;s number.</source>
        <translation>Saisissez le numéro de la table.</translation>
    </message>
    <message>
        <source>Ctrl+K = Clock in or out</source>
        <translation>Ctrl+K = Pointer arrivée ou départ</translation>
    </message>
    <message>
        <source>Time Clock</source>
        <translation>Pointeuse</translation>
    </message>
</context>
<context>
    <name>frmWaitingList</name>
    <message>
        <source>Waiting List</source>
        <translation>Liste d&apos;attente</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Waited</source>
        <translation>Attente</translation>
    </message>
    <message>
        <source>A table expected</source>
        <translation>Table prévue</translation>
    </message>
    <message>
        <source>Parties waiting</source>
        <translation>Groupes en attente</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>Party si&amp;ze</source>
        <translation>Taille du &amp;groupe</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Téléphone</translation>
    </message>
    <message>
        <source>N = Add a party    S = Seat the chosen party    L = It left    Esc = Close</source>
        <translation>N = Ajouter un groupe    S = Installer le groupe choisi    L = Parti    Échap = Fermer</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>now</source>
        <translation>maintenant</translation>
    </message>
    <message>
        <source>Seat %1 at table:</source>
        <translation>Installer %1 à la table :</translation>
    </message>
    <message>
        <source>Seat the Party</source>
        <translation>Installer le groupe</translation>
    </message>
    <message>
        <source>That is not a table number.</source>
        <translation>Ce n&apos;est pas un numéro de table.</translation>
    </message>
    <message>
        <source>The party is no longer on the list.</source>
        <translation>Le groupe n&apos;est plus sur la liste.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La table %1 n&apos;est pas dans la salle.</translation>
    </message>
    <message>
        <source>Table %1 is in play.</source>
        <translation>La table %1 est en jeu.</translation>
    </message>
    <message>
        <source>Take %1 off the list? (Y/N)</source>
        <translation>Retirer %1 de la liste ? (Y/N)</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de saisie</translation>
    </message>
</context>
<context>
    <name>frmaudittrail</name>
    <message>
        <source>(every kind)</source>
        <translation>(tous les types)</translation>
    </message>
    <message>
        <source>Enter = Apply the day and kind    PgUp/PgDn = Day before/after    P = Print    Esc = Close</source>
        <translation>Entrée = Appliquer le jour et le type    PgPréc/PgSuiv = Jour précédent/suivant    P = Imprimer    Échap = Fermer</translation>
    </message>
    <message>
        <source>Please enter the day as %1, or leave it empty for every day.</source>
        <translation>Veuillez saisir le jour sous la forme %1, ou le laisser vide pour tous les jours.</translation>
    </message>
</context>
<context>
    <name>frmedittablesettings</name>
    <message>
        <source>%1 Player Rate</source>
        <translation>Tarif %1 joueurs</translation>
    </message>
</context>
<context>
    <name>frmemployee</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Please enter a valid Employee ID.</source>
        <translation>Veuillez saisir un identifiant d&apos;employé valide.</translation>
    </message>
    <message>
        <source>Stop editing now?
(All information will be lost)</source>
        <translation>Arrêter la modification maintenant ?
(Toutes les informations seront perdues)</translation>
    </message>
</context>
<context>
    <name>frminventory</name>
    <message>
        <source>No Match</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>Error editing item.</source>
        <translation>Erreur lors de la modification de l&apos;article.</translation>
    </message>
    <message>
        <source>Edit Error</source>
        <translation>Erreur de modification</translation>
    </message>
    <message>
        <source>(Put a negative number here if you don&apos;t want to track the inventory)</source>
        <translation>(Mettez un nombre négatif pour ne pas suivre le stock)</translation>
    </message>
    <message>
        <source>Item Code</source>
        <translation>Code de l&apos;article</translation>
    </message>
    <message>
        <source>Item Description</source>
        <translation>Description de l&apos;article</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Groupe d&apos;articles</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coût unitaire</translation>
    </message>
    <message>
        <source>Items per unit</source>
        <translation>Articles par unité</translation>
    </message>
    <message>
        <source>Price (for the customer)</source>
        <translation>Prix (pour le client)</translation>
    </message>
    <message>
        <source>In Stock</source>
        <translation>En stock</translation>
    </message>
</context>
<context>
    <name>frmlogin</name>
    <message>
        <source>Unknown Employee ID</source>
        <translation>Identifiant d&apos;employé inconnu</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The employee records cannot be read, so access cannot be granted.
%1</source>
        <translation>Les fiches des employés ne peuvent pas être lues, l&apos;accès ne peut donc pas être accordé.
%1</translation>
    </message>
</context>
<context>
    <name>frmpurchase</name>
    <message>
        <source>Item Not Found</source>
        <translation>Article introuvable</translation>
    </message>
    <message>
        <source>Amounts paid are taken in whole cents,
at most two digits after the point.</source>
        <translation>Les montants payés sont pris en centimes entiers,
deux décimales au plus.</translation>
    </message>
    <message>
        <source>Checks and Credit Cards must be less than
or equal to the total. No change can be given.</source>
        <translation>Les chèques et les cartes ne peuvent pas dépasser
le total. Aucune monnaie ne peut être rendue.</translation>
    </message>
    <message>
        <source>The sale could not be posted; nothing of it was stored.
Answer Y to try again, N to change it, or quit the sale.

</source>
        <translation>La vente n&apos;a pas pu être encaissée ; rien n&apos;a été enregistré.
Y pour réessayer, N pour la modifier, ou abandonnez la vente.

</translation>
    </message>
    <message>
        <source>
Nothing was stored; the payment must be taken again.</source>
        <translation>
Rien n&apos;a été enregistré ; le paiement doit être repris.</translation>
    </message>
    <message>
        <source> in inventory. Go to inventory management
to add more to inventory.</source>
        <translation> en stock. Allez dans la gestion du stock
pour en ajouter.</translation>
    </message>
    <message>
        <source>It is not known whether the sale was stored: the connection to the database was lost as it was being stored, and the database cannot be reached now.
Answer Y again once it is back: a sale already stored is then found, not stored twice.

</source>
        <translation>On ne sait pas si la vente a été enregistrée : la connexion à la base de données a été perdue pendant l&apos;enregistrement et la base est injoignable.
Répondez de nouveau Y quand elle sera revenue : une vente déjà enregistrée sera retrouvée, pas enregistrée deux fois.

</translation>
    </message>
    <message>
        <source>The connection to the database was lost just as the sale was stored, but the sale is on file.
Its receipt can be printed from the Sales Journal.</source>
        <translation>La connexion à la base de données a été perdue au moment de l&apos;enregistrement, mais la vente est enregistrée.
Son ticket peut être imprimé depuis le journal des ventes.</translation>
    </message>
    <message>
        <source>You cannot leave an order open
that has table time included in it.</source>
        <translation>Une commande qui comprend du temps de table
ne peut pas rester ouverte.</translation>
    </message>
    <message>
        <source>You must have at least one item in the order
if you want to leave it open.</source>
        <translation>La commande doit contenir au moins un article
pour rester ouverte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quantity: a quantity has at most %2 digits.</source>
        <translation>« %1 » n&apos;est pas une quantité : une quantité a au plus %2 chiffres.</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>A discount is given before any payment is taken.
Press Esc to start the payment again.</source>
        <translation>Une remise est accordée avant tout paiement.
Appuyez sur Échap pour recommencer le paiement.</translation>
    </message>
    <message>
        <source>The reason for this comp:</source>
        <translation>Le motif de cette gratuité :</translation>
    </message>
    <message>
        <source>A comp is given only with a reason.</source>
        <translation>Une gratuité ne s&apos;accorde qu&apos;avec un motif.</translation>
    </message>
    <message>
        <source>An account pays at most the amount due;
no change can be given from it.</source>
        <translation>Un compte paie au plus le montant dû ;
aucune monnaie ne peut en être rendue.</translation>
    </message>
    <message>
        <source>Top Up Account</source>
        <translation>Recharger le compte</translation>
    </message>
    <message>
        <source>Member number of the account to top up:</source>
        <translation>Numéro de membre du compte à recharger :</translation>
    </message>
    <message>
        <source>

Amount to put on the account:</source>
        <translation>

Montant à mettre sur le compte :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no top-up: a top-up is an amount above 0, in whole cents.</source>
        <translation>« %1 » n&apos;est pas une recharge : une recharge est un montant supérieur à 0, en centimes entiers.</translation>
    </message>
    <message>
        <source>Member number of the account that pays:</source>
        <translation>Numéro de membre du compte qui paie :</translation>
    </message>
    <message>
        <source>A top-up or a gift card cannot be left open on a player:
sell it now or remove it from the order.</source>
        <translation>Une recharge ou une carte cadeau ne peut pas rester ouverte sur l&apos;ardoise d&apos;un joueur :
vendez-la maintenant ou retirez-la de la commande.</translation>
    </message>
    <message>
        <source>Sell Gift Card</source>
        <translation>Vendre une carte cadeau</translation>
    </message>
    <message>
        <source>Amount to put on the new gift card:</source>
        <translation>Montant à mettre sur la nouvelle carte cadeau :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no gift card amount: it is an amount above 0, in whole cents.</source>
        <translation>« %1 » n&apos;est pas un montant de carte cadeau : il doit être supérieur à 0, en centimes entiers.</translation>
    </message>
    <message>
        <source>Code of the gift card that pays:</source>
        <translation>Code de la carte cadeau qui paie :</translation>
    </message>
    <message>
        <source>A gift card pays at most the amount due;
no change can be given from it.</source>
        <translation>Une carte cadeau paie au plus le montant dû ;
aucune monnaie ne peut en être rendue.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2) : %3</translation>
    </message>
    <message>
        <source>

The code is printed on the receipt and kept nowhere else: hand it to the customer with the receipt.</source>
        <translation>

Le code est imprimé sur le ticket et n&apos;est gardé nulle part ailleurs : remettez-le au client avec le ticket.</translation>
    </message>
    <message>
        <source>Package of Hours</source>
        <translation>Forfait d&apos;heures</translation>
    </message>
    <message>
        <source>Member number of the member buying a package of hours:</source>
        <translation>Numéro du membre qui achète un forfait d&apos;heures :</translation>
    </message>
    <message>
        <source>No packages of hours are set up yet: add them on the settings screen (Packages of Hours).</source>
        <translation>Aucun forfait d&apos;heures n&apos;est encore défini : ajoutez-les dans les réglages (Forfaits d&apos;heures).</translation>
    </message>
    <message>
        <source>Holds %1</source>
        <translation>Solde %1</translation>
    </message>
    <message>
        <source>

Number or name of the package to sell:</source>
        <translation>

Numéro ou nom du forfait à vendre :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the list of packages.</source>
        <translation>« %1 » n&apos;est pas dans la liste des forfaits.</translation>
    </message>
</context>
<context>
    <name>frmpurchasecontrols</name>
    <message>
        <source>No Discount</source>
        <translation>Sans remise</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code produit</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Sub-Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Discount Type</source>
        <translation>Type de remise</translation>
    </message>
    <message>
        <source>Discount Amount</source>
        <translation>Montant de la remise</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>Moyen de paiement</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Montant payé</translation>
    </message>
    <message>
        <source>New Total</source>
        <translation>Nouveau total</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Monnaie</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Commandes au clavier</translation>
    </message>
    <message>
        <source>Enter on an empty Product Code = Payment</source>
        <translation>Entrée sur un code produit vide = Paiement</translation>
    </message>
    <message>
        <source>Enter=Sell Item</source>
        <translation>Entrée=Vendre l&apos;article</translation>
    </message>
    <message>
        <source>C = Charge To Player</source>
        <translation>C = Mettre sur l&apos;ardoise du joueur</translation>
    </message>
    <message>
        <source>Ctrl+Q = Quit</source>
        <translation>Ctrl+Q = Quitter</translation>
    </message>
    <message>
        <source>R = Remove Item</source>
        <translation>R = Retirer l&apos;article</translation>
    </message>
    <message>
        <source> Ctrl^Q= Quit</source>
        <translation> Ctrl^Q= Quitter</translation>
    </message>
    <message>
        <source>Is the information entered correct? (Y/N)</source>
        <translation>Les informations saisies sont-elles correctes ? (Y/N)</translation>
    </message>
    <message>
        <source>&amp;Look Up Member</source>
        <translation>&amp;Rechercher un membre</translation>
    </message>
    <message>
        <source>T = Top Up Account</source>
        <translation>T = Recharger le compte</translation>
    </message>
    <message>
        <source>H = Package of Hours</source>
        <translation>H = Forfait d&apos;heures</translation>
    </message>
    <message>
        <source>G = Sell Gift Card</source>
        <translation>G = Vendre une carte cadeau</translation>
    </message>
</context>
<context>
    <name>frmrateperiods</name>
    <message>
        <source>Rate Periods</source>
        <translation>Périodes tarifaires</translation>
    </message>
    <message>
        <source>Choose the rate period to remove from the list first.</source>
        <translation>Choisissez d&apos;abord dans la liste la période tarifaire à retirer.</translation>
    </message>
</context>
<context>
    <name>frmrefund</name>
    <message>
        <source>Refund</source>
        <translation>Remboursement</translation>
    </message>
    <message>
        <source>The refund is stored, but its receipt could not be printed:
%1
It can be printed again from the Sales Journal.</source>
        <translation>Le remboursement est enregistré, mais son ticket n&apos;a pas pu être imprimé :
%1
Il peut être réimprimé depuis le journal des ventes.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Transaction %1 is a refund; a refund is never refunded.</source>
        <translation>La transaction %1 est un remboursement ; un remboursement n&apos;est jamais remboursé.</translation>
    </message>
    <message>
        <source>Everything of sale %1 is refunded already.</source>
        <translation>La vente %1 est déjà entièrement remboursée.</translation>
    </message>
    <message>
        <source>Only a sale of this desk&apos;s till, not refunded in part and not yet counted down, can be voided.
Press R to refund it instead.</source>
        <translation>Seule une vente de la caisse de ce poste, sans remboursement partiel et pas encore comptée, peut être annulée.
Appuyez sur R pour la rembourser à la place.</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Void sale %1 of %2? Every tender it took is paid back.</source>
        <translation>Annuler la vente %1 de %2 ? Chaque moyen de paiement encaissé est rendu.</translation>
    </message>
    <message>
        <source>The reason for this void:</source>
        <translation>Le motif de cette annulation :</translation>
    </message>
    <message>
        <source>A void is made only with a reason.</source>
        <translation>Une annulation ne se fait qu&apos;avec un motif.</translation>
    </message>
    <message>
        <source>Do the items go back to stock?</source>
        <translation>Les articles retournent-ils en stock ?</translation>
    </message>
    <message>
        <source>The void could not be stored; nothing of it was.

</source>
        <translation>L&apos;annulation n&apos;a pas pu être enregistrée ; rien n&apos;en a été enregistré.

</translation>
    </message>
</context>
<context>
    <name>frmreports</name>
    <message>
        <source>Enter = Next field / Show    PgUp/PgDn = Period before/after    P = Print    E = Export CSV    Esc = Close</source>
        <translation>Entrée = Champ suivant / Afficher    PgPréc/PgSuiv = Période précédente/suivante    P = Imprimer    E = Exporter en CSV    Échap = Fermer</translation>
    </message>
    <message>
        <source>Please enter the last day as %1, on or after the first day.</source>
        <translation>Veuillez saisir le dernier jour sous la forme %1, le premier jour ou après.</translation>
    </message>
</context>
<context>
    <name>frmsalesjournal</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Enter = Show the sale&apos;s lines    P = Print a copy of its receipt    R = Refund    V = Void    PgUp/PgDn = Day before/after    Esc = Close</source>
        <translation>Entrée = Afficher les lignes de la vente    P = Imprimer une copie du ticket    R = Rembourser    V = Annuler    PgPréc/PgSuiv = Jour précédent/suivant    Échap = Fermer</translation>
    </message>
</context>
<context>
    <name>frmsettings</name>
    <message>
        <source>Data Error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Erreur de caisse</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Closing before opening: after midnight.
Equal times: open all day.</source>
        <translation>Fermeture avant ouverture : après minuit.
Heures égales : ouvert toute la journée.</translation>
    </message>
    <message>
        <source>The changes to the settings are not saved.
Leave without saving them?</source>
        <translation>Les modifications des réglages ne sont pas enregistrées.
Quitter sans les enregistrer ?</translation>
    </message>
</context>
<context>
    <name>frmtillcountdown</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>The totals of till &quot;%1&quot; changed while it was counted.
Its figures and the results now show the till as it stands; check them and answer Y or N again.</source>
        <translation>Les totaux de la caisse « %1 » ont changé pendant le comptage.
Les chiffres et le résultat montrent maintenant la caisse telle qu&apos;elle est ; vérifiez-les et répondez de nouveau Y ou N.</translation>
    </message>
    <message>
        <source>An error has occurred trying to print the report.
Please check your printer connection.</source>
        <translation>Une erreur s&apos;est produite à l&apos;impression du rapport.
Veuillez vérifier la connexion de l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>frmtillmanagement</name>
    <message>
        <source>Till Error</source>
        <translation>Erreur de caisse</translation>
    </message>
</context>
<context>
    <name>frmtimekeeping</name>
    <message>
        <source>2,4,6,8=Move selected table down,left,right,up (hold down &quot;Ctrl&quot; to move faster)</source>
        <translation>2,4,6,8=Déplacer la table choisie vers le bas, la gauche, la droite, le haut (avec « Ctrl », plus vite)</translation>
    </message>
</context>
<context>
    <name>giftcards</name>
    <message>
        <source>Gift card %1</source>
        <translation>Carte cadeau %1</translation>
    </message>
    <message>
        <source>%1 · balance %2</source>
        <translation>%1 · solde %2</translation>
    </message>
    <message>
        <source>%1 holds %2; %3 cannot be taken from it.</source>
        <translation>%1 contient %2 ; %3 ne peuvent pas en être débités.</translation>
    </message>
    <message>
        <source>No gift card has that code.</source>
        <translation>Aucune carte cadeau n&apos;a ce code.</translation>
    </message>
</context>
<context>
    <name>hallfolder</name>
    <message>
        <source>The folder %1 for the hall&apos;s file cannot be created.</source>
        <translation>Le dossier %1 du fichier de la salle ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; Tavoro keeps the hall&apos;s file in a folder of that name. Rename or move it and start again.</source>
        <translation>%1 est un fichier, pas un dossier ; Tavoro garde le fichier de la salle dans un dossier de ce nom. Renommez-le ou déplacez-le, puis relancez.</translation>
    </message>
</context>
<context>
    <name>hoursreport</name>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Employé</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Pay Rate</source>
        <translation>Salaire horaire</translation>
    </message>
    <message>
        <source>Estimated Pay</source>
        <translation>Salaire estimé</translation>
    </message>
    <message>
        <source>Nobody clocked in during this period.</source>
        <translation>Personne n&apos;a pointé sur cette période.</translation>
    </message>
    <message>
        <source>All employees</source>
        <translation>Tous les employés</translation>
    </message>
    <message>
        <source>The shifts begun in the period, in the real hours worked (a night the clocks change counts the hour it gained or lost). The pay is the rate times the hours: an estimate, before breaks, overtime and deductions.</source>
        <translation>Les services commencés sur la période, en heures réellement travaillées (une nuit de changement d&apos;heure compte l&apos;heure gagnée ou perdue). Le salaire est le taux multiplié par les heures : une estimation, avant pauses, heures supplémentaires et retenues.</translation>
    </message>
    <message>
        <source>Still clocked in, counted to now: %1.</source>
        <translation>Toujours en service, compté jusqu&apos;à maintenant : %1.</translation>
    </message>
</context>
<context>
    <name>inventory</name>
    <message>
        <source>Column %1 of the item has no value.</source>
        <translation>La colonne %1 de l&apos;article n&apos;a pas de valeur.</translation>
    </message>
    <message>
        <source>The item %1 is no longer on file.</source>
        <translation>L&apos;article %1 n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>No items in table</source>
        <translation>Aucun article dans la table</translation>
    </message>
</context>
<context>
    <name>items</name>
    <message>
        <source>No items in table</source>
        <translation>Aucun article dans la table</translation>
    </message>
</context>
<context>
    <name>layouteditor</name>
    <message>
        <source>Selection Error</source>
        <translation>Erreur de sélection</translation>
    </message>
    <message>
        <source>Remove Table Error</source>
        <translation>Erreur de retrait de table</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Erreur du plan de salle</translation>
    </message>
    <message>
        <source>Add Table Error</source>
        <translation>Erreur d&apos;ajout de table</translation>
    </message>
    <message>
        <source>A table must be selected before it can be removed.</source>
        <translation>Une table doit être choisie avant d&apos;être retirée.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove table %1?</source>
        <translation>Voulez-vous vraiment retirer la table %1 ?</translation>
    </message>
    <message>
        <source>Remove Table</source>
        <translation>Retirer la table</translation>
    </message>
    <message>
        <source>A table must be selected before it can be edited.</source>
        <translation>Une table doit être choisie avant d&apos;être modifiée.</translation>
    </message>
    <message>
        <source>The floor plan already holds %1 tables, as many as it can show.
Remove a table before adding another.</source>
        <translation>Le plan de salle compte déjà %1 tables, le maximum affichable.
Retirez une table avant d&apos;en ajouter une autre.</translation>
    </message>
    <message>
        <source>Table %1 is currently active.
You cannot remove active tables.</source>
        <translation>La table %1 est occupée.
Une table occupée ne peut pas être retirée.</translation>
    </message>
    <message>
        <source>Table %1 has orders left open on it.
You cannot remove a table with open orders.</source>
        <translation>La table %1 a des commandes ouvertes.
Une table avec des commandes ouvertes ne peut pas être retirée.</translation>
    </message>
</context>
<context>
    <name>ledger</name>
    <message>
        <source>no expiration on file</source>
        <translation>pas de date d&apos;expiration enregistrée</translation>
    </message>
    <message>
        <source>membership expired %1</source>
        <translation>adhésion expirée le %1</translation>
    </message>
    <message>
        <source>member until %1</source>
        <translation>membre jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>%1 (%2) · %3 · balance %4 · available %5</source>
        <translation>%1 (%2) · %3 · solde %4 · disponible %5</translation>
    </message>
    <message>
        <source>The account of %1 (%2) has %3 available; %4 cannot be taken from it.</source>
        <translation>Le compte de %1 (%2) a %3 de disponible ; %4 ne peuvent pas en être débités.</translation>
    </message>
    <message>
        <source>Member number %1 not on file.</source>
        <translation>Le numéro de membre %1 n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>An adjustment needs a reason.</source>
        <translation>Un ajustement a besoin d&apos;un motif.</translation>
    </message>
    <message>
        <source>An adjustment of 0 changes nothing.</source>
        <translation>Un ajustement de 0 ne change rien.</translation>
    </message>
    <message>
        <source>An adjustment is made in whole cents.</source>
        <translation>Un ajustement se fait en centimes entiers.</translation>
    </message>
    <message>
        <source>A credit limit cannot be below 0.</source>
        <translation>Une limite de crédit ne peut pas être inférieure à 0.</translation>
    </message>
    <message>
        <source>A credit limit is set in whole cents.</source>
        <translation>Une limite de crédit se fixe en centimes entiers.</translation>
    </message>
    <message>
        <source>%1 owes %2: the credit limit cannot be below that.</source>
        <translation>%1 doit %2 : la limite de crédit ne peut pas être inférieure.</translation>
    </message>
</context>
<context>
    <name>memberform</name>
    <message>
        <source>There is a type mismatch with</source>
        <translation>Le type ne correspond pas pour</translation>
    </message>
    <message>
        <source>one or more fields.</source>
        <translation>un ou plusieurs champs.</translation>
    </message>
    <message>
        <source>Member number %1 differs from member number %2 only in the case of a letter outside A to Z, so the two would be taken for each other.
Please choose another member number.</source>
        <translation>Le numéro de membre %1 ne diffère du %2 que par la casse d&apos;une lettre hors de A à Z ; les deux seraient confondus.
Veuillez choisir un autre numéro de membre.</translation>
    </message>
    <message>
        <source>First Name*</source>
        <translation>Prénom*</translation>
    </message>
    <message>
        <source>Middle Initial</source>
        <translation>Initiale du deuxième prénom</translation>
    </message>
    <message>
        <source>Last Name*</source>
        <translation>Nom*</translation>
    </message>
    <message>
        <source>NickName</source>
        <translation>Surnom</translation>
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
        <translation>Ville*</translation>
    </message>
    <message>
        <source>State*</source>
        <translation>Région*</translation>
    </message>
    <message>
        <source>Zip Code*</source>
        <translation>Code postal*</translation>
    </message>
    <message>
        <source>Date of Birth*</source>
        <translation>Date de naissance*</translation>
    </message>
    <message>
        <source>Gender (M/F)*</source>
        <translation>Sexe (M/F)*</translation>
    </message>
    <message>
        <source>Member Number*</source>
        <translation>Numéro de membre*</translation>
    </message>
</context>
<context>
    <name>membermark</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Not on file</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expiré</translation>
    </message>
    <message>
        <source>Membership expired on </source>
        <translation>Adhésion expirée le </translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Membre</translation>
    </message>
</context>
<context>
    <name>memberrecords</name>
    <message>
        <source>The value &quot;%1&quot; is too long for the column %2.</source>
        <translation>La valeur « %1 » est trop longue pour la colonne %2.</translation>
    </message>
    <message>
        <source>The date of birth of member %1 cannot be read.</source>
        <translation>La date de naissance du membre %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Member number %1 is already on file: another workstation stored it a moment ago.
Please choose a different one.</source>
        <translation>Le numéro de membre %1 est déjà enregistré : un autre poste vient de l&apos;enregistrer.
Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Member %1 was changed at another workstation after you opened it.
Nothing was stored; the member is shown as it is now.</source>
        <translation>Le membre %1 a été modifié sur un autre poste après son ouverture ici.
Rien n&apos;a été enregistré ; le membre est affiché tel qu&apos;il est maintenant.</translation>
    </message>
</context>
<context>
    <name>moveplayers</name>
    <message>
        <source>The players of table %1</source>
        <translation>Les joueurs de la table %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source> already play at table %1.</source>
        <translation> jouent déjà à la table %1.</translation>
    </message>
    <message>
        <source> play </source>
        <translation> jouent </translation>
    </message>
    <message>
        <source> plays </source>
        <translation> joue </translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La table %1 n&apos;est pas dans la salle.</translation>
    </message>
    <message>
        <source>Player %1 of table %2</source>
        <translation>Joueur %1 de la table %2</translation>
    </message>
    <message>
        <source>No player on file: Player %1 on table %2.</source>
        <translation>Aucun joueur enregistré : joueur %1 de la table %2.</translation>
    </message>
    <message>
        <source>Table %1 has no free player number.</source>
        <translation>La table %1 n&apos;a plus de numéro de joueur libre.</translation>
    </message>
    <message>
        <source>Table %1 has only %2 free player numbers for %3 players.</source>
        <translation>La table %1 n&apos;a que %2 numéros de joueur libres pour %3 joueurs.</translation>
    </message>
    <message>
        <source> changed at another workstation meanwhile; nothing was moved.</source>
        <translation> a changé entre-temps sur un autre poste ; rien n&apos;a été déplacé.</translation>
    </message>
</context>
<context>
    <name>nosale</name>
    <message>
        <source>No Sale</source>
        <translation>Ouvrir le tiroir-caisse</translation>
    </message>
    <message>
        <source>No cash drawer is connected to this workstation.
The receipt printer it is attached to is chosen in the settings.</source>
        <translation>Aucun tiroir-caisse n&apos;est relié à ce poste.
L&apos;imprimante à tickets à laquelle il est branché se choisit dans les réglages.</translation>
    </message>
    <message>
        <source>Why is the cash drawer opened without a sale?</source>
        <translation>Pourquoi le tiroir-caisse est-il ouvert sans vente ?</translation>
    </message>
    <message>
        <source>The drawer was not opened: the reason could not be stored.

</source>
        <translation>Le tiroir n&apos;a pas été ouvert : le motif n&apos;a pas pu être enregistré.

</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>orderprinters</name>
    <message>
        <source>Please enter the item group whose tickets the printer prints.</source>
        <translation>Veuillez saisir le groupe d&apos;articles dont l&apos;imprimante imprime les bons.</translation>
    </message>
    <message>
        <source>Please enter the order printer&apos;s host name or address, with &quot;:port&quot; when it is not 9100.</source>
        <translation>Veuillez saisir le nom d&apos;hôte ou l&apos;adresse de l&apos;imprimante de bons, avec &quot;:port&quot; s&apos;il n&apos;est pas 9100.</translation>
    </message>
</context>
<context>
    <name>ordertickets</name>
    <message>
        <source>VOID</source>
        <translation>ANNULÉ</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>COMMANDE</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Comptoir</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>Table %1, player %2</source>
        <translation>Table %1, joueur %2</translation>
    </message>
    <message>
        <source>Desk %1</source>
        <translation>Poste %1</translation>
    </message>
</context>
<context>
    <name>orderticketsender</name>
    <message>
        <source>the printer&apos;s address &quot;%1&quot; cannot be read</source>
        <translation>l&apos;adresse de l&apos;imprimante « %1 » est illisible</translation>
    </message>
    <message>
        <source>out of paper</source>
        <translation>plus de papier</translation>
    </message>
    <message>
        <source>its cover is open</source>
        <translation>capot ouvert</translation>
    </message>
    <message>
        <source>Every order ticket that waited is printed.</source>
        <translation>Tous les bons en attente sont imprimés.</translation>
    </message>
    <message>
        <source>1 order ticket waits for its printer (%1); it is sent again every %2 seconds.</source>
        <translation>1 bon attend son imprimante (%1) ; il est renvoyé toutes les %2 secondes.</translation>
    </message>
    <message>
        <source>%1 order tickets wait for their printers (%2); they are sent again every %3 seconds.</source>
        <translation>%1 bons attendent leurs imprimantes (%2) ; ils sont renvoyés toutes les %3 secondes.</translation>
    </message>
</context>
<context>
    <name>packagehours</name>
    <message>
        <source>valid until %1</source>
        <translation>valable jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>never expires</source>
        <translation>n&apos;expire jamais</translation>
    </message>
    <message>
        <source>%1: %2 used, %3 left, %4</source>
        <translation>%1 : %2 utilisées, %3 restantes, %4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 left, %4</source>
        <translation>%1 : %2 sur %3 restantes, %4</translation>
    </message>
</context>
<context>
    <name>packages</name>
    <message>
        <source>A package needs a name.</source>
        <translation>Un forfait a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>Type the hours as a number above 0 in whole minutes (10, 2.5 or 1:30), at most 1000.</source>
        <translation>Tapez les heures en nombre supérieur à 0, en minutes entières (10, 2.5 ou 1:30), 1000 au plus.</translation>
    </message>
    <message>
        <source>Type the price as an amount above 0, in whole cents.</source>
        <translation>Tapez le prix en montant supérieur à 0, en centimes entiers.</translation>
    </message>
    <message>
        <source>Type the days the hours stay valid as a whole number from 0 (never expire) to %1.</source>
        <translation>Tapez les jours de validité des heures en nombre entier de 0 (pas d&apos;expiration) à %1.</translation>
    </message>
    <message>
        <source>A package&apos;s name has at most 30 characters.</source>
        <translation>Le nom d&apos;un forfait compte 30 caractères au plus.</translation>
    </message>
    <message>
        <source>There is already a package named %1.</source>
        <translation>Il existe déjà un forfait nommé %1.</translation>
    </message>
    <message>
        <source>%1:%2 h</source>
        <translation>%1:%2 h</translation>
    </message>
    <message>
        <source>never expires</source>
        <translation>n&apos;expire jamais</translation>
    </message>
    <message>
        <source>valid 1 day</source>
        <translation>valable 1 jour</translation>
    </message>
    <message>
        <source>valid %1 days</source>
        <translation>valable %1 jours</translation>
    </message>
    <message>
        <source>%1: %2 for %3, %4</source>
        <translation>%1 : %2 pour %3, %4</translation>
    </message>
</context>
<context>
    <name>paidinout</name>
    <message>
        <source>Please enter the amount.</source>
        <translation>Veuillez saisir le montant.</translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation>Le montant doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The amount is in whole cents.</source>
        <translation>Le montant est en centimes entiers.</translation>
    </message>
    <message>
        <source>Please give the reason.</source>
        <translation>Veuillez indiquer le motif.</translation>
    </message>
    <message>
        <source>The reason has at most %1 characters.</source>
        <translation>Le motif compte %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The amount must be more than 0, in whole cents.</source>
        <translation>Le montant doit être supérieur à 0, en centimes entiers.</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot; is not on file.</source>
        <translation>La caisse « %1 » n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Till %1 should hold only %2 in cash.
Nothing was paid out.</source>
        <translation>La caisse %1 ne devrait contenir que %2 en espèces.
Rien n&apos;a été retiré.</translation>
    </message>
</context>
<context>
    <name>pendinglines</name>
    <message>
        <source> (open order of table %1 player %2)</source>
        <translation> (commande ouverte de la table %1, joueur %2)</translation>
    </message>
</context>
<context>
    <name>playeractions</name>
    <message>
        <source>/Hour</source>
        <translation>/heure</translation>
    </message>
    <message>
        <source>No player on file: Player %1 on table %2.</source>
        <translation>Aucun joueur enregistré : joueur %1 de la table %2.</translation>
    </message>
    <message>
        <source>Table %1 already has %2 players, the most a table can hold. No player was added.</source>
        <translation>La table %1 a déjà %2 joueurs, le maximum. Aucun joueur n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>No player number is free at table %1: orders are still left open for the numbers not in use. No player was added.</source>
        <translation>Aucun numéro de joueur n&apos;est libre à la table %1 : des commandes restent ouvertes sur les numéros inutilisés. Aucun joueur n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>posting</name>
    <message>
        <source>The package of hours sold as &quot;%1&quot; is no longer on the list.</source>
        <translation>Le forfait d&apos;heures vendu sous le nom « %1 » n&apos;est plus dans la liste.</translation>
    </message>
    <message>
        <source>The packages of hours of a player of this sale changed at another workstation after his time was handed to this sale.
Quit this sale and sell the time again from the floor.</source>
        <translation>Les forfaits d&apos;heures d&apos;un joueur de cette vente ont changé sur un autre poste après que son temps a été passé à cette vente.
Quittez cette vente et vendez de nouveau le temps depuis la salle.</translation>
    </message>
</context>
<context>
    <name>pricing</name>
    <message>
        <source>Rate period started: </source>
        <translation>Début de période tarifaire : </translation>
    </message>
    <message>
        <source>Rate period ended: </source>
        <translation>Fin de période tarifaire : </translation>
    </message>
    <message>
        <source>Moved from table %1</source>
        <translation>Venu de la table %1</translation>
    </message>
</context>
<context>
    <name>purchaseid</name>
    <message>
        <source>Every purchase ID is in use by a sale in progress.</source>
        <translation>Tous les numéros de vente sont pris par des ventes en cours.</translation>
    </message>
</context>
<context>
    <name>qtreportprinter</name>
    <message>
        <source>No default printer is set up.</source>
        <translation>Aucune imprimante par défaut n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.</source>
        <translation>L&apos;imprimante « %1 » n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Receipt roll</source>
        <translation>Rouleau de tickets</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L&apos;imprimante n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The document could not be sent to the printer.</source>
        <translation>Le document n&apos;a pas pu être envoyé à l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>rateperiodinput</name>
    <message>
        <source>The rate period needs a name.</source>
        <translation>La période tarifaire doit avoir un nom.</translation>
    </message>
    <message>
        <source>Times of day are written HH:MM, from 00:00 to 23:59.</source>
        <translation>Les heures s&apos;écrivent HH:MM, de 00:00 à 23:59.</translation>
    </message>
    <message>
        <source>List the tables by number, as in 1, 3, 5-7.</source>
        <translation>Indiquez les tables par numéro, par exemple 1, 3, 5-7.</translation>
    </message>
    <message>
        <source>The percentage must be from 0 to 1000.</source>
        <translation>Le pourcentage doit être compris entre 0 et 1000.</translation>
    </message>
    <message>
        <source>A rate holds only digits and one decimal point.</source>
        <translation>Un tarif ne contient que des chiffres et un séparateur décimal.</translation>
    </message>
    <message>
        <source>The first date is not a date (%1).</source>
        <translation>Le premier jour n&apos;est pas une date (%1).</translation>
    </message>
    <message>
        <source>The last date is not a date (%1).</source>
        <translation>Le dernier jour n&apos;est pas une date (%1).</translation>
    </message>
</context>
<context>
    <name>rateperiodstore</name>
    <message>
        <source>The rate period needs a name.</source>
        <translation>La période tarifaire doit avoir un nom.</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>Choisissez au moins un jour de la semaine.</translation>
    </message>
    <message>
        <source>Times of day are written HH:MM, from 00:00 to 23:59.</source>
        <translation>Les heures s&apos;écrivent HH:MM, de 00:00 à 23:59.</translation>
    </message>
    <message>
        <source>The first date cannot be after the last date.</source>
        <translation>Le premier jour ne peut pas suivre le dernier.</translation>
    </message>
    <message>
        <source>List the tables the rate period covers, or choose all tables.</source>
        <translation>Indiquez les tables de la période tarifaire ou choisissez toutes les tables.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La table %1 n&apos;est pas dans la salle.</translation>
    </message>
    <message>
        <source>The percentage must be from 0 to 1000.</source>
        <translation>Le pourcentage doit être compris entre 0 et 1000.</translation>
    </message>
    <message>
        <source>A rate cannot be below 0.</source>
        <translation>Un tarif ne peut pas être inférieur à 0.</translation>
    </message>
    <message>
        <source>, all tables</source>
        <translation>, toutes les tables</translation>
    </message>
    <message>
        <source>, tables </source>
        <translation>, tables </translation>
    </message>
    <message>
        <source>, members only</source>
        <translation>, membres seulement</translation>
    </message>
    <message>
        <source>, %1 % of the table&apos;s rates</source>
        <translation>, %1 % des tarifs de la table</translation>
    </message>
    <message>
        <source>, its own rates</source>
        <translation>, ses propres tarifs</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, de %1 à %2</translation>
    </message>
    <message>
        <source>any date</source>
        <translation>n&apos;importe quelle date</translation>
    </message>
</context>
<context>
    <name>receipt</name>
    <message>
        <source>Change</source>
        <translation>Monnaie</translation>
    </message>
    <message>
        <source>*** Copy ***</source>
        <translation>*** Copie ***</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>  Qty </source>
        <translation>  Qté </translation>
    </message>
    <message>
        <source>Table time:</source>
        <translation>Temps de table :</translation>
    </message>
    <message>
        <source>Sub-Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Merci !</translation>
    </message>
    <message>
        <source>Transaction %1 is not on file.</source>
        <translation>La transaction %1 n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The receipt printer is out of paper.</source>
        <translation>L&apos;imprimante à tickets n&apos;a plus de papier.</translation>
    </message>
    <message>
        <source>The receipt printer&apos;s cover is open.</source>
        <translation>Le capot de l&apos;imprimante à tickets est ouvert.</translation>
    </message>
    <message>
        <source>The receipt printer cannot be reached: %1</source>
        <translation>L&apos;imprimante à tickets est injoignable : %1</translation>
    </message>
    <message>
        <source>
The receipt of sale %1 was not printed. The sale is stored; its receipt can be printed again from the Sales Journal.</source>
        <translation>
Le ticket de la vente %1 n&apos;a pas été imprimé. La vente est enregistrée ; son ticket peut être réimprimé depuis le journal des ventes.</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Ticket</translation>
    </message>
    <message>
        <source>VOID of sale %1</source>
        <translation>ANNULATION de la vente %1</translation>
    </message>
    <message>
        <source>REFUND of sale %1</source>
        <translation>REMBOURSEMENT de la vente %1</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Compte %1</translation>
    </message>
    <message>
        <source>Package %1:</source>
        <translation>Forfait %1 :</translation>
    </message>
    <message>
        <source>  hours used</source>
        <translation>  heures utilisées</translation>
    </message>
    <message>
        <source>  hours left</source>
        <translation>  heures restantes</translation>
    </message>
</context>
<context>
    <name>recordingprinter</name>
    <message>
        <source>No such printer is set up.</source>
        <translation>Cette imprimante n&apos;est pas configurée.</translation>
    </message>
</context>
<context>
    <name>refunds</name>
    <message>
        <source>Line %1 has %2 left to refund.</source>
        <translation>Il reste %2 à rembourser sur la ligne %1.</translation>
    </message>
    <message>
        <source>Nothing is left of the sale to refund.</source>
        <translation>Il ne reste rien de la vente à rembourser.</translation>
    </message>
    <message>
        <source>Sale %1 is not on file.</source>
        <translation>La vente %1 n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Transaction %1 is a refund; a refund is never refunded.</source>
        <translation>La transaction %1 est un remboursement ; un remboursement n&apos;est jamais remboursé.</translation>
    </message>
    <message>
        <source>A refund is given only with a reason.</source>
        <translation>Un remboursement ne se fait qu&apos;avec un motif.</translation>
    </message>
    <message>
        <source>A till must be set up for %1 before a refund can be paid out of it.</source>
        <translation>Une caisse doit être configurée pour %1 avant de pouvoir y prendre un remboursement.</translation>
    </message>
    <message>
        <source>Only a sale of this till, not refunded in part and not yet counted down, can be voided; refund it instead.</source>
        <translation>Seule une vente de cette caisse, sans remboursement partiel et pas encore comptée, peut être annulée ; remboursez-la à la place.</translation>
    </message>
    <message>
        <source>This sale cannot be paid back in %1.</source>
        <translation>Cette vente ne peut pas être remboursée en %1.</translation>
    </message>
    <message>
        <source>%1 cannot go back in %2: the sale took %3 in it, of which %4 went back already.</source>
        <translation>%1 ne peut pas être rendu en %2 : la vente y a encaissé %3, dont %4 déjà rendus.</translation>
    </message>
    <message>
        <source>No account paid sale %1.</source>
        <translation>Aucun compte n&apos;a payé la vente %1.</translation>
    </message>
    <message>
        <source>No gift card paid sale %1.</source>
        <translation>Aucune carte cadeau n&apos;a payé la vente %1.</translation>
    </message>
</context>
<context>
    <name>reportcharts</name>
    <message>
        <source>Revenue by hour of day</source>
        <translation>Recettes par heure de la journée</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Table-time revenue by table</source>
        <translation>Recettes du temps de table par table</translation>
    </message>
    <message>
        <source>Table-time revenue</source>
        <translation>Recettes du temps de table</translation>
    </message>
    <message>
        <source>Revenue by weekday and hour</source>
        <translation>Recette par jour de la semaine et par heure</translation>
    </message>
    <message>
        <source>%1 (the best hour)</source>
        <translation>%1 (la meilleure heure)</translation>
    </message>
</context>
<context>
    <name>reportprint</name>
    <message>
        <source>Period: </source>
        <translation>Période : </translation>
    </message>
    <message>
        <source>Printed </source>
        <translation>Imprimé le </translation>
    </message>
    <message>
        <source>[chart %1]</source>
        <translation>[graphique %1]</translation>
    </message>
</context>
<context>
    <name>reportrun</name>
    <message>
        <source>Day Report</source>
        <translation>Rapport du jour</translation>
    </message>
    <message>
        <source>Sales by Item and Group</source>
        <translation>Ventes par article et groupe</translation>
    </message>
    <message>
        <source>Table Use</source>
        <translation>Occupation des tables</translation>
    </message>
    <message>
        <source>Peak Hours</source>
        <translation>Heures de pointe</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Day Closes</source>
        <translation>Clôtures de journée</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Member Accounts</source>
        <translation>Comptes des membres</translation>
    </message>
</context>
<context>
    <name>reporttables</name>
    <message>
        <source>Table %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>Day Report</source>
        <translation>Rapport du jour</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Compté</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Table time</source>
        <translation>Temps de table</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>Taxe perçue</translation>
    </message>
    <message>
        <source>Change given</source>
        <translation>Monnaie rendue</translation>
    </message>
    <message>
        <source>Cash less change</source>
        <translation>Espèces moins monnaie rendue</translation>
    </message>
    <message>
        <source>Till %1 counted %2 %3 (RN %4)</source>
        <translation>Caisse %1 comptée %2 %3 (RN %4)</translation>
    </message>
    <message>
        <source>No till was counted in the period.</source>
        <translation>Aucune caisse n&apos;a été comptée sur la période.</translation>
    </message>
    <message>
        <source>Open tab: Table %1 Player %2</source>
        <translation>Ardoise ouverte : table %1 joueur %2</translation>
    </message>
    <message>
        <source>Open tabs now</source>
        <translation>Ardoises ouvertes maintenant</translation>
    </message>
    <message>
        <source>No sale was posted in the period.</source>
        <translation>Aucune vente n&apos;a été encaissée sur la période.</translation>
    </message>
    <message>
        <source>Sales by Item and Group</source>
        <translation>Ventes par article et groupe</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Nothing was sold in the period.</source>
        <translation>Rien n&apos;a été vendu sur la période.</translation>
    </message>
    <message>
        <source>Table Use</source>
        <translation>Occupation des tables</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Player-hours</source>
        <translation>Heures-joueurs</translation>
    </message>
    <message>
        <source>Table-hours</source>
        <translation>Heures-tables</translation>
    </message>
    <message>
        <source>Table-time revenue</source>
        <translation>Recettes du temps de table</translation>
    </message>
    <message>
        <source>Revenue per table-hour</source>
        <translation>Recettes par heure-table</translation>
    </message>
    <message>
        <source>Occupancy %</source>
        <translation>Occupation %</translation>
    </message>
    <message>
        <source>All tables</source>
        <translation>Toutes les tables</translation>
    </message>
    <message>
        <source>Peak Hours</source>
        <translation>Heures de pointe</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <source>Tables in use</source>
        <translation>Tables occupées</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>%1 table-time sale(s) of %2 were posted without their charge history: their hours are not known, so the hours, the occupancy and the revenue per table-hour of those tables are not shown (n/a), and the revenue per table-hour of the others counts only sales with history.</source>
        <translation>%1 vente(s) de temps de table sur %2 ont été encaissées sans historique : leurs heures sont inconnues, donc les heures, l&apos;occupation et les recettes par heure-table de ces tables ne sont pas affichées (n/a), et les recettes par heure-table des autres ne comptent que les ventes avec historique.</translation>
    </message>
    <message>
        <source>Table time of %1 names no table and is counted in the total only.</source>
        <translation>Le temps de table de %1 n&apos;indique aucune table et ne compte que dans le total.</translation>
    </message>
    <message>
        <source>The hall has no opening hours in the period (Settings): no occupancy.</source>
        <translation>La salle n&apos;a pas d&apos;heures d&apos;ouverture sur la période (Réglages) : pas d&apos;occupation.</translation>
    </message>
    <message>
        <source>Tables in use are not known for the period: some or all of its table-time sales were posted without their charge history.</source>
        <translation>Les tables occupées de la période sont inconnues : une partie ou la totalité de ses ventes de temps de table ont été encaissées sans historique.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservées</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Honorées</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulées</translation>
    </message>
    <message>
        <source>No-shows</source>
        <translation>Absents</translation>
    </message>
    <message>
        <source>Still booked</source>
        <translation>Encore réservées</translation>
    </message>
    <message>
        <source>Walk-ins</source>
        <translation>Sans réservation</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Installés</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Partis</translation>
    </message>
    <message>
        <source>Average wait (min)</source>
        <translation>Attente moyenne (min)</translation>
    </message>
    <message>
        <source>Longest wait (min)</source>
        <translation>Attente la plus longue (min)</translation>
    </message>
    <message>
        <source>League nights are not counted as reservations.</source>
        <translation>Les soirées de ligue ne comptent pas comme réservations.</translation>
    </message>
    <message>
        <source>Discount: %1</source>
        <translation>Remise : %1</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Remises</translation>
    </message>
    <message>
        <source>Refunds and voids</source>
        <translation>Remboursements et annulations</translation>
    </message>
    <message>
        <source>Top-ups (held for members)</source>
        <translation>Recharges (dues aux membres)</translation>
    </message>
    <message>
        <source>Gift cards sold (held)</source>
        <translation>Cartes cadeau vendues (dues)</translation>
    </message>
    <message>
        <source>Packages of hours sold (held for members)</source>
        <translation>Forfaits d&apos;heures vendus (dus aux membres)</translation>
    </message>
    <message>
        <source>Package hours used (%1, revenue)</source>
        <translation>Heures de forfait utilisées (%1, chiffre d&apos;affaires)</translation>
    </message>
    <message>
        <source>Package hours expired (written off)</source>
        <translation>Heures de forfait expirées (passées en perte)</translation>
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
        <translation>    Numéro de caisse = </translation>
    </message>
    <message>
        <source>    Closed Date=</source>
        <translation>    Date de clôture=</translation>
    </message>
</context>
<context>
    <name>saledisplay</name>
    <message>
        <source>Sub-Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Void %1</source>
        <translation>Annulé %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Monnaie</translation>
    </message>
</context>
<context>
    <name>salesjournal</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>VOID of sale %1</source>
        <translation>ANNULATION de la vente %1</translation>
    </message>
    <message>
        <source>REFUND of sale %1</source>
        <translation>REMBOURSEMENT de la vente %1</translation>
    </message>
</context>
<context>
    <name>screenmenu</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The settings row is missing.</source>
        <translation>La ligne des réglages est absente.</translation>
    </message>
</context>
<context>
    <name>settingsinput</name>
    <message>
        <source>The tax rate is a percentage from 0 to 100.</source>
        <translation>Le taux de taxe est un pourcentage de 0 à 100.</translation>
    </message>
    <message>
        <source>Please enter the opening time of %1 as HH:MM, from 00:00 to 23:59.</source>
        <translation>Veuillez saisir l&apos;heure d&apos;ouverture du %1 au format HH:MM, de 00:00 à 23:59.</translation>
    </message>
    <message>
        <source>Please enter the closing time of %1 as HH:MM, from 00:00 to 23:59.</source>
        <translation>Veuillez saisir l&apos;heure de fermeture du %1 au format HH:MM, de 00:00 à 23:59.</translation>
    </message>
    <message>
        <source>the printer&apos;s host name or address, with &quot;:port&quot; when it is not 9100</source>
        <translation>le nom d&apos;hôte ou l&apos;adresse de l&apos;imprimante, avec &quot;:port&quot; s&apos;il n&apos;est pas 9100</translation>
    </message>
    <message>
        <source>the printer&apos;s device file, such as /dev/usb/lp0</source>
        <translation>le fichier de périphérique de l&apos;imprimante, par exemple /dev/usb/lp0</translation>
    </message>
    <message>
        <source>the serial port, such as /dev/ttyS0, with &quot;:baud&quot; when it is not 9600</source>
        <translation>le port série, par exemple /dev/ttyS0, avec &quot;:bauds&quot; s&apos;il n&apos;est pas 9600</translation>
    </message>
    <message>
        <source>Please enter the receipt printer&apos;s address: %1.</source>
        <translation>Veuillez saisir l&apos;adresse de l&apos;imprimante à tickets : %1.</translation>
    </message>
    <message>
        <source>The printer&apos;s code page has no %1 sign. Please choose one that has the hall&apos;s currency sign.</source>
        <translation>La page de codes de l&apos;imprimante n&apos;a pas le signe %1. Veuillez en choisir une qui a le signe de la monnaie de la salle.</translation>
    </message>
    <message>
        <source>Please enter the customer display&apos;s serial port, such as /dev/ttyUSB0, with &quot;:baud&quot; when it is not 9600; or leave it empty.</source>
        <translation>Veuillez saisir le port série de l&apos;afficheur client, par exemple /dev/ttyUSB0, avec &quot;:bauds&quot; s&apos;il n&apos;est pas 9600 ; ou laissez-le vide.</translation>
    </message>
    <message>
        <source>Please enter how many minutes ahead a reservation shows on its table, from 0 to %1.</source>
        <translation>Veuillez saisir combien de minutes avant une réservation s&apos;affiche sur sa table, de 0 à %1.</translation>
    </message>
    <message>
        <source>Please enter how many minutes late a party may come before it is a no-show, from 0 to %1.</source>
        <translation>Veuillez saisir combien de minutes de retard un groupe peut avoir avant d&apos;être compté absent, de 0 à %1.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 366 days.</source>
        <translation>Veuillez garder les copies de 0 à 366 jours.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 260 weeks.</source>
        <translation>Veuillez garder les copies de 0 à 260 semaines.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 600 months.</source>
        <translation>Veuillez garder les copies de 0 à 600 mois.</translation>
    </message>
    <message>
        <source>Please let the backups take from 1 to 90 percent of the disk.</source>
        <translation>Veuillez laisser aux sauvegardes de 1 à 90 pour cent du disque.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Database Upgraded</source>
        <translation>Base de données mise à jour</translation>
    </message>
</context>
<context>
    <name>statement</name>
    <message>
        <source>, sale %1</source>
        <translation>, vente %1</translation>
    </message>
    <message>
        <source>Top-up</source>
        <translation>Recharge</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Remboursement</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajustement</translation>
    </message>
    <message>
        <source>Package sold</source>
        <translation>Forfait vendu</translation>
    </message>
    <message>
        <source>Package time used</source>
        <translation>Temps de forfait utilisé</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expiré</translation>
    </message>
    <message>
        <source>Statement of Account</source>
        <translation>Relevé de compte</translation>
    </message>
    <message>
        <source>%1, member %2</source>
        <translation>%1, membre %2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Du %1 au %2</translation>
    </message>
    <message>
        <source>Opening balance %1</source>
        <translation>Solde d&apos;ouverture %1</translation>
    </message>
    <message>
        <source>%1 %2  %3  %4  balance %5</source>
        <translation>%1 %2  %3  %4  solde %5</translation>
    </message>
    <message>
        <source>No entries in the period.</source>
        <translation>Aucune opération sur la période.</translation>
    </message>
    <message>
        <source>Closing balance %1</source>
        <translation>Solde de clôture %1</translation>
    </message>
    <message>
        <source>Credit limit %1</source>
        <translation>Limite de crédit %1</translation>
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
        <translation>Table </translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Libre</translation>
    </message>
</context>
<context>
    <name>tablechanges</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
</context>
<context>
    <name>tablehold</name>
    <message>
        <source>Tables can only be held inside a transaction.</source>
        <translation>Les tables ne peuvent être retenues qu&apos;à l&apos;intérieur d&apos;une transaction.</translation>
    </message>
</context>
<context>
    <name>tillclosing</name>
    <message>
        <source>Till &quot;%1&quot; is no longer on file.</source>
        <translation>La caisse « %1 » n&apos;est plus enregistrée.</translation>
    </message>
    <message>
        <source>The counter of day closes is missing from the file.</source>
        <translation>Le compteur des clôtures de journée manque dans le fichier.</translation>
    </message>
</context>
<context>
    <name>tillcount</name>
    <message>
        <source>Dollar Coins</source>
        <translation>Pièces d&apos;un dollar</translation>
    </message>
    <message>
        <source>Half Dollars</source>
        <translation>Demi-dollars</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quarters (25 cents)</translation>
    </message>
    <message>
        <source>Dimes</source>
        <translation>Dimes (10 cents)</translation>
    </message>
    <message>
        <source>Nickels</source>
        <translation>Nickels (5 cents)</translation>
    </message>
    <message>
        <source>Pennies</source>
        <translation>Pennies (1 cent)</translation>
    </message>
    <message>
        <source>Till &quot;</source>
        <translation>La caisse « </translation>
    </message>
    <message>
        <source> is in use at workstation %1.
</source>
        <translation> est utilisée au poste %1.
</translation>
    </message>
    <message>
        <source>It must be signed out there before it may be counted.</source>
        <translation>Elle doit y être libérée avant d&apos;être comptée.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
</source>
        <translation> a une vente en cours au poste %1.
</translation>
    </message>
    <message>
        <source>The sale must be posted or quit before this till may be counted.</source>
        <translation>La vente doit être encaissée ou abandonnée avant que cette caisse soit comptée.</translation>
    </message>
    <message>
        <source>&quot; is in use.
</source>
        <translation> » est utilisée.
</translation>
    </message>
    <message>
        <source>You must sign this till out before it may be counted.</source>
        <translation>Cette caisse doit être libérée avant d&apos;être comptée.</translation>
    </message>
    <message>
        <source>Till </source>
        <translation>Caisse </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> n&apos;est pas enregistré.</translation>
    </message>
</context>
<context>
    <name>tillprompt</name>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Till not on file.</source>
        <translation>Caisse non enregistrée.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Erreur de caisse</translation>
    </message>
    <message>
        <source>A till must be assigned.
Enter the new till number:</source>
        <translation>Une caisse doit être attribuée.
Saisissez le numéro de la nouvelle caisse :</translation>
    </message>
    <message>
        <source>Assign Till</source>
        <translation>Attribuer une caisse</translation>
    </message>
    <message>
        <source>End Program</source>
        <translation>Quitter le programme</translation>
    </message>
</context>
<context>
    <name>tillread</name>
    <message>
        <source>READ TILL (X) - NOT A COUNT-DOWN</source>
        <translation>LECTURE DE CAISSE (X) - PAS UN COMPTAGE</translation>
    </message>
    <message>
        <source>Till Number = </source>
        <translation>Numéro de caisse = </translation>
    </message>
    <message>
        <source>Running Totals:</source>
        <translation>Totaux en cours :</translation>
    </message>
    <message>
        <source>Total %1 = </source>
        <translation>Total %1 = </translation>
    </message>
    <message>
        <source>Till Total = </source>
        <translation>Total de la caisse = </translation>
    </message>
    <message>
        <source>Starting Cash = </source>
        <translation>Fond de caisse = </translation>
    </message>
    <message>
        <source>Total Sales = </source>
        <translation>Total des ventes = </translation>
    </message>
    <message>
        <source>Sales = </source>
        <translation>Ventes = </translation>
    </message>
    <message>
        <source>Last Count-Down = </source>
        <translation>Dernier comptage = </translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Read At = </source>
        <translation>Lue le = </translation>
    </message>
    <message>
        <source>Paid In %1 at %2 by %3: %4</source>
        <translation>Apport %1 à %2 par %3 : %4</translation>
    </message>
    <message>
        <source>Paid Out %1 at %2 by %3: %4</source>
        <translation>Retrait %1 à %2 par %3 : %4</translation>
    </message>
</context>
<context>
    <name>tillreport</name>
    <message>
        <source>Total %1 = </source>
        <translation>Total %1 = </translation>
    </message>
    <message>
        <source>Till Number = </source>
        <translation>Numéro de caisse = </translation>
    </message>
    <message>
        <source>User Totals:</source>
        <translation>Totaux comptés :</translation>
    </message>
    <message>
        <source>Till Total = </source>
        <translation>Total de la caisse = </translation>
    </message>
    <message>
        <source>Starting Cash = </source>
        <translation>Fond de caisse = </translation>
    </message>
    <message>
        <source>Total Sales = </source>
        <translation>Total des ventes = </translation>
    </message>
    <message>
        <source>System Totals:</source>
        <translation>Totaux du système :</translation>
    </message>
    <message>
        <source>Variance = </source>
        <translation>Écart = </translation>
    </message>
    <message>
        <source>Date Closed = </source>
        <translation>Date de clôture = </translation>
    </message>
    <message>
        <source>Z Number = </source>
        <translation>Numéro Z = </translation>
    </message>
    <message>
        <source>The receipt printer is out of paper.</source>
        <translation>L&apos;imprimante à tickets n&apos;a plus de papier.</translation>
    </message>
    <message>
        <source>The receipt printer&apos;s cover is open.</source>
        <translation>Le capot de l&apos;imprimante à tickets est ouvert.</translation>
    </message>
    <message>
        <source>The receipt printer cannot be reached: %1</source>
        <translation>L&apos;imprimante à tickets est injoignable : %1</translation>
    </message>
    <message>
        <source>
The till report %1 was not printed. It is stored; it can be printed again with Reprint.</source>
        <translation>
Le rapport de caisse %1 n&apos;a pas été imprimé. Il est enregistré ; il peut être réimprimé avec Réimpression.</translation>
    </message>
    <message>
        <source>Till Report</source>
        <translation>Rapport de caisse</translation>
    </message>
    <message>
        <source>Paid In = </source>
        <translation>Apports = </translation>
    </message>
    <message>
        <source>Paid Out = </source>
        <translation>Retraits = </translation>
    </message>
</context>
<context>
    <name>tillstore</name>
    <message>
        <source>Please enter the starting cash as an amount.</source>
        <translation>Veuillez saisir le fond de caisse comme un montant.</translation>
    </message>
    <message>
        <source>The starting cash cannot be negative.</source>
        <translation>Le fond de caisse ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot;</source>
        <translation>Caisse « %1 »</translation>
    </message>
    <message>
        <source>Please enter a till number.</source>
        <translation>Veuillez saisir un numéro de caisse.</translation>
    </message>
    <message>
        <source>&quot;-1&quot; stands for no till; please choose another till number.</source>
        <translation>« -1 » signifie aucune caisse ; veuillez choisir un autre numéro.</translation>
    </message>
    <message>
        <source>A till number has at most 5 characters.</source>
        <translation>Un numéro de caisse a 5 caractères au plus.</translation>
    </message>
    <message>
        <source>A till number cannot hold a quote or an apostrophe.</source>
        <translation>Un numéro de caisse ne peut contenir ni guillemet ni apostrophe.</translation>
    </message>
    <message>
        <source> is already on file.</source>
        <translation> est déjà enregistrée.</translation>
    </message>
    <message>
        <source> differs from </source>
        <translation> diffère de </translation>
    </message>
    <message>
        <source> is no longer on file.</source>
        <translation> n&apos;est plus enregistrée.</translation>
    </message>
    <message>
        <source> only in the case of a letter outside A to Z, so the two would be taken for each other.
Please choose another till number.</source>
        <translation> que par la casse d&apos;une lettre hors de A à Z ; les deux seraient confondues.
Veuillez choisir un autre numéro de caisse.</translation>
    </message>
    <message>
        <source> has sales since its last count-down.
Count the till down before changing its starting cash.</source>
        <translation> a des ventes depuis son dernier comptage.
Comptez la caisse avant de changer son fond.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
Post or quit that sale before changing the starting cash.</source>
        <translation> a une vente en cours au poste %1.
Encaissez ou abandonnez cette vente avant de changer le fond de caisse.</translation>
    </message>
    <message>
        <source> is assigned to workstation %1.
Sign it out there before changing its starting cash.</source>
        <translation> est attribuée au poste %1.
Libérez-la là-bas avant de changer son fond.</translation>
    </message>
    <message>
        <source> is assigned to this workstation.
Sign it out in Till Management before removing it.</source>
        <translation> est attribuée à ce poste.
Libérez-la dans la gestion des caisses avant de la retirer.</translation>
    </message>
    <message>
        <source> is assigned to workstation %1.
Sign it out there before removing it.</source>
        <translation> est attribuée au poste %1.
Libérez-la là-bas avant de la retirer.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
Post or quit that sale before removing the till.</source>
        <translation> a une vente en cours au poste %1.
Encaissez ou abandonnez cette vente avant de retirer la caisse.</translation>
    </message>
    <message>
        <source> has sales since its last count-down.
Count the till down before removing it.</source>
        <translation> a des ventes depuis son dernier comptage.
Comptez la caisse avant de la retirer.</translation>
    </message>
</context>
<context>
    <name>timeclock</name>
    <message>
        <source>Please enter when the shift began, as a date and a time the hall&apos;s clock showed.</source>
        <translation>Veuillez saisir quand le service a commencé, sous la forme de la date et de l&apos;heure qu&apos;indiquait l&apos;horloge de la salle.</translation>
    </message>
    <message>
        <source>A punch cannot be in the future.</source>
        <translation>Un pointage ne peut pas être dans l&apos;avenir.</translation>
    </message>
    <message>
        <source>The shift must end after it began.</source>
        <translation>Le service doit finir après avoir commencé.</translation>
    </message>
    <message>
        <source>A shift is at most 24 hours long.</source>
        <translation>Un service dure 24 heures au plus.</translation>
    </message>
    <message>
        <source>%1 is already clocked in since %2.</source>
        <translation>%1 est déjà pointé depuis %2.</translation>
    </message>
    <message>
        <source>The shift overlaps another of %1&apos;s shifts: %2.</source>
        <translation>Le service chevauche un autre service de %1 : %2.</translation>
    </message>
    <message>
        <source>Employee %1 is no longer on file.</source>
        <translation>L&apos;employé %1 n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>The shift is no longer on file.</source>
        <translation>Le service n&apos;est plus enregistré.</translation>
    </message>
    <message>
        <source>The hall&apos;s clock never showed %1 (the clocks went forward).</source>
        <translation>L&apos;horloge de la salle n&apos;a jamais indiqué %1 (on a avancé l&apos;heure).</translation>
    </message>
    <message>
        <source>Employee %1 is not on file.</source>
        <translation>L&apos;employé %1 n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>(clocked in)</source>
        <translation>(en service)</translation>
    </message>
</context>
<context>
    <name>weekdays</name>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim</translation>
    </message>
</context>
<context>
    <name>workstationtill</name>
    <message>
        <source>Till %1 has a sale in progress at workstation %2.</source>
        <translation>La caisse %1 a une vente en cours au poste %2.</translation>
    </message>
    <message>
        <source>Till %1 is assigned to workstation %2.</source>
        <translation>La caisse %1 est attribuée au poste %2.</translation>
    </message>
    <message>
        <source>Till %1 is not assigned to any workstation.</source>
        <translation>La caisse %1 n&apos;est attribuée à aucun poste.</translation>
    </message>
    <message>
        <source>Till %1 is assigned to this workstation.
Sign it out in Till Management.</source>
        <translation>La caisse %1 est attribuée à ce poste.
Libérez-la dans la gestion des caisses.</translation>
    </message>
</context>
</TS>
