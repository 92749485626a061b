/*
 * Builds the about box as a grid: a centred logo row, then one tag-and-value row per item from the
 * version record, with the helpline value fixed in code. The rows are created from a table that
 * also stores each label into its member pointer, so every member is set before the values are
 * filled in. The values are written next, and only after that are the rows with empty text hidden;
 * the dialog's size is fixed last, once visibility is settled.
 */
#include "mainwindow/caboutdialog.h"

#include "core/cappversioninfo.h"
#include "core/skin.h"
#include "widgets/captionfit.h"
#include "mainwindow/loginsteps.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QToolButton>

namespace {
// The helpline number shown in the last row.
constexpr char kHelpline[] = "+1 555 0100 200";
} // namespace

QString CAboutDialog::homePageText(const QString &homePage)
{
    return safeLinkText(homePage, homePage);
}

CAboutDialog::CAboutDialog(QWidget *parent)
    : CBoxDialog(QStringLiteral("CAboutDialog"), parent)
{
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    // Tags and values 6 apart: the helpline's tag and the home page fit the given width.
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(40, 40, 40, 20);

    auto *logoRow = new QHBoxLayout;
    logoRow->setObjectName(QStringLiteral("horizontalLayout"));
    logoRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labelLogo = new QLabel(this);
    labelLogo->setObjectName(QStringLiteral("labelLogo"));
    labelLogo->setMinimumHeight(80);
    labelLogo->setAlignment(Qt::AlignCenter);
    logoRow->addWidget(labelLogo);
    logoRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(logoRow, 0, 0, 1, 2);

    // One entry per grid row from row 1 on; the Name row has no tag member, so its tag is created
    // but never stored.
    const struct
    {
        QLabel **tag;
        const char *tagName;
        const char *tagText;
        QLabel **value;
        const char *valueName;
    } rows[] = {
        {nullptr, "label", QT_TR_NOOP("Name:"), &labelName, "labelName"},
        {&labelVersionTag, "labelVersionTag", QT_TR_NOOP("Version:"), &labelVersion, "labelVersion"},
        {&labelReleaseDateTag, "labelReleaseDateTag", QT_TR_NOOP("Release Date:"), &labelReleaseDate,
         "labelReleaseDate"},
        {&labelEmailTag, "labelEmailTag", QT_TR_NOOP("Email:"), &labelEmail, "labelEmail"},
        {&labelHomePageTag, "labelHomePageTag", QT_TR_NOOP("HomePage:"), &labelHomePage, "labelHomePage"},
        {&labelTechTag, "labelTechTag", QT_TR_NOOP("Halvern Helpline:"), &labelTech, "labelTech"},
    };
    int row = 1;
    for (const auto &r : rows) {
        // tr() translates the texts marked with QT_TR_NOOP in the dialog's context, at run time.
        auto *tag = new QLabel(tr(r.tagText), this);
        tag->setObjectName(QLatin1String(r.tagName));
        if (r.tag)
            *r.tag = tag;
        auto *value = new QLabel(this);
        value->setObjectName(QLatin1String(r.valueName));
        value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        value->setAlignment(Qt::AlignCenter);
        *r.value = value;
        grid->addWidget(tag, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    labelTech->setText(QString::fromLatin1(kHelpline));

    const CAppVersionInfo *version = CAppVersionInfo::Instance();
    const AppVersionRecord &info = version->appInfo();
    labelName->setText(info.appName);
    setWindowTitle(QCoreApplication::applicationName());
    const QPixmap logo(skinPath() + QStringLiteral("/icons/zul.png"));
    // A missing logo file leaves the label empty, and its minimum height of 80 keeps the logo
    // row's space.
    if (!logo.isNull())
        labelLogo->setPixmap(logo);

    // Texts from version.txt are shown as plain text; only the home page is a link.
    for (QLabel *label : {labelName, labelVersion, labelEmail, labelReleaseDate})
        label->setTextFormat(Qt::PlainText);
    labelVersion->setText(info.version);
    labelEmail->setText(info.email);
    labelEmail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labelHomePage->setTextFormat(Qt::RichText);
    labelHomePage->setOpenExternalLinks(true);
    labelHomePage->setText(homePageText(info.homePage));
    labelReleaseDate->setText(
        info.releaseDate.isValid() ? info.releaseDate.toString(QStringLiteral("yyyyMMdd")) : QString());

    // Built after the values are set: the release-date entry reads the label's text, which is
    // empty when the date is invalid, so that row hides too. The Name and helpline rows are not
    // listed and stay visible.
    const struct
    {
        QLabel *tag;
        QLabel *value;
        QString text;
    } optional[] = {
        {labelVersionTag, labelVersion, info.version},
        {labelReleaseDateTag, labelReleaseDate, labelReleaseDate->text()},
        {labelEmailTag, labelEmail, info.email},
        {labelHomePageTag, labelHomePage, info.homePage},
    };
    for (const auto &o : optional) {
        o.tag->setVisible(!o.text.isEmpty());
        o.value->setVisible(!o.text.isEmpty());
    }

    // Fixed last, after hidden rows have dropped out of the layout: 350 high, with the width from
    // layoutWidth given 360.
    setFixedSize(layoutWidth(this, 360), 350);
}

void CAboutDialog::onBtnClose()
{
    close();
}

// Closing through the base class's hook takes the same path as the close button.
void CAboutDialog::onClose()
{
    onBtnClose();
}
