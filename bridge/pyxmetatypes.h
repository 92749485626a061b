#ifndef PYXMETATYPES_H
#define PYXMETATYPES_H

// The library's records that travel by value in signals, known to Qt's meta-type system.
#include <pyxclient/PYXClient.h>

#include <QMetaType>

Q_DECLARE_METATYPE(PYX_DeviceInfo)
Q_DECLARE_METATYPE(PYX_LanDeviceInfo)
Q_DECLARE_METATYPE(PYX_DeviceGroupInfo)
Q_DECLARE_METATYPE(PYX_LogInfo)
Q_DECLARE_METATYPE(PYX_RecordInfo)
Q_DECLARE_METATYPE(PYX_UserInfo)
Q_DECLARE_METATYPE(PYX_ProjectInfo)
Q_DECLARE_METATYPE(PYX_AIFaceInfo_CV_Face)
Q_DECLARE_METATYPE(PYX_AIFaceInfo_CV_Face *)

#endif // PYXMETATYPES_H
