// The perfect games table: every entry of its text file at once, then one key.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/text_field_reader.h"
#include "screen/row_fields.h"

namespace qv {

struct Session;

inline constexpr std::string_view kPerfectGamesTitle =
    "* * * P E R F E C T   G A M E S   P I T C H E D * * *";

// The heads of row 3.
inline constexpr std::array<PlacedText, 4> kPerfectGamesColumnHeads{
    {{11, "YEAR"}, {25, "PLAYER"}, {50, "CLUBS"}, {66, "SCORE"}}};

// The footnotes under the table, on rows 21 and 22, that explain the marks behind names.
inline constexpr std::array<PlacedText, 2> kPerfectGamesFootnotes{
    {{5, "(a) Pitched in World Series"}, {5, "(b) Pitched 12 perfect innings, Lost in the 13th."}}};

// The six items of an entry in file order; the sixth is read but never shown.
using PerfectGame = std::array<std::string, 6>;

// Reads the six items of the next entry; a file that ends inside one is a DataFileFailure.
PerfectGame readPerfectGame(TextFieldReader& reader);

// Items 1 to 5 at their columns, in the order 1, 3, 2, 4, 5.
RowFields perfectGameFields(const PerfectGame& game);

// Returns with returnToMenu Yes and lastKey "N", whatever key ended the prompt.
void showPerfectGames(Session& session);

// "End of records, press any key for the menu" on the status row, and the wait.
void perfectGamesEndPrompt(Session& session);

}  // namespace qv
