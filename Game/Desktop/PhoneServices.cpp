/*
 * Plays the part of the phone's Java side for the client. A call that wants a value is answered at
 * once by answer(), while a void call and a message box are queued and take effect at the next
 * deliverAnswers(). From there act() picks the effect by the method's name: a panel, a payment, an
 * exit or a callback into the client.
 */
#include "Desktop/PhoneServices.h"

#include "Engine/base/Director.h"
#include "Engine/base/Log.h"
#include "Engine/base/View.h"
#include "Engine/io/Files.h"
#include "Engine/io/MessageBox.h"
#include "platform/account/AuthManager.h"
#include "platform/account/CMD5.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/settings/GoogleAccountUI.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <random>

namespace desktop
{
namespace
{
// Fixed, so that a scripted run reports the same id each time and leaves the stored one alone.
constexpr const char* kScriptDeviceId = "desktop-script";
constexpr const char* kDeviceModel = "Linux desktop";
constexpr const char* kSystemVersion = "4.4";
constexpr int kSystemApiLevel = 19;

constexpr float kMessageHeight = 90;
constexpr float kMessageSeconds = 6;

// Made at random once per data folder, so that it tells nothing about the machine.
std::string storedDeviceId()
{
    // Needs the writable path to be set already. A missing, unreadable or empty file leads to a
    // new id.
    const std::string path = engine::Files::writablePath() + "device.id";
    std::string id = engine::Files::read(path, engine::Files::Kind::Text).value_or("");
    if (id.empty())
    {
        std::random_device random;
        id = CMD5::MDString(std::to_string(random()) + std::to_string(random()) + std::to_string(random()));
        engine::Files::write(path, id, engine::Files::Access::OwnerOnly);
    }
    return id;
}

bool opensBrowser(const std::string& method)
{
    return method == "openUrl" || method == "openBrowserSkip" || method == "browserToJump";
}

void openBrowser(const std::string& url)
{
    // The check comes first, so that nothing but a web link reaches the system's opener. The log
    // leaves the address out.
    if (!isWebLink(url) || SDL_OpenURL(url.c_str()) != 0)
        engine::logError("A link could not be opened in the browser");
}

// Empty, or 0, where the call has fewer arguments than the method takes.
std::string textArgument(const std::vector<engine::JavaArgument>& arguments, std::size_t index)
{
    return index < arguments.size() ? arguments[index].text() : std::string();
}

int numberArgument(const std::vector<engine::JavaArgument>& arguments, std::size_t index)
{
    return index < arguments.size() ? arguments[index].number() : 0;
}

// The query may hold the access key.
std::string withoutQuery(const std::string& url)
{
    // Without a question mark find() gives npos, and the whole address is kept.
    return url.substr(0, url.find('?'));
}

// What a page's headings and paragraphs say, a line each, without their markup.
std::string textOfPage(const std::string& page)
{
    // "<h1>News</h1><p>Hello</p>" becomes "News", an empty line and "Hello"; the break after the
    // last paragraph is trimmed at the end.
    std::string text;
    bool inTag = false;
    std::string tag;
    for (const char character : page)
    {
        if (character == '<')
        {
            inTag = true;
            tag.clear();
        }
        else if (character == '>' && inTag)
        {
            inTag = false;
            // Compared with the whole lower-case content of the tag. Closing tags carry no
            // attributes, which is why the blocks are recognised by their ends.
            const bool endsBlock = tag == "/h1" || tag == "/h2" || tag == "/p" || tag == "br" || tag == "/li";
            // No break is added before the first text or after an empty line, so empty blocks do
            // not pile up gaps.
            if (endsBlock && !text.empty() && !text.ends_with("\n\n"))
                text += tag == "/h1" || tag == "/p" ? "\n\n" : "\n";
        }
        else if (inTag)
            tag += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        else
            text += character;
    }
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}
} // namespace

bool isWebLink(const std::string& url)
{
    // The scheme must be in lower case. The unsigned type matters: as negative chars, bytes above
    // 127 would count as control characters and be refused.
    return (url.starts_with("http://") || url.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char character) { return character <= ' '; });
}

PhoneServices::PhoneServices(bool scripted)
    : m_scripted(scripted), m_deviceId(scripted ? kScriptDeviceId : storedDeviceId())
{
    // Both hooks hold this object's address until the destructor takes them away.
    engine::JavaClass::setServices([this](const engine::JavaCall& call) {
        if (m_scripted)
        {
            m_recordedCalls.push_back(call);
            // Drops the oldest call, so that a long script keeps just the latest ones.
            if (m_recordedCalls.size() > kMostRecordedCalls)
                m_recordedCalls.pop_front();
        }
        // The call is captured by value, as the reference may not outlive this hook. Queueing
        // keeps the client's callbacks from running inside the very call that asked for them.
        if (call.returns == engine::JavaCall::Returns::Void)
            m_answers.push_back([this, call] { act(call); });
        return answer(call);
    });
    engine::setMessageBoxPresenter([this](const std::string& message, const std::string& title) {
        m_answers.push_back([this, text = title + '\n' + message] { showMessage(text); });
    });
}

PhoneServices::~PhoneServices()
{
    engine::JavaClass::setServices(nullptr);
    engine::setMessageBoxPresenter(nullptr);
}

void PhoneServices::deliverAnswers()
{
    // The queue is swapped out first. An answer that leads to another call adds to the new queue,
    // which waits for the next delivery and leaves this loop undisturbed.
    for (const std::function<void()>& deliver : std::exchange(m_answers, {}))
        deliver();
}

engine::JavaResult PhoneServices::answer(const engine::JavaCall& call) const
{
    if (call.method == "getDeviceID")
        return m_deviceId;
    if (call.method == "MobileInfo" || call.method == "getDeviceInfo")
        return kDeviceModel;
    if (call.method == "getMobileVersion")
        return kSystemVersion;
    if (call.method == "MobileKernelVersion")
        return kSystemApiLevel;
    // An empty result, which is also what the void calls get.
    return {};
}

void PhoneServices::act(const engine::JavaCall& call)
{
    // The names have to match the client's spelling exactly: "getDiviceInfo" here is another call
    // than the "getDeviceInfo" in answer(). Names without a branch are ignored.
    const std::string& method = call.method;
    // In a scripted run these methods match no later branch either, so no browser opens and the
    // call is only recorded.
    if (opensBrowser(method) && !m_scripted)
        openBrowser(textArgument(call.arguments, 0));
    else if (method == "ExitGame" || method == "closeGameActive")
        m_exitRequested = true;
    else if (method == "setWebView")
        placeWebView(call.arguments);
    else if (method == "updateURL")
        showWebPage(textArgument(call.arguments, 0));
    else if (method == "removeWebView")
        m_webView.hide();
    else if (method == "pay")
        pay(call.arguments);
    else if (method == "getDiviceInfo")
        LinkExtensionUI::singleton()->setDeviceInfo(m_deviceId, kDeviceModel, kSystemVersion);
    else if (method == "checkApkExist")
        LinkExtensionUI::singleton()->checkApkExist(false);
    else if (method == "getGoogleAccountsInfo")
        GoogleAccountUI::singleton()->setAccountInfos(m_googleAccounts);
    else if (method == "getGoogleToken")
        answerGoogleToken(textArgument(call.arguments, 0));
    else if (method == "facebookLogin")
        AuthManager::singleton()->FbFail_CallBack();
}

void PhoneServices::showWebPage(const std::string& address)
{
    const std::optional<std::string> page = m_webPages ? m_webPages(address) : std::nullopt;
    // Fills the box that setWebView opened, and does nothing without one. The placeholder stands
    // in when there is no page source or it does not know the address.
    m_webView.setText(page ? textOfPage(*page) : "A phone shows this page here:\n" + withoutQuery(address));
}

void PhoneServices::answerGoogleToken(const std::string& account) const
{
    // The accounts are joined by '#', and the added marks make only whole names match: in
    // "#one#two#" the name "two" is found, but "tw" is not. With no accounts the list is "##",
    // which an empty name would match, hence the test for one below.
    const bool isKnown = ('#' + m_googleAccounts + '#').find('#' + account + '#') != std::string::npos;
    if (!account.empty() && isKnown)
        AuthManager::singleton()->GMailToken_CallBack("desktop-token-" + CMD5::MDString(account));
    else
        AuthManager::singleton()->GMailTokenFail_CallBack();
}

void PhoneServices::pay(const std::vector<engine::JavaArgument>& productAndAccount)
{
    if (!m_store.describe || !m_store.charge)
        return showMessage("A phone opens its store here.");
    // The store shows one payment at a time.
    if (m_storeSheet.isAsking())
        return;
    const std::string product = textArgument(productAndAccount, 0);
    const std::optional<Offer> offer = m_store.describe(product);
    if (!offer)
        return showMessage("The store does not sell this product. Nothing was charged.");
    // Everything is captured by value, because the player's answer can come after the arguments
    // are gone.
    m_storeSheet.ask(offer->product, offer->price,
                     [this, product, account = textArgument(productAndAccount, 1), offer = *offer](bool buy) {
                         settlePayment(product, account, offer, buy);
                     });
}

void PhoneServices::settlePayment(const std::string& product, const std::string& account, const Offer& offer, bool buy)
{
    // Declining ends the matter without a message. The store is charged nowhere but below, after a
    // yes.
    if (!buy)
        return;
    if (m_store.charge(product, account))
        showMessage("Payment complete: " + offer.product + ", " + offer.price + ".");
    else
        showMessage("The payment failed. Nothing was charged.");
}

void PhoneServices::showMessage(const std::string& text)
{
    const engine::Size window = engine::Director::shared().getWinSize();
    // A strip along the top edge: y grows upwards, so in a window 640 high it starts at 550. It
    // replaces a message that is still showing.
    m_messageBox.show({0, window.height - kMessageHeight, window.width, kMessageHeight}, text);
    m_messageBox.hideAfter(kMessageSeconds);
}

// The pixels are left, top, width and height.
void PhoneServices::placeWebView(const std::vector<engine::JavaArgument>& pixels)
{
    // An argument that is missing counts as 0.
    const auto pixel = [&pixels](std::size_t index) { return static_cast<float>(numberArgument(pixels, index)); };
    const engine::View& view = engine::View::shared();
    const engine::Size size(pixel(2), pixel(3));
    // The pixels count down from the top, while the box starts at its lower left corner: a top of
    // 100 and a height of 300 put that corner at pixel 400. The text stays empty until updateURL
    // brings a page.
    m_webView.show({view.toDesignPoint({pixel(0), pixel(1) + size.height}), size * (1 / view.getScale())}, "");
}
} // namespace desktop
