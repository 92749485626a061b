/*
 * Builds the path of a face's attribute picture from four fields; the struct overload reads gender
 * and attribute1 to attribute3, in that order.
 */
#include "faceattributes.h"

#include "core/capppaths.h"

QString faceAttributePicture(int gender, int first, int second, int third)
{
    // For example, gender 2, first 0, second -1 and third 5 give "1001.png": only values above 0
    // become 1.
    return CAppPaths::programFolder() + QStringLiteral("/face/")
           + QStringLiteral("%1%2%3%4.png")
                 .arg(gender > 0 ? 1 : 0)
                 .arg(first > 0 ? 1 : 0)
                 .arg(second > 0 ? 1 : 0)
                 .arg(third > 0 ? 1 : 0);
}

QString faceAttributePicture(const PYX_AIFaceInfo_CV_Face &face)
{
    return faceAttributePicture(face.gender, face.attribute1, face.attribute2, face.attribute3);
}
