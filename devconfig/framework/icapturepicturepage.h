#ifndef ICAPTUREPICTUREPAGE_H
#define ICAPTUREPICTUREPAGE_H

#include <QString>

// A page that shows a snapshot of the bound channel: it asks with its catchPicture()
// signal and takes the picture the hub brought.
class ICapturePicturePage
{
public:
    virtual ~ICapturePicturePage() = default;
    virtual void onUpdateCapturePic(const QString &path) = 0;
};

#endif // ICAPTUREPICTUREPAGE_H
