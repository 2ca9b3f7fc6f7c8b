<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
</TS>
