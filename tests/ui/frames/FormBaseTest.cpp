// The life of an older frame once it has a layout: binding once, texts again only for a new language, data on every
// show, centring, the swell as it opens, closing by its close control and coming back as an owner.

#include "ui/frames/FormBase.h"
#include "Engine/base/WeakRef.h"
#include "OlderFrameTest.h"
#include "core/app/Language.h"

namespace
{

class CountingFrame : public FormBase
{
public:
    explicit CountingFrame(std::string layout) : FormBase(std::move(layout)) { m_center = true; }

    int binds = 0;
    int texts = 0;
    int data = 0;

protected:
    void _initUI() override
    {
        ++binds;
        if (!m_pFrame)
            m_pFrame.reset(D_Frame::createWithFile(GetLayoutFile()));
        FormBase::_initUI();
    }
    void _setText() override
    {
        ++texts;
        FormBase::_setText();
    }
    void _initData() override { ++data; }
};

constexpr const char* kLayout = R"(<Layout Name="plain" W="400" H="300">
    <Label Name="TitleLabel" W="300" H="40" X="50" Top="0" Color="200,200,200"/>
    <Image Name="CloseImg" W="50" H="50" Right="0" Top="0" Touch="1"/>
</Layout>)";

using FormBaseTest = OlderFrameTest;

TEST_F(FormBaseTest, AFrameBindsOnceRedoesItsTextsForANewLanguageAndClosesByItsControl)
{
    auto frame = std::make_unique<CountingFrame>(addFrame("plain.xml", kLayout));
    EXPECT_FALSE(frame->IsShow());
    frame->Show();
    EXPECT_TRUE(frame->IsShow());
    EXPECT_EQ(frame->GetFrame()->GetPosition(), engine::Point(312, 234));
    auto* title = frame->GetFrame()->Get<D_Label>("TitleLabel");
    EXPECT_EQ(title->GetColor(), (engine::Color3{0, 0, 0})) << "a plain-font title is black";
    frame->SetTitle("Keep");
    EXPECT_EQ(title->GetText(), "Keep");

    // The swell: up by 6 % in a tenth of a second, and back.
    D_Canvas* root = frame->GetFrame()->GetCanvas();
    advance(0.1f);
    EXPECT_GT(root->getScale(), 1.03f);
    advance(0.3f);
    EXPECT_FLOAT_EQ(root->getScale(), 1);

    tapControl(frame->GetFrame()->GetControl("CloseImg"));
    EXPECT_FALSE(frame->IsShow());
    frame->Show();
    EXPECT_EQ(std::tuple(frame->binds, frame->texts, frame->data), std::tuple(1, 1, 2));
    g_Lang = 1;
    frame->Close();
    frame->Show();
    EXPECT_EQ(std::tuple(frame->binds, frame->texts, frame->data), std::tuple(1, 2, 3));
    g_Lang = 2;

    // An owner comes back without its data being set again.
    frame->Close();
    frame->ShowFrame();
    EXPECT_TRUE(frame->IsShow());
    EXPECT_EQ(frame->data, 3);

    const engine::WeakRef<D_Canvas> layout(root);
    frame.reset();
    advance();
    EXPECT_EQ(layout.get(), nullptr);
}

} // namespace
