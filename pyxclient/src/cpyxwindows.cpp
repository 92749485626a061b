/*
 * Resets every window and page to default values, dropping callbacks and runs.
 */
#include "cpyxwindows.h"

void CPyxWindows::clear()
{
    for (Window &w : m_windows)
        w = Window();
    for (Page &p : m_pages)
        p = Page();
}
