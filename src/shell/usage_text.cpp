// The usage text of --help, made from the table of options, the formats, the award codes
// and the table of printed lists.
#include <algorithm>
#include <string>

#include "data/award_kinds.h"
#include "printing/output_format.h"
#include "printing/printed_list_table.h"
#include "shell/command_line.h"

namespace qv {

namespace {
// `text` in lines of at most 80 characters, broken at blanks, each ending in a line end.
std::string wrapped(const std::string& text) {
  std::string lines;
  std::string line;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t to = std::min(text.find(' ', from), text.size());
    const std::string word = text.substr(from, to - from);
    if (!line.empty() && line.size() + 1 + word.size() > 80) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    from = to + 1;
  }
  return lines + line + "\n";
}
}  // namespace

std::string usageText() {
  const std::string formats = outputFormatAlternatives();
  std::string text =
      "Usage: quorvandellist [--data-dir DIR]\n"
      "       quorvandellist [--data-dir DIR] --list [NAME] [FILTERS] [--count]\n"
      "                      [--format " +
      formats +
      "]\n"
      "       quorvandellist [--data-dir DIR] --search QUERY [--exact] [FILTERS]\n"
      "                      [--count] [--format " +
      formats +
      "]\n"
      "       quorvandellist [--data-dir DIR] --all [FILTERS] [--count]\n"
      "                      [--format " +
      formats +
      "]\n"
      "       quorvandellist [--data-dir DIR] --player NAME [FILTERS] [--count]\n"
      "                      [--format " +
      formats +
      "]\n"
      "       quorvandellist --help | --version\n"
      "\n" +
      wrapped(
          "Shows the baseball honours and records of the seasons 1901 to 1960 (careers "
          "from 1876, perfect games from 1880) in a colour text terminal of at least 80 "
          "columns and 25 rows. With --list, --search, --all or --player it prints to "
          "standard output instead, and needs no terminal. The printed search finds more "
          "than the screen's, which keeps to the master award file: the Gold Gloves and the " +
          printingOnlyLeaders() + " too; --player prints a player's card.") +
      "\n";
  for (const CommandLineOption& option : commandLineOptions()) {
    std::string head = "  " + std::string(option.name);
    if (!option.argument.empty())
      head += " " + std::string(option.argument);
    head.resize(std::max<std::size_t>(head.size() + 2, 20), ' ');
    std::string help(option.help);
    if (option.name == "--format")
      help += outputFormatChoices() + ";\ntext (the default) as on the screen, the others as data";
    for (std::size_t from = 0, to; from <= help.size(); from = to + 1) {
      to = std::min(help.find('\n', from), help.size());
      text += (from == 0 ? head : std::string(20, ' ')) + help.substr(from, to - from) + "\n";
    }
  }
  text +=
      "\nFILTERS are --year, --years, --league, --team and --award (with --player all but\n"
      "--award, narrowing his seasons and honours, not his career); AWARD is one of\n";
  std::string line = " ";
  for (const AwardKind& kind : awardKinds()) {
    if (line.size() + kind.code.size() + 2 > 80) {
      text += line + "\n";
      line = " ";
    }
    line += " " + std::string(kind.code) + (&kind == &awardKinds().back() ? "." : ",");
  }
  text += line + "\n";
  text +=
      "A filter given twice, or with values separated by commas, keeps the rows of any\n"
      "of them (--award wins,strikeouts: both), and --year with --years the rows of\n"
      "either; different filters must all hold.\n"
      "TEAM is a nickname, for the seasons a club went by it (robins: Brooklyn\n"
      "1914-1931); a franchise, for all its seasons under every name (dodgers: the\n"
      "Superbas, Robins and Dodgers of Brooklyn and the Dodgers of Los Angeles); or a\n"
      "city, for its clubs while they played there (new york: the Giants and the\n"
      "Yankees among them). A name of several clubs means all of them; --list teams\n"
      "prints every club with its names.\n";
  text += "\nThe lists (--list alone prints them with their titles):\n";
  line = " ";
  for (const PrintedListEntry& list : printedListTable()) {
    if (line.size() + list.name.size() + 1 > 80) {
      text += line + "\n";
      line = " ";
    }
    line += " " + std::string(list.name);
  }
  text += line + "\n";
  text +=
      "\n"
      "A last name alone matches every name it begins (\"fox\" finds Foxx too); with\n"
      "--exact, or a blank after it (\"fox \"), only that name whole. A full name may\n"
      "come last name first, without a comma too (\"williams ted\"). A name, a team,\n"
      "an award or a list that matches nothing is answered with the closest that exist.\n"
      "\n"
      "Without --data-dir the data files are looked for in the current directory (when\n"
      "it holds BAll.IDX), then in the installation's share/quorvandellist, then in the\n"
      "build tree of a program run from its build directory.\n"
      "\n"
      "Examples:\n"
      "  quorvandellist --search \"Ted Williams\"             # every award of one player\n"
      "  quorvandellist --search fox --exact                # Nellie Fox, not Foxx\n"
      "  quorvandellist --all --team yankees --award mvp    # every Yankee MVP\n"
      "  quorvandellist --all --team yankees --award mvp --count\n"
      "  quorvandellist --all --team brooklyn --award wins,strikeouts\n"
      "  quorvandellist --all --league al --years 1920-1929 # the AL's 1920s\n"
      "  quorvandellist --list al-home-runs --years 1920-1929 --format csv\n"
      "  quorvandellist --list leaders --format json\n"
      "  quorvandellist --all --format csv > awards.csv     # every award, as data\n"
      "  quorvandellist --player \"Ty Cobb\"                  # his seasons and honours\n"
      "  quorvandellist --player \"Walter Johnson\" --format json\n"
      "  quorvandellist --list nl-stolen-bases --year 1911  # who led the NL\n"
      "  quorvandellist --list standings --year 1908 --league nl\n"
      "  quorvandellist --list triple-crowns                # batting and pitching\n"
      "  quorvandellist --all --award gold-glove --year 1958\n"
      "\n"
      "Exit status:\n"
      "  0       the user quit, or rows were printed or counted\n"
      "  1       nothing matched (--count prints 0), a data file could not be read,\n"
      "          or the output could not be written\n"
      "  2       a usage error (a refused option or value, an unknown list or team),\n"
      "          or no terminal that the program can drive\n"
      "  70      an internal error\n"
      "  128+n   signal n ended the program: 129 hang-up, 130 Ctrl-C, 131 quit,\n"
      "          143 terminate\n";
  return text;
}

std::string usageErrorText(std::string_view complaint) {
  return "quorvandellist: " + std::string(complaint) +
         "\nTry 'quorvandellist --help' for more information.\n";
}

}  // namespace qv
