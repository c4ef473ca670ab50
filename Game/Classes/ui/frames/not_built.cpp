#include "core/NotBuilt.h"
#include "ui/frames/FormBase.h"

void FormBase::Show()
{
    NOT_BUILT();
}

void FormBase::Close()
{
    NOT_BUILT();
}
