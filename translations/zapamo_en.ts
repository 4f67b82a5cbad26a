<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs">
<context>
    <name>FileErrorMessage</name>
    <message>
        <source>Obrázek „%1“ nelze otevřít: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: není to obyčejný soubor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: soubor je větší než %2 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: není to obrázek JPEG, nebo je poškozený (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: má víc než %2 megapixelů.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: je uložen ve víc než %2 průchodech.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do souboru „%1“ nelze zapisovat: není to obyčejný soubor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do souboru „%1“ nelze zapisovat: je větší než %2 MiB, na soubor nastavení příliš velký, a zůstane, jak je.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do souboru „%1“ nelze zapisovat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do souboru „%1“ nelze zapisovat: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunHandler</name>
    <message>
        <source>Nastala neočekávaná chyba: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastala neznámá chyba.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>O programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tým Zapamo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pexeso s vlastními obrázky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.0.2 - 10. 2. 2013</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
