// The promotion service: one offer of another game, with its picture, for whoever asks. Orders give it the other
// answers that such a service may give.
#include "Engine/io/Files.h"
#include "standin/Server.h"

#include <json/json.h>
#include <zlib.h>

#include <cstdint>
#include <string>

namespace standin
{
namespace
{
constexpr const char* kPicturePath = "/offer/harbour.png";
constexpr const char* kPictureFile = "resource/ui/link/offer.png";

// What the service answers.
enum class Answer
{
    Offer,
    BrokenPicture, // The picture's bytes are no picture.
    HugePicture,   // A PNG whose head names 60,000 pixels a side, in a few dozen bytes.
    WrongShape,    // The members have other types than the service's.
    Taken,         // The player has taken the offer already.
    Unsafe,        // Its addresses lead elsewhere than the web.
    TooDeep,       // Well formed and short, but nested deeper than a reader goes.
    HugeError,     // An error number beyond 64 bits.
};

const std::map<std::string, Answer> kAnswers = {{"offer", Answer::Offer},
                                                {"broken-picture", Answer::BrokenPicture},
                                                {"huge-picture", Answer::HugePicture},
                                                {"wrong-shape", Answer::WrongShape},
                                                {"taken", Answer::Taken},
                                                {"unsafe", Answer::Unsafe},
                                                {"too-deep", Answer::TooDeep},
                                                {"huge-error", Answer::HugeError}};

// The signature and the head of a PNG of 60,000 x 60,000 pixels, with no data after it.
std::string hugePng()
{
    constexpr std::uint32_t kSide = 60000;
    std::string head = "IHDR";
    for (int copy = 0; copy < 2; ++copy)
        for (int shift = 24; shift >= 0; shift -= 8)
            head += static_cast<char>(kSide >> shift & 0xff);
    head += std::string("\x08\x06\0\0\0", 5);
    const std::uint32_t check = crc32(0, reinterpret_cast<const Bytef*>(head.data()), head.size());
    std::string bytes = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12) + head;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(check >> shift & 0xff);
    return bytes;
}

class Promotion : public Feature
{
public:
    void install() override
    {
        server().publishUrl("SoftwareExtensionUrlGetData",
                            "/offer?game=%d&user=%s&platform=%s&device=%s&model=%s&system=%s");
        server().onWeb("/offer", [this](const WebRequest&) { return WebReply{offer()}; });
        server().onWeb(kPicturePath, [this](const WebRequest&) { return picture(); });
        server().onOrder("offer", "offer|broken-picture|huge-picture|wrong-shape|taken|unsafe|too-deep|huge-error",
                         [this](const Words& words) {
                             const auto answer = words.size() == 1 ? kAnswers.find(words[0]) : kAnswers.end();
                             if (answer != kAnswers.end())
                                 m_answer = answer->second;
                             return answer != kAnswers.end();
                         });
    }

private:
    std::string offer() const
    {
        Json::Value root;
        if (m_answer == Answer::Taken)
        {
            root["error"] = 20003;
            return root.toStyledString();
        }
        if (m_answer == Answer::TooDeep)
        {
            constexpr std::size_t kLevels = 1500;
            return R"({"error":0,"result":)" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}";
        }
        if (m_answer == Answer::HugeError)
            return R"({"error":18446744073709551615})";
        Json::Value result;
        result["id"] = "7";
        result["title"] = "Tidewatch Harbour";
        result["content"] = "Build a harbour and sail its ships.";
        result["img"] = server().webAddress() + kPicturePath;
        result["points"] = "0";
        result["point_name"] = "";
        result["target_app_sign"] = "com.example.tidewatch";
        result["click_url"] = "https://store.example/tidewatch";
        if (m_answer == Answer::Unsafe)
        {
            result["img"] = "file:///etc/hostname";
            result["click_url"] = "intent://store.example/tidewatch";
        }
        if (m_answer == Answer::WrongShape)
        {
            result["title"] = 7;
            result["img"] = Json::Value(Json::arrayValue);
        }
        root["error"] = 0;
        root["result"] = result;
        // Services of this kind put a word before their object.
        return "offer:" + root.toStyledString();
    }

    WebReply picture() const
    {
        if (m_answer == Answer::BrokenPicture)
            return {"\x89PNG but not really"};
        if (m_answer == Answer::HugePicture)
            return {hugePng()};
        const std::optional<std::string> bytes =
            engine::Files::read(engine::Files::fullPath(kPictureFile), engine::Files::Kind::Picture);
        return bytes ? WebReply{*bytes} : WebReply{.status = WebReply::kNotFound};
    }

    Answer m_answer = Answer::Offer;
};

const Feature::Registration<Promotion> registration("promotion");
} // namespace
} // namespace standin
