// Plays the Java side of a phone: device texts, the browser, a placeholder for the web view, and exit. The desktop has
// no Facebook account, and no Google account unless a script gives it some; it says so where the client waits for an
// answer. Its only store is the stand-in's.
#pragma once

#include "Desktop/Panel.h"
#include "Desktop/StoreSheet.h"
#include "Engine/io/JavaClass.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace desktop
{
class PhoneServices
{
public:
    // Under a script, calls are recorded, no browser is opened, and the device id is the same in every run.
    explicit PhoneServices(bool scripted);
    ~PhoneServices();
    PhoneServices(const PhoneServices&) = delete;
    PhoneServices& operator=(const PhoneServices&) = delete;

    // Takes the place of the phone's store. It tells what a product is and costs, and is paid for it: it gets the
    // product and the account of each payment that the player agrees to, and says whether it went through.
    struct Offer
    {
        std::string product;
        std::string price;
    };
    struct Store
    {
        std::function<std::optional<Offer>(const std::string& product)> describe;
        std::function<bool(const std::string& product, const std::string& account)> charge;
    };
    // Each payment first asks the player, with the product, its price, and Buy or Cancel.
    void setStore(Store store) { m_store = std::move(store); }
    // Where the web view loads its pages from: the page at an address, or none when it cannot be loaded here.
    using WebPages = std::function<std::optional<std::string>(const std::string& address)>;
    void setWebPages(WebPages pages) { m_webPages = std::move(pages); }

    // Like a phone, the services never answer inside the call. The frame loop calls this before each frame.
    void deliverAnswers();

    // The Google accounts of the phone, joined by "#". Each gives a token to the client; without any, the phone says
    // there is no account.
    void setGoogleAccounts(const std::string& accounts) { m_googleAccounts = accounts; }

    bool exitRequested() const { return m_exitRequested; }
    // Under a script, the newest calls, oldest first: far more than a script asks about, so that a long run does not
    // keep every web view that it opened.
    static constexpr std::size_t kMostRecordedCalls = 1'000;
    const std::deque<engine::JavaCall>& recordedCalls() const { return m_recordedCalls; }

private:
    engine::JavaResult answer(const engine::JavaCall& call) const;
    void act(const engine::JavaCall& call);
    void answerGoogleToken(const std::string& account) const;
    void showWebPage(const std::string& address);
    void pay(const std::vector<engine::JavaArgument>& productAndAccount);
    void settlePayment(const std::string& product, const std::string& account, const Offer& offer, bool buy);
    void showMessage(const std::string& text);
    void placeWebView(const std::vector<engine::JavaArgument>& pixels);

    bool m_scripted;
    bool m_exitRequested = false;
    std::string m_deviceId;
    std::string m_googleAccounts;
    std::deque<engine::JavaCall> m_recordedCalls;
    std::vector<std::function<void()>> m_answers;
    Store m_store;
    WebPages m_webPages;
    Panel m_webView;
    Panel m_messageBox;
    StoreSheet m_storeSheet;
};

// Whether a link may be handed to the browser: http or https, with no blanks or control characters.
bool isWebLink(const std::string& url);
} // namespace desktop
