// Steps chosen at random as the game goes, weighted by what the game shows.
#include "sequence/ChosenSteps.h"

#include "TComboBox.h"
#include "TTimer.h"
#include "shell/OneSwitchPlay.h"
#include "shell/Unit1.h"
#include "windows/Unit4.h"
#include "sequence/MenuTitles.h"
#include "support/KeyboardTarget.h"
#include "support/MenuPath.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// Window sizes a person drags the game to, from roomy to cramped.
const QSize kSizes[] = {{800, 600}, {640, 480}, {1024, 768}, {500, 400}, {400, 300},
                        {300, 250}, {220, 180}, {1200, 900}, {160, 500}, {900, 200}};
// Letters that start a set's name, in either case, and some that start none.
const char kLetters[] = "aAacczmxb";
// Runs that explore use every kind of step; runs that play mostly turn cards, and never use the menus;
// a third of those remember every face seen, or some.
constexpr unsigned kPlayingRunsIn = 3;
constexpr int kRemembersAll = 100;
constexpr int kRemembersSome = 60;
constexpr int kRememberingRunLonger = 3;
// A switch player takes several steps to reach a card: the scan's steps to its row and card, and two presses.
constexpr int kScanningRunLonger = 4;
// The level items, easiest first, and the pairs each deals.
const char* const kLevelItems[] = {"Lehk1", "Lehk2", "Stedn1", "k1", "Velmitk1"};
constexpr int kLevelPairs[] = {6, 8, 10, 12, 15};


Step key(const char* name)
{
    return {StepKind::Key, QString::fromLatin1(name)};
}

Step card(int col, int row)
{
    return {StepKind::Card, {}, col, row};
}

// With one switch a card is reached as a switch player reaches it: the scan steps on until its row, then
// the card, is framed, and Space chooses each; without it, by a click.
Step reach(const TForm1& form, int col, int row)
{
    if (!form.OneSwitch().On())
        return card(col, row);
    const ScanStop framed = form.OneSwitch().Shown();
    const bool there = (framed.kind == ScanStopKind::Row && framed.slot.row == row)
                       || (framed.kind == ScanStopKind::Card && framed.slot == Slot{col, row});
    return there ? key("Space") : Step{StepKind::Tick, QStringLiteral("Scan")};
}

bool listHasTheKeyboard(const TForm1& form)
{
    const QWidget* target = KeyboardTarget();
    return target && (target == form.SetList() || form.SetList()->isAncestorOf(target));
}

bool barHighlighted(const TForm1& form)
{
    const auto* bar = form.findChild<QMenuBar*>();
    return bar && bar->activeAction() && !QApplication::activePopupWidget();
}

} // namespace

ChosenSteps::ChosenSteps(std::uint32_t seed, int length, bool x11)
    : random(seed ^ 0x9E3779B9u)
    , left(length)
    , x11(x11)
    , style(styleFor(static_cast<unsigned>(random())))
{
    // Enough steps for a whole game at the largest level, and a few more.
    if (style.memoryPercent > 0)
        left *= kRememberingRunLonger;
}

ChosenSteps::Style ChosenSteps::styleFor(unsigned draw)
{
    if (draw % kPlayingRunsIn != 0)
        return {2, 2, 2, 0};
    switch (draw / kPlayingRunsIn % 4) {
    case 0:
        return {10, 1, 0, kRemembersAll};
    case 1:
        return {10, 1, 0, kRemembersSome};
    default:
        return {10, 1, 0, 0};
    }
}

std::optional<Step> ChosenSteps::Next(const TForm1& form)
{
    if (!scanLengthened && style.memoryPercent > 0 && form.OneSwitch().On()) {
        scanLengthened = true;
        left *= kScanningRunLonger;
    }
    if (left-- <= 0)
        return std::nullopt;
    Choices choices;
    addTicks(form, choices);
    if (QApplication::activeModalWidget()) {
        choices.push_back({8, {StepKind::Ok, {}}});
        addKeys(choices, {{6, "Escape"}, {6, "Return"}, {2, "Space"}, {1, "Tab"}, {1, "F10"}});
        addAnyCard(choices, 1);
        addSize(form, choices);
    } else if (QApplication::activePopupWidget() || barHighlighted(form)) {
        addKeys(choices, {{4, "Up"}, {8, "Down"}, {3, "Left"}, {3, "Right"}, {8, "Return"}, {4, "Escape"},
                          {1, "Space"}, {1, "Home"}, {1, "End"}, {1, "F10"}, {1, "Alt"}});
        addAnyCard(choices, 2);
        addSetList(form, choices);
        if (x11) {
            addTitles(choices, 2);
            addOpenMenu(form, choices);
        }
    } else {
        addKeys(choices,
                {{2, "Left"}, {2, "Right"}, {2, "Up"}, {2, "Down"}, {1, "Home"}, {1, "End"}, {4, "Space"},
                 {3, "Return"}, {2, "Escape"}, {1, "Tab"}, {4, "F10"}, {1, "Alt"}},
                style.keys);
        addSetList(form, choices);
        if (style.memoryPercent > 0)
            addRememberedCard(form, choices);
        else
            addCards(form, choices);
        addBoardAndMenus(choices);
        if (x11)
            addTitles(choices, 3 * style.menus);
        addSize(form, choices);
        if (form.Preview()->Visible())
            choices.push_back({5 * style.cards, {StepKind::Picture, {}}});
    }
    return pick(choices);
}

void ChosenSteps::addKeys(Choices& choices, std::initializer_list<std::pair<unsigned, const char*>> keys,
                          unsigned factor)
{
    for (const auto& [weight, name] : keys)
        choices.push_back({weight * factor, key(name)});
}

// A running timer ticks soon, as soon in a run that plays as in one that explores.
void ChosenSteps::addTicks(const TForm1& form, Choices& choices) const
{
    const std::pair<const TTimer*, const char*> timers[] = {{&form.Timer(GameTimer::PairCheck), "Ti"},
                                                            {&form.Timer(GameTimer::TurnBack), "Ti2"},
                                                            {&form.Timer(GameTimer::Blink), "Ti3"},
                                                            {&form.Timer(GameTimer::ComputerMove), "Computer"},
                                                            {&form.OneSwitch().StepTimer(), "Scan"},
                                                            {&form.Preview()->ReleaseTimer, "Release"}};
    const unsigned running[] = {30, 20, 20, 30, 30, 2};
    for (std::size_t timer = 0; timer < std::size(timers); ++timer)
        choices.push_back({timers[timer].first->Enabled() ? running[timer] * style.cards : 0u,
                           {StepKind::Tick, QString::fromLatin1(timers[timer].second)}});
}

// Any slot of the largest grid, the board beyond a smaller grid included.
void ChosenSteps::addAnyCard(Choices& choices, unsigned weight)
{
    const int col = 1 + static_cast<int>(random() % kMaxCols);
    const int row = 1 + static_cast<int>(random() % kMaxRows);
    choices.push_back({weight, card(col, row)});
}

// Most card clicks go to a card that plays the game on: the first card's partner, or one in play.
void ChosenSteps::addCards(const TForm1& form, Choices& choices)
{
    addAnyCard(choices, 6 * style.keys);
    std::vector<Slot> inPlay;
    for (const auto [col, row] : GridScan(form.board().Cols, form.board().Rows)) {
        if (form.board().Cards[col][row].Id != kNone)
            inPlay.push_back({col, row});
    }
    // After the game every card opens the preview, until a new game is dealt.
    if (inPlay.empty()) {
        const int col = 1 + static_cast<int>(random() % static_cast<unsigned>(std::max(1, form.board().Cols)));
        const int row = 1 + static_cast<int>(random() % static_cast<unsigned>(std::max(1, form.board().Rows)));
        choices.push_back({10 * style.cards, reach(form, col, row)});
        choices.push_back({style.cards, {StepKind::Menu, QStringLiteral("Nov1")}});
        return;
    }
    const Slot any = inPlay[random() % inPlay.size()];
    choices.push_back({15 * style.cards, reach(form, any.col, any.row)});
    if (form.board().TurnState != kFirstCardTurned)
        return;
    const int id = form.board().Cards[form.board().FirstCol][form.board().FirstRow].Id;
    for (const Slot slot : inPlay) {
        if (form.board().Cards[slot.col][slot.row].Id == id
            && (slot.col != form.board().FirstCol || slot.row != form.board().FirstRow))
            choices.push_back({15 * style.cards, reach(form, slot.col, slot.row)});
    }
}

// Faces are remembered as they are seen turned, each as likely as the player's memory is good; a new
// deal starts a new memory.
void ChosenSteps::remember(const TForm1& form)
{
    const Board& board = form.board();
    QStringList faces;
    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows))
        faces.append(board.Cards[col][row].FileName);
    if (faces != dealtFaces) {
        seenFaces.clear();
        dealtFaces = faces;
    }
    std::vector<Slot> faceUp;
    if (board.TurnState >= kFirstCardTurned)
        faceUp.push_back({board.FirstCol, board.FirstRow});
    if (board.TurnState == kPairBeingJudged)
        faceUp.push_back({board.SecondCol, board.SecondRow});
    for (const Slot slot : faceUp) {
        if (static_cast<int>(random() % 100) < style.memoryPercent)
            seenFaces[{slot.col, slot.row}] = board.Cards[slot.col][slot.row].Id;
    }
}

// The level comes first; after a game, the previews, a new game, another level, or a set of photos added.
void ChosenSteps::addRememberedCard(const TForm1& form, Choices& choices)
{
    remember(form);
    const Board& board = form.board();
    if (!levelChosen) {
        levelChosen = true;
        addLevel(form, choices, 100 * style.cards);
        return;
    }
    std::vector<Slot> unseen;
    std::map<int, std::vector<Slot>> known;
    for (const auto [col, row] : GridScan(board.Cols, board.Rows)) {
        const int id = board.Cards[col][row].Id;
        const bool turned = board.TurnState >= kFirstCardTurned && col == board.FirstCol && row == board.FirstRow;
        if (id == kNone || turned)
            continue;
        const auto seen = seenFaces.find({col, row});
        if (seen == seenFaces.end() || seen->second != id)
            unseen.push_back({col, row});
        else
            known[id].push_back({col, row});
    }
    if (unseen.empty() && known.empty()) {
        addCards(form, choices);
        addLevel(form, choices, style.cards);
        choices.push_back({style.cards, {StepKind::Menu, QStringLiteral("Pidatsadu1")}});
        return;
    }
    if (board.TurnState == kPairBeingJudged)
        return;
    std::optional<Slot> chosen;
    if (board.TurnState == kFirstCardTurned) {
        const auto partner = known.find(board.Cards[board.FirstCol][board.FirstRow].Id);
        if (partner != known.end())
            chosen = partner->second.front();
    } else {
        for (const auto& pair : known) {
            if (pair.second.size() == 2 && !chosen)
                chosen = pair.second.front();
        }
    }
    if (!chosen && !unseen.empty())
        chosen = unseen[random() % unseen.size()];
    if (!chosen)
        chosen = known.begin()->second.front();
    choices.push_back({40 * style.cards, reach(form, chosen->col, chosen->row)});
}

// A level the set in play fills, so that no level the player chooses ends the program; the hardest of
// them as often as all the others, as its games are the longest to reach.
void ChosenSteps::addLevel(const TForm1& form, Choices& choices, unsigned weight)
{
    std::vector<const char*> fitting;
    for (std::size_t level = 0; level < std::size(kLevelItems); ++level) {
        if (kLevelPairs[level] <= form.board().PictureCount)
            fitting.push_back(kLevelItems[level]);
    }
    if (fitting.empty())
        return;
    const char* level = random() % 2 == 0 ? fitting.back() : fitting[random() % fitting.size()];
    choices.push_back({weight, {StepKind::Menu, QString::fromLatin1(level)}});
}

void ChosenSteps::addSetList(const TForm1& form, Choices& choices)
{
    if (!form.SetList()->Visible())
        return;
    choices.push_back({2, {StepKind::Pick, {}, 1 + static_cast<int>(random() % std::max(1, form.SetList()->count()))}});
    if (!listHasTheKeyboard(form))
        return;
    for (const char letter : std::string_view(kLetters))
        choices.push_back({2, {StepKind::Type, QString(QLatin1Char(letter))}});
    addKeys(choices, {{3, "Backspace"}, {3, "Down"}, {2, "Up"}, {2, "F4"}, {2, "Return"}});
}

void ChosenSteps::addBoardAndMenus(Choices& choices)
{
    choices.push_back({style.keys, {StepKind::Board, {}}});
    choices.push_back({style.keys, {StepKind::Corner, {}}});
    const std::pair<unsigned, const char*> items[] = {
        {3, "Nov1"},     {1, "Pidatsadu1"},     {1, "Nejlepvsledky1"}, {1, "Lehk1"}, {1, "Lehk2"}, {1, "Stedn1"},
        {1, "k1"},       {1, "Velmitk1"},       {4, "Vbr1"},     {1, "Oprogramu1"}, {1, "Players1"},
        {1, "Players2"}, {1, "Players3"},       {1, "Players4"},       {1, "PlayersComputer"},
        {1, "StrengthWeak"}, {1, "StrengthMedium"}, {1, "StrengthStrong"}, {1, "OneSwitch"}};
    for (const auto& [weight, name] : items)
        choices.push_back({weight * style.menus, {StepKind::Menu, QString::fromLatin1(name)}});
    // "Konec" ends the sequence, so it comes rarely.
    if (random() % 50 == 0)
        choices.push_back({style.menus, {StepKind::Menu, QStringLiteral("KOnec1")}});
}

// The titles that drop a menu down, and those that are commands.
void ChosenSteps::addTitles(Choices& choices, unsigned weight) const
{
    for (const QString& title : TitleNames())
        choices.push_back({weight, {StepKind::Title, title}});
    for (const char* command : {"Vbr1", "Oprogramu1"})
        choices.push_back({weight, {StepKind::Menu, QString::fromLatin1(command)}});
}

// The items of a menu dropped down; "Konec" rarely, as it ends the sequence.
void ChosenSteps::addOpenMenu(const TForm1& form, Choices& choices)
{
    const QString open = OpenMenuName(form);
    if (open.isEmpty())
        return;
    const QList<QAction*> shown = MenuTitle(form, open)->menu()->actions();
    const std::pair<QAction*, const char*> items[] = {{form.CommandItem(MenuCommand::NewGame), "Nov1"},
                                                      {form.CommandItem(MenuCommand::AddSet), "Pidatsadu1"},
                                                      {form.CommandItem(MenuCommand::BestResults), "Nejlepvsledky1"},
                                                      {form.LevelItem(VeryEasy), "Lehk1"},
                                                      {form.LevelItem(Easy), "Lehk2"},
                                                      {form.LevelItem(Medium), "Stedn1"},
                                                      {form.LevelItem(Hard), "k1"},
                                                      {form.LevelItem(VeryHard), "Velmitk1"},
                                                      {form.CommandItem(MenuCommand::End), "KOnec1"},
                                                      {form.PlayersItem(1), "Players1"},
                                                      {form.PlayersItem(2), "Players2"},
                                                      {form.PlayersItem(3), "Players3"},
                                                      {form.PlayersItem(4), "Players4"},
                                                      {form.ComputerItem(), "PlayersComputer"},
                                                      {form.StrengthItem(ComputerStrength::Weak), "StrengthWeak"},
                                                      {form.StrengthItem(ComputerStrength::Medium), "StrengthMedium"},
                                                      {form.StrengthItem(ComputerStrength::Strong), "StrengthStrong"},
                                                      {form.OneSwitch().Item(), "OneSwitch"}};
    const bool mayEnd = random() % 20 == 0;
    for (const auto& [item, name] : items) {
        if (!MenuPathTo(shown, item).isEmpty() && (item != form.CommandItem(MenuCommand::End) || mayEnd))
            choices.push_back({4, {StepKind::Menu, QString::fromLatin1(name)}});
    }
}

// The window is resized now and then, and often while the cards blink, when a layout meets the blink.
void ChosenSteps::addSize(const TForm1& form, Choices& choices)
{
    const QSize size = kSizes[random() % std::size(kSizes)];
    choices.push_back({form.Timer(GameTimer::Blink).Enabled() ? 20 * style.cards : 2 * style.keys,
                       {StepKind::Size, {}, size.width(), size.height()}});
}

Step ChosenSteps::pick(const Choices& choices)
{
    unsigned total = 0;
    for (const Choice& choice : choices)
        total += choice.weight;
    unsigned draw = static_cast<unsigned>(random() % total);
    for (const Choice& choice : choices) {
        if (draw < choice.weight)
            return choice.step;
        draw -= choice.weight;
    }
    return choices.back().step;
}
