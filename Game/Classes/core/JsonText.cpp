#include "core/JsonText.h"

#include "core/Log.h"

#include <json/json.h>

namespace
{
// Far longer than any reply of the services (the longest, the shop's price list, is some kilobytes). The reader makes
// some 55 bytes of values for each byte of a reply of small values, so a reply as long as a download may be took
// gigabytes.
constexpr std::size_t kLongestReply = 4 * 1024 * 1024;
} // namespace

bool parseJsonReply(const std::string& text, Json::Value& root, const char* name)
{
    if (text.size() > kLongestReply)
    {
        LOG_ERROR("%s is not read: its %zu bytes of JSON are more than the %zu that a reply may hold.", name,
                  text.size(), kLongestReply);
        return false;
    }
    try
    {
        return Json::Reader().parse(text, root, /*collectComments*/ false);
    }
    catch (const Json::Exception&)
    {
        // The reader's answer to nesting that is too deep.
        return false;
    }
}
