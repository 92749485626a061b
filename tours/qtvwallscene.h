#ifndef QTVWALLSCENE_H
#define QTVWALLSCENE_H

#include <QGraphicsScene>
#include <QMap>
#include <QStringList>

class CDecoderItem;
struct sPreProgram;

// The video wall of the decoder page: the windows of one scheme as decoder items. In
// edit mode decoders are dropped from the page's decoder tree and every move or resize
// goes into the scheme's window records at once.
class QTVWallScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit QTVWallScene(QObject *parent = nullptr);

    void setEditable(bool editable);
    bool isEditable() const { return m_editable; }
    void loadPreProgram(sPreProgram *scheme);
    sPreProgram *preProgram() const { return m_scheme; }
    // Forgets the scheme (removed or none left); the wall must be cleared first.
    void resetPreProgram() { m_scheme = nullptr; }
    bool removeDecoder(long deviceId);
    CDecoderItem *decoderItem(long deviceId) const { return m_items.value(deviceId, nullptr); }
    QMap<long, CDecoderItem *> decoderItems() const { return m_items; }
    virtual QStringList mimeTypes() const;

signals:
    void doubleClicked(long deviceId);
    void rightClicked(long deviceId);

public slots:
    void clear();
    void onDeviceDisconnect(long deviceId);
    void onDeviceConnect(long deviceId);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    void addItem(CDecoderItem *item, long deviceId);

    sPreProgram *m_scheme = nullptr;
    bool m_dragIsDecoder = false;
    bool m_editable = false;
    QMap<long, CDecoderItem *> m_items;
};

#endif // QTVWALLSCENE_H
