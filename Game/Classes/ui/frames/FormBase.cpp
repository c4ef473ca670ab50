#include "ui/frames/FormBase.h"

// Without a layout there is nothing to bring up or to hide.
void FormBase::Show() {}

void FormBase::Close() {}
