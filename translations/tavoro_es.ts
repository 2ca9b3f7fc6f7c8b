<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <name>MemberForm</name>
    <message>
        <source>* Required fields</source>
        <translation>* Campos obligatorios</translation>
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
Date format is MM/DD/YY
(ex: 09/01/76)</source>
        <translation>
Fecha en el formato configurado
(p. ej.: 09/01/76)</translation>
    </message>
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
        <source>Please enter a valid Last-Raise-Date.
Date format is MM/DD/YY
(ex: 06/02/98)</source>
        <translation>Introduzca una fecha de último aumento válida.
Fecha en el formato configurado
(p. ej.: 06/02/98)</translation>
    </message>
    <message>
        <source>A password has at most 10 characters.
Please enter a shorter one.</source>
        <translation>Una contraseña tiene como máximo 10 caracteres.
Introduzca una más corta.</translation>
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
        <source>month/day/year; empty for every day</source>
        <translation>fecha en el formato configurado; vacío para todos los días</translation>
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
        <source>&amp;Days (Mon,Thu)</source>
        <translation>&amp;Días (Mon,Thu)</translation>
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
        <source>&amp;First night</source>
        <translation>P&amp;rimera noche</translation>
    </message>
    <message>
        <source>&amp;Last night (blank: no end)</source>
        <translation>Ú&amp;ltima noche (vacío: sin fin)</translation>
    </message>
    <message>
        <source>&amp;Rate period number (blank: none)</source>
        <translation>&amp;Número de franja de tarifa (vacío: ninguna)</translation>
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
        <source>Please enter the weekdays as Mon, Tue, Wed, Thu, Fri, Sat, Sun.</source>
        <translation>Introduzca los días como Mon, Tue, Wed, Thu, Fri, Sat, Sun.</translation>
    </message>
    <message>
        <source>Please enter the time as hours:minutes, 19:00 say.</source>
        <translation>Introduzca la hora como horas:minutos, por ejemplo 19:00.</translation>
    </message>
    <message>
        <source>Please enter the first night as month/day/year.</source>
        <translation>Introduzca la primera noche en el formato de fecha configurado.</translation>
    </message>
    <message>
        <source>Please enter the last night as month/day/year.</source>
        <translation>Introduzca la última noche en el formato de fecha configurado.</translation>
    </message>
    <message>
        <source>The rate period is its number on the Rate Periods screen.</source>
        <translation>La franja de tarifa es su número en la pantalla de franjas de tarifa.</translation>
    </message>
    <message>
        <source>Remove the league %1 and all its nights? (Y/N)</source>
        <translation>¿Quitar la liga %1 y todas sus noches? (Y/N)</translation>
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
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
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
        <source>Please enter the day as month/day/year.</source>
        <translation>Introduzca el día en el formato de fecha configurado.</translation>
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
        <translation>&amp;Duración (h:mm o minutos)</translation>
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
        <source>Please enter the day as month/day/year.</source>
        <translation>Introduzca el día en el formato de fecha configurado.</translation>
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
        <source>Please enter the day as month/day/year.</source>
        <translation>Introduzca el día en el formato de fecha configurado.</translation>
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
</context>
<context>
    <name>frmSettings</name>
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
        <source>Backups to keep</source>
        <translation>Copias que se conservan</translation>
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
        <source>Please enter the day as month/day/year, or leave it empty for every day.</source>
        <translation>Introduzca el día en el formato de fecha configurado o déjelo vacío para todos los días.</translation>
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
    <name>frmreports</name>
    <message>
        <source>Enter = Next field / Show    PgUp/PgDn = Period before/after    P = Print    E = Export CSV    Esc = Close</source>
        <translation>Intro = Campo siguiente / Mostrar    RePág/AvPág = Periodo anterior/siguiente    P = Imprimir    E = Exportar CSV    Esc = Cerrar</translation>
    </message>
    <message>
        <source>Please enter the last day as month/day/year, on or after the first day.</source>
        <translation>Introduzca el último día en el formato de fecha configurado, igual o posterior al primero.</translation>
    </message>
</context>
<context>
    <name>frmsalesjournal</name>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Enter = Show the sale&apos;s lines    P = Print a copy of its receipt    PgUp/PgDn = Day before/after    Esc = Close</source>
        <translation>Intro = Ver las líneas de la venta    P = Imprimir una copia del tique    RePág/AvPág = Día anterior/siguiente    Esc = Cerrar</translation>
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
        <source>The first date is not a date (MM/DD/YYYY).</source>
        <translation>El primer día no es una fecha en el formato configurado.</translation>
    </message>
    <message>
        <source>The last date is not a date (MM/DD/YYYY).</source>
        <translation>El último día no es una fecha en el formato configurado.</translation>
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
        <source>The start and the end time cannot be the same.</source>
        <translation>La hora de inicio y la de fin no pueden ser iguales.</translation>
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
</context>
<context>
    <name>recordingprinter</name>
    <message>
        <source>No such printer is set up.</source>
        <translation>Esa impresora no está configurada.</translation>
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
    <name>salesjournal</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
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
        <source>Please keep from 1 to %1 backups.</source>
        <translation>Conserve de 1 a %1 copias de seguridad.</translation>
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
