/*
 * Turns lifecycle hooks into text entries such as "Row:awake", so a test can compare the order of
 * events across objects, or between two scenes, by comparing journals. Per-frame updates are only
 * counted, which keeps the journal independent of how many frames ran.
 */
#pragma once
// A component that writes each hook it receives into a shared journal, for lifecycle tests.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

struct Journal {
  std::vector<std::string> entries;
  void add(const std::string& entry) { entries.push_back(entry); }
  int count(const std::string& entry) const {
    int found = 0;
    for (const auto& e : entries) found += e == entry;
    return found;
  }
};

class Recorder : public engine::Behaviour<Recorder> {
 public:
  explicit Recorder(Journal& journal) : journal_(&journal) {
    invokable("Ping", &Recorder::ping);
    invokable("Tick", &Recorder::tick);
  }

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { ++updates; }
  void fixedUpdate() override { ++fixedUpdates; }
  void onApplicationFocus(bool focused) override { note(focused ? "focus" : "blur"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

  void ping() { note("ping"); }
  void tick() {
    note("tick");
    // Cancels the repeating call from inside that very call. The default of -1 never matches,
    // since the count is at least 1 here.
    if (++ticks == cancelAfterTicks) cancelInvoke("Tick");
  }

  int updates = 0;
  int fixedUpdates = 0;
  int ticks = 0;
  int cancelAfterTicks = -1;

 private:
  void note(const std::string& hook) { journal_->add(gameObject().name + ":" + hook); }
  // Not owned: the journal has to outlive every recorder that writes to it, including through its
  // destroy hook.
  Journal* journal_;
};
