#pragma once
// The simulator's book of a run: what happens in each attempt as the bot sees it on the panels,
// the balance as the store holds it, and the run's invariants (a balance never below 0, a
// highest stage from 1 to 100 that never falls, 1 to 3 stars for a won stage). At the end it
// checks its figures against the store.
#include <cstdint>
#include <map>
#include <string>

#include "autoplay/RunRecords.h"

namespace autoplay {

class RunBook {
 public:
  explicit RunBook(double skill);

  // Once a frame: follows the stored balance and highest stage; false once an invariant broke.
  bool follow(double gameSeconds);
  AttemptRecord& current() { return current_; }
  // The attempt ends; its number at its stage is counted here. Returns the record kept.
  const AttemptRecord& endAttempt(bool won, int stars, double gameSeconds);
  // Money spent after the attempt that ended last.
  void skipPaid(int cost);
  void knifeBought(const std::string& knife, int price);
  // The stage just won or lost, and how many attempts in a row were lost at it.
  int lostInARow(int stage) const;

  const SkillRun& run() const { return run_; }
  const std::string& fault() const { return fault_; }
  // Compares the book with the store: the balance (start + collected - spent), the highest stage,
  // the stars of every stage won and the knives bought. Empty when they agree.
  std::string checkAgainstStore() const;

 private:
  void breakInvariant(const std::string& what);

  SkillRun run_;
  AttemptRecord current_;
  std::map<int, int> attemptsAt_;
  std::map<int, int> lostInARow_;
  int startBalance_ = -1;
  std::uint64_t followedChanges_ = 0;  // the preferences' change count at the last follow
  int balance_ = 0;
  int highestStage_ = 0;
  int lastEndedStage_ = 0;
  double lastEnd_ = 0;
  std::string fault_;
};

}  // namespace autoplay
