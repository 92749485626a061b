/*
 * Declares the floating PTZ panel dialog and the numbered commands it emits. Its widgets are
 * created in the constructor and kept in members. Callers reach the pad, the cruise dialog and the
 * extend widget through getters, and can enable or disable the pad, lens buttons and speed slider
 * as one group. Two signals carry everything outward: ptzContral with a command and a value, and
 * cruiseControl with the cruise dialog's four numbers.
 */
#ifndef CPTZCTRLPANEL_H
#define CPTZCTRLPANEL_H

#include <QDialog>

class CCommandButton;
class CDialogTitle;
class CPTZButtons;
class CPointTourDialog;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSlider;
class QToolButton;
class QVBoxLayout;

// Floating PTZ panel: direction pad, zoom, iris and focus buttons, speed slider, presets
// and cruises. It knows no device: it emits numbered commands and relays the cruise
// dialog's commands.
class CPtzCtrlPanel : public QDialog
{
    Q_OBJECT

public:
    // Commands of ptzContral.
    enum Command
    {
        // Codes run from 8 to 18, plus 24; CPointTourDialog's codes 19 to 21 sit in the gap, so
        // the two sets don't overlap.
        CmdZoomOut = 8,
        CmdZoomIn = 9,
        CmdFocusFar = 10,
        CmdFocusNear = 11,
        CmdIrisOpen = 12,
        CmdIrisClose = 13,
        CmdGotoPreset = 14,
        CmdSetPreset = 15,
        CmdClearPreset = 16,
        CmdStartCruise = 17,
        CmdStopCruise = 18,
        CmdSpeed = 24
    };

    explicit CPtzCtrlPanel(QWidget *parent);

    void setExtendWidget(QWidget *widget);
    QWidget *extendWidget() const { return m_extend; }
    // Leaves the preset and cruise rows enabled.
    void setControlsEnabled(bool on);
    CPointTourDialog *cruiseDialog() const { return m_cruiseDialog; }
    CPTZButtons *pad() const { return m_pad; }

signals:
    // value is the second argument of CCommandButton::clicked for pad and lens buttons, the level
    // 1 to 8 for CmdSpeed, and a preset or cruise number for the rest.
    void ptzContral(int command, int value);
    void cruiseControl(int command, int cruise, int preset, int stayTime);

public slots:
    void onSpeedValueChange(int value);
    void onShowExtend(bool show);
    void onGotoBtnClicked();
    void onAddBtnClicked();
    void onDelBtnClicked();
    void onStartBtnClicked();
    void onStopBtnClicked();
    void onEditBtnClicked();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CCommandButton *lensButton(int command, const QString &tip, const QString &icon, QSize size, bool left);
    QToolButton *rowButton(const QString &name, const QString &tip, const QString &icon);

    CDialogTitle *m_title;
    QVBoxLayout *m_layout;
    QLabel *m_placeholder;
    QHBoxLayout *m_padRow;
    CPTZButtons *m_pad;
    QGridLayout *m_lensGrid;
    QLabel *m_zoomLabel;
    QLabel *m_irisLabel;
    QLabel *m_focusLabel;
    // Three left/right pairs, one per lens row, with even indices on the left and odd on the
    // right.
    CCommandButton *m_lens[6] = {};
    QToolButton *m_extendToggle;
    QComboBox *m_cruise;
    QComboBox *m_preset;
    QHBoxLayout *m_speedRow;
    QLabel *m_speedCaption;
    QLabel *m_speedValue;
    QSlider *m_speed;
    // Null until setExtendWidget receives a widget; event() and onShowExtend do nothing while it
    // is null.
    QWidget *m_extend = nullptr;
    CPointTourDialog *m_cruiseDialog;
};

#endif // CPTZCTRLPANEL_H
