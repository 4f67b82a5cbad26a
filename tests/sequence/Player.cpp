// A player that starts the program in a world of picture sets and plays a sequence on its real windows.
#include "sequence/Player.h"

#include "BoardKeys.h"
#include "Random.h"
#include "TApplication.h"
#include "SwitchPresses.h"
#include "shell/OneSwitchPlay.h"
#include "shell/Program.h"
#include "shell/Unit1.h"
#include "windows/Unit4.h"
#include "sequence/CrashReport.h"
#include "sequence/FrozenTimers.h"
#include "sequence/Hands.h"
#include "sequence/ModalSteps.h"
#include "sequence/Observation.h"
#include "sequence/PrivateX.h"
#include "sequence/WindowSystem.h"
#include "sequence/XDesktop.h"
#include "support/ProgramFolder.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace {

const QSize kStartClientSize(800, 600);
const QString kCaptionWithSet = QStringLiteral("Zapamo - ");

// Off screen the tester stands in for a window manager; on the X server the real one acts.
std::unique_ptr<Desktop> desktopFor(const World& world)
{
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");
    if (world.x11 && (!onX || !OnPrivateX()))
        throw std::runtime_error("a row found on the X server plays on one: replay it with zapamo_sequences");
    if (!world.x11 && onX)
        throw std::runtime_error("a row found off screen plays off screen");
    if (world.x11)
        return std::make_unique<XDesktop>();
    return std::make_unique<WindowSystem>();
}

class ProgramRun {
public:
    ProgramRun(const World& world, StepSource& source, const PlayOptions& options);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    Outcome Play();

private:
    void start();
    void startProgram();
    void playUntil(const std::function<bool()>& done);
    void playWhileOpen(QWidget& dialog);
    void judge(const std::optional<Step>& step);
    void stopAtBreach(const std::vector<Breach>& broken);
    void notePassed(const QString& rule);
    void trace(const std::optional<Step>& step, const Observation& seen) const;
    bool programEnded() const;

    const World& world;
    StepSource& source;
    const PlayOptions& options;
    ProgramFolder folder;
    QTemporaryDir elsewhere; // where the folder to add lies, outside the program's
    Rules rules;
    ModalSteps dialogs;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Program> program;
    TForm1* form = nullptr;
    std::unique_ptr<FrozenTimers> timers;
    std::unique_ptr<Hands> hands;
    Outcome outcome;
    bool stopped = false;
};

ProgramRun::ProgramRun(const World& world, StepSource& source, const PlayOptions& options)
    : world(world)
    , source(source)
    , options(options)
    , rules(folder.path(), world.x11, world.StartSet(),
            kCaptionWithSet + (world.StartSetChosen() ? world.StartSet() : QString()), world.past)
    , desktop(desktopFor(world))
{
}

// Nothing is played while the windows go.
ProgramRun::~ProgramRun()
{
    dialogs.whileOpen = nullptr;
}

Outcome ProgramRun::Play()
{
    start();
    if (!stopped)
        playUntil([] { return false; });
    return outcome;
}

// Starts the program as its entry does, deals its first game again from the world's seed (the program
// seeds its generator from the clock), and judges the start.
void ProgramRun::start()
{
    world.Build(folder, elsewhere.path() + u'/');
    if (world.toAdd)
        dialogs.folderToAdd = elsewhere.path() + u'/' + world.toAdd->name;
    startProgram();
    SetRandSeed(world.seed);
    // The player then chooses the world's players, which deals again.
    if (form->Caption().startsWith(kCaptionWithSet)) {
        form->CommandItem(MenuCommand::NewGame)->trigger();
        if (world.againstTheComputer)
            form->ComputerItem()->trigger();
        else if (world.players > 1)
            form->PlayersItem(world.players)->trigger();
        if (world.oneSwitch)
            form->OneSwitch().Item()->trigger();
    }
    // A press is never a tremor: the switch's clock moves a second at every look.
    form->OneSwitch().Presses().SetClock([now = qint64(0)]() mutable { return now += 1000; });
    // Time stands still for the keys too: the rest of a name typed goes on until a key that types nothing.
    form->Keys()->SetTypingClock([] { return qint64(0); });
    timers = std::make_unique<FrozenTimers>();
    const std::array<const TTimer*, 6> held{&form->Timer(GameTimer::PairCheck), &form->Timer(GameTimer::TurnBack),
                                            &form->Timer(GameTimer::Blink), &form->Timer(GameTimer::ComputerMove),
                                            &form->OneSwitch().StepTimer(), &form->Preview()->ReleaseTimer};
    for (const TTimer* timer : held)
        timers->Freeze(*timer);
    hands = std::make_unique<Hands>(*form, *desktop);
    dialogs.whileOpen = [this](QWidget& dialog) { playWhileOpen(dialog); };
    RecordPlaying(world, outcome.played);
    judge(std::nullopt);
}

void ProgramRun::startProgram()
{
    Application = TApplication();
    Application.ExeName = folder.exeName();
    program = std::make_unique<Program>();
    form = &program->MainForm();
    form->show();
    form->SetClientWidth(kStartClientSize.width());
    form->SetClientHeight(kStartClientSize.height());
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        throw std::runtime_error("the main window did not become active");
}

void ProgramRun::playUntil(const std::function<bool()>& done)
{
    while (!stopped && !done()) {
        const std::optional<Step> step = source.Next(*form);
        if (!step) {
            stopped = true;
            return;
        }
        outcome.played.push_back(*step);
        RecordPlaying(world, outcome.played);
        hands->Perform(*step);
        // A step that closes the dialog played in is judged after the command that opened it is done,
        // as a person sees the program only then.
        if (!stopped && !done())
            judge(step);
    }
}

// As a modal loop does: the dialog is judged as it comes up, then the steps go on inside it.
void ProgramRun::playWhileOpen(QWidget& dialog)
{
    if (stopped)
        return;
    judge(std::nullopt);
    playUntil([&dialog] { return !dialog.isVisible(); });
}

void ProgramRun::judge(const std::optional<Step>& step)
{
    desktop->Settle();
    if (programEnded()) {
        outcome.programEnded = true;
        stopped = true;
        return;
    }
    const Observation seen = Observe(*form, dialogs, *desktop);
    trace(step, seen);
    outcome.blinked = outcome.blinked || seen.blinking;
    outcome.previewed = outcome.previewed || seen.previewShown;
    stopAtBreach(rules.Check(step, seen, dialogs.messages));
    outcome.reached = rules.ReachedSoFar();
    outcome.judged = rules.Judged();
}

void ProgramRun::stopAtBreach(const std::vector<Breach>& broken)
{
    for (const Breach& breach : broken) {
        if (options.passOver.contains(breach.rule)) {
            notePassed(breach.rule);
            if (breach.playCanGoOn)
                continue;
            stopped = true;
            return;
        }
        outcome.breach = breach;
        stopped = true;
        return;
    }
}

void ProgramRun::notePassed(const QString& rule)
{
    const auto same = [&rule](const PassedBreach& passed) { return passed.rule == rule; };
    if (std::none_of(outcome.passed.begin(), outcome.passed.end(), same))
        outcome.passed.push_back({rule, outcome.played.size(), outcome.passed.empty()});
}

void ProgramRun::trace(const std::optional<Step>& step, const Observation& seen) const
{
    if (!options.trace)
        return;
    std::fprintf(stderr, "%-12s %s: turn %d, attempts %d, %dx%d, keys on %s%s%s%s\n",
                 step ? qUtf8Printable(step->Text()) : "(shown)", qUtf8Printable(seen.caption), seen.turnState,
                 seen.attempts, seen.grid.width(), seen.grid.height(), qUtf8Printable(PlaceName(seen.place)),
                 seen.blinking ? ", blinking" : "",
                 seen.modal ? qUtf8Printable(QStringLiteral(", dialog ") + seen.modalTitle) : "",
                 seen.previewShown ? ", preview" : "");
}

// The program ends when told to, or when "Konec" closes its window.
bool ProgramRun::programEnded() const
{
    return Application.Terminated() || !form->isVisible();
}

} // namespace

std::optional<Step> StepList::Next(const TForm1&)
{
    if (next >= steps.size())
        return std::nullopt;
    return steps[next++];
}

// The windows going belong to the sequence too: a crash there is the row's.
Outcome Play(const World& world, StepSource& source, const PlayOptions& options)
{
    Outcome outcome = ProgramRun(world, source, options).Play();
    RecordNothingPlaying();
    return outcome;
}

Outcome Replay(const World& world, const Steps& steps, const PlayOptions& options)
{
    StepList list(steps);
    return Play(world, list, options);
}
