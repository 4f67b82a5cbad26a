// One thing a person can do to the game, or one tick of its timers, with its compact text form.
#include "sequence/Step.h"

#include <QRegularExpression>

namespace {

// Turns steps into words and back, so that a whole run can be kept as one line of text. ParseSteps
// cuts the line at blanks and gives each word to ParseStep, which tries a single typed character,
// then the patterns with numbers, then the fixed names; StepsText joins what Step::Text gives for
// each step. A kind's word is written in Text and read in the parser, so the two must change
// together or a saved row no longer reads back as the same steps.
const QRegularExpression kCard(QStringLiteral("^Card([1-6]),([1-5])$"));
const QRegularExpression kPick(QStringLiteral("^Pick([1-9][0-9]?)$"));
// Each side has two to four digits and no leading zero, so 10 to 9999: "Size640x480" matches,
// "Size5x480" does not. The limited digits also mean that toInt cannot overflow.
const QRegularExpression kSize(QStringLiteral("^Size([1-9][0-9]{1,3})x([1-9][0-9]{1,3})$"));

std::optional<Step> namedStep(const QString& word)
{
    // The first list that holds the word decides its kind, so a word put into two lists would only
    // ever be read as the earlier one. Upper and lower case must match.
    if (KeyNames().contains(word))
        return Step{StepKind::Key, word};
    if (MenuItemNames().contains(word))
        return Step{StepKind::Menu, word};
    if (TitleNames().contains(word))
        return Step{StepKind::Title, word};
    if (TimerNames().contains(word))
        return Step{StepKind::Tick, word};
    if (word == QLatin1String("Board"))
        return Step{StepKind::Board, {}};
    if (word == QLatin1String("Corner"))
        return Step{StepKind::Corner, {}};
    if (word == QLatin1String("OK"))
        return Step{StepKind::Ok, {}};
    if (word == QLatin1String("Picture"))
        return Step{StepKind::Picture, {}};
    return std::nullopt;
}

} // namespace

QString Step::Text() const
{
    // Kinds with numbers rebuild their word from first and second, so column 2 and row 3 give
    // "Card2,3". The kinds that break out of the switch carry their word in name.
    switch (kind) {
    case StepKind::Card:
        return QStringLiteral("Card%1,%2").arg(first).arg(second);
    case StepKind::Pick:
        return QStringLiteral("Pick%1").arg(first);
    case StepKind::Size:
        return QStringLiteral("Size%1x%2").arg(first).arg(second);
    case StepKind::Board:
        return QStringLiteral("Board");
    case StepKind::Corner:
        return QStringLiteral("Corner");
    case StepKind::Ok:
        return QStringLiteral("OK");
    case StepKind::Picture:
        return QStringLiteral("Picture");
    case StepKind::Key:
    case StepKind::Type:
    case StepKind::Menu:
    case StepKind::Title:
    case StepKind::Tick:
        break;
    }
    return name;
}

std::optional<Step> ParseStep(const QString& word)
{
    // A single character is typed; every other word is longer.
    if (word.size() == 1 && word.at(0).isPrint() && !word.at(0).isSpace())
        return Step{StepKind::Type, word};
    // "Card2,3" gives first 2 and second 3. "Card7,1" fails the pattern, matches nothing further
    // down and ends as nullopt.
    if (const auto match = kCard.match(word); match.hasMatch())
        return Step{StepKind::Card, {}, match.captured(1).toInt(), match.captured(2).toInt()};
    if (const auto match = kPick.match(word); match.hasMatch())
        return Step{StepKind::Pick, {}, match.captured(1).toInt()};
    if (const auto match = kSize.match(word); match.hasMatch())
        return Step{StepKind::Size, {}, match.captured(1).toInt(), match.captured(2).toInt()};
    return namedStep(word);
}

std::optional<Steps> ParseSteps(const QString& text, QString* badWord)
{
    Steps steps;
    // Doubled blanks and blanks at the ends add no step, and an empty text gives an empty
    // sequence, not a failure.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const std::optional<Step> step = ParseStep(word);
        if (!step) {
            // badWord is written only on failure and may be null. The steps read so far are
            // dropped, so a caller never gets half a row.
            if (badWord)
                *badWord = word;
            return std::nullopt;
        }
        steps.push_back(*step);
    }
    return steps;
}

QString StepsText(const Steps& steps)
{
    QStringList words;
    for (const Step& step : steps)
        words.append(step.Text());
    return words.join(QLatin1Char(' '));
}

const QStringList& KeyNames()
{
    // Built once on the first call, so the returned reference stays valid. ParseStep accepts just
    // these spellings.
    static const QStringList names = {"Left",   "Right", "Up",  "Down",      "Home", "End", "Space",
                                      "Return", "Escape", "Tab", "Backspace", "F10",  "F4",
                                      "Alt"};
    return names;
}

// The items by their names in the main window, which are the menu's table of contents.
const QStringList& MenuItemNames()
{
    static const QStringList names = {"Nov1",     "Pidatsadu1", "Nejlepvsledky1", "KOnec1",   "Lehk1",
                                      "Lehk2",    "Stedn1",     "k1",             "Velmitk1", "Players1",
                                      "Players2", "Players3",   "Players4",       "PlayersComputer",
                                      "StrengthWeak", "StrengthMedium", "StrengthStrong", "OneSwitch", "Vbr1", "Oprogramu1"};
    return names;
}

// The titles that drop a menu down; the others are commands, chosen as menu items.
const QStringList& TitleNames()
{
    static const QStringList names = {"Hra1", "Nastaven1"};
    return names;
}

const QStringList& TimerNames()
{
    static const QStringList names = {"Ti", "Ti2", "Ti3", "Computer", "Scan", "Release"};
    return names;
}
