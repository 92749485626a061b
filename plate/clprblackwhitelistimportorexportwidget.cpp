/*
 * Imports a device's white or black list from a CSV file, exports it to a folder, or copies a
 * template CSV into that folder. Each white/black pair of buttons calls one helper that takes the
 * list. Import and export check the chosen path, then send one request whose code combines the
 * list and the operation, with the file path as text. The reply handler splits that code back into
 * operation and list to build its message.
 */
#include "plate/clprblackwhitelistimportorexportwidget.h"

#include "ui_clprblackwhitelistimportorexportwidget.h"

#include "bridge/cgloballogic.h"
#include "core/capppaths.h"
#include "core/cboundedfile.h"
#include "core/chooserfolder.h"
#include "plate/lprrecords.h"
#include "widgets/captionfit.h"
#include "widgets/fancymessagebox.h"

#include <QFile>
#include <QFileDialog>

namespace {

// Indexed by the list value, white first. QT_TRANSLATE_NOOP only marks the texts, and tr()
// translates them where they are shown.
const char *const kListNames[] = {QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "White List"),
                                  QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Black List")};
// Indexed by operation % LPRListOperation_Count. Import and Export end in a space because the list
// name follows straight after them.
const char *const kOperationWords[] = {
    QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Add"),
    QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Delete"),
    QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Update"),
    QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Seek"),
    QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Import "),
    QT_TRANSLATE_NOOP("CLPRBlackWhiteListImportOrExportWidget", "Export ")};

} // namespace

CLPRBlackWhiteListImportOrExportWidget::CLPRBlackWhiteListImportOrExportWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CLPRBlackWhiteListImportOrExportWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("CLPRBlackWhiteListImportOrExportWidget"));
    using W = CLPRBlackWhiteListImportOrExportWidget;
    connect(ui->toolButtonImportBrowseWhite, &QToolButton::clicked, this, &W::onBtnImportBrowseWhite);
    connect(ui->toolButtonImportBrowseBlack, &QToolButton::clicked, this, &W::onBtnImportBrowseBlack);
    connect(ui->toolButtonExportBrowseWhite, &QToolButton::clicked, this, &W::onBtnExportBrowseWhite);
    connect(ui->toolButtonExportBrowseBlack, &QToolButton::clicked, this, &W::onBtnExportBrowseBlack);
    connect(ui->toolButtonImportWhite, &QToolButton::clicked, this, &W::onBtnImportWhite);
    connect(ui->toolButtonImportBlack, &QToolButton::clicked, this, &W::onBtnImportBlack);
    connect(ui->toolButtonExportWhite, &QToolButton::clicked, this, &W::onBtnExportWhite);
    connect(ui->toolButtonExportBlack, &QToolButton::clicked, this, &W::onBtnExportBlack);
    connect(ui->toolButtonExportModelWhite, &QToolButton::clicked, this, &W::onBtnExportModelWhite);
    connect(ui->toolButtonExportModelBlack, &QToolButton::clicked, this, &W::onBtnExportModelBlack);
    connect(ui->toolButtonApply, &QToolButton::clicked, this, &W::onBtnApply);
    connect(CGlobalLogic::Instance(),
            &CGlobalLogic::updateGetDeviceConfigByFunction_LPRBlackWhiteImportExportConfig, this,
            &W::onUpdateBlackWhiteImportExportConfig);
    // The Apply button stays hidden on this tab.
    ui->toolButtonApply->hide();
    // Each caption whole in the language shown.
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setMinimumWidth(captionWidth({button}, button->minimumWidth()));
    // With the path fields disabled, users can't type paths; only the Browse dialogs fill them.
    for (int list = LPRList_White; list <= LPRList_Black; ++list) {
        importPath(list)->setEnabled(false);
        exportPath(list)->setEnabled(false);
    }
}

CLPRBlackWhiteListImportOrExportWidget::~CLPRBlackWhiteListImportOrExportWidget()
{
    delete ui;
}

QString CLPRBlackWhiteListImportOrExportWidget::listFileName(int list)
{
    // The leading slash lets callers append the name straight to a folder, e.g. "/data/out" +
    // "/BlackList.csv".
    return list == LPRList_White ? QStringLiteral("/WhiteList.csv") : QStringLiteral("/BlackList.csv");
}

QString CLPRBlackWhiteListImportOrExportWidget::templatePath(int list)
{
    // The template for each list is looked for in the program folder's PlateModel subfolder, e.g.
    // .../PlateModel/WhiteList.csv.
    return CAppPaths::programFolder() + QStringLiteral("/PlateModel") + listFileName(list);
}

QLineEdit *CLPRBlackWhiteListImportOrExportWidget::importPath(int list) const
{
    return list == LPRList_White ? ui->lineEditImportPathWhite : ui->lineEditImportPathBlack;
}

QLineEdit *CLPRBlackWhiteListImportOrExportWidget::exportPath(int list) const
{
    return list == LPRList_White ? ui->lineEditExportPathWhite : ui->lineEditExportPathBlack;
}

void CLPRBlackWhiteListImportOrExportWidget::importBrowse(int list)
{
    // The dialog opens where the current path points, and its filter is labelled with the
    // translated list name.
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Open File"), chooserStartFolder(importPath(list)->text()),
                                     tr(kListNames[list]) + QStringLiteral("(*.csv)"));
    // A cancelled dialog returns an empty name, which leaves the field unchanged.
    if (!file.isEmpty())
        importPath(list)->setText(file);
}

void CLPRBlackWhiteListImportOrExportWidget::exportBrowse(int list)
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), chooserStartFolder(exportPath(list)->text()),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        exportPath(list)->setText(folder);
}

void CLPRBlackWhiteListImportOrExportWidget::request(int code, const QString &path)
{
    // The library copies the path during the call.
    const QByteArray text = path.toLocal8Bit();
    // The local 8-bit bytes live until the call returns. No buffer or size is sent; the code and
    // the path carry the whole request.
    CGlobalLogic::Instance()->getDeviceConfigByFunction(m_bind.deviceId(), m_bind.channel(),
                                                        LPRFunction_BlackWhiteImportExport, nullptr, code, 0,
                                                        text.constData());
}

void CLPRBlackWhiteListImportOrExportWidget::importList(int list)
{
    const QString path = importPath(list)->text();
    // An empty path is refused with a message, and nothing is sent.
    if (path.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a file."));
        return;
    }
    request(lprListCode(list, LPRListOperation_Import), path);
}

void CLPRBlackWhiteListImportOrExportWidget::exportList(int list)
{
    const QString folder = exportPath(list)->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a path."));
        return;
    }
    // The export target is the chosen folder plus the list's fixed file name.
    request(lprListCode(list, LPRListOperation_Export), folder + listFileName(list));
}

void CLPRBlackWhiteListImportOrExportWidget::exportModel(int list)
{
    const QString folder = exportPath(list)->text();
    if (folder.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select a path."));
        return;
    }
    // The copy never replaces an existing file.
    const bool copied = CBoundedFile::copy(templatePath(list), folder + listFileName(list));
    // The result of the copy alone decides which message is shown.
    FancyMessageBox::showMessage(copied ? tr("Export model success.") : tr("Export model failed."));
}

// Each white or black button handler below only passes its list to the shared helper.
void CLPRBlackWhiteListImportOrExportWidget::onBtnImportBrowseWhite()
{
    importBrowse(LPRList_White);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnImportBrowseBlack()
{
    importBrowse(LPRList_Black);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnExportBrowseWhite()
{
    exportBrowse(LPRList_White);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnExportBrowseBlack()
{
    exportBrowse(LPRList_Black);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnImportWhite()
{
    importList(LPRList_White);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnImportBlack()
{
    importList(LPRList_Black);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnExportWhite()
{
    exportList(LPRList_White);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnExportBlack()
{
    exportList(LPRList_Black);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnExportModelWhite()
{
    exportModel(LPRList_White);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnExportModelBlack()
{
    exportModel(LPRList_Black);
}

void CLPRBlackWhiteListImportOrExportWidget::onBtnApply() {}

void CLPRBlackWhiteListImportOrExportWidget::onUpdateBlackWhiteImportExportConfig(long deviceId,
                                                                                  int operation, int,
                                                                                  int result)
{
    // The second value of function 7 is the operation code, not the channel.
    if (deviceId != m_bind.deviceId())
        return;
    // The code is decoded as list * LPRListOperation_Count + operation, so the quotient gives the
    // list and the remainder picks the operation word.
    const int list = operation / LPRListOperation_Count;
    // Negative codes and lists past black are ignored, so the name tables are never indexed out of
    // range.
    if (operation < 0 || list > LPRList_Black)
        return;
    // The message joins the operation word, the list name and Success or Failed, chosen by whether
    // result is positive.
    FancyMessageBox::showMessage(tr(kOperationWords[operation % LPRListOperation_Count])
                                 + tr(kListNames[list]) + (result > 0 ? tr("Success") : tr("Failed")));
}
