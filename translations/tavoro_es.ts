<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Tavoro %1</source>
        <translation>Tavoro %1</translation>
    </message>
    <message>
        <source>The front desk of a pool hall.</source>
        <translation>El mostrador de una sala de billar.</translation>
    </message>
    <message>
        <source>Tavoro is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Tavoro es software libre: puede redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, ya sea la versión 3 de la Licencia o (a su elección) cualquier versión posterior (GPL-3.0-or-later). Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>The full text of the licence is in /usr/share/common-licenses/GPL-3 (named by /usr/share/doc/tavoro/copyright), in the file LICENSE of the source, and at https://www.gnu.org/licenses/gpl-3.0.html.</source>
        <translation>El texto completo de la licencia está en /usr/share/common-licenses/GPL-3 (indicado en /usr/share/doc/tavoro/copyright), en el archivo LICENSE del código fuente y en https://www.gnu.org/licenses/gpl-3.0.html.</translation>
    </message>
    <message>
        <source>Built on:</source>
        <translation>Construido con:</translation>
    </message>
    <message>
        <source>Qt %1 (Widgets, SQL, Print Support), under the GNU LGPL 3.0</source>
        <translation>Qt %1 (Widgets, SQL, Print Support), bajo la GNU LGPL 3.0</translation>
    </message>
    <message>
        <source>Qt Charts, under the GNU GPL 3.0</source>
        <translation>Qt Charts, bajo la GNU GPL 3.0</translation>
    </message>
    <message>
        <source>libsodium %1, under the ISC licence</source>
        <translation>libsodium %1, bajo la licencia ISC</translation>
    </message>
    <message>
        <source>SQLite, in the public domain</source>
        <translation>SQLite, de dominio público</translation>
    </message>
    <message>
        <source>libpq, PostgreSQL&apos;s client library, under the PostgreSQL Licence</source>
        <translation>libpq, la biblioteca cliente de PostgreSQL, bajo la Licencia PostgreSQL</translation>
    </message>
</context>
<context>
    <name>AlarmPanel</name>
    <message>
        <source>Set one of the alarm amounts:</source>
        <translation>Indique uno de los valores de la alarma:</translation>
    </message>
    <message>
        <source>Number of Minutes</source>
        <translation>Número de minutos</translation>
    </message>
    <message>
        <source>Amount %1</source>
        <translation>Importe %1</translation>
    </message>
    <message>
        <source>Is the information correct? (Y/N)</source>
        <translation>¿Son correctos los datos? (Y/N)</translation>
    </message>
    <message>
        <source>You can only set one type of alarm.</source>
        <translation>Solo se puede poner un tipo de alarma.</translation>
    </message>
    <message>
        <source>Alarm Error</source>
        <translation>Error de alarma</translation>
    </message>
    <message>
        <source>The number of minutes can be at most 32767.</source>
        <translation>El número de minutos puede ser como máximo 32767.</translation>
    </message>
</context>
<context>
    <name>BackupRunner</name>
    <message>
        <source>Making room for the backup copy...</source>
        <translation>Haciendo sitio para la copia de seguridad...</translation>
    </message>
    <message>
        <source>Writing the backup copy of the file...</source>
        <translation>Escribiendo la copia de seguridad del archivo...</translation>
    </message>
    <message>
        <source>Checking the backup copy...</source>
        <translation>Comprobando la copia de seguridad...</translation>
    </message>
    <message>
        <source>Removing the backup copies the settings no longer keep...</source>
        <translation>Quitando las copias de seguridad que los ajustes ya no guardan...</translation>
    </message>
</context>
<context>
    <name>CounterDevices</name>
    <message>
        <source>No printer is set up.</source>
        <translation>No hay ninguna impresora configurada.</translation>
    </message>
    <message>
        <source>The cash drawer did not open: %1</source>
        <translation>El cajón no se abrió: %1</translation>
    </message>
    <message>
        <source>The customer display does not answer: %1</source>
        <translation>El visor del cliente no responde: %1</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>The file %1 is damaged: %2
It is left as it was. Put a backup copy in its place before the program uses it.</source>
        <translation>El archivo %1 está dañado: %2
Se deja como estaba. Ponga una copia de seguridad en su lugar antes de que el programa lo use.</translation>
    </message>
    <message>
        <source>The file %1 was upgraded from version %2 to version %3 (%4). A copy of it as it was is %5.</source>
        <translation>El archivo %1 se actualizó de la versión %2 a la versión %3 (%4). Una copia de cómo estaba es %5.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: no space is left on its disk. Make room on it and start again; nothing was changed.
(%2)</source>
        <translation>No se puede abrir el archivo %1: no queda espacio en su disco. Libere espacio y vuelva a empezar; no se cambió nada.
(%2)</translation>
    </message>
    <message>
        <source>The file %1 is missing, but the log files of its last session are still beside it:
%2
They may hold the last sales. Put %3 back in its folder, or, if it is truly lost, move these log files to another folder before a new file is set up. Nothing was changed.</source>
        <translation>Falta el archivo %1, pero los archivos de registro de su última sesión siguen a su lado:
%2
Pueden contener las últimas ventas. Vuelva a poner %3 en su carpeta o, si de verdad se ha perdido, mueva estos archivos de registro a otra carpeta antes de crear un archivo nuevo. No se cambió nada.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (%2).</source>
        <translation>No se puede escribir en el archivo %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>No se puede leer el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is in use by another copy of the program.</source>
        <translation>Otra copia del programa está usando el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written (its lock file %1.lock cannot be made: %2).</source>
        <translation>No se puede escribir en el archivo %1 (no se puede crear su archivo de bloqueo %1.lock: %2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is locked by another program: %2</source>
        <translation>Otro programa tiene bloqueado el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a Tavoro database.</source>
        <translation>El archivo %1 no es una base de datos de Tavoro.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 was written by a newer version of Tavoro (schema version %2; this program reads up to version %3). It is left as it was: open it with that newer version.</source>
        <translation>El archivo %1 lo escribió una versión más reciente de Tavoro (versión de esquema %2; este programa lee hasta la versión %3). Se deja como estaba: ábralo con esa versión más reciente.</translation>
    </message>
    <message>
        <source>The file %1 is not a Tavoro database: %2.</source>
        <translation>El archivo %1 no es una base de datos de Tavoro: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be prepared for use: %2</source>
        <translation>No se puede preparar el archivo %1 para su uso: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: it already exists.</source>
        <translation>No se puede crear el archivo %1: ya existe.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: the log files of an earlier session are still beside it (%2).</source>
        <translation>No se puede crear el archivo %1: los archivos de registro de una sesión anterior siguen a su lado (%2).</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be created: no space is left on its disk. Make room on it and start again.
(%2)</source>
        <translation>No se puede crear el archivo %1: no queda espacio en su disco. Libere espacio y vuelva a empezar.
(%2)</translation>
    </message>
    <message>
        <source>The file %1 could not be upgraded: its copy %2 could not be written (%3). The file is left as it was.</source>
        <translation>No se pudo actualizar el archivo %1: no se pudo escribir su copia %2 (%3). El archivo se deja como estaba.</translation>
    </message>
    <message>
        <source>From version %1 to %2; the file as it was is kept as %3</source>
        <translation>De la versión %1 a la %2; el archivo tal como estaba se guarda como %3</translation>
    </message>
    <message>
        <source>The file %1 could not be upgraded from version %2 to version %3 (%4). The file is left as it was; a copy of it is %5.</source>
        <translation>No se pudo actualizar el archivo %1 de la versión %2 a la versión %3 (%4). El archivo se deja como estaba; una copia suya es %5.</translation>
    </message>
    <message>
        <source>Database error: no row added (%1)</source>
        <translation>Error de base de datos: no se añadió ninguna fila (%1)</translation>
    </message>
    <message>
        <source>Database error: %1</source>
        <translation>Error de base de datos: %1</translation>
    </message>
    <message>
        <source>The file %1 is no longer the file the program opened: it was deleted, moved or replaced while the program ran. Nothing was stored. Put the file back in its place, then try again.</source>
        <translation>El archivo %1 ya no es el que abrió el programa: se borró, movió o sustituyó mientras el programa funcionaba. No se guardó nada. Vuelva a poner el archivo en su sitio y reinténtelo.</translation>
    </message>
    <message>
        <source>The connection to the database %1 was lost while the action was being stored: it may have been stored or not.</source>
        <translation>Se perdió la conexión con la base de datos %1 mientras se guardaba la acción: puede que se haya guardado o no.</translation>
    </message>
    <message>
        <source>The row being changed is no longer on file (%1): nothing was changed.</source>
        <translation>La fila que se cambiaba ya no está registrada (%1): no se cambió nada.</translation>
    </message>
    <message>
        <source>The row being removed is no longer on file (%1).</source>
        <translation>La fila que se quitaba ya no está registrada (%1).</translation>
    </message>
    <message>
        <source>The value &quot;%1&quot; cannot be stored in the column %2.</source>
        <translation>El valor «%1» no se puede guardar en la columna %2.</translation>
    </message>
    <message>
        <source>The server configuration names no database.</source>
        <translation>La configuración del servidor no indica ninguna base de datos.</translation>
    </message>
    <message>
        <source>The server port must be a number from 1 to 65535.</source>
        <translation>El puerto del servidor debe ser un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>The TLS mode &quot;%1&quot; is not one of %2.</source>
        <translation>El modo TLS «%1» no es uno de %2.</translation>
    </message>
    <message>
        <source>The server %1 is not on this computer: its TLS mode must be require, verify-ca or verify-full, not %2%3.</source>
        <translation>El servidor %1 no está en este ordenador: su modo TLS debe ser require, verify-ca o verify-full, no %2%3.</translation>
    </message>
    <message>
        <source>The server words cannot be read (%1); write them as key=value, separated by blanks.</source>
        <translation>No se pueden leer los datos del servidor (%1); escríbalos como key=value, separados por espacios.</translation>
    </message>
    <message>
        <source>The server configuration must not hold a password: put it in the PostgreSQL password file (~/.pgpass).</source>
        <translation>La configuración del servidor no debe contener una contraseña: póngala en el archivo de contraseñas de PostgreSQL (~/.pgpass).</translation>
    </message>
    <message>
        <source>The server word &quot;%1&quot; is not known (known: host, port, dbname, user, sslmode).</source>
        <translation>El dato de servidor «%1» no se conoce (conocidos: host, port, dbname, user, sslmode).</translation>
    </message>
    <message>
        <source>The settings file %1 must not hold a password: put it in the PostgreSQL password file (~/.pgpass).</source>
        <translation>El archivo de ajustes %1 no debe contener una contraseña: póngala en el archivo de contraseñas de PostgreSQL (~/.pgpass).</translation>
    </message>
    <message>
        <source>The database %1 cannot be read: %2</source>
        <translation>No se puede leer la base de datos %1: %2</translation>
    </message>
    <message>
        <source>The database %1 has the collation %2 and character type %3; Tavoro needs both to be C. Create it with CREATE DATABASE ... TEMPLATE template0 ENCODING &apos;UTF8&apos; LC_COLLATE &apos;C&apos; LC_CTYPE &apos;C&apos;.</source>
        <translation>La base de datos %1 tiene la intercalación %2 y el tipo de carácter %3; Tavoro necesita C en ambos. Créela con CREATE DATABASE ... TEMPLATE template0 ENCODING &apos;UTF8&apos; LC_COLLATE &apos;C&apos; LC_CTYPE &apos;C&apos;.</translation>
    </message>
    <message>
        <source>The database %1 cannot be reached: %2</source>
        <translation>No se puede acceder a la base de datos %1: %2</translation>
    </message>
    <message>
        <source>The database %1 holds no tables yet.</source>
        <translation>La base de datos %1 aún no tiene tablas.</translation>
    </message>
    <message>
        <source>The database %1 is not a Tavoro database.</source>
        <translation>La base de datos %1 no es una base de datos de Tavoro.</translation>
    </message>
    <message>
        <source>The database %1 was written by a newer version of Tavoro (schema version %2; this program reads up to version %3).</source>
        <translation>La base de datos %1 la escribió una versión más reciente de Tavoro (versión de esquema %2; este programa lee hasta la versión %3).</translation>
    </message>
    <message>
        <source>The database %1 is not a Tavoro database: %2.</source>
        <translation>La base de datos %1 no es una base de datos de Tavoro: %2.</translation>
    </message>
    <message>
        <source>The database %1 is not empty: another workstation may have set it up just now. Start the program again.</source>
        <translation>La base de datos %1 no está vacía: quizá otro puesto acaba de configurarla. Vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The database %1 could not be upgraded from version %2 (%3). It is left as it was.</source>
        <translation>No se pudo actualizar la base de datos %1 desde la versión %2 (%3). Se deja como estaba.</translation>
    </message>
    <message>
        <source>The database %1 cannot pass on the other desks&apos; changes: %2</source>
        <translation>La base de datos %1 no puede transmitir los cambios de los otros puestos: %2</translation>
    </message>
    <message>
        <source>Another workstation was changing the same rows at the same moment. Nothing of this action was stored; please try it again.</source>
        <translation>Otro puesto cambiaba las mismas filas en ese mismo momento. No se guardó nada de esta acción; vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Another workstation is holding the same rows. Nothing of this action was stored; please try it again.</source>
        <translation>Otro puesto está reteniendo las mismas filas. No se guardó nada de esta acción; vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Database error: %1 (%2)</source>
        <translation>Error de base de datos: %1 (%2)</translation>
    </message>
    <message>
        <source>The connection to the database %1 was lost (%2). Nothing of it was stored; try again once the server is back.</source>
        <translation>Se perdió la conexión con la base de datos %1 (%2). No se guardó nada; vuelva a intentarlo cuando el servidor vuelva.</translation>
    </message>
    <message>
        <source>The database %1 cannot be reached: %2. Nothing was stored; try again once the server is back.</source>
        <translation>No se puede acceder a la base de datos %1: %2. No se guardó nada; vuelva a intentarlo cuando el servidor vuelva.</translation>
    </message>
</context>
<context>
    <name>DayCloses</name>
    <message>
        <source>Day Closes</source>
        <translation>Cierres del día</translation>
    </message>
    <message>
        <source>Z Number</source>
        <translation>Número Z</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Till Total</source>
        <translation>Total de caja</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Report Number</source>
        <translation>Número de informe</translation>
    </message>
    <message>
        <source>No till was counted down in this period.</source>
        <translation>En este periodo no se arqueó ninguna caja.</translation>
    </message>
    <message>
        <source>Z numbers %1 to %2; the variance of them all is %3.</source>
        <translation>Números Z del %1 al %2; la diferencia de todos ellos es %3.</translation>
    </message>
</context>
<context>
    <name>FirstStartDialog</name>
    <message>
        <source>Tavoro Set-up</source>
        <translation>Configuración de Tavoro</translation>
    </message>
    <message>
        <source>There is no database file yet at</source>
        <translation>Todavía no hay archivo de base de datos en</translation>
    </message>
    <message>
        <source>Charge sales tax</source>
        <translation>Cobrar impuesto sobre ventas</translation>
    </message>
    <message>
        <source>Business name:</source>
        <translation>Nombre del negocio:</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Calle:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Región:</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Código postal:</translation>
    </message>
    <message>
        <source>Phone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Other line:</source>
        <translation>Otra línea:</translation>
    </message>
    <message>
        <source>Tax rate (percent):</source>
        <translation>Tipo de impuesto (por ciento):</translation>
    </message>
    <message>
        <source>First till number:</source>
        <translation>Número de la primera caja:</translation>
    </message>
    <message>
        <source>Its starting cash:</source>
        <translation>Su fondo de caja:</translation>
    </message>
    <message>
        <source>First employee ID:</source>
        <translation>ID del primer empleado:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password again:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <source>Tables on the floor:</source>
        <translation>Mesas en la sala:</translation>
    </message>
    <message>
        <source>Hourly rate per table:</source>
        <translation>Tarifa por hora de cada mesa:</translation>
    </message>
    <message>
        <source>There are no tables yet in the database</source>
        <translation>Todavía no hay tablas en la base de datos</translation>
    </message>
    <message>
        <source>Answer these questions to create them there, for every workstation of the hall. If the hall&apos;s tables should be there already, Cancel: this workstation may be set up for another server or database.</source>
        <translation>Responda a estas preguntas para crearlas ahí, para todos los puestos del billar. Si las tablas del billar ya deberían estar ahí, cancele: quizá este puesto esté configurado para otro servidor u otra base de datos.</translation>
    </message>
</context>
<context>
    <name>FloorPlan</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Tbl </source>
        <translation>Mesa </translation>
    </message>
    <message>
        <source>Plyr=</source>
        <translation>Jug=</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>Table %1, players playing</source>
        <translation>Mesa %1, jugadores jugando</translation>
    </message>
</context>
<context>
    <name>HallFormat</name>
    <message>
        <source>day/month/year</source>
        <translation>día/mes/año</translation>
    </message>
    <message>
        <source>day.month.year</source>
        <translation>día.mes.año</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>año-mes-día</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mes/día/año</translation>
    </message>
</context>
<context>
    <name>HallFormatFields</name>
    <message>
        <source>Before the amount</source>
        <translation>Antes del importe</translation>
    </message>
    <message>
        <source>After the amount</source>
        <translation>Después del importe</translation>
    </message>
    <message>
        <source>Negative amounts in parentheses</source>
        <translation>Importes negativos entre paréntesis</translation>
    </message>
    <message>
        <source>Point (12.50)</source>
        <translation>Punto (12.50)</translation>
    </message>
    <message>
        <source>Comma (12,50)</source>
        <translation>Coma (12,50)</translation>
    </message>
    <message>
        <source>Comma (1,234)</source>
        <translation>Coma (1,234)</translation>
    </message>
    <message>
        <source>Point (1.234)</source>
        <translation>Punto (1.234)</translation>
    </message>
    <message>
        <source>Space (1 234)</source>
        <translation>Espacio (1 234)</translation>
    </message>
    <message>
        <source>Narrow space (1 234)</source>
        <translation>Espacio estrecho (1 234)</translation>
    </message>
    <message>
        <source>Apostrophe (1&apos;234)</source>
        <translation>Apóstrofo (1&apos;234)</translation>
    </message>
    <message>
        <source>Apostrophe (1’234)</source>
        <translation>Apóstrofo (1’234)</translation>
    </message>
    <message>
        <source>None (1234)</source>
        <translation>Ninguno (1234)</translation>
    </message>
    <message>
        <source>24-hour clock (21:05 rather than 9:05 PM)</source>
        <translation>Reloj de 24 horas (21:05 en lugar de 9:05 PM)</translation>
    </message>
    <message>
        <source>Begin CSV files with a byte-order mark</source>
        <translation>Empezar los archivos CSV con marca de orden de bytes (BOM)</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>Currency code</source>
        <translation>Código de moneda</translation>
    </message>
    <message>
        <source>Currency symbol</source>
        <translation>Símbolo de moneda</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Thousands separator</source>
        <translation>Separador de miles</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Language (from the next start)</source>
        <translation>Idioma (desde el próximo inicio)</translation>
    </message>
    <message>
        <source>Written as</source>
        <translation>Se escribe así</translation>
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
        <translation>Introduzca el código de tres letras de la moneda, por ejemplo EUR, USD o MXN.</translation>
    </message>
    <message>
        <source>Please enter the currency symbol as receipts show it, 1 to 5 characters without digits, blanks or separators.</source>
        <translation>Introduzca el símbolo de la moneda tal como aparece en los tiques: de 1 a 5 caracteres, sin cifras, espacios ni separadores.</translation>
    </message>
    <message>
        <source>The thousands separator cannot be the decimal separator.</source>
        <translation>El separador de miles no puede ser el separador decimal.</translation>
    </message>
</context>
<context>
    <name>HttpRelay</name>
    <message>
        <source>not an http address: %1</source>
        <translation>no es una dirección http: %1</translation>
    </message>
    <message>
        <source>no answer within %1 ms</source>
        <translation>sin respuesta en %1 ms</translation>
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
        <translation>Órdenes de menú:</translation>
    </message>
    <message>
        <source>On this screen:</source>
        <translation>En esta pantalla:</translation>
    </message>
    <message>
        <source>F1 = these keys; Alt and the underlined letter opens a menu or reaches a field.</source>
        <translation>F1 = estas teclas; Alt y la letra subrayada abre un menú o lleva a un campo.</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Órdenes de teclado</translation>
    </message>
</context>
<context>
    <name>LayoutMode</name>
    <message>
        <source>Layout Functions</source>
        <translation>Funciones de disposición</translation>
    </message>
    <message>
        <source>&amp;Add Table</source>
        <translation>&amp;Añadir mesa</translation>
    </message>
    <message>
        <source>&amp;Remove Table</source>
        <translation>Quita&amp;r mesa</translation>
    </message>
    <message>
        <source>&amp;Change Background Color</source>
        <translation>&amp;Cambiar color de fondo</translation>
    </message>
    <message>
        <source>&amp;Edit Table Settings</source>
        <translation>&amp;Editar ajustes de la mesa</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>A&amp;plicar cambios</translation>
    </message>
</context>
<context>
    <name>LightMarks</name>
    <message>
        <source>light?</source>
        <translation>¿luz?</translation>
    </message>
</context>
<context>
    <name>LightSwitchboardWorker</name>
    <message>
        <source>controller %1 is no longer set up</source>
        <translation>el controlador %1 ya no está configurado</translation>
    </message>
    <message>
        <source>controller %1 is not set up</source>
        <translation>el controlador %1 no está configurado</translation>
    </message>
</context>
<context>
    <name>Lights</name>
    <message>
        <source>Light controller %1 does not answer: %2</source>
        <translation>El controlador de luces %1 no responde: %2</translation>
    </message>
</context>
<context>
    <name>LightsReport</name>
    <message>
        <source>%1 on by %2: %3</source>
        <translation>%1 encendida por %2: %3</translation>
    </message>
    <message>
        <source>%1 off by %2: %3</source>
        <translation>%1 apagada por %2: %3</translation>
    </message>
    <message>
        <source>the till</source>
        <translation>la caja</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Minutes lit, nobody signed in</source>
        <translation>Minutos con luz, sin nadie en la mesa</translation>
    </message>
    <message>
        <source>Minutes signed in, light off</source>
        <translation>Minutos con la mesa abierta, luz apagada</translation>
    </message>
    <message>
        <source>Switched by hand</source>
        <translation>Encendida o apagada a mano</translation>
    </message>
    <message>
        <source>Every light followed the floor.</source>
        <translation>Todas las luces siguieron a la sala.</translation>
    </message>
    <message>
        <source>Minutes from the lights&apos; log, as the controllers confirmed them.</source>
        <translation>Minutos del registro de las luces, tal como los confirmaron los controladores.</translation>
    </message>
</context>
<context>
    <name>LightsSetup</name>
    <message>
        <source>A controller&apos;s number must be 1 to 999.</source>
        <translation>El número de un controlador debe ser de 1 a 999.</translation>
    </message>
    <message>
        <source>Controller %1 is set up twice.</source>
        <translation>El controlador %1 está configurado dos veces.</translation>
    </message>
    <message>
        <source>Controller %1 needs an address.</source>
        <translation>El controlador %1 necesita una dirección.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s address must be an http:// URL.</source>
        <translation>La dirección del controlador %1 debe ser una URL http://.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s URL must hold {channel} and {state}.</source>
        <translation>La URL del controlador %1 debe contener {channel} y {state}.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s port must be 1 to 65535.</source>
        <translation>El puerto del controlador %1 debe ser de 1 a 65535.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s unit ID must be 0 to 247.</source>
        <translation>El ID de unidad del controlador %1 debe ser de 0 a 247.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s baud rate must be 50 to 4000000.</source>
        <translation>La velocidad en baudios del controlador %1 debe ser de 50 a 4000000.</translation>
    </message>
    <message>
        <source>Controller %1&apos;s timeout must be 100 to 60000 ms.</source>
        <translation>El tiempo de espera del controlador %1 debe ser de 100 a 60000 ms.</translation>
    </message>
    <message>
        <source>Table %1 is given two lights.</source>
        <translation>La mesa %1 tiene dos luces asignadas.</translation>
    </message>
    <message>
        <source>Table %1&apos;s controller %2 is not set up.</source>
        <translation>El controlador %2 de la mesa %1 no está configurado.</translation>
    </message>
    <message>
        <source>Table %1&apos;s channel must be 1 to 255 on a relay board.</source>
        <translation>El canal de la mesa %1 debe ser de 1 a 255 en una placa de relés.</translation>
    </message>
    <message>
        <source>Table %1&apos;s channel must be 0 to 65535.</source>
        <translation>El canal de la mesa %1 debe ser de 0 a 65535.</translation>
    </message>
    <message>
        <source>Controller %1 channel %2 is given to two tables.</source>
        <translation>El canal %2 del controlador %1 está asignado a dos mesas.</translation>
    </message>
    <message>
        <source>The seconds a light stays on must be 0 to 3600.</source>
        <translation>Los segundos que una luz sigue encendida deben ser de 0 a 3600.</translation>
    </message>
</context>
<context>
    <name>ManualSwitch</name>
    <message>
        <source>Table %1 has no light set up.</source>
        <translation>La mesa %1 no tiene luz configurada.</translation>
    </message>
    <message>
        <source>Switch Light</source>
        <translation>Encender o apagar la luz</translation>
    </message>
    <message>
        <source>Why is table %1&apos;s light switched on?</source>
        <translation>¿Por qué se enciende la luz de la mesa %1?</translation>
    </message>
    <message>
        <source>Why is table %1&apos;s light switched off?</source>
        <translation>¿Por qué se apaga la luz de la mesa %1?</translation>
    </message>
    <message>
        <source>Nothing was switched: a reason is needed.</source>
        <translation>No se cambió nada: hace falta un motivo.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>MemberAccountPanel</name>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>S&amp;tatement</source>
        <translation>E&amp;xtracto</translation>
    </message>
    <message>
        <source>Adj&amp;ust Balance</source>
        <translation>Ajustar sal&amp;do</translation>
    </message>
    <message>
        <source>Credit L&amp;imit</source>
        <translation>Límite de crédi&amp;to</translation>
    </message>
    <message>
        <source>Last entries:</source>
        <translation>Últimos movimientos:</translation>
    </message>
    <message>
        <source>Balance %1 · credit limit %2 · available %3</source>
        <translation>Saldo %1 · límite de crédito %2 · disponible %3</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Aún no hay movimientos.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extracto</translation>
    </message>
    <message>
        <source>First day of the statement:</source>
        <translation>Primer día del extracto:</translation>
    </message>
    <message>
        <source>Last day of the statement:</source>
        <translation>Último día del extracto:</translation>
    </message>
    <message>
        <source>Please enter two dates, the first not after the last.</source>
        <translation>Introduzca dos fechas, la primera no posterior a la última.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>The statement could not be printed:
</source>
        <translation>No se pudo imprimir el extracto:
</translation>
    </message>
    <message>
        <source>Adjust Balance</source>
        <translation>Ajustar saldo</translation>
    </message>
    <message>
        <source>Amount to add to the balance of member %1 (below 0 to take it off):</source>
        <translation>Importe que se suma al saldo del socio %1 (por debajo de 0 para restarlo):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an amount.</source>
        <translation>«%1» no es un importe.</translation>
    </message>
    <message>
        <source>Reason for the adjustment:</source>
        <translation>Motivo del ajuste:</translation>
    </message>
    <message>
        <source>
Nothing was stored.</source>
        <translation>
No se guardó nada.</translation>
    </message>
    <message>
        <source>Credit Limit</source>
        <translation>Límite de crédito</translation>
    </message>
    <message>
        <source>Credit limit of member %1 (0: prepaid only):</source>
        <translation>Límite de crédito del socio %1 (0: solo prepago):</translation>
    </message>
    <message>
        <source>No package hours.</source>
        <translation>Sin horas de bono.</translation>
    </message>
    <message>
        <source>Packages: %1</source>
        <translation>Bonos: %1</translation>
    </message>
</context>
<context>
    <name>MemberForm</name>
    <message>
        <source>* Required fields</source>
        <translation>* Campos obligatorios</translation>
    </message>
</context>
<context>
    <name>ModbusRelay</name>
    <message>
        <source>no connection within %1 ms</source>
        <translation>sin conexión en %1 ms</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>coil %1 not read back</source>
        <translation>la bobina %1 no se pudo releer</translation>
    </message>
    <message>
        <source>coil %1 reads on</source>
        <translation>la bobina %1 indica encendida</translation>
    </message>
    <message>
        <source>coil %1 reads off</source>
        <translation>la bobina %1 indica apagada</translation>
    </message>
    <message>
        <source>coil %1 on</source>
        <translation>bobina %1 encendida</translation>
    </message>
    <message>
        <source>coil %1 off</source>
        <translation>bobina %1 apagada</translation>
    </message>
</context>
<context>
    <name>MovePlayerBox</name>
    <message>
        <source>To Table Number :</source>
        <translation>A la mesa número :</translation>
    </message>
    <message>
        <source>Move Table %1</source>
        <translation>Mover la mesa %1</translation>
    </message>
    <message>
        <source>Move Player %1</source>
        <translation>Mover al jugador %1</translation>
    </message>
    <message>
        <source>Move the whole table to table %1? (Y/N)</source>
        <translation>¿Mover toda la mesa a la mesa %1? (Y/N)</translation>
    </message>
    <message>
        <source>Move player %1 to table %2? (Y/N)</source>
        <translation>¿Mover al jugador %1 a la mesa %2? (Y/N)</translation>
    </message>
    <message>
        <source>Move? (Y/N)</source>
        <translation>¿Mover? (Y/N)</translation>
    </message>
</context>
<context>
    <name>OpenOrderPanel</name>
    <message>
        <source>Leave order opened for this player:</source>
        <translation>Dejar el pedido abierto para este jugador:</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Is this information correct? (Y/N)</source>
        <translation>¿Son correctos estos datos? (Y/N)</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Change %1</source>
        <translation>Cambio %1</translation>
    </message>
</context>
<context>
    <name>PlayerHistoryBox</name>
    <message>
        <source>Press any key to close</source>
        <translation>Pulse una tecla para cerrar</translation>
    </message>
    <message>
        <source>Table %1, Player %2: Table-Time History</source>
        <translation>Mesa %1, jugador %2: historial del tiempo de mesa</translation>
    </message>
    <message>
        <source>No table time yet.</source>
        <translation>Todavía no hay tiempo de mesa.</translation>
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
        <translation>Se está jugando en 1 mesa.</translation>
    </message>
    <message>
        <source>%1 tables are in play.</source>
        <translation>Se está jugando en %1 mesas.</translation>
    </message>
    <message>
        <source>Quit anyway? (Y/N)</source>
        <translation>¿Salir igualmente? (Y/N)</translation>
    </message>
</context>
<context>
    <name>RelayBoard</name>
    <message>
        <source>the frame was not sent within %1 ms</source>
        <translation>la trama no se envió en %1 ms</translation>
    </message>
    <message>
        <source>channel %1 is not 1 to 255</source>
        <translation>el canal %1 no está entre 1 y 255</translation>
    </message>
    <message>
        <source>sent %1</source>
        <translation>enviado %1</translation>
    </message>
</context>
<context>
    <name>ReprintPanel</name>
    <message>
        <source>Enter RN of report to reprint:</source>
        <translation>Introduzca el RN del informe que desea reimprimir:</translation>
    </message>
    <message>
        <source>&amp;Print it !</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Get All Records</source>
        <translation>&amp;Ver todos los registros</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>Reservations</name>
    <message>
        <source>Table %1 is reserved for %2 at %3. Sign in anyway? (Y/N)</source>
        <translation>La mesa %1 está reservada para %2 a las %3. ¿Abrirla igualmente? (Y/N)</translation>
    </message>
    <message>
        <source>The waiting party needs a name.</source>
        <translation>El grupo en espera necesita un nombre.</translation>
    </message>
    <message>
        <source>A party is 1 to %1 players.</source>
        <translation>Un grupo es de 1 a %1 jugadores.</translation>
    </message>
    <message>
        <source>The league needs a name.</source>
        <translation>La liga necesita un nombre.</translation>
    </message>
    <message>
        <source>The league needs at least one table.</source>
        <translation>La liga necesita al menos una mesa.</translation>
    </message>
    <message>
        <source>The league needs at least one weekday.</source>
        <translation>La liga necesita al menos un día de la semana.</translation>
    </message>
    <message>
        <source>Start and end are times of day, 00:00 to 23:59.</source>
        <translation>El inicio y el fin son horas del día, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>The league night needs an end other than its start.</source>
        <translation>La noche de liga necesita un fin distinto de su inicio.</translation>
    </message>
    <message>
        <source>The league needs its first date.</source>
        <translation>La liga necesita su primera fecha.</translation>
    </message>
    <message>
        <source>The last date comes before the first.</source>
        <translation>La última fecha es anterior a la primera.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La mesa %1 no está en la sala.</translation>
    </message>
    <message>
        <source>The rate period named is not on file.</source>
        <translation>La franja de tarifa indicada no está registrada.</translation>
    </message>
    <message>
        <source>The reservation needs the party&apos;s name.</source>
        <translation>La reserva necesita el nombre del grupo.</translation>
    </message>
    <message>
        <source>The reservation needs a date and a start time.</source>
        <translation>La reserva necesita una fecha y una hora de inicio.</translation>
    </message>
    <message>
        <source>A reservation lasts from 1 minute to 24 hours.</source>
        <translation>Una reserva dura de 1 minuto a 24 horas.</translation>
    </message>
    <message>
        <source>Table %1 is reserved for %2 from %3 to %4.</source>
        <translation>La mesa %1 está reservada para %2 de %3 a %4.</translation>
    </message>
    <message>
        <source>Every table is reserved at %1.</source>
        <translation>A las %1 todas las mesas están reservadas.</translation>
    </message>
    <message>
        <source>The hall is closed on %1.</source>
        <translation>El billar está cerrado el %1.</translation>
    </message>
    <message>
        <source>The reservation lies outside the opening hours (%1 to %2).</source>
        <translation>La reserva queda fuera del horario de apertura (de %1 a %2).</translation>
    </message>
    <message>
        <source>The reservation is no longer booked.</source>
        <translation>La reserva ya no está vigente.</translation>
    </message>
    <message>
        <source>any table</source>
        <translation>cualquier mesa</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>seated</source>
        <translation>sentados</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>no-show</source>
        <translation>no se presentó</translation>
    </message>
    <message>
        <source>league</source>
        <translation>liga</translation>
    </message>
</context>
<context>
    <name>SaleItems</name>
    <message>
        <source>Only %1 in stock. Sell %2? (Y/N)</source>
        <translation>Solo hay %1 en existencias. ¿Vender %2? (Y/N)</translation>
    </message>
    <message>
        <source>Only %1 in stock, %2 of them in this sale already. Sell %3 more? (Y/N)</source>
        <translation>Solo hay %1 en existencias, %2 de ellas ya en esta venta. ¿Vender %3 más? (Y/N)</translation>
    </message>
</context>
<context>
    <name>SignInPanel</name>
    <message>
        <source>Sign Table in/out</source>
        <translation>Abrir o cerrar mesa</translation>
    </message>
    <message>
        <source>Table Number</source>
        <translation>Número de mesa</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Número de jugadores</translation>
    </message>
    <message>
        <source>Player </source>
        <translation>Jugador </translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Table </source>
        <translation>Mesa </translation>
    </message>
    <message>
        <source> is not a valid table number.</source>
        <translation> no es un número de mesa válido.</translation>
    </message>
    <message>
        <source>Invalid Table Number</source>
        <translation>Número de mesa no válido</translation>
    </message>
    <message>
        <source>Table %1 was signed in at %2</source>
        <translation>La mesa %1 se abrió en %2</translation>
    </message>
    <message>
        <source>another workstation</source>
        <translation>otro puesto</translation>
    </message>
    <message>
        <source>Table Signed In</source>
        <translation>Mesa abierta</translation>
    </message>
    <message>
        <source>Player %1 member number</source>
        <translation>Jugador %1 número de socio</translation>
    </message>
    <message>
        <source>Player %1 name</source>
        <translation>Jugador %1 nombre</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Current Rate</source>
        <translation>Tarifa actual</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Alarm Status</source>
        <translation>Estado de la alarma</translation>
    </message>
    <message>
        <source>Current Table-Time Cost</source>
        <translation>Coste actual del tiempo de mesa</translation>
    </message>
    <message>
        <source>Current Open Order Cost</source>
        <translation>Coste actual de los pedidos abiertos</translation>
    </message>
    <message>
        <source>Total Table Cost =</source>
        <translation>Coste total de la mesa =</translation>
    </message>
    <message>
        <source>Mem. No.</source>
        <translation>N.º socio</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Time In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Award</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>Take Award</source>
        <translation>Aplicar bonificación</translation>
    </message>
    <message>
        <source>Player Amount</source>
        <translation>Importe del jugador</translation>
    </message>
    <message>
        <source>Player </source>
        <translation>Jugador </translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Añadir jugador</translation>
    </message>
    <message>
        <source>Member Number</source>
        <translation>Número de socio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Is this correct? (Y/N)</source>
        <translation>¿Es correcto? (Y/N)</translation>
    </message>
    <message>
        <source>Activate/Inactivate Player</source>
        <translation>Activar/pausar jugador</translation>
    </message>
    <message>
        <source>Player Number :</source>
        <translation>Número de jugador :</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Table </source>
        <translation>Mesa </translation>
    </message>
    <message>
        <source>Move Players</source>
        <translation>Mover jugadores</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>A database error has occurred.</source>
        <translation>Se ha producido un error de base de datos.</translation>
    </message>
    <message>
        <source>Change player </source>
        <translation>¿Poner al jugador </translation>
    </message>
    <message>
        <source> to </source>
        <translation> a </translation>
    </message>
    <message>
        <source>inactive? (Y/N)</source>
        <translation>inactivo? (Y/N)</translation>
    </message>
    <message>
        <source>active? (Y/N)</source>
        <translation>activo? (Y/N)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>active (A) or paused (I)</source>
        <translation>activo (A) o en pausa (I)</translation>
    </message>
    <message>
        <source>Change this player? (Y/N)</source>
        <translation>¿Cambiar a este jugador? (Y/N)</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Table Summary</source>
        <translation>Resumen de mesas</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>TableOffers</name>
    <message>
        <source>Table %1 is free. Seat %2 (%3)? (Y/N)</source>
        <translation>La mesa %1 está libre. ¿Sentar a %2 (%3)? (Y/N)</translation>
    </message>
    <message>
        <source>Waiting List</source>
        <translation>Lista de espera</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Table %1 was taken meanwhile.</source>
        <translation>La mesa %1 se ocupó mientras tanto.</translation>
    </message>
</context>
<context>
    <name>TableTile</name>
    <message>
        <source>%1 + %2 paused</source>
        <translation>%1 + %2 en pausa</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 jugadores</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>, free</source>
        <translation>, libre</translation>
    </message>
    <message>
        <source>, played %1, %2</source>
        <translation>, jugado %1, %2</translation>
    </message>
    <message>
        <source>, alarm reached</source>
        <translation>, alarma alcanzada</translation>
    </message>
    <message>
        <source>, alarm set</source>
        <translation>, alarma puesta</translation>
    </message>
    <message>
        <source>, reserved %1</source>
        <translation>, reservada %1</translation>
    </message>
</context>
<context>
    <name>Tender</name>
    <message>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Cash tendered</source>
        <translation>Efectivo entregado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Cheque</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Cheques</translation>
    </message>
    <message>
        <source>Enter the total amount of all checks.</source>
        <translation>Introduzca el importe total de todos los cheques.</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Credit/Debit</source>
        <translation>Crédito/débito</translation>
    </message>
    <message>
        <source>Enter the total amount of all credit/debit cards.</source>
        <translation>Introduzca el importe total de todas las tarjetas de crédito y débito.</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Account payments</source>
        <translation>Pagos con cuenta</translation>
    </message>
    <message>
        <source>Gift Card</source>
        <translation>Tarjeta regalo</translation>
    </message>
    <message>
        <source>Gift card payments</source>
        <translation>Pagos con tarjeta regalo</translation>
    </message>
</context>
<context>
    <name>accountsreport</name>
    <message>
        <source>Member Accounts</source>
        <translation>Cuentas de socios</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Socio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Credit limit</source>
        <translation>Límite de crédito</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>(no longer on file)</source>
        <translation>(ya no registrado)</translation>
    </message>
    <message>
        <source>Held for members</source>
        <translation>Saldo a favor de los socios</translation>
    </message>
    <message>
        <source>Owed by members</source>
        <translation>Deuda de los socios</translation>
    </message>
    <message>
        <source>Balances at the end of the period, credit limits as they stand.</source>
        <translation>Saldos al final del periodo, límites de crédito tal como están.</translation>
    </message>
    <message>
        <source>Held on gift cards</source>
        <translation>Saldo en tarjetas regalo</translation>
    </message>
    <message>
        <source>Unused hours</source>
        <translation>Horas sin usar</translation>
    </message>
    <message>
        <source>Held in hours</source>
        <translation>Saldo en horas</translation>
    </message>
    <message>
        <source>Held for members: the balances above 0 and the money of the package hours not used and not expired.</source>
        <translation>Saldo a favor de los socios: los saldos mayores que 0 y el dinero de las horas de bono no usadas ni caducadas.</translation>
    </message>
</context>
<context>
    <name>alarms</name>
    <message>
        <source>Table </source>
        <translation>Mesa </translation>
    </message>
    <message>
        <source>&apos;s time is up.</source>
        <translation>: se acabó el tiempo.</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>auditreport</name>
    <message>
        <source>every day</source>
        <translation>todos los días</translation>
    </message>
    <message>
        <source>every kind</source>
        <translation>todos los tipos</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>Showing: </source>
        <translation>Se muestra: </translation>
    </message>
    <message>
        <source>Printed </source>
        <translation>Impreso </translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>No se registró nada.</translation>
    </message>
</context>
<context>
    <name>audittrail</name>
    <message>
        <source>Till </source>
        <translation>Caja </translation>
    </message>
</context>
<context>
    <name>autobackup</name>
    <message>
        <source>Backup Failed</source>
        <translation>Copia de seguridad fallida</translation>
    </message>
    <message>
        <source>The automatic backup failed: %1.
The database itself is unchanged; work goes on as usual.</source>
        <translation>La copia de seguridad automática falló: %1.
La base de datos no ha cambiado; se puede seguir trabajando.</translation>
    </message>
    <message>
        <source>%1 backup copies were dated after the computer&apos;s clock (it was set ahead when they were written) and have been removed from %2. The copies written from now on are kept by their dates.</source>
        <translation>Había %1 copias de seguridad con fecha posterior al reloj del ordenador (iba adelantado cuando se escribieron) y se han quitado de %2. Las copias que se escriban a partir de ahora se guardan según su fecha.</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>No backup copy was written: %1.
Make room on the disk; the database itself is unchanged and work goes on as usual.</source>
        <translation>No se escribió ninguna copia de seguridad: %1.
Haga sitio en el disco; la base de datos no ha cambiado y se puede seguir trabajando.</translation>
    </message>
    <message>
        <source>Backup Skipped</source>
        <translation>Copia de seguridad omitida</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
</context>
<context>
    <name>barcodes</name>
    <message>
        <source>Please enter the barcode.</source>
        <translation>Introduzca el código de barras.</translation>
    </message>
    <message>
        <source>The barcode %1 is not valid: its last digit, the check digit, should be %2.</source>
        <translation>El código de barras %1 no es válido: su última cifra, el dígito de control, debería ser %2.</translation>
    </message>
    <message>
        <source>The barcode %1 is already on %2 (%3).</source>
        <translation>El código de barras %1 ya está en %2 (%3).</translation>
    </message>
    <message>
        <source>%1 is the code of an item; it cannot be a barcode too.</source>
        <translation>%1 es el código de un artículo; no puede ser también un código de barras.</translation>
    </message>
    <message>
        <source>The item %1 is not on file.</source>
        <translation>El artículo %1 no está registrado.</translation>
    </message>
</context>
<context>
    <name>chargehistory</name>
    <message>
        <source>1 player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 jugadores</translation>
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
        <translation>tiempo de mesa</translation>
    </message>
    <message>
        <source>items</source>
        <translation>artículos</translation>
    </message>
    <message>
        <source>the sale</source>
        <translation>la venta</translation>
    </message>
    <message>
        <source>comp of %1</source>
        <translation>%1 por cuenta de la casa</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>amount typed, off %1</source>
        <translation>importe escrito, sobre %1</translation>
    </message>
    <message>
        <source>%1 off %2</source>
        <translation>%1 menos en %2</translation>
    </message>
    <message>
        <source>Please enter the discount&apos;s name.</source>
        <translation>Introduzca el nombre del descuento.</translation>
    </message>
    <message>
        <source>A discount&apos;s name takes at most 30 characters.</source>
        <translation>El nombre de un descuento tiene como máximo 30 caracteres.</translation>
    </message>
    <message>
        <source>There is already a discount named %1.</source>
        <translation>Ya hay un descuento llamado %1.</translation>
    </message>
    <message>
        <source>A percent discount takes more than 0 and at most 100 percent.</source>
        <translation>Un descuento en porcentaje es de más de 0 y como máximo 100 por ciento.</translation>
    </message>
    <message>
        <source>A discount&apos;s amount is in whole cents, not below 0.</source>
        <translation>El importe de un descuento va en céntimos enteros, no menos de 0.</translation>
    </message>
    <message>
        <source>A discount&apos;s limit is in whole cents, not below 0.</source>
        <translation>El límite de un descuento va en céntimos enteros, no menos de 0.</translation>
    </message>
    <message>
        <source>A discount cannot be below 0.</source>
        <translation>Un descuento no puede ser menor que 0.</translation>
    </message>
    <message>
        <source>A discount is taken in whole cents,
at most two digits after the point.</source>
        <translation>Un descuento se toma en céntimos enteros,
como máximo dos decimales.</translation>
    </message>
    <message>
        <source>The discount of %1 is more than the %2 of %3 it applies to.</source>
        <translation>El descuento de %1 supera los %2 de %3 a los que se aplica.</translation>
    </message>
</context>
<context>
    <name>documentoutput</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made. Please choose another PDF folder.</source>
        <translation>No se puede crear la carpeta %1. Elija otra carpeta para los PDF.</translation>
    </message>
    <message>
        <source>The till report was written to</source>
        <translation>El informe de caja se guardó en</translation>
    </message>
    <message>
        <source>The receipt was written to</source>
        <translation>El tique se guardó en</translation>
    </message>
    <message>
        <source>The audit trail was written to</source>
        <translation>El registro de auditoría se guardó en</translation>
    </message>
    <message>
        <source>The report was written to</source>
        <translation>El informe se guardó en</translation>
    </message>
    <message>
        <source>Files cannot be written into the folder %1. Please choose another PDF folder.</source>
        <translation>No se pueden guardar archivos en la carpeta %1. Elija otra carpeta para los PDF.</translation>
    </message>
    <message>
        <source>The till read was written to</source>
        <translation>La lectura de caja se guardó en</translation>
    </message>
    <message>
        <source>The statement was written to</source>
        <translation>El extracto se guardó en</translation>
    </message>
</context>
<context>
    <name>employeefields</name>
    <message>
        <source>Open All Cash Drawers</source>
        <translation>Abrir todos los cajones</translation>
    </message>
    <message>
        <source>Inventory Maintenance</source>
        <translation>Mantenimiento del inventario</translation>
    </message>
    <message>
        <source>Member Management</source>
        <translation>Gestión de socios</translation>
    </message>
    <message>
        <source>Employee Management</source>
        <translation>Gestión de empleados</translation>
    </message>
    <message>
        <source>Table Management</source>
        <translation>Gestión de mesas</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>Ajustes del sistema</translation>
    </message>
    <message>
        <source>Refunds and Corrections</source>
        <translation>Reembolsos y correcciones</translation>
    </message>
</context>
<context>
    <name>employeestore</name>
    <message>
        <source>The value &quot;%1&quot; cannot be stored in the column %2.</source>
        <translation>El valor «%1» no se puede guardar en la columna %2.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>No se pudo guardar la contraseña.</translation>
    </message>
    <message>
        <source>The new employee cannot be read back.</source>
        <translation>No se puede volver a leer el nuevo empleado.</translation>
    </message>
    <message>
        <source>The employee cannot be read back.</source>
        <translation>No se puede volver a leer el empleado.</translation>
    </message>
    <message>
        <source>The employee ID %1 was just stored at another workstation.
Please choose a different one.</source>
        <translation>El ID de empleado %1 se acaba de guardar en otro puesto.
Elija otro.</translation>
    </message>
    <message>
        <source>Employee %1 was removed at another workstation at the same moment.</source>
        <translation>El empleado %1 se eliminó en otro puesto en ese mismo momento.</translation>
    </message>
    <message>
        <source>Employee %1 is the only employee who holds Employee Management.
Without it no one could open this screen again, nor give any right to anyone.
Give Employee Management to another employee first.</source>
        <translation>El empleado %1 es el único con el permiso de gestión de empleados.
Sin él nadie podría volver a abrir esta pantalla ni dar permisos.
Dé antes la gestión de empleados a otro empleado.</translation>
    </message>
    <message>
        <source>Employee %1 was changed at another workstation after you opened it.
Nothing was stored; the employee is shown as it is now.</source>
        <translation>El empleado %1 se modificó en otro puesto después de que usted lo abriera.
No se guardó nada; se muestra el empleado tal como está ahora.</translation>
    </message>
</context>
<context>
    <name>employeevalidation</name>
    <message>
        <source>
Format is 9 digits, no delimiters
(ex: 123456789)</source>
        <translation>
Formato: 9 cifras sin separadores
(p. ej.: 123456789)</translation>
    </message>
    <message>
        <source>Please enter a employee ID.</source>
        <translation>Introduzca un ID de empleado.</translation>
    </message>
    <message>
        <source>Please enter a first name.</source>
        <translation>Introduzca un nombre.</translation>
    </message>
    <message>
        <source>Please enter a valid middle initial.</source>
        <translation>Introduzca una inicial del segundo nombre válida.</translation>
    </message>
    <message>
        <source>Please enter a last name.</source>
        <translation>Introduzca un apellido.</translation>
    </message>
    <message>
        <source>Please enter a street or box address.</source>
        <translation>Introduzca una calle o un apartado de correos.</translation>
    </message>
    <message>
        <source>Please enter a city.</source>
        <translation>Introduzca una ciudad.</translation>
    </message>
    <message>
        <source>Please enter a state.</source>
        <translation>Introduzca una región.</translation>
    </message>
    <message>
        <source>Please enter a zip code.</source>
        <translation>Introduzca un código postal.</translation>
    </message>
    <message>
        <source>Please enter M/F for gender.</source>
        <translation>Introduzca M/F para el sexo.</translation>
    </message>
    <message>
        <source>Please enter a Date-Of-Birth.</source>
        <translation>Introduzca una fecha de nacimiento.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Birth.</source>
        <translation>Introduzca una fecha de nacimiento válida.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Hire.</source>
        <translation>Introduzca una fecha de alta válida.</translation>
    </message>
    <message>
        <source>Please enter a valid Date-Of-Termination.</source>
        <translation>Introduzca una fecha de baja válida.</translation>
    </message>
    <message>
        <source>Please enter a SSN.</source>
        <translation>Introduzca un número de la seguridad social.</translation>
    </message>
    <message>
        <source>Please enter a valid SSN.</source>
        <translation>Introduzca un número de la seguridad social válido.</translation>
    </message>
    <message>
        <source>Please enter a password.</source>
        <translation>Introduzca una contraseña.</translation>
    </message>
    <message>
        <source>Please enter a valid phone number.
10 digits, no delimiters.(ex. 9075552346)
Note:Phone numbers are not required.</source>
        <translation>Introduzca un teléfono válido.
10 cifras sin separadores (p. ej. 9075552346)
Nota: el teléfono no es obligatorio.</translation>
    </message>
    <message>
        <source>This employee ID is already being taken.
Please choose a different one.</source>
        <translation>Este ID de empleado ya está en uso.
Elija otro.</translation>
    </message>
    <message>
        <source>This employee ID differs from the employee ID &quot;%1&quot; only in the case of a letter outside A to Z.
Please choose a different one.</source>
        <translation>Este ID de empleado solo se diferencia de «%1» en las mayúsculas de una letra fuera de la A a la Z.
Elija otro.</translation>
    </message>
    <message>
        <source>Please enter a valid pay rate.
An hourly amount from %1 to %2</source>
        <translation>Introduzca un salario válido.
Un importe por hora de %1 a %2</translation>
    </message>
    <message>
        <source>A password has at most 10 characters.
Please enter a shorter one.</source>
        <translation>Una contraseña tiene como máximo 10 caracteres.
Introduzca una más corta.</translation>
    </message>
    <message>
        <source>
Date format is %1
(ex: %2)</source>
        <translation>
El formato de fecha es %1
(p. ej.: %2)</translation>
    </message>
    <message>
        <source>Please enter a valid Last-Raise-Date.
Date format is %1
(ex: %2)</source>
        <translation>Introduzca una fecha de último aumento válida.
El formato de fecha es %1
(p. ej.: %2)</translation>
    </message>
</context>
<context>
    <name>escposlink</name>
    <message>
        <source>The printer took no more data (%1).</source>
        <translation>La impresora no admitió más datos (%1).</translation>
    </message>
</context>
<context>
    <name>escposprinter</name>
    <message>
        <source>No printer is set up.</source>
        <translation>No hay ninguna impresora configurada.</translation>
    </message>
</context>
<context>
    <name>firststart</name>
    <message>
        <source>Please enter the tax rate in percent, from 0 to 100.</source>
        <translation>Introduzca el tipo de impuesto en por ciento, de 0 a 100.</translation>
    </message>
    <message>
        <source>Please enter a till number of at most 5 characters.</source>
        <translation>Introduzca un número de caja de 5 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Please enter the starting cash as an amount of 0 or more.</source>
        <translation>Introduzca el fondo de caja como un importe de 0 o más.</translation>
    </message>
    <message>
        <source>Please enter an employee ID of at most 5 characters.</source>
        <translation>Introduzca un ID de empleado de 5 caracteres como máximo.</translation>
    </message>
    <message>
        <source>Please enter the employee&apos;s first and last name.</source>
        <translation>Introduzca el nombre y el apellido del empleado.</translation>
    </message>
    <message>
        <source>Please enter a password of 1 to 10 characters.</source>
        <translation>Introduzca una contraseña de 1 a 10 caracteres.</translation>
    </message>
    <message>
        <source>The two passwords are not the same.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>The floor holds 0 to 99 tables.</source>
        <translation>En la sala caben de 0 a 99 mesas.</translation>
    </message>
    <message>
        <source>The password could not be stored.</source>
        <translation>No se pudo guardar la contraseña.</translation>
    </message>
    <message>
        <source>Please enter the hourly rate of the tables as an amount of 0 or more.</source>
        <translation>Introduzca la tarifa por hora de las mesas como un importe de 0 o más.</translation>
    </message>
</context>
<context>
    <name>firststartdialog</name>
    <message>
        <source>Answer these questions to create it there. If the hall&apos;s file should be there already, Cancel: the program may have been started from another folder.</source>
        <translation>Responda a estas preguntas para crearlo ahí. Si el archivo del billar ya debería estar ahí, cancele: quizá el programa se inició desde otra carpeta.</translation>
    </message>
</context>
<context>
    <name>frmAddMember</name>
    <message>
        <source>Add Member</source>
        <translation>Añadir socio</translation>
    </message>
    <message>
        <source>&amp;Get Number</source>
        <translation>&amp;Obtener número</translation>
    </message>
    <message>
        <source>Get an available Member Number</source>
        <translation>Obtener un número de socio libre</translation>
    </message>
    <message>
        <source>&amp;Add Member</source>
        <translation>&amp;Añadir socio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Show &amp;Member List</source>
        <translation>Mostrar &amp;lista de socios</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Add Member Error</source>
        <translation>Error al añadir socio</translation>
    </message>
</context>
<context>
    <name>frmAuditTrail</name>
    <message>
        <source>Audit Trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Quién</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Nothing recorded</source>
        <translation>Nada registrado</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>The audit trail could not be printed:
</source>
        <translation>No se pudo imprimir el registro de auditoría:
</translation>
    </message>
    <message>
        <source>%1; empty for every day</source>
        <translation>%1; vacío para todos los días</translation>
    </message>
</context>
<context>
    <name>frmDiscounts</name>
    <message>
        <source>Discounts</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Takes off</source>
        <translation>Descuenta</translation>
    </message>
    <message>
        <source>Login above</source>
        <translation>Identificación por encima de</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Comp (all of it, with a reason)</source>
        <translation>Por cuenta de la casa (todo, con un motivo)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;Percent or amount (an amount of 0 is typed at the sale)</source>
        <translation>&amp;Porcentaje o importe (un importe de 0 se escribe en la venta)</translation>
    </message>
    <message>
        <source>Table time</source>
        <translation>Tiempo de mesa</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>The whole sale</source>
        <translation>Toda la venta</translation>
    </message>
    <message>
        <source>&amp;Applies to</source>
        <translation>Se &amp;aplica a</translation>
    </message>
    <message>
        <source>empty: never asked</source>
        <translation>vacío: nunca se pide</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>Añadir o &amp;cambiar</translation>
    </message>
    <message>
        <source>&amp;Remove Discount</source>
        <translation>&amp;Quitar descuento</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>always</source>
        <translation>siempre</translation>
    </message>
    <message>
        <source>Type the percent or the amount as a number.</source>
        <translation>Escriba el porcentaje o el importe como número.</translation>
    </message>
    <message>
        <source>A percent takes at most two digits after the point.</source>
        <translation>Un porcentaje tiene como máximo dos decimales.</translation>
    </message>
    <message>
        <source>Type the limit as an amount, or leave it empty.</source>
        <translation>Escriba el límite como importe o déjelo vacío.</translation>
    </message>
    <message>
        <source>Choose the discount to remove.</source>
        <translation>Elija el descuento que quiere quitar.</translation>
    </message>
    <message>
        <source>The changes to the discounts are not saved.
Leave without saving them?</source>
        <translation>Los cambios de los descuentos no están guardados.
¿Salir sin guardarlos?</translation>
    </message>
    <message>
        <source>Login of Refunds and Corrections a&amp;bove</source>
        <translation>&amp;Identificación de Reembolsos y correcciones por encima de</translation>
    </message>
</context>
<context>
    <name>frmEditTableSettings</name>
    <message>
        <source>Edit Table Settings</source>
        <translation>Editar ajustes de la mesa</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>Minimum Charge Per Player</source>
        <translation>Cargo mínimo por jugador</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Color de la mesa</translation>
    </message>
    <message>
        <source>Change Color...</source>
        <translation>Cambiar color...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Table %1 was not found in the database.</source>
        <translation>No se encontró la mesa %1 en la base de datos.</translation>
    </message>
</context>
<context>
    <name>frmEmployee</name>
    <message>
        <source>Employee Management</source>
        <translation>Gestión de empleados</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>A&amp;plicar cambios</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Eli&amp;minar</translation>
    </message>
    <message>
        <source>Employee&apos;s Personal Information</source>
        <translation>Datos personales del empleado</translation>
    </message>
    <message>
        <source>Employee&apos;s Security Information</source>
        <translation>Datos de acceso del empleado</translation>
    </message>
    <message>
        <source>= Yes</source>
        <translation>= Sí</translation>
    </message>
    <message>
        <source>= No</source>
        <translation>= No</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter employee ID:</source>
        <translation>Introduzca el ID del empleado:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Stop Editing?</source>
        <translation>¿Dejar de editar?</translation>
    </message>
    <message>
        <source>What employee do you want to edit?</source>
        <translation>¿Qué empleado desea editar?</translation>
    </message>
    <message>
        <source>What employee do you want to Delete?</source>
        <translation>¿Qué empleado desea eliminar?</translation>
    </message>
    <message>
        <source>A database error has occured. Editing will be cancelled.</source>
        <translation>Se ha producido un error de base de datos. Se cancelará la edición.</translation>
    </message>
    <message>
        <source>Delete Employee</source>
        <translation>Eliminar empleado</translation>
    </message>
    <message>
        <source>Are you sure you want to remove
employee %1 (%2 %3) from the database?</source>
        <translation>¿Seguro que desea eliminar al
empleado %1 (%2 %3) de la base de datos?</translation>
    </message>
    <message>
        <source>Employee Changed</source>
        <translation>Empleado modificado</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Add New Employee</source>
        <translation>&amp;Nuevo empleado</translation>
    </message>
    <message>
        <source>&amp;Delete Employee</source>
        <translation>&amp;Borrar empleado</translation>
    </message>
    <message>
        <source>&amp;Edit Employee</source>
        <translation>&amp;Editar empleado</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>ID de empleado</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Middle Initial</source>
        <translation>Inicial del segundo nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Street or Box Address</source>
        <translation>Calle o apartado de correos</translation>
    </message>
    <message>
        <source>Street or Box Address2</source>
        <translation>Calle o apartado de correos 2</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Primary Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Secondary Phone</source>
        <translation>Otro teléfono</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Date of Hire</source>
        <translation>Fecha de alta</translation>
    </message>
    <message>
        <source>Date of Termination</source>
        <translation>Fecha de baja</translation>
    </message>
    <message>
        <source>Social Security Number</source>
        <translation>Número de la seguridad social</translation>
    </message>
    <message>
        <source>Pay Rate</source>
        <translation>Salario por hora</translation>
    </message>
    <message>
        <source>Date of Last Raise</source>
        <translation>Fecha del último aumento</translation>
    </message>
</context>
<context>
    <name>frmInventory</name>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Editar artículo</translation>
    </message>
    <message>
        <source>Add to</source>
        <translation>Sumar a</translation>
    </message>
    <message>
        <source>Subtract from</source>
        <translation>Restar de</translation>
    </message>
    <message>
        <source>Search &amp;For Item</source>
        <translation>&amp;Buscar artículo</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>A&amp;plicar cambios</translation>
    </message>
    <message>
        <source>&amp;Remove Item From Inventory</source>
        <translation>&amp;Quitar artículo del inventario</translation>
    </message>
    <message>
        <source>Adjust Inventory</source>
        <translation>Ajustar inventario</translation>
    </message>
    <message>
        <source>Ad&amp;d to inventory</source>
        <translation>&amp;Sumar al inventario</translation>
    </message>
    <message>
        <source>&amp;Subtract from inventory</source>
        <translation>Res&amp;tar del inventario</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Error adding item.</source>
        <translation>Error al añadir el artículo.</translation>
    </message>
    <message>
        <source>Add Error</source>
        <translation>Error al añadir</translation>
    </message>
    <message>
        <source>Item code </source>
        <translation>Código de artículo </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> no está registrado.</translation>
    </message>
    <message>
        <source>Error loading information.</source>
        <translation>Error al cargar los datos.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>Are you sure you want to
remove </source>
        <translation>¿Seguro que desea quitar
</translation>
    </message>
    <message>
        <source> from the menu.</source>
        <translation> de la carta?</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Quitar artículo</translation>
    </message>
    <message>
        <source>Enter the amount to add to inventory:</source>
        <translation>Introduzca la cantidad que se suma al inventario:</translation>
    </message>
    <message>
        <source>Enter the amount to subtract from inventory:</source>
        <translation>Introduzca la cantidad que se resta del inventario:</translation>
    </message>
    <message>
        <source>Add To Inventory</source>
        <translation>Sumar al inventario</translation>
    </message>
    <message>
        <source>Subtract From Inventory</source>
        <translation>Restar del inventario</translation>
    </message>
    <message>
        <source>An error has occurred. Please try again.</source>
        <translation>Se ha producido un error. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Add To Inventory Error</source>
        <translation>Error al sumar al inventario</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>Códigos de barras</translation>
    </message>
    <message>
        <source>Add Barcode</source>
        <translation>Añadir código de barras</translation>
    </message>
    <message>
        <source>Remove Barcode</source>
        <translation>Quitar código de barras</translation>
    </message>
    <message>
        <source>Barcode Error</source>
        <translation>Error de código de barras</translation>
    </message>
    <message>
        <source>Please choose a barcode in the list.</source>
        <translation>Elija un código de barras de la lista.</translation>
    </message>
</context>
<context>
    <name>frmLeagues</name>
    <message>
        <source>League Nights</source>
        <translation>Noches de liga</translation>
    </message>
    <message>
        <source>League</source>
        <translation>Liga</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Mesas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>First night</source>
        <translation>Primera noche</translation>
    </message>
    <message>
        <source>Last night</source>
        <translation>Última noche</translation>
    </message>
    <message>
        <source>Leagues</source>
        <translation>Ligas</translation>
    </message>
    <message>
        <source>New league</source>
        <translation>Nueva liga</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Tables (2,3)</source>
        <translation>&amp;Mesas (2,3)</translation>
    </message>
    <message>
        <source>&amp;Start (HH:MM)</source>
        <translation>&amp;Inicio (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;End (HH:MM)</source>
        <translation>&amp;Fin (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;Last night (blank: no end)</source>
        <translation>Ú&amp;ltima noche (vacío: sin fin)</translation>
    </message>
    <message>
        <source>&amp;Rate period number (blank: none)</source>
        <translation>Número de franja de &amp;tarifa (vacío: ninguna)</translation>
    </message>
    <message>
        <source>N = New    Enter = Change the chosen one    X = Remove it    Esc = Close</source>
        <translation>N = Nueva    Intro = Cambiar la elegida    X = Quitarla    Esc = Cerrar</translation>
    </message>
    <message>
        <source>Changing %1</source>
        <translation>Cambiando %1</translation>
    </message>
    <message>
        <source>Please enter the league&apos;s tables as numbers, 2,3 say.</source>
        <translation>Introduzca las mesas de la liga como números, por ejemplo 2,3.</translation>
    </message>
    <message>
        <source>Please enter the time as hours:minutes, 19:00 say.</source>
        <translation>Introduzca la hora como horas:minutos, por ejemplo 19:00.</translation>
    </message>
    <message>
        <source>The rate period is its number on the Rate Periods screen.</source>
        <translation>La franja de tarifa es su número en la pantalla de franjas de tarifa.</translation>
    </message>
    <message>
        <source>Remove the league %1 and all its nights? (Y/N)</source>
        <translation>¿Quitar la liga %1 y todas sus noches? (Y/N)</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>Please enter the first night as %1.</source>
        <translation>Introduzca la primera noche como %1.</translation>
    </message>
    <message>
        <source>Please enter the last night as %1.</source>
        <translation>Introduzca la última noche como %1.</translation>
    </message>
    <message>
        <source>&amp;Days (%1)</source>
        <translation>&amp;Días (%1)</translation>
    </message>
    <message>
        <source>Please enter the weekdays as %1.</source>
        <translation>Introduzca los días como %1.</translation>
    </message>
    <message>
        <source>F&amp;irst night</source>
        <translation>P&amp;rimera noche</translation>
    </message>
</context>
<context>
    <name>frmLights</name>
    <message>
        <source>Lights</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Light &amp;off while all the table&apos;s players are paused</source>
        <translation>Luz apagada mientras todos los &amp;jugadores de la mesa estén en pausa</translation>
    </message>
    <message>
        <source>Seconds on after the last &amp;sale</source>
        <translation>Segundos encendida tras la última &amp;venta</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Controllers</source>
        <translation>Controladores</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Timeout ms</source>
        <translation>Espera ms</translation>
    </message>
    <message>
        <source>Workstation</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Controller &amp;number</source>
        <translation>&amp;Número de controlador</translation>
    </message>
    <message>
        <source>Modbus TCP relay module</source>
        <translation>Módulo de relés Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus RTU relay module</source>
        <translation>Módulo de relés Modbus RTU</translation>
    </message>
    <message>
        <source>USB-serial relay board</source>
        <translation>Placa de relés USB-serie</translation>
    </message>
    <message>
        <source>Network relay (HTTP)</source>
        <translation>Relé de red (HTTP)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>host; serial port (/dev/ttyUSB0); or http://10.0.0.5/relay/{channel}/{state}</source>
        <translation>host; puerto serie (/dev/ttyUSB0); o http://10.0.0.5/relay/{channel}/{state}</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>&amp;Port</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>&amp;Unit ID</source>
        <translation>&amp;ID de unidad</translation>
    </message>
    <message>
        <source>&amp;Baud rate</source>
        <translation>&amp;Baudios</translation>
    </message>
    <message>
        <source>T&amp;imeout (ms)</source>
        <translation>Tiempo de espera (&amp;ms)</translation>
    </message>
    <message>
        <source>Driven by &amp;workstation</source>
        <translation>Controlado por &amp;el puesto</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>&amp;Añadir o cambiar</translation>
    </message>
    <message>
        <source>&amp;Remove Controller</source>
        <translation>&amp;Quitar controlador</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Mesas</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>Me&amp;sa</translation>
    </message>
    <message>
        <source>&amp;Controller</source>
        <translation>C&amp;ontrolador</translation>
    </message>
    <message>
        <source>C&amp;hannel (a coil from 0, a board&apos;s channel from 1)</source>
        <translation>Canal (&amp;una bobina desde 0, un canal de placa desde 1)</translation>
    </message>
    <message>
        <source>&amp;Give Light</source>
        <translation>Asignar &amp;luz</translation>
    </message>
    <message>
        <source>T&amp;est</source>
        <translation>P&amp;robar</translation>
    </message>
    <message>
        <source>Type the controller&apos;s number (1 to 999).</source>
        <translation>Escriba el número del controlador (de 1 a 999).</translation>
    </message>
    <message>
        <source>Port, unit ID, baud rate and timeout are whole numbers.</source>
        <translation>El puerto, el ID de unidad, los baudios y el tiempo de espera son números enteros.</translation>
    </message>
    <message>
        <source>Type the number of the controller to remove.</source>
        <translation>Escriba el número del controlador que quiere quitar.</translation>
    </message>
    <message>
        <source>Table %1&apos;s light is on controller %2: give it another first.</source>
        <translation>La luz de la mesa %1 está en el controlador %2: asígnele otro antes.</translation>
    </message>
    <message>
        <source>Type the table, its controller and the channel as numbers.</source>
        <translation>Escriba la mesa, su controlador y el canal como números.</translation>
    </message>
    <message>
        <source>Type the table whose light to remove.</source>
        <translation>Escriba la mesa cuya luz quiere quitar.</translation>
    </message>
    <message>
        <source>Table %1: switching on...</source>
        <translation>Mesa %1: encendiendo...</translation>
    </message>
    <message>
        <source>Choose a table given a light to test.</source>
        <translation>Elija una mesa con luz asignada para probarla.</translation>
    </message>
    <message>
        <source>no: %1</source>
        <translation>no: %1</translation>
    </message>
    <message>
        <source>On: %1. Off in %2 seconds...</source>
        <translation>Encendida: %1. Se apaga en %2 segundos...</translation>
    </message>
    <message>
        <source>On: %1. Off: %2.</source>
        <translation>Encendida: %1. Apagada: %2.</translation>
    </message>
    <message>
        <source>The changes to the lights are not saved.
Leave without saving them?</source>
        <translation>Los cambios de las luces no están guardados.
¿Salir sin guardarlos?</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Re&amp;move Light</source>
        <translation>Quitar lu&amp;z</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Tavoro Login</source>
        <translation>Acceso a Tavoro</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You do not have access to this area.</source>
        <translation>No tiene acceso a esta área.</translation>
    </message>
    <message>
        <source>Access Denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>frmMemberList</name>
    <message>
        <source>Member List</source>
        <translation>Lista de socios</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Member Number</source>
        <translation>Número de socio</translation>
    </message>
</context>
<context>
    <name>frmMemberManagement</name>
    <message>
        <source>&amp;Edit Member Info</source>
        <translation>&amp;Editar datos del socio</translation>
    </message>
    <message>
        <source>&amp;Add Member</source>
        <translation>&amp;Añadir socio</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Show &amp;Member List</source>
        <translation>Mostrar &amp;lista de socios</translation>
    </message>
    <message>
        <source>A&amp;pply Changes</source>
        <translation>A&amp;plicar cambios</translation>
    </message>
    <message>
        <source>&amp;Delete This Member</source>
        <translation>Eliminar este &amp;socio</translation>
    </message>
    <message>
        <source>Error loading information.</source>
        <translation>Error al cargar los datos.</translation>
    </message>
    <message>
        <source>Load Error</source>
        <translation>Error de carga</translation>
    </message>
    <message>
        <source>Member number </source>
        <translation>Número de socio </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> no está registrado.</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Member Changed</source>
        <translation>Socio modificado</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Add Member Error</source>
        <translation>Error al añadir socio</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
member </source>
        <translation>¿Seguro que desea eliminar
al socio </translation>
    </message>
    <message>
        <source>Delete Member</source>
        <translation>Eliminar socio</translation>
    </message>
    <message>
        <source>MemberManagement</source>
        <translation>Gestión de socios</translation>
    </message>
    <message>
        <source>Member %1 has a balance of %2 on his account.
Settle it before deleting him.</source>
        <translation>El socio %1 tiene un saldo de %2 en su cuenta.
Liquídelo antes de eliminarlo.</translation>
    </message>
    <message>
        <source>Member %1 has %2 of package hours unused.
Settle them before deleting him.</source>
        <translation>El socio %1 tiene %2 de horas de bono sin usar.
Liquídelas antes de eliminarlo.</translation>
    </message>
</context>
<context>
    <name>frmPackages</name>
    <message>
        <source>Packages of Hours</source>
        <translation>Bonos de horas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Days valid</source>
        <translation>Días de validez</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>10, 2.5 or 1:30</source>
        <translation>10, 2.5 o 1:30</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>&amp;Horas</translation>
    </message>
    <message>
        <source>&amp;Price</source>
        <translation>&amp;Precio</translation>
    </message>
    <message>
        <source>0 or empty: the hours never expire</source>
        <translation>0 o vacío: las horas no caducan nunca</translation>
    </message>
    <message>
        <source>Days &amp;valid</source>
        <translation>Días de &amp;validez</translation>
    </message>
    <message>
        <source>A package sold keeps the hours, price and expiry it was sold with.</source>
        <translation>Un bono vendido conserva las horas, el precio y la caducidad con que se vendió.</translation>
    </message>
    <message>
        <source>A&amp;dd or Change</source>
        <translation>Aña&amp;dir o cambiar</translation>
    </message>
    <message>
        <source>&amp;Remove Package</source>
        <translation>&amp;Quitar bono</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>never expire</source>
        <translation>no caducan</translation>
    </message>
    <message>
        <source>Choose the package to remove.</source>
        <translation>Elija el bono que se va a quitar.</translation>
    </message>
    <message>
        <source>The changes to the packages are not saved.
Leave without saving them?</source>
        <translation>Los cambios de los bonos no están guardados.
¿Salir sin guardarlos?</translation>
    </message>
</context>
<context>
    <name>frmPunchCorrections</name>
    <message>
        <source>Time Clock Corrections</source>
        <translation>Correcciones del fichaje</translation>
    </message>
    <message>
        <source>&amp;Employee ID:</source>
        <translation>&amp;ID de empleado:</translation>
    </message>
    <message>
        <source>Clocked In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Clocked Out</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message>
        <source>&amp;Correct</source>
        <translation>&amp;Corregir</translation>
    </message>
    <message>
        <source>&amp;Add Shift</source>
        <translation>&amp;Añadir turno</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Enter = Show / Correct    Insert = Add a shift    Delete = Remove    Esc = Close</source>
        <translation>Intro = Mostrar / Corregir    Insert = Añadir un turno    Supr = Quitar    Esc = Cerrar</translation>
    </message>
    <message>
        <source>Unknown Employee ID</source>
        <translation>ID de empleado desconocido</translation>
    </message>
    <message>
        <source>(clocked in)</source>
        <translation>(en turno)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Clocked in (date and time):</source>
        <translation>Entrada (fecha y hora):</translation>
    </message>
    <message>
        <source>Please enter a date and a time, such as %1.</source>
        <translation>Introduzca una fecha y una hora, por ejemplo %1.</translation>
    </message>
    <message>
        <source>Clocked out (date and time; empty while still clocked in):</source>
        <translation>Salida (fecha y hora; vacío mientras siga en turno):</translation>
    </message>
    <message>
        <source>Leave the shift open, the employee still clocked in?</source>
        <translation>¿Dejar el turno abierto, con el empleado aún en turno?</translation>
    </message>
    <message>
        <source>Correct Shift</source>
        <translation>Corregir turno</translation>
    </message>
    <message>
        <source>Add Shift</source>
        <translation>Añadir turno</translation>
    </message>
    <message>
        <source>Remove Shift</source>
        <translation>Quitar turno</translation>
    </message>
    <message>
        <source>Remove the shift %1 of %2?</source>
        <translation>¿Quitar el turno %1 de %2?</translation>
    </message>
</context>
<context>
    <name>frmPurchase</name>
    <message>
        <source>Purchase</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Purchase ID = </source>
        <translation>ID de venta = </translation>
    </message>
    <message>
        <source>You cannot remove table-time.</source>
        <translation>No se puede quitar el tiempo de mesa.</translation>
    </message>
    <message>
        <source>Remove Error</source>
        <translation>Error al quitar</translation>
    </message>
    <message>
        <source>Transaction Error</source>
        <translation>Error de la operación</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>
This sale cannot be posted into it.</source>
        <translation>
Esta venta no se puede registrar en ella.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Error de caja</translation>
    </message>
    <message>
        <source>This sale has no lines on file, so it cannot be posted.</source>
        <translation>Esta venta no tiene líneas registradas y no se puede cobrar.</translation>
    </message>
    <message>
        <source>The lines of this sale on file come to </source>
        <translation>Las líneas registradas de esta venta suman </translation>
    </message>
    <message>
        <source>, not the </source>
        <translation>, no los </translation>
    </message>
    <message>
        <source> the payment was taken for.</source>
        <translation> por los que se cobró.</translation>
    </message>
    <message>
        <source>There are no more </source>
        <translation>No quedan más </translation>
    </message>
    <message>
        <source>Out of Stock</source>
        <translation>Sin existencias</translation>
    </message>
    <message>
        <source>Sale Stored</source>
        <translation>Venta guardada</translation>
    </message>
    <message>
        <source>The sale is stored, but its receipt could not be printed:
</source>
        <translation>La venta está guardada, pero no se pudo imprimir su tique:
</translation>
    </message>
    <message>
        <source>
It can be printed again from the Sales Journal.</source>
        <translation>
Se puede volver a imprimir desde el diario de ventas.</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Tique</translation>
    </message>
    <message>
        <source>Open-Order Error</source>
        <translation>Error de pedido abierto</translation>
    </message>
    <message>
        <source>A till must be set up for </source>
        <translation>Debe configurarse una caja para </translation>
    </message>
    <message>
        <source> before any
transactions can be processed.</source>
        <translation> antes de poder
registrar operaciones.</translation>
    </message>
    <message>
        <source>A database error has occurred.

</source>
        <translation>Se ha producido un error de base de datos.

</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Item description</source>
        <translation>Descripción del artículo</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>Invitación</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>No Match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Gift Card</source>
        <translation>Tarjeta regalo</translation>
    </message>
</context>
<context>
    <name>frmRatePeriods</name>
    <message>
        <source>Rate periods (the first listed wins)</source>
        <translation>Franjas de tarifa (vale la primera de la lista)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Starts (HH:MM)</source>
        <translation>Empieza (HH:MM)</translation>
    </message>
    <message>
        <source>Ends (HH:MM, before the start: past midnight)</source>
        <translation>Termina (HH:MM; antes del inicio: pasada la medianoche)</translation>
    </message>
    <message>
        <source>First date (optional)</source>
        <translation>Primer día (opcional)</translation>
    </message>
    <message>
        <source>Last date (optional)</source>
        <translation>Último día (opcional)</translation>
    </message>
    <message>
        <source>All tables</source>
        <translation>Todas las mesas</translation>
    </message>
    <message>
        <source>Members only</source>
        <translation>Solo socios</translation>
    </message>
    <message>
        <source>Percentage of each table&apos;s own rates</source>
        <translation>Porcentaje de las tarifas propias de cada mesa</translation>
    </message>
    <message>
        <source>%1 Player Rate %2</source>
        <translation>Tarifa de %1 jugadores %2</translation>
    </message>
    <message>
        <source>Own rates</source>
        <translation>Tarifas propias</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Remove the rate period %1?</source>
        <translation>¿Quitar la franja de tarifa %1?</translation>
    </message>
    <message>
        <source>Tables (as 1-4, 7; when not all)</source>
        <translation>Mesas (como 1-4, 7; si no son todas)</translation>
    </message>
    <message>
        <source>Percentage (%)</source>
        <translation>Porcentaje (%)</translation>
    </message>
</context>
<context>
    <name>frmRefund</name>
    <message>
        <source>Refund of Sale %1</source>
        <translation>Reembolso de la venta %1</translation>
    </message>
    <message>
        <source>Sale %1 of till %2: %3; paid back so far %4</source>
        <translation>Venta %1 de la caja %2: %3; devuelto hasta ahora %4</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Vendido</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Queda</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Reembolsar</translation>
    </message>
    <message>
        <source>To stock</source>
        <translation>A existencias</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>&amp;Quantity of the line to refund</source>
        <translation>Ca&amp;ntidad de la línea a reembolsar</translation>
    </message>
    <message>
        <source>Goes back to &amp;stock</source>
        <translation>Vuelve a las &amp;existencias</translation>
    </message>
    <message>
        <source>Paid &amp;back in</source>
        <translation>&amp;Devolver en</translation>
    </message>
    <message>
        <source>R&amp;eason</source>
        <translation>&amp;Motivo</translation>
    </message>
    <message>
        <source>&amp;Whole Sale</source>
        <translation>&amp;Toda la venta</translation>
    </message>
    <message>
        <source>&amp;Refund</source>
        <translation>&amp;Reembolsar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>To pay back: %1</source>
        <translation>A devolver: %1</translation>
    </message>
    <message>
        <source>Type how many of a line to refund, or choose Whole Sale.</source>
        <translation>Escriba cuántas unidades de una línea se reembolsan, o elija Toda la venta.</translation>
    </message>
    <message>
        <source>A refund is given only with a reason.</source>
        <translation>Un reembolso solo se hace con un motivo.</translation>
    </message>
    <message>
        <source>The refund could not be stored; nothing of it was.

</source>
        <translation>No se pudo guardar el reembolso; no se guardó nada de él.

</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Refund %1 of sale %2: %3 paid back in %4.</source>
        <translation>Reembolso %1 de la venta %2: %3 devueltos en %4.</translation>
    </message>
</context>
<context>
    <name>frmReports</name>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Export CSV</source>
        <translation>E&amp;xportar CSV</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>&amp;Period</source>
        <translation>&amp;Periodo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>From - to</source>
        <translation>Desde - hasta</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>The report could not be printed:
</source>
        <translation>No se pudo imprimir el informe:
</translation>
    </message>
    <message>
        <source>The report was written to
</source>
        <translation>El informe se guardó en
</translation>
    </message>
    <message>
        <source>The report could not be written:
</source>
        <translation>No se pudo guardar el informe:
</translation>
    </message>
    <message>
        <source>Fro&amp;m</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Introduzca el día como %1.</translation>
    </message>
</context>
<context>
    <name>frmReservations</name>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Reservations of the day</source>
        <translation>Reservas del día</translation>
    </message>
    <message>
        <source>New reservation</source>
        <translation>Nueva reserva</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Teléfono</translation>
    </message>
    <message>
        <source>Party si&amp;ze</source>
        <translation>Tama&amp;ño del grupo</translation>
    </message>
    <message>
        <source>&amp;Table (0 = any free table)</source>
        <translation>M&amp;esa (0 = cualquier mesa libre)</translation>
    </message>
    <message>
        <source>&amp;Start (HH:MM)</source>
        <translation>&amp;Inicio (HH:MM)</translation>
    </message>
    <message>
        <source>&amp;Length (h:mm or minutes)</source>
        <translation>D&amp;uración (h:mm o minutos)</translation>
    </message>
    <message>
        <source>N&amp;ote</source>
        <translation>N&amp;ota</translation>
    </message>
    <message>
        <source>N = New    Enter = Change the chosen one    X = Cancel it    S = Seat the party now    L = League nights    PgUp/PgDn = Day before/after    Esc = Close</source>
        <translation>N = Nueva    Intro = Cambiar la elegida    X = Cancelarla    S = Sentar al grupo ya    L = Noches de liga    RePág/AvPág = Día anterior/siguiente    Esc = Cerrar</translation>
    </message>
    <message>
        <source>seated at %1</source>
        <translation>sentados a las %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelada</translation>
    </message>
    <message>
        <source>no-show</source>
        <translation>no presentado</translation>
    </message>
    <message>
        <source>league night</source>
        <translation>noche de liga</translation>
    </message>
    <message>
        <source>any</source>
        <translation>cualquiera</translation>
    </message>
    <message>
        <source>Only a booked reservation can be changed.</source>
        <translation>Solo se puede cambiar una reserva vigente.</translation>
    </message>
    <message>
        <source>Changing the reservation of %1</source>
        <translation>Cambiando la reserva de %1</translation>
    </message>
    <message>
        <source>The party size is a number of players.</source>
        <translation>El tamaño del grupo es un número de jugadores.</translation>
    </message>
    <message>
        <source>The table is a table number, or 0 for any free table.</source>
        <translation>La mesa es un número de mesa, o 0 para cualquier mesa libre.</translation>
    </message>
    <message>
        <source>Please enter the start as hours:minutes, 20:00 say.</source>
        <translation>Introduzca el inicio como horas:minutos, por ejemplo 20:00.</translation>
    </message>
    <message>
        <source>Please enter the length as h:mm or in minutes.</source>
        <translation>Introduzca la duración como h:mm o en minutos.</translation>
    </message>
    <message>
        <source>Store it anyway? (Y/N)</source>
        <translation>¿Guardarla igualmente? (Y/N)</translation>
    </message>
    <message>
        <source>Cancel the %1 night of %2 alone? (Y/N)</source>
        <translation>¿Cancelar solo la noche del %1 de %2? (Y/N)</translation>
    </message>
    <message>
        <source>Cancel the reservation of %1 at %2? (Y/N)</source>
        <translation>¿Cancelar la reserva de %1 a las %2? (Y/N)</translation>
    </message>
    <message>
        <source>The reservation is no longer booked.</source>
        <translation>La reserva ya no está vigente.</translation>
    </message>
    <message>
        <source>No table is free now.</source>
        <translation>Ahora no hay ninguna mesa libre.</translation>
    </message>
    <message>
        <source>Seat %1 at table:</source>
        <translation>Sentar a %1 en la mesa:</translation>
    </message>
    <message>
        <source>Seat the Party</source>
        <translation>Sentar al grupo</translation>
    </message>
    <message>
        <source>That is not a table number.</source>
        <translation>Eso no es un número de mesa.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La mesa %1 no está en la sala.</translation>
    </message>
    <message>
        <source>Table %1 is in play.</source>
        <translation>En la mesa %1 se está jugando.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Introduzca el día como %1.</translation>
    </message>
</context>
<context>
    <name>frmSalesJournal</name>
    <message>
        <source>Sales Journal</source>
        <translation>Diario de ventas</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tenders</source>
        <translation>Formas de pago</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>No sales on this day</source>
        <translation>No hay ventas este día</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>The receipt could not be printed:
</source>
        <translation>No se pudo imprimir el tique:
</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Tique</translation>
    </message>
    <message>
        <source>Discount: %1</source>
        <translation>Descuento: %1</translation>
    </message>
    <message>
        <source>Discount: %1 (%2)</source>
        <translation>Descuento: %1 (%2)</translation>
    </message>
    <message>
        <source>Please enter the day as %1.</source>
        <translation>Introduzca el día como %1.</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source>Pla&amp;ytime Packages...</source>
        <translation>Bonos de &amp;horas...</translation>
    </message>
    <message>
        <source>Li&amp;ghts...</source>
        <translation>&amp;Luces...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Negocio</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Other line</source>
        <translation>Otra línea</translation>
    </message>
    <message>
        <source>Charge sales &amp;tax</source>
        <translation>Cobrar &amp;impuesto sobre ventas</translation>
    </message>
    <message>
        <source>Tax rate (%)</source>
        <translation>Tipo de impuesto (%)</translation>
    </message>
    <message>
        <source>Floor C&amp;olour...</source>
        <translation>C&amp;olor de la sala...</translation>
    </message>
    <message>
        <source>Floor colour</source>
        <translation>Color de la sala</translation>
    </message>
    <message>
        <source>Opening Hours</source>
        <translation>Horario de apertura</translation>
    </message>
    <message>
        <source>Opens</source>
        <translation>Abre</translation>
    </message>
    <message>
        <source>Closes</source>
        <translation>Cierra</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Receipts, Printing and Backups</source>
        <translation>Tiques, impresión y copias de seguridad</translation>
    </message>
    <message>
        <source>&amp;Print a receipt after each sale</source>
        <translation>Im&amp;primir un tique tras cada venta</translation>
    </message>
    <message>
        <source>Receipt printer</source>
        <translation>Impresora de tiques</translation>
    </message>
    <message>
        <source>Report printer</source>
        <translation>Impresora de informes</translation>
    </message>
    <message>
        <source>Write PDF files even when a printer is installed</source>
        <translation>Guardar archivos PDF aunque haya una impresora instalada</translation>
    </message>
    <message>
        <source>reports (beside tavoro.mdb)</source>
        <translation>reports (junto a tavoro.mdb)</translation>
    </message>
    <message>
        <source>PDF folder</source>
        <translation>Carpeta de PDF</translation>
    </message>
    <message>
        <source>Apply the tables&apos; &amp;minimum charge</source>
        <translation>Aplicar el cargo &amp;mínimo de las mesas</translation>
    </message>
    <message>
        <source>Keep &amp;backups of the file</source>
        <translation>Guardar copias de &amp;seguridad del archivo</translation>
    </message>
    <message>
        <source>Money, Dates and Language</source>
        <translation>Moneda, fechas e idioma</translation>
    </message>
    <message>
        <source>Tills</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Starting Cash</source>
        <translation>Fondo de caja</translation>
    </message>
    <message>
        <source>Sales Since Count</source>
        <translation>Ventas desde el arqueo</translation>
    </message>
    <message>
        <source>Assigned To</source>
        <translation>Asignada a</translation>
    </message>
    <message>
        <source>Till &amp;number</source>
        <translation>Número de ca&amp;ja</translation>
    </message>
    <message>
        <source>Starting cash</source>
        <translation>Fondo de caja</translation>
    </message>
    <message>
        <source>&amp;Add Till</source>
        <translation>&amp;Añadir caja</translation>
    </message>
    <message>
        <source>C&amp;hange Starting Cash</source>
        <translation>Cambiar &amp;fondo de caja</translation>
    </message>
    <message>
        <source>&amp;Remove Till</source>
        <translation>&amp;Quitar caja</translation>
    </message>
    <message>
        <source>Sign Out of &amp;Workstation</source>
        <translation>Liberar del p&amp;uesto</translation>
    </message>
    <message>
        <source>Default printer</source>
        <translation>Impresora predeterminada</translation>
    </message>
    <message>
        <source> (not installed)</source>
        <translation> (no instalada)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please choose a till in the list.</source>
        <translation>Elija una caja de la lista.</translation>
    </message>
    <message>
        <source>Remove till &quot;%1&quot;?</source>
        <translation>¿Quitar la caja «%1»?</translation>
    </message>
    <message>
        <source>Remove Till</source>
        <translation>Quitar caja</translation>
    </message>
    <message>
        <source>Sign Out Till</source>
        <translation>Liberar caja</translation>
    </message>
    <message>
        <source>Sign till &quot;%1&quot; out of workstation %2?
Do this only when that workstation no longer uses the till.</source>
        <translation>¿Liberar la caja «%1» del puesto %2?
Hágalo solo si ese puesto ya no usa la caja.</translation>
    </message>
    <message>
        <source>Counter Devices (this workstation)</source>
        <translation>Dispositivos del mostrador (este puesto)</translation>
    </message>
    <message>
        <source>None (the receipt printer above)</source>
        <translation>Ninguna (la impresora de tiques de arriba)</translation>
    </message>
    <message>
        <source>Network thermal printer</source>
        <translation>Impresora térmica de red</translation>
    </message>
    <message>
        <source>USB thermal printer</source>
        <translation>Impresora térmica USB</translation>
    </message>
    <message>
        <source>Serial thermal printer</source>
        <translation>Impresora térmica serie</translation>
    </message>
    <message>
        <source>Thermal printer</source>
        <translation>Impresora térmica</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Dirección de la impresora</translation>
    </message>
    <message>
        <source>%1 mm (%2 columns)</source>
        <translation>%1 mm (%2 columnas)</translation>
    </message>
    <message>
        <source>Paper width</source>
        <translation>Ancho del papel</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Página de códigos</translation>
    </message>
    <message>
        <source>Print the till report on the thermal printer</source>
        <translation>Imprimir el informe de caja en la impresora térmica</translation>
    </message>
    <message>
        <source>serial port, such as /dev/ttyUSB0</source>
        <translation>puerto serie, como /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>Customer display</source>
        <translation>Visor del cliente</translation>
    </message>
    <message>
        <source>A scanned code adds one at once</source>
        <translation>Un código escaneado añade una unidad al instante</translation>
    </message>
    <message>
        <source>host or address[:port]</source>
        <translation>host o dirección[:puerto]</translation>
    </message>
    <message>
        <source>&amp;Discounts...</source>
        <translation>&amp;Descuentos...</translation>
    </message>
    <message>
        <source>Tickets to the Bar and Kitchen</source>
        <translation>Comandas para la barra y la cocina</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Grupo de artículos</translation>
    </message>
    <message>
        <source>Order Printer</source>
        <translation>Impresora de comandas</translation>
    </message>
    <message>
        <source>item group</source>
        <translation>grupo de artículos</translation>
    </message>
    <message>
        <source>Please choose an item group that has an order printer.</source>
        <translation>Elija un grupo de artículos que tenga impresora de comandas.</translation>
    </message>
    <message>
        <source>S&amp;et Order Printer</source>
        <translation>Asigna&amp;r impresora de comandas</translation>
    </message>
    <message>
        <source>Remo&amp;ve Order Printer</source>
        <translation>Qui&amp;tar impresora de comandas</translation>
    </message>
    <message>
        <source>/dev/ttyS0[:baud]</source>
        <translation>/dev/ttyS0[:baudios]</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Shown on the table (minutes ahead)</source>
        <translation>Se muestra en la mesa (minutos antes)</translation>
    </message>
    <message>
        <source>A no-show when this late (minutes)</source>
        <translation>No presentado con este retraso (minutos)</translation>
    </message>
    <message>
        <source>Days with a backup kept</source>
        <translation>Días con copia guardada</translation>
    </message>
    <message>
        <source>Weeks with a backup kept</source>
        <translation>Semanas con copia guardada</translation>
    </message>
    <message>
        <source>Months with a backup kept</source>
        <translation>Meses con copia guardada</translation>
    </message>
    <message>
        <source>Most of the disk for backups (%)</source>
        <translation>Máximo del disco para copias de seguridad (%)</translation>
    </message>
</context>
<context>
    <name>frmTillCountDown</name>
    <message>
        <source>Till Count-Down</source>
        <translation>Arqueo de caja</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Reprint</source>
        <translation>Reimprimir</translation>
    </message>
    <message>
        <source>Till Number</source>
        <translation>Número de caja</translation>
    </message>
    <message>
        <source>Total %1 = %2</source>
        <translation>Total %1 = %2</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Billetes</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Is the information correct? (Y/N)</source>
        <translation>¿Son correctos los datos? (Y/N)</translation>
    </message>
    <message>
        <source>Total %1 =</source>
        <translation>Total %1 =</translation>
    </message>
    <message>
        <source>Till Total =</source>
        <translation>Total de caja =</translation>
    </message>
    <message>
        <source>Starting Cash =</source>
        <translation>Fondo de caja =</translation>
    </message>
    <message>
        <source>Total Sales =</source>
        <translation>Total de ventas =</translation>
    </message>
    <message>
        <source>Countdown Results</source>
        <translation>Resultado del arqueo</translation>
    </message>
    <message>
        <source>%1 Counted =</source>
        <translation>%1 contado =</translation>
    </message>
    <message>
        <source>Till Counted =</source>
        <translation>Caja contada =</translation>
    </message>
    <message>
        <source>Total Sales Counted =</source>
        <translation>Ventas contadas =</translation>
    </message>
    <message>
        <source>Variance =</source>
        <translation>Diferencia =</translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation>Ingreso</translation>
    </message>
    <message>
        <source>Total Deposit =</source>
        <translation>Total a ingresar =</translation>
    </message>
    <message>
        <source>Enter the till number to countdown.</source>
        <translation>Introduzca el número de la caja que se va a arquear.</translation>
    </message>
    <message>
        <source>Enter the number of </source>
        <translation>Introduzca el número de </translation>
    </message>
    <message>
        <source> in the cash drawer.</source>
        <translation> del cajón.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Error de caja</translation>
    </message>
    <message>
        <source>You will lose all information.
Do you wish to continue?</source>
        <translation>Se perderán todos los datos.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Stop Countdown</source>
        <translation>Detener el arqueo</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot; is no longer on file.</source>
        <translation>La caja «%1» ya no está registrada.</translation>
    </message>
    <message>
        <source>Paid In - Out =</source>
        <translation>Entradas - Salidas =</translation>
    </message>
</context>
<context>
    <name>frmTillManagement</name>
    <message>
        <source>Till Management</source>
        <translation>Gestión de cajas</translation>
    </message>
    <message>
        <source>Current till = </source>
        <translation>Caja actual = </translation>
    </message>
    <message>
        <source>Current Total Sales=</source>
        <translation>Ventas actuales=</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Sign Out Till</source>
        <translation>&amp;Liberar caja</translation>
    </message>
    <message>
        <source>Count &amp;Down Till</source>
        <translation>&amp;Arquear caja</translation>
    </message>
    <message>
        <source>No Current Till</source>
        <translation>Sin caja actual</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>An error has occurred.
Till management will shut down.</source>
        <translation>Se ha producido un error.
La gestión de cajas se cerrará.</translation>
    </message>
    <message>
        <source>Enter the new till number:</source>
        <translation>Introduzca el número de la nueva caja:</translation>
    </message>
    <message>
        <source>Assign Till</source>
        <translation>Asignar caja</translation>
    </message>
    <message>
        <source>Till not on file.</source>
        <translation>La caja no está registrada.</translation>
    </message>
    <message>
        <source>&amp;Read Till</source>
        <translation>Lectura &amp;X</translation>
    </message>
    <message>
        <source>No till is assigned to this workstation.</source>
        <translation>No hay ninguna caja asignada a este puesto.</translation>
    </message>
    <message>
        <source>Read Till</source>
        <translation>Lectura X</translation>
    </message>
    <message>
        <source>An error has occurred trying to print the report.
Please check your printer connection.</source>
        <translation>Se ha producido un error al imprimir el informe.
Compruebe la conexión de la impresora.</translation>
    </message>
    <message>
        <source>Paid I&amp;n</source>
        <translation>&amp;Entrada de efectivo</translation>
    </message>
    <message>
        <source>Paid &amp;Out</source>
        <translation>&amp;Salida de efectivo</translation>
    </message>
    <message>
        <source>Paid In</source>
        <translation>Entrada de efectivo</translation>
    </message>
    <message>
        <source>Paid Out</source>
        <translation>Salida de efectivo</translation>
    </message>
    <message>
        <source>Amount paid into till %1:</source>
        <translation>Importe que entra en la caja %1:</translation>
    </message>
    <message>
        <source>Amount paid out of till %1:</source>
        <translation>Importe que sale de la caja %1:</translation>
    </message>
    <message>
        <source>
Nothing was stored.</source>
        <translation>
No se guardó nada.</translation>
    </message>
    <message>
        <source>Reason (change brought in, ...):</source>
        <translation>Motivo (cambio traído, ...):</translation>
    </message>
    <message>
        <source>Reason (supplier paid, ...):</source>
        <translation>Motivo (pago a proveedor, ...):</translation>
    </message>
    <message>
        <source>Paid %1 into till %2: %3.</source>
        <translation>Entrada de %1 en la caja %2: %3.</translation>
    </message>
    <message>
        <source>Paid %1 out of till %2: %3.</source>
        <translation>Salida de %1 de la caja %2: %3.</translation>
    </message>
</context>
<context>
    <name>frmTimeClock</name>
    <message>
        <source>Time Clock</source>
        <translation>Fichaje</translation>
    </message>
    <message>
        <source>&amp;Employee ID:</source>
        <translation>&amp;ID de empleado:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Clock In or &amp;Out</source>
        <translation>&amp;Fichar entrada o salida</translation>
    </message>
    <message>
        <source>Co&amp;rrections</source>
        <translation>Co&amp;rrecciones</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Clocked in now:</source>
        <translation>En turno ahora:</translation>
    </message>
    <message>
        <source>Enter = Next field / Punch    Esc = Close</source>
        <translation>Intro = Campo siguiente / Fichar    Esc = Cerrar</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Unknown Employee ID</source>
        <translation>ID de empleado desconocido</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>%1 clocked in at %2.</source>
        <translation>%1 ha fichado la entrada a las %2.</translation>
    </message>
    <message>
        <source>%1 clocked out at %2 after %3 hours.</source>
        <translation>%1 ha fichado la salida a las %2 tras %3 horas.</translation>
    </message>
    <message>
        <source>%1 (%2) since %3 at %4</source>
        <translation>%1 (%2) desde %3 en %4</translation>
    </message>
</context>
<context>
    <name>frmTimeKeeping</name>
    <message>
        <source>Table Time Keeping</source>
        <translation>Control del tiempo de mesa</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Órdenes de teclado</translation>
    </message>
    <message>
        <source>Shift+Enter=Sell Items</source>
        <translation>Mayús+Intro=Vender artículos</translation>
    </message>
    <message>
        <source>S=Sign a table in or out</source>
        <translation>S=Abrir o cerrar una mesa</translation>
    </message>
    <message>
        <source>Ctrl+Q = Quit</source>
        <translation>Ctrl+Q = Salir</translation>
    </message>
    <message>
        <source>(or enter 2 digit table number)</source>
        <translation>(o escriba el número de mesa de 2 cifras)</translation>
    </message>
    <message>
        <source>M=Assign a Member Number to the player</source>
        <translation>M=Asignar un número de socio al jugador</translation>
    </message>
    <message>
        <source>C=Change player&apos;s name</source>
        <translation>C=Cambiar el nombre del jugador</translation>
    </message>
    <message>
        <source>A=Set Table Alarm</source>
        <translation>A=Poner alarma de mesa</translation>
    </message>
    <message>
        <source>Is information correct? (Y/N)</source>
        <translation>¿Son correctos los datos? (Y/N)</translation>
    </message>
    <message>
        <source>T=Sign out entire table</source>
        <translation>T=Cerrar toda la mesa</translation>
    </message>
    <message>
        <source>Type the Player Number to sign out a single player</source>
        <translation>Escriba el número de jugador para cerrar a un solo jugador</translation>
    </message>
    <message>
        <source>P=Pause a player</source>
        <translation>P=Pausar a un jugador</translation>
    </message>
    <message>
        <source>Q=Quick Pause</source>
        <translation>Q=Pausa rápida</translation>
    </message>
    <message>
        <source>S=Quick Start</source>
        <translation>S=Reanudar rápido</translation>
    </message>
    <message>
        <source>A=Add a player</source>
        <translation>A=Añadir un jugador</translation>
    </message>
    <message>
        <source>D then Player Number=Table-time history</source>
        <translation>D y número de jugador=Historial del tiempo de mesa</translation>
    </message>
    <message>
        <source>M then Player Number (or T), the table, Y=Move</source>
        <translation>M y número de jugador (o T), la mesa, Y=Mover</translation>
    </message>
    <message>
        <source>Ctrl+X = Exit table layout</source>
        <translation>Ctrl+X = Salir de la disposición de mesas</translation>
    </message>
    <message>
        <source>+/- =Resize selected table</source>
        <translation>+/- =Cambiar tamaño de la mesa elegida</translation>
    </message>
    <message>
        <source>Space=Rotate selected table</source>
        <translation>Espacio=Girar la mesa elegida</translation>
    </message>
    <message>
        <source>Tab or Right Click table to select table to Edit.</source>
        <translation>Tab o clic derecho en una mesa la elige para editarla.</translation>
    </message>
    <message>
        <source>Use Left Mouse button to drag a table to a new location.</source>
        <translation>Arrastre una mesa con el botón izquierdo del ratón a otro sitio.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Employee Management</source>
        <translation>Gestión de empleados</translation>
    </message>
    <message>
        <source>Member Management</source>
        <translation>Gestión de socios</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Gestión de inventario</translation>
    </message>
    <message>
        <source>Table Configuration</source>
        <translation>Disposición de mesas</translation>
    </message>
    <message>
        <source>Till Management</source>
        <translation>Gestión de cajas</translation>
    </message>
    <message>
        <source>Lookup Member</source>
        <translation>Buscar socio</translation>
    </message>
    <message>
        <source>Sales Journal</source>
        <translation>Diario de ventas</translation>
    </message>
    <message>
        <source>Rate Periods</source>
        <translation>Franjas de tarifa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Reset Tables</source>
        <translation>Reiniciar mesas</translation>
    </message>
    <message>
        <source>No table is signed in.</source>
        <translation>No hay ninguna mesa abierta.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Waiting List</source>
        <translation>Lista de espera</translation>
    </message>
    <message>
        <source>L=Switch the table&apos;s light by hand</source>
        <translation>L=Encender o apagar a mano la luz de la mesa</translation>
    </message>
    <message>
        <source>No Sale</source>
        <translation>Abrir cajón</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Tavoro</source>
        <translation>Acerca de Tavoro</translation>
    </message>
    <message>
        <source>Reset &amp;Tables</source>
        <translation>Reiniciar &amp;mesas</translation>
    </message>
    <message>
        <source>Switch Light</source>
        <translation>Encender o apagar la luz</translation>
    </message>
    <message>
        <source>Switch the light of which table?</source>
        <translation>¿De qué mesa se enciende o apaga la luz?</translation>
    </message>
    <message>
        <source>Type the table&apos;s number.</source>
        <translation>Escriba el número de la mesa.</translation>
    </message>
    <message>
        <source>Ctrl+K = Clock in or out</source>
        <translation>Ctrl+K = Fichar entrada o salida</translation>
    </message>
    <message>
        <source>Time Clock</source>
        <translation>Fichaje</translation>
    </message>
</context>
<context>
    <name>frmWaitingList</name>
    <message>
        <source>Waiting List</source>
        <translation>Lista de espera</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Waited</source>
        <translation>Esperado</translation>
    </message>
    <message>
        <source>A table expected</source>
        <translation>Mesa prevista</translation>
    </message>
    <message>
        <source>Parties waiting</source>
        <translation>Grupos en espera</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>Party si&amp;ze</source>
        <translation>Tama&amp;ño del grupo</translation>
    </message>
    <message>
        <source>&amp;Phone</source>
        <translation>&amp;Teléfono</translation>
    </message>
    <message>
        <source>N = Add a party    S = Seat the chosen party    L = It left    Esc = Close</source>
        <translation>N = Añadir un grupo    S = Sentar al grupo elegido    L = Se fue    Esc = Cerrar</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>Seat %1 at table:</source>
        <translation>Sentar a %1 en la mesa:</translation>
    </message>
    <message>
        <source>Seat the Party</source>
        <translation>Sentar al grupo</translation>
    </message>
    <message>
        <source>That is not a table number.</source>
        <translation>Eso no es un número de mesa.</translation>
    </message>
    <message>
        <source>The party is no longer on the list.</source>
        <translation>El grupo ya no está en la lista.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La mesa %1 no está en la sala.</translation>
    </message>
    <message>
        <source>Table %1 is in play.</source>
        <translation>En la mesa %1 se está jugando.</translation>
    </message>
    <message>
        <source>Take %1 off the list? (Y/N)</source>
        <translation>¿Quitar a %1 de la lista? (Y/N)</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
</context>
<context>
    <name>frmaudittrail</name>
    <message>
        <source>(every kind)</source>
        <translation>(todos los tipos)</translation>
    </message>
    <message>
        <source>Enter = Apply the day and kind    PgUp/PgDn = Day before/after    P = Print    Esc = Close</source>
        <translation>Intro = Aplicar día y tipo    RePág/AvPág = Día anterior/siguiente    P = Imprimir    Esc = Cerrar</translation>
    </message>
    <message>
        <source>Please enter the day as %1, or leave it empty for every day.</source>
        <translation>Introduzca el día como %1 o déjelo vacío para todos los días.</translation>
    </message>
</context>
<context>
    <name>frmedittablesettings</name>
    <message>
        <source>%1 Player Rate</source>
        <translation>Tarifa de %1 jugadores</translation>
    </message>
</context>
<context>
    <name>frmemployee</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Please enter a valid Employee ID.</source>
        <translation>Introduzca un ID de empleado válido.</translation>
    </message>
    <message>
        <source>Stop editing now?
(All information will be lost)</source>
        <translation>¿Dejar de editar ahora?
(Se perderán todos los datos)</translation>
    </message>
</context>
<context>
    <name>frminventory</name>
    <message>
        <source>No Match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Error editing item.</source>
        <translation>Error al editar el artículo.</translation>
    </message>
    <message>
        <source>Edit Error</source>
        <translation>Error de edición</translation>
    </message>
    <message>
        <source>(Put a negative number here if you don&apos;t want to track the inventory)</source>
        <translation>(Ponga un número negativo si no quiere llevar el inventario)</translation>
    </message>
    <message>
        <source>Item Code</source>
        <translation>Código de artículo</translation>
    </message>
    <message>
        <source>Item Description</source>
        <translation>Descripción del artículo</translation>
    </message>
    <message>
        <source>Item Group</source>
        <translation>Grupo de artículos</translation>
    </message>
    <message>
        <source>Unit Cost</source>
        <translation>Coste por unidad</translation>
    </message>
    <message>
        <source>Items per unit</source>
        <translation>Artículos por unidad</translation>
    </message>
    <message>
        <source>Price (for the customer)</source>
        <translation>Precio (para el cliente)</translation>
    </message>
    <message>
        <source>In Stock</source>
        <translation>En existencia</translation>
    </message>
</context>
<context>
    <name>frmlogin</name>
    <message>
        <source>Unknown Employee ID</source>
        <translation>ID de empleado desconocido</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The employee records cannot be read, so access cannot be granted.
%1</source>
        <translation>No se pueden leer los datos de los empleados, así que no se puede dar acceso.
%1</translation>
    </message>
</context>
<context>
    <name>frmpurchase</name>
    <message>
        <source>Item Not Found</source>
        <translation>Artículo no encontrado</translation>
    </message>
    <message>
        <source>Amounts paid are taken in whole cents,
at most two digits after the point.</source>
        <translation>Los importes pagados se toman en céntimos enteros,
como máximo dos decimales.</translation>
    </message>
    <message>
        <source>Checks and Credit Cards must be less than
or equal to the total. No change can be given.</source>
        <translation>Los cheques y las tarjetas no pueden superar
el total. No se puede dar cambio.</translation>
    </message>
    <message>
        <source>The sale could not be posted; nothing of it was stored.
Answer Y to try again, N to change it, or quit the sale.

</source>
        <translation>No se pudo cobrar la venta; no se guardó nada.
Y para reintentar, N para cambiarla, o abandone la venta.

</translation>
    </message>
    <message>
        <source>
Nothing was stored; the payment must be taken again.</source>
        <translation>
No se guardó nada; hay que volver a cobrar.</translation>
    </message>
    <message>
        <source> in inventory. Go to inventory management
to add more to inventory.</source>
        <translation> en inventario. Vaya a la gestión de inventario
para añadir más.</translation>
    </message>
    <message>
        <source>It is not known whether the sale was stored: the connection to the database was lost as it was being stored, and the database cannot be reached now.
Answer Y again once it is back: a sale already stored is then found, not stored twice.

</source>
        <translation>No se sabe si la venta se guardó: se perdió la conexión con la base de datos al guardarla y ahora no se puede acceder a ella.
Pulse Y de nuevo cuando vuelva: una venta ya guardada se encuentra y no se guarda dos veces.

</translation>
    </message>
    <message>
        <source>The connection to the database was lost just as the sale was stored, but the sale is on file.
Its receipt can be printed from the Sales Journal.</source>
        <translation>Se perdió la conexión con la base de datos justo al guardar la venta, pero la venta está registrada.
Su tique se puede imprimir desde el diario de ventas.</translation>
    </message>
    <message>
        <source>You cannot leave an order open
that has table time included in it.</source>
        <translation>No se puede dejar abierto un pedido
que incluye tiempo de mesa.</translation>
    </message>
    <message>
        <source>You must have at least one item in the order
if you want to leave it open.</source>
        <translation>El pedido debe tener al menos un artículo
para dejarlo abierto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a quantity: a quantity has at most %2 digits.</source>
        <translation>«%1» no es una cantidad: una cantidad tiene como máximo %2 cifras.</translation>
    </message>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>A discount is given before any payment is taken.
Press Esc to start the payment again.</source>
        <translation>El descuento se aplica antes de cobrar nada.
Pulse Esc para empezar de nuevo el cobro.</translation>
    </message>
    <message>
        <source>The reason for this comp:</source>
        <translation>El motivo de esta invitación:</translation>
    </message>
    <message>
        <source>A comp is given only with a reason.</source>
        <translation>Una invitación solo se da con un motivo.</translation>
    </message>
    <message>
        <source>An account pays at most the amount due;
no change can be given from it.</source>
        <translation>Una cuenta paga como máximo el importe debido;
no se puede dar cambio de ella.</translation>
    </message>
    <message>
        <source>Top Up Account</source>
        <translation>Recargar cuenta</translation>
    </message>
    <message>
        <source>Member number of the account to top up:</source>
        <translation>Número de socio de la cuenta que se recarga:</translation>
    </message>
    <message>
        <source>

Amount to put on the account:</source>
        <translation>

Importe que se pone en la cuenta:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no top-up: a top-up is an amount above 0, in whole cents.</source>
        <translation>«%1» no es una recarga: una recarga es un importe mayor que 0, en céntimos enteros.</translation>
    </message>
    <message>
        <source>Member number of the account that pays:</source>
        <translation>Número de socio de la cuenta que paga:</translation>
    </message>
    <message>
        <source>A top-up or a gift card cannot be left open on a player:
sell it now or remove it from the order.</source>
        <translation>Una recarga o una tarjeta regalo no puede quedar abierta en la cuenta de un jugador:
véndala ahora o quítela del pedido.</translation>
    </message>
    <message>
        <source>Sell Gift Card</source>
        <translation>Vender tarjeta regalo</translation>
    </message>
    <message>
        <source>Amount to put on the new gift card:</source>
        <translation>Importe que se pone en la nueva tarjeta regalo:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no gift card amount: it is an amount above 0, in whole cents.</source>
        <translation>«%1» no es un importe de tarjeta regalo: debe ser mayor que 0, en céntimos enteros.</translation>
    </message>
    <message>
        <source>Code of the gift card that pays:</source>
        <translation>Código de la tarjeta regalo que paga:</translation>
    </message>
    <message>
        <source>A gift card pays at most the amount due;
no change can be given from it.</source>
        <translation>Una tarjeta regalo paga como máximo el importe debido;
no se puede dar cambio de ella.</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>

The code is printed on the receipt and kept nowhere else: hand it to the customer with the receipt.</source>
        <translation>

El código se imprime en el tique y no se guarda en ningún otro sitio: entréguelo al cliente con el tique.</translation>
    </message>
    <message>
        <source>Package of Hours</source>
        <translation>Bono de horas</translation>
    </message>
    <message>
        <source>Member number of the member buying a package of hours:</source>
        <translation>Número del socio que compra un bono de horas:</translation>
    </message>
    <message>
        <source>No packages of hours are set up yet: add them on the settings screen (Packages of Hours).</source>
        <translation>Aún no hay bonos de horas: añádalos en la pantalla de ajustes (Bonos de horas).</translation>
    </message>
    <message>
        <source>Holds %1</source>
        <translation>Saldo %1</translation>
    </message>
    <message>
        <source>

Number or name of the package to sell:</source>
        <translation>

Número o nombre del bono que se vende:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on the list of packages.</source>
        <translation>«%1» no está en la lista de bonos.</translation>
    </message>
</context>
<context>
    <name>frmpurchasecontrols</name>
    <message>
        <source>No Discount</source>
        <translation>Sin descuento</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Sub-Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Discount Type</source>
        <translation>Tipo de descuento</translation>
    </message>
    <message>
        <source>Discount Amount</source>
        <translation>Importe del descuento</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>Forma de pago</translation>
    </message>
    <message>
        <source>Amount Paid</source>
        <translation>Importe pagado</translation>
    </message>
    <message>
        <source>New Total</source>
        <translation>Nuevo total</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Keyboard Commands</source>
        <translation>Órdenes de teclado</translation>
    </message>
    <message>
        <source>Enter on an empty Product Code = Payment</source>
        <translation>Intro con el código vacío = Cobrar</translation>
    </message>
    <message>
        <source>Enter=Sell Item</source>
        <translation>Intro=Vender artículo</translation>
    </message>
    <message>
        <source>C = Charge To Player</source>
        <translation>C = Cargar a la cuenta del jugador</translation>
    </message>
    <message>
        <source>Ctrl+Q = Quit</source>
        <translation>Ctrl+Q = Salir</translation>
    </message>
    <message>
        <source>R = Remove Item</source>
        <translation>R = Quitar artículo</translation>
    </message>
    <message>
        <source> Ctrl^Q= Quit</source>
        <translation> Ctrl^Q= Salir</translation>
    </message>
    <message>
        <source>Is the information entered correct? (Y/N)</source>
        <translation>¿Son correctos los datos introducidos? (Y/N)</translation>
    </message>
    <message>
        <source>&amp;Look Up Member</source>
        <translation>&amp;Buscar socio</translation>
    </message>
    <message>
        <source>T = Top Up Account</source>
        <translation>T = Recargar cuenta</translation>
    </message>
    <message>
        <source>H = Package of Hours</source>
        <translation>H = Bono de horas</translation>
    </message>
    <message>
        <source>G = Sell Gift Card</source>
        <translation>G = Vender tarjeta regalo</translation>
    </message>
</context>
<context>
    <name>frmrateperiods</name>
    <message>
        <source>Rate Periods</source>
        <translation>Franjas de tarifa</translation>
    </message>
    <message>
        <source>Choose the rate period to remove from the list first.</source>
        <translation>Elija antes en la lista la franja de tarifa que quiere quitar.</translation>
    </message>
</context>
<context>
    <name>frmrefund</name>
    <message>
        <source>Refund</source>
        <translation>Reembolso</translation>
    </message>
    <message>
        <source>The refund is stored, but its receipt could not be printed:
%1
It can be printed again from the Sales Journal.</source>
        <translation>El reembolso está guardado, pero no se pudo imprimir su tique:
%1
Se puede volver a imprimir desde el diario de ventas.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Transaction %1 is a refund; a refund is never refunded.</source>
        <translation>La operación %1 es un reembolso; un reembolso nunca se reembolsa.</translation>
    </message>
    <message>
        <source>Everything of sale %1 is refunded already.</source>
        <translation>La venta %1 ya está reembolsada por completo.</translation>
    </message>
    <message>
        <source>Only a sale of this desk&apos;s till, not refunded in part and not yet counted down, can be voided.
Press R to refund it instead.</source>
        <translation>Solo se puede anular una venta de la caja de este puesto, sin reembolsos parciales y aún no arqueada.
Pulse R para reembolsarla en su lugar.</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Void sale %1 of %2? Every tender it took is paid back.</source>
        <translation>¿Anular la venta %1 de %2? Se devuelve cada forma de pago que cobró.</translation>
    </message>
    <message>
        <source>The reason for this void:</source>
        <translation>El motivo de esta anulación:</translation>
    </message>
    <message>
        <source>A void is made only with a reason.</source>
        <translation>Una anulación solo se hace con un motivo.</translation>
    </message>
    <message>
        <source>Do the items go back to stock?</source>
        <translation>¿Vuelven los artículos a las existencias?</translation>
    </message>
    <message>
        <source>The void could not be stored; nothing of it was.

</source>
        <translation>No se pudo guardar la anulación; no se guardó nada de ella.

</translation>
    </message>
</context>
<context>
    <name>frmreports</name>
    <message>
        <source>Enter = Next field / Show    PgUp/PgDn = Period before/after    P = Print    E = Export CSV    Esc = Close</source>
        <translation>Intro = Campo siguiente / Mostrar    RePág/AvPág = Periodo anterior/siguiente    P = Imprimir    E = Exportar CSV    Esc = Cerrar</translation>
    </message>
    <message>
        <source>Please enter the last day as %1, on or after the first day.</source>
        <translation>Introduzca el último día como %1, igual o posterior al primero.</translation>
    </message>
</context>
<context>
    <name>frmsalesjournal</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Enter = Show the sale&apos;s lines    P = Print a copy of its receipt    R = Refund    V = Void    PgUp/PgDn = Day before/after    Esc = Close</source>
        <translation>Intro = Ver las líneas de la venta    P = Imprimir una copia del tique    R = Reembolsar    V = Anular    RePág/AvPág = Día anterior/siguiente    Esc = Cerrar</translation>
    </message>
</context>
<context>
    <name>frmsettings</name>
    <message>
        <source>Data Error</source>
        <translation>Error de datos</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Error de caja</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Closing before opening: after midnight.
Equal times: open all day.</source>
        <translation>Cierre antes de la apertura: pasada la medianoche.
Horas iguales: abierto todo el día.</translation>
    </message>
    <message>
        <source>The changes to the settings are not saved.
Leave without saving them?</source>
        <translation>Los cambios de los ajustes no están guardados.
¿Salir sin guardarlos?</translation>
    </message>
</context>
<context>
    <name>frmtillcountdown</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>The totals of till &quot;%1&quot; changed while it was counted.
Its figures and the results now show the till as it stands; check them and answer Y or N again.</source>
        <translation>Los totales de la caja «%1» cambiaron durante el arqueo.
Las cifras y el resultado muestran ahora la caja tal como está; revíselos y responda Y o N de nuevo.</translation>
    </message>
    <message>
        <source>An error has occurred trying to print the report.
Please check your printer connection.</source>
        <translation>Se ha producido un error al imprimir el informe.
Compruebe la conexión de la impresora.</translation>
    </message>
</context>
<context>
    <name>frmtillmanagement</name>
    <message>
        <source>Till Error</source>
        <translation>Error de caja</translation>
    </message>
</context>
<context>
    <name>frmtimekeeping</name>
    <message>
        <source>2,4,6,8=Move selected table down,left,right,up (hold down &quot;Ctrl&quot; to move faster)</source>
        <translation>2,4,6,8=Mover la mesa elegida abajo, izquierda, derecha, arriba (con «Ctrl», más rápido)</translation>
    </message>
</context>
<context>
    <name>giftcards</name>
    <message>
        <source>Gift card %1</source>
        <translation>Tarjeta regalo %1</translation>
    </message>
    <message>
        <source>%1 · balance %2</source>
        <translation>%1 · saldo %2</translation>
    </message>
    <message>
        <source>%1 holds %2; %3 cannot be taken from it.</source>
        <translation>%1 tiene %2; no se pueden cargar %3.</translation>
    </message>
    <message>
        <source>No gift card has that code.</source>
        <translation>Ninguna tarjeta regalo tiene ese código.</translation>
    </message>
</context>
<context>
    <name>hallfolder</name>
    <message>
        <source>The folder %1 for the hall&apos;s file cannot be created.</source>
        <translation>No se puede crear la carpeta %1 para el archivo del billar.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder; Tavoro keeps the hall&apos;s file in a folder of that name. Rename or move it and start again.</source>
        <translation>%1 es un archivo, no una carpeta; Tavoro guarda el archivo del billar en una carpeta con ese nombre. Cámbielo de nombre o de sitio y vuelva a empezar.</translation>
    </message>
</context>
<context>
    <name>hoursreport</name>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Shifts</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Pay Rate</source>
        <translation>Salario por hora</translation>
    </message>
    <message>
        <source>Estimated Pay</source>
        <translation>Salario estimado</translation>
    </message>
    <message>
        <source>Nobody clocked in during this period.</source>
        <translation>Nadie fichó en este periodo.</translation>
    </message>
    <message>
        <source>All employees</source>
        <translation>Todos los empleados</translation>
    </message>
    <message>
        <source>The shifts begun in the period, in the real hours worked (a night the clocks change counts the hour it gained or lost). The pay is the rate times the hours: an estimate, before breaks, overtime and deductions.</source>
        <translation>Los turnos empezados en el periodo, en las horas realmente trabajadas (una noche de cambio de hora cuenta la hora ganada o perdida). El salario es la tarifa por las horas: una estimación, antes de pausas, horas extra y deducciones.</translation>
    </message>
    <message>
        <source>Still clocked in, counted to now: %1.</source>
        <translation>Aún en turno, contado hasta ahora: %1.</translation>
    </message>
</context>
<context>
    <name>inventory</name>
    <message>
        <source>Column %1 of the item has no value.</source>
        <translation>La columna %1 del artículo no tiene valor.</translation>
    </message>
    <message>
        <source>The item %1 is no longer on file.</source>
        <translation>El artículo %1 ya no está registrado.</translation>
    </message>
    <message>
        <source>No items in table</source>
        <translation>No hay artículos en la tabla</translation>
    </message>
</context>
<context>
    <name>items</name>
    <message>
        <source>No items in table</source>
        <translation>No hay artículos en la tabla</translation>
    </message>
</context>
<context>
    <name>layouteditor</name>
    <message>
        <source>Selection Error</source>
        <translation>Error de selección</translation>
    </message>
    <message>
        <source>Remove Table Error</source>
        <translation>Error al quitar la mesa</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Layout Error</source>
        <translation>Error de disposición</translation>
    </message>
    <message>
        <source>Add Table Error</source>
        <translation>Error al añadir la mesa</translation>
    </message>
    <message>
        <source>A table must be selected before it can be removed.</source>
        <translation>Hay que elegir una mesa antes de quitarla.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove table %1?</source>
        <translation>¿Seguro que desea quitar la mesa %1?</translation>
    </message>
    <message>
        <source>Remove Table</source>
        <translation>Quitar mesa</translation>
    </message>
    <message>
        <source>A table must be selected before it can be edited.</source>
        <translation>Hay que elegir una mesa antes de editarla.</translation>
    </message>
    <message>
        <source>The floor plan already holds %1 tables, as many as it can show.
Remove a table before adding another.</source>
        <translation>El plano ya tiene %1 mesas, tantas como puede mostrar.
Quite una mesa antes de añadir otra.</translation>
    </message>
    <message>
        <source>Table %1 is currently active.
You cannot remove active tables.</source>
        <translation>La mesa %1 está ocupada.
No se pueden quitar mesas ocupadas.</translation>
    </message>
    <message>
        <source>Table %1 has orders left open on it.
You cannot remove a table with open orders.</source>
        <translation>La mesa %1 tiene pedidos abiertos.
No se puede quitar una mesa con pedidos abiertos.</translation>
    </message>
</context>
<context>
    <name>ledger</name>
    <message>
        <source>no expiration on file</source>
        <translation>sin fecha de caducidad registrada</translation>
    </message>
    <message>
        <source>membership expired %1</source>
        <translation>socio caducado el %1</translation>
    </message>
    <message>
        <source>member until %1</source>
        <translation>socio hasta el %1</translation>
    </message>
    <message>
        <source>%1 (%2) · %3 · balance %4 · available %5</source>
        <translation>%1 (%2) · %3 · saldo %4 · disponible %5</translation>
    </message>
    <message>
        <source>The account of %1 (%2) has %3 available; %4 cannot be taken from it.</source>
        <translation>La cuenta de %1 (%2) tiene %3 disponibles; no se pueden cargar %4.</translation>
    </message>
    <message>
        <source>Member number %1 not on file.</source>
        <translation>El número de socio %1 no está registrado.</translation>
    </message>
    <message>
        <source>An adjustment needs a reason.</source>
        <translation>Un ajuste necesita un motivo.</translation>
    </message>
    <message>
        <source>An adjustment of 0 changes nothing.</source>
        <translation>Un ajuste de 0 no cambia nada.</translation>
    </message>
    <message>
        <source>An adjustment is made in whole cents.</source>
        <translation>Un ajuste se hace en céntimos enteros.</translation>
    </message>
    <message>
        <source>A credit limit cannot be below 0.</source>
        <translation>Un límite de crédito no puede ser menor que 0.</translation>
    </message>
    <message>
        <source>A credit limit is set in whole cents.</source>
        <translation>Un límite de crédito se fija en céntimos enteros.</translation>
    </message>
    <message>
        <source>%1 owes %2: the credit limit cannot be below that.</source>
        <translation>%1 debe %2: el límite de crédito no puede ser menor.</translation>
    </message>
</context>
<context>
    <name>memberform</name>
    <message>
        <source>There is a type mismatch with</source>
        <translation>Hay un tipo que no coincide en</translation>
    </message>
    <message>
        <source>one or more fields.</source>
        <translation>uno o más campos.</translation>
    </message>
    <message>
        <source>Member number %1 differs from member number %2 only in the case of a letter outside A to Z, so the two would be taken for each other.
Please choose another member number.</source>
        <translation>El número de socio %1 solo se diferencia del %2 en las mayúsculas de una letra fuera de la A a la Z, así que se confundirían.
Elija otro número de socio.</translation>
    </message>
    <message>
        <source>First Name*</source>
        <translation>Nombre*</translation>
    </message>
    <message>
        <source>Middle Initial</source>
        <translation>Inicial del segundo nombre</translation>
    </message>
    <message>
        <source>Last Name*</source>
        <translation>Apellido*</translation>
    </message>
    <message>
        <source>NickName</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Address*</source>
        <translation>Dirección*</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Dirección 2</translation>
    </message>
    <message>
        <source>City*</source>
        <translation>Ciudad*</translation>
    </message>
    <message>
        <source>State*</source>
        <translation>Región*</translation>
    </message>
    <message>
        <source>Zip Code*</source>
        <translation>Código postal*</translation>
    </message>
    <message>
        <source>Date of Birth*</source>
        <translation>Fecha de nacimiento*</translation>
    </message>
    <message>
        <source>Gender (M/F)*</source>
        <translation>Sexo (M/F)*</translation>
    </message>
    <message>
        <source>Member Number*</source>
        <translation>Número de socio*</translation>
    </message>
</context>
<context>
    <name>membermark</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Not on file</source>
        <translation>No registrado</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caducado</translation>
    </message>
    <message>
        <source>Membership expired on </source>
        <translation>La cuota caducó el </translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Socio</translation>
    </message>
</context>
<context>
    <name>memberrecords</name>
    <message>
        <source>The value &quot;%1&quot; is too long for the column %2.</source>
        <translation>El valor «%1» es demasiado largo para la columna %2.</translation>
    </message>
    <message>
        <source>The date of birth of member %1 cannot be read.</source>
        <translation>No se puede leer la fecha de nacimiento del socio %1.</translation>
    </message>
    <message>
        <source>Member number %1 is already on file: another workstation stored it a moment ago.
Please choose a different one.</source>
        <translation>El número de socio %1 ya está registrado: otro puesto lo acaba de guardar.
Elija otro.</translation>
    </message>
    <message>
        <source>Member %1 was changed at another workstation after you opened it.
Nothing was stored; the member is shown as it is now.</source>
        <translation>El socio %1 se modificó en otro puesto después de que usted lo abriera.
No se guardó nada; se muestra el socio tal como está ahora.</translation>
    </message>
</context>
<context>
    <name>moveplayers</name>
    <message>
        <source>The players of table %1</source>
        <translation>Los jugadores de la mesa %1</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source> already play at table %1.</source>
        <translation> ya juegan en la mesa %1.</translation>
    </message>
    <message>
        <source> play </source>
        <translation> juegan </translation>
    </message>
    <message>
        <source> plays </source>
        <translation> juega </translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La mesa %1 no está en la sala.</translation>
    </message>
    <message>
        <source>Player %1 of table %2</source>
        <translation>Jugador %1 de la mesa %2</translation>
    </message>
    <message>
        <source>No player on file: Player %1 on table %2.</source>
        <translation>No hay jugador registrado: jugador %1 de la mesa %2.</translation>
    </message>
    <message>
        <source>Table %1 has no free player number.</source>
        <translation>La mesa %1 no tiene ningún número de jugador libre.</translation>
    </message>
    <message>
        <source>Table %1 has only %2 free player numbers for %3 players.</source>
        <translation>La mesa %1 solo tiene %2 números de jugador libres para %3 jugadores.</translation>
    </message>
    <message>
        <source> changed at another workstation meanwhile; nothing was moved.</source>
        <translation> cambió mientras tanto en otro puesto; no se movió nada.</translation>
    </message>
</context>
<context>
    <name>nosale</name>
    <message>
        <source>No Sale</source>
        <translation>Abrir cajón</translation>
    </message>
    <message>
        <source>No cash drawer is connected to this workstation.
The receipt printer it is attached to is chosen in the settings.</source>
        <translation>No hay ningún cajón conectado a este puesto.
La impresora de tiques a la que va conectado se elige en los ajustes.</translation>
    </message>
    <message>
        <source>Why is the cash drawer opened without a sale?</source>
        <translation>¿Por qué se abre el cajón sin una venta?</translation>
    </message>
    <message>
        <source>The drawer was not opened: the reason could not be stored.

</source>
        <translation>No se abrió el cajón: no se pudo guardar el motivo.

</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>orderprinters</name>
    <message>
        <source>Please enter the item group whose tickets the printer prints.</source>
        <translation>Introduzca el grupo de artículos cuyas comandas imprime la impresora.</translation>
    </message>
    <message>
        <source>Please enter the order printer&apos;s host name or address, with &quot;:port&quot; when it is not 9100.</source>
        <translation>Introduzca el nombre de host o la dirección de la impresora de comandas, con &quot;:puerto&quot; si no es 9100.</translation>
    </message>
</context>
<context>
    <name>ordertickets</name>
    <message>
        <source>VOID</source>
        <translation>ANULADO</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>COMANDA</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Mostrador</translation>
    </message>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>Table %1, player %2</source>
        <translation>Mesa %1, jugador %2</translation>
    </message>
    <message>
        <source>Desk %1</source>
        <translation>Puesto %1</translation>
    </message>
</context>
<context>
    <name>orderticketsender</name>
    <message>
        <source>the printer&apos;s address &quot;%1&quot; cannot be read</source>
        <translation>la dirección de la impresora «%1» no se puede leer</translation>
    </message>
    <message>
        <source>out of paper</source>
        <translation>sin papel</translation>
    </message>
    <message>
        <source>its cover is open</source>
        <translation>la tapa está abierta</translation>
    </message>
    <message>
        <source>Every order ticket that waited is printed.</source>
        <translation>Todas las comandas pendientes están impresas.</translation>
    </message>
    <message>
        <source>1 order ticket waits for its printer (%1); it is sent again every %2 seconds.</source>
        <translation>1 comanda espera a su impresora (%1); se vuelve a enviar cada %2 segundos.</translation>
    </message>
    <message>
        <source>%1 order tickets wait for their printers (%2); they are sent again every %3 seconds.</source>
        <translation>%1 comandas esperan a sus impresoras (%2); se vuelven a enviar cada %3 segundos.</translation>
    </message>
</context>
<context>
    <name>packagehours</name>
    <message>
        <source>valid until %1</source>
        <translation>válido hasta el %1</translation>
    </message>
    <message>
        <source>never expires</source>
        <translation>no caduca</translation>
    </message>
    <message>
        <source>%1: %2 used, %3 left, %4</source>
        <translation>%1: %2 usadas, quedan %3, %4</translation>
    </message>
    <message>
        <source>%1: %2 of %3 left, %4</source>
        <translation>%1: quedan %2 de %3, %4</translation>
    </message>
</context>
<context>
    <name>packages</name>
    <message>
        <source>A package needs a name.</source>
        <translation>Un bono necesita un nombre.</translation>
    </message>
    <message>
        <source>Type the hours as a number above 0 in whole minutes (10, 2.5 or 1:30), at most 1000.</source>
        <translation>Escriba las horas como número mayor que 0 en minutos enteros (10, 2.5 o 1:30), como máximo 1000.</translation>
    </message>
    <message>
        <source>Type the price as an amount above 0, in whole cents.</source>
        <translation>Escriba el precio como importe mayor que 0, en céntimos enteros.</translation>
    </message>
    <message>
        <source>Type the days the hours stay valid as a whole number from 0 (never expire) to %1.</source>
        <translation>Escriba los días que las horas siguen válidas como número entero de 0 (no caducan) a %1.</translation>
    </message>
    <message>
        <source>A package&apos;s name has at most 30 characters.</source>
        <translation>El nombre de un bono tiene como máximo 30 caracteres.</translation>
    </message>
    <message>
        <source>There is already a package named %1.</source>
        <translation>Ya hay un bono llamado %1.</translation>
    </message>
    <message>
        <source>%1:%2 h</source>
        <translation>%1:%2 h</translation>
    </message>
    <message>
        <source>never expires</source>
        <translation>no caduca</translation>
    </message>
    <message>
        <source>valid 1 day</source>
        <translation>válido 1 día</translation>
    </message>
    <message>
        <source>valid %1 days</source>
        <translation>válido %1 días</translation>
    </message>
    <message>
        <source>%1: %2 for %3, %4</source>
        <translation>%1: %2 por %3, %4</translation>
    </message>
</context>
<context>
    <name>paidinout</name>
    <message>
        <source>Please enter the amount.</source>
        <translation>Introduzca el importe.</translation>
    </message>
    <message>
        <source>The amount must be more than 0.</source>
        <translation>El importe debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The amount is in whole cents.</source>
        <translation>El importe va en céntimos enteros.</translation>
    </message>
    <message>
        <source>Please give the reason.</source>
        <translation>Indique el motivo.</translation>
    </message>
    <message>
        <source>The reason has at most %1 characters.</source>
        <translation>El motivo tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The amount must be more than 0, in whole cents.</source>
        <translation>El importe debe ser mayor que 0, en céntimos enteros.</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot; is not on file.</source>
        <translation>La caja «%1» no está registrada.</translation>
    </message>
    <message>
        <source>Till %1 should hold only %2 in cash.
Nothing was paid out.</source>
        <translation>La caja %1 solo debería tener %2 en efectivo.
No salió nada.</translation>
    </message>
</context>
<context>
    <name>pendinglines</name>
    <message>
        <source> (open order of table %1 player %2)</source>
        <translation> (pedido abierto de la mesa %1, jugador %2)</translation>
    </message>
</context>
<context>
    <name>playeractions</name>
    <message>
        <source>/Hour</source>
        <translation>/hora</translation>
    </message>
    <message>
        <source>No player on file: Player %1 on table %2.</source>
        <translation>No hay jugador registrado: jugador %1 de la mesa %2.</translation>
    </message>
    <message>
        <source>Table %1 already has %2 players, the most a table can hold. No player was added.</source>
        <translation>La mesa %1 ya tiene %2 jugadores, el máximo de una mesa. No se añadió ningún jugador.</translation>
    </message>
    <message>
        <source>No player number is free at table %1: orders are still left open for the numbers not in use. No player was added.</source>
        <translation>No queda ningún número de jugador libre en la mesa %1: aún hay pedidos abiertos en los números sin usar. No se añadió ningún jugador.</translation>
    </message>
</context>
<context>
    <name>posting</name>
    <message>
        <source>The package of hours sold as &quot;%1&quot; is no longer on the list.</source>
        <translation>El bono de horas vendido como «%1» ya no está en la lista.</translation>
    </message>
    <message>
        <source>The packages of hours of a player of this sale changed at another workstation after his time was handed to this sale.
Quit this sale and sell the time again from the floor.</source>
        <translation>Los bonos de horas de un jugador de esta venta cambiaron en otro puesto después de pasar su tiempo a esta venta.
Salga de esta venta y vuelva a vender el tiempo desde la sala.</translation>
    </message>
</context>
<context>
    <name>pricing</name>
    <message>
        <source>Rate period started: </source>
        <translation>Empezó la franja de tarifa: </translation>
    </message>
    <message>
        <source>Rate period ended: </source>
        <translation>Terminó la franja de tarifa: </translation>
    </message>
    <message>
        <source>Moved from table %1</source>
        <translation>Movido desde la mesa %1</translation>
    </message>
</context>
<context>
    <name>purchaseid</name>
    <message>
        <source>Every purchase ID is in use by a sale in progress.</source>
        <translation>Todos los ID de venta están ocupados por ventas en curso.</translation>
    </message>
</context>
<context>
    <name>qtreportprinter</name>
    <message>
        <source>No default printer is set up.</source>
        <translation>No hay impresora predeterminada configurada.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.</source>
        <translation>La impresora «%1» no está instalada.</translation>
    </message>
    <message>
        <source>Receipt roll</source>
        <translation>Rollo de tiques</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo iniciar la impresora.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The document could not be sent to the printer.</source>
        <translation>No se pudo enviar el documento a la impresora.</translation>
    </message>
</context>
<context>
    <name>rateperiodinput</name>
    <message>
        <source>The rate period needs a name.</source>
        <translation>La franja de tarifa necesita un nombre.</translation>
    </message>
    <message>
        <source>Times of day are written HH:MM, from 00:00 to 23:59.</source>
        <translation>Las horas se escriben HH:MM, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>List the tables by number, as in 1, 3, 5-7.</source>
        <translation>Indique las mesas por número, como 1, 3, 5-7.</translation>
    </message>
    <message>
        <source>The percentage must be from 0 to 1000.</source>
        <translation>El porcentaje debe estar entre 0 y 1000.</translation>
    </message>
    <message>
        <source>A rate holds only digits and one decimal point.</source>
        <translation>Una tarifa solo lleva cifras y un separador decimal.</translation>
    </message>
    <message>
        <source>The first date is not a date (%1).</source>
        <translation>El primer día no es una fecha (%1).</translation>
    </message>
    <message>
        <source>The last date is not a date (%1).</source>
        <translation>El último día no es una fecha (%1).</translation>
    </message>
</context>
<context>
    <name>rateperiodstore</name>
    <message>
        <source>The rate period needs a name.</source>
        <translation>La franja de tarifa necesita un nombre.</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>Elija al menos un día de la semana.</translation>
    </message>
    <message>
        <source>Times of day are written HH:MM, from 00:00 to 23:59.</source>
        <translation>Las horas se escriben HH:MM, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>The first date cannot be after the last date.</source>
        <translation>El primer día no puede ser posterior al último.</translation>
    </message>
    <message>
        <source>List the tables the rate period covers, or choose all tables.</source>
        <translation>Indique las mesas de la franja de tarifa o elija todas las mesas.</translation>
    </message>
    <message>
        <source>Table %1 is not on the floor.</source>
        <translation>La mesa %1 no está en la sala.</translation>
    </message>
    <message>
        <source>The percentage must be from 0 to 1000.</source>
        <translation>El porcentaje debe estar entre 0 y 1000.</translation>
    </message>
    <message>
        <source>A rate cannot be below 0.</source>
        <translation>Una tarifa no puede ser menor que 0.</translation>
    </message>
    <message>
        <source>, all tables</source>
        <translation>, todas las mesas</translation>
    </message>
    <message>
        <source>, tables </source>
        <translation>, mesas </translation>
    </message>
    <message>
        <source>, members only</source>
        <translation>, solo socios</translation>
    </message>
    <message>
        <source>, %1 % of the table&apos;s rates</source>
        <translation>, %1 % de las tarifas de la mesa</translation>
    </message>
    <message>
        <source>, its own rates</source>
        <translation>, tarifas propias</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>, %1 to %2</source>
        <translation>, de %1 a %2</translation>
    </message>
    <message>
        <source>any date</source>
        <translation>cualquier fecha</translation>
    </message>
</context>
<context>
    <name>receipt</name>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>*** Copy ***</source>
        <translation>*** Copia ***</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>  Qty </source>
        <translation>  Cant </translation>
    </message>
    <message>
        <source>Table time:</source>
        <translation>Tiempo de mesa:</translation>
    </message>
    <message>
        <source>Sub-Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuesto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Transaction %1 is not on file.</source>
        <translation>La operación %1 no está registrada.</translation>
    </message>
    <message>
        <source>The receipt printer is out of paper.</source>
        <translation>La impresora de tiques no tiene papel.</translation>
    </message>
    <message>
        <source>The receipt printer&apos;s cover is open.</source>
        <translation>La tapa de la impresora de tiques está abierta.</translation>
    </message>
    <message>
        <source>The receipt printer cannot be reached: %1</source>
        <translation>No se puede acceder a la impresora de tiques: %1</translation>
    </message>
    <message>
        <source>
The receipt of sale %1 was not printed. The sale is stored; its receipt can be printed again from the Sales Journal.</source>
        <translation>
No se imprimió el tique de la venta %1. La venta está guardada; su tique se puede volver a imprimir desde el diario de ventas.</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Tique</translation>
    </message>
    <message>
        <source>VOID of sale %1</source>
        <translation>ANULACIÓN de la venta %1</translation>
    </message>
    <message>
        <source>REFUND of sale %1</source>
        <translation>REEMBOLSO de la venta %1</translation>
    </message>
    <message>
        <source>Account %1</source>
        <translation>Cuenta %1</translation>
    </message>
    <message>
        <source>Package %1:</source>
        <translation>Bono %1:</translation>
    </message>
    <message>
        <source>  hours used</source>
        <translation>  horas usadas</translation>
    </message>
    <message>
        <source>  hours left</source>
        <translation>  horas restantes</translation>
    </message>
</context>
<context>
    <name>recordingprinter</name>
    <message>
        <source>No such printer is set up.</source>
        <translation>Esa impresora no está configurada.</translation>
    </message>
</context>
<context>
    <name>refunds</name>
    <message>
        <source>Line %1 has %2 left to refund.</source>
        <translation>A la línea %1 le quedan %2 por reembolsar.</translation>
    </message>
    <message>
        <source>Nothing is left of the sale to refund.</source>
        <translation>No queda nada de la venta por reembolsar.</translation>
    </message>
    <message>
        <source>Sale %1 is not on file.</source>
        <translation>La venta %1 no está registrada.</translation>
    </message>
    <message>
        <source>Transaction %1 is a refund; a refund is never refunded.</source>
        <translation>La operación %1 es un reembolso; un reembolso nunca se reembolsa.</translation>
    </message>
    <message>
        <source>A refund is given only with a reason.</source>
        <translation>Un reembolso solo se hace con un motivo.</translation>
    </message>
    <message>
        <source>A till must be set up for %1 before a refund can be paid out of it.</source>
        <translation>Debe configurarse una caja para %1 antes de poder reembolsar desde ella.</translation>
    </message>
    <message>
        <source>Only a sale of this till, not refunded in part and not yet counted down, can be voided; refund it instead.</source>
        <translation>Solo se puede anular una venta de esta caja, sin reembolsos parciales y aún no arqueada; reembólsela en su lugar.</translation>
    </message>
    <message>
        <source>This sale cannot be paid back in %1.</source>
        <translation>Esta venta no se puede devolver en %1.</translation>
    </message>
    <message>
        <source>%1 cannot go back in %2: the sale took %3 in it, of which %4 went back already.</source>
        <translation>No se pueden devolver %1 en %2: la venta cobró %3 así, de los que ya se devolvieron %4.</translation>
    </message>
    <message>
        <source>No account paid sale %1.</source>
        <translation>Ninguna cuenta pagó la venta %1.</translation>
    </message>
    <message>
        <source>No gift card paid sale %1.</source>
        <translation>Ninguna tarjeta regalo pagó la venta %1.</translation>
    </message>
</context>
<context>
    <name>reportcharts</name>
    <message>
        <source>Revenue by hour of day</source>
        <translation>Ingresos por hora del día</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Table-time revenue by table</source>
        <translation>Ingresos de tiempo de mesa por mesa</translation>
    </message>
    <message>
        <source>Table-time revenue</source>
        <translation>Ingresos de tiempo de mesa</translation>
    </message>
    <message>
        <source>Revenue by weekday and hour</source>
        <translation>Ingresos por día de la semana y hora</translation>
    </message>
    <message>
        <source>%1 (the best hour)</source>
        <translation>%1 (la mejor hora)</translation>
    </message>
</context>
<context>
    <name>reportprint</name>
    <message>
        <source>Period: </source>
        <translation>Periodo: </translation>
    </message>
    <message>
        <source>Printed </source>
        <translation>Impreso </translation>
    </message>
    <message>
        <source>[chart %1]</source>
        <translation>[gráfico %1]</translation>
    </message>
</context>
<context>
    <name>reportrun</name>
    <message>
        <source>Day Report</source>
        <translation>Informe del día</translation>
    </message>
    <message>
        <source>Sales by Item and Group</source>
        <translation>Ventas por artículo y grupo</translation>
    </message>
    <message>
        <source>Table Use</source>
        <translation>Uso de las mesas</translation>
    </message>
    <message>
        <source>Peak Hours</source>
        <translation>Horas punta</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Lights</source>
        <translation>Luces</translation>
    </message>
    <message>
        <source>Day Closes</source>
        <translation>Cierres del día</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Member Accounts</source>
        <translation>Cuentas de socios</translation>
    </message>
</context>
<context>
    <name>reporttables</name>
    <message>
        <source>Table %1</source>
        <translation>Mesa %1</translation>
    </message>
    <message>
        <source>Day Report</source>
        <translation>Informe del día</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>Variance</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Table time</source>
        <translation>Tiempo de mesa</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>Impuesto cobrado</translation>
    </message>
    <message>
        <source>Change given</source>
        <translation>Cambio entregado</translation>
    </message>
    <message>
        <source>Cash less change</source>
        <translation>Efectivo menos cambio</translation>
    </message>
    <message>
        <source>Till %1 counted %2 %3 (RN %4)</source>
        <translation>Caja %1 arqueada %2 %3 (RN %4)</translation>
    </message>
    <message>
        <source>No till was counted in the period.</source>
        <translation>No se arqueó ninguna caja en el periodo.</translation>
    </message>
    <message>
        <source>Open tab: Table %1 Player %2</source>
        <translation>Cuenta abierta: mesa %1 jugador %2</translation>
    </message>
    <message>
        <source>Open tabs now</source>
        <translation>Cuentas abiertas ahora</translation>
    </message>
    <message>
        <source>No sale was posted in the period.</source>
        <translation>No se cobró ninguna venta en el periodo.</translation>
    </message>
    <message>
        <source>Sales by Item and Group</source>
        <translation>Ventas por artículo y grupo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Nothing was sold in the period.</source>
        <translation>No se vendió nada en el periodo.</translation>
    </message>
    <message>
        <source>Table Use</source>
        <translation>Uso de las mesas</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Player-hours</source>
        <translation>Horas de jugador</translation>
    </message>
    <message>
        <source>Table-hours</source>
        <translation>Horas de mesa</translation>
    </message>
    <message>
        <source>Table-time revenue</source>
        <translation>Ingresos de tiempo de mesa</translation>
    </message>
    <message>
        <source>Revenue per table-hour</source>
        <translation>Ingresos por hora de mesa</translation>
    </message>
    <message>
        <source>Occupancy %</source>
        <translation>Ocupación %</translation>
    </message>
    <message>
        <source>All tables</source>
        <translation>Todas las mesas</translation>
    </message>
    <message>
        <source>Peak Hours</source>
        <translation>Horas punta</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Tables in use</source>
        <translation>Mesas ocupadas</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>%1 table-time sale(s) of %2 were posted without their charge history: their hours are not known, so the hours, the occupancy and the revenue per table-hour of those tables are not shown (n/a), and the revenue per table-hour of the others counts only sales with history.</source>
        <translation>%1 de %2 ventas de tiempo de mesa se cobraron sin historial: no se conocen sus horas, así que no se muestran las horas, la ocupación ni los ingresos por hora de esas mesas (n/a), y los ingresos por hora de mesa de las demás solo cuentan ventas con historial.</translation>
    </message>
    <message>
        <source>Table time of %1 names no table and is counted in the total only.</source>
        <translation>El tiempo de mesa de %1 no indica mesa y solo cuenta en el total.</translation>
    </message>
    <message>
        <source>The hall has no opening hours in the period (Settings): no occupancy.</source>
        <translation>El billar no tiene horario de apertura en el periodo (Ajustes): sin ocupación.</translation>
    </message>
    <message>
        <source>Tables in use are not known for the period: some or all of its table-time sales were posted without their charge history.</source>
        <translation>No se conocen las mesas ocupadas del periodo: algunas o todas sus ventas de tiempo de mesa se cobraron sin historial.</translation>
    </message>
    <message>
        <source>Reservations</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservadas</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Cumplidas</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Canceladas</translation>
    </message>
    <message>
        <source>No-shows</source>
        <translation>No presentados</translation>
    </message>
    <message>
        <source>Still booked</source>
        <translation>Aún reservadas</translation>
    </message>
    <message>
        <source>Walk-ins</source>
        <translation>Sin reserva</translation>
    </message>
    <message>
        <source>Seated</source>
        <translation>Sentados</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Se fueron</translation>
    </message>
    <message>
        <source>Average wait (min)</source>
        <translation>Espera media (min)</translation>
    </message>
    <message>
        <source>Longest wait (min)</source>
        <translation>Espera más larga (min)</translation>
    </message>
    <message>
        <source>League nights are not counted as reservations.</source>
        <translation>Las noches de liga no cuentan como reservas.</translation>
    </message>
    <message>
        <source>Discount: %1</source>
        <translation>Descuento: %1</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Refunds and voids</source>
        <translation>Reembolsos y anulaciones</translation>
    </message>
    <message>
        <source>Top-ups (held for members)</source>
        <translation>Recargas (saldo a favor de los socios)</translation>
    </message>
    <message>
        <source>Gift cards sold (held)</source>
        <translation>Tarjetas regalo vendidas (saldo pendiente)</translation>
    </message>
    <message>
        <source>Packages of hours sold (held for members)</source>
        <translation>Bonos de horas vendidos (saldo a favor de los socios)</translation>
    </message>
    <message>
        <source>Package hours used (%1, revenue)</source>
        <translation>Horas de bono usadas (%1, ingresos)</translation>
    </message>
    <message>
        <source>Package hours expired (written off)</source>
        <translation>Horas de bono caducadas (dadas de baja)</translation>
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
        <translation>    Número de caja = </translation>
    </message>
    <message>
        <source>    Closed Date=</source>
        <translation>    Fecha de cierre=</translation>
    </message>
</context>
<context>
    <name>saledisplay</name>
    <message>
        <source>Sub-Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Void %1</source>
        <translation>Anulado %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
</context>
<context>
    <name>salesjournal</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>VOID of sale %1</source>
        <translation>ANULACIÓN de la venta %1</translation>
    </message>
    <message>
        <source>REFUND of sale %1</source>
        <translation>REEMBOLSO de la venta %1</translation>
    </message>
</context>
<context>
    <name>screenmenu</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Terminar</translation>
    </message>
</context>
<context>
    <name>settings</name>
    <message>
        <source>The settings row is missing.</source>
        <translation>Falta la fila de ajustes.</translation>
    </message>
</context>
<context>
    <name>settingsinput</name>
    <message>
        <source>The tax rate is a percentage from 0 to 100.</source>
        <translation>El tipo de impuesto es un porcentaje de 0 a 100.</translation>
    </message>
    <message>
        <source>Please enter the opening time of %1 as HH:MM, from 00:00 to 23:59.</source>
        <translation>Introduzca la hora de apertura del %1 como HH:MM, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>Please enter the closing time of %1 as HH:MM, from 00:00 to 23:59.</source>
        <translation>Introduzca la hora de cierre del %1 como HH:MM, de 00:00 a 23:59.</translation>
    </message>
    <message>
        <source>the printer&apos;s host name or address, with &quot;:port&quot; when it is not 9100</source>
        <translation>el nombre de host o la dirección de la impresora, con &quot;:puerto&quot; si no es 9100</translation>
    </message>
    <message>
        <source>the printer&apos;s device file, such as /dev/usb/lp0</source>
        <translation>el archivo de dispositivo de la impresora, como /dev/usb/lp0</translation>
    </message>
    <message>
        <source>the serial port, such as /dev/ttyS0, with &quot;:baud&quot; when it is not 9600</source>
        <translation>el puerto serie, como /dev/ttyS0, con &quot;:baudios&quot; si no es 9600</translation>
    </message>
    <message>
        <source>Please enter the receipt printer&apos;s address: %1.</source>
        <translation>Introduzca la dirección de la impresora de tiques: %1.</translation>
    </message>
    <message>
        <source>The printer&apos;s code page has no %1 sign. Please choose one that has the hall&apos;s currency sign.</source>
        <translation>La página de códigos de la impresora no tiene el signo %1. Elija una que tenga el signo de la moneda del billar.</translation>
    </message>
    <message>
        <source>Please enter the customer display&apos;s serial port, such as /dev/ttyUSB0, with &quot;:baud&quot; when it is not 9600; or leave it empty.</source>
        <translation>Introduzca el puerto serie del visor del cliente, como /dev/ttyUSB0, con &quot;:baudios&quot; si no es 9600; o déjelo vacío.</translation>
    </message>
    <message>
        <source>Please enter how many minutes ahead a reservation shows on its table, from 0 to %1.</source>
        <translation>Introduzca cuántos minutos antes se muestra una reserva en su mesa, de 0 a %1.</translation>
    </message>
    <message>
        <source>Please enter how many minutes late a party may come before it is a no-show, from 0 to %1.</source>
        <translation>Introduzca cuántos minutos de retraso puede llegar un grupo antes de darlo por no presentado, de 0 a %1.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 366 days.</source>
        <translation>Guarde las copias de 0 a 366 días.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 260 weeks.</source>
        <translation>Guarde las copias de 0 a 260 semanas.</translation>
    </message>
    <message>
        <source>Please keep the copies of from 0 to 600 months.</source>
        <translation>Guarde las copias de 0 a 600 meses.</translation>
    </message>
    <message>
        <source>Please let the backups take from 1 to 90 percent of the disk.</source>
        <translation>Deje a las copias de seguridad del 1 al 90 por ciento del disco.</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Database Upgraded</source>
        <translation>Base de datos actualizada</translation>
    </message>
</context>
<context>
    <name>statement</name>
    <message>
        <source>, sale %1</source>
        <translation>, venta %1</translation>
    </message>
    <message>
        <source>Top-up</source>
        <translation>Recarga</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Reembolso</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Package sold</source>
        <translation>Bono vendido</translation>
    </message>
    <message>
        <source>Package time used</source>
        <translation>Tiempo de bono usado</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caducado</translation>
    </message>
    <message>
        <source>Statement of Account</source>
        <translation>Extracto de cuenta</translation>
    </message>
    <message>
        <source>%1, member %2</source>
        <translation>%1, socio %2</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>Opening balance %1</source>
        <translation>Saldo inicial %1</translation>
    </message>
    <message>
        <source>%1 %2  %3  %4  balance %5</source>
        <translation>%1 %2  %3  %4  saldo %5</translation>
    </message>
    <message>
        <source>No entries in the period.</source>
        <translation>No hay movimientos en el periodo.</translation>
    </message>
    <message>
        <source>Closing balance %1</source>
        <translation>Saldo final %1</translation>
    </message>
    <message>
        <source>Credit limit %1</source>
        <translation>Límite de crédito %1</translation>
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
        <translation>Mesa </translation>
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
        <translation>Error de base de datos</translation>
    </message>
</context>
<context>
    <name>tablehold</name>
    <message>
        <source>Tables can only be held inside a transaction.</source>
        <translation>Las mesas solo se pueden retener dentro de una transacción.</translation>
    </message>
</context>
<context>
    <name>tillclosing</name>
    <message>
        <source>Till &quot;%1&quot; is no longer on file.</source>
        <translation>La caja «%1» ya no está registrada.</translation>
    </message>
    <message>
        <source>The counter of day closes is missing from the file.</source>
        <translation>Falta en el archivo el contador de cierres del día.</translation>
    </message>
</context>
<context>
    <name>tillcount</name>
    <message>
        <source>Dollar Coins</source>
        <translation>Monedas de dólar</translation>
    </message>
    <message>
        <source>Half Dollars</source>
        <translation>Medios dólares</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quarters (25 centavos)</translation>
    </message>
    <message>
        <source>Dimes</source>
        <translation>Dimes (10 centavos)</translation>
    </message>
    <message>
        <source>Nickels</source>
        <translation>Nickels (5 centavos)</translation>
    </message>
    <message>
        <source>Pennies</source>
        <translation>Pennies (1 centavo)</translation>
    </message>
    <message>
        <source>Till &quot;</source>
        <translation>La caja «</translation>
    </message>
    <message>
        <source> is in use at workstation %1.
</source>
        <translation> está en uso en el puesto %1.
</translation>
    </message>
    <message>
        <source>It must be signed out there before it may be counted.</source>
        <translation>Debe liberarse allí antes de arquearla.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
</source>
        <translation> tiene una venta en curso en el puesto %1.
</translation>
    </message>
    <message>
        <source>The sale must be posted or quit before this till may be counted.</source>
        <translation>La venta debe cobrarse o abandonarse antes de arquear esta caja.</translation>
    </message>
    <message>
        <source>&quot; is in use.
</source>
        <translation>» está en uso.
</translation>
    </message>
    <message>
        <source>You must sign this till out before it may be counted.</source>
        <translation>Debe liberar esta caja antes de arquearla.</translation>
    </message>
    <message>
        <source>Till </source>
        <translation>Caja </translation>
    </message>
    <message>
        <source> not on file.</source>
        <translation> no está registrado.</translation>
    </message>
</context>
<context>
    <name>tillprompt</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Till not on file.</source>
        <translation>La caja no está registrada.</translation>
    </message>
    <message>
        <source>Till Error</source>
        <translation>Error de caja</translation>
    </message>
    <message>
        <source>A till must be assigned.
Enter the new till number:</source>
        <translation>Hay que asignar una caja.
Introduzca el número de la nueva caja:</translation>
    </message>
    <message>
        <source>Assign Till</source>
        <translation>Asignar caja</translation>
    </message>
    <message>
        <source>End Program</source>
        <translation>Terminar el programa</translation>
    </message>
</context>
<context>
    <name>tillread</name>
    <message>
        <source>READ TILL (X) - NOT A COUNT-DOWN</source>
        <translation>LECTURA DE CAJA (X) - NO ES UN ARQUEO</translation>
    </message>
    <message>
        <source>Till Number = </source>
        <translation>Número de caja = </translation>
    </message>
    <message>
        <source>Running Totals:</source>
        <translation>Totales en curso:</translation>
    </message>
    <message>
        <source>Total %1 = </source>
        <translation>Total %1 = </translation>
    </message>
    <message>
        <source>Till Total = </source>
        <translation>Total de caja = </translation>
    </message>
    <message>
        <source>Starting Cash = </source>
        <translation>Fondo de caja = </translation>
    </message>
    <message>
        <source>Total Sales = </source>
        <translation>Total de ventas = </translation>
    </message>
    <message>
        <source>Sales = </source>
        <translation>Ventas = </translation>
    </message>
    <message>
        <source>Last Count-Down = </source>
        <translation>Último arqueo = </translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Read At = </source>
        <translation>Leída el = </translation>
    </message>
    <message>
        <source>Paid In %1 at %2 by %3: %4</source>
        <translation>Entrada %1 a las %2 por %3: %4</translation>
    </message>
    <message>
        <source>Paid Out %1 at %2 by %3: %4</source>
        <translation>Salida %1 a las %2 por %3: %4</translation>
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
        <translation>Número de caja = </translation>
    </message>
    <message>
        <source>User Totals:</source>
        <translation>Totales contados:</translation>
    </message>
    <message>
        <source>Till Total = </source>
        <translation>Total de caja = </translation>
    </message>
    <message>
        <source>Starting Cash = </source>
        <translation>Fondo de caja = </translation>
    </message>
    <message>
        <source>Total Sales = </source>
        <translation>Total de ventas = </translation>
    </message>
    <message>
        <source>System Totals:</source>
        <translation>Totales del sistema:</translation>
    </message>
    <message>
        <source>Variance = </source>
        <translation>Diferencia = </translation>
    </message>
    <message>
        <source>Date Closed = </source>
        <translation>Fecha de cierre = </translation>
    </message>
    <message>
        <source>Z Number = </source>
        <translation>Número Z = </translation>
    </message>
    <message>
        <source>The receipt printer is out of paper.</source>
        <translation>La impresora de tiques no tiene papel.</translation>
    </message>
    <message>
        <source>The receipt printer&apos;s cover is open.</source>
        <translation>La tapa de la impresora de tiques está abierta.</translation>
    </message>
    <message>
        <source>The receipt printer cannot be reached: %1</source>
        <translation>No se puede acceder a la impresora de tiques: %1</translation>
    </message>
    <message>
        <source>
The till report %1 was not printed. It is stored; it can be printed again with Reprint.</source>
        <translation>
No se imprimió el informe de caja %1. Está guardado; se puede volver a imprimir con Reimprimir.</translation>
    </message>
    <message>
        <source>Till Report</source>
        <translation>Informe de caja</translation>
    </message>
    <message>
        <source>Paid In = </source>
        <translation>Entradas = </translation>
    </message>
    <message>
        <source>Paid Out = </source>
        <translation>Salidas = </translation>
    </message>
</context>
<context>
    <name>tillstore</name>
    <message>
        <source>Please enter the starting cash as an amount.</source>
        <translation>Introduzca el fondo de caja como un importe.</translation>
    </message>
    <message>
        <source>The starting cash cannot be negative.</source>
        <translation>El fondo de caja no puede ser negativo.</translation>
    </message>
    <message>
        <source>Till &quot;%1&quot;</source>
        <translation>Caja «%1»</translation>
    </message>
    <message>
        <source>Please enter a till number.</source>
        <translation>Introduzca un número de caja.</translation>
    </message>
    <message>
        <source>&quot;-1&quot; stands for no till; please choose another till number.</source>
        <translation>«-1» significa sin caja; elija otro número de caja.</translation>
    </message>
    <message>
        <source>A till number has at most 5 characters.</source>
        <translation>Un número de caja tiene como máximo 5 caracteres.</translation>
    </message>
    <message>
        <source>A till number cannot hold a quote or an apostrophe.</source>
        <translation>Un número de caja no puede llevar comillas ni apóstrofos.</translation>
    </message>
    <message>
        <source> is already on file.</source>
        <translation> ya está registrada.</translation>
    </message>
    <message>
        <source> differs from </source>
        <translation> no coincide con </translation>
    </message>
    <message>
        <source> is no longer on file.</source>
        <translation> ya no está registrada.</translation>
    </message>
    <message>
        <source> only in the case of a letter outside A to Z, so the two would be taken for each other.
Please choose another till number.</source>
        <translation> solo en las mayúsculas de una letra fuera de la A a la Z, así que se confundirían.
Elija otro número de caja.</translation>
    </message>
    <message>
        <source> has sales since its last count-down.
Count the till down before changing its starting cash.</source>
        <translation> tiene ventas desde su último arqueo.
Arquee la caja antes de cambiar su fondo.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
Post or quit that sale before changing the starting cash.</source>
        <translation> tiene una venta en curso en el puesto %1.
Cobre o abandone esa venta antes de cambiar el fondo de caja.</translation>
    </message>
    <message>
        <source> is assigned to workstation %1.
Sign it out there before changing its starting cash.</source>
        <translation> está asignada al puesto %1.
Libérela allí antes de cambiar su fondo de caja.</translation>
    </message>
    <message>
        <source> is assigned to this workstation.
Sign it out in Till Management before removing it.</source>
        <translation> está asignada a este puesto.
Libérela en la gestión de cajas antes de quitarla.</translation>
    </message>
    <message>
        <source> is assigned to workstation %1.
Sign it out there before removing it.</source>
        <translation> está asignada al puesto %1.
Libérela allí antes de quitarla.</translation>
    </message>
    <message>
        <source> has a sale in progress at workstation %1.
Post or quit that sale before removing the till.</source>
        <translation> tiene una venta en curso en el puesto %1.
Cobre o abandone esa venta antes de quitar la caja.</translation>
    </message>
    <message>
        <source> has sales since its last count-down.
Count the till down before removing it.</source>
        <translation> tiene ventas desde su último arqueo.
Arquee la caja antes de quitarla.</translation>
    </message>
</context>
<context>
    <name>timeclock</name>
    <message>
        <source>Please enter when the shift began, as a date and a time the hall&apos;s clock showed.</source>
        <translation>Introduzca cuándo empezó el turno, como la fecha y la hora que marcaba el reloj del local.</translation>
    </message>
    <message>
        <source>A punch cannot be in the future.</source>
        <translation>Un fichaje no puede estar en el futuro.</translation>
    </message>
    <message>
        <source>The shift must end after it began.</source>
        <translation>El turno debe terminar después de empezar.</translation>
    </message>
    <message>
        <source>A shift is at most 24 hours long.</source>
        <translation>Un turno dura como máximo 24 horas.</translation>
    </message>
    <message>
        <source>%1 is already clocked in since %2.</source>
        <translation>%1 ya está en turno desde %2.</translation>
    </message>
    <message>
        <source>The shift overlaps another of %1&apos;s shifts: %2.</source>
        <translation>El turno se solapa con otro turno de %1: %2.</translation>
    </message>
    <message>
        <source>Employee %1 is no longer on file.</source>
        <translation>El empleado %1 ya no está registrado.</translation>
    </message>
    <message>
        <source>The shift is no longer on file.</source>
        <translation>El turno ya no está registrado.</translation>
    </message>
    <message>
        <source>The hall&apos;s clock never showed %1 (the clocks went forward).</source>
        <translation>El reloj del local nunca marcó las %1 (se adelantó la hora).</translation>
    </message>
    <message>
        <source>Employee %1 is not on file.</source>
        <translation>El empleado %1 no está registrado.</translation>
    </message>
    <message>
        <source>(clocked in)</source>
        <translation>(en turno)</translation>
    </message>
</context>
<context>
    <name>weekdays</name>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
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
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
</context>
<context>
    <name>workstationtill</name>
    <message>
        <source>Till %1 has a sale in progress at workstation %2.</source>
        <translation>La caja %1 tiene una venta en curso en el puesto %2.</translation>
    </message>
    <message>
        <source>Till %1 is assigned to workstation %2.</source>
        <translation>La caja %1 está asignada al puesto %2.</translation>
    </message>
    <message>
        <source>Till %1 is not assigned to any workstation.</source>
        <translation>La caja %1 no está asignada a ningún puesto.</translation>
    </message>
    <message>
        <source>Till %1 is assigned to this workstation.
Sign it out in Till Management.</source>
        <translation>La caja %1 está asignada a este puesto.
Libérela en la gestión de cajas.</translation>
    </message>
</context>
</TS>
