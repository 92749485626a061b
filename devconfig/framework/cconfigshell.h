#ifndef CCONFIGSHELL_H
#define CCONFIGSHELL_H

class QWidget;

// The content of a page that is not built yet: a note and a Cancel button that returns
// to the function panel (through the page's returnToMainPanel signal).
class CConfigShell
{
public:
    static void build(QWidget *page);
};

#endif // CCONFIGSHELL_H
