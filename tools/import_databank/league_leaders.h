// League leaders per season of every category of the leader categories' table, and the major
// league leaders of both leagues together.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/leader_categories.h"
#include "import_databank/award_entry.h"

namespace qv::tools {

// The leaders of `category` in each league and season, found from the databank's figures by
// the category's rule, then the official record's where a correction credits another player.
// Every player tied for a lead is an entry; per year the American League comes first. An
// entry's award is the category's letter, empty for a category only the honours file keeps.
std::vector<AwardEntry> leagueLeaders(const ImportSources& sources, const LeaderCategory& category);

// Whether the batter qualifies for the batting title by the rule of his era.
bool qualifiesForBattingTitle(const BattingSeason& season);

// Per year the best of the two leagues' leaders of each category that X015 holds, in the
// order of the categories' table, ties included; `leaders` by category code.
std::vector<AwardEntry> majorLeagueLeaders(
    const std::map<std::string_view, std::vector<AwardEntry>>& leaders);

// The holders of each triple crown (triple_crowns.h) among `leaders`, by category code: per
// season and league the player who leads all three of its categories, a shared lead counting:
// crown, year, last_name, first_name, league, team, first, second, third (his figures in the
// order of the crown's categories), tied (the codes of the categories whose lead he shared,
// with commas), player_id.
Table tripleCrownsTable(const std::map<std::string_view, std::vector<AwardEntry>>& leaders);

// A figure as `style` writes it ("60", ".367", "2.45", innings from outs as "300.1"), and the
// exact value of such a text, as a correction gives an official figure.
std::string figureText(FigureStyle style, const Ratio& figure);
Ratio figureOfText(FigureStyle style, std::string_view text);

}  // namespace qv::tools
