// The numbered pages of an older tutorial: a title, the page's number out of five, a guide picture that pops in, and
// a next button. Each page is made by the tutorial step that shows it; nothing makes the first one.
#pragma once

#include "core/ChaSingleton.h"
#include "ui/frames/FormBase.h"

class D_Canvas;
class D_Image;

class GuideStepFrame : public BaseFrame
{
public:
    explicit GuideStepFrame(std::string layoutFile);

    // Does nothing while the page is shown, so the picture does not pop in again.
    void Show() override;
    // Pops the guide picture in, when it is hidden.
    void playBegin();

protected:
    void _initUI() override;
    void _initData() override;
    virtual void onNextClick(D_Control* control);

    D_Canvas* m_pMainCanvas = nullptr;
    D_Control* m_pStepBtn = nullptr;
    D_Control* m_pTitleLabel = nullptr;
    D_Control* m_pNumLabel = nullptr;
    D_Image* m_pGuideImg = nullptr;
};

// What the pages have in common: a begin canvas with two texts, an end canvas, and a shade that draws back over a
// hundred ticks.
class GuidePageFrame : public GuideStepFrame
{
public:
    static constexpr int kShadeTicks = 100;
    static constexpr int kPopInTick = 20;

    int GetTickCount() const { return m_tickCount; }

protected:
    struct Page
    {
        const char* layout;
        unsigned beginTexts[2];
        const char* pageNumber;   // null leaves the page label as it is
        bool secondBegin = false; // the page has a second begin canvas, bound after the first
    };

    explicit GuidePageFrame(const Page& page);

    void _initUI() override;
    void _initData() override;
    void _setText() override;
    // One tick of the shade.
    void _playContent(float seconds);
    // Places the texts and picture of a begin canvas, from its top.
    void _layoutBegin(D_Canvas* canvas, unsigned firstText, unsigned secondText);

    D_Canvas* m_pBeginCanvas = nullptr;
    D_Canvas* m_pBeginCanvas2 = nullptr;
    D_Canvas* m_pEndCanvas = nullptr;
    D_Canvas* m_pContentCanvas = nullptr;
    D_Image* m_pShadeImg = nullptr;
    int m_tickCount = 0;

private:
    Page m_page;
};

class GuideFrameDungen : public GuidePageFrame, public ChaSingleton<GuideFrameDungen>
{
public:
    GuideFrameDungen();

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void onNextClick(D_Control* control) override;
};

class GuideFrameBarracks : public GuidePageFrame, public ChaSingleton<GuideFrameBarracks>
{
public:
    GuideFrameBarracks();

protected:
    void onNextClick(D_Control* control) override;
};

class GuideFrameDungenSelect : public GuidePageFrame, public ChaSingleton<GuideFrameDungenSelect>
{
public:
    GuideFrameDungenSelect();

protected:
    void _initUI() override;
    void onNextClick(D_Control* control) override;
};
