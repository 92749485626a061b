/*
 * Declares the overlay page as a configuration page that also takes captured pictures, device
 * binding and hub saving through three interfaces. It offers static conversions between picture
 * units and pixels. The page owns two lazily created tag widgets and four mask widgets, plus the
 * pixel positions they had when filled, which the save path compares against.
 */
#ifndef COUTPUTMODECONFIG_H
#define COUTPUTMODECONFIG_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxmediarecords.h"

#include <QRect>
#include <QString>

#include <memory>
#include "devconfig/framework/icapturepicturepage.h"
#include "devconfig/framework/ideviceboundpage.h"
#include "devconfig/framework/ihubsavingpage.h"

class COverplayOSDWidget;
class CRegionalCoverageWidget;
namespace Ui {
class CEncodeOverlayConfig;
}

// The overlay of the bound channel over a snapshot: the channel-title and date-and-time
// tags, up to four region masks, the channel name; for the whole device the transparency
// and the status options.
class COutputModeConfig : public CConfigPageBase,
                          public ICapturePicturePage,
                          public IDeviceBoundPage,
                          public IHubSavingPage
{
    Q_OBJECT
public:
    static constexpr int Units = 8192; // positions are 1/8192 of the picture

    explicit COutputModeConfig(QWidget *parent = nullptr);
    ~COutputModeConfig() override;

    // Convert one axis between record units and page pixels, origin being the picture's edge and
    // extent its size.
    static int toPixels(int origin, int extent, int units);
    static int toUnits(int origin, int extent, int pixels);
    // The date-and-time text of a record, in the date order, separator and clock it names.
    static QString dateTimeText(const PYX_OverlayConfigAll &r);
    QRect pictureRect() const;
    // Index 0 or 1 for tags and 0 to 3 for masks; each is null until the page first creates it.
    COverplayOSDWidget *tag(int kind) const { return m_tags[kind]; }
    CRegionalCoverageWidget *mask(int i) const { return m_masks[i]; }

signals:
    void catchPicture();
    void saveBuf(int configId, char *record, int size);

public slots:
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void onUpdateCapturePic(const QString &path) override;
    void onDeviceChanged(long loginId, int channel) override;
    void onChannelNameChanged(const QString &text);
    void onChannelStateChanegd(int state);
    void onTimeStateChanged(int state);
    void onReginMaskStateChanged(int state);
    void onAddReginMask();
    void onSliderValueChanged(int value);
    void onChannelNameSetting();

protected:
    void showEvent(QShowEvent *event) override;
    QString validate() override;
    void beforeSave() override;

private:
    COverplayOSDWidget *ensureTag(int kind);
    void placeOverlayTag(int kind);
    void sizeTag(COverplayOSDWidget *tag);
    void showRegionMasks();
    void saveOverlayTagPosition(int kind);
    void saveRegionMasks();
    void buildTitleBitmap();
    // Guards every use of m_channel as an index; a negative channel, used for the whole device,
    // fails it.
    bool channelValid() const { return m_channel >= 0 && m_channel < 64; }
    PYX_OverlayChannelInfo &entry() const { return m_record->channels[m_channel]; }

    std::unique_ptr<Ui::CEncodeOverlayConfig> ui;
    PYX_OverlayConfigAll *m_record = nullptr;
    COverplayOSDWidget *m_tags[2] = {};
    // Pixel positions set at fill time, compared on save.
    QPoint m_tagPlaced[2];
    CRegionalCoverageWidget *m_masks[4] = {};
    QRect m_maskPlaced[4];
    QString m_lastGoodName;
    // The name as filled, compared with the field on save.
    QString m_nameFilled;
    long m_loginId = 0;
    int m_channel = 0;
};

#endif // COUTPUTMODECONFIG_H
