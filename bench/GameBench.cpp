// The whole game as a player meets it: the desktop host, headless, with the stand-in on loopback and the veteran's
// account. How long the launch takes, what a frame costs in the city and in a raid, and how much heap the process
// holds. Each life of the client runs in a fresh process of this program, for the client is full of singletons.
#include "Figures.h"
#include "GameLife.h"

#include "Desktop/Folders.h"
#include "Desktop/Heap.h"
#include "Desktop/Host.h"
#include "Desktop/script/Script.h"
#include "Desktop/script/ScriptFile.h"
#include "Engine/base/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
using Milliseconds = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

constexpr const char* kReachCity = "wait state 3\n";
constexpr const char* kSettleInCity = "wait gone login\nwait 2000\n";
// Zoomed out as far as it goes, so that the most of the city is on show, and dragged about.
constexpr const char* kLookAround = "wheel 512 384 out 20\n"
                                    "wait 3000\n"
                                    "drag 300 300 by 400 200\n"
                                    "drag 700 500 by -400 -200\n"
                                    "wait 5000\n";
// The whole team lands, and the fight goes on at double speed with a skill and a spell, to its end.
constexpr const char* kEnterRaid = "tap main m_pBtnRaidButton\n"
                                   "tap attack_select m_pEnterBtn\n"
                                   "wait raid scouting\n"
                                   "wait gone loading\n"
                                   "hold cell 6 40 1500\n"
                                   "wait battle attackers above 20\n"
                                   "tap attack_battle m_pBtn_Speed\n"
                                   "wait text attack_battle m_pTextSpeed 2\n";
constexpr const char* kFightRaid = "wait battle rage above 20000 within 60000\n"
                                   "tap attack_battle m_pImgAotuSkillIcon[1]\n"
                                   "wait action 3\n"
                                   "tap attack_battle m_pImgLeadSkillIcon[1]\n"
                                   "tap cell 14 40\n"
                                   "wait action 4\n"
                                   "wait raid ended within 180000\n";
// The world map opened from the HUD and zoomed out as far as it goes, so that every area and venue is on show.
constexpr const char* kOpenWorldMap = "wait dialog main\n"
                                      "tap main m_pBtnBossdom\n"
                                      "wait dialog orbit_main\n"
                                      "wait gone loading\n"
                                      "wheel 512 384 out 30\n"
                                      "wait 1000\n";
// Dragged about while the water and the clouds move on their own.
constexpr const char* kLookAroundWorldMap = "drag 300 300 by 400 200\n"
                                            "drag 700 500 by -400 -200\n"
                                            "drag 200 600 by 500 -300\n"
                                            "wait 3000\n";

// The heaviest dialog of each feature, opened over the city, watched while it settles and closed again.
struct DialogVisit
{
    const char* open;
    const char* watch;
    const char* close;
};
const DialogVisit kHeaviestDialogs[] = {
    // A hero's details, with its figure turning.
    {"camera building 3 3\n"
     "tap building 3 3\n"
     "tap label @b_btn_hero\n"
     "wait dialog hero_defender_select\n"
     "tap hero_defender_select m_pCClayerdefselectcell beside \"Lv 4\"\n"
     "tap hero_defender_select m_pBtnDefenderHelp_3\n",
     "wait dialog hero_info\n"
     "tap hero_info m_pBtnTab_1\n"
     "wait 1000\n"
     "tap hero_info m_pBtnTab_3\n"
     "wait 1000\n",
     "key back\n"
     "wait gone hero_info\n"
     "key back\n"
     "wait gone hero_defender_select\n"},
    // Ten recruits revealed one after another.
    {"server set gems 2000\n"
     "tap main m_pBtnFriend\n"
     "wait dialog hero_recruit\n"
     "tap hero_recruit m_pBtnLotteryGem_Redo\n",
     "wait dialog e_u_hero_recruit_10\n"
     "wait enabled e_u_hero_recruit_10 m_pBtnAgain\n"
     "wait 1000\n",
     // The back key leaves the reveal and the recruiting together.
     "key back\n"
     "wait gone e_u_hero_recruit_10\n"
     "wait gone hero_recruit\n"},
    // The guild with its members.
    {"camera building 5\n"
     "tap building 5\n"
     "tap label @b_btn_alliance\n",
     "wait dialog guild_main\n"
     "flick 512 300 by 0 300\n"
     "wait 2000\n",
     "key back\n"
     "wait gone guild_main\n"},
    // The ranking, scrolled.
    {"tap main m_pBtnRankButton\n",
     "wait dialog arena_rank\n"
     "flick 512 200 by 0 300\n"
     "wait 2000\n",
     "key back\n"
     "wait gone arena_rank\n"},
    // The chat with the world's lines.
    {"tap main m_pBtnChat\n",
     "wait dialog guild_chat\n"
     "flick 300 200 by 0 300\n"
     "wait 2000\n",
     "tap guild_chat m_pBtnClose\n"
     "wait gone guild_chat\n"},
};
constexpr double kBytesPerMegabyte = 1 << 20;

double heapMegabytes()
{
    return static_cast<double>(desktop::heapBytesInUse()) / kBytesPerMegabyte;
}

double percentile99(std::vector<Milliseconds> times)
{
    if (times.empty())
        return 0;
    std::ranges::sort(times);
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(times.size())));
    return times[std::max<std::size_t>(rank, 1) - 1].count();
}

void printFigure(const char* name, double value, const char* unit)
{
    std::printf("%s %.6g %s\n", name, value, unit);
}

// One life of the client, driven by lines in the script language. A line that does not hold throws ScriptFailure.
class Game
{
public:
    explicit Game(bool virtualTime)
    {
        if (virtualTime)
            engine::Clock::useVirtualTime();
        desktop::Options options;
        options.headless = true;
        options.dataFolder = m_data.path();
        m_host = std::make_unique<desktop::Host>(options);
        m_script = std::make_unique<desktop::Script>(*m_host);
        m_host->observeFrames([this](std::chrono::nanoseconds cpu) {
            if (m_recording)
            {
                m_frames.push_back(cpu);
                m_peakHeap = std::max(m_peakHeap, heapMegabytes());
            }
        });
    }

    void play(const std::string& lines)
    {
        const std::string path = m_data.path() + "lines.script";
        std::ofstream(path) << lines;
        const desktop::ScriptFile script = desktop::ScriptFile::load(path);
        for (const desktop::ScriptLine& line : script.lives.front())
            m_script->execute(line.command, line.arguments);
    }

    // Plays the lines, and returns the processor time of each of their frames.
    std::vector<Milliseconds> record(const std::string& lines)
    {
        m_frames.clear();
        m_peakHeap = 0;
        m_recording = true;
        play(lines);
        m_recording = false;
        return {m_frames.begin(), m_frames.end()};
    }

    // The most that the heap held during the last record().
    double peakHeap() const { return m_peakHeap; }

private:
    desktop::TemporaryFolder m_data;
    std::unique_ptr<desktop::Host> m_host;
    std::unique_ptr<desktop::Script> m_script;
    std::vector<std::chrono::nanoseconds> m_frames;
    double m_peakHeap = 0;
    bool m_recording = false;
};

// In real time: frames come at the display's rate, as they do for a player.
void launchLife()
{
    const auto start = std::chrono::steady_clock::now();
    Game game(/*virtualTime*/ false);
    game.play(kReachCity);
    printFigure("launch_to_city", Seconds(std::chrono::steady_clock::now() - start).count(), "s");
}

// On the virtual clock, as a script runs, so that the raid goes the same way every time and takes no longer than its
// frames do.
void playLife()
{
    Game game(/*virtualTime*/ true);
    game.play(std::string(kReachCity) + kSettleInCity);
    printFigure("frame_p99_city", percentile99(game.record(kLookAround)), "ms");
    printFigure("heap_city", game.peakHeap(), "MB");

    game.play(kEnterRaid);
    const std::vector<Milliseconds> raid = game.record(kFightRaid);
    printFigure("frame_p99_raid", percentile99(raid), "ms");
    printFigure("raid_frames", static_cast<double>(raid.size()), "frames");
    printFigure("heap_raid", game.peakHeap(), "MB");
}

void worldMapLife()
{
    Game game(/*virtualTime*/ true);
    game.play(std::string(kReachCity) + kSettleInCity + kOpenWorldMap);
    printFigure("frame_p99_world", percentile99(game.record(kLookAroundWorldMap)), "ms");
}

// The frames of every dialog together, from the tap that opens it until it has settled.
void dialogsLife()
{
    Game game(/*virtualTime*/ true);
    game.play(std::string(kReachCity) + kSettleInCity);
    std::vector<Milliseconds> frames;
    for (const DialogVisit& visit : kHeaviestDialogs)
    {
        game.play(visit.open);
        const std::vector<Milliseconds> watched = game.record(visit.watch);
        frames.insert(frames.end(), watched.begin(), watched.end());
        game.play(visit.close);
    }
    printFigure("frame_p99_dialogs", percentile99(frames), "ms");
}

const std::map<std::string, void (*)()> kLives = {
    {"launch", launchLife}, {"play", playLife}, {"world", worldMapLife}, {"dialogs", dialogsLife}};

// Starts this program again for one life, and reports the figures that it prints.
void runLife(benchmark::State& state, const std::string& life)
{
    for ([[maybe_unused]] const auto run : state)
    {
        const std::string command =
            std::filesystem::read_symlink("/proc/self/exe").string() + ' ' + kGameLifeOption + ' ' + life;
        FILE* const output = popen(command.c_str(), "r");
        if (!output)
        {
            state.SkipWithError("cannot start the game");
            return;
        }
        char text[256];
        while (std::fgets(text, sizeof text, output))
        {
            std::istringstream line(text);
            std::string name, unit;
            double value = 0;
            if (line >> name >> value >> unit)
                reportFigure(state, name, value, unit);
        }
        if (pclose(output) != 0)
            state.SkipWithError("the game failed; its reasons are above");
    }
}

BENCHMARK_CAPTURE(runLife, launch, "launch")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(runLife, play, "play")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(runLife, world, "world")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(runLife, dialogs, "dialogs")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int runGameLife(const std::string& life)
{
    const auto found = kLives.find(life);
    if (found == kLives.end())
    {
        std::fprintf(stderr, "no life of the game is called %s\n", life.c_str());
        return EXIT_FAILURE;
    }
    try
    {
        found->second();
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "the game's %s failed: %s\n", life.c_str(), failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
