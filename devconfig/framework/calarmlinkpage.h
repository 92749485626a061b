#ifndef CALARMLINKPAGE_H
#define CALARMLINKPAGE_H

#include "devconfig/framework/cconfigpagebase.h"

#include "bridge/pyxalarmrecords.h"

#include <QString>

class CAlarmPeriod;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// A page whose record carries an alarm-linkage block: the linkage controls of its form
// (found by their object names), their slots, the period dialog, and the load and store
// of the block. The page says which block the controls show and which rows exist.
class CAlarmLinkPage : public CConfigPageBase
{
    Q_OBJECT
public:
    // Which rows of the controls a record offers, and the lists' lengths.
    struct LinkRows
    {
        bool record = true;
        bool snapshot = true;
        bool ptz = true;
        bool writeLog = true;
        bool phoneReport = true;
        bool ftp = true;
        bool showMessage = true;
        bool alarmSound = false;
        qint64 channels = 0;  // N
        qint64 alarmOuts = 0; // A
    };

    // What differs between the carrying pages.
    struct LinkOptions
    {
        bool interval = false;   // the "Interval" edit exists and is stored
        bool alarmSound = false; // the "Alarm Sound" list exists and is stored
        // The first pair of delay messages (the alarm-output delay, or what the page
        // names in its place); null keeps the alarm-output wording.
        const char *lowDelayText = nullptr;
        const char *highDelayText = nullptr;
        // A hidden alarm-output row keeps the device's set, flag and delay unchecked.
        bool hiddenAlarmOutKept = false;
    };

    static constexpr int MaxChannels = 128;
    static constexpr int MaxPtzEntries = 64;

    explicit CAlarmLinkPage(QWidget *parent = nullptr);
    ~CAlarmLinkPage() override;

    CAlarmPeriod *alarmPeriod() const { return _alarmPeriod; }
    // The rows a detection record's header offers.
    static LinkRows detectRows(const PYX_DetectHeader &header);

public slots:
    void onRecordChannelSelected(int index);
    void onAlarmOutChannelSelected(int index);
    void onSnapshotChannelSelected(int index);
    void onTourChannelSelected(int index);
    void onRecordEnableStatusChanged(int state);
    void onAlarmOutEnableStatusChanged(int state);
    void onSnapshotEnableStatusChanged(int state);
    void onTourEnableStatusChanged(int state);
    void onPTZActivitionChannelSelected(int index);
    void onPTZActiveOprSelected(int type);
    void onPTZActivitionParamEdit(const QString &text);
    void onBtnPeriodSetting();
    void onGetAlarmPeriod();
    // The page's "Enable": which controls it enables is the page's own rule.
    virtual void onEnableCheckStatusChanged(int state) = 0;

protected:
    // Builds the period dialog, fills the OFF/ON lists, sets the validators and makes the
    // connections of the controls on the form (call after the form is set up).
    void setupLinkControls(QAbstractButton *periodButton, const LinkOptions &options);
    // The block the controls show, or null when there is none.
    virtual PYX_AlarmLinkInfo *linkBlock() = 0;
    // Fills the controls from the block with the rows given; primes the period dialog.
    void loadLink(const LinkRows &rows);
    // Writes the controls into the block: the first failed check's message, or empty.
    // Rows that are hidden keep what the device sent.
    QString storeLink();
    // A detection page's fill: its children follow the read, then its Enable byte, then
    // the linkage; after a failed read nothing is left to edit.
    void fillDetection(bool ok, uint8_t enable, QAbstractButton *enableBox, const LinkRows &rows);

    // Every direct child widget (not the loading overlay), except those named.
    void setChildrenEnabled(bool enabled, const QList<QWidget *> &except = {});
    QString pageText(const char *text) const;

    QComboBox *box(const char *name) const;
    // A flag byte follows a check box only when the box shows another state, so a
    // value other than 0 or 1 from the device stays when untouched.
    static void storeFlag(uint8_t &flag, bool on);
    // The six sensitivity levels, "Lowest" (level 1) to "Highest".
    void fillSensitivity(QComboBox *list) const;

    // The stored check is the page's own message for the base.
    void beforeSave() override;
    QString validate() override;
    // The page's own fields before the linkage is stored.
    virtual void storeOwnFields() {}

    CAlarmPeriod *_alarmPeriod = nullptr;

private:
    enum RowKind
    {
        RowAlarmOut,
        RowRecord,
        RowSnapshot,
        RowTour,
        RowCount
    };
    struct SetRow
    {
        QComboBox *list = nullptr;
        QCheckBox *check = nullptr;
    };

    QString channelText(int index, bool linked) const;
    QString ptzText(int channel, int type, const QString &number, bool withNumber) const;
    void fillSet(RowKind row, const uint8_t *set, qint64 count);
    void showRow(const QList<QWidget *> &widgets, bool shown);
    void selected(RowKind row, int index);
    void enableChanged(RowKind row, int state);
    // -1 when the list shows the set as read; else whether any channel is linked.
    int storeSet(RowKind row, uint8_t *set);

    LinkOptions m_options;
    LinkRows m_rows;
    bool m_rowShown[RowCount] = {};
    bool m_ptzShown = false;
    SetRow m_sets[RowCount];
    QComboBox *m_ptzChannels = nullptr;
    QComboBox *m_ptzAction = nullptr;
    QLineEdit *m_ptzNumber = nullptr;
    QLineEdit *m_interval = nullptr;
    QLineEdit *m_alarmOutDelay = nullptr;
    QLineEdit *m_recordDelay = nullptr;
    QString m_problem;
};

#endif // CALARMLINKPAGE_H
