/*
 * Loads the corps settings from corps.xml: general costs and times from the root, and rows of four
 * kinds below it. loadConfig walks each kind and its rows, _loadRow picks the reader and the map
 * by the kind's number, and keepFirst stores the record unless its key is taken. Skills and flags
 * sit in maps of maps, by group and by cash type, so they can be found with the group or, by
 * trying the groups in turn, with the id alone.
 */
#include "data/social/CorpsConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include <cstdio>
#include <utility>

namespace
{
// These are the values of the table's KindID attribute, so they can change only together with it.
enum KindId
{
    Levels = 0,
    Skills = 1,
    MemberRanks = 2,
    Flags = 3,
};

CorpInfo readLevel(const TableRow& row)
{
    // Designated initializers must follow the order in which the struct declares its fields, here
    // and in the readers below, so reordering a struct means reordering its reader.
    return {
        .level = row.integer("Level"),
        .leaguerNum = row.integer("LeaguerNum"),
        .upgradeMoney = row.integer("UpgradeMoney"),
        .upgradeMoneyType = row.integer("UpgradeMoneyType"),
        .nameId = row.text("NameID"),
        .textId = row.text("TextId"),
        .effectNameTid = row.text("EffectNameTid"),
        .effectValueTid = row.text("EffectValueTid"),
        .imageIcon = row.text("ImageIcon"),
    };
}

CorpSkillInfo readSkill(const TableRow& row)
{
    return {
        .id = row.integer("ID"),
        .groupId = row.integer("GroupID"),
        .level = row.integer("Level"),
        .upgradeMoney = row.integer("UpgradeMoney"),
        .costMoney = row.integer("CostMoney"),
        .frontId = row.integer("FrontID"),
        .num = row.integer("Num"),
        .magicId = row.integer("MagicID"),
        .buyPersonalMoney = row.integer("Buy_PersonalMoney"),
        .lowerHurt = row.integer("LowerHurt"),
        .resourcesAddition = row.integer("ResourcesAddition"),
        .nameId = row.text("NameID"),
        .textId = row.text("TextId"),
        .effectNameTid = row.text("EffectNameTid"),
        .effectValueTid = row.text("EffectValueTid"),
        .lvEffectTid = row.text("LVEffectTid"),
        .imageIcon = row.text("ImageIcon"),
        .modelFile = row.text("ModelFile"),
    };
}

CorpMemberInfo readMemberRank(const TableRow& row)
{
    return {.id = row.integer("ID"), .nameId = row.text("NameID"), .donateMoney = row.integer("DonateMoney")};
}

CorpFlagInfo readFlag(const TableRow& row, const std::string& imagePath)
{
    CorpFlagInfo flag;
    flag.id = row.integer("ID");
    flag.cash = row.integer("Cash");
    // The cash type is derived from the price: 50 files the flag under Paid, 0 or a negative price
    // under Free.
    flag.cashType = flag.cash > 0 ? CorpFlagInfo::Paid : CorpFlagInfo::Free;
    row.readPath("ImageIcon", imagePath, flag.imageIcon);
    flag.iconScale = row.single("IconScale", flag.iconScale);
    return flag;
}

// Each repeated row of a kind is named up to a bound, and those past it counted: a table of 200,000 repeats wrote as
// many lines. The sample tables repeat none.
constexpr int kMostNamedRepeats = 32;

template <class Record>
void keepFirst(std::map<int, Record>& records, int key, const Record& record, const char* keyName,
               std::map<std::string, int>& repeats)
{
    // emplace leaves an existing record alone, and only then does the count go up. The 33rd repeat
    // finds 32 already counted, so it adds to the count but prints nothing.
    if (!records.emplace(key, record).second && repeats[keyName]++ < kMostNamedRepeats)
        std::printf("%s[%d], more than one element\n", keyName, key);
}

template <class Record>
const Record* findInAnyGroup(const std::map<int, std::map<int, Record>>& groups, int id)
{
    for (const auto& [group, records] : groups)
    {
        // Groups are tried in rising order, so an id present in two of them gives the record of
        // the lower group.
        if (const Record* record = findRecord(records, id))
            return record;
    }
    return nullptr;
}
} // namespace

CorpsConfig* CorpsConfig::singleton()
{
    return loadedOnce(&CorpsConfig::loadConfig);
}

void CorpsConfig::loadConfig()
{
    const TableFile file("resource/xml/corps.xml");
    const TableRow root = file.root();
    m_createMoney = root.integer("CreateMoney");
    // This attribute is spelled "Creat", unlike the one above, and has to match the table.
    m_createMoneyType = root.integer("CreatMoneyType");
    m_quitCd = root.integer("QuitCD");
    m_inviteCd = root.integer("InviteCD");
    m_inviteMoney = root.integer("InviteMoney");
    m_inviteMoneyType = root.integer("InviteMoneyType");
    m_delateTime = root.integer("DelateTime");
    for (const TableRow& kind : root.children())
    {
        for (const TableRow& row : kind.children())
            _loadRow(kind, row);
    }
    // exchange leaves m_repeats empty, so a later load counts from 0 again.
    for (const auto& [keyName, count] : std::exchange(m_repeats, {}))
    {
        // A count of 40 prints "8 more"; up to 32, each repeat has already been named.
        if (count > kMostNamedRepeats)
            std::printf("%s: %d more repeated elements\n", keyName.c_str(), count - kMostNamedRepeats);
    }
}

// Needed before loadConfig runs again: rows still in the maps would win over the new ones and be
// reported as repeats. The costs and times read from the root stay as they are.
void CorpsConfig::release()
{
    m_levels.clear();
    m_skillsByGroup.clear();
    m_memberRanks.clear();
    m_flagsByCashType.clear();
}

void CorpsConfig::_loadRow(const TableRow& kind, const TableRow& row)
{
    const int id = row.integer("ID");
    // Rows of a kind with any other number are skipped.
    switch (kind.integer("KindID"))
    {
    case Levels:
        // Levels are filed by their Level, while the other kinds use the ID.
        keepFirst(m_levels, row.integer("Level"), readLevel(row), "corps info level", m_repeats);
        break;
    case Skills:
        keepFirst(m_skillsByGroup[row.integer("GroupID")], id, readSkill(row), "corps skill info id", m_repeats);
        break;
    case MemberRanks:
        keepFirst(m_memberRanks, id, readMemberRank(row), "corps member info id", m_repeats);
        break;
    case Flags:
    {
        const CorpFlagInfo flag = readFlag(row, kind.text("ImagePath"));
        keepFirst(m_flagsByCashType[flag.cashType], id, flag, "flag id", m_repeats);
        break;
    }
    }
}

const CorpInfo* CorpsConfig::getCorpInfoByID(int level) const
{
    return findRecord(m_levels, level);
}

const CorpMemberInfo* CorpsConfig::getCorpMemberInfoByID(int id) const
{
    return findRecord(m_memberRanks, id);
}

const CorpSkillInfo* CorpsConfig::getCorpSkillInfoByGroupAndID(int group, int id) const
{
    return findRecord(m_skillsByGroup, group, id);
}

const CorpSkillInfo* CorpsConfig::getCorpSkillInfoByID(int id) const
{
    return findInAnyGroup(m_skillsByGroup, id);
}

const CorpFlagInfo* CorpsConfig::getCorpFlagInfoByGroupAndID(int cashType, int id) const
{
    return findRecord(m_flagsByCashType, cashType, id);
}

const CorpFlagInfo* CorpsConfig::getCorpFlagInfoByID(int id) const
{
    return findInAnyGroup(m_flagsByCashType, id);
}

const CorpsConfig::FlagMap& CorpsConfig::getFlagInfoByCashType(int cashType) const
{
    // contains does not add an empty group, as operator[] would. The message does not end the
    // call: a map is still returned, the one that recordOrLowest picks.
    if (!m_flagsByCashType.contains(cashType))
        std::printf("corp flag cash type error:[%d]\n", cashType);
    return recordOrLowest(m_flagsByCashType, cashType);
}

const CorpsConfig::SkillMap& CorpsConfig::getSkillListByGroup(int group) const
{
    return recordOrLowest(m_skillsByGroup, group);
}
