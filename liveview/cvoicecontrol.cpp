/*
 * Builds the voice popup as a parentless menu of fixed size.
 */
#include "liveview/cvoicecontrol.h"

CVoiceControl::CVoiceControl()
    : QMenu(nullptr)
{
    setFixedSize(30, 70);
}
