/* The floor the program is measured against: the least an ncurses program can do to paint
 * the same kind of screens, in C against ncursesw alone. It paints the welcome screen with
 * its continue prompt, then waits on keys: the Down arrow changes two 26-cell menu items (a
 * menu move), q ends, any other key changes all 80x25 cells (a screen switch).
 *
 * The build links it twice: by the C compiler, the cheapest program for the job, and the
 * way a C++ program is linked, against the shared C++ runtime, to show what that costs. */
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <locale.h>
#include <string.h>

enum { kRows = 25, kColumns = 80 };

/* The terminal colour of each of the eight DOS colours; +8 is the bright half. */
static const short kTerminalColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                        COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

static void startColors(void) {
  start_color();
  for (int background = 0; background < 8; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground) {
      const short terminalForeground =
          (short)(kTerminalColor[foreground % 8] + (foreground >= 8 ? 8 : 0));
      init_pair((short)(1 + background * 16 + foreground), terminalForeground,
                kTerminalColor[background]);
    }
  }
}

static void setColors(int foreground, int background) {
  attrset(COLOR_PAIR(1 + background * 16 + foreground));
}

static void fill(int row, int column, int count, const wchar_t* glyph) {
  for (int k = 0; k < count; ++k) mvaddwstr(row - 1, column - 1 + k, glyph);
}

static void text(int row, int column, const char* words) {
  mvaddstr(row - 1, column - 1, words);
}

static void paintWelcome(void) {
  setColors(0, 3);
  for (int row = 1; row <= kRows; ++row) fill(row, 1, kColumns, L" ");
  setColors(15, 4);
  fill(1, 1, kColumns, L" ");
  text(1, 21, "* * * Q U O R V A N D E L L I S T * * *");
  setColors(15, 1);
  mvaddwstr(4, 19, L"\u2554");
  fill(5, 21, 40, L"\u2550");
  mvaddwstr(4, 60, L"\u2557");
  for (int row = 6; row <= 17; ++row) {
    fill(row, 20, 1, L"\u2551");
    fill(row, 21, 40, L" ");
    fill(row, 61, 1, L"\u2551");
  }
  mvaddwstr(17, 19, L"\u255a");
  fill(18, 21, 40, L"\u2550");
  mvaddwstr(17, 60, L"\u255d");
  setColors(0, 0);
  fill(19, 22, 42, L" ");
  for (int row = 6; row <= 18; ++row) fill(row, 62, 2, L" ");
  setColors(15, 1);
  text(6, 36, "Welcome to");
  text(8, 28, "Q U O R V A N D E L L I S T");
  mvaddwstr(9, 31, L"\u00ab  Version 2.00  \u00bb");
  text(17, 22, "June 1, 1990");
  setColors(15, 4);
  fill(kRows, 1, kColumns, L" ");
  text(kRows, 1, "Press any key to continue.");
}

/* Every cell differs between pattern 0 and pattern 1, in character and colour. */
static void paintFullChange(int pattern) {
  for (int row = 1; row <= kRows; ++row) {
    if (row == 1 || row == kRows) {
      setColors(pattern == 0 ? 15 : 14, pattern == 0 ? 4 : 1);
    } else {
      setColors(0, pattern == 0 ? 7 : 3);
    }
    char line[kColumns + 1];
    for (int column = 1; column <= kColumns; ++column) {
      line[column - 1] = (char)('A' + (row + column + pattern) % 26);
    }
    line[kColumns] = '\0';
    text(row, 1, line);
  }
}

/* One menu item in its two colours: the key part (three cells) and the caption part. */
static void paintItem(int row, const char* label, int highlighted) {
  char key[4];
  memcpy(key, label, 3);
  key[3] = '\0';
  setColors(14, highlighted ? 7 : 1);
  text(row, 27, key);
  setColors(highlighted ? 4 : 15, highlighted ? 7 : 1);
  text(row, 30, label + 3);
}

static void paintTwoItemChange(int secondHighlighted) {
  paintItem(7, " 1. World Series Results  ", !secondHighlighted);
  paintItem(9, " 2. World Series MVP's    ", secondHighlighted);
}

int main(void) {
  setlocale(LC_ALL, "");
  initscr();
  /* ncurses writes out its buffer at every cursor movement until the screen has once been
   * left and resumed; the floor takes the same one-write-per-refresh path as the program. */
  endwin();
  refresh();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  startColors();
  paintWelcome();
  move(kRows - 1, 26);
  refresh();
  int pattern = 0;
  int secondHighlighted = 0;
  while (1) {
    const int key = getch();
    if (key == 'q' || key == ERR)
      break;
    if (key == KEY_DOWN) {
      secondHighlighted = !secondHighlighted;
      paintTwoItemChange(secondHighlighted);
    } else {
      paintFullChange(pattern);
      pattern = 1 - pattern;
    }
    refresh();
  }
  endwin();
  return 0;
}
