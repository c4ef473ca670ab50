/*
 * Counts references to decide a model's lifetime, and hides the HP bar once it is empty.
 */
#include "battle/IModel.h"

#include "battle/feedback/IBattleFeedback.h"

void IModel::setActionSpeedRatio(float ratio)
{
    IBattleFeedback::current().setActionSpeedRatio(ratio);
}

void IModel::addRef()
{
    ++m_refCount;
}

void IModel::release()
{
    // The count starts at 1, so a release without an addRef deletes the model.
    if (--m_refCount == 0)
        delete this;
}

void IModel::showAndUpdateHP(eModelHPBarStyle style, float ratio, int colour)
{
    constexpr double kEmptyBar = 0.000001;

    showHP(true, style);
    updateHP(ratio, colour);
    if (ratio < kEmptyBar)
        showHP(false, style);
}
