#ifndef CABOUTDIALOG_H
#define CABOUTDIALOG_H

#include "widgets/cboxdialog.h"

class QLabel;

// The program's name, version, release date, e-mail address, home page and helpline, as
// version.txt gives them. Rows whose value is empty are hidden.
class CAboutDialog : public CBoxDialog
{
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget *parent = nullptr);

    // The home-page label's rich text for a home-page value: a link only for http and
    // https addresses, the text escaped either way.
    static QString homePageText(const QString &homePage);

    QLabel *labelLogo = nullptr;
    QLabel *labelName = nullptr;
    QLabel *labelVersionTag = nullptr;
    QLabel *labelVersion = nullptr;
    QLabel *labelReleaseDateTag = nullptr;
    QLabel *labelReleaseDate = nullptr;
    QLabel *labelEmailTag = nullptr;
    QLabel *labelEmail = nullptr;
    QLabel *labelHomePageTag = nullptr;
    QLabel *labelHomePage = nullptr;
    QLabel *labelTechTag = nullptr;
    QLabel *labelTech = nullptr;

public slots:
    void onBtnClose();

protected:
    void onClose() override;
};

#endif // CABOUTDIALOG_H
