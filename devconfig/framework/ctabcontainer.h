#ifndef CTABCONTAINER_H
#define CTABCONTAINER_H

class QGridLayout;
class QTabWidget;
class QWidget;

// The frame both tab containers share: the tab widget over a row of Apply, OK and Cancel.
class CTabContainer
{
public:
    // Lays out the tab widget and the three buttons on the container and links the
    // buttons to its onApply(), onOk() and onCancel() slots and Cancel to its
    // returnToMainPanel() signal.
    static QTabWidget *build(QWidget *container);
    // Calls onSaveConfig() of the current tab's page.
    static void applyCurrent(QTabWidget *tabs);
};

#endif // CTABCONTAINER_H
