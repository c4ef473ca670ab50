// One feature of the stand-in: its requests, login pushes, web pages, orders and its share of the account's state, all
// in one source file under features/, which ends with
//     const Feature::Registration<Mail> registration("mail");
// Features are installed and loaded in the order of these names.
#pragma once

#include "core/SSAutoProduct.h"
#include "standin/Account.h"
#include "standin/StandIn.h"

#include <functional>
#include <map>
#include <string>

namespace standin
{
class Archive;

class Feature
{
public:
    using Registry = SSAutoProduct<std::string, Feature>;
    template <class Concrete>
    using Registration = Registry::Registration<Concrete>;

    virtual ~Feature() = default;

    // Registers the handlers. It runs before the game is launched, so it must not read a table.
    virtual void install() = 0;
    // Sets up the state that the account starts with. Tables may be read from here on.
    virtual void loadScenario(Scenario) {}
    // Runs every frame, for what happens by itself as engine::Clock moves on.
    virtual void update() {}
    // Lists the members that the account keeps from run to run (see base/Archive.h). It runs after loadScenario(), to
    // read what was saved, and after every request or order, to see whether it changed and to save it; state that lasts
    // one connection or one fight is left out.
    virtual void keep(Archive&) {}
    // The lists that keep() names of which only the newest so many are kept, by name, each in the order of arrival: a
    // saved account that holds more has the oldest left out before it is read, as a mail server expires them.
    virtual std::map<std::string, size_t, std::less<>> newestKept() const { return {}; }

protected:
    Server& server() const { return *m_server; }
    Account& account() const;

private:
    friend class Server;

    Server* m_server = nullptr;
    std::string m_name;
};
} // namespace standin
