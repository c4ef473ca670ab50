// The rules of guilds: prices, levels, member ranks, skills and flags (corps.xml).
#pragma once

#include <map>
#include <string>

// TableRow appears below only by reference, so this declaration is enough and the header needs no
// include for the table classes.
class TableRow;

struct CorpInfo
{
    int level = 0;
    int leaguerNum = 0; // how many members it holds
    int upgradeMoney = 0;
    int upgradeMoneyType = 0;
    std::string nameId;
    std::string textId;
    std::string effectNameTid;
    std::string effectValueTid;
    std::string imageIcon;
};

struct CorpSkillInfo
{
    int id = 0;
    int groupId = 0;
    int level = 0;
    int upgradeMoney = 0;
    int costMoney = 0;
    int frontId = 0;
    int num = 0;
    int magicId = 0;
    int buyPersonalMoney = 0;
    int lowerHurt = 0;
    int resourcesAddition = 0;
    std::string nameId;
    std::string textId;
    std::string effectNameTid;
    std::string effectValueTid;
    std::string lvEffectTid;
    std::string imageIcon;
    std::string modelFile;
};

struct CorpMemberInfo
{
    int id = 0;
    std::string nameId;
    int donateMoney = 0;
};

struct CorpFlagInfo
{
    // These two are the values of cashType and the outer keys of m_flagsByCashType. A flag whose
    // type is never set counts as Free.
    static constexpr int Free = 0;
    static constexpr int Paid = 1;

    int id = 0;
    int cash = 0;
    int cashType = Free;
    std::string imageIcon;
    float iconScale = 1;
};

class CorpsConfig
{
public:
    using SkillMap = std::map<int, CorpSkillInfo>;
    using FlagMap = std::map<int, CorpFlagInfo>;

    static CorpsConfig* singleton();
    void loadConfig();
    // Drops every record, and with it whatever the lookups have handed out.
    void release();

    int getCreateMoney() const { return m_createMoney; }
    int getCreateMoneyType() const { return m_createMoneyType; }
    int getQuitCD() const { return m_quitCd; }
    int getInviteCD() const { return m_inviteCd; }
    int getInviteMoney() const { return m_inviteMoney; }
    int getInviteMoneyType() const { return m_inviteMoneyType; }
    int getDelateTime() const { return m_delateTime; }

    // The returned pointers lead into this object's records. Fetch them again after release()
    // instead of keeping them.
    const CorpInfo* getCorpInfoByID(int level) const;
    const CorpMemberInfo* getCorpMemberInfoByID(int id) const;
    const CorpSkillInfo* getCorpSkillInfoByGroupAndID(int group, int id) const;
    const CorpSkillInfo* getCorpSkillInfoByID(int id) const;
    // Despite the name, the first argument is a cash type, CorpFlagInfo::Free or
    // CorpFlagInfo::Paid, and not a group of its own.
    const CorpFlagInfo* getCorpFlagInfoByGroupAndID(int cashType, int id) const;
    const CorpFlagInfo* getCorpFlagInfoByID(int id) const;

    // An unknown cash type or group gives the lowest one's.
    const FlagMap& getFlagInfoByCashType(int cashType) const;
    // The result is a reference and cannot say "not found". A caller that must tell an unknown
    // group from a known one has to search getAllSkillInfo() for the key.
    const SkillMap& getSkillListByGroup(int group) const;

    const std::map<int, SkillMap>& getAllSkillInfo() const { return m_skillsByGroup; }
    const std::map<int, FlagMap>& getAllFlagInfo() const { return m_flagsByCashType; }

private:
    void _loadRow(const TableRow& kind, const TableRow& row);

    // While loading: how many elements repeated a key, by the kind of key.
    std::map<std::string, int> m_repeats;

    // Until a load sets them, these settings read as 0, which a caller cannot tell from a price or
    // waiting time of 0.
    int m_createMoney = 0;
    int m_createMoneyType = 0;
    int m_quitCd = 0;
    int m_inviteCd = 0;
    int m_inviteMoney = 0;
    int m_inviteMoneyType = 0;
    int m_delateTime = 0;
    std::map<int, CorpInfo> m_levels;
    // Skills are held by group first, then in that group's own map. No second index exists by
    // skill id alone, so there is one record to keep up to date.
    std::map<int, SkillMap> m_skillsByGroup;
    std::map<int, CorpMemberInfo> m_memberRanks;
    std::map<int, FlagMap> m_flagsByCashType;
};
