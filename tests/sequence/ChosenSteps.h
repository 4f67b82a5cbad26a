// Steps chosen at random as the game goes, weighted by what the game shows: ticks of running timers
// come soon, an open dialog or menu gets its keys, and cards are often chosen to finish a game. A run
// either explores, using everything alike, or plays, mostly turning cards, so that sequences reach the
// blink, the results and the preview as well as the menus and the set list.
#pragma once

#include "sequence/Player.h"

#include <cstdint>
#include <initializer_list>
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
    };

    static void addKeys(Choices& choices, std::initializer_list<std::pair<unsigned, const char*>> keys,
                        unsigned factor = 1);
    void addTicks(const TForm1& form, Choices& choices) const;
    void addAnyCard(Choices& choices, unsigned weight);
    void addCards(const TForm1& form, Choices& choices);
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
};
