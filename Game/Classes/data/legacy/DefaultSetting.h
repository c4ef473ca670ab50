// The older design's game constants from "resource/xml/setting.xml": uses of strategies and talents, the force
// (stamina) rules, gem prices and the BD group. Plain public data, 0 until loaded, read as the file gives it.
#pragma once

class DefaultSetting
{
public:
    static constexpr const char* SC_CONFIG_PATH = "resource/xml/setting.xml";

    // Loaded on first use; never destroyed.
    static DefaultSetting* singleton();

    bool init() { return loadDefaultValueConfig(); }
    // Every child of the root may set any field; a later child overwrites an earlier one. False without a document
    // or a root.
    bool loadDefaultValueConfig();

    int strategyFree = 0;
    int talentFree = 0;
    int strategyCost[2] = {};
    int talentCost[2] = {};
    int forceMax = 0;
    int attackUseForce = 0;
    int deadUseForce = 0;
    int heroUpAddForce = 0;
    int normalReplySec = 0;
    int normalReplyForce = 0;
    int replyForceGem = 0;
    int gemReplyForce = 0;
    int renovateGem = 0;
    int bdFreezeMaxTime = 0;
    int bdResetTime = 0;
    int bdUnfreezeCost = 0;
    int bdBusinessTime = 0;
    int bdBusinessPercent = 0;
    int bdBusinessLvWeight = 0;
    int bdBusinessBuildWeight = 0;
    int bdBusinessRewardGem = 0;
};
