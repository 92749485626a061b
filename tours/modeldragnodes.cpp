/*
 * Decodes Qt's item-model drag data, a stream of row, column and role-map records, into the role
 * maps alone.
 */
#include "tours/modeldragnodes.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

QList<QMap<int, QVariant>> modelDragNodes(const QMimeData *mime)
{
    QList<QMap<int, QVariant>> nodes;
    if (!mime || !mime->hasFormat(QLatin1String(kModelDragFormat)))
        return nodes;
    QByteArray data = mime->data(QLatin1String(kModelDragFormat));
    QDataStream stream(&data, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        int row = 0;
        int column = 0;
        QMap<int, QVariant> roles;
        stream >> row >> column >> roles;
        // A short or corrupt record ends decoding; nodes read so far are kept.
        if (stream.status() != QDataStream::Ok)
            break;
        nodes.append(roles);
    }
    return nodes;
}
