// What a hero camp and its battle car share: the bubble that tells what their hero needs, and the menu entry that
// refills the hero's soldiers or finishes their training.
#pragma once

#include "city/CCityHeroAttachManager.h"
#include "city/controllers/CCityController.h"
#include "net/MsgId.h"

class ClientHeroInfo;
class SoldierInfo;
struct TextInfo;

class CCityBaseCampController : public CCityController, public ICityHeroAttachManagerListener
{
public:
    ~CCityBaseCampController() override;

    void doAddSoldier(int heroId);
    void doFinishAddSoldier(int heroId);

protected:
    // A box in which the player pays gems for something about a hero. Confirming sends the request even without enough
    // gems: the server decides.
    struct GemOffer
    {
        const TextInfo& title;
        const TextInfo& text;
        const char* buttonKey;
        const char* shortButtonKey; // In its place, when the player cannot pay.
        int price;
        MsgId request;
        int heroId;
    };

    CCityBaseCampController() = default;

    // Follows the stationing and the player's heroes from now on.
    void listenToHeroes();
    virtual bool isConcernedWith(const ClientHeroInfo& hero) const = 0;
    virtual void onHeroChanged() = 0;

    // With `showsForce`, a hero whose troop is complete gets a bubble too.
    void updateNotice(int heroId, bool showsForce);
    void addAddSoldierMenu(int heroId, MenuEntries& entries);
    void showGemOffer(const GemOffer& offer);

private:
    void _showTraining(const SoldierInfo* soldier);
    void _showForce(const ClientHeroInfo& hero, bool isTraining);
    // For a box's answer, which may come when the building is gone.
    std::function<void()> _menuCloser() const;
};
