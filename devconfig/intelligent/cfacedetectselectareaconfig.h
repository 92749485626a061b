#ifndef CFACEDETECTSELECTAREACONFIG_H
#define CFACEDETECTSELECTAREACONFIG_H

#include "widgets/cboxdialog.h"

#include "bridge/pyxintelligentrecords.h"

#include <QString>

#include <memory>

class QShowEvent;

namespace Ui {
class CFaceDetectSelectAreaConfig;
}

// The face-detection area drawn over a fresh snapshot: one rectangle in 1/8192 of the
// picture. OK keeps a drawn rectangle; Cancel brings back the one held at opening.
class CFaceDetectSelectAreaConfig : public CBoxDialog
{
    Q_OBJECT
public:
    explicit CFaceDetectSelectAreaConfig(QWidget *parent = nullptr);
    ~CFaceDetectSelectAreaConfig() override;

    // Takes the area (when given) and the picture; the picture shows while the dialog does.
    void setDetectArea(const PYX_PictureArea *area, const QString &picturePath);
    void getDetectArea(PYX_PictureArea *area) const;

public slots:
    void onOK();
    void onCancel();

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::CFaceDetectSelectAreaConfig> ui;
    PYX_PictureArea m_area = {};
    PYX_PictureArea m_opened = {};
    QString m_picturePath;
};

#endif // CFACEDETECTSELECTAREACONFIG_H
