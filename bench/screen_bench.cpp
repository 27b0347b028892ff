// Drawing whole screens into the cell grid through the real screen functions: the welcome
// screen, the three menus with their highlight, a list's first page with its loading, the
// perfect games table and the search prompt. The terminal shows nothing, so these are the
// costs of the drawing alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/answering_terminal.h"
#include "bench/bundled_data.h"
#include "menus/built_in_menu.h"
#include "menus/menu_screen.h"
#include "search/search_prompt.h"
#include "session/menu_table.h"
#include "session/session.h"
#include "shell/program.h"
#include "viewers/perfect_games.h"
#include "viewers/viewers.h"

namespace qv::bench {
namespace {

// A console in text mode over a terminal that answers every wait with `answer`.
struct BenchSession {
  explicit BenchSession(std::string answer, DataDirectory data = {})
      : terminal(std::move(answer)),
        console(terminal),
        session(std::make_unique<Session>(console, std::move(data))) {
    console.setTextMode();
  }

  AnsweringTerminal terminal;
  TextConsole console;
  std::unique_ptr<Session> session;
};

void drawWelcomeScreen(benchmark::State& state) {
  BenchSession bench("");
  for (auto _ : state) {
    showWelcomeScreen(bench.console);
    benchmark::DoNotOptimize(bench.console.grid());
  }
}
BENCHMARK(drawWelcomeScreen);

void drawMenuWithHighlight(benchmark::State& state, MenuLevel level) {
  BenchSession bench("");
  Session& session = *bench.session;
  loadMenuTable(session);
  const ItemRange items = itemRangeOf(level);
  session.state.menuLevel = level;
  session.state.firstItem = items.first;
  session.state.lastItem = items.last;
  session.state.rememberedItem = items.first;
  for (auto _ : state) {
    bench.console.clearScreen();
    drawMenuScreen(session);
    highlightRememberedItem(session);
    benchmark::DoNotOptimize(bench.console.grid());
  }
}
BENCHMARK_CAPTURE(drawMenuWithHighlight, Main, MenuLevel::Main);
BENCHMARK_CAPTURE(drawMenuWithHighlight, League, MenuLevel::League);
BENCHMARK_CAPTURE(drawMenuWithHighlight, Leaders, MenuLevel::Leaders);

// Loading the list and drawing its first page; Esc at the page prompt ends it.
void openListFirstPage(benchmark::State& state, CatalogueList list) {
  DataDirectory data;
  if (!bundledData(state, data))
    return;
  BenchSession bench("\x1b", data);
  for (auto _ : state) {
    showCatalogueList(*bench.session, list);
    benchmark::DoNotOptimize(bench.console.grid());
  }
}
BENCHMARK_CAPTURE(openListFirstPage, NationalMvp, CatalogueList::NationalMvp)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(openListFirstPage, HallOfFame, CatalogueList::HallOfFame)
    ->Unit(benchmark::kMicrosecond);

void drawPerfectGamesWithItsFile(benchmark::State& state) {
  DataDirectory data;
  if (!bundledData(state, data))
    return;
  BenchSession bench(" ", data);
  for (auto _ : state) {
    showPerfectGames(*bench.session);
    benchmark::DoNotOptimize(bench.console.grid());
  }
}
BENCHMARK(drawPerfectGamesWithItsFile)->Unit(benchmark::kMicrosecond);

// The prompt screen with its two frames; Enter ends the query at once.
void drawSearchPrompt(benchmark::State& state) {
  BenchSession bench("\r");
  for (auto _ : state) {
    bench.console.resetScrollArea();
    searchPrompt(*bench.session);
    benchmark::DoNotOptimize(bench.console.grid());
  }
}
BENCHMARK(drawSearchPrompt);

}  // namespace
}  // namespace qv::bench
