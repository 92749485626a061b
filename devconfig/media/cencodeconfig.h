/*
 * Declares the Encode Config container. As IBitRatePage it receives bit-rate and qualified-rate
 * lists and re-emits them at once to the media page; otherwise it only carries signals between its
 * pages and the screen's hub.
 */
#ifndef CENCODECONFIG_H
#define CENCODECONFIG_H

#include <QWidget>
#include "devconfig/framework/ibitratepage.h"
#include "devconfig/framework/ihubsavingpage.h"

class CEncodeMediaConfig;
class CEncodeSnapShotConfig;
class QShowEvent;
class QTabWidget;

// The "Encode Config" function: the media encode page as the only tab, Apply, OK and
// Cancel under it, and the relays between its pages and the screen's hub.
class CEncodeConfig : public QWidget, public IBitRatePage, public IHubSavingPage
{
    Q_OBJECT
public:
    explicit CEncodeConfig(QWidget *parent = nullptr);

    // Both pages are created with this widget as parent, so it owns and deletes them.
    CEncodeMediaConfig *mediaPage() const { return m_media; }
    CEncodeSnapShotConfig *snapshotPage() const { return m_snapshot; }

signals:
    void getConfig(int configId, char *record, int size);
    void saveConfig(int configId, char *record, int size);
    void updateMediaConfig(int configId);
    void updateEncodeSnapShotConfig();
    void notifySaveConfigResult(int configId, int result);
    void returnToMainPanel();
    void updateEncodeBitRateValue(int stream, char *values, int current);
    void updateQualifiedRate(int stream, char *rates);
    void getCodeStearmValue(char *record, int recordChannel, int stream, int *values);
    void getCodeStreamValueByFrameChanged(char *record, int recordChannel, char *previous, int stream,
                                          int *values);
    void getDeviceInfo(char *info);
    void updateCapturePic(const QString &path);

public slots:
    // The pointers pass through untouched; the media page reads them as int32_t arrays.
    void onUpdateEncodeBitRateValue(int stream, char *values, int current) override
    {
        emit updateEncodeBitRateValue(stream, values, current);
    }
    void onUpdateQualifiedRate(int stream, char *rates) override { emit updateQualifiedRate(stream, rates); }
    void onApply();
    void onOk();
    void onConcel();
    void tabCurrentChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Set once by the constructor and not null afterwards.
    QTabWidget *m_tabs = nullptr;
    CEncodeMediaConfig *m_media = nullptr;
    CEncodeSnapShotConfig *m_snapshot = nullptr;
};

#endif // CENCODECONFIG_H
