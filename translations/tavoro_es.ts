<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
</TS>
