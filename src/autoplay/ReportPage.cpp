/*
 * Builds the HTML report as one string from the recorded runs: three tables first, then five
 * charts. The table builders append to the same string stream, so the order of the calls is the
 * order on the page. Chart data takes another path: the attempts are reduced to series of points,
 * which lineChart turns into SVG text that is then appended. The runs are only read, and nothing
 * is kept between calls.
 */
#include "autoplay/ReportPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

#include "autoplay/SvgChart.h"

namespace autoplay {
namespace {

// Two significant digits: 0.85 gives "skill 0.85", while 0.951 and 0.949 both give "skill 0.95".
// Skills that close share a label in the tables and legends.
std::string skillName(double skill) {
  char text[32];
  std::snprintf(text, sizeof text, "skill %.2g", skill);
  return text;
}

// The buffer bounds the result: snprintf cuts a longer number off at 31 characters instead of
// overrunning.
std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Rounds to whole seconds first, so the parts cannot disagree: 3725.4 becomes 3725 and prints as
// 1:02:05. Hours have no upper limit and are not padded.
std::string duration(double seconds) {
  long whole = std::lround(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
  return text;
}

// One line per skill of a figure of each stage.
std::vector<Series> perStage(const std::vector<SkillRun>& runs, const std::function<double(const StageSummary&)>& figure) {
  std::vector<Series> lines;
  for (const SkillRun& run : runs) {
    Series line{skillName(run.skill), {}, {}};
    // The summaries come in the order of stage numbers, so x grows along the line. A stage without
    // attempts gives no point, and the line runs straight between its neighbours.
    for (const StageSummary& stage : summariseStages(run.attempts))
      line.points.push_back({static_cast<double>(stage.stage), figure(stage)});
    lines.push_back(std::move(line));
  }
  return lines;
}

// The balance through the run, by stage, with a mark at each knife bought.
std::vector<Series> balances(const std::vector<SkillRun>& runs) {
  std::vector<Series> lines;
  for (const SkillRun& run : runs) {
    Series line{skillName(run.skill), {}, {}};
    // The opening balance sits one stage to the left of the first attempt, so the effect of the
    // first stage shows as a step. The check is needed because front() of an empty vector is
    // undefined.
    if (!run.attempts.empty())
      line.points.push_back({static_cast<double>(run.attempts.front().stage) - 1, double(run.attempts.front().balanceBefore)});
    // A point where the run leaves a stage and at each purchase, so that a stage of a thousand
    // attempts stays one step of the line.
    for (size_t index = 0; index < run.attempts.size(); ++index) {
      const AttemptRecord& attempt = run.attempts[index];
      // Attempts at stages 3, 3, 4 give points for the second and the third; the first adds one
      // only if a knife was bought after it. The test for the last attempt comes first and keeps
      // index + 1 inside the vector.
      const bool leaves = index + 1 == run.attempts.size() || run.attempts[index + 1].stage != attempt.stage;
      if (!leaves && attempt.knivesBought.empty()) continue;
      Point at{static_cast<double>(attempt.stage), static_cast<double>(attempt.balanceAfter)};
      line.points.push_back(at);
      // The mark reuses the line's own point, so the dot lies exactly on the line; its label is
      // the list of names joined by '+'.
      if (!attempt.knivesBought.empty()) line.marks.push_back({at, attempt.knivesBought});
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void summary(std::ostringstream& page, const std::vector<SkillRun>& runs) {
  page << "<table><tr><th>Skill</th><th>Stages won</th><th>Play time</th><th>Attempts</th><th>Throws</th>"
          "<th>Failures</th><th>Fail rate</th><th>Continues paid / free</th><th>Skips</th>"
          "<th>Apples collected / spent</th><th>Final balance</th></tr>\n";
  for (const SkillRun& run : runs) {
    int won = 0, throws = 0, failures = 0, paid = 0, free = 0, skips = 0, collected = 0, spent = 0;
    double seconds = 0;
    for (const AttemptRecord& a : run.attempts) {
      // Counts won attempts, so a stage won twice in a run adds two. The bool adds 1 or 0.
      won += a.won;
      throws += a.throws;
      failures += a.failures;
      paid += a.continuesPaid;
      free += a.continuesFree;
      skips += a.skipped;
      collected += a.applesCollected;
      // Knives are booked apart from continues and skips, so both fields are needed for the total.
      spent += a.applesSpent + a.knifeApples;
      seconds += a.seconds;
    }
    // The last record already includes the shopping done after it, so this is the balance at the
    // end of the run; a run without attempts shows 0.
    int balance = run.attempts.empty() ? 0 : run.attempts.back().balanceAfter;
    // 7 failures in 40 throws print as 17.5 %. Without throws the cell is a dash, which also
    // avoids dividing by zero.
    page << "<tr><td>" << skillName(run.skill) << "</td><td>" << won << "</td><td>" << duration(seconds) << "</td><td>"
         << run.attempts.size() << "</td><td>" << throws << "</td><td>" << failures << "</td><td>"
         << (throws ? fixed(100.0 * failures / throws, 1) + " %" : "-") << "</td><td>" << paid << " / " << free
         << "</td><td>" << skips << "</td><td>" << collected << " / " << spent << "</td><td>" << balance
         << "</td></tr>\n";
  }
  page << "</table>\n";
}

void hardestStages(std::ostringstream& page, const std::vector<SkillRun>& runs) {
  page << "<h2>The hardest ten stages</h2>\n<p>By failed throws, then by attempts; in brackets: failed throws / attempts.</p>\n<table><tr><th>Skill</th>";
  for (int place = 1; place <= 10; ++place) page << "<th>" << place << "</th>";
  page << "</tr>\n";
  for (const SkillRun& run : runs) {
    std::vector<StageSummary> stages = summariseStages(run.attempts);
    // The stages arrive sorted by number and the sort is stable, so stages equal in both failures
    // and attempts stay in number order.
    std::stable_sort(stages.begin(), stages.end(), [](const StageSummary& a, const StageSummary& b) {
      return a.failures != b.failures ? a.failures > b.failures : a.attempts > b.attempts;
    });
    page << "<tr><td>" << skillName(run.skill) << "</td>";
    for (size_t place = 0; place < 10; ++place) {
      // A stage without a failed throw is not listed even when places are left, so each row still
      // has ten cells and the columns line up.
      if (place < stages.size() && stages[place].failures > 0)
        page << "<td>" << stages[place].stage << " <small>(" << stages[place].failures << " / "
             << stages[place].attempts << ")</small></td>";
      else
        page << "<td>-</td>";
    }
    page << "</tr>\n";
  }
  page << "</table>\n";
}

void knives(std::ostringstream& page, const std::vector<SkillRun>& runs) {
  page << "<h2>When each knife becomes affordable</h2>\n<p>The stage at which the balance first covered its "
          "price (in brackets: bought after stage), or - when it never did.</p>\n<table><tr><th>Knife</th><th>Price</th>";
  for (const SkillRun& run : runs) page << "<th>" << skillName(run.skill) << "</th>";
  page << "</tr>\n";
  // The rows below are taken from the first run, which must exist; the table is closed here so
  // that the page stays well formed.
  if (runs.empty()) {
    page << "</table>\n";
    return;
  }
  // The first run decides the rows, and the others are matched by position, not by name. This
  // relies on the runs listing their knives in the same order, as RunBook does by filling them
  // from the catalogue.
  for (size_t row = 0; row < runs.front().knives.size(); ++row) {
    const KnifeMoment& knife = runs.front().knives[row];
    page << "<tr><td>" << knife.knife << "</td><td>" << knife.price << "</td>";
    for (const SkillRun& run : runs) {
      // A run with a shorter list has no such row and gets a dash.
      const KnifeMoment* moment = row < run.knives.size() ? &run.knives[row] : nullptr;
      page << "<td>";
      if (!moment || moment->affordableAtStage == 0)
        page << "-";
      else
        page << moment->affordableAtStage;
      // Tested apart from the stage above, as the two are recorded independently. Affordable at
      // stage 12 and bought after stage 14 prints as "12 (14)".
      if (moment && moment->boughtAfterStage) page << " <small>(" << moment->boughtAfterStage << ")</small>";
      page << "</td>";
    }
    page << "</tr>\n";
  }
  page << "</table>\n";
}

}  // namespace

// The styles are written into the head and the charts are inline, so the returned text can be
// saved and opened alone. With no runs it is still a complete page, with empty tables and charts.
std::string reportPage(const std::vector<SkillRun>& runs) {
  std::ostringstream page;
  page << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Tarvelo balance report</title>\n"
          "<style>body{font-family:sans-serif;margin:24px;color:#1d2330;background:#fafbfd}"
          "h1{margin:0 0 8px}h2{margin:28px 0 6px;font-size:19px}table{border-collapse:collapse;font-size:14px}"
          "td,th{border:1px solid #cfd5e0;padding:4px 8px;text-align:right}th{background:#e9edf4}"
          "td:first-child,th:first-child{text-align:left}small{color:#667}"
          ".charts{display:flex;flex-wrap:wrap;gap:16px}svg{background:#fff;border:1px solid #cfd5e0}</style>\n"
          "</head><body>\n<h1>Tarvelo balance report</h1>\n";
  summary(page, runs);
  hardestStages(page, runs);
  knives(page, runs);
  page << "<h2>Per stage</h2>\n<div class=\"charts\">\n";
  page << lineChart("Attempts per stage", "attempts", perStage(runs, [](const StageSummary& s) { return s.attempts; }),
                    Scale::Logarithmic);
  page << lineChart("Failed throws per stage", "failures",
                    perStage(runs, [](const StageSummary& s) { return s.failures; }), Scale::Logarithmic);
  page << lineChart("Apple balance across the run (dots: knives bought)", "apples", balances(runs));
  page << lineChart("Stars per stage", "stars", perStage(runs, [](const StageSummary& s) { return s.stars; }));
  page << lineChart("Game time per stage", "seconds", perStage(runs, [](const StageSummary& s) { return s.seconds; }),
                    Scale::Logarithmic);
  page << "</div>\n</body></html>\n";
  return page.str();
}

}  // namespace autoplay
