// The daily sign-in: a calendar of days claimed one a day, and a streak of unbroken days. The veteran is on the
// seventh day of the calendar and the third of a streak, the new player on the first of both. Either has signed in
// today already, unless the order "sign-in due" says otherwise: the sign-in would open over the first tutorial.
#include "data/items/SignConfigMgr.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/Bag.h"

namespace standin
{
namespace
{
constexpr int kCalendar = 1;
constexpr int kStreak = 1;

class SignIn : public Feature
{
public:
    void install() override
    {
        // With the city, so that a sign-in that is due waits in the pop-up queue when the game is entered.
        server().atLogin(LoginPhase::City, [this] { pushState(); });
        server().onRequest(MsgId::SignIn, [this](const MessageReader&) { sign(); });
        server().onOrder("sign-in", "due|done", [this](const Words& words) {
            if (words.size() != 1 || (words[0] != "due" && words[0] != "done"))
                return false;
            m_signedToday = words[0] == "done";
            pushState();
            return true;
        });
    }

    void loadScenario(Scenario scenario) override
    {
        m_signedToday = true;
        m_signDay = scenario == Scenario::Veteran ? 7 : 1;
        m_continueDay = scenario == Scenario::Veteran ? 3 : 1;
    }

    void keep(Archive& archive) override
    {
        archive("signedToday", m_signedToday)("signDay", m_signDay)("continueDay", m_continueDay);
    }

private:
    void pushState()
    {
        server().push(MessageWriter(MsgId::SignInState, 24)
                          .u8(4, m_signedToday ? 1 : 0)
                          .i32(8, m_continueDay)
                          .i32(12, kStreak)
                          .i32(16, m_signDay)
                          .i32(20, kCalendar));
    }

    void pay(const RewardTriple& reward)
    {
        if (reward.count <= 0)
            return;
        if (reward.kind == RewardTriple::KindCommonIcon)
            server().earn(static_cast<Balance>(reward.id), reward.count);
        else if (Bag* bag = server().feature<Bag>())
            bag->add(reward.id, reward.count);
    }

    // A second request on one day changes nothing, but is answered all the same.
    void sign()
    {
        if (!m_signedToday)
        {
            m_signedToday = true;
            const SignConfigMgr* table = SignConfigMgr::singleton();
            if (const TotalSignReward* day = table->getTotalSignReward(kCalendar, m_signDay))
            {
                pay(day->mainAward);
                for (const RewardTriple& other : day->otherAward)
                    pay(other);
            }
            if (const ContinueSignReward* streak = table->getContinueSignReward(kStreak, m_continueDay))
                pay(streak->mainAward);
        }
        pushState();
    }

    bool m_signedToday = true;
    int m_signDay = 1;
    int m_continueDay = 1;
};

const Feature::Registration<SignIn> registration("sign-in");
} // namespace
} // namespace standin
