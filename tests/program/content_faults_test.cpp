// A content file with a fault stops the program before it shows anything: one line naming the
// file, the entry and the problem, and exit status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/ShippedAssets.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testing_support::TempFolder;

namespace {

struct Fault {
  const char* name;
  std::string file;                              // relative to the assets folder
  std::function<std::string(nlohmann::json&)> spoil;  // the file's new text, from its shipped document
  std::vector<std::string> said;                 // what the one line says, beside the file's path
};

std::string dumped(const nlohmann::json& document) { return document.dump(2); }

const std::vector<Fault> kFaults = {
    {"SyntaxError", "stages.json", [](nlohmann::json&) { return std::string("{\"stages\": [[{\"knives\": 7,]]}"); },
     {": the file: it is not valid JSON"}},
    {"MissingStage", "stages.json",
     [](nlohmann::json& d) {
       d["stages"].erase(d["stages"].size() - 1);
       return dumped(d);
     },
     {"\"stages\": it holds 99 stages, not 100"}},
    {"MissingValue", "stages.json",
     [](nlohmann::json& d) {
       d["stages"][11][2].erase("appleDraws");
       return dumped(d);
     },
     {"stage 12 phase 2 \"appleDraws\": it is missing"}},
    {"KnivesOutOfRange", "stages.json",
     [](nlohmann::json& d) {
       d["stages"][4][1]["knives"] = 9;
       return dumped(d);
     },
     {"stage 5 phase 1 knives: 9 is outside 4 to 8"}},
    {"ThreeObstacleActions", "stages.json",
     [](nlohmann::json& d) {
       d["stages"][0][0]["obstacleActions"] = {1, 2, 3};
       return dumped(d);
     },
     {"stage 1 phase 0 obstacleActions: it holds 3 actions, at most 2 are allowed"}},
    {"StuckDrawsOfWrongType", "stages.json",
     [](nlohmann::json& d) {
       d["stages"][99][3]["stuckDraws"] = "6";
       return dumped(d);
     },
     {"stage 100 phase 3 \"stuckDraws\": it is a text, not a whole number"}},
    {"PhraseMissing", "languages/es.json",
     [](nlohmann::json& d) {
       d.erase("paused");
       return dumped(d);
     },
     {"\"paused\": it is missing, and another language has it"}},
    {"PhraseOfWrongType", "languages/ja.json",
     [](nlohmann::json& d) {
       d["resume"] = 3;
       return dumped(d);
     },
     {"\"resume\": it is a whole number, not a text"}},
    {"KnifeWithoutSprite", "knives.json",
     [](nlohmann::json& d) {
       d["knives"][3]["sprite"] = "Knife_99";
       return dumped(d);
     },
     {"knife 4: its sprite ", "Knife_99.svg is missing"}},
    {"PriceOutOfRange", "knives.json",
     [](nlohmann::json& d) {
       d["knives"][4]["price"] = -5;
       return dumped(d);
     },
     {"knife 5 \"price\": -5 is outside 1 to 1000000"}},
    {"TipsOfWrongType", "tips.json",
     [](nlohmann::json& d) {
       d["tips"] = "Tap anywhere";
       return dumped(d);
     },
     {"\"tips\": it is a text, not a list"}},
    {"MissionTaskMissing", "missions.json",
     [](nlohmann::json& d) {
       d["missions"][1]["tasks"].erase(0);
       return dumped(d);
     },
     {"mission 2 \"tasks\": it holds 2 tasks, the mission has 3 events"}},
    {"ParticleFieldMisspelt", "particles.json",
     [](nlohmann::json& d) {
       d["Juice"]["colour"] = "#ffffff";
       return dumped(d);
     },
     {"preset \"Juice\" \"colour\": a burst has no such number"}},
    {"ParticleColourMalformed", "particles.json",
     [](nlohmann::json& d) {
       d["LoseParticles"]["endColour"] = "grey";
       return dumped(d);
     },
     {"preset \"LoseParticles\" \"endColour\": a colour is written #rrggbb or #rrggbbaa"}},
    {"ParticlePresetMissing", "particles.json",
     [](nlohmann::json& d) {
       d.erase("WinParticles");
       return dumped(d);
     },
     {"\"WinParticles\": it is missing"}},
    {"AnimationEasingUnknown", "animations.json",
     [](nlohmann::json& d) {
       d["HomeLogo"]["tracks"][0]["keys"][1][2] = "Bounce";
       return dumped(d);
     },
     {"preset \"HomeLogo\" track 1 key 2: the easing is one of Linear, In, Out, InOut, BackOut, Step"}},
    {"AnimationFieldMisspelt", "animations.json",
     [](nlohmann::json& d) {
       d["StageLockShake"]["loop"] = true;
       return dumped(d);
     },
     {"preset \"StageLockShake\" \"loop\": a preset has no such field"}},
    {"AnimationKeyMalformed", "animations.json",
     [](nlohmann::json& d) {
       d["CameraShake"]["tracks"][0]["keys"][2][1] = nlohmann::json::array({0.1, 0.2});
       return dumped(d);
     },
     {"preset \"CameraShake\" track 1 key 3: a localPosition value is a list of 3 numbers"}},
};

class ContentFaults : public testing::TestWithParam<Fault> {};

// The shipped assets with one file replaced: every other entry is a link to the shipped one.
void copyWithFault(const fs::path& folder, const Fault& fault) {
  const fs::path shipped = testing_support::shippedAssets();
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
    if (entry.path().filename() != "languages") fs::create_symlink(entry.path(), folder / entry.path().filename());
  fs::create_directory(folder / "languages");
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "languages"))
    fs::create_symlink(entry.path(), folder / "languages" / entry.path().filename());
  std::ifstream original(shipped / fault.file);
  nlohmann::json document = nlohmann::json::parse(original);
  fs::remove(folder / fault.file);
  std::ofstream(folder / fault.file) << fault.spoil(document);
}

}  // namespace

TEST_P(ContentFaults, OneLineNamesTheFileTheEntryAndTheProblemAndTheProgramExitsTwo) {
  TempFolder assets, data;
  copyWithFault(assets.path(), GetParam());
  auto run = testing_support::runProgram({"--headless", "--frames", "2", "--data-dir", data.path()},
                                         {{"TARVELO_ASSETS", assets.path()}});
  EXPECT_EQ(run.exitStatus, 2) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(run.err.rfind("tarvelo: " + (fs::path(assets.path()) / GetParam().file).string() + ": ", 0), 0u) << run.err;
  for (const std::string& part : GetParam().said) EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(EachFault, ContentFaults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& each) { return std::string(each.param.name); });

TEST(ContentFaults, TheShippedFilesLinkedTheSameWayStartTheGame) {
  TempFolder assets, data;
  copyWithFault(assets.path(), {"None", "tips.json", [](nlohmann::json& d) { return dumped(d); }, {}});
  auto run = testing_support::runProgram({"--headless", "--frames", "2", "--data-dir", data.path()},
                                         {{"TARVELO_ASSETS", assets.path()}});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
}

// The content is read while the store opens: a fault in it is still the one line a start gives,
// even when the store could not be opened either.
TEST(ContentFaults, AFaultInTheContentIsToldBeforeAStoreThatCannotOpen) {
  TempFolder assets, data;
  copyWithFault(assets.path(), kFaults.front());
  const std::string notAFolder = data.file("plain-file");
  std::ofstream(notAFolder) << "in the way";
  auto run = testing_support::runProgram({"--headless", "--frames", "2", "--data-dir", notAFolder, "--screenshot",
                                          data.file("shot.png")},
                                         {{"TARVELO_ASSETS", assets.path()}});
  EXPECT_EQ(run.exitStatus, 2) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find(kFaults.front().said.front()), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(data.file("shot.png")));
}
