#ifndef IRULEPICTUREPAGE_H
#define IRULEPICTUREPAGE_H

#include <QString>

// A page that draws rules over snapshots: it asks with its catchRulePicture(int) and
// ptzControllOrder(int, int, int, int, int) signals and takes each picture with its kind.
class IRulePicturePage
{
public:
    virtual ~IRulePicturePage() = default;
    virtual void onUpdateRuleCapturePic(const QString &path, int kind) = 0;
};

#endif // IRULEPICTUREPAGE_H
