#ifndef MODELDRAGNODES_H
#define MODELDRAGNODES_H

#include <QList>
#include <QMap>
#include <QVariant>

class QMimeData;

// The item-model drag format of the shared device trees.
inline const char *const kModelDragFormat = "application/x-qabstractitemmodeldatalist";

// The item data of every dragged node, in drag order; empty when the data carries none.
QList<QMap<int, QVariant>> modelDragNodes(const QMimeData *mime);

#endif // MODELDRAGNODES_H
