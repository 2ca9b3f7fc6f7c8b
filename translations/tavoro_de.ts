<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
</TS>
