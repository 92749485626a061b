#ifndef CPLACEHOLDERPAGE_H
#define CPLACEHOLDERPAGE_H

#include "widgets/cdropwidget.h"

#include <QString>

class QLabel;

// Stand-in for a function page whose own class is not part of the program yet: an
// empty page that names itself. Object name "MainWidget_" + the page class.
class CPlaceholderPage : public CDropWidget
{
    Q_OBJECT

public:
    CPlaceholderPage(const QString &pageClass, const QString &title, QWidget *parent = nullptr);

    QString pageClass() const { return m_pageClass; }
    QString title() const { return m_title; }

private:
    QString m_pageClass;
    QString m_title;
    QLabel *m_label;
};

#endif // CPLACEHOLDERPAGE_H
