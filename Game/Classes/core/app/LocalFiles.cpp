/*
 * Keeps the account and the promotion counters in small XML files in the writable folder, and
 * offers plain append and delete for other files there. Values travel between the files and the
 * singletons that own them: saving gathers them into the attributes of one element, and loading
 * hands back only those attributes that are present, so a missing or damaged file changes nothing.
 * The account has to be loaded before a login can use the stored id and key. A failed account save
 * is shown to the player, while a failed promotion save passes silently.
 */
#include "core/app/LocalFiles.h"

#include "Engine/io/Files.h"
#include "core/Tinyxml_loader.h"
#include "core/app/GameLogic.h"
#include "core/app/Language.h"
#include "core/app/VersionManager.h"
#include "platform/account/AuthManager.h"
#include "player/Player.h"
#include "screens/activity/LinkExtensionUI.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/text/Localised.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <tinyxml.h>
#include <utility>

namespace
{
constexpr const char* kAccountFile = "user.tmp";
constexpr const char* kPromotionFile = "data.tmp";
// The main player's id from the start until an account arrives.
constexpr int64_t kIdBeforeAnAccount = -1;

// Joins without a separator, so the writable path has to end with one.
std::string pathOf(const char* name)
{
    return engine::Files::writablePath() + name;
}

// These files are one element, "List", whose attributes hold the values. False when the file does not hold them.
bool writeList(const char* name, std::initializer_list<std::pair<const char*, std::string>> values,
               engine::Files::Access access)
{
    TiXmlElement list("List");
    for (const auto& [attribute, value] : values)
        list.SetAttribute(attribute, value.c_str());

    TiXmlDocument document;
    document.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    document.InsertEndChild(list);
    const std::string text = printXml(document);
    // A refused write still counts as kept if the file already holds exactly this text, for
    // example when the same account is saved again. An unreadable file compares unequal and gives
    // false.
    return engine::Files::write(pathOf(name), text, access) ||
           engine::Files::read(pathOf(name), engine::Files::Kind::Text) == text;
}

// Without attributes when the file is missing or damaged: half an account id would be someone else's.
TiXmlElement readList(const char* name)
{
    const Tinyxml_loader::Document document = Tinyxml_loader::LoadTiXmlCodument(pathOf(name).c_str());
    const bool isWhole = document && !document->Error() && document->RootElement();
    // Returns a copy, because the root element belongs to the document, which does not outlive
    // this function.
    return isWhole ? *document->RootElement() : TiXmlElement("List");
}

// An absent attribute leaves its value untouched. Without "UserID" the player keeps the id from
// the start, -1, which SaveLocalFile takes for no account.
void readCredentials(const TiXmlElement& list)
{
    if (const char* id = list.Attribute("UserID"))
        GetMainPlayer()->SetUserId(std::atoll(id));
    if (const char* key = list.Attribute("Access"))
        AuthManager::singleton()->SetAccessKey(key);
    if (const char* bound = list.Attribute("Bind"))
        AuthManager::singleton()->SetBound(std::atoi(bound) > 0);
}
} // namespace

// CStr points into the printer's own buffer, so the text is copied into the returned string before
// the printer goes away.
std::string printXml(const TiXmlDocument& document)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return printer.CStr();
}

void SaveLocalFile()
{
    const Player* player = GetMainPlayer();
    // The player starts with -1, so a start that ends before its account arrives has no id either: neither is saved.
    // Any other id is an account, whatever its sign.
    if (player->GetUserId() == 0 || player->GetUserId() == kIdBeforeAnAccount)
        return;

    // The file is rebuilt from the current values at every save; nothing of its earlier content is
    // merged in.
    const AuthManager* account = AuthManager::singleton();
    const bool isKept = writeList(kAccountFile,
                                  {{"Version", VersionManager::singleton()->GetVersion()},
                                   {"GameCenterID", account->GetGameCenterId()},
                                   {"UserType", std::to_string(player->GetUserType())},
                                   {"UserName", player->GetUserName()},
                                   {"UserID", std::to_string(player->GetUserId())},
                                   {"Access", account->GetAccessKey()},
                                   {"Bind", account->IsBound() ? "1" : "0"}},
                                  engine::Files::Access::OwnerOnly);
    // Without the file, the next start asks for a new account, and this one is lost to the player.
    if (!isKept)
        warnThatFilesAreNotKept();
}

void warnThatFilesAreNotKept()
{
    static bool isWarned = false;
    // The exchange marks the warning as given before the box opens, so further failed saves in
    // this run stay quiet.
    if (!std::exchange(isWarned, true))
        CMessageBoxMgr::singleton()->showMultiButton({.info = localised("error_files_not_kept")});
}

void GameLogic::_openLacolFile()
{
    const TiXmlElement list = readList(kAccountFile);
    if (const char* id = list.Attribute("GameCenterID"))
        AuthManager::singleton()->SetGameCenterId(id);
    if (const char* type = list.Attribute("UserType"))
        GetMainPlayer()->SetUserType(std::atoi(type));
    if (const char* name = list.Attribute("UserName"))
        GetMainPlayer()->SetUserName(name);
    // The edition with third-party accounts takes neither id nor key from the file; there they
    // come from the other service through AuthManager.
    if (g_Lang != kLangThirdPartyAccounts)
        readCredentials(list);
}

// The result of the write is ignored: losing it costs only the count of pop-ups shown, not an
// account.
void GameLogic::saveDataLocalFile()
{
    const LinkExtensionUI* promotion = LinkExtensionUI::singleton();
    writeList(kPromotionFile,
              {{"SoftwearExtensionDate", promotion->getShowTimes()},
               {"SoftwearExtensionWasShowed", std::to_string(promotion->getTodayShowTimes())}},
              engine::Files::Access::Everyone);
}

// Must use the same attribute names as saveDataLocalFile. Loading calls it in its second frame.
void GameLogic::openDataLocalFile()
{
    const TiXmlElement list = readList(kPromotionFile);
    if (const char* date = list.Attribute("SoftwearExtensionDate"))
        LinkExtensionUI::singleton()->setShowTimes(date);
    if (const char* count = list.Attribute("SoftwearExtensionWasShowed"))
        LinkExtensionUI::singleton()->setTodayShowTimes(std::atoi(count));
}

void saveLocalFile(const char* name, const char* format, ...)
{
    // Mode "a" creates a missing file and adds to an existing one. If it cannot be opened, the
    // line is dropped without a word.
    std::FILE* file = std::fopen(pathOf(name).c_str(), "a");
    if (!file)
        return;
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputs("\r\n", file);
    std::fclose(file);
}

void appendLocalFile(const char* name, const std::string& text)
{
    std::FILE* file = std::fopen(pathOf(name).c_str(), "a");
    if (!file)
        return;
    // Written by length, not as a format, so percent signs and zero bytes in the text go through
    // unchanged.
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

void deleteLocalFile(const char* name)
{
    // The result is ignored, so deleting a file that does not exist does nothing.
    std::remove(pathOf(name).c_str());
}
