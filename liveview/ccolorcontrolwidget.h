/*
 * Declares the colour panel. toPosition and toValue convert between device values and slider
 * positions, and both truncate.
 */
#ifndef CCOLORCONTROLWIDGET_H
#define CCOLORCONTROLWIDGET_H

#include <QFrame>

#include <memory>

namespace Ui {
class CColorControl;
}
class CDialogTitle;

// Floating colour panel of a video area: brightness, hue, contrast and saturation
// sliders (positions 1 to 100 for values 0 to 128, 64 neutral) and "Reset".
class CColorControlWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CColorControlWidget(QWidget *parent);
    ~CColorControlWidget() override;

    void setColorValues(int brightness, int contrast, int saturation, int hue);

    static int toPosition(int value) { return value * 100 / 128; }
    // Round trips lose steps: value 100 becomes position 78, which maps back to 99.
    static int toValue(int position) { return position * 128 / 100; }

signals:
    void colorChanged(int brightness, int contrast, int saturation, int hue);
    void defaultColor();
    void colorDefault(int brightness, int contrast, int saturation, int hue);

public slots:
    void onBrightnessChanged(int position);
    void onContrastChanged(int position);
    void onSaturationChanged(int position);
    void onHueChanged(int position);
    void onDefault();
    void onSetDefault();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void emitColour(int brightness, int contrast, int saturation, int hue);

    std::unique_ptr<Ui::CColorControl> m_ui;
    CDialogTitle *m_title;
    QWidget *m_inner;
    // Checked by emitColour; false until the constructor finishes and while sliders are set from
    // code.
    bool m_notify = false;
};

#endif // CCOLORCONTROLWIDGET_H
