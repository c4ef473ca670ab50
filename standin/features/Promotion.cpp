// The promotion service: one offer of another game, with its picture, for whoever asks. Orders give it the other
// answers that such a service may give.
#include "Engine/io/Files.h"
#include "standin/Server.h"

#include <json/json.h>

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
    WrongShape,    // The members have other types than the service's.
    Taken,         // The player has taken the offer already.
    Unsafe,        // Its addresses lead elsewhere than the web.
    TooDeep,       // Well formed and short, but nested deeper than a reader goes.
    HugeError,     // An error number beyond 64 bits.
};

const std::map<std::string, Answer> kAnswers = {{"offer", Answer::Offer},
                                                {"broken-picture", Answer::BrokenPicture},
                                                {"wrong-shape", Answer::WrongShape},
                                                {"taken", Answer::Taken},
                                                {"unsafe", Answer::Unsafe},
                                                {"too-deep", Answer::TooDeep},
                                                {"huge-error", Answer::HugeError}};

class Promotion : public Feature
{
public:
    void install() override
    {
        server().publishUrl("SoftwareExtensionUrlGetData",
                            "/offer?game=%d&user=%s&platform=%s&device=%s&model=%s&system=%s");
        server().onWeb("/offer", [this](const WebRequest&) { return WebReply{offer()}; });
        server().onWeb(kPicturePath, [this](const WebRequest&) { return picture(); });
        server().onOrder("offer", "offer|broken-picture|wrong-shape|taken|unsafe|too-deep|huge-error",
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
        const std::optional<std::string> bytes = engine::Files::read(engine::Files::fullPath(kPictureFile));
        return bytes ? WebReply{*bytes} : WebReply{.status = WebReply::kNotFound};
    }

    Answer m_answer = Answer::Offer;
};

const Feature::Registration<Promotion> registration("promotion");
} // namespace
} // namespace standin
