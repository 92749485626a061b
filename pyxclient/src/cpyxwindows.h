// Play windows: the widgets registered under play-window numbers, their
// rendering switches, colours and the drawing callbacks of the live pages.
#pragma once

#include <pyxclient/PYXClient.h>

#include <QPointer>
#include <QWidget>

#include <array>

class CPyxWindows
{
public:
    static constexpr int kWindows = 448;
    static constexpr int kPages = 4;

    static bool validWindow(int wndNo) { return wndNo >= 0 && wndNo < kWindows; }

    struct Window
    {
        QPointer<QWidget> widget;
        bool registered = false;
        bool playbackGrid = false;
        bool renderOn = true;
        int32_t colour[4] = {64, 64, 64, 64};
        PYX_PosCallback posCallback = nullptr;   // of the latest playback
        void* posUser = nullptr;
        int framesMade = 0;
        int framesPainted = 0;
        int callbackCalls = 0;
    };

    struct Page
    {
        PYX_DrawCallback callback = nullptr;
        void* user = nullptr;
    };

    void clear();
    Window& window(int wndNo) { return m_windows[size_t(wndNo)]; }
    Page& page(int index) { return m_pages[size_t(index)]; }

private:
    std::array<Window, kWindows> m_windows;
    std::array<Page, kPages> m_pages;
};
