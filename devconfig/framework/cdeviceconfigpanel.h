#ifndef CDEVICECONFIGPANEL_H
#define CDEVICECONFIGPANEL_H

#include "devconfig/framework/cconfigpagebase.h"
#include "devconfig/framework/cpagedescriptor.h"

#include <QHash>
#include <QIcon>

class CButtonPanel;

// The main panel of the configuration screen: four groups of function buttons, shown or
// hidden by the bound device's kind, channel and ability record (configuration id 0).
class CDeviceConfigPanel : public CConfigPageBase
{
    Q_OBJECT
public:
    explicit CDeviceConfigPanel(QWidget *parent = nullptr);
    ~CDeviceConfigPanel() override;

    int addFunctionButton(int group, const QString &text, const QString &hoverText, const QIcon &icon,
                          int function, const QString &imageName);
    void setFunctionHidden(int group, int function, bool hide);
    // The group panel of 3 "General Config", 4 "Alarm Config", 5 "Storage Config",
    // 6 "System Tool", or null.
    CButtonPanel *group(int group) const;
    long currentLoginId() const { return m_currentLoginId; }

signals:
    void functionSelected(int function);

public slots:
    void onBindDeviceChannel(long deviceId, int channel);
    void onUpdateConfig(int configId, long loginId, int channel, char *data, int ok) override;
    void onUpdateDeviceUpgradeProgress(long loginId, long a, int b, int c, int d, int e);

private:
    void setGroupsEnabled(bool enabled);
    void setFunctionShown(int function, bool shown);
    // Shows or hides every button by its rule of the moment (buttons without one stay).
    void applyRules(CPageDescriptor::Rule CPageDescriptor::Button::*rule, const CPanelFacts &facts);

    CButtonPanel *m_groups[4] = {};
    QHash<int, int> m_groupOfFunction;
    long m_currentLoginId = 0;
};

#endif // CDEVICECONFIGPANEL_H
