// The state of hero recruiting: the next free recruit is some hours away.
#include "standin/Server.h"

namespace standin
{
namespace
{
class Recruiting : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] {
            server().push(MessageWriter(MsgId::RecruitState, 24)
                              .i32(4, /*free recruits left*/ 2)
                              .i32(8, /*of*/ 3)
                              .i32(12, /*cool-down seconds*/ 4 * 60 * 60)
                              .i32(16, /*gems for one*/ 150)
                              .i32(20, /*for ten*/ 1350));
        });
    }
};

const Feature::Registration<Recruiting> registration("recruiting");
} // namespace
} // namespace standin
