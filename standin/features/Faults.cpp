// The orders with which a script makes the servers misbehave, or speaks for them.
#include "standin/Server.h"
#include "standin/base/ScriptWords.h"

#include <algorithm>

namespace standin
{
namespace
{
// Each handler returns whether the order was carried out, and false also covers an order that
// needs a connection when there is none. A bare "drop", "silent" and "push" act at once; the
// others leave their settings in server().faults().
class Faults : public Feature
{
public:
    void install() override
    {
        server().onOrder("drop", "[at|after ID [TIMES]]", std::bind_front(&Faults::drop, this));
        server().onOrder("silent", "[off], once connected", std::bind_front(&Faults::goSilent, this));
        server().onOrder("refuse", "ID CODE", std::bind_front(&Faults::refuse, this));
        server().onOrder("push", "ID [TYPE@OFFSET=VALUE...], once connected", std::bind_front(&Faults::push, this));
        server().onOrder("http", "down|up [PATH]", std::bind_front(&Faults::switchWeb, this));
        server().onOrder("die", "after ID", [this](const Words& words) {
            const std::optional<MsgId> id =
                words.size() == 2 && words[0] == "after" ? parseMessageId(words[1]) : std::nullopt;
            // An order that cannot be read stores no id, and so also takes back one given earlier.
            server().faults().deathAfter = id;
            return id.has_value();
        });
    }

private:
    // Without words it cuts both connections at once. Otherwise it stores a number of drops for
    // one message id, in a separate table for "at" and for "after".
    bool drop(const Words& words)
    {
        if (words.empty())
        {
            server().loginPort().drop("as ordered");
            server().gamePort().drop("as ordered");
            return true;
        }
        if (words.size() < 2 || words.size() > 3 || (words[0] != "at" && words[0] != "after"))
            return false;
        const std::optional<MsgId> id = parseMessageId(words[1]);
        // Without TIMES the number is 1. It replaces the number stored for that id rather than
        // adding to it.
        const std::optional<int64_t> times = words.size() == 3 ? parseNumber(words[2]) : 1;
        Server::Faults& faults = server().faults();
        if (id && times)
            (words[0] == "at" ? faults.dropsLeft : faults.dropsAfterSending)[*id] = static_cast<int>(*times);
        return id && times;
    }

    // No words turn the silence on and "off" ends it; both need the game connection.
    bool goSilent(const Words& words)
    {
        if (!server().gamePort().isConnected() || (!words.empty() && words != Words{"off"}))
            return false;
        server().gamePort().setSilent(words.empty());
        return true;
    }

    // Both words must parse before anything is stored. A second order for the same id replaces its
    // code.
    bool refuse(const Words& words)
    {
        if (words.size() != 2)
            return false;
        const std::optional<MsgId> id = parseMessageId(words[0]);
        const std::optional<int64_t> code = parseNumber(words[1]);
        if (id && code)
            server().faults().refusalCodes[*id] = static_cast<int>(*code);
        return id && code;
    }

    bool push(const Words& words)
    {
        const std::optional<MsgId> id = words.empty() ? std::nullopt : parseMessageId(words[0]);
        if (!id || !server().gamePort().isConnected())
            return false;

        // The writer needs its full length up front, so the fields are parsed first and written
        // afterwards. One bad field refuses the whole order before anything is sent. The message
        // reaches as far as the furthest field, but is never shorter than the head: 4 bytes at
        // offset 40 need a length of at least 44.
        std::vector<Field> fields;
        size_t length = MsgHead::kServerSize;
        for (const std::string& word : Words(words.begin() + 1, words.end()))
        {
            const std::optional<Field> field = parseField(word);
            if (!field)
                return false;
            fields.push_back(*field);
            length = std::max(length, field->offset + field->bytes.size());
        }

        MessageWriter message(*id, length);
        for (const Field& field : fields)
            message.bytes(field.offset, field.bytes);
        server().push(message);
        return true;
    }

    // Works on a set of paths, so taking the same path down twice has no further effect. "up
    // /bind" removes that entry alone and leaves the rest down, while "up" without a path removes
    // them all.
    bool switchWeb(const Words& words)
    {
        if (words.empty() || words.size() > 2 || (words[0] != "down" && words[0] != "up"))
            return false;
        const std::string path = words.size() == 2 ? words[1] : "";
        std::set<std::string>& down = server().faults().pathsDown;
        if (words[0] == "down")
            down.insert(path);
        else if (path.empty())
            down.clear();
        else
            down.erase(path);
        return true;
    }
};

const Feature::Registration<Faults> registration("faults");
} // namespace
} // namespace standin
