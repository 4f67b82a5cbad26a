// The main window: its design, start-up, menu commands and the choice of picture set.
#include "shell/Unit1.h"

#include "PictureSets.h"
#include "shell/OneSwitchPlay.h"
#include "shell/PairFileReport.h"
#include "shell/StartAhead.h"
#include "Settings.h"
#include "Dialogs.h"
#include "Dispatch.h"
#include "PictureCache.h"
#include "Random.h"
#include "TImage.h"
#include "TLabel.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

#include <array>

TForm1* Form1 = nullptr;

namespace {

const QRect kDesignGeometry(327, 124, 615, 546);
const QRect kSetListGeometry(1, 0, 176, 21);
const QColor kTeal(0, 128, 128);

} // namespace

TForm1::TForm1(StartAhead& ahead)
    : TForm(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
    , Ti(kPairCheckMs, [this] { TiTimer(); })
    , Ti2(kTurnBackMs, [this] { Ti2Timer(); })
    , Ti3(kBlinkMs, [this] { Ti3Timer(); })
    , ComputerTimer(kComputerMoveMs, [this] { session.Tick(GameTimer::ComputerMove); })
    , session(*this, SteadyClockMs, Random,
           [this](const BestResultKey& key) { return BestOf(ReadBestResults(shelf.Folders()), key); })
{
    SetCaption(tr("Zapamo"));
    setGeometry(kDesignGeometry);
    SetColor(kTeal);
    SetFont({QStringLiteral("MS Sans Serif")}, 11);

    // Made after the font is set, so that its field lays out its text once, in the window's font.
    cb = new TComboBox(ClientArea());
    cb->setGeometry(kSetListGeometry);
    cb->SetVisible(false);
    cb->SetOnChange([this] { cbChange(); });
    buildMenu();

    // The board has the keyboard whenever the set list does not. The mark goes over the cards laid out
    // that are in the grid: after refused levels the two may differ either way.
    boardKeys = new BoardKeys(ClientArea(), [this] { return session.PlayedGrid(); },
                              [this](int col, int row) { return CardImages[col][row]; });
    ClientArea()->setAccessibleName(tr("Hrací plocha"));
    cb->SetAccessibleName(tr("Sada obrázků"));
    announcer = new Announcer(ClientArea());
    createPlayersLine();
    setFocusProxy(ClientArea());
    ClientArea()->setFocus();
    setAcceptDrops(true);

    RunHandler([this, &ahead] { FormCreate(ahead); });
}

// Nothing of the game runs while the window goes: the set list loses the keyboard as its parent goes,
// after the timers, and the keyboard's watcher asks about the grid on every focus change.
TForm1::~TForm1()
{
    cb->SetOnChange(nullptr);
    delete boardKeys;
    Form5 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
}

void TForm1::buildMenu()
{
    auto* MainMenu1 = new QMenuBar(this);
    const auto command = [this](QAction* action, void (TForm1::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
        return action;
    };

    QMenu* Hra1 = MainMenu1->addMenu(tr("Hra"));
    Nov1 = command(Hra1->addAction(tr("Nová")), &TForm1::Nov1Click);
    Pidatsadu1 = command(Hra1->addAction(tr("Přidat sadu…")), &TForm1::Pidatsadu1Click);
    Nejlepvsledky1 = command(Hra1->addAction(tr("Nejlepší výsledky")), &TForm1::Nejlepvsledky1Click);
    KOnec1 = command(Hra1->addAction(tr("Konec")), &TForm1::KOnec1Click);

    // The level items are one radio group: the check moves to a clicked item before its handler runs.
    QMenu* Nastaven1 = MainMenu1->addMenu(tr("Nastavení"));
    auto* levels = new QActionGroup(this);
    const auto levelItem = [&](const QString& caption, void (TForm1::*handler)()) {
        QAction* item = Nastaven1->addAction(caption);
        item->setCheckable(true);
        levels->addAction(item);
        return command(item, handler);
    };
    Lehk1 = levelItem(tr("Velmi lehká"), &TForm1::Lehk1Click);
    Lehk2 = levelItem(tr("Lehká"), &TForm1::Lehk2Click);
    Stedn1 = levelItem(tr("Střední"), &TForm1::Stedn1Click);
    k1 = levelItem(tr("Těžká"), &TForm1::k1Click);
    Velmitk1 = levelItem(tr("Velmi těžká"), &TForm1::Velmitk1Click);
    LevelItem(kStartLevel)->setChecked(true);
    buildPlayersMenu(Nastaven1);
    oneSwitch = new OneSwitchPlay(*this, Nastaven1);

    Vbr1 = command(MainMenu1->addAction(tr("Výběr")), &TForm1::Vbr1Click);
    Oprogramu1 = command(MainMenu1->addAction(tr("O programu")), &TForm1::Oprogramu1Click);
    SetMenuBar(MainMenu1);
}

// The card controls come first: should a later step fail, the window still has a grid to lay out, at the
// level the session starts with, and refuses to deal from a set it never counted.
void TForm1::FormCreate(StartAhead& ahead)
{
    Randomize();
    Form4 = new TForm4(this);
    CreateCardImages();
    shelf = ahead.TakeShelf();
    AppDir = shelf.Folders().programFolder;
    FillSetList();
    cb->SetSorted(true);
    LoadSettings();
    const QString setDir = shelf.StartFolder();
    const PairFile pairFile = readPairs(setDir);
    ahead.HandBackTo(SharedPictureCache());
    const CommandReport outcome = session.Start({shelf.StartName(), setDir, pairFile});
    showOutcome(outcome);
    // Names the selected set: after a first start nothing is selected, and the name stays empty.
    if (outcome.kind == CommandOutcome::Dealt)
        showSetInCaption();
    oneSwitch->Restore(shelf.RememberedOneSwitch());
}

void TForm1::CreateCardImages()
{
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows)) {
        auto* image = new TImage(ClientArea());
        image->SetVisible(false);
        image->SetStretch(true);
        image->SetCursor(TCursor::crHandPoint);
        image->SetOnClick([this](TImage& sender) { CardClick(sender); });
        CardImages[col][row] = image;
    }
    // The set list lies over the cards.
    cb->raise();
}

void TForm1::FormResize()
{
    placePlayersLine();
    session.LayoutBoard();
}

void TForm1::CardClick(TImage& Sender)
{
    Slot slot{};
    if (findSlotOf(Sender, slot))
        session.ClickCard(slot);
}

void TForm1::TiTimer()
{
    session.Tick(GameTimer::PairCheck);
}

void TForm1::Ti2Timer()
{
    session.Tick(GameTimer::TurnBack);
}

void TForm1::Ti3Timer()
{
    session.Tick(GameTimer::Blink);
}

void TForm1::PreviewClick(TImage& Sender)
{
    Slot slot{};
    if (findSlotOf(Sender, slot))
        session.OpenPreview(slot);
}

void TForm1::Nov1Click()
{
    cb->SetVisible(false);
    showOutcome(session.NewGame());
}

// A file far too large to be a settings file cannot keep the choice, but it never keeps the player in.
void TForm1::KOnec1Click()
{
    if (IsOversizedSettingsFile(shelf.Folders().settingsPath))
        ShowMessage(OversizedSettingsError(shelf.Folders().settingsPath));
    else
        SaveSettings();
    Close();
}

void TForm1::Lehk1Click()
{
    changeLevel(VeryEasy);
}

void TForm1::Lehk2Click()
{
    changeLevel(Easy);
}

void TForm1::Stedn1Click()
{
    changeLevel(Medium);
}

void TForm1::k1Click()
{
    changeLevel(Hard);
}

void TForm1::Velmitk1Click()
{
    changeLevel(VeryHard);
}

QAction* TForm1::CommandItem(MenuCommand command) const
{
    switch (command) {
    case MenuCommand::NewGame:
        return Nov1;
    case MenuCommand::AddSet:
        return Pidatsadu1;
    case MenuCommand::BestResults:
        return Nejlepvsledky1;
    case MenuCommand::End:
        return KOnec1;
    case MenuCommand::ChooseSet:
        return Vbr1;
    case MenuCommand::About:
        return Oprogramu1;
    }
    return nullptr;
}

const TTimer& TForm1::Timer(GameTimer timer) const
{
    switch (timer) {
    case GameTimer::PairCheck:
        return Ti;
    case GameTimer::TurnBack:
        return Ti2;
    case GameTimer::Blink:
        return Ti3;
    case GameTimer::ComputerMove:
        break;
    }
    return ComputerTimer;
}

QAction* TForm1::LevelItem(LevelName level) const
{
    const std::array<QAction*, kLevelCount> items{Lehk1, Lehk2, Stedn1, k1, Velmitk1};
    return items[level];
}

void TForm1::Oprogramu1Click()
{
    cb->SetVisible(false);
    AboutDialog().ShowModal();
}

void TForm1::Vbr1Click()
{
    cb->SetVisible(true);
    cb->SetFocus();
}

void TForm1::cbChange()
{
    const QString text = cb->Text();
    if (text.isEmpty())
        return;
    // The old game ends here: the pair file's report runs the timers, and a refused set ends the program.
    session.StopPlay();
    if (cb->HasKeyboard())
        boardKeys->IgnoreTheRestOfTyping();
    cb->SetVisible(false);
    // Typed text is only ever matched against the listed sets; it never becomes a path of its own.
    const QString name = shelf.ListedName(text);
    const QString setDir = name.isEmpty() ? QString() : shelf.FolderOf(name);
    const PairFile pairFile = name.isEmpty() ? PairFile() : readPairs(setDir);
    showChosenSet(session.ChooseSet({name.isEmpty() ? text : name, setDir, pairFile}));
}

void TForm1::showChosenSet(const CommandReport& outcome)
{
    showOutcome(outcome);
    if (outcome.kind != CommandOutcome::Dealt)
        return;
    SaveSettings();
    showSetInCaption();
    announcer->Say(tr("Sada obrázků: %1").arg(cb->Text()));
}

void TForm1::showSetInCaption()
{
    SetCaption(tr("Zapamo - %1").arg(cb->Text()));
}

void TForm1::FillSetList()
{
    cb->Clear();
    cb->AddItems(shelf.Names());
}

// The name names the set after others came or went; the position serves files written before names were.
// The shelf read the file when it was built.
void TForm1::LoadSettings()
{
    cb->SetItemIndex(shelf.StartIndex());
}

void TForm1::SaveSettings()
{
    SaveRememberedSet(shelf.Folders(), cb->ItemIndex(), cb->Items().value(cb->ItemIndex()), oneSwitch->Choice());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    TForm::closeEvent(event);
    // The preview may still be open; closing the main window ends the program all the same.
    QCoreApplication::quit();
}

// A refused level keeps the game on the board as it is, turn and timers included; only the grid asked
// for changes, so the next layout spreads the old cards over it.
void TForm1::changeLevel(LevelName level)
{
    cb->SetVisible(false);
    showOutcome(session.ChangeLevel(level));
}


PairFile TForm1::readPairs(const QString& setDir)
{
    PairFile pairFile = ReadPairFile(setDir);
    const QString report = PairFileReport(setDir, pairFile);
    if (!report.isEmpty())
        ShowMessage(report);
    return pairFile;
}

bool TForm1::findSlotOf(const TImage& control, Slot& slot) const
{
    for (const Slot candidate : GridScan(kMaxCols, kMaxRows)) {
        if (&imageAt(candidate) == &control) {
            slot = candidate;
            return true;
        }
    }
    return false;
}


