#ifndef CTOURSCHEMEDLG_H
#define CTOURSCHEMEDLG_H

#include <QDialog>

namespace Ui {
class CTourSchemeDlg;
}

// Name and description of a tour plan; the caller reads "lePlanName" and
// "teDescription" after exec() returns Accepted. Nothing is checked.
class CTourSchemeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTourSchemeDlg(QWidget *parent = nullptr);
    ~CTourSchemeDlg() override;

public slots:
    void onOKBtnClicked();

private:
    Ui::CTourSchemeDlg *m_ui;
};

#endif // CTOURSCHEMEDLG_H
