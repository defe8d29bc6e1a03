/*
 * Stores the bot's runs as three CSV tables and an HTML page, and loads them back from two of the
 * tables. The attempts in run.csv and the knives in knives.csv are the data; stages.csv and the
 * page are worked out from the runs on writing and are not read again. Rows of all skills share a
 * table, and the skill in the first column sorts them back into their SkillRun. Writing and
 * reading use the same header constants, so a table with other columns is refused.
 */
#include "autoplay/ReportFiles.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

#include "autoplay/ReportPage.h"
#include "engine/core/FloatText.h"

namespace autoplay {
namespace {

// The column order is repeated in writeReport's output and in readAttempt's indices, and the 17
// columns in its size check; a change here must be made in all of them.
constexpr const char* kRunHeader =
    "skill,stage,attempt,throws,failures,continues_paid,continues_free,won,skipped,stars,apples_collected,"
    "apples_spent,seconds,balance_before,balance_after,knives_bought,knife_apples";
constexpr const char* kStagesHeader =
    "skill,stage,attempts,throws,failures,continues_paid,continues_free,skips,apples_collected,apples_spent,stars,"
    "seconds,balance_after";
constexpr const char* kKnivesHeader = "skill,knife,price,affordable_at_stage,bought_after_stage";

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

// A value must hold no comma itself, since there is no quoting and each comma starts a new field.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(part);
  // getline gives nothing after a final comma, so "a,b," would come out as two fields; this adds
  // the empty third. An empty line gives no fields at all.
  if (!line.empty() && line.back() == ',') parts.emplace_back();
  return parts;
}

// Being no template, this overload wins for double, while the integer fields go to the template
// below. Both accept a field only if the number fills it.
bool read(const std::string& text, double& value) {
  const auto number = engine::readDouble(text);
  if (!number || number->length != text.size()) return false;
  value = number->value;
  return true;
}

template <class Number>
bool read(const std::string& text, Number& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The run of `skill` in `runs`, added when it is not there yet.
SkillRun& runOf(std::vector<SkillRun>& runs, double skill) {
  // Exact comparison is enough for rows read from a file, because equal text gives equal doubles.
  // The returned reference holds only until the next run is added, as push_back may move the
  // vector.
  for (SkillRun& run : runs)
    if (run.skill == skill) return run;
  runs.push_back({skill, {}, {}});
  return runs.back();
}

bool readAttempt(const std::vector<std::string>& f, std::vector<SkillRun>& runs) {
  // Must precede the reads, which index up to f[16] unchecked.
  if (f.size() != 17) return false;
  double skill = 0;
  AttemptRecord a;
  // Read as integers, since from_chars has no overload for bool; the table holds 0 or 1.
  int won = 0, skipped = 0;
  // f[15] is absent from this chain because it is text and cannot fail to parse; it is copied
  // below.
  bool ok = read(f[0], skill) && read(f[1], a.stage) && read(f[2], a.attempt) && read(f[3], a.throws) &&
            read(f[4], a.failures) && read(f[5], a.continuesPaid) && read(f[6], a.continuesFree) && read(f[7], won) &&
            read(f[8], skipped) && read(f[9], a.stars) && read(f[10], a.applesCollected) &&
            read(f[11], a.applesSpent) && read(f[12], a.seconds) && read(f[13], a.balanceBefore) &&
            read(f[14], a.balanceAfter) && read(f[16], a.knifeApples);
  if (!ok) return false;
  a.won = won != 0;
  a.skipped = skipped != 0;
  a.knivesBought = f[15];
  // Reached only when each field was good, so a bad row adds neither an attempt nor an empty run.
  runOf(runs, skill).attempts.push_back(a);
  return true;
}

bool readKnife(const std::vector<std::string>& f, std::vector<SkillRun>& runs) {
  if (f.size() != 5) return false;
  double skill = 0;
  KnifeMoment k;
  k.knife = f[1];
  if (!read(f[0], skill) || !read(f[2], k.price) || !read(f[3], k.affordableAtStage) ||
      !read(f[4], k.boughtAfterStage))
    return false;
  runOf(runs, skill).knives.push_back(k);
  return true;
}

// `line` parses one row into `runs`. On a bad row the earlier ones stay in `runs`, so the caller
// must drop it on failure.
bool readLines(const std::filesystem::path& file, const char* header, std::vector<SkillRun>& runs,
               bool (*line)(const std::vector<std::string>&, std::vector<SkillRun>&), std::string& error) {
  std::ifstream in(file);
  std::string text;
  if (!in || !std::getline(in, text) || text != header) {
    error = file.string() + ": missing, or not a simulator report file";
    return false;
  }
  for (int number = 2; std::getline(in, text); ++number) {
    if (!line(fields(text), runs)) {
      error = file.string() + ":" + std::to_string(number) + ": not a line of a simulator report";
      return false;
    }
  }
  return true;
}

std::string writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows in
  // the state tested next.
  out.close();
  return out ? "" : "cannot write " + file.string();
}

}  // namespace

std::string writeReport(const std::filesystem::path& folder, const std::vector<SkillRun>& runs) {
  std::error_code made;
  // A folder that already exists is no error, and its earlier report files are overwritten.
  std::filesystem::create_directories(folder, made);
  if (made) return "cannot make the report folder " + folder.string() + ": " + made.message();
  std::ostringstream run, stages, knives;
  run << kRunHeader << '\n';
  stages << kStagesHeader << '\n';
  knives << kKnivesHeader << '\n';
  for (const SkillRun& r : runs) {
    // Two decimals, so skill 0.3 is stored as "0.30".
    const std::string skill = number(r.skill);
    for (const AttemptRecord& a : r.attempts)
      run << skill << ',' << a.stage << ',' << a.attempt << ',' << a.throws << ',' << a.failures << ','
          << a.continuesPaid << ',' << a.continuesFree << ',' << a.won << ',' << a.skipped << ',' << a.stars << ','
          << a.applesCollected << ',' << a.applesSpent << ',' << number(a.seconds) << ',' << a.balanceBefore << ','
          << a.balanceAfter << ',' << a.knivesBought << ',' << a.knifeApples << '\n';
    for (const StageSummary& s : summariseStages(r.attempts))
      stages << skill << ',' << s.stage << ',' << s.attempts << ',' << s.throws << ',' << s.failures << ','
             << s.continuesPaid << ',' << s.continuesFree << ',' << s.skips << ',' << s.applesCollected << ','
             << s.applesSpent << ',' << s.stars << ',' << number(s.seconds) << ',' << s.balanceAfter << '\n';
    for (const KnifeMoment& k : r.knives)
      knives << skill << ',' << k.knife << ',' << k.price << ',' << k.affordableAtStage << ','
             << k.boughtAfterStage << '\n';
  }
  // All four texts are complete before the first file is opened. The first failure ends the loop,
  // leaving the files before it already replaced.
  for (auto [name, text] : {std::pair{"run.csv", run.str()}, std::pair{"stages.csv", stages.str()},
                            std::pair{"knives.csv", knives.str()}, std::pair{"report.html", reportPage(runs)}})
    if (std::string fault = writeFile(folder / name, text); !fault.empty()) return fault;
  return "";
}

// The knives join the runs that run.csv has set up, so the runs keep the order of its rows. Tables
// with only their headers give an empty list, not a failure.
std::optional<std::vector<SkillRun>> readReport(const std::filesystem::path& folder, std::string& error) {
  std::vector<SkillRun> runs;
  if (!readLines(folder / "run.csv", kRunHeader, runs, readAttempt, error)) return std::nullopt;
  if (!readLines(folder / "knives.csv", kKnivesHeader, runs, readKnife, error)) return std::nullopt;
  return runs;
}

}  // namespace autoplay
