#ifndef VIDEOWNDTYPES_H
#define VIDEOWNDTYPES_H

// Buttons a pane reports in CVideoWnd::wndBtnClicked and is told in CVideoWnd::SetBtnCheck.
enum Btn_Type_EX
{
    BTN_STOP = 0,
    BTN_RECORD = 1,
    BTN_CAPTURE = 2,
    BTN_AUDIO = 3,
    BTN_OPEN = 4,
    BTN_PLAY = 5,
    BTN_FAST = 6,
    BTN_SLOW = 7,
    BTN_CONFIG = 8
};

// First parameter of a pane's sig_wndMesInfo.
enum WndMessage_type
{
    WND_MSG_SLIDER = 0, // int: playback slider position 0 to 1000
    WND_MSG_SPEED = 1,  // int: play speed code
    WND_MSG_UNUSED = 2,
    WND_MSG_TITLE = 3, // text: title-bar text
    WND_MSG_TEXT = 4   // text: drawn across the video surface; int: the characters of its end kept whole
};

// Window types of a video area; each selects the pane class and the surface kind.
enum VideoWndType
{
    VIDEO_WND_LIVE = 0,
    VIDEO_WND_PLAYBACK = 2,
    VIDEO_WND_DECODER = 3,
    VIDEO_WND_EMAP = 4,
    VIDEO_WND_LIVE_SPARE = 5,
    VIDEO_WND_TOUR = 6
};

// Surface status: idle, playing with title bar, playing without title bar.
enum VideoWndStatus
{
    WND_STATUS_IDLE = 0,
    WND_STATUS_PLAYING = 1,
    WND_STATUS_PLAYING_NO_TITLE = 2
};

// Mouse mode of a surface: nothing, PTZ by drag, zoom rectangle (any other value).
enum VideoMouseMode
{
    MOUSE_MODE_NONE = 0,
    MOUSE_MODE_PTZ = 1,
    MOUSE_MODE_ZOOM = 2
};

// Page display modes of CVideoWindow.
enum VideoShowMode
{
    SHOW_MODE_GRID = 0,
    SHOW_MODE_SINGLE = 1,
    SHOW_MODE_ENLARGED = 2
};

// Largest number of panes an area shows.
constexpr int kMaxVideoPanes = 64;

#endif // VIDEOWNDTYPES_H
