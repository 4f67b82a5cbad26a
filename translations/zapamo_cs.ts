<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs">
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
    <message numerus="yes">
        <source>Obrázek „%1“ nelze načíst: má víc než %n megapixelů.</source>
        <translation>
            <numerusform>Obrázek „%1“ nelze načíst: má víc než %n megapixel.</numerusform>
            <numerusform>Obrázek „%1“ nelze načíst: má víc než %n megapixely.</numerusform>
            <numerusform>Obrázek „%1“ nelze načíst: má víc než %n megapixelů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Obrázek „%1“ nelze načíst: je uložen ve víc než %n průchodech.</source>
        <translation>
            <numerusform>Obrázek „%1“ nelze načíst: je uložen ve víc než %n průchodu.</numerusform>
            <numerusform>Obrázek „%1“ nelze načíst: je uložen ve víc než %n průchodech.</numerusform>
            <numerusform>Obrázek „%1“ nelze načíst: je uložen ve víc než %n průchodech.</numerusform>
        </translation>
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
    <message>
        <source>Sadu nelze přidat: do „%1“ nelze zapisovat: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OneSwitchPlay</name>
    <message>
        <source>Nová hra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedno tlačítko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychlost procházení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pomalu (2,5 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Středně (1,5 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rychle (1 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Řada %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PairFileReport</name>
    <message>
        <source>soubor nelze přečíst: není to obyčejný soubor, nebo je větší než %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chybí dvě jména obrázků oddělená „ = “</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text není v kódování UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrázek „%1“ ve složce sady není</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ není obrázek JPEG (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrázek „%1“ hra nepoužije: je to rub karet, nebo soubor jen pro čtení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obrázek „%1“ už je v jiné dvojici</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V souboru dvojic sady „%1“ jsou chyby; hra hraje jen s dobrými řádky:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>řádek %1: %2</source>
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
    <name>TForm1</name>
    <message>
        <source>%1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvojice nalezena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karty otočeny zpět</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prázdné místo %1 v řadě %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2, rubem nahoru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3, nalezená dvojice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapamo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hrací plocha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sada obrázků</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nová</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmi lehká</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lehká</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Střední</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Těžká</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmi těžká</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výběr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zapamo - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sada obrázků: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je málo obrázků</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nejlepší výsledky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvojice nalezena, Hráč %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karty otočeny zpět. Na tahu: Hráč %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3, nalezená dvojice, Hráč %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jeden hráč</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dva hráči</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tři hráči</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čtyři hráči</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na tahu: Hráč %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hráč %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vítěz: Hráč %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hráč %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remíza: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hráč %1 – dvojice: %2, pokusy: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Přidat sadu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ve složce „%1“ není žádný obrázek JPEG, sada nebyla přidána.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sada „%1“ už je. Napište jiné jméno nové sady:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takové jméno sada mít nemůže. Napište jiné jméno nové sady:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopíruji obrázky do sady „%1“…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sada „%1“ je přidána, ale má jen %n obrázků; hrát se s ní dá, až jich bude mít aspoň %2.</source>
        <translation>
            <numerusform>Sada „%1“ je přidána, ale má jen %n obrázek; hrát se s ní dá, až jich bude mít aspoň %2.</numerusform>
            <numerusform>Sada „%1“ je přidána, ale má jen %n obrázky; hrát se s ní dá, až jich bude mít aspoň %2.</numerusform>
            <numerusform>Sada „%1“ je přidána, ale má jen %n obrázků; hrát se s ní dá, až jich bude mít aspoň %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sada „%1“ má %n obrázků: hraje se s ní do obtížnosti „%2“.</source>
        <translation>
            <numerusform>Sada „%1“ má %n obrázek: hraje se s ní do obtížnosti „%2“.</numerusform>
            <numerusform>Sada „%1“ má %n obrázky: hraje se s ní do obtížnosti „%2“.</numerusform>
            <numerusform>Sada „%1“ má %n obrázků: hraje se s ní do obtížnosti „%2“.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n souborů, které nejsou obrázky JPEG: hrát se dá jen s obrázky JPEG.</source>
        <translation>
            <numerusform>Vynechán %n soubor, který není obrázkem JPEG: hrát se dá jen s obrázky JPEG.</numerusform>
            <numerusform>Vynechány %n soubory, které nejsou obrázky JPEG: hrát se dá jen s obrázky JPEG.</numerusform>
            <numerusform>Vynecháno %n souborů, které nejsou obrázky JPEG: hrát se dá jen s obrázky JPEG.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n složek: sada složky nemá.</source>
        <translation>
            <numerusform>Vynechána %n složka: sada složky nemá.</numerusform>
            <numerusform>Vynechány %n složky: sada složky nemá.</numerusform>
            <numerusform>Vynecháno %n složek: sada složky nemá.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n zvláštních souborů, které nejsou obyčejnými soubory.</source>
        <translation>
            <numerusform>Vynechán %n zvláštní soubor, který není obyčejným souborem.</numerusform>
            <numerusform>Vynechány %n zvláštní soubory, které nejsou obyčejnými soubory.</numerusform>
            <numerusform>Vynecháno %n zvláštních souborů, které nejsou obyčejnými soubory.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n souborů, které nejde přečíst.</source>
        <translation>
            <numerusform>Vynechán %n soubor, který nejde přečíst.</numerusform>
            <numerusform>Vynechány %n soubory, které nejde přečíst.</numerusform>
            <numerusform>Vynecháno %n souborů, které nejde přečíst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n souborů větších než %1 MiB.</source>
        <translation>
            <numerusform>Vynechán %n soubor větší než %1 MiB.</numerusform>
            <numerusform>Vynechány %n soubory větší než %1 MiB.</numerusform>
            <numerusform>Vynecháno %n souborů větších než %1 MiB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Přidat sadu…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Žádná sada se nejmenuje „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Sada „%1“ má %n obrázků.</source>
        <translation>
            <numerusform>Sada „%1“ má %n obrázek.</numerusform>
            <numerusform>Sada „%1“ má %n obrázky.</numerusform>
            <numerusform>Sada „%1“ má %n obrázků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Obtížnost „%1“ potřebuje %n obrázků.</source>
        <translation>
            <numerusform>Obtížnost „%1“ potřebuje %n obrázek.</numerusform>
            <numerusform>Obtížnost „%1“ potřebuje %n obrázky.</numerusform>
            <numerusform>Obtížnost „%1“ potřebuje %n obrázků.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n obrázků jen pro čtení se nepočítá.</source>
        <translation>
            <numerusform>%n obrázek jen pro čtení se nepočítá.</numerusform>
            <numerusform>%n obrázky jen pro čtení se nepočítají.</numerusform>
            <numerusform>%n obrázků jen pro čtení se nepočítá.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hra teď skončí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jméno „%1“ začíná tečkou, a sada s ním by byla skrytá. Napište jiné jméno nové sady:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jméno „%1“ obsahuje lomítko, které jméno sady mít nemůže. Napište jiné jméno nové sady:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ve složce sad už něco jméno „%1“ má. Napište jiné jméno nové sady:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proti počítači</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Síla počítače</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slabý</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na tahu: počítač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítač: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyhrál počítač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyhrál jsi!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítač – dvojice: %1, pokusy: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počítač otočil kartu %1 v řadě %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvojice nalezena, počítač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karty otočeny zpět. Na tahu: počítač</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3, nalezená dvojice, počítač</source>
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
<context>
    <name>TForm3</name>
    <message>
        <source>Výkon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Počet pokusů:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nový nejlepší výsledek!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Náhled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Nejlepší výsledky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obtížnost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokusy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Čas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nejlepší výsledky - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
