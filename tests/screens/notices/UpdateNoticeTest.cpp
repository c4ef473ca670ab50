/*
 * Checks that the notice screen picks its title and its one visible layer by the type it is shown
 * with, and that a title label of another kind keeps the layout's text.
 */
#include "Engine/base/MissingContent.h"
#include "screens/notices/CAnnounceUI.h"
#include "support/UITest.h"
#include "ui/text/Localised.h"

namespace
{

class UpdateNoticeTest : public UITest
{
protected:
    static std::string title() { return CAnnounceUI::singleton()->member("m_pTextTitle").text(); }
    static bool shows(const char* layer) { return CAnnounceUI::singleton()->member(layer).isVisible(); }
};

TEST_F(UpdateNoticeTest, TheTypeChoosesTheTitleAndTheOneLayer)
{
    using enum eAnnounceType;
    // A null layer means that none of the three may show.
    const struct
    {
        eAnnounceType type;
        const char* title;
        const char* layer;
    } cases[] = {
        {Maintenance, "s_system_maintain_title", "m_pLayerMaintain"},
        {OptionalUpdate, "s_system_update_title", "m_pLayerUpdate"},
        {ForcedUpdate, "s_system_update_title", "m_pLayerUpdateForce"},
        {None, "s_system_update_title", nullptr},
    };
    for (const auto& [type, key, visibleLayer] : cases)
    {
        SCOPED_TRACE(static_cast<int>(type));
        // The notice is not closed between the cases, so each showing also has to hide the layer
        // of the one before.
        CAnnounceUI::singleton()->show(type);
        EXPECT_EQ(title(), textOf(key).str());
        // The null check comes first because a string view must not be compared with a null
        // pointer.
        for (const char* layer : {"m_pLayerMaintain", "m_pLayerUpdate", "m_pLayerUpdateForce"})
            EXPECT_EQ(shows(layer), visibleLayer && std::string_view(layer) == visibleLayer) << layer;
    }
}

TEST_F(UpdateNoticeTest, ATtfTitleKeepsItsLayoutText)
{
    // The layout has to be in place before the notice is shown. The layer must still appear
    // although the title cannot be filled.
    addLayout("system_maintain", R"(<group>
        <CCLabelTTF name="m_pTextTitle" text="Closed for repairs" fontSize="20"/>
        <group name="m_pLayerMaintain"/>
    </group>)");
    CAnnounceUI::singleton()->show(eAnnounceType::Maintenance);

    EXPECT_EQ(title(), "Closed for repairs");
    EXPECT_TRUE(shows("m_pLayerMaintain"));
    engine::MissingContent::take(); // The members that this layout leaves out.
}

} // namespace
