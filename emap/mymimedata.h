#ifndef MYMIMEDATA_H
#define MYMIMEDATA_H

#include <QMimeData>
#include <QStringList>

// Drag data of a channel on its way to a map: always answers for "mydata" and "id",
// whatever was set; the channel's item id travels as the "id" data.
class MyMimeData : public QMimeData
{
    Q_OBJECT

public:
    MyMimeData();

    bool hasFormat(const QString &format) const override;
    void setItem(void *item) { m_item = item; }
    void *item() const { return m_item; }

private:
    void *m_item = nullptr;
    QStringList m_formats;
};

#endif // MYMIMEDATA_H
