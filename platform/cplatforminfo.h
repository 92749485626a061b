#ifndef CPLATFORMINFO_H
#define CPLATFORMINFO_H

// Facts about the windowing system that the program scales by.
class CPlatformInfo
{
public:
    // Height of a window caption in pixels. Linux window managers draw their own
    // captions, so this is the reference height 22 unless overridden.
    static int captionHeight();
    // Override for tests and for systems that report another height; 0 or less is kept
    // as given (callers treat it as "do not scale").
    static void setCaptionHeight(int height);
    static void resetCaptionHeight();

private:
    CPlatformInfo() = delete;
};

#endif // CPLATFORMINFO_H
