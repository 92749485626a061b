#ifndef CCONFIGSHELL_H
#define CCONFIGSHELL_H

class QAbstractButton;
class QWidget;

// The content of a page that is not built yet: a note and a Cancel button, which the page
// links to its return to the function panel.
class CConfigShell
{
public:
    static QAbstractButton *build(QWidget *page);
};

#endif // CCONFIGSHELL_H
