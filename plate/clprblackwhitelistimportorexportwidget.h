#ifndef CLPRBLACKWHITELISTIMPORTOREXPORTWIDGET_H
#define CLPRBLACKWHITELISTIMPORTOREXPORTWIDGET_H

#include "plate/lprexchange.h"

#include <QWidget>

class QLineEdit;

namespace Ui {
class CLPRBlackWhiteListImportOrExportWidget;
}

// The "Import and Export" tab: the camera's white and black lists to and from CSV files
// (the library reads and writes the files), and the installed list templates copied out.
class CLPRBlackWhiteListImportOrExportWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CLPRBlackWhiteListImportOrExportWidget(QWidget *parent = nullptr);
    ~CLPRBlackWhiteListImportOrExportWidget() override;

    void setDeviceChannel(long deviceId, int channel) { m_bind.setDeviceChannel(deviceId, channel); }

    // The template of a list in the program folder, and the file name of a list.
    static QString templatePath(int list);
    static QString listFileName(int list);

private slots:
    void onBtnImportBrowseWhite();
    void onBtnImportBrowseBlack();
    void onBtnExportBrowseWhite();
    void onBtnExportBrowseBlack();
    void onBtnImportWhite();
    void onBtnImportBlack();
    void onBtnExportWhite();
    void onBtnExportBlack();
    void onBtnExportModelWhite();
    void onBtnExportModelBlack();
    void onBtnApply();
    void onUpdateBlackWhiteImportExportConfig(long deviceId, int operation, int function, int result);

private:
    void importBrowse(int list);
    void exportBrowse(int list);
    void importList(int list);
    void exportList(int list);
    void exportModel(int list);
    QLineEdit *importPath(int list) const;
    QLineEdit *exportPath(int list) const;
    void request(int code, const QString &path);

    Ui::CLPRBlackWhiteListImportOrExportWidget *ui;
    LprExchange m_bind;
};

#endif // CLPRBLACKWHITELISTIMPORTOREXPORTWIDGET_H
