#ifndef CDIALOGTITLE_H
#define CDIALOGTITLE_H

#include "widgets/ctitlebar.h"

// Title bar of a floating panel: maximising fills the screen's work area, minimising
// minimises the window and closing only hides it (its owner shows it again later).
class CDialogTitle : public CTitleBar
{
    Q_OBJECT

public:
    explicit CDialogTitle(QWidget *window);

    void setSkinPath(const QString &skinFolder);
    QString skinFolder() const { return m_skinFolder; }
    void hideMaxButton();

    using CTitleBar::onMaxNormal;

signals:
    void closed();

public slots:
    void onMinimal() override;
    void onMaxNormal(bool maximise) override;
    void onClose() override;

private:
    QString m_skinFolder;
};

#endif // CDIALOGTITLE_H
