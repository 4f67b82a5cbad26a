// Steps chosen at random as the game goes, weighted by what the game shows: ticks of running timers
// come soon, an open dialog or menu gets its keys, and cards are often chosen to finish a game. A run
// explores, using everything alike; or plays, mostly turning cards; or plays as a person who remembers
// the faces seen (all of them, or some), at a level it chooses, so that sequences reach the blink, the
// results and the preview at every level as well as the menus and the set list.
#pragma once

#include "sequence/Player.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>

class ChosenSteps : public StepSource {
public:
    // On the X server the player also clicks the menu titles and the items of an open menu.
    ChosenSteps(std::uint32_t seed, int length, bool x11 = false);

    std::optional<Step> Next(const TForm1& form) override;

private:
    struct Choice {
        unsigned weight;
        Step step;
    };
    using Choices = std::vector<Choice>;
    // How much each kind of step counts in a run.
    struct Style {
        unsigned cards;
        unsigned keys;
        unsigned menus;
        int memoryPercent; // how likely a face seen is remembered; 0 for a player who remembers nothing
    };

    static Style styleFor(unsigned draw);
    static void addKeys(Choices& choices, std::initializer_list<std::pair<unsigned, const char*>> keys,
                        unsigned factor = 1);
    void addTicks(const TForm1& form, Choices& choices) const;
    void addAnyCard(Choices& choices, unsigned weight);
    void addCards(const TForm1& form, Choices& choices);
    // A player who remembers turns a known pair, or the partner of the card turned, else a card not yet seen.
    void remember(const TForm1& form);
    void addRememberedCard(const TForm1& form, Choices& choices);
    void addLevel(const TForm1& form, Choices& choices, unsigned weight);
    void addSetList(const TForm1& form, Choices& choices);
    void addBoardAndMenus(Choices& choices);
    void addTitles(Choices& choices, unsigned weight) const;
    void addOpenMenu(const TForm1& form, Choices& choices);
    void addSize(const TForm1& form, Choices& choices);
    Step pick(const Choices& choices);

    std::mt19937 random;
    int left;
    bool x11;
    Style style;
    std::map<std::pair<int, int>, int> seenFaces; // the pair of each face remembered, by its column and row
    QStringList dealtFaces;        // the deal they were seen in
    bool levelChosen = false;
    bool scanLengthened = false; // a playing run lengthened once it is seen to scan
};
