// The order of scanning for one switch: rows with a card to choose, the cards of a row entered, two rounds
// back to the rows, and the command's stop after the rows.
#include "Scan.h"

#include "support/ScanStopText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A board drawn row by row: 'x' a card to choose, '.' anything else.
ScanField fieldOf(const std::vector<std::string>& rows, bool command)
{
    ScanField field;
    field.rows = static_cast<int>(rows.size());
    field.cols = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    field.choosable = [&rows](Slot slot) { return rows.at(static_cast<std::size_t>(slot.row - 1)).at(static_cast<std::size_t>(slot.col - 1)) == 'x'; };
    field.command = command;
    return field;
}

struct ScanRow {
    const char* name;
    std::vector<std::string> board;
    bool command;
    // R starts again, S steps, P presses; after each the stop framed, and after a press that chose, what
    // it chose in brackets.
    const char* actions;
    const char* stops;
};

void PrintTo(const ScanRow& row, std::ostream* out)
{
    *out << row.name;
}

class ScanOrder : public testing::TestWithParam<ScanRow> {};

TEST_P(ScanOrder, goesOverTheBoardAsTheRowSays)
{
    const std::vector<std::string> board = GetParam().board;
    const ScanField field = fieldOf(board, GetParam().command);
    Scan scan;
    std::ostringstream stops;
    for (const char action : std::string(GetParam().actions)) {
        if (action == ' ')
            continue;
        if (stops.tellp() > 0)
            stops << ' ';
        if (action == 'R') {
            scan.Restart(field);
        } else if (action == 'S') {
            scan.Step(field);
        } else if (const ScanStop chosen = scan.Press(field); chosen.kind != ScanStopKind::None) {
            stops << '[' << ScanStopText(chosen) << ']';
            continue;
        }
        stops << ScanStopText(scan.Current());
    }
    EXPECT_EQ(stops.str(), GetParam().stops);
}

const ScanRow kScans[] = {
    {"rowsWithNothingToChooseArePassedOver", {"xx", "..", "x."}, false, "R S S S", "r1 r3 r1 r3"},
    {"aPressEntersTheRowAtItsFirstCardToChoose", {"..", ".x"}, false, "R P", "r2 c2,2"},
    {"cardsWithNothingToDoArePassedOver", {".x.x"}, false, "R P S S", "r1 c2,1 c4,1 c2,1"},
    {"twoRoundsWithNoPressGoBackToTheNextRow", {"xx", "xx"}, false, "R P S S S S", "r1 c1,1 c2,1 c1,1 c2,1 r2"},
    {"aRowOfOneCardGoesBackAfterTwoRounds", {"x.", "x."}, false, "R S P S S", "r1 r2 c1,2 c1,2 r1"},
    {"aPressOnACardChoosesIt", {"xx"}, false, "R P S P", "r1 c1,1 c2,1 [c2,1]"},
    {"theCommandComesAfterTheRows", {"xx", "xx"}, true, "R S S S P", "r1 r2 cmd r1 c1,1"},
    {"theCommandIsChosenByAPress", {"x"}, true, "R S P", "r1 cmd [cmd]"},
    {"aBoardWithNothingToChooseLeavesTheCommand", {".."}, true, "R S", "cmd cmd"},
    {"aBoardWithNothingToChooseFramesNothing", {".."}, false, "R S P", "- - -"},
};

INSTANTIATE_TEST_SUITE_P(Scans, ScanOrder, testing::ValuesIn(kScans),
                         [](const testing::TestParamInfo<ScanRow>& info) { return std::string(info.param.name); });

// The board changes under the frame: a card turned or found, a smaller grid dealt. Neither a step nor a
// press stays on a stop the board no longer offers; they start again from the first row.
TEST(ScanChanges, aStopNoLongerOfferedStartsAgain)
{
    std::vector<std::string> board = {"xx", "xx"};
    const ScanField field = fieldOf(board, false);
    Scan scan;
    scan.Restart(field);
    scan.Step(field);
    scan.Press(field);
    ASSERT_EQ(ScanStopText(scan.Current()), "c1,2");
    board[1] = ".x";
    EXPECT_FALSE(scan.Offers(field));
    EXPECT_EQ(scan.Press(field).kind, ScanStopKind::None) << "a card no longer offered is not chosen";
    EXPECT_EQ(ScanStopText(scan.Current()), "r1");
    scan.Step(field);
    scan.Press(field);
    ASSERT_EQ(ScanStopText(scan.Current()), "c2,2");
    board.pop_back();
    scan.Step(fieldOf(board, false));
    EXPECT_EQ(ScanStopText(scan.Current()), "r1") << "a row the grid no longer has starts again";
}

} // namespace
