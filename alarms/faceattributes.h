#ifndef FACEATTRIBUTES_H
#define FACEATTRIBUTES_H

#include <QString>

#include "bridge/pyxmetatypes.h"

// Faces a frame may carry, and the attribute picture of a face: the program
// folder's face/<gender><first><second><third>.png, each digit 1 when the field
// is above 0.
inline constexpr int kMaxFrameFaces = 30;

QString faceAttributePicture(int gender, int first, int second, int third);
QString faceAttributePicture(const PYX_AIFaceInfo_CV_Face &face);

#endif // FACEATTRIBUTES_H
