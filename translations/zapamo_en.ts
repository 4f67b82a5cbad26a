<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="cs">
<context>
    <name>FileErrorMessage</name>
    <message>
        <source>Obrázek „%1“ nelze otevřít: %2</source>
        <translation>The picture “%1” cannot be opened: %2</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: není to obyčejný soubor.</source>
        <translation>The picture “%1” cannot be loaded: it is not a regular file.</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: soubor je větší než %2 MiB.</source>
        <translation>The picture “%1” cannot be loaded: the file is larger than %2 MiB.</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst: není to obrázek JPEG, nebo je poškozený (%2).</source>
        <translation>The picture “%1” cannot be loaded: it is not a JPEG picture, or it is damaged (%2).</translation>
    </message>
    <message>
        <source>Obrázek „%1“ nelze načíst.</source>
        <translation>The picture “%1” cannot be loaded.</translation>
    </message>
    <message>
        <source>Do souboru „%1“ nelze zapisovat: není to obyčejný soubor.</source>
        <translation>The file “%1” cannot be written: it is not a regular file.</translation>
    </message>
    <message>
        <source>Do souboru „%1“ nelze zapisovat: je větší než %2 MiB, na soubor nastavení příliš velký, a zůstane, jak je.</source>
        <translation>The file “%1” cannot be written: it is larger than %2 MiB, too large for a settings file, and stays as it is.</translation>
    </message>
    <message>
        <source>Do souboru „%1“ nelze zapisovat.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
    <message>
        <source>Do souboru „%1“ nelze zapisovat: %2</source>
        <translation>The file “%1” cannot be written: %2</translation>
    </message>
    <message numerus="yes">
        <source>Obrázek „%1“ nelze načíst: má víc než %n megapixelů.</source>
        <translation>
            <numerusform>The picture “%1” cannot be loaded: it has more than %n megapixel.</numerusform>
            <numerusform>The picture “%1” cannot be loaded: it has more than %n megapixels.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Obrázek „%1“ nelze načíst: je uložen ve víc než %n průchodech.</source>
        <translation>
            <numerusform>The picture “%1” cannot be loaded: it is stored in more than %n scan.</numerusform>
            <numerusform>The picture “%1” cannot be loaded: it is stored in more than %n scans.</numerusform>
        </translation>
    </message>
    <message>
        <source>Sadu nelze přidat: do „%1“ nelze zapisovat: %2</source>
        <translation>Cannot add the set: cannot write to “%1”: %2</translation>
    </message>
</context>
<context>
    <name>OneSwitchPlay</name>
    <message>
        <source>Nová hra</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Jedno tlačítko</source>
        <translation>One switch</translation>
    </message>
    <message>
        <source>Rychlost procházení</source>
        <translation>Scanning speed</translation>
    </message>
    <message>
        <source>Pomalu (2,5 s)</source>
        <translation>Slow (2.5 s)</translation>
    </message>
    <message>
        <source>Středně (1,5 s)</source>
        <translation>Medium (1.5 s)</translation>
    </message>
    <message>
        <source>Rychle (1 s)</source>
        <translation>Fast (1 s)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Řada %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3</source>
        <translation>Card %1 in row %2: %3</translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2</source>
        <translation>Card %1 in row %2</translation>
    </message>
</context>
<context>
    <name>PairFileReport</name>
    <message>
        <source>soubor nelze přečíst: není to obyčejný soubor, nebo je větší než %1 MiB</source>
        <translation>the file cannot be read: it is not a regular file, or it is larger than %1 MiB</translation>
    </message>
    <message>
        <source>chybí dvě jména obrázků oddělená „ = “</source>
        <translation>two picture names separated by “ = ” are missing</translation>
    </message>
    <message>
        <source>text není v kódování UTF-8</source>
        <translation>the text is not in UTF-8</translation>
    </message>
    <message>
        <source>obrázek „%1“ ve složce sady není</source>
        <translation>the picture “%1” is not in the set&apos;s folder</translation>
    </message>
    <message>
        <source>„%1“ není obrázek JPEG (*.jpg)</source>
        <translation>“%1” is not a JPEG picture (*.jpg)</translation>
    </message>
    <message>
        <source>obrázek „%1“ hra nepoužije: je to rub karet, nebo soubor jen pro čtení</source>
        <translation>the game does not use the picture “%1”: it is the back of the cards, or a read-only file</translation>
    </message>
    <message>
        <source>obrázek „%1“ už je v jiné dvojici</source>
        <translation>the picture “%1” is already in another pair</translation>
    </message>
    <message>
        <source>V souboru dvojic sady „%1“ jsou chyby; hra hraje jen s dobrými řádky:</source>
        <translation>The pair file “%1” has errors; the game plays with its good lines only:</translation>
    </message>
    <message>
        <source>řádek %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
</context>
<context>
    <name>RunHandler</name>
    <message>
        <source>Nastala neočekávaná chyba: %1</source>
        <translation>An unexpected error occurred: %1</translation>
    </message>
    <message>
        <source>Nastala neznámá chyba.</source>
        <translation>An unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Dvojice nalezena</source>
        <translation>Pair found</translation>
    </message>
    <message>
        <source>Karty otočeny zpět</source>
        <translation>Cards turned back</translation>
    </message>
    <message>
        <source>Prázdné místo %1 v řadě %2</source>
        <translation>Empty place %1 in row %2</translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2, rubem nahoru</source>
        <translation>Card %1 in row %2, face down</translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3, nalezená dvojice</source>
        <translation>Card %1 in row %2: %3, pair found</translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3</source>
        <translation>Card %1 in row %2: %3</translation>
    </message>
    <message>
        <source>Zapamo</source>
        <translation>Zapamo</translation>
    </message>
    <message>
        <source>Hrací plocha</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Sada obrázků</source>
        <translation>Picture set</translation>
    </message>
    <message>
        <source>Hra</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Nová</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Nastavení</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Velmi lehká</source>
        <translation>Very easy</translation>
    </message>
    <message>
        <source>Lehká</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Střední</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Těžká</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Velmi těžká</source>
        <translation>Very hard</translation>
    </message>
    <message>
        <source>Výběr</source>
        <translation>Choose set</translation>
    </message>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Zapamo - %1</source>
        <translation>Zapamo - %1</translation>
    </message>
    <message>
        <source>Sada obrázků: %1</source>
        <translation>Picture set: %1</translation>
    </message>
    <message>
        <source>Je málo obrázků</source>
        <translation>Too few pictures</translation>
    </message>
    <message>
        <source>Nejlepší výsledky</source>
        <translation>Best results</translation>
    </message>
    <message>
        <source>Dvojice nalezena, Hráč %1</source>
        <translation>Pair found, Player %1</translation>
    </message>
    <message>
        <source>Karty otočeny zpět. Na tahu: Hráč %1</source>
        <translation>Cards turned back. Player %1 to play</translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3, nalezená dvojice, Hráč %4</source>
        <translation>Card %1 in row %2: %3, pair found, Player %4</translation>
    </message>
    <message>
        <source>Jeden hráč</source>
        <translation>One player</translation>
    </message>
    <message>
        <source>Dva hráči</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>Tři hráči</source>
        <translation>Three players</translation>
    </message>
    <message>
        <source>Čtyři hráči</source>
        <translation>Four players</translation>
    </message>
    <message>
        <source>Na tahu: Hráč %1</source>
        <translation>Player %1 to play</translation>
    </message>
    <message>
        <source>Hráč %1: %2</source>
        <translation>Player %1: %2</translation>
    </message>
    <message>
        <source>Vítěz: Hráč %1</source>
        <translation>Winner: Player %1</translation>
    </message>
    <message>
        <source>Hráč %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Remíza: %1</source>
        <translation>Draw: %1</translation>
    </message>
    <message>
        <source>Hráč %1 – dvojice: %2, pokusy: %3</source>
        <translation>Player %1 – pairs: %2, attempts: %3</translation>
    </message>
    <message>
        <source>Přidat sadu</source>
        <translation>Add a set</translation>
    </message>
    <message>
        <source>Ve složce „%1“ není žádný obrázek JPEG, sada nebyla přidána.</source>
        <translation>The folder “%1” holds no JPEG picture; no set was added.</translation>
    </message>
    <message>
        <source>Sada „%1“ už je. Napište jiné jméno nové sady:</source>
        <translation>There is a set “%1” already. Type another name for the new set:</translation>
    </message>
    <message>
        <source>Takové jméno sada mít nemůže. Napište jiné jméno nové sady:</source>
        <translation>A set cannot have that name. Type another name for the new set:</translation>
    </message>
    <message>
        <source>Kopíruji obrázky do sady „%1“…</source>
        <translation>Copying the pictures into the set “%1”…</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>Sada „%1“ je přidána, ale má jen %n obrázků; hrát se s ní dá, až jich bude mít aspoň %2.</source>
        <translation>
            <numerusform>The set “%1” is added, but it has only %n picture; it can be played once it has at least %2.</numerusform>
            <numerusform>The set “%1” is added, but it has only %n pictures; it can be played once it has at least %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Sada „%1“ má %n obrázků: hraje se s ní do obtížnosti „%2“.</source>
        <translation>
            <numerusform>The set “%1” has %n picture: it plays up to the level “%2”.</numerusform>
            <numerusform>The set “%1” has %n pictures: it plays up to the level “%2”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n souborů, které nejsou obrázky JPEG: hrát se dá jen s obrázky JPEG.</source>
        <translation>
            <numerusform>Left out %n file that is not a JPEG picture: only JPEG pictures can be played.</numerusform>
            <numerusform>Left out %n files that are not JPEG pictures: only JPEG pictures can be played.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n složek: sada složky nemá.</source>
        <translation>
            <numerusform>Left out %n folder: a set holds no folders.</numerusform>
            <numerusform>Left out %n folders: a set holds no folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n zvláštních souborů, které nejsou obyčejnými soubory.</source>
        <translation>
            <numerusform>Left out %n special file that is not a regular file.</numerusform>
            <numerusform>Left out %n special files that are not regular files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n souborů, které nejde přečíst.</source>
        <translation>
            <numerusform>Left out %n file that cannot be read.</numerusform>
            <numerusform>Left out %n files that cannot be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Vynecháno %n souborů větších než %1 MiB.</source>
        <translation>
            <numerusform>Left out %n file larger than %1 MiB.</numerusform>
            <numerusform>Left out %n files larger than %1 MiB.</numerusform>
        </translation>
    </message>
    <message>
        <source>Přidat sadu…</source>
        <translation>Add a set…</translation>
    </message>
    <message>
        <source>Žádná sada se nejmenuje „%1“.</source>
        <translation>No set is called “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>Sada „%1“ má %n obrázků.</source>
        <translation>
            <numerusform>The set “%1” has %n picture.</numerusform>
            <numerusform>The set “%1” has %n pictures.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Obtížnost „%1“ potřebuje %n obrázků.</source>
        <translation>
            <numerusform>The level “%1” needs %n picture.</numerusform>
            <numerusform>The level “%1” needs %n pictures.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n obrázků jen pro čtení se nepočítá.</source>
        <translation>
            <numerusform>%n read-only picture does not count.</numerusform>
            <numerusform>%n read-only pictures do not count.</numerusform>
        </translation>
    </message>
    <message>
        <source>Hra teď skončí.</source>
        <translation>The game ends now.</translation>
    </message>
    <message>
        <source>Jméno „%1“ začíná tečkou, a sada s ním by byla skrytá. Napište jiné jméno nové sady:</source>
        <translation>The name “%1” starts with a dot, which would hide the set. Type another name for the new set:</translation>
    </message>
    <message>
        <source>Jméno „%1“ obsahuje lomítko, které jméno sady mít nemůže. Napište jiné jméno nové sady:</source>
        <translation>The name “%1” has a slash, which a set’s name cannot have. Type another name for the new set:</translation>
    </message>
    <message>
        <source>Ve složce sad už něco jméno „%1“ má. Napište jiné jméno nové sady:</source>
        <translation>Something in the sets folder is already called “%1”. Type another name for the new set:</translation>
    </message>
    <message>
        <source>Proti počítači</source>
        <translation>Against the computer</translation>
    </message>
    <message>
        <source>Síla počítače</source>
        <translation>Computer strength</translation>
    </message>
    <message>
        <source>Slabý</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Silný</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Počítač</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Na tahu: počítač</source>
        <translation>The computer to play</translation>
    </message>
    <message>
        <source>Počítač: %1</source>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Vyhrál počítač</source>
        <translation>The computer won</translation>
    </message>
    <message>
        <source>Vyhrál jsi!</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>Počítač – dvojice: %1, pokusy: %2</source>
        <translation>Computer – pairs: %1, attempts: %2</translation>
    </message>
    <message>
        <source>Počítač otočil kartu %1 v řadě %2: %3</source>
        <translation>The computer turned card %1 in row %2: %3</translation>
    </message>
    <message>
        <source>Dvojice nalezena, počítač</source>
        <translation>Pair found, the computer</translation>
    </message>
    <message>
        <source>Karty otočeny zpět. Na tahu: počítač</source>
        <translation>Cards turned back. The computer to play</translation>
    </message>
    <message>
        <source>Karta %1 v řadě %2: %3, nalezená dvojice, počítač</source>
        <translation>Card %1 in row %2: %3, pair found, the computer</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tým Zapamo</source>
        <translation>The Zapamo team</translation>
    </message>
    <message>
        <source>Pexeso s vlastními obrázky</source>
        <translation>Memory game with pictures of your own</translation>
    </message>
    <message>
        <source>1.0.2 - 10. 2. 2013</source>
        <translation>1.0.2 - 10 Feb 2013</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Výkon</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Počet pokusů:</source>
        <translation>Attempts:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Čas:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Nový nejlepší výsledek!</source>
        <translation>A new best result!</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Náhled</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Nejlepší výsledky</source>
        <translation>Best results</translation>
    </message>
    <message>
        <source>Obtížnost</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Pokusy</source>
        <translation>Attempts</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nejlepší výsledky - %1</source>
        <translation>Best results - %1</translation>
    </message>
</context>
</TS>
