/*
 * Creates the one settings object on first use and fills its fields from the children of the
 * file's root. Single numbers are read straight into their fields, while the two costs go through
 * readPair, which changes a pair as a whole or not at all.
 */
#include "data/legacy/DefaultSetting.h"

#include "data/TableReader.h"

#include <vector>

namespace
{
// "10,20": both values or neither. The text must begin with a number.
void readPair(const TableRow& row, const char* attribute, int (&pair)[2])
{
    // Serves only as a test that the attribute starts with a number; the value itself is not used.
    int first = 0;
    if (!row.read(attribute, first))
        return;
    const std::vector<int> values = row.integers(attribute);
    // "10,20" sets 10 and 20, whereas "10" or "10,20,30" leaves the pair as it was.
    if (values.size() == 2)
    {
        pair[0] = values[0];
        pair[1] = values[1];
    }
}
} // namespace

DefaultSetting* DefaultSetting::singleton()
{
    static DefaultSetting* instance = nullptr;
    if (!instance)
    {
        instance = new DefaultSetting();
        // The result is not kept: after a failed load the object stays in use with its zeros, and
        // later calls do not load again.
        instance->init();
    }
    return instance;
}

bool DefaultSetting::loadDefaultValueConfig()
{
    const TableFile file(SC_CONFIG_PATH, "setting");
    const TableRow root = file.root();
    // Returns before any field is touched, so values from an earlier load remain.
    if (!root)
        return false;
    for (const TableRow& row : root.children())
    {
        row.read("Strategy_Free", strategyFree);
        row.read("Talent_Free", talentFree);
        readPair(row, "Strategy_Cost", strategyCost);
        readPair(row, "Talent_Cost", talentCost);
        row.read("ForceMax", forceMax);
        row.read("AttackUseForce", attackUseForce);
        row.read("DeadUseForce", deadUseForce);
        row.read("HeroUpAddForce", heroUpAddForce);
        row.read("NormalReplySec", normalReplySec);
        row.read("NormalReplyForce", normalReplyForce);
        row.read("ReplyForceGem", replyForceGem);
        row.read("GemReplyForce", gemReplyForce);
        row.read("RenovateGem", renovateGem);
        row.read("BDFreezeMaxTime", bdFreezeMaxTime);
        row.read("BDReseteTime", bdResetTime);
        row.read("BDUnfreezeCost", bdUnfreezeCost);
        row.read("BDBusinessTime", bdBusinessTime);
        row.read("BDBusinessPercent", bdBusinessPercent);
        row.read("BDBusinessLvWeight", bdBusinessLvWeight);
        row.read("BDBusinessBuildWeight", bdBusinessBuildWeight);
        row.read("BDBusinessRewardGem", bdBusinessRewardGem);
    }
    return true;
}
